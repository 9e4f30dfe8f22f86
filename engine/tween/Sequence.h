#pragma once
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

// A timeline of tweens, intervals and callbacks that plays as one tween. Append puts a tween (or a
// nested sequence) at the end of the timeline, Join starts it with the one appended last. A tween
// given to a sequence must not have stepped yet; the sequence then owns it. Loops replay the
// timeline (-1: forever) and the sequence completes after its last loop.
class Sequence : public Tween {
public:
    static Sequence Create();

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> call);
    Sequence& SetLoops(int loops);

private:
    Sequence& Add(const Tween& tween, bool join);
};

}  // namespace engine
