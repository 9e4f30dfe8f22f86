/*
 * Joins a slot's service pad to its unlock pad and passes calls on to them. Init sets both up,
 * SetUnlock switches the pad and the slot's look together, and CheckPassWait asks the pad to retry
 * a waiting head.
 */
#include "game/park/SlotQuene.h"

#include "engine/scene/Object.h"
#include "game/park/Facility.h"
#include "game/park/SlotTrigger.h"
#include "game/park/UnlockRegion.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SlotQuene);

void SlotQuene::Init(Facility& facility, int slotNumber) {
    facilityIdx = facility.facilityIdx;
    slotIdx = slotNumber;
    // The path gets its queue before an unlock can send it tourists.
    if (SlotTrigger* pad = slot.Get()) pad->Init(facility);
    if (UnlockRegion* region = unlockRegion.Get()) region->SetInit(facilityIdx, slotIdx, this);
}

void SlotQuene::SetUnlock(bool unlocked) {
    if (SlotTrigger* pad = slot.Get()) pad->SetUnlockState(unlocked);
    SetUnlockView(unlocked);
}

bool SlotQuene::CheckPassWait() {
    SlotTrigger* pad = slot.Get();
    return pad && pad->CheckPassWait();
}

// Does nothing for a plain slot; TicketGate overrides it to switch its door.
void SlotQuene::SetUnlockView(bool) {}

}  // namespace game
