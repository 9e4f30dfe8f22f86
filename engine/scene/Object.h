#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rotation.h"
#include "engine/scene/Handle.h"

namespace engine {

class Component;
class World;

enum class Space { Self, World };

// A scene object: name, tag, active flag, a transform in a hierarchy, and components.
// The world owns objects; keep Handle<Object> to refer to one across frames.
class Object {
public:
    Object(World& world, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Creates an object in the current engine's world, optionally under a parent (local pose identity).
    static Object* Create(std::string name, Object* parent = nullptr);
    // The first object active in the hierarchy with this name, searching every loaded object.
    static Object* Find(std::string_view name);
    // Deferred to the end of the frame; the object stays usable until then.
    static void Destroy(Object* object);

    World& GetWorld() const { return world_; }
    Anchor* GetAnchor() const { return anchor_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Destruction requested; takes effect at the end of the frame.
    bool IsDestroying() const { return destroying_; }

    // Objects with this mark (set on a root) survive loading a scene in single mode.
    void MarkSurvivesSceneLoad();
    bool SurvivesSceneLoad() const;
    int SceneId() const { return sceneId_; }
    void SetSceneId(int id) { sceneId_ = id; }

    // --- hierarchy ---
    Object* Parent() const { return parent_; }
    Object* Root();
    // worldPositionStays: keep the world pose (true) or the local values (false).
    void SetParent(Object* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Object* Child(int index) const;
    Object* FindChild(std::string_view name) const;
    // A descendant by a slash-separated path of names ("bg/root/UIBG/close"), inactive ones included;
    // quiet when there is none, for children that may be missing.
    Object* FindPath(std::string_view path) const;
    // The same for a set-up lookup that must succeed: a miss logs an error naming this object, the
    // path and the first name not found.
    Object* RequirePath(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    bool IsChildOf(const Object* ancestor) const;
    const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }

    // --- transform ---
    const glm::vec3& LocalPosition() const { return localPosition_; }
    const glm::quat& LocalRotation() const { return localRotation_; }
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& q);
    void SetLocalScale(const glm::vec3& s);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    glm::vec3 LossyScale() const;
    glm::vec3 EulerAngles() const;
    void SetPosition(const glm::vec3& p);
    void SetRotation(const glm::quat& q);
    void SetEulerAngles(const glm::vec3& degrees);
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);

    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;
    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const;

    void Translate(const glm::vec3& delta, Space space = Space::Self);
    void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    // Bumped whenever this object's world pose may have changed (for physics and rendering caches).
    std::uint32_t PoseVersion() const { return poseVersion_; }

    // --- components ---
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Adds an already constructed component (used by content loading); runs its hooks as AddComponent does.
    Component* AttachComponent(std::unique_ptr<Component> component);

private:
    friend class World;
    friend class Component;

    void MarkPoseDirty();
    void RefreshActiveInHierarchy(bool parentActive);
    // FindPath's walk; on a miss `missing` is the first name not found.
    Object* WalkPath(std::string_view path, std::string_view& missing) const;

    World& world_;
    Anchor* anchor_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    int sceneId_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    bool survivesSceneLoad_ = false;

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 localToWorld_{1.0f};
    mutable bool worldDirty_ = true;
    std::uint32_t poseVersion_ = 0;

    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/scene/Component.h"

namespace engine {

template <class T, class... Args>
T* Object::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    raw->hooks_ = ComponentHooksOf<T>();
    AttachComponent(std::move(component));
    return raw;
}

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

template <class T>
T* Object::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_)
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& child : children_) {
        auto more = child->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

template <class T>
T* Object::GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine
