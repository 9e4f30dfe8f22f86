#pragma once
#include "engine/scene/Handle.h"
#include "engine/resources/Reflect.h"

namespace game {

class Facility;
class SlotTrigger;
class UnlockRegion;

// One service slot of a facility: ties its service pad (and through it the queue) to the slot's unlock
// pad and staff hire spot.
class SlotQuene : public engine::Component {
public:
    template <class C>
    static void Reflect(engine::FieldRegistrar<C>& r) {
        r.Field("slot", &SlotQuene::slot).Field("unlockRegion", &SlotQuene::unlockRegion).Field("staff", &SlotQuene::staff);
    }

    void Init(Facility& facility, int slotNumber);
    void SetUnlock(bool unlocked);
    bool CheckPassWait();
    virtual void SetUnlockView(bool unlocked);

    engine::Handle<SlotTrigger> slot;
    engine::Handle<UnlockRegion> unlockRegion;
    engine::Handle<engine::Object> staff;         // the slot's staff hire spot
    int facilityIdx = 0;
    int slotIdx = 0;
};

}  // namespace game
