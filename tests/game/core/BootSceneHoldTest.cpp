/*
 * Measures how long the boot scene stays active, with the shipped ads setting and with its
 * protection time set to zero, and checks what the boot sets up at once. TimeOfNextScene starts
 * the game and steps it until another scene is active, so a changed setting must be installed
 * before it is called.
 */
#include <gtest/gtest.h>

#include "engine/resources/SceneManager.h"
#include "engine/services/Services.h"
#include "engine/testing/EngineFixture.h"
#include "game/ads/VornAdsBase.h"
#include "game/core/GameBoot.h"

namespace game {
namespace {

class BootSceneHold : public engine::testing::EngineFixture {
protected:
    void TearDown() override {
        Vorn::VornAdsBase::SetSetting(nullptr);  // the next use reloads the shipped record
        EngineFixture::TearDown();
    }
    // Game time at which the scene after the boot scene became active, or -1.
    double TimeOfNextScene(double maxSeconds) {
        EXPECT_TRUE(GameBoot::Start());
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Boot");
        for (double t = 0; t < maxSeconds; t += kFrame) {
            Step();
            // Any scene other than "Boot" ends the wait, so a test that cares which one came must
            // check the name itself.
            if (engine::SceneManager::ActiveSceneName() != "Boot") return engine().GetClock().time;
        }
        return -1.0;
    }
};

TEST_F(BootSceneHold, TheShippedSettingsHoldTheBootSceneFiveSecondsThoughTheLoadIsReadyAtOnce) {
    const double next = TimeOfNextScene(10.0);
    EXPECT_GE(next, 5.0);
    EXPECT_LT(next, 5.0 + 4 * kFrame);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Init");
}

TEST_F(BootSceneHold, WithoutAProtectionTimeTheBootSceneMovesOnAsSoonAsTheLoadIsReady) {
    auto zero = std::make_shared<Vorn::AdsInfoSetting>();
    zero->appOpenAdsProtectionCd = 0.0f;
    Vorn::VornAdsBase::SetSetting(zero);
    const double next = TimeOfNextScene(10.0);
    // Above zero also rules out the -1 of a boot scene that never ended.
    EXPECT_GT(next, 0.0);
    EXPECT_LT(next, 4 * kFrame);
}

TEST_F(BootSceneHold, BootAsksForSixtyFramesASecondAndStartsAnalytics) {
    ASSERT_TRUE(GameBoot::Start());
    // No frame is stepped first: both must be in place when Start returns.
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    EXPECT_TRUE(engine::Services::Analytics().IsInitialized());
}

}  // namespace
}  // namespace game
