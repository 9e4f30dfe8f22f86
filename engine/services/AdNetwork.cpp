/*
 * Turns the answers a concrete network gives into callbacks and ad events that arrive later. Loads
 * and initialisation ask a virtual hook for the outcome at once, on the calling thread, then queue
 * its delivery on the dispatcher after the outcome's latency. Shows and banner revenue go through
 * Play, which queues each step separately, and Raise, which turns a due step into the matching
 * event. Queued events own their ad, so it outlives the wait even if the game lets go of it.
 */
#include "engine/services/AdNetwork.h"

namespace engine {

void AdNetwork::Initialize(std::function<void(const InitializationStatus&)> onInitialized) {
    Initialization init = NextInitialization();
    dispatcher_.After(init.latency, [status = std::move(init.status), onInitialized = std::move(onInitialized)] {
        if (onInitialized) onInitialized(status);
    });
}

template <class T>
void AdNetwork::Load(AdFormat format, std::string adUnitId,
                     std::function<void(std::shared_ptr<T>, std::optional<AdError>)> onLoaded) {
    // Must run before adUnitId is moved into the ad below. A Nothing outcome leaves both ad and
    // error empty, and the completion still runs with neither.
    AdLoadOutcome outcome = NextLoad(format, adUnitId);
    std::shared_ptr<T> ad;
    std::optional<AdError> error;
    if (outcome.result == AdLoadOutcome::Result::Fill) {
        if constexpr (std::is_same_v<T, RewardedAd>)
            ad.reset(new RewardedAd(std::move(adUnitId), weak_from_this()));
        else
            ad.reset(new FullScreenAd(format, std::move(adUnitId), weak_from_this()));
        ad->responseInfo_.text = std::move(outcome.text);
        ad->canShow_ = outcome.canShow;
        ad->script_ = std::move(outcome.show);
    } else if (outcome.result == AdLoadOutcome::Result::Error) {
        error = AdError{0, std::move(outcome.text)};
    }
    // The ad is built already, but the game first sees it when the latency has passed.
    dispatcher_.After(outcome.latency, [ad = std::move(ad), error = std::move(error), onLoaded = std::move(onLoaded)] {
        if (onLoaded) onLoaded(ad, error);
    });
}

void AdNetwork::LoadInterstitial(std::string adUnitId, FullScreenAdLoaded onLoaded) {
    Load<FullScreenAd>(AdFormat::Interstitial, std::move(adUnitId), std::move(onLoaded));
}

void AdNetwork::LoadRewarded(std::string adUnitId, RewardedAdLoaded onLoaded) {
    Load<RewardedAd>(AdFormat::Rewarded, std::move(adUnitId), std::move(onLoaded));
}

void AdNetwork::LoadAppOpen(std::string adUnitId, FullScreenAdLoaded onLoaded) {
    Load<FullScreenAd>(AdFormat::AppOpen, std::move(adUnitId), std::move(onLoaded));
}

std::shared_ptr<BannerView> AdNetwork::CreateBanner(std::string adUnitId, AdSize size, AdPosition position) {
    std::shared_ptr<BannerView> banner(new BannerView(std::move(adUnitId), size, position, weak_from_this()));
    BannerCreated(banner);
    return banner;
}

void AdNetwork::LoadBanner(const std::shared_ptr<BannerView>& banner) {
    AdLoadOutcome outcome = NextLoad(AdFormat::Banner, banner->AdUnitId());
    switch (outcome.result) {
        case AdLoadOutcome::Result::Fill:
            banner->responseInfo_.text = outcome.text;
            // loaded_ is set before the event is raised, so a handler already finds IsLoaded true.
            // A banner destroyed while waiting gets neither.
            dispatcher_.After(outcome.latency, [banner] {
                if (banner->IsDestroyed()) return;
                banner->loaded_ = true;
                banner->OnBannerAdLoaded().Raise();
            });
            // A loaded banner pays and is clicked as its script says, counted from the load.
            if (!outcome.show.empty()) outcome.show.front().delay += outcome.latency;
            Play(banner, outcome.show);
            break;
        case AdLoadOutcome::Result::Error:
            // loaded_ is left as it was, so a banner filled by an earlier load still counts as
            // loaded.
            dispatcher_.After(outcome.latency, [banner, error = AdError{0, outcome.text}] {
                if (!banner->IsDestroyed()) banner->OnBannerAdLoadFailed().Raise(error);
            });
            break;
        case AdLoadOutcome::Result::Nothing: break;
    }
}

void AdNetwork::OpenAdInspector(std::function<void(std::optional<AdError>)> onClosed) {
    dispatcher_.After(0.0, [result = InspectorResult(), onClosed = std::move(onClosed)] {
        if (onClosed) onClosed(result);
    });
}

// Raised directly in the caller's thread, not through the dispatcher, so the event thread setting
// has no effect here.
void AdNetwork::OnPause(bool paused) { onAppStateChanged_.Raise(paused ? AppState::Background : AppState::Foreground); }

void AdNetwork::Present(const std::shared_ptr<FullScreenAd>& ad) { Play(ad, ad->script_); }

// The failure is queued like any other step, so it never arrives inside the Show call that caused
// it.
void AdNetwork::RefuseShow(const std::shared_ptr<FullScreenAd>& ad) {
    Play(ad, {AdStep::FailedToOpen("The ad cannot be shown: it is not loaded, already shown or destroyed.")});
}

void AdNetwork::Play(const std::shared_ptr<Ad>& ad, const std::vector<AdStep>& steps) {
    double at = 0.0;
    for (const AdStep& step : steps) {
        // Delays are relative to the previous step: 0, 1 and 2 fall due at 0, 1 and 3.
        at += step.delay;
        dispatcher_.After(at, [ad, step] { Raise(*ad, step); });
    }
}

void AdNetwork::Raise(Ad& ad, const AdStep& step) {
    // A reward earned in a show is owed even when the game destroyed the ad before the network said so.
    if (step.kind == AdStepKind::Reward) {
        // A reward step on an ad of another format is dropped without an event.
        if (ad.Format() == AdFormat::Rewarded) static_cast<RewardedAd&>(ad).EarnReward(step.reward);
        return;
    }
    if (ad.IsDestroyed()) return;
    switch (step.kind) {
        case AdStepKind::Paid: ad.OnAdPaid().Raise(step.value); return;
        case AdStepKind::Clicked: ad.OnAdClicked().Raise(); return;
        default: break;
    }
    // A banner is no FullScreenAd, so it must leave before the cast below.
    if (ad.Format() == AdFormat::Banner) return;
    auto& full = static_cast<FullScreenAd&>(ad);
    switch (step.kind) {
        case AdStepKind::Opened: full.OnAdFullScreenContentOpened().Raise(); break;
        case AdStepKind::Impression: full.OnAdImpressionRecorded().Raise(); break;
        case AdStepKind::Closed: full.OnAdFullScreenContentClosed().Raise(); break;
        case AdStepKind::FailedToOpen: full.OnAdFullScreenContentFailed().Raise(AdError{0, step.error}); break;
        case AdStepKind::Reward:
        case AdStepKind::Paid:
        case AdStepKind::Clicked: break;
    }
}

}  // namespace engine
