/*
 * Drives the ad controller through its life on a scripted ad network: start-up, loading, showing,
 * reloading, reporting and failure. Each test scripts what the loads will bring, makes or boots
 * the controller, steps the engine so that callbacks arrive, and then reads the load requests,
 * analytics events and log. Scripts, platform and settings have to be in place before the boot,
 * because the first loads happen during it. Two clocks are in play: engine time moves with steps
 * and runs, while the device clock that ages app-open ads moves only when a test changes it.
 */
#include <gtest/gtest.h>

#include "AdsContrFixture.h"
#include "engine/resources/Resources.h"
#include "engine/services/RecordedRevenueTracker.h"
#include "engine/services/ScriptedAdvertisingId.h"
#include "engine/services/Services.h"
#include "game/ads/RevenueBridge.h"

namespace game {
namespace {

using engine::AdFormat;
using engine::AdLoadOutcome;
using engine::LogKind;
using engine::ShowScript;

using AdsLifecycle = testing::AdsContrFixture;

TEST_F(AdsLifecycle, NothingIsRequestedUntilTheNetworkIsUpThenEachKindOnce) {
    FillEverything();
    AdsContr& contr = Make();
    // Asked for before any frame has run, so the network is not up yet; the request must be
    // dropped without being doubled later, hence exactly one load of each kind below.
    contr.RequestAds();
    EXPECT_TRUE(ads->LoadRequests().empty());
    Step(3);
    for (auto format : {AdFormat::Rewarded, AdFormat::Banner, AdFormat::Interstitial, AdFormat::AppOpen})
        EXPECT_EQ(LoadsOf(format), 1) << engine::AdFormatName(format);
    EXPECT_TRUE(contr.RewardedAdsIsReady());
    EXPECT_TRUE(contr.InterstitialAdIsReady());
    EXPECT_TRUE(contr.AppOpenAdIsReady());
    EXPECT_TRUE(contr.BannerIsReady());
}

// Each request while a load is under way would start another and leak the ad it brings.
TEST_F(AdsLifecycle, RequestsDuringALoadStartNoSecondLoad) {
    for (auto format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen})
        ads->SetFallback(format, AdLoadOutcome::Fill("slow").After(2.0));
    AdsContr& contr = Make();
    Step(2);
    for (int i = 0; i < 5; ++i) {
        contr.RequestAds();
        Step(10);
    }
    for (auto format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen})
        EXPECT_EQ(LoadsOf(format), 1) << engine::AdFormatName(format);
    // Lets the delay run out, which shows that the ignored requests did not harm the load already
    // under way.
    RunFor(2.0);
    EXPECT_TRUE(contr.InterstitialAdIsReady());
}

TEST_F(AdsLifecycle, AnInterstitialIsReloadedAtOnceAfterItCloses) {
    FillEverything();
    AdsContr& contr = Boot();
    contr.ShowInterstitialAd();
    // Checked before any step: the ad counts as used from the moment it is shown, not from when it
    // closes.
    EXPECT_FALSE(contr.InterstitialAdIsReady());
    Step(3);
    EXPECT_EQ(LoadsOf(AdFormat::Interstitial), 2);
    EXPECT_TRUE(contr.InterstitialAdIsReady());
}

TEST_F(AdsLifecycle, ALoadWithNeitherAdNorErrorIsLoggedAndSurvived) {
    ads->SetFallback(AdFormat::AppOpen, AdLoadOutcome::Nothing());
    AdsContr& contr = Boot();
    // The text is matched as logged, including the two spaces before the first null.
    EXPECT_TRUE(LogContains("Unexpected error: App open ad load event fired with  null ad and null error.", LogKind::Error));
    EXPECT_FALSE(contr.AppOpenAdIsReady());
}

TEST_F(AdsLifecycle, AnAppOpenAdShowsOnTheReturnToTheForegroundWithinFourHours) {
    FillEverything();
    Boot();
    // Moved after the boot, so the loaded ad is now 3 h 59 min 59 s old, one second inside the
    // limit.
    platform->now += std::chrono::hours(4) - std::chrono::seconds(1);
    // Pausing and resuming stands for leaving the app and coming back; the resume is what triggers
    // the show.
    engine().Pause(true);
    engine().Pause(false);
    Step(2);
    // App-open ads are reported under the interstitial type and are told apart only by their
    // OpenApp placement.
    EXPECT_EQ(Count(AdEvents(), "show interstitial OpenApp"), 1);
    EXPECT_TRUE(LogContains("App State changed to : Foreground", LogKind::Info));
}

