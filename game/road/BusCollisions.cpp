// The half of the bus that meets the road's hazards: knocks, wrecks and the revive.
#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Random.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/core/ObjectPoolManager.h"
#include "game/core/SoundManager.h"
#include "game/core/UserSettings.h"
#include "game/road/AssignTrapType.h"
#include "game/road/Bus.h"
#include "game/road/BusManager.h"
#include "game/road/CrowdAlBulls.h"
#include "game/road/PeopleControl.h"
#include "game/road/TrapBase.h"

namespace game {

namespace {

constexpr float kHitSpeed = 2.0f;
constexpr float kRemoveAfter = 4.0f;
// A swing turns the bus by 20 x 2 x 0.06, about 2.4 in Rotate's angle unit, and the next one turns
// it back by as much. An even kSwings therefore ends roughly level, while an odd one would leave a
// tilt. With the equal pause after each swing, the shake lasts about 6 x 0.12 = 0.72 seconds.
constexpr float kShakeIntensity = 2.0f;
constexpr float kShakeTurnRate = 20.0f;
constexpr float kSwingSeconds = 0.06f;
constexpr int kSwings = 6;
constexpr float kRagdollDelay = 0.1f;
constexpr float kRagdollPush = 0.1f;
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);

BusManager* Manager() {
    GameManager* game = GameManager::Instance();
    return game ? game->BusManager() : nullptr;
}

ObjectPoolManager* Pools() {
    GameManager* game = GameManager::Instance();
    return game ? game->ObjectPoolManager() : nullptr;
}

bool Vibrates() {
    UserSettings* settings = UserSettings::Instance();
    return settings && settings->VibrationOn();
}

void PlaySound(const char* name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(name, 1.0f);
}

// Gravity stays off only while the blow is struck, so the push is not bent by it.
void Knock(engine::Object& hit, const glm::vec3& impulse, const glm::vec3& spin) {
    auto* body = hit.GetComponent<engine::Rigidbody>();
    if (!body) return;
    // With a mass of 1 the impulse equals the change in velocity, so the numbers at the calls read
    // as speeds whatever mass the hazard was set up with.
    body->SetMass(1.0f);
    body->SetUseGravity(false);
    body->AddForce(impulse, engine::ForceMode::Impulse);
    body->SetAngularVelocity(spin);
    body->SetUseGravity(true);
}

void StopRunning(engine::Object& hit) {
    if (auto* animator = hit.GetComponentInChildren<engine::Animator>()) animator->SetFloat("speed", 0.0f);
}

}  // namespace

void Bus::OnTriggerEnter(engine::Collider& other) {
    engine::Object& hazard = other.GetObject();
    if (!hazard.CompareTag("Trap")) return;
    // The hazard turns solid, so the next contact is a collision.
    if (auto* collider = hazard.GetComponent<engine::Collider>()) collider->SetIsTrigger(false);
    // A kinematic body ignores forces, so without this Knock's impulse would not move the hazard.
    if (auto* body = hazard.GetComponent<engine::Rigidbody>()) body->SetIsKinematic(false);
}

