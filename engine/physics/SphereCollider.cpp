/*
 * A ball-shaped collider whose radius goes through one setter, both from content and from code, so
 * that each change is followed by ShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

namespace engine {

ENGINE_REGISTER_COMPONENT(SphereCollider);

void SphereCollider::Reflect(FieldRegistrar<SphereCollider>& r) {
    ReflectCollider(r);
    r.Property<float>("radius", [](SphereCollider& c, const float& v) { c.SetRadius(v); });
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

// The half size equals the radius on each axis.
ColliderBounds SphereCollider::LocalBounds() const { return {Center(), glm::vec3(radius_)}; }

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape() const { return std::make_unique<btSphereShape>(radius_); }

}  // namespace engine