// Loaded more than four hours ago the ad still says it can show; it is not shown, and is replaced.
TEST_F(AdsLifecycle, AnAppOpenAdOlderThanFourHoursIsNotShownAndIsReloaded) {
    FillEverything();
    AdsContr& contr = Boot();
    // One second past the limit, the counterpart of the test above.
    platform->now += std::chrono::hours(4) + std::chrono::seconds(1);
    engine().Pause(true);
    engine().Pause(false);
    Step(2);
    EXPECT_EQ(Count(AdEvents(), "show interstitial OpenApp"), 0);
    EXPECT_EQ(Count(AdEvents(), "failed_show interstitial OpenApp"), 1);
    EXPECT_TRUE(LogContains("App open ad is not ready yet.", LogKind::Error));
    // The refused show itself causes the second load; the test makes no request of its own.
    EXPECT_EQ(LoadsOf(AdFormat::AppOpen), 2);
    Step(2);
    EXPECT_TRUE(contr.AppOpenAdIsReady());
    // The device clock has not moved since the reload, so the new ad has no age and this return
    // may show it.
    engine().Pause(true);
    engine().Pause(false);
    Step(2);
    EXPECT_EQ(Count(AdEvents(), "show interstitial OpenApp"), 1) << "the fresh ad shows";
}

TEST_F(AdsLifecycle, TheBannerIsShownFiveSecondsAfterASceneLoadButNotAfterTheLoadingScene) {
    FillEverything();
    AdsContr& contr = Boot();
    // The banner is already up after the boot, so it is hidden first; otherwise the checks below
    // could not tell whether the timer showed it.
    contr.HideBanner();
    const int shows = Count(AdEvents(), "show banner Banner");
    // Waiting six seconds goes past the five-second delay, so a banner still hidden means that the
    // loading scene started no timer.
    contr.OnSceneLoaded(AdsContr::loadingScene);
    RunFor(6.0);
    EXPECT_FALSE(contr.Banner()->IsShown());

    ASSERT_TRUE(LoadScene("Main"));
    // 4.9 s and then 0.2 s more bracket the five-second mark: hidden just before it, shown at 5.1
    // s.
    RunFor(4.9);
    EXPECT_FALSE(contr.Banner()->IsShown());
    RunFor(0.2);
    EXPECT_TRUE(contr.Banner()->IsShown());
    EXPECT_EQ(Count(AdEvents(), "show banner Banner"), shows + 1);
    EXPECT_EQ(AdsContr::INSTANCE.Get(), &contr) << "the controller outlives the scene load";
}

// A banner that failed to load is dropped: it reports no shows later, and the next request makes a
// new one.
TEST_F(AdsLifecycle, ABannerThatFailedToLoadIsReplacedAndReportsNoShows) {
    FillEverything();
    // The scripted error is used for the first banner load only; the next one gets the fallback
    // fill.
    ads->Script(AdFormat::Banner, AdLoadOutcome::Error("No fill."));
    AdsContr& contr = Boot();
    EXPECT_EQ(Count(AdEvents(), "failed_show banner Banner"), 1);
    EXPECT_FALSE(contr.BannerIsReady());
    contr.ShowBanner();  // what the scene-load timer does
    Step(2);
    // Showing without a usable banner starts a fresh load, and the single show event below belongs
    // to that new banner alone.
    EXPECT_EQ(LoadsOf(AdFormat::Banner), 2);
    EXPECT_TRUE(contr.Banner()->IsShown());
    EXPECT_EQ(Count(AdEvents(), "show banner Banner"), 1);
}

