#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/AdDispatcher.h"
#include "engine/services/AdScript.h"
#include "engine/services/BannerView.h"
#include "engine/services/FullScreenAd.h"
#include "engine/services/PlatformService.h"
#include "engine/services/RewardedAd.h"

namespace engine {

// The ad network as the game calls it (through Services::Ads()). No call blocks: every answer (an
// initialisation's completion, a load's completion, an ad's events) comes later, on the main thread at
// the start of a frame or on the network's worker thread, as the implementation delivers them
// (EventThread). A handler that may run on the worker must not touch scene state: it hands its work to
// the MainThreadQueue. Loads may be started from any thread (a handler on the worker may reload);
// showing an ad and the banner's calls belong to the main thread.
class AdNetwork : public PlatformService, public std::enable_shared_from_this<AdNetwork> {
public:
    // A load completes with an ad, with an error, or (a fault of the network the game must survive)
    // with neither.
    using FullScreenAdLoaded = std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error)>;
    using RewardedAdLoaded = std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error)>;

    void Initialize(std::function<void(const InitializationStatus&)> onInitialized);
    void LoadInterstitial(std::string adUnitId, FullScreenAdLoaded onLoaded);
    void LoadRewarded(std::string adUnitId, RewardedAdLoaded onLoaded);
    void LoadAppOpen(std::string adUnitId, FullScreenAdLoaded onLoaded);
    // Shows once loaded, until hidden; LoadAd starts its load.
    std::shared_ptr<BannerView> CreateBanner(std::string adUnitId, AdSize size, AdPosition position);
    // The network's debugging page; the completion carries an error where there is none.
    void OpenAdInspector(std::function<void(std::optional<AdError>)> onClosed);

    // Foreground and background, raised on the main thread when the engine pauses and resumes.
    ServiceEvent<AppState>& OnAppStateChanged() { return onAppStateChanged_; }

    AdEventThread EventThread() const { return dispatcher_.Thread(); }
    void SetEventThread(AdEventThread thread) { dispatcher_.SetThread(thread); }
    // For tests: waits, bounded, until the worker has delivered everything that fell due.
    bool WaitForWorker(std::chrono::milliseconds timeout = std::chrono::seconds(2)) {
        return dispatcher_.WaitForWorker(timeout);
    }

    void Tick(double unscaledNow) override { dispatcher_.Tick(unscaledNow); }
    void OnPause(bool paused) override;
    void Stop() override { dispatcher_.Stop(); }

protected:
    struct Initialization {
        InitializationStatus status;
        double latency = 0.0;
    };

    // What the implementation answers.
    virtual Initialization NextInitialization() = 0;
    virtual AdLoadOutcome NextLoad(AdFormat format, const std::string& adUnitId) = 0;
    virtual std::optional<AdError> InspectorResult() = 0;
    // Shows an ad that can show; by default plays the script its load gave it.
    virtual void Present(const std::shared_ptr<FullScreenAd>& ad);
    virtual void BannerCreated(const std::shared_ptr<BannerView>& /*banner*/) {}

    AdDispatcher& Dispatcher() { return dispatcher_; }
    // Schedules steps, each after its delay from the previous one.
    void Play(const std::shared_ptr<Ad>& ad, const std::vector<AdStep>& steps);
    // Raises one step's event on the ad (nothing once the ad is destroyed).
    static void Raise(Ad& ad, const AdStep& step);

private:
    friend class BannerView;
    friend class FullScreenAd;

    template <class T>
    void Load(AdFormat format, std::string adUnitId,
              std::function<void(std::shared_ptr<T>, std::optional<AdError>)> onLoaded);
    void LoadBanner(const std::shared_ptr<BannerView>& banner);
    void RefuseShow(const std::shared_ptr<FullScreenAd>& ad);

    AdDispatcher dispatcher_;
    ServiceEvent<AppState> onAppStateChanged_;
};

}  // namespace engine
