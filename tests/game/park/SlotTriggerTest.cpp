/*
 * Moves tagged bodies on and off a slot's trigger pad and checks that the queue path, the pad's
 * colour and the door follow. SetUp builds the pad with its sprite and door, then initialises and
 * unlocks the slot. StepOn and StepOff move a body and run a few frames, so the trigger can react
 * before a test looks. Later tests hand the pad over to staff and lock and unlock a ticket gate.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/park/Door.h"
#include "game/park/TicketGate.h"
#include "tests/game/park/ParkSceneFixture.h"

namespace game {
namespace {

class ServicePad : public testing::ParkScene {
protected:
    void SetUp() override {
        ParkScene::SetUp();
        ride = MakeFacility(5, {10, 0, 10}, 4);
        path = ride.paths[0];
        pad = ride.slots[0]->slot.Get();
        engine::Object& padNode = pad->GetObject();
        auto* box = padNode.AddComponent<engine::BoxCollider>();
        box->SetSize({1.6f, 2, 1.6f});
        // Lifting the centre by half the height puts the box's base at the pad's origin. Walkers
        // are raised by the same 1 unit, so the two boxes overlap fully in height.
        box->SetCenter({0, 1, 0});
        box->SetIsTrigger(true);
        sprite = Make("Sprite", &padNode)->AddComponent<engine::SpriteRenderer>();
        engine::Object* doorNode = Make("door", &padNode);
        door = doorNode->AddComponent<Door>();
        pad->slotItem = door;
        ride.slots[0]->Init(*ride.facility, 0);
        ride.slots[0]->SetUnlock(true);
    }
    engine::Object* Walker(const char* tag) {
        engine::Object* o = Make(tag);
        o->SetTag(tag);
        o->SetPosition({0, 1, 0});
        // A kinematic body is not pulled by gravity, so a walker stays exactly where the test puts
        // it.
        o->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        o->AddComponent<engine::BoxCollider>()->SetSize({1, 2, 1});
        return o;
    }
    // Setting a position does not raise a trigger event by itself; the frames after it let physics
    // notice the new overlap.
    void StepOn(engine::Object* o) {
        o->SetPosition(pad->GetObject().Position() + glm::vec3(0, 1, 0));
        Step(3);
    }
    void StepOff(engine::Object* o) {
        o->SetPosition({0, 1, 0});
        Step(3);
    }
    Built ride;
    SlotPath* path = nullptr;
    SlotTrigger* pad = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    Door* door = nullptr;
};

TEST_F(ServicePad, TheAvatarOnThePadServesTurnsItGreenAndOpensTheDoor) {
    engine::Object* avatar = Walker("Player");
    StepOn(avatar);
    EXPECT_TRUE(path->isPassing);
    EXPECT_EQ(path->checkPerson.Get(), avatar);
    EXPECT_EQ(sprite->color, (engine::Color{0, 1, 0, 1}));
    RunFor(0.4);
    // The door's x scale shows its state: 0 is open and 1 is closed. The 0.4 seconds are enough
    // for a full swing either way.
    EXPECT_FLOAT_EQ(door->GetObject().LocalScale().x, 0.0f) << "open while serving";
    StepOff(avatar);
    EXPECT_FALSE(path->isPassing);
    EXPECT_FALSE(path->checkPerson);
    EXPECT_EQ(sprite->color, engine::Color::White());
    RunFor(0.4);
    EXPECT_FLOAT_EQ(door->GetObject().LocalScale().x, 1.0f);
}

// The walker has the same body and collider as the avatar's, so only the tag can make the
// difference.
TEST_F(ServicePad, OnlyThePlayerTagCounts) {
    engine::Object* other = Walker("Conductor");
    StepOn(other);
    EXPECT_FALSE(path->isPassing);
    EXPECT_EQ(sprite->color, engine::Color::White());
}

TEST_F(ServicePad, SteppingBackOnWhileTheDoorSwingsTurnsItBackFromWhereItIs) {
    engine::Object* avatar = Walker("Player");
    StepOn(avatar);
    RunFor(0.4);
    StepOff(avatar);
    // A tenth of a second stops the door in mid-swing, with its scale strictly between 0 and 1.
    // Stepping on again must bring the scale down from that value.
    RunFor(0.1);
    const float partway = door->GetObject().LocalScale().x;
    EXPECT_GT(partway, 0.0f);
    EXPECT_LT(partway, 1.0f);
    StepOn(avatar);
    Step();
    EXPECT_LT(door->GetObject().LocalScale().x, partway) << "closing again without a jump";
}

TEST_F(ServicePad, HiredStaffTakeOverThePadForGood) {
    engine::Object* avatar = Walker("Player");
    StepOn(avatar);
    // The staff object has no collider and is never placed on the pad, so the serving goes on
    // because of HireStaff and not through a trigger. The avatar is still on the pad at that
    // moment, which makes its later exit a real test of the takeover.
    engine::Object* staff = Make("staff");
    staff->SetTag("Conductor");
    pad->HireStaff(staff);
    EXPECT_TRUE(pad->staffed);
    EXPECT_EQ(sprite->color, engine::Color::White());
    EXPECT_EQ(path->checkPerson.Get(), staff);
    StepOff(avatar);
    EXPECT_TRUE(path->isPassing) << "the avatar leaving changes nothing";
    EXPECT_EQ(path->checkPerson.Get(), staff);
}

TEST_F(ServicePad, ALockedSlotHidesItsPadAndATicketGateShowsItsClosedTurnstile) {
    auto gate = MakeFacility(0, {-7, 0, -16}, 0);
    engine::Object* slotNode = &gate.slots[0]->GetObject();
    engine::Object* turnstile = Make("autoDoor", slotNode);
    engine::Object* open = Make("Open", turnstile);
    engine::Object* closed = Make("Closed", turnstile);
    auto* ticketGate = slotNode->AddComponent<TicketGate>();
    // The gate sits on the existing slot's node and uses the same trigger pad, so locking it hides
    // that pad.
    ticketGate->slot = gate.slots[0]->slot.Get();
    ticketGate->autoDoor = turnstile;
    ticketGate->Init(*gate.facility, 0);
    ticketGate->SetUnlock(false);
    EXPECT_FALSE(ticketGate->slot->GetObject().ActiveSelf());
    EXPECT_FALSE(open->ActiveSelf());
    EXPECT_TRUE(closed->ActiveSelf());
    // A locked gate is not among the park's entry paths; unlocking it adds exactly one.
    EXPECT_TRUE(park->EntryPaths().empty());
    ticketGate->SetUnlock(true);
    EXPECT_TRUE(ticketGate->slot->GetObject().ActiveSelf());
    EXPECT_TRUE(open->ActiveSelf());
    EXPECT_FALSE(closed->ActiveSelf());
    EXPECT_EQ(park->EntryPaths().size(), 1u);
}

}  // namespace
}  // namespace game