TEST_F(AdsLifecycle, TheBannerSitsAtTheTopWhenTheSettingsSaySo) {
    // Works on a copy, so the shared settings record stays as it was loaded; the fixture's
    // teardown drops the replacement for later tests.
    auto setting = std::make_shared<Vorn::AdsInfoSetting>(*Vorn::VornAdsBase::Setting());
    setting->topBanner = true;
    Vorn::VornAdsBase::SetSetting(setting);
    FillEverything();
    AdsContr& contr = Boot();
    EXPECT_EQ(contr.Banner()->Position(), engine::AdPosition::Top);
}

// Every ad event reaches analytics under the network's name with its placement.
TEST_F(AdsLifecycle, EveryAdEventIsReportedWithItsPlacement) {
    ads->SetFallback(AdFormat::Banner, AdLoadOutcome::Fill("banner"));  // pays and is clicked once
    ads->SetFallback(AdFormat::Interstitial, AdLoadOutcome::Fill("i", ShowScript::Watched()));
    ads->SetFallback(AdFormat::Rewarded, AdLoadOutcome::Fill("r", ShowScript::Watched()));
    ads->SetFallback(AdFormat::AppOpen, AdLoadOutcome::Fill("a", ShowScript::Watched()));
    AdsContr& contr = Boot();
    contr.ShowInterstitialAd();
    // The reward type becomes the placement in the events, here "Get_Skin".
    contr.ShowRewardedAd(RewardType::GetSkin, [] {});
    Step(3);
    contr.ShowAppOpenAd();
    Step(3);
    // The app-open ad plays the same script as the interstitial, yet only its show is expected,
    // because its click is not reported.
    const std::vector<std::string> expected{
        "show banner Banner",           "clicked banner Banner",           "show interstitial Interstitial",
        "clicked interstitial Interstitial", "show rewarded_video Get_Skin", "clicked rewarded_video Get_Skin",
        "show interstitial OpenApp",
    };
    const auto seen = AdEvents();
    for (const auto& event : expected) EXPECT_EQ(Count(seen, event), 1) << event;
    // The counts above find missing or repeated events; the total also rules out events that are
    // not in the list.
    EXPECT_EQ(seen.size(), expected.size());
    for (const auto& event : analytics().Events())
        if (event.value("type", "") == "ad") {
            EXPECT_EQ(event.value("network", ""), "adnet");
        }
}

