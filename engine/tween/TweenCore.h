#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

// The state of one tween or sequence, owned by the TweenSystem; game code holds a Tween handle.
// A tween captures its start values on its first step (after its delay), not when it is made.
class TweenCore {
public:
    enum class State { Pending, Running, Complete, Killed };
    static constexpr std::uint32_t kNoParent = 0xffffffffu;
    // Slack for boundaries that frame sums or float durations miss by a hair (0.2f is 0.2000000030).
    static constexpr double kEpsilon = 1e-6;

    virtual ~TweenCore() = default;

    // Top-level step by a frame's time.
    virtual void Step(double dt);
    // Inside a sequence: moves to `time` seconds after the tween's place in the sequence. False when
    // the target has gone (the sequence then dies with it).
    virtual bool SeekInSequence(double time);
    // Back to the start of a new loop of the enclosing sequence; start values stay as captured.
    virtual void Rewind();
    // Delay plus duration: the room the tween takes in a sequence.
    virtual double Span() const { return delay + duration; }
    // Slots of nested tweens (sequences only), freed with this one.
    virtual const std::vector<std::uint32_t>* ChildSlots() const { return nullptr; }

    bool IsLive() const { return state == State::Pending || state == State::Running; }

    TweenTarget target;
    double duration = 0.0;
    double delay = 0.0;
    Ease ease = Ease::OutQuad;
    bool ignoreTimeScale = false;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    State state = State::Pending;
    std::uint32_t parent = kNoParent;
    int tag = 0;  // what KillByTarget(target, tag) picks among a target's tweens

protected:
    // Captures the start values.
    virtual void Begin() {}
    // Writes the value at eased progress k (exactly 1 at the end).
    virtual void Apply(float /*k*/) {}
    // Plays to `time` seconds after the delay ended; runs the callbacks.
    virtual void Play(double time);

    double elapsed_ = 0.0;
    bool begun_ = false;
};

}  // namespace engine
