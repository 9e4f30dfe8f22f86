#pragma once
#include "engine/Engine.h"
#include "engine/scene/LiveList.h"

namespace engine {

class Animator;

// Steps every enabled animator once a frame, at the animation stage, by the scaled frame time.
class AnimationSystem final : public Subsystem {
public:
    explicit AnimationSystem(Engine& engine);
    void Run(Stage stage) override;

    void Add(Animator* animator, int& slot) { live_.Add(animator, slot); }
    void Remove(int& slot) { live_.Remove(slot); }
    std::size_t LiveCount() const { return live_.Size(); }

private:
    LiveList<Animator> live_;
};

}  // namespace engine
