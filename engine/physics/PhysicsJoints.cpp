/*
 * Keeps a slot for each registered joint and makes its Bullet constraint only when both bodies are
 * there. Add just records the joint; Link, run at each step, builds what is missing, and
 * DropJointsOf takes a constraint away but keeps the slot, so the joint can link again later.
 */
#include "engine/physics/PhysicsJoints.h"

#include <algorithm>

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsEntry.h"

namespace engine {

struct PhysicsJoints::JointEntry {
    CharacterJoint* joint = nullptr;
    // The world holds only a raw pointer to it, so it must leave the world before it is released.
    std::unique_ptr<btTypedConstraint> constraint;
    int a = -1, b = -1;
    bool live = false;
};

PhysicsJoints::PhysicsJoints(btDiscreteDynamicsWorld& world) : world_(world) {}

PhysicsJoints::~PhysicsJoints() = default;

void PhysicsJoints::RemoveAll() {
    for (auto& j : joints_)
        if (j.constraint) world_.removeConstraint(j.constraint.get());
    joints_.clear();
}

void PhysicsJoints::Add(CharacterJoint& joint) {
    if (joint.physicsId_ >= 0) return;
    JointEntry entry;
    entry.joint = &joint;
    entry.live = true;
    // Slots are reused and never shifted, since `physicsId_` is an index into the vector.
    auto free = std::find_if(joints_.begin(), joints_.end(), [](const JointEntry& j) { return !j.live; });
    if (free == joints_.end()) {
        joint.physicsId_ = static_cast<int>(joints_.size());
        joints_.push_back(std::move(entry));
    } else {
        joint.physicsId_ = static_cast<int>(free - joints_.begin());
        *free = std::move(entry);
    }
}

void PhysicsJoints::Remove(CharacterJoint& joint) {
    if (joint.physicsId_ < 0) return;
    JointEntry& j = joints_[joint.physicsId_];
    if (j.constraint) world_.removeConstraint(j.constraint.get());
    j = JointEntry{};
    joint.physicsId_ = -1;
}

void PhysicsJoints::DropJointsOf(int entryId) {
    for (auto& j : joints_)
        if (j.constraint && (j.a == entryId || j.b == entryId)) {
            world_.removeConstraint(j.constraint.get());
            j.constraint.reset();
        }
}

void PhysicsJoints::Link(const Physics& physics) {
    for (auto& j : joints_) {
        if (!j.live || j.constraint) continue;
        Rigidbody* own = j.joint->GetComponent<Rigidbody>();
        Rigidbody* other = j.joint->connectedBody.Get();
        if (!own || !other) continue;
        // Joints hold between dynamic bodies; a kinematic part moves as its transform says.
        auto* rbA = physics.BodyOf(*own);
        auto* rbB = physics.BodyOf(*other);
        if (!rbA || !rbB) continue;
        btTransform frameA(btQuaternion::getIdentity(), ToBt(j.joint->anchor));
        // The anchor as seen from the other body, so the joint starts out satisfied in the present
        // pose: unrotated bodies at x = 2 and x = 5 with a zero anchor give x = -3.
        btTransform frameB = rbB->getWorldTransform().inverse() * rbA->getWorldTransform() * frameA;
        auto cone = std::make_unique<btConeTwistConstraint>(*rbA, *rbB, frameA, frameB);
        const float swing = glm::radians(j.joint->swingLimit), twist = glm::radians(j.joint->twistLimit);
        cone->setLimit(swing, swing, twist);
        // True stops the two linked bodies from colliding with each other.
        world_.addConstraint(cone.get(), true);
        j.constraint = std::move(cone);
        j.a = rbA->getUserIndex();  // the bodies' entry ids
        j.b = rbB->getUserIndex();
    }
}

}  // namespace engine