void Bus::OnCollisionEnter(const engine::Collision& collision) {
    engine::Object& hit = collision.GetObject();
    // A wrecked bus is past harm: a second trap in the same step must not wreck it again.
    if (isWrecked || !hit.CompareTag("Trap") || !hit.Parent()) return;
    // Set before the trap type is looked up, so a trap with no AssignTrapType above it still
    // changes the bus's speed.
    currentSpeed = kHitSpeed;
    auto* assign = hit.GetComponentInParent<AssignTrapType>();
    if (!assign) return;
    const glm::vec3 p = collision.contacts.empty() ? hit.Position() : collision.contacts.front().point;
    // d points from the contact to the bus, so kUp - d pushes up and away from the bus. With the
    // bus at (0, 0, 0) and the contact at (0, 0.5, 2), kUp - d is (0, 1.5, 2), and the big
    // animal's factor of 4 gives an impulse of (0, 6, 8).
    const glm::vec3 d = GetObject().Position() - p;
    switch (assign->currentTrapType) {
        case TrapType::BigAnimalTrap: {
            StartShake();
            auto* herd = hit.GetComponentInParent<CrowdAlBulls>();
            if (herd) herd->ChangeState(&hit);
            StopRunning(hit);
            // Losing the tag makes a hazard count once: later contacts with the same object fail
            // the tag test at the top, so they neither shake the bus nor throw another passenger.
            hit.SetTag("Untagged");
            Knock(hit, 4.0f * (kUp - d), {2, 2, 6});
            if (herd) herd->Disappear(&hit);
            ThrowOffOne();
            break;
        }
        case TrapType::SmallAnimalTrap:
            StartShake();
            hit.SetTag("Untagged");
            if (auto* hazard = hit.GetComponentInParent<TrapBase>()) hazard->ChangeState(&hit);
            if (BusManager* manager = Manager()) manager->DestroyLater(&hit, kRemoveAfter);
            ThrowOffOne();
            break;
        case TrapType::PeoPleTrap:
            StartShake();
            hit.SetTag("Untagged");
            if (auto* hazard = hit.GetComponentInParent<TrapBase>()) hazard->ChangeState(&hit);
            StopRunning(hit);
            // This is a velocity for the ragdoll, not an impulse, and the tripled kUp makes the
            // flight steeper. With d at (0, 0, -2) it is 5 x (0, 3, 2) = (0, 15, 10).
            LaunchStruckPerson(&hit, 5.0f * (3.0f * kUp - d));
            if (BusManager* manager = Manager()) manager->DestroyLater(&hit, kRemoveAfter);
            ThrowOffOne();
            break;
        case TrapType::BuildingWreckTrap:
            StartShake();
            hit.SetTag("Untagged");
            hit.SetParent(nullptr, true);
            Knock(hit, 6.0f * (kUp - d), {5, 5, 8});
            if (BusManager* manager = Manager()) manager->DestroyLater(&hit, kRemoveAfter);
            ThrowOffOne();
            break;
        case TrapType::IndestructibleTrap:
        case TrapType::DisappearTrap:
            Wreck(hit);
            break;
        default:
            break;
    }
}

void Bus::StartShake() { StartRoutine(Shake()); }

engine::Routine Bus::Shake() {
    PlaySound("car_hit");
    if (Vibrates()) engine::Services::Haptics().PlayEmphasis(1.0f, 0.5f);
    float intensity = kShakeIntensity;
    for (int swing = 0; swing < kSwings; ++swing) {
        intensity = -intensity;
        const float began = engine::Time::TimeSinceStart();
        while (engine::Time::TimeSinceStart() - began < kSwingSeconds) {
            GetObject().Rotate(glm::vec3(0.0f, 0.0f, kShakeTurnRate * intensity * engine::Time::DeltaTime()));
            co_await engine::NextFrame();
        }
        co_await engine::WaitForSeconds(kSwingSeconds);
    }
    // A knock never froze the game, so its end thaws nothing: a wreck within the shake stays frozen.
}

// Takes the first child of the seats, so a knock costs at most one passenger and an empty bus
// loses nobody. Detaching the person moves the next one to index 0 for the following knock.
void Bus::ThrowOffOne() {
    engine::Object* seats = sits.Get();
    if (!seats || seats->ChildCount() == 0) return;
    engine::Object* person = seats->Child(0);
    person->SetParent(nullptr, true);
    const engine::Object& bus = GetObject();
    LaunchRagdoll(person, 20.0f * (bus.Forward() + kUp));
    BusManager* manager = Manager();
    if (!manager) return;
    if (engine::Object* anchor = emoteAnchor.Get()) {
        const Emote emote = engine::Random::RangeInclusive(0, 1) == 0 ? Emote::angry : Emote::angryscream;
        const glm::vec3 at = person->Position();
        manager->CreatePhiz(emote, anchor, {at.x, anchor->Position().y, at.z});
    }
    // The manager keeps the timer: a wreck right after must not strand this person outside the pool.
    manager->ReturnPersonLater(person, kRemoveAfter);
}

