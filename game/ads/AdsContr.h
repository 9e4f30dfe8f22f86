#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Platform.h"
#include "engine/scene/Handle.h"
#include "engine/resources/Reflect.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/AnalyticsService.h"
#include "engine/time/Routine.h"
#include "game/ads/AdsInfoSetting.h"
#include "game/ads/CountDownPanel.h"
#include "game/ads/RewardType.h"

namespace game {

// The game's one ad controller: loads, shows and reloads the banner, interstitial, rewarded and
// app-open ads, reports each ad event to analytics and each paid one to the revenue bridge, and paces
// the interstitials. It lives on an object of the first scene for the whole run; game code reaches it
// through INSTANCE (empty until it exists):
//
//     if (AdsContr* ads = AdsContr::INSTANCE.Get())
//         ads->ShowRewardedAd(RewardType::Revive, [this] { Revive(); });
//
// Every answer of the ad network, whatever thread it comes on, is handed to the main thread through
// ThreadedCallbackManager before it touches anything here.
class AdsContr : public engine::Component {
public:
    static constexpr const char* applicationId = "com.Mirvo.Ferrowyn";
    static constexpr const char* loadingScene = "loading";
    static constexpr float bannerDelay = 5.0f;
    static constexpr float rewardedReloadDelay = 5.0f;
    static constexpr float forceAdLead = 0.1f;  // the forced ad is asked for this long before its time

    static engine::Handle<AdsContr> INSTANCE;
    static float INTER_ADS;    // seconds that must pass between normal interstitials
    static int START_ADS_LV;   // remote value, kept only
    static float AFK_ADS;      // remote value, kept only
    static float FORCE_ADS;    // seconds of park time between forced interstitials
    static bool parkTimerActive;
    static RewardType rewardType;  // purpose of the rewarded ad last shown

    static void Reflect(engine::FieldRegistrar<AdsContr>& r);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // --- loading, checking and showing ---
    // Once the network is up: loads whichever of the rewarded, banner, interstitial and app-open ads
    // is missing or used.
    void RequestAds();
    void RequestBanner();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    bool BannerIsReady() const;
    void LoadInterstitialAd();
    void LoadRewardedAd();
    void LoadAppOpenAd();
    void DestroyInterstitialAd();
    void DestroyRewardedAd();
    void DestroyAppOpenAd();
    bool InterstitialAdIsReady() const;
    bool RewardedAdsIsReady() const;
    bool AppOpenAdIsReady() const;
    void ShowInterstitialAd();
    // Runs onRewarded once, on the main thread, only if the ad is shown and the player earns its
    // reward; with no ad ready nothing is ever called back. Never blocks.
    void ShowRewardedAd(RewardType type, std::function<void()> onRewarded);
    void ShowAppOpenAd();
    // The device's advertising id: "DEFAULT" without a record, "none" for an empty one. Never logged.
    static std::string GetGAID();
    static std::string_view GaSdkName() { return "adnet"; }
    void ShowAdsDebug();
    // Runs the callback once, `seconds` of game time from now (while this controller lives).
    void DelayToInvoke(std::function<void()> callback, float seconds);
    void LoadNext();
    void DestroyAd();

    // --- interstitial pacing ---
    static void OnRemoteConfigsUpdated();
    void FindCountdownPanel();
    void StartLoopInterstitial();
    void ProcessLoopInterstitial();
    // Shows an interstitial when more than the interval has passed since the last one of the pacing.
    void ShowNormalInterstitial();
    void ResetLoopInterstitial();
    void ShowForceInterstitial();
    static void ActiveParkTimer();
    static void ExitParkInterAds();

    // --- what the network tells ---
    void OnAdsInitialized(const engine::InitializationStatus& status);
    void OnSceneLoaded(const std::string& sceneName);
    void OnAppStateChanged(engine::AppState state);

    // Read-outs for tests and the debug page.
    bool MobileAdsIsInitialized() const { return mobileAdsIsInitialized; }
    bool SceneReady() const { return sceneReady; }
    float LoopTimer() const { return loopTimer; }
    bool ForceRunning() const { return forceRunning; }
    engine::Object* CountdownPanel() const { return countdownPanel.Panel(); }
    const engine::BannerView* Banner() const { return bannerView.get(); }

