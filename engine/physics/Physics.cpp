#include "engine/physics/Physics.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/log/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// Who may meet whom. Bullet's own default would drop kinematic-against-static pairs, which stop
// volumes and pads need. Two solid colliders that are both static or kinematic never meet.
constexpr int kStatic = 1 << 6;
constexpr int kKinematicSolid = 1 << 7;
constexpr int kKinematicTrigger = 1 << 8;
constexpr int kDynamic = 1 << 9;
constexpr float kTouching = 0.01f;
// Sweep and prune keeps walking agents cheap; it needs bounds for the world and a handle count.
constexpr float kWorldExtent = 4096.0f;
constexpr int kMaxColliders = 32768;

btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

btTransform PoseOf(const Object& o) {
    // A root's pose is its local one; no matrix needed.
    const glm::vec3 p = o.Parent() ? o.Position() : o.LocalPosition();
    const glm::quat q = o.Parent() ? o.Rotation() : o.LocalRotation();
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBt(p));
}

}  // namespace

// Bullet's own group and mask test (which motions meet), then the layer matrix. The layer rides on
// the collision object's second user index.
class Physics::LayerFilter final : public btOverlapFilterCallback {
public:
    explicit LayerFilter(const std::array<std::uint32_t, kLayers>& masks) : masks_(masks) {}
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

struct Physics::Entry {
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
    Motion motion = Motion::Static;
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

struct Physics::Pair {
    int a = 0, b = 0;
    std::uint32_t genA = 0, genB = 0;
    bool trigger = false;
    int contactCount = 0;
    std::array<ContactPoint, 4> contacts{};  // as seen from a

