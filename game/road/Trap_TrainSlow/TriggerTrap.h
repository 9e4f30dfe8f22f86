#pragma once
#include "game/road/TriggerTrap.h"

namespace game::Trap_TrainSlow {

// The level crossing's volume: it starts the train of the crossing it sits in.
class TriggerTrap : public game::TriggerTrap {
public:
    static void Reflect(engine::FieldRegistrar<TriggerTrap>& r);

protected:
    game::TrapBase* Hazard() const override;
};

}  // namespace game::Trap_TrainSlow
