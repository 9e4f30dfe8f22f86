/*
 * Sends a show either to the network's presentation or to its refusal.
 */
#include "engine/services/FullScreenAd.h"

#include "engine/services/AdNetwork.h"

namespace engine {

FullScreenAd::FullScreenAd(AdFormat format, std::string adUnitId, std::weak_ptr<AdNetwork> network)
    : Ad(format, std::move(adUnitId), std::move(network)) {}

void FullScreenAd::Show() {
    auto network = network_.lock();
    if (!network) return;
    auto self = std::static_pointer_cast<FullScreenAd>(shared_from_this());
    if (!CanShowAd()) {
        network->RefuseShow(self);
        return;
    }
    // Set before Present, so the ad is spent even if the network then fails to open it.
    shown_ = true;
    network->Present(self);
}

}  // namespace engine
