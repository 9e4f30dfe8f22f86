/*
 * Declares a collider defined by a radius alone, from which both its local bounds and its Bullet
 * shape are made.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    static void Reflect(FieldRegistrar<SphereCollider>& r);
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    ColliderBounds LocalBounds() const override;
    std::unique_ptr<btCollisionShape> MakeShape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
