#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "engine/services/AdTypes.h"
#include "engine/services/ServiceEvent.h"

namespace engine {

class AdNetwork;

// What every ad of the network has: its format, its ad unit id, the network's response, and the
// paid and clicked events. Events may be raised on the network's worker thread (AdNetwork).
// A destroyed ad raises nothing more, apart from a reward already earned (RewardedAd).
class Ad : public std::enable_shared_from_this<Ad> {
public:
    virtual ~Ad() = default;
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    AdFormat Format() const { return format_; }
    const std::string& AdUnitId() const { return adUnitId_; }
    const ResponseInfo& GetResponseInfo() const { return responseInfo_; }

    ServiceEvent<const AdValue&>& OnAdPaid() { return onAdPaid_; }
    ServiceEvent<>& OnAdClicked() { return onAdClicked_; }

    virtual void Destroy() { destroyed_ = true; }
    bool IsDestroyed() const { return destroyed_; }

protected:
    Ad(AdFormat format, std::string adUnitId, std::weak_ptr<AdNetwork> network);

    std::weak_ptr<AdNetwork> network_;

private:
    friend class AdNetwork;

    AdFormat format_;
    std::string adUnitId_;
    ResponseInfo responseInfo_;  // set by the network before the game sees the ad
    std::atomic<bool> destroyed_ = false;
    ServiceEvent<const AdValue&> onAdPaid_;
    ServiceEvent<> onAdClicked_;
};

}  // namespace engine
