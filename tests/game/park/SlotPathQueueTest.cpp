/*
 * Follows a facility's queue from filling to serving: unlocking a slot calls idle tourists from
 * the centre, serving the head launches its money, and those behind then move up. Most tests build
 * a crowd and a facility, unlock a slot and step until the head has stopped at its point before
 * they serve it. A serve outlasts its server: after StopPass, IsServing stays true until the money
 * is launched. Seat booking, crowd noise and the avatar's ticket check are tested on their own.
 */
#include <array>

#include "engine/time/Time.h"
#include "engine/services/RecordedHaptics.h"
#include "engine/services/Services.h"
#include "game/park/Player.h"
#include "game/core/GameConstants.h"
#include "tests/game/park/ParkSceneFixture.h"

namespace game {
namespace {

class Queue : public testing::ParkScene {
protected:
    // Idle tourists at the centre, nearest first to a queue east of the origin.
    std::vector<Tourist*> IdleCrowd(int n) {
        std::vector<Tourist*> crowd;
        for (int i = 0; i < n; ++i) {
            // The tourists stand 1.5 units apart along x, so a crowd of three starts at 2, 3.5 and
            // 5.
            Tourist* t = MakeTourist({2.0f + 1.5f * static_cast<float>(i), 0, -2});
            t->SetTarget(park->GetNextTarget(1, t));
            crowd.push_back(t);
        }
        return crowd;
    }
    // An entry counts only if it is taken and its tourist has stopped, so a queue whose members
    // are still walking is not full. The empty check comes first because CheckStop is called
    // through the handle.
    bool Full(SlotPath* path) {
        for (auto& entry : path->queue)
            if (!entry || !entry->CheckStop()) return false;
        return true;
    }
};

TEST_F(Queue, AnUnlockedSlotFillsItsQueueFromTheIdleCrowd) {
    auto crowd = IdleCrowd(5);
    // Four points for five tourists, so one is left over to show that a full queue calls nobody
    // else.
    auto ride = MakeFacility(5, {10, 0, 10}, 4);
    ride.slots[0]->SetUnlock(true);
    ASSERT_EQ(park->FacilityPaths().size(), 1u);
    StepUntil([&] { return Full(ride.paths[0]); }, 40);
    // StepUntil can also end at its time limit, so the condition is asserted again before the
    // entries are dereferenced.
    ASSERT_TRUE(Full(ride.paths[0]));
    for (int k = 0; k < 4; ++k) {
        Tourist* t = ride.paths[0]->queue[k].Get();
        EXPECT_EQ(t->queneOrder, k);
        EXPECT_EQ(t->State(), TouristState::Quene);
        EXPECT_LT(glm::distance(t->GetObject().Position(), ride.paths[0]->queuePoints[k]->Position()), 0.15f);
    }
    EXPECT_EQ(park->CenterTourists().size(), 1u);
    // A queneOrder of -1 marks a tourist without a place in a queue.
    EXPECT_EQ(park->CenterTourists()[0]->queneOrder, -1);
    EXPECT_FALSE(ride.paths[0]->CheckQueneWait());
}

TEST_F(Queue, TheIdleTouristNearestToTheQueueIsCalledFirst) {
    auto crowd = IdleCrowd(3);
    Step(240);  // everybody stands somewhere around the centre
    auto ride = MakeFacility(5, {10, 0, 10}, 4);
    const glm::vec3 head = ride.paths[0]->GetObject().Position();
    Tourist* nearest = crowd[0];
    for (Tourist* t : crowd)
        if (glm::distance(t->GetObject().Position(), head) < glm::distance(nearest->GetObject().Position(), head)) nearest = t;
    // No frame passes between measuring the distances and unlocking, so the slot chooses from the
    // same positions that the test compared.
    ride.slots[0]->SetUnlock(true);
    // The first tourist called takes the last entry even though the queue is empty. Only one is
    // called at the unlock, so two are still at the centre.
    EXPECT_EQ(ride.paths[0]->queue[3].Get(), nearest);
    EXPECT_EQ(park->CenterTourists().size(), 2u);
}

TEST_F(Queue, AfterTheHeadIsServedEachTouristMovesUpHalfASecondAfterTheOneAhead) {
    auto crowd = IdleCrowd(5);
    auto ride = MakeFacility(5, {10, 0, 10}, 4);
    SlotPath* path = ride.paths[0];
    ride.slots[0]->SetUnlock(true);
    StepUntil([&] { return Full(path); }, 40);
    ASSERT_TRUE(Full(path));

    ASSERT_EQ(park->CenterTourists().size(), 1u);
    // Taken before the serve, while the old order still stands: entry k should pass to the tourist
    // from entry k + 1, and the last entry to the one left at the centre.
    std::array<Tourist*, 4> newOwner{path->queue[1].Get(), path->queue[2].Get(), path->queue[3].Get(),
                                     park->CenterTourists()[0].Get()};
    // One serve, then the server steps off: its money still flies and the queue moves up after it.
    Serve(path);
    path->StopPass();
    StepUntil([&] { return !path->IsServing(); }, 5);
    // The moves are timed from the end of the serve, not from its start, so the money's flight is
    // not part of the first gap.
    const double served = engine::Time::UnscaledTime();
    EXPECT_FALSE(path->queue[0]) << "the head's point is free once its money is launched";

    // When each of the four entries gets its new owner.
    std::array<double, 4> movedAt{-1, -1, -1, -1};
    StepUntil([&] {
        // -1 means not moved yet, so only the first frame in which the new owner appears is kept.
        for (int k = 0; k < 4; ++k)
            if (movedAt[k] < 0 && path->queue[k].Get() == newOwner[k]) movedAt[k] = engine::Time::UnscaledTime() - served;
        return movedAt[3] >= 0;
    }, 10);
    // Each move comes half a second (to the next frame) after the one ahead; the newcomer is called as
    // the last point frees.
    for (int k = 0; k < 3; ++k) {
        // The first gap counts from the end of the serve and the others from the move before, so
        // the moves fall at about 0.5, 1.0 and 1.5 seconds. Changes are seen only between frames,
        // hence the frame and a half of slack above.
        const double gap = movedAt[k] - (k == 0 ? 0.0 : movedAt[k - 1]);
        EXPECT_GE(gap, 0.5 - 1e-3) << "entry " << k;
        EXPECT_LE(gap, 0.5 + 1.5 * kFrame) << "entry " << k;
    }
    // The newcomer takes the last entry in the same frame in which the third tourist leaves it,
    // with no half second of its own.
    EXPECT_NEAR(movedAt[3], movedAt[2], 1e-9);
}

TEST_F(Queue, AServedHeadPaysItsTicketBooksASeatRidesForThePlayTimeAndFreesTheSeat) {
    auto crowd = IdleCrowd(1);
    auto ride = MakeFacility(1, {10, 0, 10}, 2);
    SlotPath* path = ride.paths[0];
    ride.slots[0]->SetUnlock(true);
    Tourist* t = crowd[0];
    StepUntil([&] { return path->queue[0].Get() == t && t->CheckStop(); }, 20);
    ASSERT_EQ(path->queue[0].Get(), t);

    Serve(path);
    EXPECT_TRUE(path->IsServing());
    EXPECT_GE(t->seatIdx, 0);
    // One of the two seats is booked as soon as the serve starts, before the money has flown.
    EXPECT_EQ(ride.facility->FreeSeats().size(), 1u);
    EXPECT_EQ(path->queue[0].Get(), t) << "the head keeps its point until its money is launched";
    StepUntil([&] { return !path->IsServing(); }, 5);
    EXPECT_EQ(ride.pile->BillCount(), GameConstants::ticketBills[1]);
    EXPECT_EQ(profile().GetMoneyRemain(1), GameConstants::ticketBills[1] * GameConstants::billValue);
    EXPECT_EQ(t->State(), TouristState::Play);
    // The seat is looked up now, because seatIdx goes back to -1 when the ride ends.
    engine::Object* seat = ride.facility->seats[static_cast<std::size_t>(t->seatIdx)].Get();
    StepUntil([&] { return t->GetObject().Parent() == seat; }, 10);
    ASSERT_EQ(t->GetObject().Parent(), seat) << "seated";
    EXPECT_EQ(t->State(), TouristState::None);
    const double seated = engine::Time::UnscaledTime();
    StepUntil([&] { return ride.facility->FreeSeats().size() == 2; }, 10);
    const double ride_seconds = engine::Time::UnscaledTime() - seated;
    // Timing starts when the tourist is parented to the seat and stops when both seats are free
    // again. One frame of slack covers the stepping, and the upper limit allows two more seconds.
    EXPECT_GE(ride_seconds, GameConstants::playSeconds[1] - kFrame);
    EXPECT_LE(ride_seconds, GameConstants::playSeconds[1] + 2.0 + kFrame);
    EXPECT_EQ(t->seatIdx, -1);
    EXPECT_EQ(t->GetObject().Parent(), spawn) << "back under the park's spawn node";
}

TEST_F(Queue, SteppingOffAndOnThePadWhileTheMoneyFliesServesTheHeadOnce) {
    auto crowd = IdleCrowd(2);
    auto ride = MakeFacility(1, {10, 0, 10}, 4);
    SlotPath* path = ride.paths[0];
    ride.slots[0]->SetUnlock(true);
    StepUntil([&] { return path->queue[0] && path->queue[0]->CheckStop(); }, 20);
    Tourist* head = path->queue[0].Get();
    ASSERT_NE(head, nullptr);

    Serve(path);
    Step(3);
    path->StopPass();
    // This second serve arrives while the first is still under way. It must neither book another
    // seat, so three of four stay free, nor pay a second ticket.
    Serve(path);
    EXPECT_FALSE(path->CheckPassWait());
    EXPECT_EQ(ride.facility->FreeSeats().size(), 3u);
    path->StopPass();  // nobody serves the next head
    StepUntil([&] { return !path->IsServing(); }, 5);
    Step(2);
    EXPECT_NE(head->State(), TouristState::Quene);
    EXPECT_NE(path->queue[0].Get(), head);
    EXPECT_EQ(ride.pile->BillCount(), GameConstants::ticketBills[1]) << "paid once";
    EXPECT_EQ(ride.facility->FreeSeats().size(), 3u) << "one seat booked";
}

TEST_F(Queue, AHeadReachedWhileNobodyServesWaitsAndIsServedWhenAServerSteps) {
    auto crowd = IdleCrowd(1);
    auto ride = MakeFacility(5, {10, 0, 10}, 4);
    SlotPath* path = ride.paths[0];
    ride.slots[0]->SetUnlock(true);
    StepUntil([&] { return path->queue[0] && path->queue[0]->CheckStop(); }, 20);
    // Thirty frames with the head in place and nobody on the pad must not start a serve; the call
    // below then starts it at once.
    Step(30);
    EXPECT_FALSE(path->IsServing());
    Serve(path);
    EXPECT_TRUE(path->IsServing());
}

// A ride of two seats, both taken: the rides that need a seat hold their queue.
struct FullRideCase {
    int facility;
    // What CheckAllow should return once both seats are taken.
    bool allows;
};
class FullRide : public testing::ParkScene, public ::testing::WithParamInterface<FullRideCase> {};

TEST_P(FullRide, HoldsOnlyTheRidesThatNeedASeat) {
    auto ride = MakeFacility(GetParam().facility, {10, 0, 10}, 2);
    Tourist* a = MakeTourist({0, 0, 0});
    Tourist* b = MakeTourist({1, 0, 0});
    Tourist* c = MakeTourist({2, 0, 0});
    EXPECT_TRUE(ride.facility->CheckAllow());
    ride.facility->BookSeat(*a);
    ride.facility->BookSeat(*b);
    EXPECT_NE(a->seatIdx, b->seatIdx);
    EXPECT_EQ(ride.facility->CheckAllow(), GetParam().allows);
    // A third booking finds no seat in any of the cases, even at the rides that still let their
    // queue on, so seatIdx stays -1 there.
    ride.facility->BookSeat(*c);
    EXPECT_EQ(c->seatIdx, -1);
}

// gtest needs unique names within a suite, and these are built from the facility number alone, as
// in Facility13, so each facility can be listed only once.
INSTANTIATE_TEST_SUITE_P(SeatedRides, FullRide,
                         ::testing::Values(FullRideCase{1, false}, FullRideCase{2, false}, FullRideCase{4, false},
                                           FullRideCase{5, true}, FullRideCase{9, true}, FullRideCase{13, true}),
                         [](const auto& info) { return "Facility" + std::to_string(info.param.facility); });

// Having no seats is not the same as being full: nothing is booked, yet CheckAllow still lets the
// queue through.
TEST_F(Queue, AFacilityWithoutSeatsNeverBooksOne) {
    auto gate = MakeFacility(0, {10, 0, 10}, 0);
    Tourist* t = MakeTourist({0, 0, 0});
    gate.facility->BookSeat(*t);
    EXPECT_EQ(t->seatIdx, -1);
    EXPECT_TRUE(gate.facility->CheckAllow());
}

// The four points fit (count - 3) / 20 held between 0 and 1: 4 gives 1 / 20 = 0.05, 23 gives 20 /
// 20 = 1, and 24 stays at 1.
TEST_F(Queue, CrowdNoiseFollowsTheCount) {
    EXPECT_FLOAT_EQ(CrowdPath::CrowdVolume(3), 0.0f);
    EXPECT_FLOAT_EQ(CrowdPath::CrowdVolume(4), 0.05f);
    EXPECT_FLOAT_EQ(CrowdPath::CrowdVolume(23), 1.0f);
    EXPECT_FLOAT_EQ(CrowdPath::CrowdVolume(24), 1.0f);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(Queue, TheAvatarChecksTheTicketAndFinishesOnceTheMoneyIsLaunchedEvenAfterSteppingOff) {
    auto crowd = IdleCrowd(1);
    auto ride = MakeFacility(5, {10, 0, 10}, 4);
    SlotPath* path = ride.paths[0];
    ride.slots[0]->SetUnlock(true);
    StepUntil([&] { return path->queue[0] && path->queue[0]->CheckStop(); }, 20);
    Player* avatar = SpawnWith<Player>("Prefabs/Park/Player");
    ASSERT_NE(avatar, nullptr);
    // The checking person is set before the pass starts, so that the serve has an avatar to put to
    // work.
    path->checkPerson = &avatar->GetObject();
    path->StartPass();
    EXPECT_TRUE(avatar->Checking());
    // The cast succeeds only if the recording haptics service is installed, and only that one can
    // list what was played.
    auto* haptics = dynamic_cast<engine::RecordedHaptics*>(&engine::Services::Haptics());
    ASSERT_NE(haptics, nullptr);
    ASSERT_EQ(haptics->Plays().size(), 1u) << "the cut ticket buzzes";
    EXPECT_EQ(haptics->Plays()[0].kind, engine::RecordedHaptics::Kind::Emphasis);
    // Stepping off clears the person first, so the serve has to release the avatar it started with
    // although checkPerson is already empty.
    path->checkPerson = nullptr;
    path->StopPass();
    StepUntil([&] { return !path->IsServing(); }, 5);
    EXPECT_FALSE(avatar->Checking());
}

}  // namespace
}  // namespace game
