#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Object.h"

namespace engine {

Component::Component() : anchor_(Anchor::Make(this)) {}

Component::~Component() {
    if (Engine* engine = Engine::Current()) {
        engine->Calls().CancelAll(*this);
        engine->Routines().StopAll(*this);
    }
    anchor_->Clear();
    anchor_->Release();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!object_ || !object_->ActiveInHierarchy() || destroying_) return;
    if (enabled && !wasLive_)
        object_->world_.OnComponentLive(*this);
    else if (!enabled && wasLive_)
        object_->world_.OnComponentDead(*this);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && object_ && object_->ActiveInHierarchy(); }

void Component::Destroy(Component* component) {
    if (component && component->object_) component->object_->world_.Destroy(component);
}

void Component::Invoke(std::string name, float delay, std::function<void()> call) {
    Engine::Get().Calls().Schedule(*this, std::move(name), delay, -1.0, std::move(call));
}

void Component::InvokeRepeating(std::string name, float firstDelay, float interval, std::function<void()> call) {
    if (!(interval > 0.0f)) {  // NaN too: it would corrupt the timer queue's order
        Log::Error("repeating call '{}' needs an interval above 0 (got {}); it runs once a frame", name, interval);
        interval = 0.0f;
    }
    Engine::Get().Calls().Schedule(*this, std::move(name), firstDelay, interval, std::move(call));
}

void Component::CancelInvoke(std::string_view name) { Engine::Get().Calls().Cancel(*this, name); }
void Component::CancelInvoke() { Engine::Get().Calls().CancelAll(*this); }
bool Component::IsInvoking(std::string_view name) const { return Engine::Get().Calls().IsPending(*this, name); }
bool Component::IsInvoking() const { return !invokeSlots_.empty(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object_ || !object_->ActiveInHierarchy() || destroying_) {
        Log::Error("cannot start a routine on '{}': the object is inactive",
                   object_ ? object_->Name() : std::string("(no object)"));
        return {};
    }
    return Engine::Get().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { Engine::Get().Routines().Stop(handle); }
void Component::StopAllRoutines() { Engine::Get().Routines().StopAll(*this); }

}  // namespace engine
