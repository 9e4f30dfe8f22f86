/*
 * Implements the scene tree: ownership of children and components, activation, lookup by name or
 * path, and transforms. Only local position, rotation and scale are stored as the source; the
 * world matrix is a cache rebuilt on demand after MarkPoseDirty. Activation likewise derives from
 * each object's own flag and its parent's state, and RefreshActiveInHierarchy pushes changes down
 * the tree and runs the hooks. Hooks can change the tree while it is being walked, so the loops
 * recheck state after calling them.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/log/Log.h"
#include "engine/scene/World.h"

namespace engine {

Object::Object(World& world, std::string name) : world_(world), anchor_(Anchor::Make(this)), name_(std::move(name)) {}

Object::~Object() {
    // Children first, then components, so nothing outlives what it sits on.
    children_.clear();
    components_.clear();
    // Cleared last, so handles to this object still resolve while its children and components are
    // being destroyed.
    anchor_->Clear();
    anchor_->Release();
}

Object* Object::Create(std::string name, Object* parent) {
    return World::Get().CreateObject(std::move(name), parent);
}

Object* Object::Find(std::string_view name) { return World::Get().FindActive(name); }

void Object::Destroy(Object* object) {
    if (object) object->world_.Destroy(object);
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A root has no parent to hold it back, so it counts as having an active one.
    RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::RefreshActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // An unchanged result ends the walk for the whole subtree. A child whose own flag is off, for
    // example, stops here when its parent is switched on, and its descendants are not visited.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // By index: a hook may add components.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (now) {
            if (!c.awoken_) {
                // Set before the call, so an Awake that switches the object off and on again does
                // not run a second time.
                c.awoken_ = true;
                c.Awake();
            }
            // Awake may have deactivated the object or disabled the component, so both are checked
            // again before the component goes live.
            if (activeInHierarchy_ && c.enabled_ && !c.wasLive_) world_.OnComponentLive(c);
        } else {
            if (c.wasLive_) world_.OnComponentDead(c);
            world_.StopRoutinesOf(c);
        }
        if (activeInHierarchy_ != now) return;  // a hook flipped us back; that call finished the job
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActiveInHierarchy(activeInHierarchy_);
}

// Takes ownership. The back pointer is set before Awake, which may use the object. On an inactive
// object Awake waits until RefreshActiveInHierarchy first turns the object on.
Component* Object::AttachComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->object_ = this;
    components_.push_back(std::move(component));
    if (activeInHierarchy_) {
        c->awoken_ = true;
        c->Awake();
        if (activeInHierarchy_ && c->enabled_ && !c->wasLive_ && !c->destroying_) world_.OnComponentLive(*c);
    }
    return c;
}

// The flag is kept on the root and read from there, so marking any object covers its whole tree,
// and an object moved under another root follows that root's flag.
void Object::MarkSurvivesSceneLoad() { Root()->survivesSceneLoad_ = true; }
bool Object::SurvivesSceneLoad() const {
    const Object* o = this;
    while (o->parent_) o = o->parent_;
    return o->survivesSceneLoad_;
}

Object* Object::Root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

Object* Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        Log::Error("child index {} out of range on '{}' ({} children)", index, name_, ChildCount());
        return nullptr;
    }
    return children_[index].get();
}

// Looks at direct children only, inactive ones included; with duplicate names the first in sibling
// order wins.
Object* Object::FindChild(std::string_view name) const {
    for (auto& child : children_)
        if (child->name_ == name) return child.get();
    return nullptr;
}

// Empty parts are skipped, so "Wheels//Front" equals "Wheels/Front" and an empty path gives this
// object. On failure `missing` is the first part not found; it is a view into `path` and is valid
// only as long as that text.
Object* Object::WalkPath(std::string_view path, std::string_view& missing) const {
    const Object* at = this;
    while (!path.empty() && at) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        at = part.empty() ? at : at->FindChild(part);
        if (!at) missing = part;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Object*>(at);
}

Object* Object::FindPath(std::string_view path) const {
    std::string_view missing;
    return WalkPath(path, missing);
}

Object* Object::RequirePath(std::string_view path) const {
    std::string_view missing;
    Object* found = WalkPath(path, missing);
    if (!found) Log::Error("'{}' has no '{}' on the path '{}'", name_, missing, path);
    return found;
}

int Object::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : world_.roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Object::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : world_.roots_;
    const int from = SiblingIndex();
    if (from < 0) return;
    // The index is the final position, counted after the object has been taken out. In A, B, C,
    // moving A to 2 leaves B, C and then inserts at the end, giving B, C, A. Values beyond the
    // list are clamped, which SetAsLastSibling relies on.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(self));
}

void Object::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Object::IsChildOf(const Object* ancestor) const {
    for (const Object* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

void Object::SetParent(Object* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf also counts the object itself, so this refuses self-parenting as well as a cycle.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("cannot put '{}' under its own descendant '{}'", name_, parent->name_);
        return;
    }
    // The world pose is read before the move, since afterwards it would be computed through the
    // new parent.
    const glm::vec3 worldPos = Position();
    const glm::quat worldRot = Rotation();
    const glm::vec3 worldScale = LossyScale();
    world_.Attach(world_.Detach(this), parent);
    if (worldPositionStays) {
        if (parent) {
            localPosition_ = parent->InverseTransformPoint(worldPos);
            localRotation_ = glm::normalize(glm::inverse(parent->Rotation()) * worldRot);
            const glm::vec3 ps = parent->LossyScale();
            // A world scale of 6 under a parent scale of 2 becomes a local 3. An axis on which the
            // parent's scale is 0 gets 0, avoiding a division by zero.
            localScale_ = glm::vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                                    ps.z != 0 ? worldScale.z / ps.z : 0);
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
    }
    // Needed even when the local values are kept, because the same local pose gives a different
    // world pose under another parent.
    MarkPoseDirty();
    // Comes last, so hooks triggered by the move see the final parent and pose.
    RefreshActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
}

// --- transform ---

void Object::MarkPoseDirty() {
    // Counted before the early return, so a further change to an object that is already dirty
    // still raises its version.
    ++poseVersion_;
    if (worldDirty_) return;  // descendants are dirty already
    worldDirty_ = true;
    for (auto& child : children_) child->MarkPoseDirty();
}

void Object::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    MarkPoseDirty();
}
void Object::SetLocalRotation(const glm::quat& q) {
    // Normalized on every write, so repeated small rotations do not drift away from unit length.
    localRotation_ = glm::normalize(q);
    MarkPoseDirty();
}
void Object::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    MarkPoseDirty();
}
glm::vec3 Object::LocalEulerAngles() const { return QuatToEuler(localRotation_); }
void Object::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }

const glm::mat4& Object::LocalToWorld() const {
    if (worldDirty_) {
        // Applied to a point from right to left: scale, rotation, translation. With scale 2, no
        // rotation and position (5, 0, 0), the local point (1, 0, 0) lands on (7, 0, 0).
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
        // The parent's matrix is brought up to date first, so a clean object has clean ancestors;
        // that is what lets MarkPoseDirty stop at an object that is already dirty.
        localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
        worldDirty_ = false;
    }
    return localToWorld_;
}

glm::mat4 Object::WorldToLocal() const { return glm::inverse(LocalToWorld()); }
glm::vec3 Object::Position() const { return glm::vec3(LocalToWorld()[3]); }
// Multiplied up the parent chain instead of being extracted from the matrix, where scale is mixed
// in. Each call walks to the root.
glm::quat Object::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }
// Multiplies axis by axis and ignores rotation, so it is only approximate when a rotated object
// sits under a non-uniformly scaled parent.
glm::vec3 Object::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }
glm::vec3 Object::EulerAngles() const { return QuatToEuler(Rotation()); }

void Object::SetPosition(const glm::vec3& p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }
void Object::SetRotation(const glm::quat& q) {
    // Solves parent * local = q for the local rotation.
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * q : q);
}
void Object::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }
void Object::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}

glm::vec3 Object::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Object::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Object::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

glm::vec3 Object::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}
glm::vec3 Object::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}
// Uses rotation only, so scale and position have no effect and the vector keeps its length, unlike
// in TransformPoint.
glm::vec3 Object::TransformDirection(const glm::vec3& local) const { return Rotation() * local; }
glm::vec3 Object::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(Rotation()) * world;
}

void Object::Translate(const glm::vec3& delta, Space space) {
    SetPosition(Position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Object::Rotate(const glm::vec3& eulerDegrees, Space space) {
    // Multiplying on the right turns about the object's own axes; the world case multiplies on the
    // left to turn about the world's axes.
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * EulerToQuat(eulerDegrees));
    else
        SetRotation(EulerToQuat(eulerDegrees) * Rotation());
}

void Object::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    const glm::vec3 dir = worldTarget - Position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation stays as it
    // is.
    if (glm::dot(dir, dir) < 1e-12f) return;
    SetRotation(LookRotation(dir, worldUp));
}

}  // namespace engine
