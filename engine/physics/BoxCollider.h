/*
 * Declares a box collider whose size changes only through SetSize, so an enabled collider's shape
 * in the physics world is rebuilt.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    static void Reflect(FieldRegistrar<BoxCollider>& r);
    const glm::vec3& Size() const { return size_; }
    void SetSize(const glm::vec3& size);
    ColliderBounds LocalBounds() const override;
    std::unique_ptr<btCollisionShape> MakeShape() const override;

private:
    glm::vec3 size_{1.0f};
};

}  // namespace engine
