/*
 * Registers BigPlan and adds plan to the shared trap fields.
 */
#include "game/road/BigPlan.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BigPlan);

void BigPlan::Reflect(engine::FieldRegistrar<BigPlan>& r) {
    ReflectTrap(r);
    r.Field("plan", &BigPlan::plan);
}

}  // namespace game
