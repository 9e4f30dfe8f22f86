/*
 * Keeps a list of items with start times and plays it against a time counted from the end of the
 * delay. PlayTimeline works out which loops that time crosses, PlayLoop drives the items of one
 * loop, and RewindLoop readies them for the next. The base class's Begin, Apply and ease take no
 * part, and the update callback runs once per update however many loops were crossed.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

void SequenceCore::AddTween(std::uint32_t child, TweenCore* core, bool join) {
    // Appending A (2 s), joining B (3 s) and appending C (1 s) puts them at 0, 0 and 3 and leaves
    // duration at 4. Span() is read here, so a delay set on the child later does not move what
    // follows it.
    const double at = join ? lastStart_ : duration;
    lastStart_ = at;
    childSlots_.push_back(child);
    items_.push_back({at, core, {}, false});
    duration = std::max(duration, at + core->Span());
}

void SequenceCore::AddCallback(std::function<void()> call) { items_.push_back({duration, nullptr, std::move(call), false}); }

void SequenceCore::Play(double time) {
    if (!PlayTimeline(time)) return;
    if (onUpdate) onUpdate();
    if (state == State::Complete && onComplete) onComplete();
}

void SequenceCore::Rewind() {
    TweenCore::Rewind();
    loopsDone_ = 0;
    RewindLoop();
}

bool SequenceCore::PlayTimeline(double time) {
    // With zero length loopEnd stays 0, so an endless count would never leave the loop below.
    if (duration <= 0.0 && loops_ < 0) {
        Log::Warning("a sequence of zero length cannot loop forever; it plays once");
        loops_ = 1;
    }
    while (state == State::Running) {
        const double loopEnd = (loopsDone_ + 1) * duration;
        // With duration 2, three loops and time 4.5, two loops play to their end and the third is
        // played to 0.5.
        if (time + kEpsilon < loopEnd) return PlayLoop(time - loopsDone_ * duration);
        if (!PlayLoop(duration)) return false;
        ++loopsDone_;
        if (loops_ >= 0 && loopsDone_ >= loops_) {
            state = State::Complete;
            return true;
        }
        RewindLoop();
    }
    return state != State::Killed;
}

bool SequenceCore::PlayLoop(double time) {
    // Index loop: a callback may add nothing here, but it may kill the sequence.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        if (item.done || time + kEpsilon < item.at) continue;
        if (item.tween) {
            // A nested sequence that dies also returns false here, so death passes up to the
            // outermost sequence.
            if (!item.tween->SeekInSequence(time - item.at)) {
                state = State::Killed;
                return false;
            }
            item.done = item.tween->state == State::Complete;
        } else {
            item.done = true;
            item.call();
        }
        if (state == State::Killed) return false;
    }
    return true;
}

void SequenceCore::RewindLoop() {
    for (Item& item : items_) {
        item.done = false;
        if (item.tween) item.tween->Rewind();
    }
}

}  // namespace engine
