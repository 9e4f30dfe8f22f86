#pragma once
#include <memory>
#include <type_traits>

#include "engine/Engine.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/AdvertisingIdClient.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/HapticsService.h"
#include "engine/services/RevenueTracker.h"

namespace engine {

// The platform services of the current engine: the game asks here for the implementation in use
// and never learns which one it is. Each is made on first use (the desktop's stand-ins) unless a
// test installed its own first. Main thread only; hand a service's reference to another thread, not
// these accessors. The services tick at the start of every frame (after the MainThreadQueue), flush
// at its end, hear pause and resume, and stop at quit.
class Services : public Subsystem {
public:
    explicit Services(Engine& engine);
    ~Services() override;

    static AdNetwork& Ads();
    static AnalyticsService& Analytics();
    static HapticsService& Haptics();
    static AdvertisingIdClient& AdvertisingId();
    // The revenue tracking bridge: none on this platform unless a test installs one.
    static std::shared_ptr<RevenueTracker> RevenueTracking();

    // Replaces the current implementation of T's kind (the replaced one is stopped) and returns it:
    //   auto& ads = Services::Install(std::make_shared<ScriptedAdNetwork>());
    template <class T>
    static T& Install(std::shared_ptr<T> service);

    void Run(Stage stage) override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    static Services& Current();
    template <class Kind>
    std::shared_ptr<Kind>& Slot();
    template <class F>
    void ForEach(F&& f);

    Engine& engine_;
    std::shared_ptr<AdNetwork> ads_;
    std::shared_ptr<AnalyticsService> analytics_;
    std::shared_ptr<HapticsService> haptics_;
    std::shared_ptr<AdvertisingIdClient> advertisingId_;
    std::shared_ptr<RevenueTracker> revenueTracking_;
};

template <class Kind>
std::shared_ptr<Kind>& Services::Slot() {
    if constexpr (std::is_same_v<Kind, AdNetwork>) return ads_;
    else if constexpr (std::is_same_v<Kind, AnalyticsService>) return analytics_;
    else if constexpr (std::is_same_v<Kind, HapticsService>) return haptics_;
    else if constexpr (std::is_same_v<Kind, AdvertisingIdClient>) return advertisingId_;
    else return revenueTracking_;
}

template <class T>
T& Services::Install(std::shared_ptr<T> service) {
    using Kind = std::conditional_t<
        std::is_base_of_v<AdNetwork, T>, AdNetwork,
        std::conditional_t<
            std::is_base_of_v<AnalyticsService, T>, AnalyticsService,
            std::conditional_t<std::is_base_of_v<HapticsService, T>, HapticsService,
                               std::conditional_t<std::is_base_of_v<AdvertisingIdClient, T>, AdvertisingIdClient,
                                                  RevenueTracker>>>>;
    static_assert(std::is_base_of_v<Kind, T>, "not a platform service");
    T& installed = *service;
    auto& slot = Current().Slot<Kind>();
    if (slot) slot->Stop();
    slot = std::move(service);
    return installed;
}

}  // namespace engine
