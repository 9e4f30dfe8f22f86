/*
 * Turns each analytics call into one JSON object, which Send keeps in memory and, when there is a
 * file path, also queues as a line of text. Flush moves the queued lines to disk, and pausing
 * flushes too. Remote values take a separate path: a fetch replaces the whole map and sets a flag,
 * and the next Tick turns that flag into one update event. One mutex guards the shared state; it
 * is released before file access, logging and the update handlers.
 */
#include "engine/services/LocalAnalytics.h"

#include <filesystem>

#include "engine/log/Log.h"

namespace engine {
namespace {

const char* ActionName(AnalyticsAdAction action) {
    switch (action) {
        case AnalyticsAdAction::Show: return "show";
        case AnalyticsAdAction::Clicked: return "clicked";
        case AnalyticsAdAction::FailedShow: return "failed_show";
    }
    // An action with no case above is still sent, under this placeholder name.
    return "?";
}

const char* TypeName(AnalyticsAdType type) {
    switch (type) {
        case AnalyticsAdType::Banner: return "banner";
        case AnalyticsAdType::Interstitial: return "interstitial";
        case AnalyticsAdType::RewardedVideo: return "rewarded_video";
    }
    return "?";
}

}  // namespace

LocalAnalytics::LocalAnalytics(FileSystem& files, std::string dataDir) : files_(files), dataDir_(std::move(dataDir)) {
    // An empty path_ means memory only: Send then queues no text, so Flush finds nothing to write.
    if (!dataDir_.empty()) path_ = (std::filesystem::path(dataDir_) / kFileName).string();
}

void LocalAnalytics::Initialize() {
    {
        std::lock_guard lock(mutex_);
        // Check and set share one lock, so of two threads calling at once only one goes on to
        // fetch. The lock must end before FetchRemoteConfigs, which takes the same non-recursive
        // mutex.
        if (initialized_) return;
        initialized_ = true;
    }
    Log::Info("analytics initialised");
    FetchRemoteConfigs();
}

bool LocalAnalytics::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void LocalAnalytics::FetchRemoteConfigs() {
    if (dataDir_.empty()) return;
    auto values = RemoteConfigFile::Read(files_, (std::filesystem::path(dataDir_) / RemoteConfigFile::kFileName).string());
    // A failed read keeps the values of an earlier fetch and announces nothing.
    if (!values) return;
    std::lock_guard lock(mutex_);
    // The new map replaces the old one whole: a key no longer in the file goes back to its
    // default.
    remote_ = std::move(*values);
    announceRemote_ = true;
}

std::string LocalAnalytics::GetRemoteConfigsValueAsString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = remote_.find(key);
    return it != remote_.end() ? it->second : std::string(defaultValue);
}

void LocalAnalytics::StartSession() {
    {
        std::lock_guard lock(mutex_);
        if (sessionOpen_) return;
        sessionOpen_ = true;
    }
    // Sent after the block above, because Send locks mutex_ itself. A start while a session is
    // open sends nothing.
    Send({{"type", "session_start"}});
}

void LocalAnalytics::EndSession() {
    {
        std::lock_guard lock(mutex_);
        if (!sessionOpen_) return;
        sessionOpen_ = false;
    }
    Send({{"type", "session_end"}});
}

void LocalAnalytics::DesignEvent(std::string_view eventId) { Send({{"type", "design"}, {"id", eventId}}); }

void LocalAnalytics::DesignEvent(std::string_view eventId, float value) {
    Send({{"type", "design"}, {"id", eventId}, {"value", value}});
}

void LocalAnalytics::AdEvent(AnalyticsAdAction action, AnalyticsAdType adType, std::string_view networkName,
                             std::string_view placement) {
    Send({{"type", "ad"},
          {"action", ActionName(action)},
          {"adType", TypeName(adType)},
          {"network", networkName},
          {"placement", placement}});
}

void LocalAnalytics::ListenForAdRevenue(const std::shared_ptr<Ad>& ad, std::string adUnitId) {
    // The handler stays with the ad, so it holds the service weakly: a payment reported after the
    // service is gone is dropped. The service must be owned by a shared_ptr, or this pointer is
    // empty and no revenue is recorded.
    std::weak_ptr<LocalAnalytics> self = weak_from_this();
    const AdFormat format = ad->Format();
    ad->OnAdPaid().Add([self, format, adUnitId = std::move(adUnitId)](const AdValue& value) {
        if (auto analytics = self.lock())
            analytics->Send({{"type", "ad_revenue"},
                             {"format", AdFormatName(format)},
                             {"adUnitId", adUnitId},
                             {"valueMicros", value.valueMicros},
                             {"currency", value.currencyCode}});
    });
}

void LocalAnalytics::Send(nlohmann::json event) {
    std::lock_guard lock(mutex_);
    if (!path_.empty()) {
        // DesignEvent("a", 2) becomes {"id":"a","type":"design","value":2.0}, with the keys
        // sorted. dump escapes line breaks inside texts, so one event stays on one line. It must
        // come before the move into events_ below.
        unwritten_ += event.dump();
        unwritten_ += '\n';
    }
    events_.push_back(std::move(event));
}

std::vector<nlohmann::json> LocalAnalytics::Events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

void LocalAnalytics::Tick(double /*unscaledNow*/) {
    bool announce = false;
    {
        std::lock_guard lock(mutex_);
        // Reads and clears the flag in one step, so two fetches between ticks give one
        // announcement. It is raised after unlocking, so a handler can read the new values without
        // deadlock.
        std::swap(announce, announceRemote_);
    }
    if (announce) OnRemoteConfigsUpdated().Raise();
}

void LocalAnalytics::Flush() {
    // The disk is written outside the lock, so a worker sending meanwhile never waits for it.
    std::string lines;
    {
        std::lock_guard lock(mutex_);
        if (unwritten_.empty()) return;
        lines.swap(unwritten_);
    }
    std::string error;
    const bool written = files_.Append(path_, lines, error);
    bool wasFailing;
    {
        std::lock_guard lock(mutex_);
        // The previous result decides what is logged: three failed flushes followed by a good one
        // give one error and one recovery message.
        wasFailing = writeFailing_;
        writeFailing_ = !written;
        // Kept, ahead of what arrived meanwhile, for the next flush.
        if (!written) unwritten_.insert(0, lines);
    }
    // Said once, not every frame of a full disk.
    if (!written && !wasFailing) Log::Error("cannot write the analytics events to '{}': {}", path_, error);
    if (written && wasFailing) Log::Info("the analytics events reach '{}' again", path_);
}

void LocalAnalytics::OnPause(bool paused) {
    if (paused) Flush();
}

}  // namespace engine