void Bus::Wreck(engine::Object& hit) {
    isWrecked = true;
    // The delayed respawn lifts this freeze when it replaces the bus, or ReviveAds does if it gets
    // there first.
    GameState::Freeze(GameState::FreezeReason::Wreck);
    isAccelerating = false;
    currentSpeed = 0.0f;
    PlaySound("crash_car");
    // The service clamps the amplitude to its range.
    if (Vibrates()) engine::Services::Haptics().PlayConstant(1.5f, 0.0f, 1.0f);
    BreakUpBody();
    // The handles are gathered before anyone is detached, because detaching shifts the remaining
    // children. With A, B and C seated, detaching A inside this loop would move B to index 0 while
    // i went on to 1, and B would be skipped.
    if (engine::Object* seats = sits.Get())
        for (int i = 0; i < seats->ChildCount(); ++i) lostPassengers.emplace_back(seats->Child(i));
    for (auto& lost : lostPassengers) {
        engine::Object* person = lost.Get();
        if (!person) continue;
        person->SetParent(nullptr, true);
        LaunchRagdoll(person, 12.0f * engine::Random::InsideUnitSphere() + 10.0f * kUp);
    }
    engine::Object::Destroy(&hit);
    BusManager* manager = Manager();
    if (manager) {
        if (engine::Object* anchor = emoteAnchor.Get()) manager->CreatePhiz(Emote::yawn, anchor, anchor->Position());
        // This only schedules the replacement, so the wrecked bus stays current during the delay
        // and ReviveAds can still cancel it. The obstacle is null because the hazard was destroyed
        // just above.
        manager->CreateNewBus(current, nullptr);
    }
    if (!lostPassengers.empty()) ShowRevivePrompt();
}

void Bus::BreakUpBody() {
    engine::Object* shell = body.Get();
    if (!shell) return;
    for (auto* part : shell->GetComponentsInChildren<engine::BoxCollider>()) {
        part->SetEnabled(true);
        engine::Object& piece = part->GetObject();
        piece.SetParent(nullptr, true);
        // A part that already has a body is detached but not thrown.
        if (piece.GetComponent<engine::Rigidbody>()) continue;
        auto* flying = piece.AddComponent<engine::Rigidbody>();
        flying->SetIsKinematic(false);
        flying->AddForce(20.0f * engine::Random::InsideUnitSphere(), engine::ForceMode::Impulse);
        // The piece is no longer a child of the bus, so this handle is what lets ReleaseWreck
        // destroy it.
        debris.emplace_back(&piece);
    }
    // Done last, because pieces still attached would be hidden along with the shell.
    shell->SetActive(false);
}

// The star is the first child of the person's first child, and both levels are tested because
// either may be missing. PreparePerson hides it again when the person is reused.
void Bus::LaunchRagdoll(engine::Object* person, const glm::vec3& velocity) {
    if (!person) return;
    // The star burst shows only while a passenger flies.
    if (person->ChildCount() > 0 && person->Child(0)->ChildCount() > 0) person->Child(0)->Child(0)->SetActive(true);
    LaunchStruckPerson(person, velocity);
}

void Bus::LaunchStruckPerson(engine::Object* person, const glm::vec3& velocity) {
    if (!person) return;
    // A seated person may still be walking to its seat; a thrown one walks nowhere.
    if (auto* walker = person->GetComponent<PeopleControl>()) walker->StopAllRoutines();
    for (auto* joint : person->GetComponentsInChildren<engine::CharacterJoint>()) {
        if (auto* part = joint->GetComponent<engine::Rigidbody>()) part->SetIsKinematic(false);
        if (auto* collider = joint->GetComponent<engine::Collider>()) collider->SetEnabled(true);
    }
    if (auto* animator = person->GetComponentInChildren<engine::Animator>()) StartRoutine(Ragdoll(animator, velocity));
}

