/*
 * Strikes a parked bus with hazards and checks what each kind does to its speed, passengers,
 * freeze state, sound and vibration. SetUp puts the bus on point 25 of road 2; the tests then seat
 * people, build a trap and pass it to Hit, which calls the bus's physics hooks directly. Later
 * effects depend on simulated time, above all the return to the pool and the respawn four seconds
 * after a hit. A respawn or revive replaces the bus, so tests keep a pointer to the wrecked one
 * and ask bus() for the current one.
 */
#include <gtest/gtest.h>

#include <span>

#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/services/RecordedHaptics.h"
#include "engine/services/Services.h"
#include "game/core/UserSettings.h"
#include "engine/physics/Collision.h"
#include "game/core/GameState.h"
#include "game/road/AssignTrapType.h"
#include "game/road/Bus.h"
#include "game/road/BusManager.h"
#include "game/road/CrowdAICrab.h"
#include "game/road/PeopleControl.h"
#include "tests/game/road/RoadFixture.h"

namespace game {
namespace {

using Reason = GameState::FreezeReason;

// A bus on road 2 parked on a point far enough along for a respawn to land 10 points back, struck by
// hand-made hazards: each collision comes through the bus's own trigger and collision hooks.
class BusHazardHits : public testing::RoadFixture {
protected:
    // A respawn lands 10 points back, at point 15 from here.
    static constexpr int kCrashPoint = 25;

    void SetUp() override {
        RoadFixture::SetUp();
        BuildStarted(2);
        manager->CreateNewBusNow(kCrashPoint, false);
        Step();
    }

    // Looked up on every call, so it follows a respawn or revive to the new bus.
    Bus* bus() const { return Bus::Instance(); }

    // Seats n fresh people on the bus at once.
    std::vector<engine::Object*> Seat(int n) {
        std::vector<engine::Object*> seated;
        for (int i = 0; i < n; ++i) {
            PeopleControl* person = manager->PreparePerson();
            engine::Object& node = person->GetObject();
            node.SetParent(bus()->sits.Get(), false);
            node.SetLocalPosition({0, 0, 0});
            // Marks the person as having made it aboard, which parenting to the seats alone
            // doesn't do.
            person->isSuccess = true;
            seated.push_back(&node);
        }
        return seated;
    }

    bool Played(const std::string& clip) {
        for (auto& event : engine().Service<engine::AudioSystem>().Journal())
            if (event.clip && event.clip->name == clip) return true;
        return false;
    }

    std::vector<engine::RecordedHaptics::Play> Buzzes() {
        auto* haptics = dynamic_cast<engine::RecordedHaptics*>(&engine::Services::Haptics());
        // With any other haptics service the cast gives null and the list is empty.
        return haptics ? haptics->Plays() : std::vector<engine::RecordedHaptics::Play>{};
    }

    // People back in the pool: hidden under its root.
    int PooledPeople() const {
        engine::Object* root = engine::Object::Find(BusManager::kPeoplePool);
        int parked = 0;
        // Without a pool root the loop doesn't run and the count is 0. Active children and
        // children without a PeopleControl are skipped.
        for (int i = 0; root && i < root->ChildCount(); ++i)
            if (!root->Child(i)->ActiveSelf() && root->Child(i)->GetComponent<PeopleControl>()) ++parked;
        return parked;
    }

    // A hazard of that type a little ahead of the bus: a trap-tagged trigger under its group.
    engine::Object* Trap(TrapType type) {
        engine::Object* group = Make("hazard");
        // The type sits on the parent group, while the tag and the collider sit on the child that
        // is struck.
        group->AddComponent<AssignTrapType>()->currentTrapType = type;
        engine::Object* hit = Make("hit", group);
        hit->SetTag("Trap");
        // It starts as a trigger because Hit expects the bus to turn it solid on entry.
        hit->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        hit->SetPosition(bus()->GetObject().Position() + 3.0f * bus()->GetObject().Forward());
        return hit;
    }

