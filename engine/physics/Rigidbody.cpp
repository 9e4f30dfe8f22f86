/*
 * Holds a body's settings and routes each change to the physics world. While the body is
 * simulated, Bullet's rigid body owns the velocities, and `velocity_` and `angularVelocity_` may
 * be out of date. Otherwise the fields hold them, and Physics loads them when it makes a new rigid
 * body; it fills them again when the component is removed.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Physics.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Rigidbody);

namespace {
btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
}  // namespace

void Rigidbody::Reflect(FieldRegistrar<Rigidbody>& r) {
    // Content goes through the same setters as code, so the mass floor and the refresh apply to it
    // too.
    r.Property<float>("mass", [](Rigidbody& b, const float& v) { b.SetMass(v); });
    r.Property<bool>("useGravity", [](Rigidbody& b, const bool& v) { b.SetUseGravity(v); });
    r.Property<bool>("isKinematic", [](Rigidbody& b, const bool& v) { b.SetIsKinematic(v); });
    r.Property<float>("drag", [](Rigidbody& b, const float& v) { b.SetDrag(v); });
    r.Property<float>("angularDrag", [](Rigidbody& b, const float& v) { b.SetAngularDrag(v); });
}

void Rigidbody::Changed() {
    // An unregistered body needs no refresh: its settings are read when it is added.
    if (physicsId_ >= 0) Physics::Get().Refresh(*this);
}

void Rigidbody::SetMass(float mass) {
    // Zero, negative and NaN masses all end up as 0.0001, since none of them compares greater than
    // zero.
    mass_ = mass > 0.0f ? mass : 1e-4f;
    Changed();
}
void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    Changed();
}
void Rigidbody::SetIsKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    Changed();
}
void Rigidbody::SetDrag(float drag) {
    drag_ = drag;
    Changed();
}
void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    Changed();
}

glm::vec3 Rigidbody::Velocity() const {
    const btRigidBody* rb = physicsId_ >= 0 ? Physics::Get().BodyOf(*this) : nullptr;
    return rb ? ToGlm(rb->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    btRigidBody* rb = physicsId_ >= 0 ? Physics::Get().BodyOf(*this) : nullptr;
    if (!rb) {
        velocity_ = velocity;
    } else if (!isKinematic_) {
        rb->setLinearVelocity(ToBt(velocity));
        rb->activate(true);
    }
}

glm::vec3 Rigidbody::AngularVelocity() const {
    const btRigidBody* rb = physicsId_ >= 0 ? Physics::Get().BodyOf(*this) : nullptr;
    return rb ? ToGlm(rb->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
    btRigidBody* rb = physicsId_ >= 0 ? Physics::Get().BodyOf(*this) : nullptr;
    if (!rb) {
        angularVelocity_ = velocity;
    } else if (!isKinematic_) {
        rb->setAngularVelocity(ToBt(velocity));
        rb->activate(true);
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    btRigidBody* rb = physicsId_ >= 0 ? Physics::Get().BodyOf(*this) : nullptr;
    // Without a simulated body the push is dropped, not kept for later.
    if (!rb || isKinematic_) return;
    switch (mode) {
        case ForceMode::Force: rb->applyCentralForce(ToBt(force)); break;
        // The mass cancels out: at mass 2 an acceleration of 3 becomes a force of 6, which Bullet
        // divides by 2 again. As an Impulse, 6 would instead change the speed by 3 at once.
        case ForceMode::Acceleration: rb->applyCentralForce(ToBt(force * mass_)); break;
        case ForceMode::Impulse: rb->applyCentralImpulse(ToBt(force)); break;
        case ForceMode::VelocityChange: rb->setLinearVelocity(rb->getLinearVelocity() + ToBt(force)); break;
    }
    // Bullet does not move a sleeping body, so it is woken to feel the push.
    rb->activate(true);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    btRigidBody* rb = physicsId_ >= 0 ? Physics::Get().BodyOf(*this) : nullptr;
    if (!rb || isKinematic_) return;
    switch (mode) {
        case ForceMode::Force: rb->applyTorque(ToBt(torque)); break;
        case ForceMode::Acceleration: rb->applyTorque(ToBt(torque * mass_)); break;
        case ForceMode::Impulse: rb->applyTorqueImpulse(ToBt(torque)); break;
        // Added directly, so neither mass nor inertia weighs in.
        case ForceMode::VelocityChange: rb->setAngularVelocity(rb->getAngularVelocity() + ToBt(torque)); break;
    }
    rb->activate(true);
}

void Rigidbody::OnEnable() { Physics::Get().Add(*this); }
// Remove saves the velocities first, so a dynamic body that is enabled again goes on moving as
// before.
void Rigidbody::OnDisable() { Physics::Get().Remove(*this); }

}  // namespace engine
