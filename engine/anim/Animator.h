#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/resources/Reflect.h"

namespace engine {

// Plays a model's animator controller: holds its parameters and its current state, and steps the
// state's time at the engine's animation stage while enabled. Nothing is drawn here; the renderer
// reads the state and the parameters. A disabled animator keeps its state and parameters and stands
// still (a seated passenger freezes in its pose).
class Animator final : public Component {
public:
    static void Reflect(FieldRegistrar<Animator>& r);

    const std::shared_ptr<AnimatorController>& Controller() const { return controller_; }
    // A new controller starts over: parameters at their defaults, in its default state.
    void SetController(std::shared_ptr<AnimatorController> controller);

    float Speed() const { return speed_; }  // playback speed, 1 normal
    void SetSpeed(float speed) { speed_ = speed; }

    // Unknown names and names of another type are warned about once per animator and change nothing.
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    // A trigger stays set until it starts the state that listens to it, or until reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    bool GetTrigger(std::string_view name) const;

    // Starts a state at once, at a fraction of its length; an unknown state is warned about and ignored.
    void Play(std::string_view state, float normalizedTime = 0.0f);
    // The current state's name (empty without a controller), seconds in it, and the fraction of its length.
    std::string_view CurrentState() const;
    float StateTime() const { return stateTime_; }
    float NormalizedTime() const;

    // One animation step of dt scaled seconds (the animation subsystem calls this).
    void Step(float dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    // Index of the parameter of that name and type, or -1 after a warning.
    int Parameter(std::string_view name, AnimatorParameterType type) const;
    void Warn(std::string_view name, const char* problem) const;
    void Enter(int state, float time);

    std::shared_ptr<AnimatorController> controller_;
    float speed_ = 1.0f;
    std::vector<float> values_;  // one per controller parameter; bools and triggers as 0 or 1
    int state_ = -1;
    float stateTime_ = 0.0f;
    int liveSlot_ = -1;
    mutable std::vector<std::string> warned_;
};

}  // namespace engine
