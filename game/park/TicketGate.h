#pragma once
#include "game/park/SlotQuene.h"

namespace game {

// A booth of the entry gate: its turnstile shows open (child 0) once the booth is unlocked, closed
// (child 1) before.
class TicketGate : public SlotQuene {
public:
    static void Reflect(engine::FieldRegistrar<TicketGate>& r);

    void SetUnlockView(bool unlocked) override;

    engine::Handle<engine::Object> autoDoor;
};

}  // namespace game
