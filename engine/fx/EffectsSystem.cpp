#include "engine/fx/EffectsSystem.h"

#include "engine/fx/ParticleSystem.h"

namespace engine {

EffectsSystem::EffectsSystem(Engine& engine) { engine.RunAt(Stage::Animation, this); }

void EffectsSystem::Run(Stage) {
    const float dt = Time::DeltaTime();
    // An effect that finishes leaves the list during its step, so walk it from the back.
    for (std::size_t i = live_.Size(); i-- > 0;) live_[i].Step(dt);
}

}  // namespace engine