    // The bus drives into the hazard's volume, which turns solid, and then hits it.
    void Hit(engine::Object* hit) {
        auto* collider = hit->GetComponent<engine::Collider>();
        // Entry has to come before the collision, as it is the step that makes the collider solid.
        bus()->OnTriggerEnter(*collider);
        EXPECT_FALSE(collider->IsTrigger());
        const engine::ContactPoint contact{hit->Position()};
        engine::Collision collision;
        collision.collider = collider;
        // The span only refers to the contact, so that local must live until OnCollisionEnter
        // returns.
        collision.contacts = std::span(&contact, 1);
        bus()->OnCollisionEnter(collision);
    }
};

TEST_F(BusHazardHits, ABumpOnlySlowsTheBusToTwo) {
    Seat(3);
    bus()->currentSpeed = 20.0f;
    engine::Object* bump = Trap(TrapType::Default);
    Hit(bump);
    EXPECT_EQ(bus()->currentSpeed, 2.0f);
    EXPECT_EQ(bus()->sits->ChildCount(), 3);
    EXPECT_TRUE(bump->CompareTag("Trap")) << "a bump slows the bus at every contact";
    EXPECT_FALSE(GameState::isFrozen());
}

TEST_F(BusHazardHits, ASmallAnimalThrowsTheFirstPassengerWhoIsBackInThePoolFourSecondsLater) {
    auto seated = Seat(3);
    engine::Object* crabs = Spawn("Prefabs/Hazards/CR_L");
    crabs->SetPosition(bus()->GetObject().Position());
    Step(1);
    auto* crowd = crabs->GetComponent<CrowdAICrab>();
    // A handle rather than a pointer, because the crab is destroyed later and the test checks that
    // it is gone.
    engine::Handle<engine::Object> crab = crowd->peoples[0];
    // Taken before the hit, since the pool may already hold people and only the increase matters.
    const int pooled = PooledPeople();
    Hit(crab.Get());
    EXPECT_EQ(bus()->currentSpeed, 2.0f);
    Step();
    EXPECT_TRUE(Played("car_hit"));
    ASSERT_EQ(Buzzes().size(), 1u);
    EXPECT_EQ(Buzzes()[0].kind, engine::RecordedHaptics::Kind::Emphasis);
    EXPECT_TRUE(crowd->IsHit(crab.Get()));
    EXPECT_FALSE(crab->CompareTag("Trap"));
    EXPECT_EQ(bus()->sits->ChildCount(), 2);
    EXPECT_EQ(seated[0]->Parent(), nullptr) << "the first passenger flies off";
    EXPECT_TRUE(seated[0]->ActiveSelf());
    RunFor(3.9);
    // One frame and 3.9 s make about 3.92 s, still short of four; the next 0.2 s passes it, and
    // the count goes up by one.
    EXPECT_EQ(PooledPeople(), pooled);
    RunFor(0.2);
    EXPECT_EQ(PooledPeople(), pooled + 1);
    EXPECT_FALSE(seated[0]->ActiveSelf());
    EXPECT_FALSE(crab) << "the struck crab is removed";
    EXPECT_FALSE(GameState::isFrozen());
}

TEST_F(BusHazardHits, AWreckWithFiveOnBoardLosesThemAllAndRespawnsTenPointsBackFourSecondsLater) {
    Seat(5);
    // Kept because bus() returns a different bus after the respawn. Once that has happened, this
    // pointer is only compared and no longer followed.
    Bus* wrecked = bus();
    const int pooled = PooledPeople();
    Hit(Trap(TrapType::IndestructibleTrap));
    EXPECT_TRUE(GameState::IsFrozenBy(Reason::Wreck));
    EXPECT_EQ(wrecked->lostPassengers.size(), 5u);
    EXPECT_EQ(wrecked->sits->ChildCount(), 0);
    EXPECT_TRUE(wrecked->revivePromptOn);
    EXPECT_FALSE(wrecked->body->ActiveSelf());
    EXPECT_FALSE(wrecked->debris.empty());
    Step();
    EXPECT_TRUE(Played("crash_car"));
    ASSERT_EQ(Buzzes().size(), 1u);
    EXPECT_EQ(Buzzes()[0].kind, engine::RecordedHaptics::Kind::Constant);
    EXPECT_EQ(Buzzes()[0].amplitude, 1.0f) << "the service clamps the wreck's 1.5";
    EXPECT_EQ(Buzzes()[0].durationSeconds, 1.0f);
    RunFor(3.9);
    EXPECT_EQ(bus(), wrecked) << "no respawn before 4 s";
    EXPECT_TRUE(wrecked->revivePromptOn);
    RunFor(0.2);
    ASSERT_NE(bus(), nullptr);
    EXPECT_NE(bus(), wrecked);
    EXPECT_EQ(bus()->current, kCrashPoint - 10);
    EXPECT_EQ(PooledPeople(), pooled + 5);
    EXPECT_FALSE(GameState::isFrozen());
}

TEST_F(BusHazardHits, ARevivePutsANewBusAtTheCrashPointAndFiveFreshPeopleRunToIt) {
    Seat(5);
    Bus* wrecked = bus();
    Hit(Trap(TrapType::IndestructibleTrap));
    // Ten frames are far less than the four seconds to the respawn, so the revive arrives in time
    // to cancel it.
    Step(10);
    wrecked->ReviveAds();
    EXPECT_FALSE(GameState::isFrozen());
    Step(1);
    Bus* revived = bus();
    ASSERT_NE(revived, nullptr);
    EXPECT_NE(revived, wrecked);
    EXPECT_EQ(revived->current, kCrashPoint);
    // Runs past the moment when the respawn would have come, and gives the five people time to
    // reach the bus.
    RunFor(6.0);
    EXPECT_EQ(revived->sits->ChildCount(), 5) << "five fresh people boarded the new bus";
    EXPECT_EQ(bus(), revived) << "the cancelled respawn never replaced it";
}

TEST_F(BusHazardHits, WithVibrationOffAWreckStillSoundsButDoesNotBuzz) {
    UserSettings::Instance()->SetVibrationOn(false);
    // Nobody is seated here, so the wreck has no passengers to throw out and no revive to offer.
    Hit(Trap(TrapType::DisappearTrap));
    Step();
    EXPECT_TRUE(Played("crash_car"));
    EXPECT_TRUE(Buzzes().empty());
    EXPECT_FALSE(bus()->revivePromptOn) << "nobody was thrown out, so there is nothing to revive";
}

TEST_F(BusHazardHits, TwoTrapsInOneStepWreckOnce) {
    Seat(5);
    Bus* wrecked = bus();
    engine::Handle<engine::Object> first = Trap(TrapType::IndestructibleTrap);
    engine::Handle<engine::Object> second = Trap(TrapType::DisappearTrap);
    Hit(first.Get());
    // No step runs between the two hits, so the bus has to ignore the second from the state the
    // first one left behind.
    Hit(second.Get());
    EXPECT_EQ(wrecked->lostPassengers.size(), 5u);
    Step(1);
    // The trap that caused the wreck is removed within one frame, while the ignored one stays,
    // which tells the two contacts apart.
    EXPECT_FALSE(first);
    EXPECT_TRUE(second) << "the second contact was ignored";
    RunFor(4.2);
    // One wreck gives one respawn: the bus stands at 15, not 5.
    EXPECT_EQ(bus()->current, kCrashPoint - 10);
}

TEST_F(BusHazardHits, AKnockAndAWreckWithinTheShakeLeaveTheBusFrozenUntilTheRespawn) {
    Seat(2);
    // This knock starts a short freeze of its own, and the wreck that follows freezes the bus
    // while it still lasts.
    Hit(Trap(TrapType::BuildingWreckTrap));
    Hit(Trap(TrapType::IndestructibleTrap));
    RunFor(1.5);  // the shake is over after about 0.72 s
    // The end of the shake must not lift the freeze that belongs to the wreck.
    EXPECT_TRUE(GameState::IsFrozenBy(Reason::Wreck));
    // Makes 4.5 s in all, past the respawn, which is what ends the wreck's freeze.
    RunFor(3.0);
    EXPECT_FALSE(GameState::isFrozen());
}

TEST_F(BusHazardHits, ALateReviveRewardDoesNothing) {
    Hit(Trap(TrapType::IndestructibleTrap));
    RunFor(4.2);
    // The reward comes after the respawn: the bus it reaches is the new one, which was never wrecked.
    Bus* respawned = bus();
    respawned->ReviveAds();
    Step(1);
    // Both the same bus and the same point are checked: a revive would have replaced the bus.
    EXPECT_EQ(bus(), respawned);
    EXPECT_EQ(respawned->current, kCrashPoint - 10);
}

}  // namespace
}  // namespace game