TEST_F(AdsLifecycle, EachPaidEventIsReportedToTheRevenueBridgeOnThePhone) {
    // Reporting to the bridge is tied to the phone platform, so the platform is switched before
    // the controller boots.
    platform->platform = engine::RuntimePlatform::Android;
    auto& tracker = engine::Services::Install(std::make_shared<engine::RecordedRevenueTracker>());
    auto& id = engine::Services::Install(std::make_shared<engine::ScriptedAdvertisingId>());
    id.SetFallback(engine::AdvertisingIdResult::Record("device-id"));
    ads->SetFallback(AdFormat::Interstitial,
                     AdLoadOutcome::Fill("i", {engine::AdStep::Paid(5'000'000'123, "USD"), engine::AdStep::Closed()}));
    AdsContr& contr = Boot();
    contr.ShowInterstitialAd();
    Step(2);
    const auto reports = tracker.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].applicationId, AdsContr::applicationId);
    EXPECT_EQ(reports[0].advertisingId, "device-id");
    // The report carries 32 bits, so larger amounts wrap: 5,000,000,123 - 4,294,967,296 =
    // 705,032,827.
    EXPECT_EQ(reports[0].revenueMicros, static_cast<std::int32_t>(5'000'000'123 & 0xFFFFFFFF)) << "the low 32 bits";
    EXPECT_EQ(reports[0].currencyCode, "Micro_USD");
    // The advertising id may go to the tracker but must not appear in any log line.
    for (const auto& line : Logged()) EXPECT_EQ(line.text.find("device-id"), std::string::npos) << line.text;
}

// No revenue tracker is installed by this test, so setting up the bridge fails. The failure is
// logged as an exception and must not stop the controller from becoming the instance or loading
// its ads.
TEST_F(AdsLifecycle, OnThePhoneWithoutItsBridgeTheControllerStillTakesCharge) {
    platform->platform = engine::RuntimePlatform::Android;
    FillEverything();
    AdsContr& contr = Boot();
    EXPECT_EQ(AdsContr::INSTANCE.Get(), &contr);
    EXPECT_TRUE(LogContains("revenue bridge", LogKind::Exception));
    EXPECT_TRUE(contr.RewardedAdsIsReady());
}

TEST_F(AdsLifecycle, WithoutTheSettingsRecordTheControllerRunsOnItsDefaults) {
    const auto empty = dataDir() / "no-assets";
    std::filesystem::create_directories(empty);
    engine::Resources::SetRoot(empty);
    // Drops the cached record so that the next use has to load it, now from an empty folder.
    Vorn::VornAdsBase::SetSetting(nullptr);
    FillEverything();
    AdsContr& contr = Boot();
    // Put back before the checks, since the root is shared by whatever loads resources next.
    engine::Resources::SetRoot(PARKLINE_ASSETS_DIR);
    EXPECT_TRUE(LogContains("no ad settings", LogKind::Error));
    // These defaults equal the values in the shipped record, so it is the logged error above that
    // proves the record was not read.
    EXPECT_EQ(AdsContr::INTER_ADS, 30.0f);
    EXPECT_EQ(AdsContr::FORCE_ADS, 60.0f);
    EXPECT_TRUE(contr.RewardedAdsIsReady());
}

TEST_F(AdsLifecycle, ASecondControllerRemovesItselfAndLeavesTheFirstInCharge) {
    FillEverything();
    AdsContr& first = Boot();
    // The duplicate has to notice the existing instance and destroy its own object, so three steps
    // later it can no longer be found by name.
    Make("Later controller")->AddComponent<AdsContr>();
    Step(3);
    EXPECT_EQ(AdsContr::INSTANCE.Get(), &first);
    EXPECT_EQ(engine::Object::Find("Later controller"), nullptr);
    EXPECT_EQ(LoadsOf(AdFormat::Rewarded), 1) << "the second one asked for nothing";
}

// One platform answer and the string expected for it. PrintTo makes GoogleTest print the case's
// name instead of the raw bytes of the struct.
struct GaidCase {
    const char* name;
    engine::AdvertisingIdResult result;
    const char* expected;
    friend void PrintTo(const GaidCase& c, std::ostream* os) { *os << c.name; }
};

class AdvertisingId : public AdsLifecycle, public ::testing::WithParamInterface<GaidCase> {};

// GetGAID is static, so no controller is made here; installing the scripted service is enough.
TEST_P(AdvertisingId, IsReadFromThePlatformEachTime) {
    auto& id = engine::Services::Install(std::make_shared<engine::ScriptedAdvertisingId>());
    id.Script(GetParam().result);
    EXPECT_EQ(AdsContr::GetGAID(), GetParam().expected);
}

// Two fallbacks are kept apart: no record or a platform error gives "DEFAULT", while a record
// whose id is empty or absent gives "none".
INSTANTIATE_TEST_SUITE_P(
    Answers, AdvertisingId,
    ::testing::Values(GaidCase{"NoRecord", engine::AdvertisingIdResult::NoRecord(), "DEFAULT"},
                      GaidCase{"EmptyId", engine::AdvertisingIdResult::Record(""), "none"},
                      GaidCase{"AbsentId", engine::AdvertisingIdResult::Record(std::nullopt), "none"},
                      GaidCase{"Id", engine::AdvertisingIdResult::Record("38400000-8cf0"), "38400000-8cf0"},
                      GaidCase{"PlatformError", engine::AdvertisingIdResult::Error("no service"), "DEFAULT"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsLifecycle, TheAdInspectorOpensOnlyInDebugAndTheSpareHooksOnlyMarkTheSceneReady) {
    FillEverything();
    AdsContr& contr = Boot();
    contr.ShowAdsDebug();
    // Of the two calls only the one made while the flag was still set opens the inspector, so one
    // opening is expected.
    contr.IsDebug = false;
    contr.ShowAdsDebug();
    Step();
    EXPECT_EQ(ads->InspectorOpenings(), 1);
    EXPECT_EQ(AdsContr::GaSdkName(), "adnet");
    EXPECT_FALSE(contr.SceneReady());
    contr.LoadNext();
    EXPECT_TRUE(contr.SceneReady());
}

}  // namespace
}  // namespace game
