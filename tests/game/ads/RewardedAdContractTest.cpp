#include <gtest/gtest.h>

#include <thread>

#include "AdsContrFixture.h"
#include "game/ads/RewardType.h"

namespace game {
namespace {

using engine::AdFormat;
using engine::AdStep;
using engine::ShowScript;

class RewardedAdContract : public testing::AdsContrFixture {
protected:
    // What one rewarded show asked for by a caller did: how often its callback ran, and where.
    struct Grants {
        int count = 0;
        bool offMain = false;
    };

    std::function<void()> Counting(Grants& grants) {
        return [&grants, main = std::this_thread::get_id()] {
            ++grants.count;
            grants.offMain |= std::this_thread::get_id() != main;
        };
    }
};

struct ShowCase {
    const char* name;
    std::vector<AdStep> show;
    int grants;
    friend void PrintTo(const ShowCase& c, std::ostream* os) { *os << c.name; }
};

class RewardedShow : public RewardedAdContract, public ::testing::WithParamInterface<ShowCase> {};

// However the network orders its reward and close, or repeats the reward, the caller's callback runs
// once when the reward was earned and never when the ad was closed early; a new ad is loaded 5 s after
// the close.
TEST_P(RewardedShow, GrantsOnceOnAnEarnedRewardAndReloadsFiveSecondsAfterTheClose) {
    FillEverything(GetParam().show);
    AdsContr& contr = Boot();
    ASSERT_TRUE(contr.RewardedAdsIsReady());
    const int loadsBefore = LoadsOf(AdFormat::Rewarded);

    Grants grants;
    contr.ShowRewardedAd(RewardType::Revive, Counting(grants));
    EXPECT_EQ(grants.count, 0) << "never inside the call";
    Step(3);
    EXPECT_EQ(grants.count, GetParam().grants);
    EXPECT_FALSE(grants.offMain);

    RunFor(4.8);
    EXPECT_EQ(LoadsOf(AdFormat::Rewarded), loadsBefore) << "the reload waits 5 s after the close";
    RunFor(0.5);
    EXPECT_EQ(LoadsOf(AdFormat::Rewarded), loadsBefore + 1);
    Step(2);
    EXPECT_TRUE(contr.RewardedAdsIsReady());
    EXPECT_EQ(grants.count, GetParam().grants) << "nothing more is granted later";
}

INSTANTIATE_TEST_SUITE_P(Scripts, RewardedShow,
                         ::testing::Values(ShowCase{"RewardThenClose", ShowScript::RewardThenClose(), 1},
                                           ShowCase{"CloseThenReward", ShowScript::CloseThenReward(), 1},
                                           ShowCase{"RewardTwice", ShowScript::RewardTwice(), 1},
                                           ShowCase{"ClosedEarly", ShowScript::Watched(), 0},
                                           ShowCase{"FailsToOpen", ShowScript::FailsToOpen("busy"), 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardedAdContract, AskedBeforeTheNetworkIsUpNothingIsGrantedOrLoaded) {
    FillEverything(ShowScript::RewardThenClose());
    AdsContr& contr = Make();
    Grants grants;
    contr.ShowRewardedAd(RewardType::GetMoney, Counting(grants));
    Step(10);
    EXPECT_EQ(grants.count, 0);
    EXPECT_EQ(Count(AdEvents(), "failed_show rewarded_video Get_Money"), 1);
    EXPECT_TRUE(LogContains("Rewarded ad is not ready yet.", engine::LogKind::Error));
    contr.ShowRewardedAd(RewardType::GetMoney, Counting(grants));  // now loaded, shown at once
    Step(3);
    EXPECT_EQ(grants.count, 1);
}

TEST_F(RewardedAdContract, WithNoFillTheCallbackNeverRunsAndTheRequestIsRepeated) {
    AdsContr& contr = Boot();  // every load answers "No fill."
    const int loads = LoadsOf(AdFormat::Rewarded);
    Grants grants;
    contr.ShowRewardedAd(RewardType::Revive, Counting(grants));
    Step(5);
    EXPECT_EQ(grants.count, 0);
    EXPECT_EQ(LoadsOf(AdFormat::Rewarded), loads + 1) << "a failed show asks for ads again";
    EXPECT_TRUE(LogContains("Rewarded ad failed to load an ad with error : No fill.", engine::LogKind::Error));
}

// The reward comes on the network's own thread, as a phone's does: the callback still runs on the
// main thread, at a frame's drain and never inside the network's call.
TEST_F(RewardedAdContract, ARewardFromTheWorkerThreadIsGrantedOnTheMainThread) {
    FillEverything(ShowScript::RewardThenClose());
    ads->SetEventThread(engine::AdEventThread::Worker);
    AdsContr& contr = Make();
    ASSERT_TRUE(StepUntil([&] { return contr.RewardedAdsIsReady(); }));
    Grants grants;
    contr.ShowRewardedAd(RewardType::Revive, Counting(grants));
    ASSERT_TRUE(StepUntil([&] { return grants.count > 0; }));
    Step(5);
    EXPECT_EQ(grants.count, 1);
    EXPECT_FALSE(grants.offMain);
}

// A later show that is closed early must not run the callback of the one before.
TEST_F(RewardedAdContract, ALaterShowClosedEarlyGrantsNeitherItsOwnNorTheOldCallback) {
    ads->Script(AdFormat::Rewarded, engine::AdLoadOutcome::Fill("first", ShowScript::RewardThenClose()));
    ads->SetFallback(AdFormat::Rewarded, engine::AdLoadOutcome::Fill("later", ShowScript::Watched()));
    AdsContr& contr = Boot();
    Grants first, second;
    contr.ShowRewardedAd(RewardType::GetItem, Counting(first));
    RunFor(6.0);
    ASSERT_TRUE(contr.RewardedAdsIsReady());
    contr.ShowRewardedAd(RewardType::GetVIP, Counting(second));
    RunFor(6.0);
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(second.count, 0);
}

// The network may report a reward long after the close. Once the next show has taken over, that late
// reward grants nothing: neither the old callback nor, a second time, the new one.
TEST_F(RewardedAdContract, ALateRewardAfterTheNextShowBeganGrantsNothingTwice) {
    ads->Script(AdFormat::Rewarded,
                engine::AdLoadOutcome::Fill("late", {AdStep::Opened(), AdStep::Closed(),
                                                     AdStep::Earned(ShowScript::kReward).After(8.0)}));
    ads->SetFallback(AdFormat::Rewarded, engine::AdLoadOutcome::Fill("next", ShowScript::RewardThenClose()));
    AdsContr& contr = Boot();
    Grants first, second;
    contr.ShowRewardedAd(RewardType::GetItem, Counting(first));
    RunFor(6.0);
    ASSERT_TRUE(contr.RewardedAdsIsReady());
    contr.ShowRewardedAd(RewardType::GetVIP, Counting(second));
    RunFor(4.0);
    EXPECT_EQ(first.count, 0);
    EXPECT_EQ(second.count, 1);
}

TEST_F(RewardedAdContract, TheShowIsReportedOnceWithItsPlacement) {
    FillEverything(ShowScript::RewardThenClose());
    AdsContr& contr = Boot();
    Grants grants;
    contr.ShowRewardedAd(RewardType::AddPerson, Counting(grants));
    Step(3);
    EXPECT_EQ(Count(AdEvents(), "show rewarded_video AddPerson"), 1);
    EXPECT_EQ(AdsContr::rewardType, RewardType::AddPerson);
}

TEST(RewardPlacement, NamesEachPurposeAndNothingOutsideThem) {
    const std::vector<std::pair<RewardType, std::string_view>> cases{
        {RewardType::Null, ""},           {RewardType::GetMoney, "Get_Money"},  {RewardType::DoubleMoney, "Double_Money"},
        {RewardType::Upgrade, "Upgrade"}, {RewardType::GetSkin, "Get_Skin"},    {RewardType::Revive, "Revive"},
        {RewardType::SkinProgress, "SkinProgress"}, {RewardType::Test, "Test"}, {RewardType::GetItem, "GetItem"},
        {RewardType::GetSpeed, "GetSpeed"}, {RewardType::GetVIP, "GetVIP"},    {RewardType::ChangeCar, "ChangeCar"},
        {RewardType::AddPerson, "AddPerson"}, {static_cast<RewardType>(13), ""}, {static_cast<RewardType>(-1), ""},
    };
    for (const auto& [type, placement] : cases)
        EXPECT_EQ(RewardPlacement(type), placement) << static_cast<int>(type);
}

}  // namespace
}  // namespace game
