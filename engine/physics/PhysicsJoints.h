#pragma once
#include <vector>

class btDiscreteDynamicsWorld;

namespace engine {

class CharacterJoint;
class Physics;

// The character joints of the physics world: each waits until both of its bodies are dynamic bodies
// in the world, then holds them with a cone-twist constraint until either leaves.
class PhysicsJoints {
public:
    explicit PhysicsJoints(btDiscreteDynamicsWorld& world);
    ~PhysicsJoints();
    PhysicsJoints(const PhysicsJoints&) = delete;
    PhysicsJoints& operator=(const PhysicsJoints&) = delete;

    void Add(CharacterJoint& joint);
    void Remove(CharacterJoint& joint);
    // Takes every constraint out of the world (before its bodies go).
    void RemoveAll();
    // Lets go of the bodies of an entry that leaves or changes; the joint links again when it can.
    void DropJointsOf(int entryId);
    // Links the joints whose bodies are both in the world now.
    void Link(const Physics& physics);

private:
    struct JointEntry;

    btDiscreteDynamicsWorld& world_;
    std::vector<JointEntry> joints_;
};

}  // namespace engine
