#pragma once
// What the physics world keeps of each collider (or body without one), shared by its parts: the
// entries, the joints, the contact dispatch and the sweeps.
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace engine {

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

inline btTransform PoseOf(const Object& o) {
    // A root's pose is its local one; no matrix needed.
    const glm::vec3 p = o.Parent() ? o.Position() : o.LocalPosition();
    const glm::quat q = o.Parent() ? o.Rotation() : o.LocalRotation();
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBt(p));
}

enum class PhysicsMotion : std::uint8_t { Static, Kinematic, Dynamic };

// One collider in the world, or a body without a collider on its object. Its index is its id, and the
// Bullet object's user index; the generation tells a reused index from the entry it held before.
struct PhysicsEntry {
    Collider* collider = nullptr;  // null for a body without a collider on its object
    Handle<Rigidbody> body;        // the body it moves with, if any
    Object* object = nullptr;
    std::unique_ptr<btCollisionObject> co;  // a btRigidBody while it is a dynamic body
    std::unique_ptr<btCollisionShape> shape;        // the collider's, about its centre
    std::unique_ptr<btCompoundShape> centred;        // a dynamic body's: the shape offset from its origin
    glm::vec3 center{0.0f};
    glm::vec3 scale{1.0f};
    float mass = 0.0f;
    std::uint32_t poseVersion = 0;
    std::uint32_t generation = 0;
    PhysicsMotion motion = PhysicsMotion::Static;
    bool live = false;
    bool isBody = false;
    bool inWorld = false;
    bool asRigid = false;  // in the world as a simulated body

    bool Centred() const { return centred && co->getCollisionShape() == centred.get(); }
    // Where the collision object goes for this pose of the object.
    btTransform Place(const btTransform& pose) const {
        if (Centred() || center == glm::vec3(0.0f)) return pose;
        return btTransform(pose.getBasis(), pose(ToBt(center * scale)));
    }
    void Rescale(const glm::vec3& s) {
        scale = s;
        shape->setLocalScaling(ToBt(s));
        if (centred) centred->updateChildTransform(0, btTransform(btQuaternion::getIdentity(), ToBt(center * s)));
    }
};

// Whether an id and generation still name a live collider.
inline bool EntryAlive(const std::vector<PhysicsEntry>& entries, int id, std::uint32_t generation) {
    return entries[id].live && entries[id].generation == generation && entries[id].collider;
}

}  // namespace engine
