#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "engine/time/TimerOwner.h"

namespace engine {

class Object;
class Collider;
struct Collision;

// Which per-frame hooks a component type overrides, so the world only calls those that exist.
struct ComponentHooks {
    bool update = false;
    bool lateUpdate = false;
    bool fixedUpdate = false;
};

// A behaviour attached to an object. Construction sets field defaults; the hooks below run in the
// order the engine's frame gives them. Override only what the component needs.
class Component : public TimerOwner {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Creates a component outside an object (content loading); attach it with Object::AttachComponent.
    template <class T>
    static std::unique_ptr<T> Make();

    Object& GetObject() const { return *object_; }
    Anchor* GetAnchor() const { return anchor_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    // Destroys only this component, at the end of the frame.
    static void Destroy(Component* component);
    bool IsDestroying() const { return destroying_; }

    template <class T>
    T* GetComponent() const;

    // --- hooks ---
    virtual void Awake() {}      // once, when first active in the hierarchy
    virtual void OnEnable() {}   // on every change to enabled-and-active
    virtual void OnDisable() {}
    virtual void Start() {}      // once, before the first Update, if enabled then
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}  // when the destruction takes effect (only after Awake ran)
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

    // --- delayed calls by name (scaled time; they run while inactive and end with the component) ---
    void Invoke(std::string name, float delay, std::function<void()> call);
    void InvokeRepeating(std::string name, float firstDelay, float interval, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    // --- routines (the first step runs inside StartRoutine; they end on deactivation or destruction) ---
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

private:
    friend class Object;
    friend class World;

    Object* object_ = nullptr;
    Anchor* anchor_;
    ComponentHooks hooks_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool wasLive_ = false;   // enabled and active at the last change, so OnEnable/OnDisable pair up
    bool destroying_ = false;
    int updateSlot_ = -1;
    int lateSlot_ = -1;
    int fixedSlot_ = -1;

    template <class T>
    friend ComponentHooks ComponentHooksOf();
};

template <class T>
ComponentHooks ComponentHooksOf() {
    static_assert(std::is_base_of_v<Component, T>);
    return ComponentHooks{
        !std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>,
        !std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>,
        !std::is_same_v<decltype(&T::FixedUpdate), decltype(&Component::FixedUpdate)>,
    };
}

template <class T>
std::unique_ptr<T> Component::Make() {
    auto c = std::make_unique<T>();
    c->hooks_ = ComponentHooksOf<T>();
    return c;
}

}  // namespace engine
