/*
 * Checks that the hidden extra passengers leave the seats when the player accepts the ad and none
 * can be shown, and that the loss carries over to the next bus.
 */
#include <gtest/gtest.h>

#include "game/road/Bus.h"
#include "game/road/PeopleControl.h"
#include "tests/game/road/RoadFixture.h"

namespace game {
namespace {

// The extra passengers of a level's start ride only when their rewarded ad pays out.
using InitialPassengersAd = testing::RoadFixture;

TEST_F(InitialPassengersAd, WithNoAdToShowTheHiddenGroupLeavesTheSeatsAndIsNotKeptForTheNextBus) {
    Bus& bus = Build(2);
    Step();
    ASSERT_TRUE(bus.initialPassengers);
    const int group = static_cast<int>(bus.initialPassengers->size());
    ASSERT_GE(group, 8);
    EXPECT_EQ(bus.sits->ChildCount(), group) << "the group waits hidden on the seats";
    events().PostNotification(GameEvent::UI_First_AD_TIPS_POP_OK, nullptr);
    // The bus starts all the same; a missing ad costs the group, not the run.
    events().PostNotification(GameEvent::UI_First_AD_TIPS_BACK, nullptr, Bus::AdTipsAnswer::AD_ADD);
    EXPECT_TRUE(bus.isStarted);
    EXPECT_EQ(bus.sits->ChildCount(), 0) << "no ad can reward them, so they go as on a close";
    EXPECT_FALSE(bus.InitialGroupRode());
    // The true asks for a group, so the refusal comes from the old bus, whose group never rode.
    manager->CreateNewBusNow(0, true);
    Step();
    Bus* next = Bus::Instance();
    ASSERT_NE(next, &bus);
    EXPECT_FALSE(next->addInitialPeople) << "a group never earned is not handed to the next bus";
}

}  // namespace
}  // namespace game
