/*
 * Plays ads through the local network and checks the countdown, who may close an ad, the reward
 * and which banner is shown. Frames advance the network's time, while ad events arrive on a worker
 * thread. A check on what a handler did therefore comes after RunFor or Step and then
 * WaitForWorker; the overlay and the shown banner are read from the network directly.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "engine/services/LocalAdNetwork.h"
#include "engine/services/Services.h"
#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

// Play's ad network, with its events on the worker thread as in the game: handlers here only count.
class LocalAds : public testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ads = &Services::Install(std::make_shared<LocalAdNetwork>());
    }

    // Loads one ad to completion before returning. The handler writes to locals through
    // references, so the worker must have finished with them before this method leaves. A close
    // counter is attached to the ad, so tests count closes without subscribing themselves.
    std::shared_ptr<RewardedAd> LoadRewarded() {
        std::shared_ptr<RewardedAd> ad;
        std::atomic<bool> done = false;
        ads->LoadRewarded("unit", [&](std::shared_ptr<RewardedAd> loaded, std::optional<AdError>) {
            ad = std::move(loaded);
            done = true;
        });
        // The extra 0.1 carries the run past the latency, so the completion is already with the
        // worker when the wait begins.
        RunFor(LocalAdNetwork::kLoadLatency + 0.1);
        EXPECT_TRUE(ads->WaitForWorker());
        EXPECT_TRUE(done);
        ad->OnAdFullScreenContentClosed().Add([this] { ++closes; });
        return ad;
    }

    LocalAdNetwork* ads = nullptr;
    std::atomic<int> closes = 0;
    std::atomic<int> rewards = 0;
};

TEST_F(LocalAds, HeadlessARewardedAdCountsDownEarnsItsRewardAndClosesItself) {
    auto ad = LoadRewarded();
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->GetResponseInfo().ToString(), "local Rewarded fill #1");
    ad->Show([this](const Reward&) { ++rewards; });
    Step();
    ASSERT_TRUE(ads->Overlay());
    EXPECT_EQ(ads->Overlay()->format, AdFormat::Rewarded);
    EXPECT_NEAR(ads->Overlay()->secondsLeft, LocalAdNetwork::kRewardedSeconds, 0.05f);

    RunFor(LocalAdNetwork::kRewardedSeconds / 2);
    ASSERT_TRUE(ads->Overlay());
    EXPECT_NEAR(ads->Overlay()->secondsLeft, LocalAdNetwork::kRewardedSeconds / 2, 0.05f);
    // Two halves plus 0.1 overrun the countdown. No player was set to close ads, so the overlay
    // goes away with no CloseOverlay call.
    RunFor(LocalAdNetwork::kRewardedSeconds / 2 + 0.1);
    EXPECT_FALSE(ads->Overlay());
    ASSERT_TRUE(ads->WaitForWorker());
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closes, 1);
}

TEST_F(LocalAds, WithAPlayerARewardedAdClosedEarlyGrantsNothing) {
    ads->SetPlayerCloses(true);
    auto ad = LoadRewarded();
    ad->Show([this](const Reward&) { ++rewards; });
    RunFor(1.0);
    ASSERT_TRUE(ads->Overlay());
    EXPECT_TRUE(ads->Overlay()->closable);
    ads->CloseOverlay();
    EXPECT_FALSE(ads->Overlay());
    // Runs a whole countdown's length after the early close, so a reward still pending from the
    // closed ad would show up in the count.
    RunFor(LocalAdNetwork::kRewardedSeconds);
    ASSERT_TRUE(ads->WaitForWorker());
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(closes, 1);
}

TEST_F(LocalAds, WithAPlayerAnInterstitialClosesOnlyOnceItsCountdownHasRunOut) {
    ads->SetPlayerCloses(true);
    std::shared_ptr<FullScreenAd> ad;
    ads->LoadInterstitial("unit", [&](std::shared_ptr<FullScreenAd> loaded, std::optional<AdError>) { ad = loaded; });
    RunFor(LocalAdNetwork::kLoadLatency + 0.1);
    ASSERT_TRUE(ads->WaitForWorker());
    ad->Show();
    Step();
    // Asked for during the countdown, the close is ignored and the overlay stays; the same call
    // works below once closable is true.
    ads->CloseOverlay();
    ASSERT_TRUE(ads->Overlay()) << "the close button is not there yet";
    EXPECT_FALSE(ads->Overlay()->closable);
    RunFor(LocalAdNetwork::kInterstitialSeconds + 0.1);
    ASSERT_TRUE(ads->Overlay()) << "a player's ad waits for the player";
    EXPECT_TRUE(ads->Overlay()->closable);
    EXPECT_EQ(ads->Overlay()->secondsLeft, 0.0f);
    ads->CloseOverlay();
    EXPECT_FALSE(ads->Overlay());
}

TEST_F(LocalAds, ASecondAdShownOverTheFirstFailsToOpen) {
    auto first = LoadRewarded();
    auto second = LoadRewarded();
    std::atomic<int> failures = 0;
    second->OnAdFullScreenContentFailed().Add([&](const AdError&) { ++failures; });
    first->Show([](const Reward&) {});
    Step();
    // The first ad's countdown has run for only a step, so its overlay is still up when this one
    // asks to open.
    second->Show([](const Reward&) {});
    Step();
    ASSERT_TRUE(ads->WaitForWorker());
    EXPECT_EQ(failures, 1);
}

TEST_F(LocalAds, TheFrontendDrawsTheNewestLoadedBannerThatIsShown) {
    auto bottom = ads->CreateBanner("b", AdSize::Banner(), AdPosition::Bottom);
    bottom->LoadAd();
    EXPECT_FALSE(ads->ShownBanner()) << "not before it has loaded";
    RunFor(LocalAdNetwork::kLoadLatency + 0.1);
    ASSERT_TRUE(ads->WaitForWorker());
    EXPECT_EQ(ads->ShownBanner(), bottom);
    auto top = ads->CreateBanner("b", AdSize::Banner(), AdPosition::Top);
    top->LoadAd();
    RunFor(LocalAdNetwork::kLoadLatency + 0.1);
    ASSERT_TRUE(ads->WaitForWorker());
    EXPECT_EQ(ads->ShownBanner(), top);
    // Hiding the newer banner brings back the older one, which stayed loaded underneath.
    top->Hide();
    EXPECT_EQ(ads->ShownBanner(), bottom);
    bottom->Destroy();
    EXPECT_FALSE(ads->ShownBanner());
}

}  // namespace
}  // namespace engine
