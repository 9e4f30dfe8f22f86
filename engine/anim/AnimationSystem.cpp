/*
 * Subscribes to the animation stage and advances the live animators there, all by the same time
 * step.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"

namespace engine {

AnimationSystem::AnimationSystem(Engine& engine) { engine.RunAt(Stage::Animation, this); }

void AnimationSystem::Run(Stage) {
    const float dt = Time::DeltaTime();
    for (std::size_t i = 0; i < live_.Size(); ++i) live_[i].Step(dt);
}

}  // namespace engine
