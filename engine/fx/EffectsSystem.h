#pragma once
#include "engine/Engine.h"
#include "engine/scene/LiveList.h"

namespace engine {

class ParticleSystem;

// Steps every playing particle effect once a frame, at the animation stage, by the scaled frame time.
class EffectsSystem final : public Subsystem {
public:
    explicit EffectsSystem(Engine& engine);
    void Run(Stage stage) override;

    void Add(ParticleSystem* effect, int& slot) { live_.Add(effect, slot); }
    void Remove(int& slot) { live_.Remove(slot); }
    std::size_t PlayingCount() const { return live_.Size(); }

private:
    LiveList<ParticleSystem> live_;
};

}  // namespace engine
