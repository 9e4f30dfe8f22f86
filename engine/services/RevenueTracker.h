#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/services/PlatformService.h"

namespace engine {

// A phone maker's ad-revenue tracking bridge. It exists only on the phone platform: here
// Services::RevenueTracking() gives none, and the game drops its reports. Tests install a
// RecordedRevenueTracker to see what the game would send.
class RevenueTracker : public PlatformService {
public:
    virtual void TrackAdExposeRevenue(std::string_view applicationId, std::string_view advertisingId,
                                      std::int32_t revenueMicros, std::string_view currencyCode) = 0;
};

}  // namespace engine
