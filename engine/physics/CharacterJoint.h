#pragma once
#include <glm/vec3.hpp>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Handle.h"

namespace engine {

// A ball joint with a swing cone and a twist limit between this object's body and `connectedBody`
// (ragdoll limbs). It holds once both bodies are in the world.
class CharacterJoint : public Component {
public:
    static void Reflect(FieldRegistrar<CharacterJoint>& r);

    Handle<Rigidbody> connectedBody;
    glm::vec3 anchor{0.0f};      // in this object's space
    float swingLimit = 45.0f;    // degrees
    float twistLimit = 20.0f;    // degrees

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsJoints;
    int physicsId_ = -1;
};

}  // namespace engine
