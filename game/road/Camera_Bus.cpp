#include "game/road/Camera_Bus.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtx/rotate_vector.hpp>

#include "engine/time/Time.h"
#include "game/core/GameState.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Camera_Bus);

namespace {

// Spherical interpolation of two points taken as vectors from the world origin: the direction turns
// by the fraction t of the angle between them while the length moves by t between their lengths.
glm::vec3 SlerpFromOrigin(const glm::vec3& from, const glm::vec3& to, float t) {
    const float fromLength = glm::length(from), toLength = glm::length(to);
    if (fromLength < 1e-6f || toLength < 1e-6f) return from + (to - from) * t;
    const glm::vec3 a = from / fromLength, b = to / toLength;
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    const float length = fromLength + (toLength - fromLength) * t;
    if (angle < 1e-6f) return a * length;
    glm::vec3 axis = glm::cross(a, b);
    if (glm::length(axis) < 1e-6f) {
        // Opposite directions: any axis at right angles will do.
        axis = glm::cross(a, std::abs(a.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0));
    }
    return glm::rotate(a, angle * t, glm::normalize(axis)) * length;
}

}  // namespace

void Camera_Bus::Reflect(engine::FieldRegistrar<Camera_Bus>& r) {
    r.Field("target", &Camera_Bus::target).Field("offset", &Camera_Bus::offset).Field("smoothSpeed", &Camera_Bus::smoothSpeed);
}

void Camera_Bus::SetTarget(engine::Object* node) {
    target = node;
    Snap();
}

void Camera_Bus::OnEnable() { Snap(); }

void Camera_Bus::Snap() {
    engine::Object* followed = target.Get();
    if (!followed) return;
    const glm::vec3 at = followed->Position();
    GetObject().SetPosition(at + offset);
    GetObject().LookAt(at);
}

void Camera_Bus::LateUpdate() {
    engine::Object* followed = target.Get();
    if (!followed || GameState::isFrozen()) return;
    const glm::vec3 at = followed->Position();
    const float t = std::clamp(smoothSpeed * engine::Time::DeltaTime(), 0.0f, 1.0f);
    engine::Object& camera = GetObject();
    camera.SetPosition(SlerpFromOrigin(camera.Position(), at + offset, t));
    camera.LookAt(at);
}

}  // namespace game
