/*
 * Follows a stop from a bus entering its volume until the waiting people have boarded or gone back
 * to the pool. The fixture starts level 1 and remembers who waits at the first stop; each test
 * then brings in a bus or another object, or removes the road, and lets time run. Boarding is read
 * from isSuccess, the door from the bus's animator, and a return to the pool from the person being
 * inactive.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/road/ColliderLogic.h"
#include "game/road/PeopleControl.h"
#include "tests/game/road/RoadFixture.h"

namespace game {
namespace {

// Road 1's first stop stands on path point 28; a bus put on point 26 stands inside its volume.
class BusStop : public testing::RoadFixture {
protected:
    static constexpr int kInsideStop = 26;

    void SetUp() override {
        RoadFixture::SetUp();
        BuildStarted(1);
        Step();
        stop = manager->currentLine()->FindPath("CheckPoints/Stop1")->GetComponent<ColliderLogic>();
        ASSERT_NE(stop, nullptr);
        ASSERT_TRUE(stop->peoples);
        // A copy of the handles, because the stop's own list goes empty when it lets people go and
        // the tests still have to check each person afterwards.
        waiting = *stop->peoples;
    }

    Bus& BusAtStop() { return NewBus(kInsideStop); }
    // Far down the road, out of the stop's volume at once.
    void SendAway(Bus& bus) { bus.GetObject().SetPosition(bus.GetObject().Position() + glm::vec3(0, 0, 200)); }
    int Boarded() const {
        int n = 0;
        // The handle is tested first, so a person who no longer exists counts as not boarded.
        for (auto& person : waiting) n += person && person->isSuccess;
        return n;
    }
    // Needs an animator on the bus, so the test that removes it must not call this.
    bool DoorOpen(Bus& bus) { return bus.GetObject().GetComponent<engine::Animator>()->GetBool("isOpen"); }
    // Back in the pool: hidden, and no longer standing at the stop.
    static bool InPool(PeopleControl& person) { return !person.GetObject().ActiveSelf(); }

    ColliderLogic* stop = nullptr;
    std::vector<engine::Handle<PeopleControl>> waiting;
};

TEST_F(BusStop, TheBusOpensTheDoorAndEveryoneWaitingBoardsOnce) {
    Bus& bus = BusAtStop();
    Step(2);
    EXPECT_TRUE(stop->busAtStop);
    EXPECT_TRUE(DoorOpen(bus));
    // This flag is not the door's state: it is already false while the animator's isOpen is still
    // true.
    EXPECT_FALSE(stop->doorOpen) << "boarding started on the first step and not again";
    const double took = StepUntil([&] { return Boarded() == static_cast<int>(waiting.size()); }, 5.0);
    ASSERT_GT(took, 0.0) << Boarded() << " of " << waiting.size() << " boarded";
    RunFor(1.5);
    // The count is exact, so it also relies on this bus carrying no other passengers on its seats.
    EXPECT_EQ(bus.sits->ChildCount(), static_cast<int>(waiting.size()));
    EXPECT_TRUE(DoorOpen(bus)) << "the door stays open while the bus stands in the stop";
}

TEST_F(BusStop, TheDoorClosesAFifthOfASecondAfterTheBusLeavesAndTheRestGoBackToThePoolThreeSecondsLater) {
    Bus& bus = BusAtStop();
    Step(2);
    SendAway(bus);  // before anyone could reach the door
    RunFor(0.1);
    EXPECT_TRUE(DoorOpen(bus));
    RunFor(0.2);
    EXPECT_FALSE(DoorOpen(bus));
    EXPECT_FALSE(stop->busAtStop);
    EXPECT_TRUE(stop->isDisapper);
    for (auto& person : waiting) EXPECT_FALSE(person->isSuccess);
    // Now 3.0 s after the bus left. The door closed at about 0.2 s and the three seconds run from
    // there, so the people go at about 3.2 s, between this check and the next at 3.4 s.
    RunFor(2.7);
    EXPECT_TRUE(stop->peoples) << "still waiting before 3 s";
    RunFor(0.4);
    EXPECT_FALSE(stop->peoples);
    for (auto& person : waiting) EXPECT_TRUE(InPool(*person));
}

TEST_F(BusStop, WhoBoardedStaysOnTheBusWhenTheStopLetsTheRestGo) {
    Bus& bus = BusAtStop();
    ASSERT_GT(StepUntil([&] { return Boarded() >= 1; }, 3.0), 0.0);
    SendAway(bus);
    // The runners chase the door out of the volume, the door closes 0.2 s later, the rest vanish 3 s on.
    RunFor(6.0);
    EXPECT_FALSE(stop->peoples);
    int seated = 0;
    // Each person must end in one of two states, riding or pooled. How many ride is left open,
    // since others may still get in before the door closes.
    for (auto& person : waiting)
        if (person->isSuccess) {
            ++seated;
            EXPECT_TRUE(person->GetObject().IsChildOf(&bus.GetObject()));
            EXPECT_TRUE(person->GetObject().ActiveSelf());
        } else {
            EXPECT_TRUE(InPool(*person));
        }
    EXPECT_GE(seated, 1);
}

TEST_F(BusStop, ABusWithoutADoorAnimatorBoardsNobody) {
    // Point 16 is outside the volume, so the animator is gone before the stop first meets the bus.
    Bus& bus = NewBus(kInsideStop - 10);
    engine::Component::Destroy(bus.GetObject().GetComponent<engine::Animator>());
    Step();
    bus.GetObject().SetPosition(Path(bus).WorldPoint(kInsideStop));
    Step(2);
    // Noticing the bus does not depend on its door; boarding does.
    EXPECT_TRUE(stop->busAtStop);
    RunFor(2.0);
    EXPECT_EQ(Boarded(), 0);
    SendAway(bus);
    RunFor(3.5);
    EXPECT_FALSE(stop->peoples);
    for (auto& person : waiting) EXPECT_TRUE(InPool(*person));
}

TEST_F(BusStop, SomethingElseInTheVolumeOpensNothing) {
    engine::Object* car = Make("car");
    // Kinematic, so the car stays where it is put instead of falling out of the volume.
    car->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    car->AddComponent<engine::BoxCollider>();
    car->SetPosition(stop->GetObject().Position());
    Step(3);
    EXPECT_FALSE(stop->busAtStop);
    EXPECT_GT(stop->stayTimer, 0.0f) << "any collider staying refreshes the hold";
    EXPECT_EQ(Boarded(), 0);
}

TEST_F(BusStop, TakingTheRoadAwayReturnsTheWaitingPeopleAtOnce) {
    manager->RemoveScene();
    Step();
    // One step is enough here; the three-second wait applies when a bus drives off, not when the
    // road goes.
    for (auto& person : waiting) EXPECT_TRUE(InPool(*person));
}

}  // namespace
}  // namespace game
