/*
 * Exercises how the park decides where a tourist goes next, on the small park that ParkScene
 * builds. Most tests ask GetNextTarget with a stage number and compare the path it returns; the
 * call also changes state, such as the centre list, the people count or the tourist's own state.
 * Because of that, the order of calls within a test is part of its setup, and a facility takes
 * part only once a slot is unlocked. The remaining tests step the clock to follow a delivered
 * passenger, the ending of a visit, the money box's delay and the music.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "game/park/Balloon.h"
#include "tests/game/park/ParkSceneFixture.h"

namespace game {
namespace {

class ParkRouting : public testing::ParkScene {
protected:
    // A tourist carrying (or not) the balloon prop its model holds.
    Tourist* WithBalloon(bool shown) {
        // Both variants get the Balloon component and differ only in whether the prop is active,
        // so the tests show that being shown decides, not merely having the prop.
        Tourist* t = MakeTourist({0, 0, -5});
        engine::Object* prop = Make("Balloon", &t->GetObject());
        t->balloon = prop->AddComponent<Balloon>();
        prop->SetActive(shown);
        return t;
    }
};

TEST_F(ParkRouting, ADeliveredPassengerCountsInWaitsAndThenQueuesAtTheGate) {
    profile().SetPeopleCount(3);
    auto gate = MakeFacility(0, {-7, 0, -16}, 0);
    gate.slots[0]->SetUnlock(true);
    ASSERT_EQ(park->EntryPaths().size(), 1u);
    Tourist* t = MakeTourist(park->spawnNode->Position());
    // Disabled first, so that the check after GetPeople proves that the call enables the tourist.
    t->SetEnabled(false);
    park->GetPeople(t);
    EXPECT_TRUE(t->Enabled());
    EXPECT_EQ(profile().PeopleCount(), 4);
    ASSERT_EQ(park->WaitingTourists().size(), 1u);
    EXPECT_EQ(t->CurrentPath(), park->waitNode.Get());
    EXPECT_EQ(t->State(), TouristState::Walk);
    StepUntil([&] { return t->CurrentPath() == gate.paths[0]; }, 20);
    EXPECT_EQ(t->CurrentPath(), gate.paths[0]) << "from the waiting area to the entry queue";
    EXPECT_EQ(t->State(), TouristState::Quene);
}

TEST_F(ParkRouting, EachStageHasItsNextDestination) {
    Tourist* t = MakeTourist({0, 0, 0});
    // The null results are checked before the ride exists. Once its slot is unlocked, stages 1 and
    // 3 both lead to it.
    EXPECT_EQ(park->GetNextTarget(0, t), nullptr) << "no entry queue has room";
    EXPECT_EQ(park->GetNextTarget(2, t), park->playNode.Get()) << "a served ride customer rides";
    EXPECT_EQ(park->GetNextTarget(3, t), nullptr) << "an idle tourist stays at the centre";
    EXPECT_TRUE(park->CenterTourists().empty());
    EXPECT_EQ(park->GetNextTarget(1, t), park->centerNode.Get()) << "nothing open: to the centre";
    EXPECT_EQ(park->CenterTourists().size(), 1u);
    auto ride = MakeFacility(5, {10, 0, 10}, 4);
    ride.slots[0]->SetUnlock(true);
    EXPECT_EQ(park->GetNextTarget(3, t), ride.paths[0]);
    EXPECT_EQ(park->GetNextTarget(1, t), ride.paths[0]);
    // The returned path is ignored here; the effect under test is the change of state.
    park->GetNextTarget(9, t);
    EXPECT_EQ(t->State(), TouristState::Leave) << "the exit's stage removes the tourist";
}

TEST_F(ParkRouting, ATouristWithABalloonIsNeverOfferedTheBalloonStore) {
    auto store = MakeFacility(3, {18, 0, -3}, 0);
    store.slots[0]->SetUnlock(true);
    Tourist* carrying = WithBalloon(true);
    Tourist* empty = WithBalloon(false);
    EXPECT_EQ(park->GetNextTarget(1, carrying), park->centerNode.Get());
    EXPECT_EQ(park->GetNextTarget(1, empty), store.paths[0]);
}

TEST_F(ParkRouting, CallingTheStoreQueueSkipsEveryIdleTouristWithABalloon) {
    Tourist* carrying = WithBalloon(true);
    // The tourist is put on the centre list before the store opens, so the unlock has a candidate
    // to pass over.
    carrying->SetTarget(park->GetNextTarget(1, carrying));
    auto store = MakeFacility(3, {18, 0, -3}, 0);
    store.slots[0]->SetUnlock(true);
    EXPECT_FALSE(store.paths[0]->queue.back()) << "nobody sent";
    EXPECT_EQ(park->CenterTourists().size(), 1u);
}

// After a ride half of the tourists go home, after a balloon a fifth; a leaver is counted out at once.
struct LeaveCase {
    int stage;
    double share;
};
class LeaveShare : public testing::ParkScene, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveShare, MatchesTheStage) {
    constexpr int kDraws = 2000;
    // Starting from as many people as draws means that even a leaver on every draw could not take
    // the count below zero.
    profile().SetPeopleCount(kDraws);
    Tourist* t = MakeTourist({0, 0, 0});
    int left = 0;
    for (int i = 0; i < kDraws; ++i) left += park->GetNextTarget(GetParam().stage, t) == park->leaveNode.Get() ? 1 : 0;
    // For a share of 0.5 the tolerance of 0.04 accepts between 920 and 1080 leavers out of 2000,
    // over three standard deviations (about 22 leavers) each way.
    EXPECT_NEAR(static_cast<double>(left) / kDraws, GetParam().share, 0.04);
    EXPECT_EQ(profile().PeopleCount(), kDraws - left);
}

INSTANTIATE_TEST_SUITE_P(Stages, LeaveShare, ::testing::Values(LeaveCase{4, 0.2}, LeaveCase{5, 0.5}, LeaveCase{1, 0.0}),
                         [](const auto& info) { return "Stage" + std::to_string(info.param.stage); });

TEST_F(ParkRouting, EndingTheVisitKeepsQueuedTouristsAndAnIdleVipAndSendsTheOtherIdleOnesHome) {
    auto gate = MakeFacility(0, {-7, 0, -16}, 0);
    // This ride is never unlocked, so stage 1 still sends tourists to the centre.
    auto ride = MakeFacility(5, {10, 0, 10}, 4);
    Tourist* queued = MakeTourist({0, 0, -30});
    Tourist* vip = MakeTourist({1, 0, -30});
    Tourist* idle = MakeTourist({2, 0, -30});
    for (Tourist* t : {queued, vip, idle}) park->GetPeople(t);
    vip->SetVIPInit();
    Tourist* twice = MakeTourist({0, 0, 0});
    // Each stage 1 call adds an entry to the centre list, so two calls leave the same tourist
    // there twice.
    park->GetNextTarget(1, twice);
    twice->SetTarget(park->GetNextTarget(1, twice));
    ASSERT_EQ(park->CenterTourists().size(), 2u) << "the centre list may hold one tourist twice";
    gate.slots[0]->SetUnlock(true);  // calls the nearest waiting tourist
    ASSERT_GE(queued->queneOrder, 0);
    // Set after the GetPeople calls, which raise the count themselves. Two of the four are sent
    // home, leaving 2; counting the doubled entry twice would leave 1.
    profile().SetPeopleCount(4);

    park->EndPark();
    EXPECT_NE(queued->State(), TouristState::Leave);
    EXPECT_NE(vip->State(), TouristState::Leave);
    EXPECT_EQ(idle->State(), TouristState::Leave);
    EXPECT_EQ(twice->State(), TouristState::Leave);
    ASSERT_EQ(park->WaitingTourists().size(), 1u);
    EXPECT_EQ(park->WaitingTourists()[0].Get(), vip);
    EXPECT_TRUE(park->CenterTourists().empty());
    EXPECT_EQ(profile().PeopleCount(), 2) << "each tourist sent home is counted out once";
    (void)ride;
}

TEST_F(ParkRouting, TheMoneyBoxAppearsAtASpotWithinTwentyToFortySecondsAndNeverAfterTheVisitEnds) {
    engine::Object* spots = Make("spots");
    for (int i = 0; i < 3; ++i) Make("spot" + std::to_string(i), spots)->SetPosition({5.0f * i, 0, 7});
    engine::Object* box = Make("box");
    park->moneyBoxNode = spots;
    park->moneyBox = box;
    park->ToShowMoney();
    EXPECT_FALSE(box->ActiveSelf());
    // Stops just short of the 20 second minimum. The wait that follows reaches 40.9 seconds, and
    // the 0.2 above 40 in the limit leaves room for frame steps.
    RunFor(19.9);
    EXPECT_FALSE(box->ActiveSelf());
    StepUntil([&] { return box->ActiveSelf(); }, 21);
    EXPECT_TRUE(box->ActiveSelf());
    EXPECT_LE(engine::Time::TimeSinceStart(), 40.2);
    EXPECT_EQ(box->Parent()->Parent(), spots);
    EXPECT_EQ(box->LocalPosition(), glm::vec3(0.0f));

    park->ToShowMoney();
    park->EndPark();
    // Longer than the longest delay of 40 seconds, so a placement that was still pending would
    // have shown by now.
    RunFor(45);
    EXPECT_FALSE(box->ActiveSelf()) << "the placement pending at the end of the visit is dropped";
}

TEST_F(ParkRouting, TheParkMusicPlaysFromTheStartInTheParkAndPausesOnTheRoad) {
    auto* music = park->GetObject().AddComponent<engine::AudioSource>();
    music->SetClip(engine::Resources::Load<engine::AudioClip>("Audios/AudioClip/park_music"));
    park->BeginPark();
    // Lets the clip advance, so that the final check on its time proves a rewind.
    Step(30);
    EXPECT_TRUE(music->IsPlaying());
    park->EndPark();
    EXPECT_TRUE(music->IsPaused());
    park->OpenOrCloseAudioSource(true);
    EXPECT_NEAR(music->Time(), 0.0, 1e-6);
}

}  // namespace
}  // namespace game
