/*
 * Forwards a banner's load to its network, doing nothing once the banner is destroyed or the
 * network is gone.
 */
#include "engine/services/BannerView.h"

#include "engine/services/AdNetwork.h"

namespace engine {

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position, std::weak_ptr<AdNetwork> network)
    : Ad(AdFormat::Banner, std::move(adUnitId), std::move(network)), size_(size), position_(position) {}

void BannerView::LoadAd() {
    if (IsDestroyed()) return;
    if (auto network = network_.lock()) network->LoadBanner(std::static_pointer_cast<BannerView>(shared_from_this()));
}

// Show may set shown_ again later, but IsShown also checks for destruction.
void BannerView::Destroy() {
    shown_ = false;
    Ad::Destroy();
}

}  // namespace engine
