#pragma once
#include "engine/Engine.h"
#include "engine/scene/LiveList.h"

namespace engine {

// A subsystem that steps the live components of one kind once a frame, at the animation stage, by the
// scaled frame time: T::Step(float dt). Components join with Add from their enable hook and leave with
// Remove; one may leave during its own step, so the list is walked from the back.
template <class T>
class LiveStepper final : public Subsystem {
public:
    explicit LiveStepper(Engine& engine) { engine.RunAt(Stage::Animation, this); }
    void Run(Stage) override {
        const float dt = Time::DeltaTime();
        for (std::size_t i = live_.Size(); i-- > 0;) live_.Items()[i]->Step(dt);
    }

    void Add(T* member, int& slot) { live_.Add(member, slot); }
    void Remove(int& slot) { live_.Remove(slot); }
    std::size_t LiveCount() const { return live_.Size(); }
    // The live members, for what draws them.
    const LiveList<T>& Live() const { return live_; }

private:
    LiveList<T> live_;
};

}  // namespace engine
