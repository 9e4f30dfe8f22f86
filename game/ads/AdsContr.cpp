/*
 * Runs the game's ads from one lasting component: it loads, shows and replaces a banner and three
 * full-screen kinds, reports their events and revenue, and paces the forced interstitials. Ad
 * network callbacks reach the controller through PostTo, which queues them with a shared Link that
 * OnDestroy empties, so late events fall away. Awake prepares the settings, the link and the unit
 * ids before Start initialises the network, and RequestAds does nothing until that initialisation
 * is reported. From then on Update drives the loop timer and keeps one force routine running. A
 * closed or failed ad is reloaded only if it is still the held one.
 */
#include "game/ads/AdsContr.h"

#include <cmath>
#include <exception>
#include <utility>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/resources/SceneManager.h"
#include "engine/scene/Object.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "game/ads/RemoteAdValue.h"
#include "game/ads/RevenueBridge.h"
#include "game/ads/ThreadedCallbackManager.h"
#include "game/ads/VornAdsBase.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AdsContr);

namespace {

using engine::AdFormat;
using engine::AnalyticsAdAction;
using engine::AnalyticsAdType;

constexpr float initialInterAds = 30.0f;
constexpr int initialStartAdsLv = 3;
constexpr float initialAfkAds = 30.0f;
constexpr float initialForceAds = 60.0f;

// Ad unit ids stay out of players' logs.
std::string_view DevelopmentOnly(const std::string& text) {
    // The result is a view into text, so the string has to outlive it; in other builds the view is
    // empty and the log line simply ends after its fixed words.
    return engine::Application::IsDevelopmentBuild() ? std::string_view(text) : std::string_view();
}

// An empty slot counts as not ready, so callers need no null check of their own.
template <class T>
bool CanShow(const std::shared_ptr<T>& ad) {
    return ad && ad->CanShowAd();
}

// Tells whether an event's ad is still the one in the slot. The held pointer is tested first
// because an expired source locks to null, and an empty slot would otherwise compare equal to it.
template <class T>
bool IsHeld(const std::shared_ptr<T>& held, const std::weak_ptr<engine::Ad>& source) {
    return held && held == source.lock();
}

}  // namespace

// The log texts of one full-screen kind.
struct AdsContr::KindTexts {
    const char* title;  // "Interstitial ad paid ..."
    const char* loading;
    const char* destroying;
    const char* nullLoad;
};

const AdsContr::KindTexts AdsContr::interstitialTexts{
    "Interstitial ad", "Loading interstitial ad.", "Destroying interstitial ad.",
    "Unexpected error: Interstitial load event fired with null ad and null error."};
const AdsContr::KindTexts AdsContr::rewardedTexts{
    "Rewarded ad", "Loading rewarded ad.", "Destroying rewarded ad.",
    "Unexpected error: Rewarded load event fired with null ad and null error."};
const AdsContr::KindTexts AdsContr::appOpenTexts{
    "App open ad", "Loading app open ad.", "Destroying app open ad.",
    "Unexpected error: App open ad load event fired with  null ad and null error."};

engine::Handle<AdsContr> AdsContr::INSTANCE;
float AdsContr::INTER_ADS = initialInterAds;
int AdsContr::START_ADS_LV = initialStartAdsLv;
float AdsContr::AFK_ADS = initialAfkAds;
float AdsContr::FORCE_ADS = initialForceAds;
// Not part of ResetStatics: a value set before the controller woke outlives Awake, and OnDestroy
// clears it on its own line.
bool AdsContr::parkTimerActive = false;
RewardType AdsContr::rewardType = RewardType::Null;

void AdsContr::Reflect(engine::FieldRegistrar<AdsContr>& r) {
    r.Field("_adBannerId", &AdsContr::_adBannerId)
        .Field("_adInterstitialId", &AdsContr::_adInterstitialId)
        .Field("_adRewardedId", &AdsContr::_adRewardedId)
        .Field("_adAppOpenId", &AdsContr::_adAppOpenId)
        .Field("IsDebug", &AdsContr::IsDebug);
}

// The controller pointer is read when the queued callback runs, not when it is queued, so an event
// posted before OnDestroy and run after it does nothing. The lambda is mutable so that onMain can
// move its captures, such as a loaded ad, out into the controller.
template <class F>
void AdsContr::PostTo(const std::shared_ptr<Link>& link, F&& onMain) {
    ThreadedCallbackManager::AddCallback([link, onMain = std::forward<F>(onMain)]() mutable {
        if (AdsContr* controller = link->controller) onMain(*controller);
    });
}

