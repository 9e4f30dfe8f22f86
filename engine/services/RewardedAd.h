#pragma once
#include <functional>
#include <mutex>

#include "engine/services/FullScreenAd.h"

namespace engine {

// A rewarded ad. Its show takes the handler of the reward, which hears at most one reward, whether
// the network reports it before or after the close, and even if the network reports it twice.
// A rewarded ad closed without its reward never calls the handler. A reward earned in a show is
// delivered even when the game destroys the ad before the network reports it.
class RewardedAd : public FullScreenAd {
public:
    void Show(std::function<void(const Reward&)> onUserEarnedReward);

    // The network reports that the user earned the reward (any thread).
    void EarnReward(const Reward& reward);

private:
    friend class AdNetwork;
    RewardedAd(std::string adUnitId, std::weak_ptr<AdNetwork> network);

    std::mutex mutex_;
    std::function<void(const Reward&)> onReward_;
    bool rewarded_ = false;
};

}  // namespace engine
