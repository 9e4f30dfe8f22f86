#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"


#include "tests/game/road/RoadFixture.h"

namespace game {
namespace {

using BusDriving = testing::RoadFixture;

// The time the speed rule gives for a held pointer over a distance, stepped as the fixed step does:
// the first held step starts at 1, then 11 per second up to about 22.5.
double HeldSeconds(double distance) {
    double speed = 0.0, covered = 0.0, t = 0.0;
    const double dt = 0.02;
    while (covered < distance) {
        if (speed <= 22.5) {
            if (speed <= 0.0) speed = 1.0;
            speed += 11.0 * dt;
        }
        covered += speed * dt;
        t += dt;
    }
    return t;
}

double PathLength(engine::LineRenderer& line) {
    double length = 0.0;
    for (int i = 1; i < line.PositionCount(); ++i) length += glm::length(line.WorldPoint(i) - line.WorldPoint(i - 1));
    return length;
}

TEST_F(BusDriving, AHeldPointerDrivesRoadOneToItsFinishInTheTimeItsSpeedsGive) {
    Bus& bus = BuildStarted(1);
    Step();
    ASSERT_TRUE(bus.isStarted);
    const double expected = HeldSeconds(PathLength(Path(bus)) - Bus::kArrivalRadius);
    Press();
    const double took = StepUntil([&] { return bus.isArrived; }, 2 * expected);
    ASSERT_GT(took, 0.0) << "the bus never reached the finish";
    EXPECT_NEAR(took, expected, 0.05 * expected);
    EXPECT_LT(glm::length(bus.GetObject().Position() - Path(bus).WorldPoint(LastPoint(bus))), Bus::kArrivalRadius + 0.5f);
}

TEST_F(BusDriving, ALongFrameNeverCarriesTheBusPastThePointItHeadsFor) {
    Bus& bus = BuildStarted(1);
    Step();
    Press();
    StepUntil([&] { return bus.currentSpeed > 22.0f; }, 5.0);
    // Frames of a third of a second (the cap): at full speed a straight step would overshoot the
    // 2-unit arrival radius and the bus would turn back towards a point behind it.
    for (int i = 0; i < 60 && !bus.isArrived; ++i) {
        const int heading = bus.current;
        Step(1, 1.0 / 3.0);
        EXPECT_GE(bus.current, heading) << "the bus went back along its path";
        const glm::vec3 toTarget = Path(bus).WorldPoint(std::min(bus.current, LastPoint(bus))) - bus.GetObject().Position();
        EXPECT_GT(glm::dot(toTarget, bus.GetObject().Forward()), -0.5f) << "the bus faces away from its target";
    }
}

TEST_F(BusDriving, LettingGoCoastsToAStandstillAndStopsMovingAfterTwoAndAHalfSeconds) {
    Bus& bus = BuildStarted(1);
    Step();
    Press();
    StepUntil([&] { return bus.currentSpeed > 22.5f; }, 5.0);
    Release();
    Step();
    EXPECT_FALSE(bus.isAccelerating);
    EXPECT_NEAR(bus.coastTimer, 2.5f, 0.05f);
    const double stopped = StepUntil([&] { return bus.currentSpeed <= 0.0f; }, 3.0);
    EXPECT_NEAR(stopped, 22.72 / 19.8, 0.1);
    RunFor(1.5);
    EXPECT_LE(bus.coastTimer, 0.0f);
    const glm::vec3 at = bus.GetObject().Position();
    RunFor(1.0);
    EXPECT_EQ(bus.GetObject().Position(), at) << "the coast has run out";
}

TEST_F(BusDriving, ATapStartsACoastOfTwoAndAHalfSeconds) {
    Bus& bus = BuildStarted(1);
    Step();
    // Both edges of a tap between two frames reach the game in two frames: down, then up.
    Press();
    Release();
    Step(2);
    EXPECT_FALSE(bus.isAccelerating);
    EXPECT_FLOAT_EQ(bus.coastTimer, 2.5f);
}

TEST_F(BusDriving, ABusAtPointZeroAsksForTheFirstAdTipsEveryFrameUntilAnswered) {
    auto& posts = Record({GameEvent::UI_First_AD_TIPS_POP});
    Bus& bus = Build(1);
    Step(5);
    EXPECT_EQ(posts.Count(GameEvent::UI_First_AD_TIPS_POP), 5);
    events().PostNotification(GameEvent::UI_First_AD_TIPS_POP_OK, nullptr);
    Step(5);
    EXPECT_EQ(posts.Count(GameEvent::UI_First_AD_TIPS_POP), 5);
    Press();
    RunFor(1.0);
    EXPECT_FALSE(bus.isStarted);
    EXPECT_FLOAT_EQ(bus.currentSpeed, 0.0f) << "no driving before the answer";
    ASSERT_TRUE(bus.BeAddInitPeople());
    events().PostNotification(GameEvent::UI_First_AD_TIPS_BACK, nullptr, Bus::AdTipsAnswer::CLOSE);
    EXPECT_TRUE(bus.isStarted);
    EXPECT_FALSE(bus.BeAddInitPeople()) << "closing sends the initial passengers back to the pool";
    EXPECT_EQ(bus.sits->ChildCount(), 0);
}

TEST_F(BusDriving, ARevivedBusAtTheLastSegmentStandsOnTheLastPointFacingAlongIt) {
    Bus& first = BuildStarted(1);
    const int last = LastPoint(first);
    for (int point : {last, last + 1, last + 10}) {
        engine::Object* made = manager->CreateNewBusNow(point, false);
        ASSERT_NE(made, nullptr);
        Bus& bus = *made->GetComponent<Bus>();
        EXPECT_TRUE(bus.isStarted);
        const glm::vec3 end = Path(bus).WorldPoint(last);
        const glm::vec3 along = glm::normalize(end - Path(bus).WorldPoint(last - 1));
        EXPECT_LT(glm::length(bus.GetObject().Position() - end), 1e-3f) << "point " << point;
        EXPECT_GT(glm::dot(bus.GetObject().Forward(), along), 0.999f) << "point " << point;
        Step();
    }
}

// A press that starts on a panel or a button (the restart or the picker button) is for it, not for
// the pedal; lifting the finger there starts no coast either.
TEST_F(BusDriving, APressThatStartsOverTheUiDoesNotDrive) {
    Bus& bus = BuildStarted(1);
    engine().Service<engine::UiSystem>();
    engine::Object* canvas = Make("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::Object* panel = Make("Panel", canvas);
    auto* rect = panel->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    panel->AddComponent<engine::Image>();
    Step();
    Press();
    RunFor(1.0);
    EXPECT_FALSE(bus.isAccelerating);
    EXPECT_FLOAT_EQ(bus.currentSpeed, 0.0f);
    Release();
    Step(2);
    EXPECT_FLOAT_EQ(bus.coastTimer, 0.0f);
    panel->SetActive(false);
    Step();
    Press();
    RunFor(0.5);
    EXPECT_TRUE(bus.isAccelerating) << "off the UI the pedal works";
}

}  // namespace
}  // namespace game
