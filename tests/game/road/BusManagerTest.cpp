#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/road/ColliderLogic.h"
#include "game/road/PeopleControl.h"
#include "tests/game/road/RoadFixture.h"

namespace game {
namespace {

using BusManagerScene = testing::RoadFixture;

TEST(RoadNumber, Level1IsRoad1AloneAndRoads2To21RepeatEveryTwentyLevels) {
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {2, 2}, {21, 21}, {22, 2}, {41, 21}, {42, 2}};
    for (auto [level, road] : cases) EXPECT_EQ(BusManager::RoadNumber(level), road) << "level " << level;
}

TEST_F(BusManagerScene, CreatSceneBuildsTheLevelsRoadWithItsFinishOnTheMapPointAndEveryStopFilled) {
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
    EXPECT_NE(bus.GetObject().FindPath("Bus/Sits"), nullptr);
}

}  // namespace
}  // namespace game
