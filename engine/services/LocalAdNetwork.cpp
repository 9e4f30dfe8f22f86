/*
 * Simulates an ad network on the desktop: loads always fill, and a full-screen ad becomes an
 * overlay with a countdown. Present opens the overlay, Tick runs it down and grants any reward,
 * and Close ends it, either from Tick or through CloseOverlay once it is closable. One overlay
 * exists at a time.
 */
#include "engine/services/LocalAdNetwork.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

float CountdownOf(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return LocalAdNetwork::kRewardedSeconds;
        case AdFormat::AppOpen: return LocalAdNetwork::kAppOpenSeconds;
        default: return LocalAdNetwork::kInterstitialSeconds;
    }
}

}  // namespace

LocalAdNetwork::LocalAdNetwork() { SetEventThread(AdEventThread::Worker); }

AdNetwork::Initialization LocalAdNetwork::NextInitialization() {
    Initialization init;
    init.status.adapters["local"] = AdapterStatus{AdapterState::Ready, "desktop stand-in"};
    init.latency = kInitLatency;
    return init;
}

AdLoadOutcome LocalAdNetwork::NextLoad(AdFormat format, const std::string& /*adUnitId*/) {
    const int fill = ++fills_;
    std::vector<AdStep> steps;
    // A banner pays for its impression once loaded; full-screen ads play their overlay instead.
    if (format == AdFormat::Banner) steps.push_back(AdStep::Paid(kPaidMicros, "USD"));
    return AdLoadOutcome::Fill(fmt::format("local {} fill #{}", AdFormatName(format), fill), std::move(steps))
        .After(kLoadLatency);
}

std::optional<AdError> LocalAdNetwork::InspectorResult() {
    return AdError{0, "The ad inspector is not available on the desktop."};
}

void LocalAdNetwork::Present(const std::shared_ptr<FullScreenAd>& ad) {
    // The overlay already running is left untouched.
    if (overlay_) {
        Play(ad, {AdStep::FailedToOpen("Another ad is on screen.")});
        return;
    }
    const float seconds = CountdownOf(ad->Format());
    overlay_ = AdOverlay{ad->Format(), ad->AdUnitId(), seconds, ad->Format() == AdFormat::Rewarded, false};
    showing_ = ad;
    // Kept as an end time on the dispatcher's clock: shown at 10 with a 5 second countdown, a tick
    // at 12 leaves 3.
    endsAt_ = Dispatcher().Now() + seconds;
    Play(ad, {AdStep::Opened(), AdStep::Impression(), AdStep::Paid(kPaidMicros, "USD")});
}

void LocalAdNetwork::BannerCreated(const std::shared_ptr<BannerView>& banner) {
    // Only weak references are held, so dropped banners are cleared out here.
    std::erase_if(banners_, [](const auto& b) { return b.expired(); });
    banners_.push_back(banner);
}

// Searches backwards, so the newest banner that is loaded and shown wins.
std::shared_ptr<BannerView> LocalAdNetwork::ShownBanner() const {
    for (auto it = banners_.rbegin(); it != banners_.rend(); ++it)
        if (auto banner = it->lock(); banner && banner->IsLoaded() && banner->IsShown()) return banner;
    return nullptr;
}

void LocalAdNetwork::Tick(double unscaledNow) {
    // Once the countdown is at zero this block is skipped, so an overlay waiting for the player
    // cannot earn its reward twice.
    if (overlay_ && overlay_->secondsLeft > 0.0f) {
        overlay_->secondsLeft = static_cast<float>(std::max(0.0, endsAt_ - unscaledNow));
        if (overlay_->secondsLeft <= 0.0f) {
            overlay_->closable = true;
            if (overlay_->format == AdFormat::Rewarded) {
                overlay_->rewardEarned = true;
                Play(showing_, {AdStep::Earned(Reward{"reward", 1.0})});
            }
            if (!playerCloses_) Close();
        }
    }
    // Runs last so that the reward and close queued above, with no delay, fall due in this same
    // tick, reward first.
    AdNetwork::Tick(unscaledNow);
}

void LocalAdNetwork::CloseOverlay() {
    if (overlay_ && overlay_->closable) Close();
}

void LocalAdNetwork::Close() {
    // Must precede the resets, since the queued step takes its reference to the ad from showing_.
    Play(showing_, {AdStep::Closed()});
    overlay_.reset();
    showing_.reset();
}

}  // namespace engine