// --- set-up ---

void AdsContr::Awake() {
    // A second controller gives up here, before it has a link or a subscription. That is why Start
    // and OnDestroy also return early for an object that is not INSTANCE: it has nothing to start
    // or undo.
    if (INSTANCE && INSTANCE.Get() != this) {
        GetObject().SetActive(false);
        engine::Object::Destroy(&GetObject());
        return;
    }
    // Caught here so that a bridge that fails to start costs only the revenue reports and the rest
    // of the set-up still runs.
    try {
        RevenueBridge::InitRevenueBridge();
    } catch (const std::exception& e) {
        engine::Log::Exception("the revenue bridge did not start, ad revenue goes unreported: {}", e.what());
    }
    if (!INSTANCE) {
        INSTANCE = this;
        // Has to come before the two Seconds calls below, which are handed the current INTER_ADS
        // and FORCE_ADS: after the reset these are 30 and 60 seconds, not what an earlier
        // controller left.
        ResetStatics();
        adsSetting = Vorn::VornAdsBase::Setting();
        if (!adsSetting) {
            engine::Log::Error("no ad settings at \"{}\": the ads run on the record's defaults",
                               Vorn::VornAdsBase::settingPath);
            // FillAdUnitIds and RequestBanner use adsSetting without a null check, so a default
            // record has to stand in.
            adsSetting = std::make_shared<Vorn::AdsInfoSetting>();
        }
        INTER_ADS = RemoteAdValue::Seconds("interstitialAdsCd", adsSetting->interstitialAdsCd, INTER_ADS);
        FORCE_ADS = RemoteAdValue::Seconds("forceAdsCd", adsSetting->forceAdsCd, FORCE_ADS);
    }
    // Made before the first subscription, because the callbacks below copy this shared pointer at
    // the moment they are created.
    link = std::make_shared<Link>(Link{this});

    engine::AdNetwork& network = engine::Services::Ads();
    // Held weakly, so that OnDestroy can unsubscribe from a network that still exists without this
    // controller keeping it alive.
    subscribedNetwork = network.weak_from_this();
    appStateSubscription = network.OnAppStateChanged().Add([link = link](engine::AppState state) {
        PostTo(link, [state](AdsContr& controller) { controller.OnAppStateChanged(state); });
    });
    engine::Services::Analytics().Initialize();
    FillAdUnitIds();
    // Raised on the main thread; the link keeps it quiet once this controller is gone.
    engine::Services::Analytics().OnRemoteConfigsUpdated().Add([link = link] {
        if (link->controller) OnRemoteConfigsUpdated();
    });
    // This listener captures the controller itself and not the link, so OnDestroy must remove it
    // or a later scene load would call into a destroyed object.
    sceneLoadedSubscription =
        engine::SceneManager::AddSceneLoadedListener([this](const std::string& name) { OnSceneLoaded(name); });
    GetObject().MarkSurvivesSceneLoad();
}

// Ids already set on the component win; the settings fill only the empty ones. Runs after
// adsSetting is sure to be non-null.
void AdsContr::FillAdUnitIds() {
    if (_adBannerId.empty()) _adBannerId = adsSetting->bannerId;
    if (_adInterstitialId.empty()) _adInterstitialId = adsSetting->interstitialId;
    if (_adRewardedId.empty()) _adRewardedId = adsSetting->rewardId;
    if (_adAppOpenId.empty()) _adAppOpenId = adsSetting->appOpenId;
}

void AdsContr::Start() {
    if (INSTANCE.Get() != this) return;
    if (engine::Application::IsDevelopmentBuild())
        engine::Log::Info("_adBannerId = {}\n_adInterstitialId = {}\n_adRewardedId = {}\n_adAppOpenId = {}", _adBannerId,
                          _adInterstitialId, _adRewardedId, _adAppOpenId);
    // The completion goes through PostTo like the ad events, so the loop timer and the first
    // requests start from the callback queue, and not at all if the controller has gone by then.
    engine::Services::Ads().Initialize([link = link](const engine::InitializationStatus& status) {
        PostTo(link, [status](AdsContr& controller) { controller.OnAdsInitialized(status); });
    });
    FindCountdownPanel();
}

