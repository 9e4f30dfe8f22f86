#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/LiveList.h"
#include "engine/scene/Object.h"

namespace engine {

class DelayedCalls;
class RoutineRunner;

// All loaded objects, the per-frame hook lists and the deferred destruction queue.
class World {
public:
    // A world of its own, such as a template's prototype: no timers run for it.
    World();
    // The running engine's world, whose components' delayed calls and routines run on these.
    World(DelayedCalls& calls, RoutineRunner& routines);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The running engine's world (the engine sets it), where Object::Create puts new objects. Get logs
    // and aborts when no engine runs.
    static World& Get();
    static World* Current();
    static void SetCurrent(World* world);
    // Null in a world without timers.
    DelayedCalls* Calls() const { return calls_; }
    RoutineRunner* Routines() const { return routines_; }

    Object* CreateObject(std::string name, Object* parent = nullptr);
    void Destroy(Object* object);
    void Destroy(Component* component);

    const std::vector<std::unique_ptr<Object>>& Roots() const { return roots_; }
    int ObjectCount() const { return objectCount_; }
    // First object active in the hierarchy with this name, depth first in root order.
    Object* FindActive(std::string_view name) const;
    // Every component of type T on objects active in the hierarchy (or all, with includeInactive).
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const;
    // Visits every object, depth first in root order.
    void ForEachObject(const std::function<void(Object&)>& visit) const;

    // The scene that new objects belong to, and the active scene's name.
    int CurrentSceneId() const { return currentSceneId_; }
    void SetCurrentScene(int sceneId, std::string name);
    const std::string& ActiveSceneName() const { return activeSceneName_; }
    // Destroys (deferred) every root not marked to survive scene loads.
    void DestroyAllButSurvivors();

    // --- frame phases, called by the engine in its frame order ---
    void RunFixedUpdate();
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    // Applies deferred destructions. Returns how many objects went.
    int FlushDestroyed();
    // Destroys everything at once, running OnDisable and OnDestroy (shutdown).
    void Clear();
    // Visits every live component (application hooks at pause, focus and quit).
    void ForEachComponent(const std::function<void(Component&)>& visit) const;

private:
    friend class Object;
    friend class Component;

    void Attach(std::unique_ptr<Object> object, Object* parent);
    std::unique_ptr<Object> Detach(Object* object);
    void OnComponentLive(Component& c);
    void OnComponentDead(Component& c);
    void QueueStart(Component& c);
    void RunDisableAndDestroyHooks(Object& object);
    void StopRoutinesOf(Component& c);
    void EndComponent(Component& c);

    DelayedCalls* calls_ = nullptr;
    RoutineRunner* routines_ = nullptr;
    std::vector<std::unique_ptr<Object>> roots_;
    // Hooks run in the order their components went live.
    LiveList<Component, LiveOrder::Kept> updateList_;
    LiveList<Component, LiveOrder::Kept> lateList_;
    LiveList<Component, LiveOrder::Kept> fixedList_;
    std::vector<Handle<Component>> startQueue_;
    std::vector<Handle<Object>> destroyQueue_;
    std::vector<Handle<Component>> destroyComponentQueue_;
    // Kept between frames so the frame phases do not allocate.
    std::vector<Handle<Component>> startScratch_;
    std::vector<Handle<Component>> componentScratch_;
    std::vector<Handle<Object>> objectScratch_;
    std::vector<Object*> topScratch_;
    std::vector<Object*> parentScratch_;
    int objectCount_ = 0;
    int currentSceneId_ = 0;
    std::string activeSceneName_;
};

template <class T>
std::vector<T*> World::FindAll(bool includeInactive) const {
    std::vector<T*> out;
    for (auto& root : roots_) {
        auto found = root->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

}  // namespace engine
