/*
 * Mirrors the scene's colliders and rigid bodies into a Bullet world as slots of one vector,
 * `entries_`, whose index is the id kept on the component and on the Bullet object. Insert and
 * Withdraw move a slot's object in and out of the world; ConfigureBody rebuilds a body between the
 * two. A step runs in a fixed order: link joints, read moved poses, simulate, write dynamic poses
 * back, gather contacts, put colliders to sleep, call hooks. A reference to a slot holds only
 * until the next NewEntry, which may grow the vector.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/log/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsEntry.h"
#include "engine/physics/ShapeSweep.h"

namespace engine {
namespace {

// Who may meet whom. Bullet's own default would drop kinematic-against-static pairs, which stop
// volumes and pads need. Two solid colliders that are both static or kinematic never meet.
constexpr int kStatic = 1 << 6;
constexpr int kKinematicSolid = 1 << 7;
constexpr int kKinematicTrigger = 1 << 8;
constexpr int kDynamic = 1 << 9;
// Sweep and prune keeps walking agents cheap; it needs bounds for the world and a handle count.
constexpr float kWorldExtent = 4096.0f;
constexpr int kMaxColliders = 32768;

}  // namespace

// Bullet's own group and mask test (which motions meet), then the layer matrix. The layer rides on
// the collision object's second user index.
class Physics::LayerFilter final : public btOverlapFilterCallback {
public:
    explicit LayerFilter(const std::array<std::uint32_t, kLayers>& masks) : masks_(masks) {}
    // Group and mask must agree in both directions before the layers are asked. LayerOf keeps the
    // layer index within 0..31, so the lookup and the shift stay in range. With layers 3 and 5
    // apart, bit 5 of masks_[3] is clear and the pair is not made.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) || !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
            return false;
        const int la = static_cast<const btCollisionObject*>(a->m_clientObject)->getUserIndex2();
        const int lb = static_cast<const btCollisionObject*>(b->m_clientObject)->getUserIndex2();
        return (masks_[la] >> lb) & 1u;
    }

private:
    const std::array<std::uint32_t, kLayers>& masks_;
};





Physics::Physics(Engine& engine)
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<bt32BitAxisSweep3>(btVector3(-kWorldExtent, -kWorldExtent, -kWorldExtent),
                                                       btVector3(kWorldExtent, kWorldExtent, kWorldExtent),
                                                       static_cast<unsigned>(kMaxColliders), nullptr,
                                                       /*disableRaycastAccelerator=*/true)),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                        config_.get())),
      emptyShape_(std::make_unique<btEmptyShape>()),
      layerFilter_(std::make_unique<LayerFilter>(layerMasks_)),
      joints_(*world_) {
    layerMasks_.fill(~0u);
    world_->getPairCache()->setOverlapFilterCallback(layerFilter_.get());
    world_->setGravity(ToBt(gravity_));
    // Static colliders update their bounds only when they move.
    world_->setForceUpdateAllAabbs(false);
    entries_.reserve(256);
    awake_.reserve(256);
    engine.RunAt(Stage::FixedStep, this);
}

Physics::~Physics() {
    // Constraints refer to rigid bodies, so they go first. The objects must then leave by hand, as
    // `entries_` is destroyed before `world_`.
    joints_.RemoveAll();
    for (auto& e : entries_)
        if (e.live) Withdraw(e);
}

Physics& Physics::Get() { return Engine::Get().Service<Physics>(); }

void Physics::SetGravity(const glm::vec3& gravity) {
    gravity_ = gravity;
    world_->setGravity(ToBt(gravity));
    // Bodies opt out of the world's gravity in ConfigureBody and hold their own, so each is
    // configured again; a sleeping one wakes with it.
    for (auto& e : entries_)
        if (e.live && e.isBody) ConfigureBody(e);
}

void Physics::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= kLayers || b >= kLayers) {
        Log::Error("collision layers {} and {}: layers run from 0 to {}", a, b, kLayers - 1);
        return;
    }
    // Past this return the stored bit is known to differ from `collide`, so flipping it is enough.
    // Layers 2 and 7 flip bit 7 of row 2 and bit 2 of row 7; a layer against itself has one bit,
    // which a second flip would restore.
    if (LayersCollide(a, b) == collide) return;
    layerMasks_[a] ^= 1u << b;
    if (a != b) layerMasks_[b] ^= 1u << a;
    // Pairs are filtered when they form: re-file every collider so that the new matrix holds for all.
    for (auto& e : entries_)
        if (e.live && e.inWorld) {
            Withdraw(e);
            Insert(e);
            if (e.motion != PhysicsMotion::Dynamic) Wake(e);
        }
}

