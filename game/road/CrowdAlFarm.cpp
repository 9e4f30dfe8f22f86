/*
 * Drives the object held in car, rather than the component's own, towards EndLocal(); the move's
 * result is ignored, so arrival triggers nothing.
 */
#include "game/road/CrowdAlFarm.h"

#include "game/core/GameState.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CrowdAlFarm);

namespace {
constexpr float kSpeed = 6.0f;
}

void CrowdAlFarm::Reflect(engine::FieldRegistrar<CrowdAlFarm>& r) {
    ReflectTrap(r);
    r.Field("car", &CrowdAlFarm::car);
}

void CrowdAlFarm::FixedUpdate() {
    if (GameState::isFrozen() || !isStartUp) return;
    if (engine::Object* c = car.Get()) MoveTargetlocalPos(c, EndLocal(), kSpeed);
}

}  // namespace game
