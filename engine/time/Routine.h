#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>

namespace engine {

enum class WaitKind { None, NextFrame, ScaledSeconds, RealSeconds, FixedStep, EndOfFrame, Routine };

// What a suspended routine waits for; set by the awaiters below, read by the routine runner.
struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double until = 0.0;            // for the timed waits
    std::uint32_t routineSlot = 0;  // for WaitKind::Routine
    std::uint32_t routineGeneration = 0;
};

// The return type of a routine: a C++20 coroutine started on a component with StartRoutine.
//   Routine Blink() { while (true) { Toggle(); co_await WaitForSeconds(0.5f); } }
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
        std::exception_ptr exception;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // The runner takes the coroutine over; the Routine is empty afterwards.
    std::coroutine_handle<promise_type> Release() {
        auto h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> handle_;
};

// Names a started routine. Stopping or awaiting a finished one is harmless.
struct RoutineHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
template <WaitKind K>
struct WaitAwaiter {
    double amount = 0.0;
    RoutineHandle other{};
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
        h.promise().wait = RoutineWait{K, amount, other.slot, other.generation};
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// co_await NextFrame(): resume in the next frame, after the per-frame hooks.
inline detail::WaitAwaiter<WaitKind::NextFrame> NextFrame() { return {}; }
// co_await WaitForSeconds(s): scaled time; at least one frame even for 0.
inline detail::WaitAwaiter<WaitKind::ScaledSeconds> WaitForSeconds(float s) { return {s}; }
// co_await WaitForRealSeconds(s): unscaled time.
inline detail::WaitAwaiter<WaitKind::RealSeconds> WaitForRealSeconds(float s) { return {s}; }
// co_await NextFixedStep(): resume after the next fixed step's physics.
inline detail::WaitAwaiter<WaitKind::FixedStep> NextFixedStep() { return {}; }
// co_await EndOfFrame(): resume at the end of this frame (or the next, when already there).
inline detail::WaitAwaiter<WaitKind::EndOfFrame> EndOfFrame() { return {}; }
// co_await WaitForRoutine(h): resume once the other routine has finished or was stopped.
inline detail::WaitAwaiter<WaitKind::Routine> WaitForRoutine(RoutineHandle h) { return {0.0, h}; }

}  // namespace engine