    bool SameAs(const Pair& o) const { return a == o.a && b == o.b && genA == o.genA && genB == o.genB; }
    bool operator<(const Pair& o) const {
        if (a != o.a) return a < o.a;
        if (genA != o.genA) return genA < o.genA;
        if (b != o.b) return b < o.b;
        return genB < o.genB;
    }
};

enum class EventKind : std::uint8_t { Enter, Stay, Exit, Collision };

struct Physics::Event {
    EventKind kind;
    int pair;  // index into current_ (previous_ for exits)
};

struct Physics::JointEntry {
    CharacterJoint* joint = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    int a = -1, b = -1;
    std::uint32_t genA = 0, genB = 0;
    bool live = false;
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
      layerFilter_(std::make_unique<LayerFilter>(layerMasks_)) {
    layerMasks_.fill(~0u);
    world_->getPairCache()->setOverlapFilterCallback(layerFilter_.get());
    world_->setGravity(ToBt(gravity_));
    // Static colliders update their bounds only when they move.
    world_->setForceUpdateAllAabbs(false);
    entries_.reserve(256);
    awake_.reserve(256);
    previous_.reserve(256);
    current_.reserve(256);
    events_.reserve(256);
    engine.RunAt(Stage::FixedStep, this);
}

Physics::~Physics() {
    for (auto& j : joints_)
        if (j.constraint) world_->removeConstraint(j.constraint.get());
    for (auto& e : entries_)
        if (e.live) Withdraw(e);
}

Physics& Physics::Get() { return Engine::Get().Service<Physics>(); }

void Physics::SetGravity(const glm::vec3& gravity) {
    gravity_ = gravity;
    world_->setGravity(ToBt(gravity));
    for (auto& e : entries_)
        if (e.live && e.isBody) ConfigureBody(e);
}

void Physics::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= kLayers || b >= kLayers) {
        Log::Error("collision layers {} and {}: layers run from 0 to {}", a, b, kLayers - 1);
        return;
    }
    if (LayersCollide(a, b) == collide) return;
    layerMasks_[a] ^= 1u << b;
    if (a != b) layerMasks_[b] ^= 1u << a;
    // Pairs are filtered when they form: re-file every collider so that the new matrix holds for all.
    for (auto& e : entries_)
        if (e.live && e.inWorld) {
            Withdraw(e);
            Insert(e);
            if (e.motion != Motion::Dynamic) Wake(e);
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
    LinkJoints();
    SyncPoses();
    world_->stepSimulation(seconds, 0, seconds);
    WriteBackDynamic();
    GatherPairs();
    Sleep();
    MakeEvents();
    Dispatch();
    std::swap(previous_, current_);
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
    Entry& e = entries_[id];
    e.live = true;
    ++liveCount_;
    return id;
}

void Physics::FreeEntry(int id) {
    Entry& e = entries_[id];
    DropJointsOf(id);
    Withdraw(e);
    const std::uint32_t generation = e.generation + 1;
    e = Entry{};
    e.generation = generation;
    freeIds_.push_back(id);
    --liveCount_;
}

void Physics::Insert(Entry& e) {
    int group = 0, mask = 0;
    if (e.collider) {
        const bool trigger = e.collider->IsTrigger();
        switch (e.motion) {
            case Motion::Static:
                group = kStatic;
                mask = kKinematicSolid | kKinematicTrigger | kDynamic;
                break;
            case Motion::Kinematic:
                group = trigger ? kKinematicTrigger : kKinematicSolid;
                mask = kStatic | kKinematicTrigger | kDynamic | (trigger ? kKinematicSolid : 0);
                break;
            case Motion::Dynamic:
                group = kDynamic;
                mask = kStatic | kKinematicSolid | kKinematicTrigger | kDynamic;
                break;
        }
    }
    e.co->setUserIndex2(LayerOf(*e.object));
    // Kinematic bodies stay plain collision objects: moved by their transform, not simulated.
    e.asRigid = e.isBody && e.motion == Motion::Dynamic;
    if (e.asRigid)
        world_->addRigidBody(static_cast<btRigidBody*>(e.co.get()), group, mask);
    else
        world_->addCollisionObject(e.co.get(), group, mask);
    e.inWorld = true;
}

void Physics::Withdraw(Entry& e) {
    if (!e.inWorld) return;
    if (e.asRigid)
        world_->removeRigidBody(static_cast<btRigidBody*>(e.co.get()));
    else
        world_->removeCollisionObject(e.co.get());
    e.inWorld = false;
}

void Physics::Add(Collider& collider) {
    if (collider.physicsId_ >= 0) return;
    Object& object = collider.GetObject();
    Rigidbody* body = object.GetComponentInParent<Rigidbody>();
    if (body && body->physicsId_ < 0) body = nullptr;
    const bool controller = dynamic_cast<CharacterController*>(&collider) != nullptr;
    // The first collider on a body's own object becomes that body's shape.
    bool becomesBody = false;
    if (body && !controller && &body->GetObject() == &object) {
        Entry& bodyEntry = entries_[body->physicsId_];
        if (!bodyEntry.collider) {
            KeepVelocity(bodyEntry, *body);
            FreeEntry(body->physicsId_);
            body->physicsId_ = -1;
            becomesBody = true;
        }
    }

    const int id = NewEntry();
    Entry& e = entries_[id];
    e.collider = &collider;
    e.body = body;
    e.object = &object;
    e.shape = collider.MakeShape();
    e.center = collider.Center();
    if (becomesBody && e.center != glm::vec3(0.0f)) {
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
    e.motion = (body || controller) ? Motion::Kinematic : Motion::Static;
    e.co = std::make_unique<btCollisionObject>();
    e.co->setCollisionShape(e.shape.get());
    e.co->setUserIndex(id);
    e.co->setWorldTransform(e.Place(PoseOf(object)));
    int flags = e.motion == Motion::Static ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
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
    Entry& e = entries_[id];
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
    Reattach(body.GetObject());
}

void Physics::Remove(Rigidbody& body) {
    if (body.physicsId_ < 0) return;
    Entry& e = entries_[body.physicsId_];
    KeepVelocity(e, body);
    Collider* shapeCollider = e.collider;
    FreeEntry(body.physicsId_);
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

void Physics::KeepVelocity(const Entry& e, Rigidbody& body) const {
    if (const btRigidBody* rb = btRigidBody::upcast(e.co.get())) {
        body.velocity_ = ToGlm(rb->getLinearVelocity());
        body.angularVelocity_ = ToGlm(rb->getAngularVelocity());
    }
}

// A dynamic body is a Bullet rigid body; a kinematic one a plain collision object moved by its
// transform, which Bullet does not have to integrate at every step.
void Physics::ConfigureBody(Entry& e) {
    Rigidbody& body = *e.body;
    const int id = static_cast<int>(&e - entries_.data());
    Withdraw(e);
    e.motion = body.IsKinematic() ? Motion::Kinematic : Motion::Dynamic;
    e.mass = body.Mass();
    const bool dynamic = e.motion == Motion::Dynamic;
    const bool wasDynamic = e.co && btRigidBody::upcast(e.co.get()) != nullptr;
    if (!e.co || dynamic != wasDynamic) {
        DropJointsOf(id);
        if (dynamic)
            e.co = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0.0f, nullptr, emptyShape_.get()));
        else
            e.co = std::make_unique<btCollisionObject>();
        e.co->setUserIndex(id);
    }
    // A dynamic body turns about its object's origin, so an off-centre shape goes into a compound.
    btCollisionShape* shape = !e.collider ? emptyShape_.get() : dynamic && e.centred ? e.centred.get() : e.shape.get();
    e.co->setCollisionShape(shape);
    e.co->setWorldTransform(e.Place(PoseOf(*e.object)));
    int flags = dynamic ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT;
    if (!e.collider || e.collider->IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (dynamic) {
        auto* rb = static_cast<btRigidBody*>(e.co.get());
        const float mass = std::max(body.Mass(), 1e-4f);
        btVector3 inertia(0, 0, 0);
        shape->calculateLocalInertia(mass, inertia);
        rb->setMassProps(mass, inertia);
        rb->setFlags(rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb->setDamping(body.Drag(), body.AngularDrag());
        rb->updateInertiaTensor();
        rb->setInterpolationWorldTransform(rb->getWorldTransform());
        rb->setCollisionFlags(flags);
        Insert(e);
        rb->forceActivationState(ACTIVE_TAG);
        rb->setDeactivationTime(0);
        rb->setGravity(body.UseGravity() ? ToBt(gravity_) : btVector3(0, 0, 0));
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
void Physics::Wake(Entry& e) {
    if (e.motion == Motion::Dynamic || e.co->isActive()) return;
    e.co->forceActivationState(ACTIVE_TAG);
    awake_.push_back(static_cast<int>(&e - entries_.data()));
}

void Physics::Sleep() {
    for (int id : awake_) {
        Entry& e = entries_[id];
        if (e.live && e.motion != Motion::Dynamic) e.co->forceActivationState(ISLAND_SLEEPING);
    }
    awake_.clear();
}

void Physics::Refresh(Collider& collider) {
    if (collider.physicsId_ < 0) return;
    Entry& e = entries_[collider.physicsId_];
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
    Entry& e = entries_[body.physicsId_];
    auto* rb = btRigidBody::upcast(e.co.get());
    if (!rb || body.IsKinematic() || e.mass != body.Mass()) {
        const btVector3 v = rb ? rb->getLinearVelocity() : btVector3(0, 0, 0);
        const btVector3 w = rb ? rb->getAngularVelocity() : btVector3(0, 0, 0);
        ConfigureBody(e);
        if (rb && e.motion == Motion::Dynamic) {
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

// --- joints ---

void Physics::Add(CharacterJoint& joint) {
    if (joint.physicsId_ >= 0) return;
    JointEntry entry;
    entry.joint = &joint;
    entry.live = true;
    auto free = std::find_if(joints_.begin(), joints_.end(), [](const JointEntry& j) { return !j.live; });
    if (free == joints_.end()) {
        joint.physicsId_ = static_cast<int>(joints_.size());
        joints_.push_back(std::move(entry));
    } else {
        joint.physicsId_ = static_cast<int>(free - joints_.begin());
        *free = std::move(entry);
    }
}

void Physics::Remove(CharacterJoint& joint) {
    if (joint.physicsId_ < 0) return;
    JointEntry& j = joints_[joint.physicsId_];
    if (j.constraint) world_->removeConstraint(j.constraint.get());
    j = JointEntry{};
    joint.physicsId_ = -1;
}

void Physics::DropJointsOf(int entryId) {
    for (auto& j : joints_)
        if (j.constraint && (j.a == entryId || j.b == entryId)) {
            world_->removeConstraint(j.constraint.get());
            j.constraint.reset();
        }
}

// Joints wait until both of their bodies are in the world.
void Physics::LinkJoints() {
    for (auto& j : joints_) {
        if (!j.live || j.constraint) continue;
        Rigidbody* own = j.joint->GetComponent<Rigidbody>();
        Rigidbody* other = j.joint->connectedBody.Get();
        if (!own || !other || own->physicsId_ < 0 || other->physicsId_ < 0) continue;
        // Joints hold between dynamic bodies; a kinematic part moves as its transform says.
        auto* rbA = BodyOf(*own);
        auto* rbB = BodyOf(*other);
        if (!rbA || !rbB) continue;
        btTransform frameA(btQuaternion::getIdentity(), ToBt(j.joint->anchor));
        btTransform frameB = rbB->getWorldTransform().inverse() * rbA->getWorldTransform() * frameA;
        auto cone = std::make_unique<btConeTwistConstraint>(*rbA, *rbB, frameA, frameB);
        const float swing = glm::radians(j.joint->swingLimit), twist = glm::radians(j.joint->twistLimit);
        cone->setLimit(swing, swing, twist);
        world_->addConstraint(cone.get(), true);
        j.constraint = std::move(cone);
        j.a = own->physicsId_;
        j.b = other->physicsId_;
    }
}

// --- the step ---

void Physics::SyncPoses() {
    for (auto& e : entries_) {
        if (!e.live || e.object->PoseVersion() == e.poseVersion) continue;
        e.poseVersion = e.object->PoseVersion();
        if (e.collider) {
            const glm::vec3 scale = e.object->LossyScale();
            if (scale != e.scale) e.Rescale(scale);
        }
        const btTransform pose = e.Place(PoseOf(*e.object));
        e.co->setWorldTransform(pose);
        if (e.motion == Motion::Dynamic) {
            // Moved by the game: a teleport, not a sweep.
            e.co->setInterpolationWorldTransform(pose);
            e.co->activate(true);
        }
        // Awake, the step itself updates its bounds and its pairs.
        if (e.inWorld) Wake(e);
    }
}

void Physics::WriteBackDynamic() {
    for (auto& e : entries_) {
        if (!e.live || e.motion != Motion::Dynamic || !e.co->isActive()) continue;
        const btTransform& t = e.co->getWorldTransform();
        const btQuaternion q = t.getRotation();
        e.object->SetPositionAndRotation(ToGlm(t.getOrigin()), glm::quat(q.w(), q.x(), q.y(), q.z()));
        e.poseVersion = e.object->PoseVersion();
    }
}

void Physics::GatherPairs() {
    current_.clear();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int n = m->getNumContacts();
        if (n == 0) continue;
        int a = m->getBody0()->getUserIndex(), b = m->getBody1()->getUserIndex();
        const Entry& ea = entries_[a];
        const Entry& eb = entries_[b];
        if (!ea.collider || !eb.collider) continue;
        Pair p;
        const bool swap = b < a;
        p.a = swap ? b : a;
        p.b = swap ? a : b;
        p.genA = entries_[p.a].generation;
        p.genB = entries_[p.b].generation;
        p.trigger = ea.collider->IsTrigger() || eb.collider->IsTrigger();
        for (int k = 0; k < n && p.contactCount < 4; ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            // Triggers overlap exactly; solid pairs keep touching while the solver holds them a hair apart.
            if (pt.getDistance() > (p.trigger ? 0.0f : kTouching)) continue;
            const btVector3 normalOnB = swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
            p.contacts[p.contactCount++] = {ToGlm((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f),
                                            ToGlm(normalOnB), pt.getDistance()};
        }
        if (p.contactCount > 0) current_.push_back(p);
    }
    std::sort(current_.begin(), current_.end());
    // A compound shape can give one pair several manifolds.
    current_.erase(std::unique(current_.begin(), current_.end(), [](const Pair& x, const Pair& y) { return x.SameAs(y); }),
                   current_.end());
}

void Physics::MakeEvents() {
    events_.clear();
    std::size_t i = 0, j = 0;
    while (i < current_.size() || j < previous_.size()) {
        if (j == previous_.size() || (i < current_.size() && current_[i] < previous_[j])) {
            const int at = static_cast<int>(i++);
            if (current_[at].trigger) {
                events_.push_back({EventKind::Enter, at});
                events_.push_back({EventKind::Stay, at});
            } else {
                events_.push_back({EventKind::Collision, at});
            }
        } else if (i == current_.size() || previous_[j] < current_[i]) {
            const Pair& gone = previous_[j];
            // Only pairs whose colliders are both still in the world report an exit.
            if (gone.trigger && Alive(gone.a, gone.genA) && Alive(gone.b, gone.genB))
                events_.push_back({EventKind::Exit, -1 - static_cast<int>(j)});
            ++j;
        } else {
            const int at = static_cast<int>(i);
            const bool was = previous_[j].trigger, is = current_[i].trigger;
            if (is && !was) events_.push_back({EventKind::Enter, at});
            if (is) events_.push_back({EventKind::Stay, at});
            if (!is && was) events_.push_back({EventKind::Collision, at});
            ++i;
            ++j;
        }
    }
}

bool Physics::Alive(int id, std::uint32_t generation) const {
    return entries_[id].live && entries_[id].generation == generation && entries_[id].collider;
}

void Physics::Dispatch() {
    for (std::size_t i = 0; i < events_.size(); ++i) {
        const Event ev = events_[i];
        const Pair& p = ev.pair >= 0 ? current_[ev.pair] : previous_[-1 - ev.pair];
        // A hook may have switched off either collider meanwhile.
        if (!Alive(p.a, p.genA) || !Alive(p.b, p.genB)) continue;
        Deliver(ev, true);
        if (!Alive(p.a, p.genA) || !Alive(p.b, p.genB)) continue;
        Deliver(ev, false);
    }
}

void Physics::Deliver(const Event& ev, bool toA) {
    const Pair& p = ev.pair >= 0 ? current_[ev.pair] : previous_[-1 - ev.pair];
    const Entry& self = entries_[toA ? p.a : p.b];
    const Entry& other = entries_[toA ? p.b : p.a];
    Collider& otherCollider = *other.collider;
    Collision collision;
    if (ev.kind == EventKind::Collision) {
        collision.collider = &otherCollider;
        collision.rigidbody = other.body.Get();
        auto velocity = [](const Entry& e) {
            const btRigidBody* rb = btRigidBody::upcast(e.co.get());
            return rb ? ToGlm(rb->getLinearVelocity()) : glm::vec3(0.0f);
        };
        collision.relativeVelocity = velocity(self) - velocity(other);
        for (int k = 0; k < p.contactCount; ++k) {
            flipped_[k] = p.contacts[k];
            // Stored normals point from b towards a.
            if (!toA) flipped_[k].normal = -flipped_[k].normal;
        }
        collision.contacts = std::span<const ContactPoint>(flipped_.data(), static_cast<std::size_t>(p.contactCount));
    }
    Handle<Object> first = self.object;
    Rigidbody* bodyHere = self.body.Get();
    Handle<Object> second = bodyHere && &bodyHere->GetObject() != self.object ? &bodyHere->GetObject() : nullptr;
    Handle<Collider> otherHandle = &otherCollider;
    for (Object* target : {first.Get(), second.Get()}) {
        if (!target) continue;
        const auto& components = target->Components();
        for (std::size_t c = 0; c < components.size() && otherHandle; ++c) {
            Component& comp = *components[c];
            if (comp.IsDestroying()) continue;
            switch (ev.kind) {
                case EventKind::Enter: comp.OnTriggerEnter(*otherHandle); break;
                case EventKind::Stay: comp.OnTriggerStay(*otherHandle); break;
                case EventKind::Exit: comp.OnTriggerExit(*otherHandle); break;
                case EventKind::Collision: comp.OnCollisionEnter(collision); break;
            }
        }
    }
}

bool Physics::Sweep(const btConvexShape* shape, const glm::vec3& from, const glm::vec3& to, const Object& ignore,
                    SweepHit& hit) const {
    const btTransform start(btQuaternion::getIdentity(), ToBt(from));
    const btTransform end(btQuaternion::getIdentity(), ToBt(to));
    btVector3 sweptMin = start.getOrigin(), sweptMax = start.getOrigin();
    if (shape) {
        btVector3 endMin, endMax;
        shape->getAabb(start, sweptMin, sweptMax);
        shape->getAabb(end, endMin, endMax);
        sweptMin.setMin(endMin);
        sweptMax.setMax(endMax);
    } else {
        sweptMin.setMin(end.getOrigin());
        sweptMax.setMax(end.getOrigin());
    }
    btCollisionWorld::ClosestConvexResultCallback sweep(start.getOrigin(), end.getOrigin());
    btCollisionWorld::ClosestRayResultCallback ray(start.getOrigin(), end.getOrigin());
    const std::uint32_t meets = layerMasks_[static_cast<std::size_t>(std::clamp(ignore.Layer(), 0, kLayers - 1))];
    // Our own list with a bounds test beats the broadphase's ray walk, which visits every collider.
    for (const Entry& e : entries_) {
        if (!e.live || !e.collider || !e.inWorld || e.collider->IsTrigger()) continue;
        if (!((meets >> e.co->getUserIndex2()) & 1u)) continue;
        const btBroadphaseProxy* proxy = e.co->getBroadphaseHandle();
        if (!TestAabbAgainstAabb2(proxy->m_aabbMin, proxy->m_aabbMax, sweptMin, sweptMax)) continue;
        if (e.object->IsChildOf(&ignore)) continue;
        if (shape)
            btCollisionWorld::objectQuerySingle(shape, start, end, e.co.get(), e.co->getCollisionShape(),
                                                e.co->getWorldTransform(), sweep, 0.0f);
        else
            btCollisionWorld::rayTestSingle(start, end, e.co.get(), e.co->getCollisionShape(), e.co->getWorldTransform(),
                                            ray);
    }
    if (!(shape ? sweep.hasHit() : ray.hasHit())) return false;
    hit.fraction = shape ? sweep.m_closestHitFraction : ray.m_closestHitFraction;
    hit.normal = ToGlm(shape ? sweep.m_hitNormalWorld : ray.m_hitNormalWorld);
    return true;
}

}  // namespace engine
