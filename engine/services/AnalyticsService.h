#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/services/Ad.h"
#include "engine/services/PlatformService.h"
#include "engine/services/ServiceEvent.h"

namespace engine {

enum class AnalyticsAdAction { Show, Clicked, FailedShow };
enum class AnalyticsAdType { Banner, Interstitial, RewardedVideo };

// The analytics service as the game calls it (through Services::Analytics()). Sending never blocks
// and is safe from any thread; the remote-configuration notification is raised on the main thread.
class AnalyticsService : public PlatformService {
public:
    // Safe to call again: only the first call does anything.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    // A session starts when none is open and ends when one is; other calls send nothing.
    virtual void StartSession() = 0;
    virtual void EndSession() = 0;

    virtual void DesignEvent(std::string_view eventId) = 0;
    virtual void DesignEvent(std::string_view eventId, float value) = 0;
    virtual void AdEvent(AnalyticsAdAction action, AnalyticsAdType adType, std::string_view networkName,
                         std::string_view placement) = 0;
    // The impression-level revenue listener: from now on every paid event of the ad is reported.
    virtual void ListenForAdRevenue(const std::shared_ptr<Ad>& ad, std::string adUnitId) = 0;

    // A remote value as text, or the default when the service has none for the key.
    virtual std::string GetRemoteConfigsValueAsString(std::string_view key, std::string_view defaultValue) const = 0;
    // Raised on the main thread when remote values have arrived (the frame after Initialize).
    ServiceEvent<>& OnRemoteConfigsUpdated() { return onRemoteConfigsUpdated_; }

private:
    ServiceEvent<> onRemoteConfigsUpdated_;
};

}  // namespace engine
