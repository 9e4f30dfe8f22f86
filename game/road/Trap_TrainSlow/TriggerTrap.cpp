/*
 * Narrows the search for a hazard to a TrainSlow on the direct parent; the base class still does
 * the entry test and the waking, through the overridden Hazard.
 */
#include "game/road/Trap_TrainSlow/TriggerTrap.h"

#include "engine/scene/Object.h"
#include "game/road/TrainSlow.h"

namespace game::Trap_TrainSlow {

// The qualified name tells this component from its base, which is also called TriggerTrap.
[[maybe_unused]] static const bool kRegistered = engine::RegisterComponent<TriggerTrap>("Trap_TrainSlow.TriggerTrap");

void TriggerTrap::Reflect(engine::FieldRegistrar<TriggerTrap>& r) {
    r.Field("triggered", static_cast<bool TriggerTrap::*>(&game::TriggerTrap::triggered));
}

game::TrapBase* TriggerTrap::Hazard() const {
    engine::Object* parent = GetObject().Parent();
    return parent ? parent->GetComponent<TrainSlow>() : nullptr;
}

}  // namespace game::Trap_TrainSlow