void AdsContr::Update() { ProcessLoopInterstitial(); }

void AdsContr::OnDestroy() {
    if (INSTANCE.Get() != this) return;
    // Cut before the ads are destroyed, so that events still queued, or raised by the destruction,
    // find no controller.
    link->controller = nullptr;
    if (auto network = subscribedNetwork.lock()) network->OnAppStateChanged().Remove(appStateSubscription);
    engine::SceneManager::RemoveSceneLoadedListener(sceneLoadedSubscription);
    if (bannerView) bannerView->Destroy();
    // The list needs one element type, hence the cast of the rewarded ad to its base. The raw
    // pointers are only borrowed; the slots still own the ads.
    for (engine::FullScreenAd* held : {interstitialAd.ad.get(), static_cast<engine::FullScreenAd*>(rewardedAd.ad.get()),
                                       appOpenAd.ad.get()})
        if (held) held->Destroy();
    INSTANCE.Reset();
    ResetStatics();
    parkTimerActive = false;
}

void AdsContr::ResetStatics() {
    INTER_ADS = initialInterAds;
    START_ADS_LV = initialStartAdsLv;
    AFK_ADS = initialAfkAds;
    FORCE_ADS = initialForceAds;
    rewardType = RewardType::Null;
}

// The flag is set first because RequestAds returns at once without it. This makes the first round
// of requests; earlier calls of RequestAds had no effect.
void AdsContr::OnAdsInitialized(const engine::InitializationStatus& status) {
    mobileAdsIsInitialized = true;
    for (const auto& [name, adapter] : status.adapters)
        engine::Log::Info("Adapter {} is {}", name, engine::AdapterStateName(adapter.state));
    StartLoopInterstitial();
    RequestAds();
}

void AdsContr::OnSceneLoaded(const std::string& sceneName) {
    // The loading scene gets no banner. After any other scene the delayed ShowBanner either shows
    // the existing view or, if there is none, asks for one.
    if (sceneName == loadingScene) return;
    DelayToInvoke([this] { ShowBanner(); }, bannerDelay);
}

void AdsContr::OnAppStateChanged(engine::AppState state) {
    engine::Log::Info("App State changed to : {}", engine::AppStateName(state));
    // With no ad held, a return to the foreground sends no failed-show event and starts no
    // request. An expired ad does go on to ShowAppOpenAd, which replaces it.
    if (state == engine::AppState::Foreground && appOpenAd.ad) ShowAppOpenAd();
}

// --- requests ---

void AdsContr::RequestAds() {
    // Fills gaps only, so it can be called at any time after initialisation: ready ads are kept, a
    // kind already loading is skipped by StartLoad, and an existing banner view is left alone even
    // if its load has not finished.
    if (!mobileAdsIsInitialized) return;
    if (!RewardedAdsIsReady()) LoadRewardedAd();
    if (!bannerView) RequestBanner();
    if (!InterstitialAdIsReady()) LoadInterstitialAd();
    if (!AppOpenAdIsReady()) LoadAppOpenAd();
}

// Allows one load per kind at a time. The held ad is destroyed before the new one is asked for, so
// the slot stays empty and its kind reads as not ready until KeepLoaded fills it.
template <class T>
void AdsContr::StartLoad(HeldAd<T>& held, const std::string& adUnitId, LoadCall<T> load) {
    if (held.loading) return;
    DestroyHeld(held);
    engine::Log::Info("{}", held.texts.loading);
    held.loading = true;
    // Points into the controller itself, which is valid in the posted callback because PostTo runs
    // it only while the link still names that controller. The slot's type also picks the OnLoaded
    // overload.
    HeldAd<T>* slot = &held;
    (engine::Services::Ads().*load)(
        adUnitId, [link = link, slot](std::shared_ptr<T> ad, std::optional<engine::AdError> error) {
            PostTo(link, [slot, ad = std::move(ad), error = std::move(error)](AdsContr& controller) mutable {
                controller.OnLoaded(*slot, std::move(ad), error);
            });
        });
}

