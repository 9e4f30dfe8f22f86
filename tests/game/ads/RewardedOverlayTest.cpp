/*
 * Runs rewarded ads through the desktop ad network, where a shown ad is an overlay that counts
 * down and stays until it is closed. Whether the reward is granted depends on the count-down
 * having ended before the close.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/services/LocalAdNetwork.h"
#include "engine/services/Services.h"
#include "engine/testing/EngineFixture.h"
#include "game/ads/AdsContr.h"
#include "game/ads/ThreadedCallbackManager.h"

namespace game {
namespace {

// The desktop's own ad network, as the window drives it: a shown ad is an overlay the player closes.
// Its answers come on its worker thread, so each frame waits for the worker as a phone's frame would.
class RewardedOverlay : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Installed before the controller is created, so that the controller initialises and loads
        // from this network.
        network = &engine::Services::Install(std::make_shared<engine::LocalAdNetwork>());
        network->SetPlayerCloses(true);
        Make("ThreadedCallbackManager")->AddComponent<ThreadedCallbackManager>();
        controller = Make("AdsContr")->AddComponent<AdsContr>();
        // Initialising and loading follow one another, so their delays add up; 0.2 s is left as
        // margin.
        Play(engine::LocalAdNetwork::kInitLatency + engine::LocalAdNetwork::kLoadLatency + 0.2);
        ASSERT_TRUE(controller->RewardedAdsIsReady());
    }

    void Play(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) {
            Step();
            // Without the wait, frames could outrun the worker and its answers would land in an
            // unpredictable frame.
            network->WaitForWorker(std::chrono::milliseconds(200));
        }
    }

    engine::LocalAdNetwork* network = nullptr;
    AdsContr* controller = nullptr;
};

TEST_F(RewardedOverlay, ARewardedAdCountsDownOnScreenAndGrantsWhenClosedAfterIt) {
    int grants = 0;
    bool offMain = false;
    controller->ShowRewardedAd(RewardType::Revive, [&, main = std::this_thread::get_id()] {
        ++grants;
        offMain |= std::this_thread::get_id() != main;
    });
    Play(0.2);
    ASSERT_TRUE(network->Overlay());
    EXPECT_EQ(network->Overlay()->format, engine::AdFormat::Rewarded);
    EXPECT_EQ(network->Overlay()->adUnitId, controller->_adRewardedId);
    EXPECT_GT(network->Overlay()->secondsLeft, 9.0f);

    // With the 0.2 s already played this passes the end of the count-down, yet the overlay stays
    // open.
    Play(engine::LocalAdNetwork::kRewardedSeconds);
    ASSERT_TRUE(network->Overlay()) << "it waits for the player";
    EXPECT_TRUE(network->Overlay()->rewardEarned);
    network->CloseOverlay();
    Play(0.2);
    EXPECT_FALSE(network->Overlay());
    EXPECT_EQ(grants, 1);
    EXPECT_FALSE(offMain);
    // Covers the 5 s pause before a reload plus the load itself.
    Play(6.5);
    EXPECT_TRUE(controller->RewardedAdsIsReady()) << "the next one is loaded after the close";
    EXPECT_EQ(grants, 1);
}

TEST_F(RewardedOverlay, ClosingBeforeTheCountDownEndsGrantsNothing) {
    int grants = 0;
    controller->ShowRewardedAd(RewardType::Revive, [&] { ++grants; });
    Play(3.0);
    ASSERT_TRUE(network->Overlay());
    network->CloseOverlay();
    Play(2.0);
    EXPECT_FALSE(network->Overlay());
    EXPECT_EQ(grants, 0);
}

}  // namespace
}  // namespace game
