/*
 * Keeps the physics world in step with a collider's state. A negative physicsId_ means the world
 * does not hold it, so setters then only store the value.
 */
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"

namespace engine {

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    if (physicsId_ >= 0) Physics::Get().Refresh(*this);
}

void Collider::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (physicsId_ < 0) return;
    Physics& physics = Physics::Get();
    // The old entry must go before the same collider is added with its new shape.
    physics.Remove(*this);
    physics.Add(*this);
}

Rigidbody* Collider::AttachedRigidbody() const {
    Rigidbody* body = GetObject().GetComponentInParent<Rigidbody>();
    // A disabled body found here gives null; the search does not continue past it.
    return body && body->IsActiveAndEnabled() ? body : nullptr;
}

void Collider::OnEnable() { Physics::Get().Add(*this); }
void Collider::OnDisable() { Physics::Get().Remove(*this); }

}  // namespace engine
