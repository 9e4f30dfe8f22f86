/*
 * Connects a component to its object and to the world's timers and routines. Enable changes are
 * passed to the world only while the object is active in the hierarchy; otherwise the flag is just
 * stored and Object applies it on activation. Delayed calls and routines are registered under the
 * component, and its destructor withdraws them.
 */
#include "engine/scene/Component.h"

#include "engine/log/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/RoutineRunner.h"

namespace engine {
namespace {
DelayedCalls& Calls() { return *World::Get().Calls(); }
RoutineRunner& Routines() { return *World::Get().Routines(); }
}  // namespace

Component::Component() : anchor_(Anchor::Make(this)) {}

Component::~Component() {
    // With no current world there is nothing to withdraw from, so this step is skipped.
    if (World* world = World::Current()) {
        world->Calls()->Forget(*this);
        world->Routines()->StopAll(*this);
    }
    // Cleared before the release, because handles may keep the record alive and must then read
    // null instead of a dangling pointer.
    anchor_->Clear();
    anchor_->Release();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!object_ || !object_->ActiveInHierarchy() || destroying_) return;
    // wasLive_ guards both directions, so a component already reported live is not reported again.
    if (enabled && !wasLive_)
        object_->world_.OnComponentLive(*this);
    else if (!enabled && wasLive_)
        object_->world_.OnComponentDead(*this);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && object_ && object_->ActiveInHierarchy(); }

void Component::Destroy(Component* component) {
    // Null, or a component not yet attached to an object, is ignored.
    if (component && component->object_) component->object_->world_.Destroy(component);
}

void Component::Invoke(std::string name, float delay, std::function<void()> call) {
    // The negative interval sets a single call apart from InvokeRepeating, which passes 0 or more.
    Calls().Schedule(*this, std::move(name), delay, -1.0, std::move(call));
}

void Component::InvokeRepeating(std::string name, float firstDelay, float interval, std::function<void()> call) {
    if (!(interval > 0.0f)) {  // NaN too: it would corrupt the timer queue's order
        Log::Error("repeating call '{}' needs an interval above 0 (got {}); it runs once a frame", name, interval);
        interval = 0.0f;
    }
    Calls().Schedule(*this, std::move(name), firstDelay, interval, std::move(call));
}

void Component::CancelInvoke(std::string_view name) { Calls().Cancel(*this, name); }
void Component::CancelInvoke() { Calls().CancelAll(*this); }
bool Component::IsInvoking(std::string_view name) const { return Calls().IsPending(*this, name); }
bool Component::IsInvoking() const { return HasPendingCalls(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object_ || !object_->ActiveInHierarchy() || destroying_) {
        Log::Error("cannot start a routine on '{}': the object is inactive",
                   object_ ? object_->Name() : std::string("(no object)"));
        return {};
    }
    return Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { Routines().Stop(handle); }
void Component::StopAllRoutines() { Routines().StopAll(*this); }

}  // namespace engine
