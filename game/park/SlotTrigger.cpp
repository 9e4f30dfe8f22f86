/*
 * Starts and stops the serving of a path as a checker steps on or off the pad. Trigger events from
 * the avatar set the path's checkPerson and call StartPass or StopPass. Hiring staff fills the
 * same role for good, after which the avatar's steps no longer count.
 */
#include "game/park/SlotTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "game/park/Facility.h"
#include "game/park/Park.h"
#include "game/park/SlotItem.h"
#include "game/park/SlotPath.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SlotTrigger);

void SlotTrigger::Reflect(engine::FieldRegistrar<SlotTrigger>& r) {
    r.Field("slotItem", &SlotTrigger::slotItem).Field("slotPath", &SlotTrigger::slotPath);
}

void SlotTrigger::Init(Facility& facility) {
    spriteRenderer = GetObject().GetComponentInChildren<engine::SpriteRenderer>(true);
    facilityIdx = facility.facilityIdx;
    if (SlotPath* path = slotPath.Get()) path->SetType(&facility, &GetObject());
}

void SlotTrigger::SetUnlockState(bool unlocked) {
    GetObject().SetActive(unlocked);
    // A locked pad is only switched off. An unlocked one adds its path to the park before asking
    // for tourists to fill it.
    if (!unlocked) return;
    Park* park = Park::Current();
    SlotPath* path = slotPath.Get();
    if (!park || !path) return;
    park->AddPathToPark(path);
    park->CallToQuene(path);
}

void SlotTrigger::HireStaff(engine::Object* staffObject) {
    // From here on IgnoresCollider turns the avatar away, so its leaving the pad cannot clear the
    // hired checker or stop the path.
    staffed = true;
    SetPadColor(false);
    if (SlotPath* path = slotPath.Get()) {
        path->checkPerson = staffObject;
        path->StartPass();
    }
    if (SlotItem* item = slotItem.Get()) item->DoTrigger();
}

bool SlotTrigger::CheckPassWait() {
    SlotPath* path = slotPath.Get();
    return path && path->CheckPassWait();
}

bool SlotTrigger::IgnoresCollider(const engine::Collider& other) const {
    return staffed || !other.GetObject().CompareTag(playerTag);
}

void SlotTrigger::OnTriggerEnter(engine::Collider& other) {
    if (IgnoresCollider(other)) return;
    if (SlotItem* item = slotItem.Get()) item->DoTrigger();
    SetPadColor(true);
    if (SlotPath* path = slotPath.Get()) {
        // Set before StartPass, because a standing head is served inside that call and
        // ServeTourist reads who is checking.
        path->checkPerson = &other.GetObject();
        path->StartPass();
    }
}

void SlotTrigger::OnTriggerExit(engine::Collider& other) {
    if (IgnoresCollider(other)) return;
    if (SlotItem* item = slotItem.Get()) item->UndoTrigger();
    SlotPath* path = slotPath.Get();
    // Without a checker, CheckPassWait stops handing over the head. A serve already under way
    // still finishes.
    if (path) path->checkPerson = nullptr;
    SetPadColor(false);
    if (path) path->StopPass();
}

void SlotTrigger::SetPadColor(bool serving) {
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get())
        sprite->color = serving ? engine::Color{0.0f, 1.0f, 0.0f, 1.0f} : engine::Color::White();
}

}  // namespace game