template <class T>
bool AdsContr::KeepLoaded(HeldAd<T>& held, std::shared_ptr<T> ad, const std::optional<engine::AdError>& error,
                          const std::string& adUnitId) {
    // Cleared on every outcome, because a flag left set would make StartLoad refuse this kind for
    // good. A failed load is not retried here; the next RequestAds or reload tries again.
    held.loading = false;
    if (error) {
        engine::Log::Error("{} failed to load an ad with error : {}", held.texts.title, error->ToString());
        return false;
    }
    if (!ad) {
        engine::Log::Error("{}", held.texts.nullLoad);
        return false;
    }
    engine::Log::Info("{} loaded with response : {}", held.texts.title, ad->GetResponseInfo().ToString());
    DestroyHeld(held);
    // Events are subscribed only for an ad that was kept, and only once it is in the slot, so that
    // IsHeld can match it when they arrive.
    held.ad = ad;
    SubscribeFullScreen(ad);
    engine::Services::Analytics().ListenForAdRevenue(ad, adUnitId);
    return true;
}

// Emptying the slot also makes IsHeld false for the old ad, so its late closed or failed event
// starts no reload.
template <class T>
void AdsContr::DestroyHeld(HeldAd<T>& held) {
    if (!held.ad) return;
    engine::Log::Info("{}", held.texts.destroying);
    held.ad->Destroy();
    held.ad.reset();
}

void AdsContr::LoadInterstitialAd() {
    StartLoad(interstitialAd, _adInterstitialId, &engine::AdNetwork::LoadInterstitial);
}

void AdsContr::LoadRewardedAd() { StartLoad(rewardedAd, _adRewardedId, &engine::AdNetwork::LoadRewarded); }

void AdsContr::LoadAppOpenAd() { StartLoad(appOpenAd, _adAppOpenId, &engine::AdNetwork::LoadAppOpen); }

void AdsContr::OnLoaded(HeldAd<engine::FullScreenAd>& held, std::shared_ptr<engine::FullScreenAd> ad,
                        const std::optional<engine::AdError>& error) {
    // Interstitial and app open ads share one type and so this overload; the slot's address tells
    // them apart.
    const bool appOpen = &held == &appOpenAd;
    if (!KeepLoaded(held, std::move(ad), error, appOpen ? _adAppOpenId : _adInterstitialId)) return;
    // The lifetime counts from the arrival of the ad, and a failed load leaves the old expiry in
    // place.
    if (appOpen) appOpenExpiry = engine::Platform::LocalNow() + appOpenLifetime;
}

void AdsContr::OnLoaded(HeldAd<engine::RewardedAd>& held, std::shared_ptr<engine::RewardedAd> ad,
                        const std::optional<engine::AdError>& error) {
    KeepLoaded(held, std::move(ad), error, _adRewardedId);
}

void AdsContr::DestroyInterstitialAd() { DestroyHeld(interstitialAd); }
void AdsContr::DestroyRewardedAd() { DestroyHeld(rewardedAd); }
void AdsContr::DestroyAppOpenAd() { DestroyHeld(appOpenAd); }

bool AdsContr::InterstitialAdIsReady() const { return CanShow(interstitialAd.ad); }
bool AdsContr::RewardedAdsIsReady() const { return CanShow(rewardedAd.ad); }
bool AdsContr::AppOpenAdIsReady() const { return CanShow(appOpenAd.ad); }

// --- banner ---

void AdsContr::RequestBanner() {
    engine::Log::Info("RequestBanner ad.");
    DestroyBanner();
    bannerView = engine::Services::Ads().CreateBanner(
        _adBannerId, engine::AdSize::Banner(), adsSetting->topBanner ? engine::AdPosition::Top : engine::AdPosition::Bottom);
    engine::Log::Info("Register for banner ad events.");
    // Subscribed before LoadAd, so that a result that comes at once is not missed.
    SubscribeBanner(bannerView);
    engine::Log::Info("Loading banner ad.");
    bannerView->LoadAd();
    engine::Services::Analytics().ListenForAdRevenue(bannerView, _adBannerId);
}

void AdsContr::ShowBanner() {
    // Without a view this only sends the requests. The banner is shown later, when its loaded
    // event reaches OnBannerEvent and calls back here.
    if (!bannerView) {
        RequestAds();
        return;
    }
    engine::Log::Info("Showing banner view.");
    bannerView->Show();
    SendAdEvent(AnalyticsAdAction::Show, AnalyticsAdType::Banner, "Banner");
}

void AdsContr::HideBanner() {
    if (!bannerView) return;
    engine::Log::Info("Hiding banner view.");
    bannerView->Hide();
}

void AdsContr::DestroyBanner() {
    if (!bannerView) return;
    engine::Log::Info("Destroying banner view.");
    bannerView->Destroy();
    bannerView.reset();
}

