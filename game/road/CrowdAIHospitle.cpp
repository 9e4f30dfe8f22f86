/*
 * Tells limping patients from walking ones by their animator controller and gives each group its
 * speed.
 */
#include "game/road/CrowdAIHospitle.h"

#include "engine/anim/Animator.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CrowdAIHospitle);

namespace {
constexpr float kWalkSpeed = 5.0f;
// About 3.57, against 5 for the others.
constexpr float kLimpSpeed = 25.0f / 7.0f;
}  // namespace

void CrowdAIHospitle::Reflect(engine::FieldRegistrar<CrowdAIHospitle>& r) {
    ReflectTrap(r);
    r.Field("lameController", &CrowdAIHospitle::lameController);
}

float CrowdAIHospitle::SpeedOf(const engine::Object& member) const { return IsLame(member) ? kLimpSpeed : kWalkSpeed; }

bool CrowdAIHospitle::IsLame(const engine::Object& member) const {
    const auto* animator = member.GetComponentInChildren<engine::Animator>();
    // Controllers are compared by identity, and without a lameController nobody counts as lame, so
    // all walk at full speed.
    return lameController && animator && animator->Controller() == lameController;
}

}  // namespace game
