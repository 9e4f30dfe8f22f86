/*
 * Show stores the reward handler and EarnReward uses it up, both under the lock.
 */
#include "engine/services/RewardedAd.h"

namespace engine {

RewardedAd::RewardedAd(std::string adUnitId, std::weak_ptr<AdNetwork> network)
    : FullScreenAd(AdFormat::Rewarded, std::move(adUnitId), std::move(network)) {}

void RewardedAd::Show(std::function<void(const Reward&)> onUserEarnedReward) {
    {
        std::lock_guard lock(mutex_);
        // When the ad cannot show, the stored handler stays as it was; the base Show runs either
        // way.
        if (CanShowAd()) onReward_ = std::move(onUserEarnedReward);
    }
    FullScreenAd::Show();
}

void RewardedAd::EarnReward(const Reward& reward) {
    std::function<void(const Reward&)> handler;
    {
        std::lock_guard lock(mutex_);
        if (rewarded_ || !onReward_) return;
        rewarded_ = true;
        // Moved out and called after unlocking, so the handler may call back into this ad.
        handler = std::move(onReward_);
    }
    handler(reward);
}

}  // namespace engine
