#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace engine {
namespace {
Clock* current = nullptr;
}  // namespace

Clock& Clock::Current() {
    if (!current) Log::Fatal("no engine is running");
    return *current;
}

void Clock::SetCurrent(Clock* clock) { current = clock; }

int Clock::Advance(double realSeconds) {
    realSeconds = std::max(0.0, realSeconds);
    unscaledDeltaTime = std::min(realSeconds, kMaxFrame);
    deltaTime = unscaledDeltaTime * timeScale;
    time += deltaTime;
    unscaledTime += unscaledDeltaTime;
    ++frameCount;
    fixedAccumulator += deltaTime;
    // A tiny epsilon so 0.02 s frames run exactly one step despite rounding.
    int steps = static_cast<int>((fixedAccumulator + 1e-9) / fixedDeltaTime);
    if (steps > kMaxFixedStepsPerFrame) {
        // Physics cannot keep up (a high time scale on a slow frame): drop the steps it cannot run
        // rather than carry them over, which would make every later frame run late and slower.
        steps = kMaxFixedStepsPerFrame;
        fixedAccumulator = std::fmod(fixedAccumulator, fixedDeltaTime);
    } else {
        fixedAccumulator = std::max(0.0, fixedAccumulator - steps * fixedDeltaTime);
    }
    return steps;
}

namespace {
Clock& C() { return Clock::Current(); }
}  // namespace

float Time::DeltaTime() {
    const Clock& c = C();
    return static_cast<float>(c.inFixedStep ? c.fixedDeltaTime : c.deltaTime);
}
float Time::UnscaledDeltaTime() { return static_cast<float>(C().unscaledDeltaTime); }
float Time::TimeSinceStart() {
    const Clock& c = C();
    return static_cast<float>(c.inFixedStep ? c.fixedTime : c.time);
}
float Time::UnscaledTime() { return static_cast<float>(C().unscaledTime); }
float Time::TimeScale() { return static_cast<float>(C().timeScale); }
void Time::SetTimeScale(float scale) { C().timeScale = std::max(0.0f, scale); }
float Time::FixedDeltaTime() { return static_cast<float>(C().fixedDeltaTime); }
std::int64_t Time::FrameCount() { return C().frameCount; }
double Time::ScaledSeconds() { return C().time; }
double Time::UnscaledSeconds() { return C().unscaledTime; }

}  // namespace engine