bool Physics::LayersCollide(int a, int b) const {
    if (a < 0 || b < 0 || a >= kLayers || b >= kLayers) return false;
    return (layerMasks_[a] >> b) & 1u;
}

int Physics::LayerOf(const Object& object) const {
    const int layer = object.Layer();
    if (layer >= 0 && layer < kLayers) return layer;
    Log::Error("'{}' is on layer {}, outside 0..{}: its colliders meet as layer 0", object.Name(), layer, kLayers - 1);
    return 0;
}

void Physics::Run(Stage) { Step(Time::FixedDeltaTime()); }

void Physics::Step(float seconds) {
    joints_.Link(*this);
    SyncPoses();
    // With zero substeps Bullet advances once by exactly `seconds`, carrying no time over.
    world_->stepSimulation(seconds, 0, seconds);
    WriteBackDynamic();
    contacts_.Gather(*dispatcher_, entries_);
    // Sleep empties `awake_` before the hooks run, so a collider that a hook wakes stays awake for
    // the next step.
    Sleep();
    contacts_.Dispatch(entries_);
}

// --- entries ---

int Physics::NewEntry() {
    int id;
    if (!freeIds_.empty()) {
        id = freeIds_.back();
        freeIds_.pop_back();
    } else {
        id = static_cast<int>(entries_.size());
        entries_.emplace_back();
    }
    PhysicsEntry& e = entries_[id];
    e.live = true;
    ++liveCount_;
    return id;
}

void Physics::FreeEntry(int id) {
    PhysicsEntry& e = entries_[id];
    // Constraints hold the rigid body that the reset below destroys, so they are dropped first.
    joints_.DropJointsOf(id);
    Withdraw(e);
    // The count outlives the reset: an id remembered with generation 4 no longer matches once the
    // slot is at 5, even if a new collider has taken it.
    const std::uint32_t generation = e.generation + 1;
    e = PhysicsEntry{};
    e.generation = generation;
    freeIds_.push_back(id);
    --liveCount_;
}

void Physics::Insert(PhysicsEntry& e) {
    int group = 0, mask = 0;
    if (e.collider) {
        const bool trigger = e.collider->IsTrigger();
        switch (e.motion) {
            case PhysicsMotion::Static:
                group = kStatic;
                mask = kKinematicSolid | kKinematicTrigger | kDynamic;
                break;
            case PhysicsMotion::Kinematic:
                group = trigger ? kKinematicTrigger : kKinematicSolid;
                // A solid has no kKinematicSolid in its mask, so two kinematic solids never pair;
                // a kinematic trigger adds it and meets solids and triggers alike. Static
                // colliders share one group, trigger or not.
                mask = kStatic | kKinematicTrigger | kDynamic | (trigger ? kKinematicSolid : 0);
                break;
            case PhysicsMotion::Dynamic:
                group = kDynamic;
                mask = kStatic | kKinematicSolid | kKinematicTrigger | kDynamic;
                break;
        }
    }
    // Set before the object is added, since Bullet may run LayerFilter while adding it. A later
    // change of the object's layer counts only at the next Insert.
    e.co->setUserIndex2(LayerOf(*e.object));
    // Kinematic bodies stay plain collision objects: moved by their transform, not simulated.
    e.asRigid = e.isBody && e.motion == PhysicsMotion::Dynamic;
    if (e.asRigid)
        world_->addRigidBody(static_cast<btRigidBody*>(e.co.get()), group, mask);
    else
        world_->addCollisionObject(e.co.get(), group, mask);
    e.inWorld = true;
}

void Physics::Withdraw(PhysicsEntry& e) {
    if (!e.inWorld) return;
    if (e.asRigid)
        world_->removeRigidBody(static_cast<btRigidBody*>(e.co.get()));
    else
        world_->removeCollisionObject(e.co.get());
    e.inWorld = false;
}

