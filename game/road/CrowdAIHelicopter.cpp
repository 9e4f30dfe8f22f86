/*
 * Lifts the helicopter to a fixed world height once isStartUp is set, pausing while the game is
 * frozen.
 */
#include "game/road/CrowdAIHelicopter.h"

#include "game/core/GameState.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CrowdAIHelicopter);

namespace {
constexpr float kSpeed = 3.0f;
constexpr float kHoverHeight = 20.0f;
}  // namespace

void CrowdAIHelicopter::Reflect(engine::FieldRegistrar<CrowdAIHelicopter>& r) { ReflectTrap(r); }

void CrowdAIHelicopter::FixedUpdate() {
    if (GameState::isFrozen() || !isStartUp) return;
    engine::Object& heli = GetObject();
    const glm::vec3 p = heli.Position();
    // The target takes the current x and z in each step, so only the height changes.
    MoveTargetPos(&heli, glm::vec3(p.x, kHoverHeight, p.z), kSpeed);
}

}  // namespace game
