#pragma once
#include <memory>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/resources/Reflect.h"

class btCollisionShape;

namespace engine {

class Rigidbody;

// A box in the collider's object space that holds its shape (navigation reads ground and obstacles
// through it).
struct ColliderBounds {
    glm::vec3 center{0.0f};
    glm::vec3 halfExtents{0.0f};
};

// A shape the physics world knows while the component is enabled and its object active. Without a
// rigid body on it or an ancestor it is static; under a kinematic body it follows its transform.
class Collider : public Component {
public:
    bool IsTrigger() const { return isTrigger_; }
    // Takes effect at the next step; a trigger turned solid while overlapping gives a collision enter.
    void SetIsTrigger(bool trigger);
    const glm::vec3& Center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    // The body this collider moves with: on its object or an ancestor, when it was enabled.
    Rigidbody* AttachedRigidbody() const;

    virtual ColliderBounds LocalBounds() const = 0;
    // The shape around the origin, unscaled; the physics world offsets and scales it.
    virtual std::unique_ptr<btCollisionShape> MakeShape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    template <class C>
    static void ReflectCollider(FieldRegistrar<C>& r) {
        r.template Property<bool>("isTrigger", [](C& c, const bool& v) { c.SetIsTrigger(v); });
        r.template Property<glm::vec3>("center", [](C& c, const glm::vec3& v) { c.SetCenter(v); });
    }
    // Rebuilds the shape after a change of its dimensions (overlaps restart: no exit, a new enter).
    void ShapeChanged();

private:
    friend class Physics;
    bool isTrigger_ = false;
    glm::vec3 center_{0.0f};
    int physicsId_ = -1;
};

}  // namespace engine