// True as soon as the view exists, also while its first load is still running.
bool AdsContr::BannerIsReady() const { return bannerView != nullptr; }

void AdsContr::SubscribeBanner(const std::shared_ptr<engine::BannerView>& banner) {
    // Weak, because these callbacks are stored by the banner: a shared pointer in them would make
    // it keep itself alive.
    const std::weak_ptr<engine::Ad> source = banner;
    auto post = [link = link, source](AdEvent event, engine::AdValue value = {}, engine::AdError error = {}) {
        PostTo(link, [source, event, value = std::move(value), error = std::move(error)](AdsContr& controller) {
            controller.OnBannerEvent(source, event, value, error);
        });
    };
    banner->OnBannerAdLoaded().Add([post] { post(AdEvent::Opened); });
    banner->OnBannerAdLoadFailed().Add([post](const engine::AdError& error) { post(AdEvent::Failed, {}, error); });
    banner->OnAdClicked().Add([post] { post(AdEvent::Clicked); });
    banner->OnAdPaid().Add([post](const engine::AdValue& value) { post(AdEvent::Paid, value); });
}

void AdsContr::OnBannerEvent(const std::weak_ptr<engine::Ad>& source, AdEvent event, const engine::AdValue& value,
                             const engine::AdError& error) {
    switch (event) {
        case AdEvent::Opened:  // loaded
            // A banner replaced while it was loading must not cause a show. Each loaded event of
            // the held one shows the view and reports a show.
            if (IsHeld(bannerView, source)) ShowBanner();
            break;
        case AdEvent::Failed:
            engine::Log::Error("Banner view failed to load an ad with error : {}", error.ToString());
            SendAdEvent(AnalyticsAdAction::FailedShow, AnalyticsAdType::Banner, "Banner");
            // A banner that never loaded must not report shows later; the next request makes a new one.
            if (IsHeld(bannerView, source)) DestroyBanner();
            break;
        case AdEvent::Clicked: SendAdEvent(AnalyticsAdAction::Clicked, AnalyticsAdType::Banner, "Banner"); break;
        case AdEvent::Paid:
            engine::Log::Error("Banner view paid {} {}: reported through TrackAdRevenue.", value.valueMicros,
                               value.currencyCode);
            ReportRevenue(value);
            break;
        case AdEvent::Impression:
        case AdEvent::Closed: break;
    }
}

// --- full-screen ads ---

void AdsContr::SubscribeFullScreen(const std::shared_ptr<engine::FullScreenAd>& ad) {
    // Taken now and carried with each event, so that the event can still be logged and reported
    // after its ad has been destroyed.
    const AdFormat format = ad->Format();
    const std::weak_ptr<engine::Ad> source = ad;
    auto post = [link = link, format, source](AdEvent event, engine::AdValue value = {}, engine::AdError error = {}) {
        PostTo(link, [format, source, event, value = std::move(value), error = std::move(error)](AdsContr& controller) {
            controller.OnFullScreenEvent(format, source, event, value, error);
        });
    };
    ad->OnAdPaid().Add([post](const engine::AdValue& value) { post(AdEvent::Paid, value); });
    ad->OnAdImpressionRecorded().Add([post] { post(AdEvent::Impression); });
    ad->OnAdClicked().Add([post] { post(AdEvent::Clicked); });
    ad->OnAdFullScreenContentOpened().Add([post] { post(AdEvent::Opened); });
    ad->OnAdFullScreenContentClosed().Add([post] { post(AdEvent::Closed); });
    ad->OnAdFullScreenContentFailed().Add([post](const engine::AdError& error) { post(AdEvent::Failed, {}, error); });
}

