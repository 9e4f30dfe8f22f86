/*
 * Holds a weak reference to the revenue tracker and forwards ad revenue to it, renaming one
 * currency code on the way.
 */
#include "game/ads/RevenueBridge.h"

#include <stdexcept>

#include "engine/platform/Platform.h"
#include "engine/services/Services.h"

namespace game {

std::weak_ptr<engine::RevenueTracker> RevenueBridge::trackingBridge;

void RevenueBridge::InitRevenueBridge() {
    // Cleared first, so that a repeated call which returns early or throws leaves no earlier
    // bridge in use.
    trackingBridge.reset();
    if (engine::Platform::Runtime() != engine::RuntimePlatform::Android) return;
    auto bridge = engine::Services::RevenueTracking();
    if (!bridge) throw std::runtime_error("the revenue tracking bridge is not reachable");
    trackingBridge = bridge;
}

void RevenueBridge::TrackAdRevenue(std::string_view applicationId, std::string_view advertisingId,
                                   std::int32_t revenueMicros, std::string_view currencyCode) {
    auto bridge = trackingBridge.lock();
    if (!bridge) return;
    // Only the code changes; the amount is passed on as it came.
    bridge->TrackAdExposeRevenue(applicationId, advertisingId, revenueMicros,
                                 currencyCode == usdCode ? microUsdCode : currencyCode);
}

}  // namespace game
