/*
 * Turns elapsed time into eased progress and callbacks. Step adds up frame time for a top-level
 * tween, SeekInSequence is given a time by the enclosing sequence, and both take off the delay and
 * call Play.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>

namespace engine {

void TweenCore::Step(double dt) {
    if (!target.Alive()) {
        state = State::Killed;
        return;
    }
    elapsed_ += dt;
    if (elapsed_ + kEpsilon < delay) return;
    // Time past the delay is kept: a delay of 0.5 with 0.6 elapsed plays at 0.1. The clamp catches
    // a start that kEpsilon let in early.
    Play(std::max(0.0, elapsed_ - delay));
}

bool TweenCore::SeekInSequence(double time) {
    if (!target.Alive()) return false;
    if (state != State::Running || time + kEpsilon < delay) return true;
    Play(std::max(0.0, time - delay));
    return state != State::Killed;
}

void TweenCore::Rewind() {
    if (state == State::Complete) state = State::Running;
}

void TweenCore::Play(double time) {
    if (!begun_) {
        Begin();
        begun_ = true;
    }
    // A zero duration is done at once, so the division below is never by zero.
    const bool done = time + kEpsilon >= duration;
    const float k = done ? 1.0f : static_cast<float>(time / duration);
    Apply(done ? 1.0f : EaseValue(ease, k));
    if (onUpdate) onUpdate();
    // The update callback may have killed the tween, and then it must not complete.
    if (!done || state != State::Running) return;
    state = State::Complete;
    if (onComplete) onComplete();
}

}  // namespace engine
