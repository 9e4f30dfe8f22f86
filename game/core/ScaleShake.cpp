/*
 * Moves the object's scale part of the remaining way to the current target each frame, and swaps
 * targets when the period has passed.
 */
#include "game/core/ScaleShake.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ScaleShake);

void ScaleShake::Reflect(engine::FieldRegistrar<ScaleShake>& r) {
    r.Field("period", &ScaleShake::period).Field("smallScale", &ScaleShake::smallScale).Field("bigScale", &ScaleShake::bigScale);
}

void ScaleShake::Update() {
    const glm::vec3 target = growing ? bigScale : smallScale;
    // The cap of 1 stops a long frame from overshooting the target. At 0.02 s, a scale of 1.0
    // heading for 1.1 becomes 1.002.
    const float t = std::clamp(engine::Time::DeltaTime(), 0.0f, 1.0f);
    engine::Object& object = GetObject();
    const glm::vec3 current = object.LocalScale();
    object.SetLocalScale(current + (target - current) * t);
    // With nextFlip starting at 0, the first flip comes almost at once, so the first full period
    // shrinks the object.
    if (engine::Time::TimeSinceStart() > nextFlip) {
        growing = !growing;
        nextFlip = engine::Time::TimeSinceStart() + period;
    }
}

}  // namespace game
