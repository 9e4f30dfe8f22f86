// The game's loop, headless: from a fresh save the road, the park, the first unlocks, serving the
// gate, collecting, and the exit pad into the next level's road.
#include "tests/game/park/ParkLoopFixture.h"

namespace game {
namespace {

using testing::ParkLoop;

TEST_F(ParkLoop, AFreshSaveStartsOnTheRoadWithTheAvatarStill) {
    EXPECT_FALSE(profile().InPark());
    EXPECT_EQ(profile().Level(), 1);
    EXPECT_NE(buses->currentLine(), nullptr);
    EXPECT_FALSE(player->EnableMove());
}

TEST_F(ParkLoop, TheAvatarServesCollectsUnlocksAndLeavesByTheExitIntoTheNextRoad) {
    ArriveInPark(6);
    EXPECT_TRUE(profile().InPark());
    EXPECT_EQ(buses->currentLine(), nullptr);
    PlayTheOpening();
    if (HasFatalFailure()) return;

    // On booth A's service pad the avatar serves the gate's queue; the tickets fly into the gate's pile.
    MoneyHub* boothPile = FacilityAt(0)->moneyHub.Get();
    RunFor(25.0);
    EXPECT_GT(boothPile->BillCount(), 0) << "the booth served the delivered passengers";
    const int before = profile().Money();
    ASSERT_TRUE(WalkTo(PileCentre(*boothPile)));
    RunFor(2.5);
    EXPECT_GT(profile().Money(), before);

    auto* exit = park->GetObject().GetComponentInChildren<ExitRegion>(true);
    ASSERT_NE(exit, nullptr);
    ASSERT_TRUE(WalkTo(Ground(exit->GetObject())));
    RunFor(3.3);
    EXPECT_EQ(profile().Level(), 2);
    EXPECT_FALSE(profile().InPark());
    EXPECT_NE(buses->currentLine(), nullptr) << "the next level's road is built";
    EXPECT_FALSE(player->EnableMove());
    EXPECT_LT(glm::distance(At(), registry().playerInitPosition), 0.2f);
    RunFor(3.0);
    EXPECT_EQ(profile().Level(), 2);
}

}  // namespace
}  // namespace game