    std::string _adBannerId;
    std::string _adInterstitialId;
    std::string _adRewardedId;
    std::string _adAppOpenId;
    bool IsDebug = true;
    std::chrono::hours appOpenLifetime{4};

private:
    // What the network's callbacks hold instead of the controller: cleared when it goes, read only on
    // the main thread, so a late answer finds nobody and does nothing.
    struct Link {
        AdsContr* controller = nullptr;
    };
    enum class AdEvent { Paid, Impression, Clicked, Opened, Closed, Failed };
    struct KindTexts;
    // One full-screen kind: the ad held, whether a load is under way (one at a time, or the ads of
    // the extra loads would be lost), and its log texts.
    template <class T>
    struct HeldAd {
        const KindTexts& texts;
        std::shared_ptr<T> ad;
        bool loading = false;
    };
    template <class T>
    using LoadCall = void (engine::AdNetwork::*)(std::string,
                                                 std::function<void(std::shared_ptr<T>, std::optional<engine::AdError>)>);

    // Runs onMain(controller) on the main thread at the manager's next drain, if this controller still
    // lives then. Any thread: it reads nothing of the controller.
    template <class F>
    static void PostTo(const std::shared_ptr<Link>& link, F&& onMain);
    void FillAdUnitIds();
    template <class T>
    void StartLoad(HeldAd<T>& held, const std::string& adUnitId, LoadCall<T> load);
    // Keeps the ad a load brought, if it brought one; true then.
    template <class T>
    bool KeepLoaded(HeldAd<T>& held, std::shared_ptr<T> ad, const std::optional<engine::AdError>& error,
                    const std::string& adUnitId);
    template <class T>
    void DestroyHeld(HeldAd<T>& held);
    void OnLoaded(HeldAd<engine::FullScreenAd>& held, std::shared_ptr<engine::FullScreenAd> ad,
                  const std::optional<engine::AdError>& error);
    void OnLoaded(HeldAd<engine::RewardedAd>& held, std::shared_ptr<engine::RewardedAd> ad,
                  const std::optional<engine::AdError>& error);
    void SubscribeFullScreen(const std::shared_ptr<engine::FullScreenAd>& ad);
    void OnFullScreenEvent(engine::AdFormat format, const std::weak_ptr<engine::Ad>& source, AdEvent event,
                           const engine::AdValue& value, const engine::AdError& error);
    void SubscribeBanner(const std::shared_ptr<engine::BannerView>& banner);
    void OnBannerEvent(const std::weak_ptr<engine::Ad>& source, AdEvent event, const engine::AdValue& value,
                       const engine::AdError& error);
    void OnRewardEarned(const std::shared_ptr<std::function<void()>>& callback, const engine::Reward& reward);
    void ReloadAfterShow(engine::AdFormat format, const std::weak_ptr<engine::Ad>& source);
    void ReportRevenue(const engine::AdValue& value);
    static void SendAdEvent(engine::AnalyticsAdAction action, engine::AnalyticsAdType type, std::string_view placement);
    static void ResetStatics();
    static engine::Routine DelayRoutine(std::function<void()> callback, float seconds);
    engine::Routine ForceInterstitialRoutine();

    std::shared_ptr<Link> link;
    std::shared_ptr<const Vorn::AdsInfoSetting> adsSetting;
    bool mobileAdsIsInitialized = false;
    bool sceneReady = false;
    // The callback of the rewarded ad shown last; emptied when it runs or when the next show replaces it.
    std::shared_ptr<std::function<void()>> rewardCallback;
    std::shared_ptr<engine::BannerView> bannerView;
    static const KindTexts interstitialTexts;
    static const KindTexts rewardedTexts;
    static const KindTexts appOpenTexts;
    HeldAd<engine::FullScreenAd> interstitialAd{interstitialTexts, nullptr, false};
    HeldAd<engine::RewardedAd> rewardedAd{rewardedTexts, nullptr, false};
    HeldAd<engine::FullScreenAd> appOpenAd{appOpenTexts, nullptr, false};
    engine::Platform::LocalTime appOpenExpiry{};
    int appStateSubscription = 0;
    std::weak_ptr<engine::AdNetwork> subscribedNetwork;
    int sceneLoadedSubscription = 0;

    bool loopActive = false;
    float loopInterval = 0.0f;
    float loopTimer = 0.0f;
    bool forceRunning = false;
    CountDownPanel countdownPanel;
};

}  // namespace game
