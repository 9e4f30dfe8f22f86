#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule whose height counts both caps, along X (0), Y (1) or Z (2).
class CapsuleCollider : public Collider {
public:
    static void Reflect(FieldRegistrar<CapsuleCollider>& r);
    float Radius() const { return radius_; }
    float Height() const { return height_; }
    int Direction() const { return direction_; }
    void SetDimensions(float radius, float height, int direction = 1);
    ColliderBounds LocalBounds() const override;
    std::unique_ptr<btCollisionShape> MakeShape() const override;
    static std::unique_ptr<btCollisionShape> MakeCapsule(float radius, float height, int direction);

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
