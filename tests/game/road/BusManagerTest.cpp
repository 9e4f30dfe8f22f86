/*
 * Checks how the manager builds a level's road, puts a bus on it and swaps that bus for a new one.
 * Each test builds a level through the fixture, calls the manager, lets simulated time run where
 * timers are involved, and reads the outcome from currentLine, currentBus and the bus's own
 * fields. Road, stops and bus have to agree: the stops hold a handle on the bus, and a new bus
 * takes its place on the path and its passengers from the call that made it.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/core/GameState.h"
#include "game/road/ColliderLogic.h"
#include "game/road/PeopleControl.h"
#include "tests/game/road/RoadFixture.h"

namespace game {
namespace {

using BusManagerScene = testing::RoadFixture;

TEST(RoadNumber, Level1IsRoad1AloneAndRoads2To21RepeatEveryTwentyLevels) {
    // Level 0 counts as level 1. From level 2 on the road is (level - 2) % 20 + 2, so 22 gives 0 +
    // 2 = 2 and 41 gives 19 + 2 = 21; Road 1 never comes round again.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {2, 2}, {21, 21}, {22, 2}, {41, 21}, {42, 2}};
    for (auto [level, road] : cases) EXPECT_EQ(BusManager::RoadNumber(level), road) << "level " << level;
}

TEST_F(BusManagerScene, CreatSceneBuildsTheLevelsRoadWithItsFinishOnTheMapPointAndEveryStopFilled) {
    // Level 22 wraps to Road2, so the road mapping is checked through the scene as well.
    Bus& bus = Build(22);
    engine::Object* road = manager->currentLine();
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->Name(), "Road2");
    EXPECT_LT(glm::length(road->FindChild("Finish")->Position() - manager->mapCreatePos->Position()), 1e-3f);
    EXPECT_EQ(manager->currentBus(), &bus.GetObject());
    EXPECT_EQ(bus.GetObject().Name(), "currentBus");
    EXPECT_EQ(bus.current, 0);
    auto stops = road->FindChild("CheckPoints")->GetComponentsInChildren<ColliderLogic>();
    ASSERT_EQ(stops.size(), 3u);
    for (ColliderLogic* stop : stops) {
        ASSERT_TRUE(stop->peoples);
        EXPECT_GE(stop->peoples->size(), 8u);
        EXPECT_LE(stop->peoples->size(), 11u);
        EXPECT_EQ(stop->tran.Get(), &bus.GetObject());
        // The stop's first child marks where its people stand. They spread from 2 units on its -x
        // side up to the mark, and 2 units either way in z; the 1e-4 absorbs float rounding.
        const glm::vec3 spot = stop->GetObject().Child(0)->Position();
        for (auto& person : *stop->peoples) {
            ASSERT_TRUE(person);
            const glm::vec3 offset = person->GetObject().Position() - spot;
            EXPECT_GE(offset.x, -2.0f - 1e-4f);
            EXPECT_LE(offset.x, 1e-4f);
            EXPECT_LE(std::abs(offset.z), 2.0f + 1e-4f);
            EXPECT_EQ(person->startPos, person->GetObject().Position());
            EXPECT_TRUE(person->GetObject().ActiveSelf());
        }
    }
    ASSERT_TRUE(bus.initialPassengers);
    EXPECT_GE(bus.initialPassengers->size(), 8u);
    EXPECT_LE(bus.initialPassengers->size(), 11u);
    for (auto& person : *bus.initialPassengers) EXPECT_FALSE(person->GetObject().ActiveSelf()) << "hidden until the tips";
}

TEST_F(BusManagerScene, ASavedBusModelOutsideTheRangeIsClampedAndLogged) {
    profile().SetUseBusModel(40);
    Bus& bus = Build(1);
    EXPECT_EQ(bus.GetObject().Child(2)->Name(), "Fx");
    EXPECT_TRUE(LogContains("saved bus model 40", engine::LogKind::Error));
    // Finding the seats shows that the clamped number still led to a real model.
    EXPECT_NE(bus.GetObject().FindPath("Bus/Sits"), nullptr);
}

TEST_F(BusManagerScene, ARespawnComesFourSecondsLaterTenPointsBackAndUnfreezes) {
    // The new bus starts ten points before the crash, but not before the path's start: 25 gives
    // 15, while 7 would give -3 and is held at 0.
    const std::pair<int, int> cases[] = {{7, 0}, {25, 15}};
    for (auto [crash, respawn] : cases) {
        BuildStarted(1);
        Step();
        // Kept for comparing addresses; it must not be dereferenced once the bus has been
        // replaced.
        engine::Object* wrecked = manager->currentBus();
        GameState::Freeze(GameState::FreezeReason::Wreck);
        manager->CreateNewBus(crash, nullptr);
        // 3.9 s and then 4.1 s bracket the four-second delay, leaving room for frame rounding.
        RunFor(3.9);
        EXPECT_EQ(manager->currentBus(), wrecked) << "crash at " << crash;
        RunFor(0.2);
        ASSERT_NE(manager->currentBus(), wrecked);
        EXPECT_EQ(manager->currentBus()->GetComponent<Bus>()->current, respawn) << "crash at " << crash;
        EXPECT_FALSE(GameState::isFrozen());
        manager->RemoveScene();
        Step();
    }
}

TEST_F(BusManagerScene, RemovingTheSceneCancelsAPendingRespawnAndThaws) {
    BuildStarted(1);
    GameState::Freeze(GameState::FreezeReason::Wreck);
    manager->CreateNewBus(30, nullptr);
    RunFor(1.0);
    manager->RemoveScene();
    EXPECT_FALSE(GameState::isFrozen());
    // Six seconds in all since the crash, well past the four-second delay, so a respawn that
    // outlived the scene would show up as a bus here.
    RunFor(5.0);
    EXPECT_EQ(manager->currentBus(), nullptr);
    EXPECT_EQ(manager->currentLine(), nullptr);
    EXPECT_EQ(Bus::Instance(), nullptr);
}

TEST_F(BusManagerScene, ANewBusKeepsAFreshInitialGroupOnlyWhenAskedAndTheOldOneHadOne) {
    Bus& first = Build(1);
    ASSERT_TRUE(first.BeAddInitPeople());
    Bus& kept = *manager->CreateNewBusNow(0, true)->GetComponent<Bus>();
    ASSERT_TRUE(kept.initialPassengers);
    EXPECT_GE(kept.initialPassengers->size(), 8u);
    for (auto& person : *kept.initialPassengers) EXPECT_TRUE(person->GetObject().ActiveSelf()) << "shown, boarding";
    EXPECT_TRUE(kept.isStarted);
    // The replaced bus has a group of its own, so it is the false argument that leaves this one
    // without.
    Bus& later = *manager->CreateNewBusNow(12, false)->GetComponent<Bus>();
    EXPECT_FALSE(later.initialPassengers);
    EXPECT_EQ(later.current, 12);
    Step();
    EXPECT_EQ(Bus::Instance(), &later);
    // After two replacements every stop must point at the newest bus, not at one that has been
    // replaced.
    for (auto* stop : manager->currentLine()->GetComponentsInChildren<ColliderLogic>()) EXPECT_EQ(stop->tran.Get(), &later.GetObject());
}

TEST_F(BusManagerScene, AnEmoteShowsOverItsParentForThreeSecondsAndAYawnAtTwiceTheSize) {
    Bus& bus = BuildStarted(1);
    // A bus without an emote anchor falls back to its first child.
    engine::Object* anchor = bus.emoteAnchor ? bus.emoteAnchor.Get() : bus.GetObject().Child(0);
    // The yawn is made first so that it is child 0 below. The count of two also relies on the
    // anchor starting with no children.
    manager->CreatePhiz(Emote::yawn, anchor, anchor->Position());
    manager->CreatePhiz(Emote::angry, anchor, anchor->Position());
    ASSERT_EQ(anchor->ChildCount(), 2);
    EXPECT_EQ(anchor->Child(0)->LocalScale(), glm::vec3(2.0f));
    EXPECT_EQ(anchor->Child(1)->LocalScale(), glm::vec3(1.0f));
    RunFor(2.9);
    EXPECT_EQ(anchor->ChildCount(), 2);
    RunFor(0.2);
    EXPECT_EQ(anchor->ChildCount(), 0);
}

}  // namespace
}  // namespace game
