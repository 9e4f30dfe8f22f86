#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/services/RevenueTracker.h"

namespace game {

// The phone maker's ad-revenue tracking bridge. Only the phone platform has one: elsewhere
// trackingBridge stays empty and every report is dropped without a word.
class RevenueBridge {
public:
    static constexpr std::string_view usdCode = "USD";
    static constexpr std::string_view microUsdCode = "Micro_USD";

    // Takes the bridge on the phone platform; throws when the platform should have one and does not.
    static void InitRevenueBridge();
    // Main thread. "USD" (exactly) goes as "Micro_USD"; every other code as it is.
    static void TrackAdRevenue(std::string_view applicationId, std::string_view advertisingId,
                               std::int32_t revenueMicros, std::string_view currencyCode);

    static std::shared_ptr<engine::RevenueTracker> TrackingBridge() { return trackingBridge.lock(); }

private:
    // Weak: the bridge belongs to the running engine's services.
    static std::weak_ptr<engine::RevenueTracker> trackingBridge;
};

}  // namespace game
