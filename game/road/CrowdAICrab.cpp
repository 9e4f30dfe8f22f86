/*
 * Adds the crab's death to the common hit handling: TrapBase::ChangeState runs first, even for a
 * null t, then "dead" is set on the animator.
 */
#include "game/road/CrowdAICrab.h"

#include "engine/anim/Animator.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CrowdAICrab);

void CrowdAICrab::Reflect(engine::FieldRegistrar<CrowdAICrab>& r) { ReflectTrap(r); }

void CrowdAICrab::ChangeState(engine::Object* t) {
    TrapBase::ChangeState(t);
    if (!t) return;
    if (auto* animator = t->GetComponentInChildren<engine::Animator>()) animator->SetBool("dead", true);
}

}  // namespace game
