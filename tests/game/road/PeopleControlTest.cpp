/*
 * Checks how a PeopleControl person walks home, chases a bus and takes a seat. SetUp spawns one
 * person and one bus from shipped templates; each test places the person, calls StartMove with the
 * bus or without it, runs fixed 0.02 s steps and then reads the position, the animator's speed
 * value and the parent. Boarding shows as isSuccess turning true, and the walk to the seat goes on
 * after that.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "game/road/PeopleControl.h"
#include "tests/game/support/GameFixture.h"

namespace game {
namespace {

class RoadPerson : public testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Object* made = Spawn("Prefabs/PeoPleBus/7");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests need not check
        // that the templates loaded.
        ASSERT_NE(made, nullptr);
        person = made->AddComponent<PeopleControl>();
        bus = Spawn("Prefabs/Bus/1");
        ASSERT_NE(bus, nullptr);
        bus->SetPosition({0, 0, 20});
    }
    glm::vec3 Door() const { return bus->FindPath("Bus/Getoff")->Position(); }
    float Speed() const { return person->animator->GetFloat("speed"); }
    // Fixed steps until the person has boarded; 0 when it never does.
    int RunUntilBoarded() {
        // The check comes before the step, so a person already aboard gives 1 and 0 is left to
        // mean failure.
        for (int i = 0; i < 300; ++i) {
            if (person->isSuccess) return i + 1;
            Step(1, 0.02);
        }
        return 0;
    }

    PeopleControl* person = nullptr;
    engine::Object* bus = nullptr;
};

TEST_F(RoadPerson, TurnedBackItWalksHomeAtAThirdOfItsSpeed) {
    person->GetObject().SetPosition({8, 0, 0});
    person->StartMove();
    EXPECT_FLOAT_EQ(Speed(), 1.0f);
    person->startPos = {0, 0, 0};
    RunFor(1.0, 0.02);
    // At 8/3 units per second about 5.33 of the 8 units remain after 1 s. The whole way takes 3 s,
    // so the next run has a second to spare.
    EXPECT_NEAR(glm::length(person->GetObject().Position()), 8.0f - 8.0f / 3.0f, 0.1f);
    RunFor(3.0, 0.02);
    EXPECT_LE(glm::length(person->GetObject().Position()), PeopleControl::kArrivalRadius);
    EXPECT_FLOAT_EQ(Speed(), 0.0f);
}

TEST_F(RoadPerson, AlreadyHomeItStopsAtOnce) {
    person->GetObject().SetPosition(person->startPos + glm::vec3(0.05f, 0, 0));
    person->StartMove();
    EXPECT_FLOAT_EQ(Speed(), 0.0f);
}

TEST_F(RoadPerson, ItFollowsACreepingBusToItsDoorAndSitsInsideTheSeatBox) {
    person->GetObject().SetPosition({8, 0, 10});
    person->StartMove(bus);
    EXPECT_FLOAT_EQ(Speed(), 20.0f);
    for (int i = 0; i < 150 && !person->isSuccess; ++i) {
        // The bus creeps 0.02 units a step, 1 unit/s, so the door keeps moving while the person
        // heads for it.
        bus->SetPosition(bus->Position() + glm::vec3(0, 0, 0.02f));
        Step(1, 0.02);
    }
    ASSERT_TRUE(person->isSuccess);
    RunFor(3.0, 0.02);
    engine::Object* seats = bus->FindPath("Bus/Sits");
    EXPECT_EQ(person->GetObject().Parent(), seats);
    const glm::vec3 seat = person->GetObject().LocalPosition();
    const glm::vec3 size = seats->GetComponent<engine::BoxCollider>()->Size();
    EXPECT_NEAR(seat.y, 0.0f, PeopleControl::kArrivalRadius);
    EXPECT_LE(std::abs(seat.x), size.x / 2 + PeopleControl::kArrivalRadius);
    EXPECT_LE(std::abs(seat.z), size.z / 2 + PeopleControl::kArrivalRadius);
    EXPECT_FALSE(person->animator->Enabled()) << "seated, it freezes in its pose";
}

TEST_F(RoadPerson, StoppedOnTheWayItTurnsBackButOnceAboardItKeepsGoing) {
    person->GetObject().SetPosition({8, 0, 20});
    person->startPos = {8, 0, 20};
    person->StartMove(bus);
    RunFor(0.2, 0.02);
    person->StopMove();
    person->StartMove();
    RunFor(3.0, 0.02);
    EXPECT_LE(glm::length(person->GetObject().Position() - person->startPos), PeopleControl::kArrivalRadius);

    person->StartMove(bus);
    ASSERT_GT(RunUntilBoarded(), 0);
    // Unlike the stop before boarding, this one must not break off the walk to the seat.
    person->StopMove();
    RunFor(3.0, 0.02);
    EXPECT_EQ(person->GetObject().Parent(), bus->FindPath("Bus/Sits"));
}

}  // namespace
}  // namespace game