void AdsContr::OnFullScreenEvent(AdFormat format, const std::weak_ptr<engine::Ad>& source, AdEvent event,
                                 const engine::AdValue& value, const engine::AdError& error) {
    const KindTexts& texts = format == AdFormat::Rewarded  ? rewardedTexts
                             : format == AdFormat::AppOpen ? appOpenTexts
                                                           : interstitialTexts;
    switch (event) {
        case AdEvent::Paid:
            engine::Log::Info("{} paid {} {}.", texts.title, value.valueMicros, value.currencyCode);
            ReportRevenue(value);
            break;
        case AdEvent::Impression:
            engine::Log::Info("{} recorded an impression.", texts.title);
            // The rewarded show was reported when it was asked for: once is enough.
            if (format == AdFormat::Interstitial)
                SendAdEvent(AnalyticsAdAction::Show, AnalyticsAdType::Interstitial, "Interstitial");
            break;
        case AdEvent::Clicked:
            engine::Log::Info("{} was clicked.", texts.title);
            // Clicks on app open ads are logged but not sent to analytics. A rewarded click is
            // filed under rewardType, the type given to the last show that started.
            if (format == AdFormat::Interstitial)
                SendAdEvent(AnalyticsAdAction::Clicked, AnalyticsAdType::Interstitial, "Interstitial");
            else if (format == AdFormat::Rewarded)
                SendAdEvent(AnalyticsAdAction::Clicked, AnalyticsAdType::RewardedVideo, RewardPlacement(rewardType));
            break;
        case AdEvent::Opened: engine::Log::Info("{} full screen content opened.", texts.title); break;
        case AdEvent::Closed:
            engine::Log::Info("{} full screen content closed.", texts.title);
            ReloadAfterShow(format, source);
            break;
        case AdEvent::Failed:
            engine::Log::Error("{} failed to open full screen content with error : {}", texts.title, error.ToString());
            ReloadAfterShow(format, source);
            break;
    }
}

void AdsContr::ReloadAfterShow(AdFormat format, const std::weak_ptr<engine::Ad>& source) {
    // An ad already replaced (a request destroyed it while it showed) has nothing left to reload.
    switch (format) {
        case AdFormat::Interstitial:
            // The shown ad is still in the slot here; StartLoad destroys it before it asks for the
            // next one.
            if (IsHeld(interstitialAd.ad, source)) LoadInterstitialAd();
            break;
        case AdFormat::AppOpen:
            if (IsHeld(appOpenAd.ad, source)) LoadAppOpenAd();
            break;
        case AdFormat::Rewarded:
            if (!IsHeld(rewardedAd.ad, source)) break;
            // A fresh ad that a request brought in meanwhile is kept.
            Invoke("LoadRewardedAd", rewardedReloadDelay, [this] {
                if (!RewardedAdsIsReady()) LoadRewardedAd();
            });
            break;
        case AdFormat::Banner: break;
    }
}

void AdsContr::ShowInterstitialAd() {
    // Only a failed show is reported from here. A successful one is reported when its impression
    // event arrives in OnFullScreenEvent.
    if (InterstitialAdIsReady()) {
        engine::Log::Info("Showing interstitial ad.");
        interstitialAd.ad->Show();
        return;
    }
    SendAdEvent(AnalyticsAdAction::FailedShow, AnalyticsAdType::Interstitial, "Interstitial");
    engine::Log::Error("Interstitial ad is not ready yet.");
    RequestAds();
}

void AdsContr::ShowRewardedAd(RewardType type, std::function<void()> onRewarded) {
    // On this path onRewarded is dropped uncalled, and the callback of an earlier show keeps
    // waiting for its reward.
    if (!RewardedAdsIsReady()) {
        engine::Log::Error("Rewarded ad is not ready yet.");
        SendAdEvent(AnalyticsAdAction::FailedShow, AnalyticsAdType::RewardedVideo, RewardPlacement(type));
        RequestAds();
        return;
    }
    // The last show's callback goes with it: its late reward must not grant this one's, nor this one's it.
    if (rewardCallback) *rewardCallback = nullptr;
    // The callback sits in a shared box: the ad's reward handler holds the same box, so emptying
    // it from here takes effect there too.
    rewardCallback = std::make_shared<std::function<void()>>(std::move(onRewarded));
    rewardType = type;
    engine::Log::Info("Showing rewarded ad.{}", DevelopmentOnly(_adRewardedId));
    rewardedAd.ad->Show([link = link, callback = rewardCallback](const engine::Reward& reward) {
        PostTo(link, [callback, reward](AdsContr& controller) { controller.OnRewardEarned(callback, reward); });
    });
    SendAdEvent(AnalyticsAdAction::Show, AnalyticsAdType::RewardedVideo, RewardPlacement(type));
}

