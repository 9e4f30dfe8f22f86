/*
 * Adds a door to a queue slot and swaps its two child nodes when the slot is locked or unlocked.
 */
#include "game/park/TicketGate.h"

#include "engine/scene/Object.h"
#include "game/park/SlotTrigger.h"
#include "game/park/UnlockRegion.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TicketGate);

void TicketGate::Reflect(engine::FieldRegistrar<TicketGate>& r) {
    SlotQuene::Reflect(r);
    r.Field("autoDoor", &TicketGate::autoDoor);
}

void TicketGate::SetUnlockView(bool unlocked) {
    engine::Object* door = autoDoor.Get();
    // Both children are needed, so a door with fewer stays as it is.
    if (!door || door->ChildCount() < 2) return;
    door->Child(0)->SetActive(unlocked);
    door->Child(1)->SetActive(!unlocked);
}

}  // namespace game
