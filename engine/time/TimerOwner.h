#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// What a component keeps of its own delayed calls and routines, so the timers can cancel them by
// owner in constant time and end them when the owner goes. The timers know owners only through this.
class TimerOwner {
protected:
    TimerOwner() = default;
    ~TimerOwner() = default;
    TimerOwner(const TimerOwner&) = delete;
    TimerOwner& operator=(const TimerOwner&) = delete;

    bool HasPendingCalls() const { return !invokeSlots_.empty(); }

private:
    friend class DelayedCalls;
    friend class RoutineRunner;

    std::vector<std::uint32_t> invokeSlots_;
    std::vector<std::uint32_t> realTimeSlots_;  // unscaled closures dropped with the owner
    std::vector<std::uint32_t> routineSlots_;
};

}  // namespace engine
