#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

// A timeline of tweens and callbacks, played as one tween and repeated `loops` times (-1: forever).
// Items start when the playhead reaches them; a frame that crosses several loops plays each of them
// through, so a timeline of zero length runs all its loops in one update. It dies with the target of
// any tween in it.
class SequenceCore : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    // `child` is the slot of a tween the sequence now owns, `core` that tween.
    void AddTween(std::uint32_t child, TweenCore* core, bool join);
    void AddInterval(double seconds) { duration += seconds; }
    void AddCallback(std::function<void()> call);
    void SetLoops(int loops) { loops_ = loops; }

    void Rewind() override;
    double Span() const override { return delay + duration * (loops_ < 0 ? 1 : loops_); }
    const std::vector<std::uint32_t>* ChildSlots() const override { return &childSlots_; }

private:
    void Play(double time) override;

    struct Item {
        double at = 0.0;
        TweenCore* tween = nullptr;  // owned by the tween system, freed with this sequence
        std::function<void()> call;
        bool done = false;
    };

    // Plays the timeline from the loops done so far to `time` after the delay; false if it died.
    bool PlayTimeline(double time);
    // Plays the current loop up to `time` within it; false if the sequence died on the way.
    bool PlayLoop(double time);
    void RewindLoop();

    std::vector<Item> items_;
    std::vector<std::uint32_t> childSlots_;
    double lastStart_ = 0.0;
    int loops_ = 1;
    int loopsDone_ = 0;
};

}  // namespace engine
