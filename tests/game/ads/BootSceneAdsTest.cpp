/*
 * Starts the game from its boot scene against a scripted ad network and checks that the ads come
 * up with it. One test plays on into the main scene and looks at the controller, callback manager
 * and count-down panel that came along; the other counts interstitial requests around the first
 * scene change.
 */
#include <gtest/gtest.h>

#include "engine/resources/SceneManager.h"
#include "engine/testing/ScriptedAdsFixture.h"
#include "game/ads/AdsContr.h"
#include "game/ads/ThreadedCallbackManager.h"
#include "game/ads/VornAdsBase.h"
#include "game/core/GameBoot.h"

namespace game {
namespace {

class BootSceneAds : public engine::testing::ScriptedAdsFixture {
protected:
    void TearDown() override {
        // The ads setting is static and would outlive the test, so it is cleared before the
        // fixture takes the engine down.
        Vorn::VornAdsBase::SetSetting(nullptr);
        ScriptedAdsFixture::TearDown();
    }

    int InterstitialLoads() const {
        int loads = 0;
        // The comparison adds 1 or 0, so only interstitial requests are counted.
        for (const auto& request : ads->LoadRequests()) loads += request.format == engine::AdFormat::Interstitial;
        return loads;
    }
};

TEST_F(BootSceneAds, TheBootSceneStartsTheAdsAndTheySurviveIntoMain) {
    for (auto format : {engine::AdFormat::Interstitial, engine::AdFormat::Rewarded, engine::AdFormat::AppOpen})
        ads->SetFallback(format, engine::AdLoadOutcome::Fill("filled"));
    ads->SetFallback(engine::AdFormat::Banner, engine::AdLoadOutcome::Fill("banner", {}));
    ASSERT_TRUE(GameBoot::Start());
    RunFor(15.0);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Main");
    AdsContr* controller = AdsContr::INSTANCE.Get();
    ASSERT_TRUE(controller);
    EXPECT_TRUE(ThreadedCallbackManager::Instance());
    EXPECT_TRUE(controller->RewardedAdsIsReady());
    ASSERT_TRUE(controller->CountdownPanel()) << "the count-down panel came with the boot scene";
    EXPECT_FALSE(controller->CountdownPanel()->ActiveSelf());
    EXPECT_EQ(CountLogged(engine::LogKind::Error), 0);
    const auto events = analytics().Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front().value("type", ""), "session_start");
}

// When the first game scene activates, start-up asks for whatever ads are still missing.
TEST_F(BootSceneAds, TheFirstGameSceneAsksAgainForTheAdsThatFailedToLoad) {
    // The scripted error answers the first interstitial request; later ones get the fallback, so
    // the second request succeeds.
    ads->Script(engine::AdFormat::Interstitial, engine::AdLoadOutcome::Error("No fill."));
    ads->SetFallback(engine::AdFormat::Interstitial, engine::AdLoadOutcome::Fill("filled"));
    ads->SetFallback(engine::AdFormat::Banner, engine::AdLoadOutcome::Fill("banner", {}));
    ASSERT_TRUE(GameBoot::Start());
    // The two runs bracket the scene change: one request by 4.9 s, the repeated one by 5.2 s.
    RunFor(4.9);
    EXPECT_EQ(InterstitialLoads(), 1);
    RunFor(0.3);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Init");
    EXPECT_EQ(InterstitialLoads(), 2);
    EXPECT_TRUE(AdsContr::INSTANCE->InterstitialAdIsReady());
}

}  // namespace
}  // namespace game
