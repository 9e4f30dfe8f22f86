#pragma once
#include <cstdint>
#include <vector>

#include "engine/time/Routine.h"
#include "engine/time/TimerOwner.h"

namespace engine {

struct Clock;

// Runs the routines of all components: resumes each when what it waits for has come.
class RoutineRunner {
public:
    explicit RoutineRunner(const Clock& clock) : clock_(clock) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the first step at once.
    RoutineHandle Start(TimerOwner& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(TimerOwner& owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t Count() const { return live_; }

    void RunFrameWaits();       // next frame, scaled and real seconds, finished routines awaited
    void RunFixedStepWaits();   // after each fixed step
    void RunEndOfFrameWaits();

private:
    using CoHandle = std::coroutine_handle<Routine::promise_type>;
    struct Slot {
        CoHandle coroutine;
        TimerOwner* owner = nullptr;
        std::uint32_t generation = 0;
        bool live = false;
        bool running = false;
        bool stopRequested = false;
        WaitKind kind = WaitKind::None;
        double until = 0.0;
        std::int64_t suspendedFrame = 0;
        std::int64_t suspendedFixedStep = 0;
        std::vector<RoutineHandle> waiters;
    };

    void Resume(std::uint32_t slot);
    void File(std::uint32_t slot);
    void Finish(std::uint32_t slot);
    bool Ready(const Slot& s) const;
    const Slot* Find(RoutineHandle h) const;

    const Clock& clock_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<RoutineHandle> frameWaiters_;
    std::vector<RoutineHandle> fixedWaiters_;
    std::vector<RoutineHandle> endWaiters_;
    std::vector<RoutineHandle> woken_;  // their awaited routine ended
    std::vector<RoutineHandle> scratch_;
    std::vector<RoutineHandle> endScratch_;
    std::size_t live_ = 0;
};

}  // namespace engine
