/*
 * Runs a person's walks as routines that call StepTowards once per fixed step until it reports
 * arrival. The public start calls stop the running routines before they start their own, so one
 * walk at a time moves the node. Boarding carries on into SitDownRoutine, which hangs the person
 * under the bus's seats and ends with the animator off; WalkToPointRoutine turns it on again.
 * isSuccess, set at the bus door, decides whether StopMove can still cancel.
 */
#include "game/road/PeopleControl.h"

#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Random.h"
#include "engine/time/Time.h"
#include "game/core/SoundManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PeopleControl);

engine::Handle<PeopleControl> PeopleControl::last;

namespace {

constexpr float kWalkBackSpeed = 1.0f;
constexpr float kRunSpeed = 20.0f;
constexpr float kSeatSpeed = 5.0f;
constexpr float kWalkOffSpeed = 10.0f;
constexpr int kBusLayoutChild = 3;  // the bus template's "Bus" node, which holds "Getoff" and "Sits"

// Index 3 needs at least 4 children, so a shorter layout gives null, just as a null bus does.
engine::Object* BusPart(engine::Object* bus, const char* name) {
    if (!bus || bus->ChildCount() <= kBusLayoutChild) return nullptr;
    return bus->Child(kBusLayoutChild)->FindChild(name);
}

}  // namespace

void PeopleControl::Awake() { last = this; }

// The waiting place is wherever the person stands in the world when enabled, so enabling it again
// elsewhere changes where it walks back to.
void PeopleControl::OnEnable() {
    animator = GetObject().GetComponentInChildren<engine::Animator>();
    startPos = GetObject().Position();
}

void PeopleControl::SetSpeed(float value) {
    if (engine::Animator* a = animator.Get()) a->SetFloat("speed", value);
}

bool PeopleControl::StepTowards(const glm::vec3& goal, float speed, Space space) {
    engine::Object& self = GetObject();
    const glm::vec3 from = space == Space::World ? self.Position() : self.LocalPosition();
    const glm::vec3 delta = goal - from;
    const float distance = glm::length(delta);
    // Arrival is tested before the move, so the step that reaches the goal still returns false and
    // the next call returns true.
    if (distance <= kArrivalRadius) return true;
    const float dt = engine::Time::FixedDeltaTime();
    const glm::vec3 to = engine::MoveTowards(from, goal, speed * dt);
    glm::vec3 facing = space == Space::World ? delta : glm::vec3(delta.x, goal.y, delta.z);
    // A vector of almost no length gives no direction to look in, so the rotation is then left
    // alone.
    const bool turn = glm::length(facing) > 1e-5f;
    if (space == Space::World) {
        self.SetPosition(to);
        // The turn is blended: with a fixed step of 0.02 s, for instance, the factor is 0.2 each
        // step.
        if (turn) self.SetRotation(engine::Nlerp(self.Rotation(), engine::LookRotation(facing), dt * 10.0f));
    } else {
        self.SetLocalPosition(to);
        if (turn) self.SetLocalRotation(engine::Nlerp(self.LocalRotation(), engine::LookRotation(facing), dt * 10.0f));
    }
    return false;
}

glm::vec3 PeopleControl::RandomSeatPoint(const glm::vec3& size) const {
    // A size.x of 4 gives x between -2 and 2; a zero size gives the node's own origin.
    const float x = engine::Random::RangeInclusive(-size.x / 2.0f, size.x / 2.0f);
    const float z = engine::Random::RangeInclusive(-size.z / 2.0f, size.z / 2.0f);
    return {x, 0.0f, z};
}

// A new walk replaces the one under way, so a person turned back and then called again by a
// returning bus does not walk two ways at once.
void PeopleControl::StartMove() {
    StopAllRoutines();
    StartRoutine(WalkBackRoutine());
}

void PeopleControl::StartMove(engine::Object* bus) {
    StopAllRoutines();
    StartRoutine(BoardBusRoutine(bus));
}

void PeopleControl::StartMovePos(engine::Object* point, engine::Object* /*door*/, Arrived callback) {
    StopAllRoutines();
    StartRoutine(WalkToPointRoutine(point, std::move(callback)));
}

void PeopleControl::StopMove() {
    if (!isSuccess) StopAllRoutines();
}

engine::Routine PeopleControl::WalkBackRoutine() {
    SetSpeed(kWalkBackSpeed);
    while (!StepTowards(startPos, walkSpeed / 3.0f, Space::World)) co_await engine::NextFixedStep();
    SetSpeed(0.0f);
}

engine::Routine PeopleControl::BoardBusRoutine(engine::Handle<engine::Object> bus) {
    SetSpeed(kRunSpeed);
    while (true) {
        engine::Object* door = BusPart(bus.Get(), "Getoff");
        if (!door) co_return;  // the bus went before the person reached it
        // The door moves with the bus, so its point is read again each step, at the person's own height.
        const glm::vec3 goal{door->Position().x, GetObject().Position().y, door->Position().z};
        if (StepTowards(goal, walkSpeed, Space::World)) break;
        co_await engine::NextFixedStep();
    }
    // Set before the walk to the seat starts, so a StopMove during that walk leaves it running.
    isSuccess = true;
    seatArea = BusPart(bus.Get(), "Sits");
    if (!seatArea) co_return;
    co_await engine::WaitForRoutine(StartRoutine(SitDownRoutine()));
}

engine::Routine PeopleControl::SitDownRoutine() {
    SetSpeed(kSeatSpeed);
    engine::Object* seats = seatArea.Get();
    if (!seats) co_return;
    // The person is hung under the seats before walking because the seat point is in their local
    // space, which moves with the bus.
    GetObject().SetParent(seats, true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX("checkIn", 1.0f);
    const auto* box = seats->GetComponent<engine::BoxCollider>();
    const glm::vec3 seat = RandomSeatPoint(box ? box->Size() : glm::vec3(0.0f));
    while (!StepTowards(seat, walkSpeed, Space::Local)) co_await engine::NextFixedStep();
    SetSpeed(0.0f);
    // The animator gets a frame with speed 0 before it is switched off.
    co_await engine::NextFrame();
    // A seated person freezes in its pose.
    if (engine::Animator* a = animator.Get()) a->SetEnabled(false);
}

engine::Routine PeopleControl::WalkToPointRoutine(engine::Handle<engine::Object> point, Arrived callback) {
    if (engine::Animator* a = animator.Get()) a->SetEnabled(true);
    SetSpeed(kWalkOffSpeed);
    // If the point is already gone, the routine ends here without calling back.
    if (!point) co_return;
    const glm::vec3 goal = point->Position();
    while (!StepTowards(goal, walkSpeed, Space::World)) co_await engine::NextFixedStep();
    // The point may vanish during the walk, so its handle is read again; the callback runs either
    // way.
    if (engine::Object* at = point.Get()) GetObject().SetParent(at, true);
    SetSpeed(0.0f);
    if (callback) callback(&GetObject());
}

}  // namespace game