// Decides whether the collider stands alone, moves with a body above it, or becomes the shape of
// the body on its own object. In the last case the bare body's entry is freed and one new entry
// serves both components, which then share its id.
void Physics::Add(Collider& collider) {
    if (collider.physicsId_ >= 0) return;
    Object& object = collider.GetObject();
    Rigidbody* body = object.GetComponentInParent<Rigidbody>();
    // A body not yet registered counts as none; its own Add re-enters the colliders below it
    // later.
    if (body && body->physicsId_ < 0) body = nullptr;
    const bool controller = dynamic_cast<CharacterController*>(&collider) != nullptr;
    // The first collider on a body's own object becomes that body's shape.
    bool becomesBody = false;
    if (body && !controller && &body->GetObject() == &object) {
        PhysicsEntry& bodyEntry = entries_[body->physicsId_];
        if (!bodyEntry.collider) {
            // Saved first, because FreeEntry destroys the rigid body; ConfigureBody loads the
            // velocities into the new one. `bodyEntry` then names a freed slot, which NewEntry
            // below hands out again.
            KeepVelocity(bodyEntry, *body);
            FreeEntry(body->physicsId_);
            body->physicsId_ = -1;
            becomesBody = true;
        }
    }

    const int id = NewEntry();
    PhysicsEntry& e = entries_[id];
    e.collider = &collider;
    e.body = body;
    e.object = &object;
    e.shape = collider.MakeShape();
    e.center = collider.Center();
    if (becomesBody && e.center != glm::vec3(0.0f)) {
        // Made for kinematic bodies too, as they may turn dynamic later. Rescale below sets the
        // child's real offset: centre (0, 1, 0) at scale 2 puts it at (0, 2, 0).
        e.centred = std::make_unique<btCompoundShape>(false, 1);
        e.centred->addChildShape(btTransform::getIdentity(), e.shape.get());
    }
    e.Rescale(object.LossyScale());
    e.isBody = becomesBody;
    e.poseVersion = object.PoseVersion();
    collider.physicsId_ = id;
    if (becomesBody) {
        body->physicsId_ = id;
        ConfigureBody(e);  // makes the collision object and inserts it
        return;
    }
    if (liveCount_ > kMaxColliders) {
        Log::Error("more than {} colliders: '{}' is left out of the physics world", kMaxColliders, object.Name());
        return;
    }
    e.motion = (body || controller) ? PhysicsMotion::Kinematic : PhysicsMotion::Static;
    e.co = std::make_unique<btCollisionObject>();
    e.co->setCollisionShape(e.shape.get());
    e.co->setUserIndex(id);
    e.co->setWorldTransform(e.Place(PoseOf(object)));
    int flags = e.motion == PhysicsMotion::Static ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
    if (collider.IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    e.co->setCollisionFlags(flags);
    Insert(e);
    Wake(e);
}

void Physics::Remove(Collider& collider) {
    if (collider.physicsId_ < 0) return;
    const int id = collider.physicsId_;
    collider.physicsId_ = -1;
    const bool wasBody = entries_[id].isBody;
    Handle<Rigidbody> body = entries_[id].body;
    FreeEntry(id);
    if (wasBody && body) {
        // The body lives on without this shape.
        body->physicsId_ = -1;
        AddBodyOnly(*body);
        // The first other collider still registered on this object enters again, so that Add finds
        // the body without a shape and can give it that role.
        for (auto* other : body->GetObject().GetComponents<Collider>())
            if (other != &collider && other->physicsId_ >= 0 && !entries_[other->physicsId_].isBody) {
                Remove(*other);
                Add(*other);
                break;
            }
    }
}

void Physics::AddBodyOnly(Rigidbody& body) {
    const int id = NewEntry();
    PhysicsEntry& e = entries_[id];
    e.body = &body;
    e.object = &body.GetObject();
    e.isBody = true;
    e.poseVersion = e.object->PoseVersion();
    body.physicsId_ = id;
    ConfigureBody(e);
}

void Physics::Add(Rigidbody& body) {
    if (body.physicsId_ >= 0) return;
    AddBodyOnly(body);
    // The body has its id by now, so colliders that entered earlier find it when they are added
    // again, and one on its own object can become its shape.
    Reattach(body.GetObject());
}

void Physics::Remove(Rigidbody& body) {
    if (body.physicsId_ < 0) return;
    PhysicsEntry& e = entries_[body.physicsId_];
    KeepVelocity(e, body);
    Collider* shapeCollider = e.collider;
    FreeEntry(body.physicsId_);
    // Both ids are cleared before Reattach: colliders below then find no registered body here, and
    // the shape's own collider is skipped instead of freeing its slot twice.
    body.physicsId_ = -1;
    if (shapeCollider) shapeCollider->physicsId_ = -1;
    Reattach(body.GetObject());
    // The body's shape was registered, so its collider is live: it stays in the world without the body.
    if (shapeCollider) Add(*shapeCollider);
}

// Colliders at and below a body that changed re-enter the world attached to the right body.
void Physics::Reattach(Object& root) {
    for (auto* c : root.GetComponentsInChildren<Collider>(true))
        if (c->physicsId_ >= 0) {
            Remove(*c);
            Add(*c);
        }
}

void Physics::KeepVelocity(const PhysicsEntry& e, Rigidbody& body) const {
    if (const btRigidBody* rb = btRigidBody::upcast(e.co.get())) {
        body.velocity_ = ToGlm(rb->getLinearVelocity());
        body.angularVelocity_ = ToGlm(rb->getAngularVelocity());
    }
}

// A dynamic body is a Bullet rigid body; a kinematic one a plain collision object moved by its
// transform, which Bullet does not have to integrate at every step.
void Physics::ConfigureBody(PhysicsEntry& e) {
    Rigidbody& body = *e.body;
    const int id = static_cast<int>(&e - entries_.data());
    Withdraw(e);
    e.motion = body.IsKinematic() ? PhysicsMotion::Kinematic : PhysicsMotion::Dynamic;
    e.mass = body.Mass();
    const bool dynamic = e.motion == PhysicsMotion::Dynamic;
    const bool wasDynamic = e.co && btRigidBody::upcast(e.co.get()) != nullptr;
    if (!e.co || dynamic != wasDynamic) {
        // The old object is about to be destroyed and constraints refer to it; PhysicsJoints::Link
        // ties the joint again once both bodies are dynamic.
        joints_.DropJointsOf(id);
        if (dynamic)
            e.co = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0.0f, nullptr, emptyShape_.get()));
        else
            e.co = std::make_unique<btCollisionObject>();
        e.co->setUserIndex(id);
    }
    // A dynamic body turns about its object's origin, so an off-centre shape goes into a compound.
    btCollisionShape* shape = !e.collider ? emptyShape_.get() : dynamic && e.centred ? e.centred.get() : e.shape.get();
    // Must precede Place, which asks which shape is set: under the compound the object's own pose
    // is right, otherwise the centre is added. With centre (0, 1, 0), scale 2 and no rotation, a
    // kinematic body at y = 3 is placed at y = 5.
    e.co->setCollisionShape(shape);
    e.co->setWorldTransform(e.Place(PoseOf(*e.object)));
    int flags = dynamic ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT;
    if (!e.collider || e.collider->IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (dynamic) {
        auto* rb = static_cast<btRigidBody*>(e.co.get());
        // Bullet treats zero mass as static and puts such a body to sleep on entry, so the mass
        // has a floor and is set before Insert.
        const float mass = std::max(body.Mass(), 1e-4f);
        btVector3 inertia(0, 0, 0);
        shape->calculateLocalInertia(mass, inertia);
        rb->setMassProps(mass, inertia);
        // Keeps addRigidBody and the world's setGravity from overwriting the gravity set below.
        rb->setFlags(rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb->setDamping(body.Drag(), body.AngularDrag());
        rb->updateInertiaTensor();
        rb->setInterpolationWorldTransform(rb->getWorldTransform());
        rb->setCollisionFlags(flags);
        Insert(e);
        rb->forceActivationState(ACTIVE_TAG);
        rb->setDeactivationTime(0);
        // Bullet stores gravity as a force, mass times acceleration, so this must follow
        // setMassProps: mass 2 at 9.81 down gives 19.62.
        rb->setGravity(body.UseGravity() ? ToBt(gravity_) : btVector3(0, 0, 0));
        // Only a fresh rigid body needs the stored velocities; one that was dynamic already keeps
        // the motion it has.
        if (!wasDynamic) {
            rb->setLinearVelocity(ToBt(body.velocity_));
            rb->setAngularVelocity(ToBt(body.angularVelocity_));
        }
    } else {
        e.co->setCollisionFlags(flags);
        Insert(e);
        Wake(e);
    }
}

// Unmoved static and kinematic colliders sleep, so Bullet skips their bounds and their pairs with
// each other; the contacts they had stay in their manifolds. What moved or changed wakes for a step.
void Physics::Wake(PhysicsEntry& e) {
    if (e.motion == PhysicsMotion::Dynamic || e.co->isActive()) return;
    e.co->forceActivationState(ACTIVE_TAG);
    awake_.push_back(static_cast<int>(&e - entries_.data()));
}

void Physics::Sleep() {
    for (int id : awake_) {
        PhysicsEntry& e = entries_[id];
        // An id may have been freed or reused since it was woken; a freed slot has no object to
        // touch.
        if (e.live && e.motion != PhysicsMotion::Dynamic) e.co->forceActivationState(ISLAND_SLEEPING);
    }
    awake_.clear();
}

void Physics::Refresh(Collider& collider) {
    if (collider.physicsId_ < 0) return;
    PhysicsEntry& e = entries_[collider.physicsId_];
    if (e.isBody) {
        ConfigureBody(e);
        return;
    }
    int flags = e.co->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (collider.IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    e.co->setCollisionFlags(flags);
    // A trigger meets other colliders than a solid does.
    Withdraw(e);
    Insert(e);
    Wake(e);
}

void Physics::Refresh(Rigidbody& body) {
    if (body.physicsId_ < 0) return;
    PhysicsEntry& e = entries_[body.physicsId_];
    auto* rb = btRigidBody::upcast(e.co.get());
    // A kinematic body, one turning kinematic and one with a new mass need the full rebuild; drag
    // and gravity of a dynamic body are changed in place further down.
    if (!rb || body.IsKinematic() || e.mass != body.Mass()) {
        const btVector3 v = rb ? rb->getLinearVelocity() : btVector3(0, 0, 0);
        const btVector3 w = rb ? rb->getAngularVelocity() : btVector3(0, 0, 0);
        ConfigureBody(e);
        // `rb` is still valid here: ConfigureBody replaces the object only when its kind changes,
        // and dynamic before and after means the same object.
        if (rb && e.motion == PhysicsMotion::Dynamic) {
            rb->setLinearVelocity(v);
            rb->setAngularVelocity(w);
        }
        return;
    }
    rb->setDamping(body.Drag(), body.AngularDrag());
    rb->setGravity(body.UseGravity() ? ToBt(gravity_) : btVector3(0, 0, 0));
    rb->activate(true);
}

btRigidBody* Physics::BodyOf(const Rigidbody& body) const {
    if (body.physicsId_ < 0) return nullptr;
    return btRigidBody::upcast(entries_[body.physicsId_].co.get());
}


// --- the step ---

void Physics::SyncPoses() {
    for (auto& e : entries_) {
        // An unchanged version means no move since the last sync or write-back, so an unmoved
        // object costs one comparison.
        if (!e.live || e.object->PoseVersion() == e.poseVersion) continue;
        e.poseVersion = e.object->PoseVersion();
        if (e.collider) {
            const glm::vec3 scale = e.object->LossyScale();
            if (scale != e.scale) e.Rescale(scale);
        }
        const btTransform pose = e.Place(PoseOf(*e.object));
        e.co->setWorldTransform(pose);
        if (e.motion == PhysicsMotion::Dynamic) {
            // Moved by the game: a teleport, not a sweep.
            e.co->setInterpolationWorldTransform(pose);
            e.co->activate(true);
        }
        // Awake, the step itself updates its bounds and its pairs.
        if (e.inWorld) Wake(e);
    }
}

void Physics::Add(CharacterJoint& joint) { joints_.Add(joint); }
void Physics::Remove(CharacterJoint& joint) { joints_.Remove(joint); }

bool Physics::Sweep(const btConvexShape* shape, const glm::vec3& from, const glm::vec3& to, const Object& ignore,
                    SweepHit& hit) const {
    const std::uint32_t meets = layerMasks_[static_cast<std::size_t>(std::clamp(ignore.Layer(), 0, kLayers - 1))];
    return SweepEntries(entries_, meets, shape, from, to, ignore, hit);
}

void Physics::WriteBackDynamic() {
    for (auto& e : entries_) {
        if (!e.live || e.motion != PhysicsMotion::Dynamic || !e.co->isActive()) continue;
        const btTransform& t = e.co->getWorldTransform();
        const btQuaternion q = t.getRotation();
        // Dynamic bodies turn about their object's origin, so the transform is the object's pose
        // as it stands. glm's quaternion constructor takes w first, Bullet's takes it last.
        e.object->SetPositionAndRotation(ToGlm(t.getOrigin()), glm::quat(q.w(), q.x(), q.y(), q.z()));
        // Without this the next SyncPoses would take the write for a move by the game and teleport
        // the body.
        e.poseVersion = e.object->PoseVersion();
    }
}



}  // namespace engine
