#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "engine/time/Time.h"
#include "game/core/GameState.h"
#include "game/road/AirRoad.h"
#include "game/road/CarOnCross.h"
#include "game/road/CraneCrawler.h"
#include "game/road/CrowdAIHelicopter.h"
#include "game/road/CrowdAlFarm.h"
#include "game/road/Highway.h"
#include "game/road/TrainSlow.h"
#include "game/road/WindMill.h"

namespace game {
namespace {

// One frame of 0.02 s is one fixed step.
constexpr double kStep = 0.02;

class MovingMachines : public engine::testing::EngineFixture {
protected:
    void Steps(int n) { Step(n, kStep); }

    // A level crossing whose train waits 150 units left of the road for a run of 300.
    TrainSlow* MakeCrossing() {
        engine::Object* crossing = Make("TR");
        engine::Object* train = Make("Train", crossing);
        train->SetLocalPosition({-150, 0, 0});
        engine::Object* end = Make("TrainEnd", crossing);
        end->SetLocalPosition({150, 0, 0});
        auto* rail = crossing->AddComponent<TrainSlow>();
        rail->train = train;
        rail->endPosTranform = end;
        return rail;
    }
};

TEST_F(MovingMachines, ACrossingCarTurnedLeftDrivesFromItsMiddleToMinusXThenJumpsBack) {
    engine::Object* car = Make("Car");
    car->SetPosition({100, 0, 0});
    car->SetLocalEulerAngles({0, -90, 0});
    car->AddComponent<CarOnCross>();
    Steps(1);  // its first frame sets the run up; the step before it had no end points yet
    EXPECT_TRUE(car->CompareTag("Trap"));
    const float x0 = car->Position().x;
    Steps(50);
    EXPECT_NEAR(car->Position().x, x0 - 6.0f, 1e-3f);
    // 60 units at 6 units/s lands on 40 after 10 s; the next step jumps to 160.
    Steps(static_cast<int>((car->Position().x - 40.0f) / 0.12f + 0.5f));
    EXPECT_NEAR(car->Position().x, 40.0f, 1e-3f);
    Steps(1);
    EXPECT_NEAR(car->Position().x, 160.0f, 1e-3f);
}

TEST_F(MovingMachines, NoMachineMovesWhileFrozenAndEachResumesWhereItStood) {
    engine::Object* car = Make("Car");
    car->SetLocalEulerAngles({0, 90, 0});
    car->AddComponent<CarOnCross>();
    engine::Object* crane = Make("Jib");
    crane->AddComponent<CraneCrawler>();
    engine::Object* heli = Make("Heli");
    heli->AddComponent<CrowdAIHelicopter>()->isStartUp = true;
    auto* rail = MakeCrossing();
    engine::Object* train = rail->train.Get();
    rail->isStartUp = true;
    Steps(10);
    GameState::Freeze(GameState::FreezeReason::Wreck);
    const glm::vec3 carAt = car->Position(), heliAt = heli->Position(), trainAt = train->LocalPosition();
    const glm::quat jibAt = crane->LocalRotation();
    const float blink = rail->blinkTimer;
    Steps(100);
    EXPECT_EQ(car->Position(), carAt);
    EXPECT_EQ(heli->Position(), heliAt);
    EXPECT_EQ(train->LocalPosition(), trainAt);
    EXPECT_EQ(crane->LocalRotation(), jibAt);
    EXPECT_EQ(rail->blinkTimer, blink);
    GameState::Unfreeze(GameState::FreezeReason::Wreck);
    Steps(1);
    EXPECT_NEAR(car->Position().x, carAt.x + 0.12f, 1e-4f);
    EXPECT_NEAR(train->LocalPosition().x, trainAt.x + 0.72f, 1e-4f);
}

TEST_F(MovingMachines, TheTrainBlinksItsRedLampsInDiagonalPairsThenShowsGreen) {
    auto* rail = MakeCrossing();
    engine::Object* crossing = &rail->GetObject();
    engine::Object* train = rail->train.Get();
    engine::Object* lamps[8];
    engine::Handle<engine::Object>* fields[8] = {&rail->leftleftR, &rail->leftrightR, &rail->rightleftR, &rail->rightrightR,
                                                 &rail->leftleftG, &rail->leftrightG, &rail->rightleftG, &rail->rightrightG};
    for (int i = 0; i < 8; ++i) {
        lamps[i] = Make("lamp", crossing);
        lamps[i]->SetActive(false);
        *fields[i] = lamps[i];
    }
    lamps[4]->SetActive(true);
    Steps(5);
    EXPECT_FALSE(lamps[4]->ActiveSelf()) << "green lamps are off until the train has passed";
    EXPECT_EQ(train->LocalPosition().x, -150.0f) << "the train waits for its trigger";
    rail->isStartUp = true;
    // The timer passes 0.6 after 31 steps; the 32nd switches the first pair on.
    Steps(31);
    EXPECT_FALSE(lamps[0]->ActiveSelf());
    Steps(1);
    EXPECT_TRUE(lamps[0]->ActiveSelf());
    EXPECT_TRUE(lamps[2]->ActiveSelf());
    EXPECT_FALSE(lamps[1]->ActiveSelf());
    Steps(32);
    EXPECT_FALSE(lamps[0]->ActiveSelf());
    EXPECT_TRUE(lamps[1]->ActiveSelf());
    EXPECT_TRUE(lamps[3]->ActiveSelf());
    // 300 units at 36 units/s: about 8.33 s in all.
    Steps(400);
    EXPECT_FALSE(rail->isStartUp);
    EXPECT_NEAR(train->LocalPosition().x, 150.0f, 0.1f);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(lamps[i]->ActiveSelf()) << i;
    for (int i = 4; i < 8; ++i) EXPECT_TRUE(lamps[i]->ActiveSelf()) << i;
}

TEST_F(MovingMachines, LanesJetsTractorsAndHelicoptersKeepToTheirRuns) {
    // A lane: a car near the end lands on it, then restarts at StartPos.
    engine::Object* lane = Make("LaneA");
    engine::Object* vehicle = Make("Vehicle", lane);
    engine::Object* v0 = Make("V0", vehicle);
    v0->SetTag("Trap");
    engine::Object* models = Make("Models", v0);
    for (int i = 0; i < 4; ++i) Make("look", models);
    v0->SetLocalPosition({71.89f, 0, 0});
    Make("StartPos", vehicle)->SetLocalPosition({-72, 0, 0});
    Make("EndPos", vehicle)->SetLocalPosition({72, 0, 0});
    lane->AddComponent<Highway>();
    // Jets: J2 restarts after 96 units at 32 units/s, 150 steps.
    engine::Object* air = Make("AR");
    engine::Object* jet = Make("J2", air);
    jet->SetLocalPosition({0, 10, 0});
    Make("StartPos", air)->SetLocalPosition({-96, 10, 0});
    Make("EndPos", air)->SetLocalPosition({96, 10, 0});
    auto* jets = air->AddComponent<AirRoad>();
    jets->peoples = {jet};
    jets->StartPos = air->FindChild("StartPos");
    jets->EndPos = air->FindChild("EndPos");
    // A helicopter already at height 20 stays put.
    engine::Object* heli = Make("Heli");
    heli->SetPosition({3, 20, 4});
    heli->AddComponent<CrowdAIHelicopter>()->isStartUp = true;
    // A tractor waits for its trigger.
    engine::Object* farm = Make("FC");
    engine::Object* tractor = Make("Tractor", farm);
    tractor->SetLocalPosition({-16, 0, 0});
    Make("EndPos", farm)->SetLocalPosition({16, 0, 0});
    auto* farmTrap = farm->AddComponent<CrowdAlFarm>();
    farmTrap->car = tractor;
    farmTrap->EndPos = farm->FindChild("EndPos");
    Steps(1);
    int shown = 0;
    for (int i = 0; i < 4; ++i) shown += models->Child(i)->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1) << "each car shows one of its looks";
    // A lane car lands exactly on its end point, then restarts at StartPos on the next step.
    Steps(1);
    EXPECT_EQ(v0->LocalPosition().x, 72.0f);
    Steps(1);
    EXPECT_EQ(v0->LocalPosition().x, -72.0f);
    // The jet at the middle of its run covers 96 units at 32 units/s, lands on the end and starts over.
    for (int steps = 0; jet->LocalPosition().x < 95.9f && steps < 200;) Steps(1), ++steps;
    EXPECT_NEAR(jet->LocalPosition().x, 96.0f, 0.1f);
    Steps(1);
    EXPECT_EQ(jet->LocalPosition().x, -96.0f);
    EXPECT_EQ(heli->Position(), glm::vec3(3, 20, 4));
    EXPECT_EQ(tractor->LocalPosition().x, -16.0f);
    farmTrap->isStartUp = true;
    Steps(400);
    EXPECT_NEAR(tractor->LocalPosition().x, 15.9f, 0.11f) << "the tractor stops on its end point";
}

TEST_F(MovingMachines, AWindmillTurnsItsRotorADegreeAStep) {
    engine::Object* mill = Make("WM");
    engine::Object* frame = Make("Mill", mill);
    Make("Tower", frame);
    engine::Object* rotor = Make("Rotor", frame);
    auto* wind = mill->AddComponent<WindMill>();
    Steps(1);
    EXPECT_EQ(wind->rotor.Get(), rotor);
    Steps(90);
    EXPECT_NEAR(rotor->LocalEulerAngles().y, 90.0f, 1.5f);
}

}  // namespace
}  // namespace game