// The box identifies the show. If show A is followed by show B before A's reward arrives, A's box
// is already empty, so its reward grants nothing; and since rewardCallback is now B's box, it is
// left in place for B.
void AdsContr::OnRewardEarned(const std::shared_ptr<std::function<void()>>& callback, const engine::Reward& reward) {
    engine::Log::Info("Rewarded ad granted a reward: {} {}", reward.amount, reward.type);
    // Emptied before the call, so a second reward event of the same show grants nothing. The slot
    // is released first as well, so grant may itself start another rewarded show without having
    // its new callback cleared.
    std::function<void()> grant = std::exchange(*callback, nullptr);
    if (rewardCallback == callback) rewardCallback.reset();
    if (grant) grant();
}

void AdsContr::ShowAppOpenAd() {
    // Compared with the expiry that OnLoaded stamped, on the same local clock. Both this and the
    // ad's own readiness are needed for a show.
    const bool fresh = engine::Platform::LocalNow() < appOpenExpiry;
    if (AppOpenAdIsReady() && fresh) {
        SendAdEvent(AnalyticsAdAction::Show, AnalyticsAdType::Interstitial, "OpenApp");
        engine::Log::Info("Showing app open ad.");
        appOpenAd.ad->Show();
        return;
    }
    SendAdEvent(AnalyticsAdAction::FailedShow, AnalyticsAdType::Interstitial, "OpenApp");
    engine::Log::Error("App open ad is not ready yet.");
    // An expired ad still says it can show; without this it would never be replaced.
    if (appOpenAd.ad && !fresh) DestroyAppOpenAd();
    RequestAds();
}

// --- helpers ---

void AdsContr::SendAdEvent(AnalyticsAdAction action, AnalyticsAdType type, std::string_view placement) {
    engine::Services::Analytics().AdEvent(action, type, GaSdkName(), placement);
}

void AdsContr::ReportRevenue(const engine::AdValue& value) {
    const auto micros = static_cast<std::int32_t>(static_cast<std::uint32_t>(value.valueMicros));
    RevenueBridge::TrackAdRevenue(applicationId, GetGAID(), micros, value.currencyCode);
}

// Returns a non-empty text in every case: the id itself, "none" for a record without an id, and
// "DEFAULT" when there is an error or no record.
std::string AdsContr::GetGAID() {
    const engine::AdvertisingIdResult result = engine::Services::AdvertisingId().GetAdvertisingIdInfo();
    switch (result.outcome) {
        case engine::AdvertisingIdResult::Outcome::Record:
            return result.id && !result.id->empty() ? *result.id : std::string("none");
        case engine::AdvertisingIdResult::Outcome::Error:
            engine::Log::Warning("the advertising id is not available: {}", result.error);
            return "DEFAULT";
        case engine::AdvertisingIdResult::Outcome::NoRecord: break;
    }
    return "DEFAULT";
}

void AdsContr::ShowAdsDebug() {
    if (!IsDebug) return;
    engine::Services::Ads().OpenAdInspector([](std::optional<engine::AdError>) {});
}

void AdsContr::DelayToInvoke(std::function<void()> callback, float seconds) {
    StartRoutine(DelayRoutine(std::move(callback), seconds));
}

// The parameters are taken by value because the coroutine keeps them in its frame: a reference
// could dangle by the time the wait is over.
engine::Routine AdsContr::DelayRoutine(std::function<void()> callback, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    callback();
}

void AdsContr::LoadNext() {
    sceneReady = true;
    Vorn::VornAdsBase::Setting();
}

void AdsContr::DestroyAd() {
    sceneReady = true;
    Vorn::VornAdsBase::Setting();
}

// --- interstitial pacing ---

void AdsContr::OnRemoteConfigsUpdated() {
    const engine::AnalyticsService& analytics = engine::Services::Analytics();
    auto remote = [&analytics](const char* key, const std::string& defaultText) {
        return analytics.GetRemoteConfigsValueAsString(key, defaultText);
    };
    // The cast cuts the fraction, so a current value of 45.5 is offered as the default text "45".
    auto whole = [](float value) { return std::to_string(static_cast<long long>(value)); };
    // Assigning the statics is enough to apply them: ProcessLoopInterstitial compares loopInterval
    // with INTER_ADS each frame, and the force routine reads FORCE_ADS anew on each pass.
    INTER_ADS = RemoteAdValue::Interval("INTER_ADS", remote("INTER_ADS", whole(INTER_ADS)), INTER_ADS, false);
    START_ADS_LV = RemoteAdValue::Count("START_ADS_LV", remote("START_ADS_LV", "3"), START_ADS_LV);
    AFK_ADS = static_cast<float>(
        RemoteAdValue::Count("AFK_ADS", remote("AFK_ADS", "30"), static_cast<int>(AFK_ADS)));
    FORCE_ADS = RemoteAdValue::Interval("FORCE_ADS", remote("FORCE_ADS", whole(FORCE_ADS)), FORCE_ADS, true);
    engine::Log::Info("{}_{}", INTER_ADS, START_ADS_LV);
    engine::Log::Info("{}_{}", AFK_ADS, FORCE_ADS);
}

