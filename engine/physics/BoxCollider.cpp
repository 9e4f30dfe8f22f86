/*
 * Keeps a box's full edge lengths and halves them for both the bounds and the Bullet shape, which
 * takes half extents.
 */
#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

namespace engine {

ENGINE_REGISTER_COMPONENT(BoxCollider);

void BoxCollider::Reflect(FieldRegistrar<BoxCollider>& r) {
    ReflectCollider(r);
    r.Property<glm::vec3>("size", [](BoxCollider& c, const glm::vec3& v) { c.SetSize(v); });
}

void BoxCollider::SetSize(const glm::vec3& size) {
    size_ = size;
    ShapeChanged();
}

// A size of (2, 1, 4) gives half extents (1, 0.5, 2).
ColliderBounds BoxCollider::LocalBounds() const { return {Center(), size_ * 0.5f}; }

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape() const {
    return std::make_unique<btBoxShape>(btVector3(size_.x, size_.y, size_.z) * 0.5f);
}

}  // namespace engine
