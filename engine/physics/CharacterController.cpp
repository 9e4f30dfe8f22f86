#include "engine/physics/CharacterController.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CharacterController);

namespace {
constexpr float kSkin = 0.001f;        // gap kept to what the capsule touches, so the next sweep starts free
// The capsule hovers this far over the floor, clear of its bounds, so a walk across meets nothing there.
constexpr float kFloorGap = 0.05f;
constexpr float kGroundProbe = 0.05f;  // a grounded walker reaches this far down, so it keeps to slopes and steps
constexpr float kFloorNormal = 0.7f;   // normals steeper than about 45 degrees are walls
constexpr int kSlides = 4;
}  // namespace

void CharacterController::Reflect(FieldRegistrar<CharacterController>& r) {
    ReflectCollider(r);
    r.Property<float>("radius", [](CharacterController& c, const float& v) { c.SetDimensions(v, c.height_); });
    r.Property<float>("height", [](CharacterController& c, const float& v) { c.SetDimensions(c.radius_, v); });
}

CharacterController::CharacterController() : sweepShape_(CapsuleCollider::MakeCapsule(radius_, height_, 1)) {}
CharacterController::~CharacterController() = default;

void CharacterController::SetDimensions(float radius, float height) {
    radius_ = radius;
    height_ = height;
    sweepShape_ = CapsuleCollider::MakeCapsule(radius_, height_, 1);
    ShapeChanged();
}

int CharacterController::Move(const glm::vec3& motion) {
    Object& object = GetObject();
    const glm::vec3 offset = object.Rotation() * Center();
    const glm::vec3 start = object.Position() + offset;
    glm::vec3 position = start;
    int flags = None;
    Physics& physics = Physics::Get();
    const auto* shape = static_cast<const btConvexShape*>(sweepShape_.get());
    // Across: the capsule slides along what it meets. Clear of the floor, it usually meets nothing.
    glm::vec3 remaining(motion.x, motion.y > 0.0f ? motion.y : 0.0f, motion.z);
    for (int i = 0; i < kSlides; ++i) {
        const float length = glm::length(remaining);
        if (length < 1e-6f) break;
        Physics::SweepHit hit;
        if (!physics.Sweep(shape, position, position + remaining, object, hit)) {
            position += remaining;
            break;
        }
        position += remaining * (std::max(0.0f, hit.fraction * length - kSkin) / length);
        if (hit.normal.y > kFloorNormal)
            flags |= Below;
        else if (hit.normal.y < -kFloorNormal)
            flags |= Above;
        else
            flags |= Sides;
        remaining *= 1.0f - hit.fraction;
        remaining -= hit.normal * glm::dot(remaining, hit.normal);
    }
    // Down: a ray from the centre of the lower cap finds the floor under the feet.
    if (motion.y < 0.0f) {
        const float toCap = std::max(0.0f, height_ * 0.5f - radius_);
        const glm::vec3 cap = position - glm::vec3(0.0f, toCap, 0.0f);
        const float reach = radius_ + kFloorGap - motion.y;
        Physics::SweepHit hit;
        if (physics.Sweep(nullptr, cap, cap - glm::vec3(0.0f, reach, 0.0f), object, hit)) {
            position.y += std::max(motion.y, radius_ + kFloorGap - hit.fraction * reach);
            if (hit.normal.y > kFloorNormal) flags |= Below;
        } else {
            position.y += motion.y;
        }
    }
    const float dt = Time::DeltaTime();
    velocity_ = dt > 0.0f ? (position - start) / dt : glm::vec3(0.0f);
    grounded_ = (flags & Below) != 0;
    object.SetPosition(position - offset);
    return flags;
}

bool CharacterController::SimpleMove(const glm::vec3& speed) {
    const float dt = Time::DeltaTime();
    fallSpeed_ += Physics::Get().Gravity().y * dt;
    float drop = fallSpeed_ * dt;
    if (grounded_) drop = std::min(drop, -kGroundProbe);
    Move({speed.x * dt, drop, speed.z * dt});
    if (grounded_) fallSpeed_ = 0.0f;
    return grounded_;
}

ColliderBounds CharacterController::LocalBounds() const {
    return {Center(), glm::vec3(radius_, std::max(radius_, height_ * 0.5f), radius_)};
}

std::unique_ptr<btCollisionShape> CharacterController::MakeShape() const {
    return CapsuleCollider::MakeCapsule(radius_, height_, 1);
}

}  // namespace engine
