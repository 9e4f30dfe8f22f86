/*
 * Runs a bus stop from trigger events and from timers that FixedUpdate evaluates. Entry of the bus
 * opens the door and sets busAtStop; stay events keep refilling stayTimer, and its running out
 * counts as the departure, since no exit event is handled. The departure starts the countdown
 * after which ReturnPeople empties the stop.
 */
#include "game/road/ColliderLogic.h"

#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectPoolManager.h"
#include "game/road/BusManager.h"
#include "game/road/PeopleControl.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ColliderLogic);

void ColliderLogic::OnTriggerEnter(engine::Collider& other) {
    engine::Object& bus = other.GetObject();
    if (bus.Name() != kBusName) return;
    busAnimator = bus.GetComponentInChildren<engine::Animator>();
    // doorOpen is set only when an animator is found; without one, MoveEndPos sends nobody to
    // board.
    if (engine::Animator* animator = busAnimator.Get()) {
        animator->SetBool("isOpen", true);
        doorOpen = true;
    }
    boardDelay = 0.0f;
    busAtStop = true;
}

void ColliderLogic::OnTriggerStay(engine::Collider& /*other*/) { stayTimer = kStayHold; }

void ColliderLogic::FixedUpdate() {
    const float dt = engine::Time::FixedDeltaTime();
    // The countdown holds while a bus is at the stop and later resumes from the value it had.
    if (isDisapper && !busAtStop) {
        if (disappearTimer < 0.0f) {
            isDisapper = false;
            ReturnPeople();
            return;
        }
        disappearTimer -= dt;
    }
    if (busAtStop && stayTimer > 0.0f) stayTimer -= dt;
    MoveStartPos();
    if (busAtStop && boardDelay > 0.0f) boardDelay -= dt;
    if (engine::Object* bus = tran.Get()) MoveEndPos(bus);
}

void ColliderLogic::MoveStartPos() {
    // The door closes once the bus has gone, whether or not anyone is still waiting.
    if (!busAtStop || stayTimer > 0.0f) return;
    busAtStop = false;
    if (engine::Animator* animator = busAnimator.Get()) animator->SetBool("isOpen", false);
    if (!peoples) return;
    for (auto& entry : *peoples) {
        PeopleControl* person = entry.Get();
        if (!person) continue;
        // Each person is halted before the choice: those aboard leave the list, the others get
        // StartMove without a bus.
        person->StopMove();
        if (person->isSuccess)
            entry.Reset();
        else
            person->StartMove();
    }
    isDisapper = true;
}

void ColliderLogic::MoveEndPos(engine::Object* bus) {
    if (!busAtStop || boardDelay > 0.0f || !doorOpen) return;
    // Clearing this flag limits boarding to one call per visit; the animator's isOpen stays true
    // until MoveStartPos.
    doorOpen = false;
    if (!peoples) return;
    for (auto& entry : *peoples)
        if (PeopleControl* person = entry.Get(); person && !person->isSuccess) person->StartMove(bus);
}

void ColliderLogic::OnDestroy() { ReturnPeople(); }

void ColliderLogic::ReturnPeople() {
    if (!peoples) return;
    GameManager* manager = GameManager::Instance();
    ObjectPoolManager* pools = manager ? manager->ObjectPoolManager() : nullptr;
    for (auto& entry : *peoples) {
        PeopleControl* person = entry.Get();
        // A person who boarded belongs to the bus now, which hands it back itself.
        if (!person || person->isSuccess) continue;
        // Hiding comes before the pool check, so people vanish even when there is no pool manager.
        person->GetObject().SetActive(false);
        if (pools) pools->ReturnToParent(BusManager::kPeoplePool, person);
    }
    // With the list gone, a later call, such as the one from OnDestroy, returns at once.
    peoples.reset();
}

}  // namespace game
