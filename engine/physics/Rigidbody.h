#pragma once
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/resources/Reflect.h"

namespace engine {

// How AddForce changes a dynamic body: Force and Acceleration act over the next step (Acceleration
// ignores the mass); Impulse and VelocityChange change the velocity at once (VelocityChange ignores
// the mass).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// A body for the colliders on its object (the first one gives its shape) and below it. Kinematic
// bodies follow their transform and still report contacts, also against static colliders; dynamic
// ones are moved by the world and write their pose back after each step.
class Rigidbody : public Component {
public:
    static void Reflect(FieldRegistrar<Rigidbody>& r);

    float Mass() const { return mass_; }
    void SetMass(float mass);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);

    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    // Radians per second about each world axis.
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& velocity);
    // Ignored by kinematic bodies.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    void Changed();

    float mass_ = 1.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    // Kept while the body is not in the world, handed over when it enters.
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    int physicsId_ = -1;
};

}  // namespace engine
