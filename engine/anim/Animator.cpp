/*
 * Plays one state of a controller at a time and moves between states by trigger, by Play or when a
 * one-shot state ends. Parameters of every type are kept as floats in values_, at the same index
 * as in the controller, and the setters and getters go through Parameter to check name and type.
 * While enabled, the animator is registered with the animation system, whose calls to Step move it
 * on.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/Object.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Animator);

void Animator::Reflect(FieldRegistrar<Animator>& r) {
    // Goes through SetController, since a new controller needs its values and state rebuilt.
    r.Property<std::shared_ptr<AnimatorController>>(
        "controller", [](Animator& a, const std::shared_ptr<AnimatorController>& c) { a.SetController(c); });
    r.Field("speed", &Animator::speed_);
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    state_ = -1;
    stateTime_ = 0.0f;
    if (!controller_) return;
    for (auto& p : controller_->parameters) values_.push_back(p.defaultValue);
    Enter(controller_->defaultState, 0.0f);
}

// Warns once per name, whatever the problem, so a bad call made every frame does not flood the
// log.
void Animator::Warn(std::string_view name, const char* problem) const {
    if (std::find(warned_.begin(), warned_.end(), name) != warned_.end()) return;
    warned_.emplace_back(name);
    Log::Warning("animator on '{}': parameter '{}' {}", GetObject().Name(), name, problem);
}

// Gives the index into values_, or -1 after a warning; setters then change nothing and getters
// return zero or false.
int Animator::Parameter(std::string_view name, AnimatorParameterType type) const {
    if (!controller_) {
        Warn(name, "is unknown: the animator has no controller");
        return -1;
    }
    const int i = controller_->FindParameter(name);
    if (i < 0) {
        Warn(name, "does not exist");
        return -1;
    }
    if (controller_->parameters[i].type != type) {
        Warn(name, "is of another type");
        return -1;
    }
    return i;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Parameter(name, AnimatorParameterType::Float); i >= 0) values_[i] = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    // Whole numbers stay exact in a float up to 16,777,216; larger ones may be rounded.
    if (int i = Parameter(name, AnimatorParameterType::Int); i >= 0) values_[i] = static_cast<float>(value);
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Parameter(name, AnimatorParameterType::Bool); i >= 0) values_[i] = value ? 1.0f : 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) values_[i] = 1.0f;
}

void Animator::ResetTrigger(std::string_view name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) values_[i] = 0.0f;
}

float Animator::GetFloat(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Float);
    return i >= 0 ? values_[i] : 0.0f;
}

int Animator::GetInteger(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Int);
    return i >= 0 ? static_cast<int>(values_[i]) : 0;
}

bool Animator::GetBool(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Bool);
    return i >= 0 && values_[i] != 0.0f;
}

bool Animator::GetTrigger(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Trigger);
    return i >= 0 && values_[i] != 0.0f;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const int s = controller_ ? controller_->FindState(state) : -1;
    if (s < 0) {
        Log::Warning("animator on '{}': no state '{}' to play", GetObject().Name(), state);
        return;
    }
    // The start is a fraction of the state's length: 0.25 of a 2 s state enters at 0.5 s.
    Enter(s, normalizedTime * controller_->states[s].length);
}

std::string_view Animator::CurrentState() const {
    if (state_ < 0) return {};
    return controller_->states[state_].name;
}

float Animator::NormalizedTime() const {
    if (state_ < 0) return 0.0f;
    return stateTime_ / controller_->states[state_].length;
}

void Animator::Enter(int state, float time) {
    state_ = state;
    stateTime_ = time;
}

void Animator::Step(float dt) {
    if (state_ < 0) return;
    // A set trigger starts its state, unless that state is playing already (then it waits its turn).
    const auto& states = controller_->states;
    // At most one trigger is used up per step, the first in state order; the others stay set for
    // later steps.
    for (std::size_t s = 0; s < states.size(); ++s) {
        const int t = states[s].trigger;
        if (t >= 0 && values_[t] != 0.0f && static_cast<int>(s) != state_) {
            values_[t] = 0.0f;
            Enter(static_cast<int>(s), 0.0f);
            break;
        }
    }
    stateTime_ += dt * speed_;
    const auto& current = states[state_];
    if (current.loop) {
        // With a length of 2, 2.2 wraps to 0.2. fmod keeps the sign, so playing backwards to -0.2
        // needs the length added below, giving 1.8.
        if (stateTime_ >= current.length || stateTime_ < 0.0f) stateTime_ = std::fmod(stateTime_, current.length);
        if (stateTime_ < 0.0f) stateTime_ += current.length;
    } else if (stateTime_ >= current.length) {
        // The overshoot carries over so no time is lost: 1.05 in a 1 s state enters the next at
        // 0.05.
        Enter(current.next, stateTime_ - current.length);
    } else if (stateTime_ < 0.0f) {
        stateTime_ = 0.0f;  // played backwards, a one-shot state holds at its start
    }
}

void Animator::OnEnable() { Engine::Get().Service<AnimationSystem>().Add(this, liveSlot_); }

void Animator::OnDisable() {
    // Looks the system up without creating it, so disabling during teardown cannot bring a new one
    // to life.
    if (auto* system = Engine::Get().FindService<AnimationSystem>()) system->Remove(liveSlot_);
}

}  // namespace engine
