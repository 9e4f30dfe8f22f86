#pragma once
#include <cstdint>

namespace engine {

// The frame clock. Time is kept in double so long sessions do not drift; the game reads floats.
struct Clock {
    static constexpr double kMaxFrame = 1.0 / 3.0;  // a longer frame counts as this long
    static constexpr int kMaxFixedStepsPerFrame = 20;

    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double time = 0.0;
    double unscaledTime = 0.0;
    double timeScale = 1.0;
    double fixedDeltaTime = 0.02;
    double fixedTime = 0.0;
    double fixedAccumulator = 0.0;
    std::int64_t frameCount = 0;
    std::int64_t fixedStepCount = 0;
    bool inFixedStep = false;

    // Advances by one frame of real duration; returns how many fixed steps are due.
    int Advance(double realSeconds);

    // The running engine's clock, which Time reads; the engine sets it.
    static Clock& Current();
    static void SetCurrent(Clock* clock);
};

// Read-only view of the current engine's clock, in the units the game uses.
class Time {
public:
    static float DeltaTime();           // scaled; the fixed step length inside fixed-step hooks
    static float UnscaledDeltaTime();
    static float TimeSinceStart();      // scaled
    static float UnscaledTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static std::int64_t FrameCount();
    static double ScaledSeconds();      // full precision, for schedulers
    static double UnscaledSeconds();
};

}  // namespace engine