// Waits briefly, then holds the body at the given velocity for about kRagdollPush seconds and
// stops it, leaving the rest to physics. A velocity of (0, 20, 20) carries it about 2 units up and
// 2 along. The handles are tested again after the waits because the person may be gone by then.
engine::Routine Bus::Ragdoll(engine::Handle<engine::Animator> animator, glm::vec3 velocity) {
    co_await engine::WaitForSeconds(kRagdollDelay);
    if (!animator) co_return;
    // A running animator would keep posing the limbs against the physics.
    animator->SetEnabled(false);
    engine::Handle<engine::Rigidbody> body = animator->GetObject().GetComponentInChildren<engine::Rigidbody>();
    if (body) body->SetIsKinematic(false);
    float remaining = kRagdollPush;
    while (true) {
        if (!body) co_return;
        body->SetVelocity(velocity);
        body->SetAngularVelocity({engine::Random::RangeInclusive(0.0f, 1.0f), engine::Random::RangeInclusive(0.0f, 1.0f),
                                  engine::Random::RangeInclusive(0.0f, 3.0f)});
        remaining -= engine::Time::FixedDeltaTime();
        co_await engine::NextFixedStep();
        if (remaining <= 0.0f) break;
    }
    if (body) body->SetVelocity(glm::vec3(0.0f));
}

void Bus::ShowRevivePrompt() {
    revivePromptTime = engine::Time::TimeSinceStart();
    revivePromptOn = true;
}

// Closes the prompt only; the respawn scheduled by Wreck still comes.
void Bus::CloseReviveBtn() {
    if (!revivePromptOn) return;
    revivePromptTime = 0.0f;
    revivePromptOn = false;
}

void Bus::ReviveAds() {
    BusManager* manager = Manager();
    // The reward belongs to this wreck: once the bus has been replaced, a late one does nothing.
    if (!isWrecked || !manager || manager->currentBus() != &GetObject()) {
        engine::Log::Warning("a revive for a bus that is no longer wrecked is ignored");
        return;
    }
    // Must come before the new bus is made: a respawn left pending would later destroy that bus
    // and put another in its place.
    manager->CancelRespawn();
    revivePromptOn = false;
    // The revive restarts at the bus's current point itself, whereas the delayed respawn steps
    // back along the path.
    engine::Object* newBus = manager->CreateNewBusNow(current, false);
    const glm::vec3 crashPoint = GetObject().Position();
    // One person is prepared for each lost passenger, so five lost means five sent from the crash
    // point to the new bus.
    for (std::size_t i = 0; newBus && i < lostPassengers.size(); ++i) {
        PeopleControl* person = manager->PreparePerson([&](engine::Object& p) { p.SetPosition(crashPoint); });
        if (person) person->StartMove(newBus);
    }
    // The cancelled respawn would have lifted the freeze, so it has to be lifted here.
    GameState::Unfreeze(GameState::FreezeReason::Wreck);
}

void Bus::OnDestroy() { ReleaseWreck(); }

// Passengers and debris were detached in the wreck, so destroying the bus does not take them
// along. A person with no PeopleControl, or with no pool to go to, is only hidden.
void Bus::ReleaseWreck() {
    ObjectPoolManager* pools = Pools();
    for (auto& lost : lostPassengers) {
        engine::Object* person = lost.Get();
        if (!person) continue;
        person->SetActive(false);
        if (auto* walker = person->GetComponent<PeopleControl>(); walker && pools)
            pools->ReturnToParent(BusManager::kPeoplePool, walker);
    }
    for (auto& piece : debris) engine::Object::Destroy(piece.Get());
}

}  // namespace game
