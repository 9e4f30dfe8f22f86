/*
 * Plays scripted rewarded ads and checks what reaches the game: how many rewards, which events, in
 * what order and on which thread. A test scripts a fill together with the steps that follow Show,
 * loads the ad, attaches handlers, shows it and then steps frames until the script has played out.
 * Events are noted in the fixture's journal, while rewards come through the callback given to Show
 * and are mostly counted apart.
 */
#include <gtest/gtest.h>

#include "ScriptedAdFixture.h"
#include "engine/services/MainThreadQueue.h"

namespace engine {
namespace {

using ScriptedRewardedAd = testing::ScriptedAdFixture;

struct RewardCase {
    const char* name;
    std::vector<AdStep> show;
    int rewards;
    // googletest finds this friend through argument-dependent lookup and prints the case name
    // instead of the raw bytes of the struct.
    friend void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }
};

class RewardOrder : public ScriptedRewardedAd, public ::testing::WithParamInterface<RewardCase> {};

// The network may report the reward before the close, after it, twice, or not at all (closed early):
// the game hears exactly one reward when one was earned and none otherwise, and always one close.
TEST_P(RewardOrder, DeliversOneRewardWhenEarnedAndNoneWhenClosedEarly) {
    ads->Script(AdFormat::Rewarded, AdLoadOutcome::Fill("rewarded response", GetParam().show));
    std::shared_ptr<RewardedAd> ad;
    Services::Ads().LoadRewarded("reward-unit", [&](std::shared_ptr<RewardedAd> loaded, std::optional<AdError>) {
        ad = std::move(loaded);
    });
    Step();
    // A fatal check, because the next line dereferences the pointer.
    ASSERT_TRUE(ad);
    Listen(*ad);
    int rewards = 0;
    ad->Show([&](const Reward& reward) {
        ++rewards;
        EXPECT_EQ(reward.type, "coins");
    });
    // Steps on after the show so that a late or a second reward has time to arrive; a duplicate
    // would make the count 2 instead of 1.
    Step(3);
    EXPECT_EQ(rewards, GetParam().rewards);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "closed"), 1);
    EXPECT_FALSE(ad->CanShowAd()) << "a shown ad cannot show again";
}

INSTANTIATE_TEST_SUITE_P(Scripts, RewardOrder,
                         ::testing::Values(RewardCase{"ClosedBeforeTheReward", ShowScript::Watched(), 0},
                                           RewardCase{"RewardThenClose", ShowScript::RewardThenClose(), 1},
                                           RewardCase{"CloseThenReward", ShowScript::CloseThenReward(), 1},
                                           RewardCase{"RewardTwice", ShowScript::RewardTwice(), 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptedRewardedAd, EventsFromTheWorkerReachTheGameThroughTheMainThreadQueueInOrder) {
    ads->SetEventThread(AdEventThread::Worker);
    ads->Script(AdFormat::Rewarded, AdLoadOutcome::Fill("r", ShowScript::RewardThenClose()));
    auto& queue = MainThreadQueue::Get();
    const auto mainThread = std::this_thread::get_id();
    bool handlerOnWorker = false;
    bool ranOffMain = false;
    // As the game does: the handler only hands its work to the main thread.
    auto onMain = [&](std::string what) {
        // Or-ing keeps one true for good, so a single handler call off the main thread is enough
        // to set the flag.
        handlerOnWorker |= std::this_thread::get_id() != mainThread;
        // The text is copied because the posted work runs after onMain has returned and its
        // parameter is gone. Note is called only in here, so the journal is touched on the main
        // thread alone.
        queue.Post([&, what] {
            ranOffMain |= std::this_thread::get_id() != mainThread;
            Note(what);
        });
    };

    std::shared_ptr<RewardedAd> ad;
    Services::Ads().LoadRewarded("unit", [&](std::shared_ptr<RewardedAd> loaded, std::optional<AdError>) {
        // The copied shared_ptr keeps the loaded ad alive until the main thread takes it over; ad
        // itself is written only there.
        queue.Post([&, loaded] { ad = loaded; });
    });
    // With a real worker thread the number of frames until delivery is not fixed, so the test
    // steps until the condition holds instead of a set count.
    ASSERT_TRUE(StepUntil([&] { return ad != nullptr; }));

    ad->OnAdFullScreenContentOpened().Add([&] { onMain("opened"); });
    ad->OnAdImpressionRecorded().Add([&] { onMain("impression"); });
    ad->OnAdPaid().Add([&](const AdValue&) { onMain("paid"); });
    ad->OnAdFullScreenContentClosed().Add([&] { onMain("closed"); });
    ad->Show([&](const Reward&) { onMain("reward"); });
    ASSERT_TRUE(StepUntil([&] { return journal.size() == 5; }));

    EXPECT_EQ(journal, (std::vector<std::string>{"opened", "impression", "paid", "reward", "closed"}));
    EXPECT_TRUE(handlerOnWorker);
    EXPECT_FALSE(ranOffMain);
}

TEST_F(ScriptedRewardedAd, ARewardEarnedIsOwedEvenWhenTheAdIsDestroyedBeforeItArrives) {
    // The close and the reward are both still to come when the ad is destroyed. Even if the two
    // delays add up to 2 s, the 3 s run below covers them.
    ads->Script(AdFormat::Rewarded,
                AdLoadOutcome::Fill("r", {AdStep::Opened(), AdStep::Closed().After(1.0),
                                          AdStep::Earned(ShowScript::kReward).After(1.0)}));
    std::shared_ptr<RewardedAd> ad;
    Services::Ads().LoadRewarded("unit", [&](auto loaded, auto) { ad = loaded; });
    Step();
    Listen(*ad);
    int rewards = 0;
    ad->Show([&](const Reward&) { ++rewards; });
    Step();
    // Destroying silences the close event but not the reward: the callback given to Show still
    // runs once.
    ad->Destroy();
    RunFor(3.0);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(journal, std::vector<std::string>{"opened"}) << "a destroyed ad raises nothing else";
}

}  // namespace
}  // namespace engine