void AdsContr::FindCountdownPanel() { countdownPanel.Find(); }

void AdsContr::StartLoopInterstitial() {
    engine::Log::Info("StartLoopInterstitial");
    loopActive = true;
    loopTimer = 0.0f;
}

void AdsContr::ProcessLoopInterstitial() {
    if (!loopActive) return;
    // Picks up a changed INTER_ADS and restarts the count, so time gathered under the old interval
    // does not count towards the new one.
    if (loopInterval != INTER_ADS) {
        loopInterval = INTER_ADS;
        StartLoopInterstitial();
    }
    loopTimer += engine::Time::DeltaTime();
    // Called every frame but does nothing while a force routine runs. This is also what starts a
    // new one after a routine has ended without showing an ad.
    ShowForceInterstitial();
}

void AdsContr::ShowNormalInterstitial() {
    // Strictly greater: with an interval of 30, a timer at exactly 30 does not show yet. The timer
    // restarts before the attempt, so an ad that is not ready also waits a whole interval for its
    // next chance.
    if (!(loopTimer > loopInterval)) return;
    loopTimer = 0.0f;
    ShowInterstitialAd();
}

void AdsContr::ResetLoopInterstitial() { loopTimer = 0.0f; }

void AdsContr::ShowForceInterstitial() {
    if (forceRunning) return;
    StartRoutine(ForceInterstitialRoutine());
}

void AdsContr::ActiveParkTimer() { parkTimerActive = true; }

// Only lowers the flag. The running force routine sees it on its next pass, sets its time back to
// zero and closes the panel.
void AdsContr::ExitParkInterAds() { parkTimerActive = false; }

engine::Routine AdsContr::ForceInterstitialRoutine() {
    engine::Log::Info("Force Start");
    engine::Log::Info("{}", FORCE_ADS);
    // Keeps the per-frame calls of ShowForceInterstitial from starting a second routine; each way
    // out of this one has to clear it.
    forceRunning = true;
    float t = 0.0f;
    bool showCount = false;
    while (t < FORCE_ADS) {
        if (parkTimerActive) {
            t += engine::Time::DeltaTime();
        } else {
            // Time off the park counts for nothing; the next visit gets the whole count-down again,
            // its panel included.
            t = 0.0f;
            showCount = false;
            countdownPanel.CloseCountDown();
        }
        // With FORCE_ADS at 60 the panel opens once t passes 60 minus countdownSeconds. showCount
        // makes that happen once per count-down, while the seconds left are refreshed on each
        // pass.
        const bool counting = t > FORCE_ADS - CountDownPanel::countdownSeconds;
        if (!showCount && counting) {
            showCount = true;
            countdownPanel.ShowCountDown();
        }
        if (counting) countdownPanel.SetSecondsLeft(FORCE_ADS - t);
        // Off the park t is 0, yet the flag is still needed: if FORCE_ADS is shorter than
        // forceAdLead the limit is negative and 0 would pass it.
        if (t > FORCE_ADS - forceAdLead && parkTimerActive) {
            countdownPanel.CloseCountDown();
            // Must be cleared before the ShowForceInterstitial call below, which returns at once
            // while it is set. That call starts a fresh routine from zero, whether or not an ad
            // was ready, and this one then ends.
            forceRunning = false;
            ShowInterstitialAd();
            engine::Log::Info("ShowForceInterstitial");
            // The forced show restarts the loop timer too, so ShowNormalInterstitial has to wait a
            // whole interval after it.
            loopTimer = 0.0f;
            ShowForceInterstitial();
            co_return;
        }
        co_await engine::NextFrame();
    }
    // FORCE_ADS came down below the time already counted: start over with the new period.
    countdownPanel.CloseCountDown();
    // No ad is shown on this way out; the next ProcessLoopInterstitial starts the new routine.
    forceRunning = false;
}

}  // namespace game
