/*
 * Checks that a scripted ad's latency is counted in game frames even when its answer comes from a
 * worker thread.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "engine/services/Services.h"
#include "tests/game/support/GameAdsFixture.h"

namespace game::testing {
namespace {

class GameAds : public GameAdsFixture {};

TEST_F(GameAds, AnAnswerOnTheWorkerArrivesAfterItsLatencyInGameFramesNotWallTime) {
    ads->SetEventThread(engine::AdEventThread::Worker);
    auto fill = engine::AdLoadOutcome::Fill("reward");
    fill.latency = 0.5;  // thirty frames at 60 per second
    ads->Script(engine::AdFormat::Rewarded, fill);
    // Atomic because the callback may write it off the test's thread.
    std::atomic<bool> loaded = false;
    engine::Services::Ads().LoadRewarded("r", [&](auto ad, auto) { loaded = ad != nullptr; });

    // The two waits straddle the thirtieth frame: nothing by 25, loaded by 35.
    EXPECT_FALSE(StepUntil([&] { return loaded.load(); }, 25));
    EXPECT_TRUE(StepUntil([&] { return loaded.load(); }, 10));
    EXPECT_NE(GameManager::Instance(), nullptr);  // the game's services are up beside the network
}

}  // namespace
}  // namespace game::testing
