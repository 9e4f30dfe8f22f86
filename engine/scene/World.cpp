/*
 * Owns the object tree, runs component hooks each frame and frees objects in a deferred step. A
 * component going live joins the lists for the hooks it has, and the update passes skip it until
 * RunStart has called its Start. Destroy only flags and queues; FlushDestroyed later runs the
 * teardown hooks and then frees the memory. The queues hold handles, so an entry whose target has
 * gone reads null and is skipped.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/RoutineRunner.h"

namespace engine {
namespace {

World* current = nullptr;

int CountSubtree(const Object& o) {
    int n = 1;
    for (auto& c : o.Children()) n += CountSubtree(*c);
    return n;
}

}  // namespace

World::World() = default;

World::World(DelayedCalls& calls, RoutineRunner& routines) : calls_(&calls), routines_(&routines) {}

World& World::Get() {
    if (!current) Log::Fatal("no engine is running");
    return *current;
}

World* World::Current() { return current; }

void World::SetCurrent(World* world) { current = world; }

World::~World() { Clear(); }

Object* World::CreateObject(std::string name, Object* parent) {
    auto owned = std::make_unique<Object>(*this, std::move(name));
    Object* object = owned.get();
    object->sceneId_ = parent ? parent->sceneId_ : currentSceneId_;
    Attach(std::move(owned), parent);
    ++objectCount_;
    object->RefreshActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
    return object;
}

void World::Attach(std::unique_ptr<Object> object, Object* parent) {
    object->parent_ = parent;
    if (parent) {
        object->sceneId_ = parent->sceneId_;
        parent->children_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
}

// The object must be in its parent's list, or in roots_ when it has no parent, because the search
// result is used unchecked.
std::unique_ptr<Object> World::Detach(Object* object) {
    auto& list = object->parent_ ? object->parent_->children_ : roots_;
    auto it = std::find_if(list.begin(), list.end(), [object](auto& p) { return p.get() == object; });
    std::unique_ptr<Object> owned = std::move(*it);
    list.erase(it);
    object->parent_ = nullptr;
    return owned;
}

void World::Destroy(Object* object) {
    if (!object || object->destroying_) return;
    object->destroying_ = true;
    destroyQueue_.emplace_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->destroying_) return;
    component->destroying_ = true;
    destroyComponentQueue_.emplace_back(component);
}

Object* World::FindActive(std::string_view name) const {
    // Depth first, root order; inactive subtrees hold no active object.
    std::vector<const Object*> stack;
    // Pushed in reverse so the first root is popped first: roots A, B go on as B, A, and A's
    // subtree is searched before B.
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        const Object* o = stack.back();
        stack.pop_back();
        if (!o->activeInHierarchy_) continue;
        if (o->name_ == name) return const_cast<Object*>(o);
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
}

void World::ForEachObject(const std::function<void(Object&)>& visit) const {
    std::vector<Object*> stack;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        visit(*o);
        // Children are read after the visit, so ones the visitor adds here are visited too. The
        // stack holds bare pointers, so a visitor may queue objects with Destroy but not free
        // them.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
}

void World::ForEachComponent(const std::function<void(Component&)>& visit) const {
    // Collect first: a hook may create or destroy objects.
    std::vector<Handle<Component>> all;
    ForEachObject([&](Object& o) {
        if (!o.activeInHierarchy_) return;
        for (auto& c : o.components_) all.emplace_back(c.get());
    });
    for (auto& h : all)
        if (Component* c = h.Get()) visit(*c);
}

void World::SetCurrentScene(int sceneId, std::string name) {
    currentSceneId_ = sceneId;
    activeSceneName_ = std::move(name);
}

void World::DestroyAllButSurvivors() {
    for (auto& root : roots_)
        if (!root->survivesSceneLoad_) Destroy(root.get());
}

// --- life cycle ---

void World::OnComponentLive(Component& c) {
    c.wasLive_ = true;
    if (c.hooks_.update) updateList_.Add(&c, c.updateSlot_);
    if (c.hooks_.lateUpdate) lateList_.Add(&c, c.lateSlot_);
    if (c.hooks_.fixedUpdate) fixedList_.Add(&c, c.fixedSlot_);
    if (!c.started_) startQueue_.emplace_back(&c);
    // OnEnable comes last, so if it turns the component off, the list slots to give back are
    // already filled.
    c.OnEnable();
}

void World::OnComponentDead(Component& c) {
    c.wasLive_ = false;
    updateList_.Remove(c.updateSlot_);
    lateList_.Remove(c.lateSlot_);
    fixedList_.Remove(c.fixedSlot_);
    c.OnDisable();
}

void World::StopRoutinesOf(Component& c) {
    // Goes through the current world, not this one, whose routines_ may be null; the current world
    // must therefore have been built with both services.
    if (World* running = Current()) running->routines_->StopAll(c);
}

void World::RunStart() {
    // Swapping lets a Start hook enable more components: they land in startQueue_ and wait for the
    // next call instead of growing the vector being walked.
    startScratch_.swap(startQueue_);
    for (auto& h : startScratch_) {
        Component* c = h.Get();
        // A component disabled before its first frame is queued again when it is enabled.
        if (!c || c->started_ || !c->wasLive_) continue;
        // Set before the call so that going live again inside Start does not queue it anew. A
        // component enabled twice before this point has two entries, and the second stops at the
        // check above.
        c->started_ = true;
        c->Start();
    }
    startScratch_.clear();
}

void World::RunUpdate() {
    const std::size_t n = updateList_.Size();  // components enabled during the pass wait for the next frame
    // The entry is read afresh by index each turn, since hooks may grow the list or leave a null
    // where a component was.
    for (std::size_t i = 0; i < n; ++i)
        if (Component* c = updateList_.Items()[i]; c && c->started_) c->Update();
}

void World::RunLateUpdate() {
    const std::size_t n = lateList_.Size();
    for (std::size_t i = 0; i < n; ++i)
        if (Component* c = lateList_.Items()[i]; c && c->started_) c->LateUpdate();
}

void World::RunFixedUpdate() {
    const std::size_t n = fixedList_.Size();
    for (std::size_t i = 0; i < n; ++i)
        if (Component* c = fixedList_.Items()[i]; c && c->started_) c->FixedUpdate();
}

void World::EndComponent(Component& c) {
    // Without a running engine (a template's prototype going at exit) there are no timers to cancel.
    World* running = Current();
    if (c.wasLive_) OnComponentDead(c);
    StopRoutinesOf(c);
    if (running) running->calls_->CancelAll(c);
    if (c.awoken_) c.OnDestroy();
    // OnDestroy may have started something again; nothing may outlive the component.
    StopRoutinesOf(c);
    if (running) running->calls_->CancelAll(c);
}

void World::RunDisableAndDestroyHooks(Object& object) {
    object.destroying_ = true;
    // The size is read again each turn, as a hook may add components or children while these loops
    // run.
    for (std::size_t i = 0; i < object.components_.size(); ++i) EndComponent(*object.components_[i]);
    for (std::size_t i = 0; i < object.children_.size(); ++i) RunDisableAndDestroyHooks(*object.children_[i]);
    object.anchor_->Clear();  // handles read empty from here on
}

int World::FlushDestroyed() {
    int destroyed = 0;
    // Destroy hooks may destroy more; keep going until the queues are empty.
    while (!destroyQueue_.empty() || !destroyComponentQueue_.empty()) {
        // Components go first, so one queued along with its object is erased before the object's
        // teardown and gets its hooks once. What hooks destroy meanwhile lands in the emptied
        // queue for the next turn.
        componentScratch_.swap(destroyComponentQueue_);
        for (auto& h : componentScratch_) {
            Component* c = h.Get();
            if (!c) continue;
            Object& owner = *c->object_;
            EndComponent(*c);
            std::erase_if(owner.components_, [c](auto& p) { return p.get() == c; });
        }
        componentScratch_.clear();

        objectScratch_.swap(destroyQueue_);
        // Skip objects whose ancestor goes too: the ancestor takes them along.
        std::vector<Object*>& tops = topScratch_;
        tops.clear();
        for (auto& h : objectScratch_) {
            Object* o = h.Get();
            if (!o) continue;
            bool underDoomed = false;
            // If parent P and child C are both queued, C's walk up meets P's flag, so only P is
            // kept and C goes with it.
            for (Object* p = o->parent_; p && !underDoomed; p = p->parent_) underDoomed = p->destroying_;
            if (!underDoomed) tops.push_back(o);
        }
        objectScratch_.clear();
        // All hooks run before any of these objects is freed, which keeps the bare pointers in
        // tops valid.
        for (Object* o : tops) RunDisableAndDestroyHooks(*o);
        // Remove each from its parent's list (one pass per list), which frees the subtree.
        std::vector<Object*>& parents = parentScratch_;
        parents.clear();
        for (Object* o : tops) {
            // Counted after the hooks so that children they created are included, matching what
            // CreateObject added.
            destroyed += CountSubtree(*o);
            if (std::find(parents.begin(), parents.end(), o->parent_) == parents.end()) parents.push_back(o->parent_);
        }
        for (Object* p : parents) {
            auto& list = p ? p->children_ : roots_;
            // The teardown cleared these anchors, so an empty one marks a child to free.
            std::erase_if(list, [](auto& child) { return child->anchor_->Target() == nullptr; });
        }
    }
    objectCount_ -= destroyed;
    updateList_.Compact();
    lateList_.Compact();
    fixedList_.Compact();
    return destroyed;
}

void World::Clear() {
    // Destroy only queues, so roots_ does not change under this loop.
    for (auto& root : roots_) Destroy(root.get());
    FlushDestroyed();
    roots_.clear();
    startQueue_.clear();
    objectCount_ = 0;
}

}  // namespace engine
