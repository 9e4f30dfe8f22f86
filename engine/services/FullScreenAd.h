#pragma once
#include <atomic>
#include <vector>

#include "engine/services/Ad.h"
#include "engine/services/AdScript.h"

namespace engine {

// An interstitial or app-open ad (and the base of the rewarded one): loaded once, shown at most once.
// Main thread, apart from its events, which may arrive on the network's worker thread.
class FullScreenAd : public Ad {
public:
    // Loaded, not shown yet, not destroyed, and the network lets it show.
    bool CanShowAd() const { return canShow_ && !shown_ && !IsDestroyed(); }
    // An ad that cannot show reports a failed open instead.
    void Show();

    ServiceEvent<>& OnAdImpressionRecorded() { return onImpression_; }
    ServiceEvent<>& OnAdFullScreenContentOpened() { return onOpened_; }
    ServiceEvent<>& OnAdFullScreenContentClosed() { return onClosed_; }
    ServiceEvent<const AdError&>& OnAdFullScreenContentFailed() { return onFailed_; }

protected:
    friend class AdNetwork;
    FullScreenAd(AdFormat format, std::string adUnitId, std::weak_ptr<AdNetwork> network);

    bool canShow_ = true;
    std::atomic<bool> shown_ = false;
    std::vector<AdStep> script_;  // what showing it plays, for a network that plays scripts

private:
    ServiceEvent<> onImpression_;
    ServiceEvent<> onOpened_;
    ServiceEvent<> onClosed_;
    ServiceEvent<const AdError&> onFailed_;
};

}  // namespace engine
