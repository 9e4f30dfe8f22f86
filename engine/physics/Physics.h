#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Engine.h"
#include "engine/physics/ContactDispatch.h"
#include "engine/physics/PhysicsJoints.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btConstraintSolver;
class btConvexShape;
class btDiscreteDynamicsWorld;
class btRigidBody;

namespace engine {

class CharacterJoint;
class Collider;
class Object;
class Rigidbody;
struct PhysicsEntry;

// The physics world, stepped at every fixed step: it reads the poses of moved objects, steps Bullet,
// writes back dynamic bodies and then calls trigger and collision hooks on both objects' components.
// Colliders, bodies and joints register themselves while enabled and active.
class Physics : public Subsystem {
public:
    explicit Physics(Engine& engine);
    ~Physics() override;

    // The current engine's physics world, made on first use.
    static Physics& Get();

    void Run(Stage stage) override;
    void Step(float seconds);

    // Collision layers: a collider meets others by its object's layer (0..31), read when it enters the
    // world (becoming enabled and active); every two layers meet unless set apart here. A change
    // re-files every collider, so pairs already touching follow it at the next step: a set-up call.
    static constexpr int kLayers = 32;
    void SetLayersCollide(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;

    const glm::vec3& Gravity() const { return gravity_; }
    void SetGravity(const glm::vec3& gravity);
    int BodyCount() const { return liveCount_; }

    struct SweepHit {
        float fraction = 1.0f;
        glm::vec3 normal{0.0f};
    };
    // The first solid collider a convex shape (or, without one, a ray) meets on the way from one
    // point to another, skipping triggers and colliders on `ignore` or below it.
    bool Sweep(const btConvexShape* shape, const glm::vec3& from, const glm::vec3& to, const Object& ignore,
               SweepHit& hit) const;

    // --- for the components ---
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(CharacterJoint& joint);
    void Remove(CharacterJoint& joint);
    // Applies a changed trigger flag or body setting in place.
    void Refresh(Collider& collider);
    void Refresh(Rigidbody& body);
    // The Bullet body of a rigid body in the world, or null.
    btRigidBody* BodyOf(const Rigidbody& body) const;

private:
    class LayerFilter;

    int NewEntry();
    void FreeEntry(int id);
    void Insert(PhysicsEntry& e);
    void Withdraw(PhysicsEntry& e);
    int LayerOf(const Object& object) const;
    void AddBodyOnly(Rigidbody& body);
    void Reattach(Object& root);
    void ConfigureBody(PhysicsEntry& e);
    void KeepVelocity(const PhysicsEntry& e, Rigidbody& body) const;
    void Wake(PhysicsEntry& e);
    void Sleep();
    void SyncPoses();
    void WriteBackDynamic();

    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    std::unique_ptr<btCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btCollisionShape> emptyShape_;
    std::array<std::uint32_t, kLayers> layerMasks_;  // bit b of layerMasks_[a]: layers a and b meet
    std::unique_ptr<LayerFilter> layerFilter_;

    std::vector<PhysicsEntry> entries_;
    std::vector<int> freeIds_;
    std::vector<int> awake_;
    int liveCount_ = 0;
    PhysicsJoints joints_;
    ContactDispatch contacts_;
};

}  // namespace engine
