/*
 * Holds one slot for each kind of platform service and passes the engine's frame stages, pause and
 * quit on to the filled ones. The accessors fill an empty slot with a desktop implementation,
 * except for revenue tracking. ForEach is the single route for these calls, so its order holds for
 * ticks, flushes, pauses and stops alike.
 */
#include "engine/services/Services.h"

#include "engine/services/LocalAdNetwork.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/RecordedHaptics.h"
#include "engine/services/ScriptedAdvertisingId.h"

namespace engine {

Services::Services(Engine& engine) : engine_(engine) {
    // The queue first, so that callbacks posted last frame run before this frame's deliveries.
    engine.Service<MainThreadQueue>();
    engine.RunAt(Stage::Input, this);
    engine.RunAt(Stage::EndOfFrame, this);
}

// Stops the services even if no quit came before. After a quit they hear Stop a second time, so
// Stop must bear repeating.
Services::~Services() { OnQuit(); }

Services& Services::Current() { return Engine::Get().Service<Services>(); }

AdNetwork& Services::Ads() {
    // A reference to the slot itself, so the new service is stored and later calls return the same
    // one.
    auto& slot = Current().ads_;
    if (!slot) slot = std::make_shared<LocalAdNetwork>();
    return *slot;
}

AnalyticsService& Services::Analytics() {
    Services& self = Current();
    // The file system and data directory are taken from the engine at first use.
    if (!self.analytics_)
        self.analytics_ = std::make_shared<LocalAnalytics>(self.engine_.Files(), self.engine_.Config().dataDir);
    return *self.analytics_;
}

HapticsService& Services::Haptics() {
    auto& slot = Current().haptics_;
    if (!slot) slot = std::make_shared<RecordedHaptics>();
    return *slot;
}

AdvertisingIdClient& Services::AdvertisingId() {
    auto& slot = Current().advertisingId_;
    if (!slot) slot = std::make_shared<ScriptedAdvertisingId>();
    return *slot;
}

// May be null, so it returns the pointer and not a reference; callers must check it.
std::shared_ptr<RevenueTracker> Services::RevenueTracking() { return Current().revenueTracking_; }

// Empty slots are skipped, not filled. The list is built before the loop, so a service first made
// inside a handler is not visited until the next pass.
template <class F>
void Services::ForEach(F&& f) {
    // Analytics last, so that what the others' handlers send this frame is flushed with it.
    for (PlatformService* service : {static_cast<PlatformService*>(ads_.get()), static_cast<PlatformService*>(haptics_.get()),
                                     static_cast<PlatformService*>(advertisingId_.get()),
                                     static_cast<PlatformService*>(revenueTracking_.get()),
                                     static_cast<PlatformService*>(analytics_.get())})
        if (service) f(*service);
}

void Services::Run(Stage stage) {
    if (stage == Stage::Input) {
        // Read once, so the services all tick with the same time.
        const double now = engine_.GetClock().unscaledTime;
        ForEach([now](PlatformService& s) { s.Tick(now); });
    } else {
        // The constructor registers just two stages, so this branch is the end of the frame.
        ForEach([](PlatformService& s) { s.Flush(); });
    }
}

void Services::OnPause(bool paused) {
    ForEach([paused](PlatformService& s) { s.OnPause(paused); });
}

void Services::OnQuit() {
    ForEach([](PlatformService& s) { s.Stop(); });
}

}  // namespace engine
