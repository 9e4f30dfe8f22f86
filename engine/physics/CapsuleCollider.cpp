/*
 * Describes a capsule by radius, total height and axis, and derives its bounds and Bullet shape
 * from them. Every change passes through SetDimensions, which ends by rebuilding the shape.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

namespace engine {

ENGINE_REGISTER_COMPONENT(CapsuleCollider);

void CapsuleCollider::Reflect(FieldRegistrar<CapsuleCollider>& r) {
    ReflectCollider(r);
    // Each property passes on the other two current values, so they can be set in any order.
    r.Property<float>("radius", [](CapsuleCollider& c, const float& v) { c.SetDimensions(v, c.height_, c.direction_); });
    r.Property<float>("height", [](CapsuleCollider& c, const float& v) { c.SetDimensions(c.radius_, v, c.direction_); });
    r.Property<int>("direction", [](CapsuleCollider& c, const int& v) { c.SetDimensions(c.radius_, c.height_, v); });
}

void CapsuleCollider::SetDimensions(float radius, float height, int direction) {
    radius_ = radius;
    height_ = height;
    // The axis indexes a vector in LocalBounds, so it must stay within 0 to 2; 7 becomes 2.
    direction_ = std::clamp(direction, 0, 2);
    ShapeChanged();
}

ColliderBounds CapsuleCollider::LocalBounds() const {
    glm::vec3 half(radius_);
    half[direction_] = std::max(radius_, height_ * 0.5f);
    return {Center(), half};
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape() const { return MakeCapsule(radius_, height_, direction_); }

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeCapsule(float radius, float height, int direction) {
    // The height counts both caps; a capsule shorter than its width is a sphere.
    const float cylinder = std::max(0.0f, height - 2.0f * radius);
    switch (direction) {
        case 0: return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        case 2: return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        default: return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
}

}  // namespace engine
