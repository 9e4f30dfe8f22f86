/*
 * Checks TrapBase's two step moves, its register of members that can be hit, and the trigger
 * volumes that start a hazard. One table of cases drives both the world-space and the parent-space
 * move. The other tests build small object trees, step once so the components are set up, then
 * call ChangeState or OnTriggerEnter directly in place of a real collision.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/testing/EngineFixture.h"
#include "game/road/TrainSlow.h"
#include "game/road/Trap_TrainSlow/TriggerTrap.h"
#include "game/road/TrapBase.h"
#include "game/road/TriggerTrap.h"

namespace game {
namespace {

using TrapBaseMove = engine::testing::EngineFixture;

// The last two fields are expected return values: MoveTargetPos gives true on arrival,
// MoveTargetlocalPos gives true while still moving.
struct MoveCase {
    const char* name;
    float distance;
    float speed;  // one fixed step of 0.02 s moves speed / 50
    float movedTo;
    bool worldArrived;
    bool localMoving;
};

class TrapBaseMoveCases : public engine::testing::EngineFixture, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(TrapBaseMoveCases, BothMovesStepTowardsTheTargetAndReportInOppositeSenses) {
    const MoveCase& c = GetParam();
    auto* trap = Make("trap")->AddComponent<TrapBase>();
    engine::Object* world = Make("world");
    engine::Object* local = Make("local", Make("parent"));
    // With the parent 100 units off, a move that mixed up local and world positions would miss
    // movedTo.
    local->Parent()->SetPosition({100, 0, 0});
    const glm::vec3 target(0, 0, 0);
    world->SetPosition({c.distance, 0, 0});
    local->SetLocalPosition({c.distance, 0, 0});
    EXPECT_EQ(trap->MoveTargetPos(world, target, c.speed), c.worldArrived);
    EXPECT_EQ(trap->MoveTargetlocalPos(local, target, c.speed), c.localMoving);
    EXPECT_NEAR(world->Position().x, c.movedTo, 1e-5f);
    EXPECT_NEAR(local->LocalPosition().x, c.movedTo, 1e-5f);
}

// At speed 25 a step is 0.5, more than the 0.3 left, so the object lands on 0; at 50 it is 1, so 3
// becomes 2. The call that lands still reports moving. Only one that begins within the radius, as
// at 0.05, reports arrival.
INSTANTIATE_TEST_SUITE_P(Cases, TrapBaseMoveCases,
                         ::testing::Values(MoveCase{"WithinTheArrivalRadiusStays", 0.05f, 25, 0.05f, true, false},
                                           MoveCase{"AStepLongerThanTheRestLandsExactly", 0.3f, 25, 0.0f, false, true},
                                           MoveCase{"AShortStepMovesItsLength", 3.0f, 50, 2.0f, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrapBaseMove, ChangeStateMarksOnlyRegisteredMembers) {
    struct Crowd : TrapBase {
        void Start() override { RegisterMembers(false); }
    };
    engine::Object* crowd = Make("crowd");
    engine::Object* member = Make("m0", crowd);
    engine::Object* stranger = Make("stranger");
    auto* trap = crowd->AddComponent<Crowd>();
    trap->peoples = {member};
    // Start registers the members during this step, so peoples has to be filled before it.
    Step();
    trap->ChangeState(stranger);
    EXPECT_FALSE(trap->IsRegistered(stranger));
    EXPECT_FALSE(trap->IsHit(member));
    trap->ChangeState(member);
    EXPECT_TRUE(trap->IsHit(member));
}

TEST_F(TrapBaseMove, ATriggerWakesItsHazardOnceAndOnlyForTheBus) {
    engine::Object* hazard = Make("hazard");
    auto* trap = hazard->AddComponent<TrapBase>();
    engine::Object* volume = Make("Trigger", hazard);
    volume->AddComponent<engine::BoxCollider>();
    auto* trigger = volume->AddComponent<TriggerTrap>();
    engine::Object* car = Make("car");
    auto* carCollider = car->AddComponent<engine::BoxCollider>();
    // This object and the car differ only in name, so the name is what the trigger has to go by.
    engine::Object* bus = Make("currentBus");
    auto* busCollider = bus->AddComponent<engine::BoxCollider>();
    Step();
    EXPECT_TRUE(volume->GetComponent<engine::BoxCollider>()->IsTrigger());
    trigger->OnTriggerEnter(*carCollider);
    EXPECT_FALSE(trap->isStartUp);
    trigger->OnTriggerEnter(*busCollider);
    EXPECT_TRUE(trap->isStartUp);
    // Cleared by hand so that a second wake-up would show.
    trap->isStartUp = false;
    trigger->OnTriggerEnter(*busCollider);
    EXPECT_FALSE(trap->isStartUp) << "a second pass wakes nothing";
}

TEST_F(TrapBaseMove, TheCrossingTriggerStartsTheTrainOfItsParent) {
    engine::Object* crossing = Make("crossing");
    auto* train = crossing->AddComponent<TrainSlow>();
    engine::Object* volume = Make("Trigger", crossing);
    volume->AddComponent<engine::BoxCollider>();
    // The qualified name picks the crossing's own trigger class, not the game::TriggerTrap used in
    // the test above.
    auto* trigger = volume->AddComponent<Trap_TrainSlow::TriggerTrap>();
    auto* busCollider = Make("currentBus")->AddComponent<engine::BoxCollider>();
    Step();
    trigger->OnTriggerEnter(*busCollider);
    EXPECT_TRUE(train->isStartUp);
    EXPECT_TRUE(trigger->triggered);
}

}  // namespace
}  // namespace game
