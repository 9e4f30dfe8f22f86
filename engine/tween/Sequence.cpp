/*
 * Builds a timeline through a handle: Create registers an empty SequenceCore, Append and Join hand
 * tweens to it through the tween system, and the remaining calls look it up and do nothing once it
 * has been freed.
 */
#include "engine/tween/Sequence.h"

#include "engine/Engine.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

Sequence Sequence::Create() {
    Sequence s;
    static_cast<Tween&>(s) = Start(std::make_unique<SequenceCore>(), 0.0f);
    return s;
}

Sequence& Sequence::Add(const Tween& tween, bool join) {
    // A default-made Sequence has id 0, which is also the id of slot 0 in its first generation, so
    // valid_ must be tested first.
    if (valid_) Engine::Get().Service<TweenSystem>().Adopt(id_, tween.Id(), join);
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) { return Add(tween, false); }
Sequence& Sequence::Join(const Tween& tween) { return Add(tween, true); }

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* c = static_cast<SequenceCore*>(Core())) c->AddInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
    if (auto* c = static_cast<SequenceCore*>(Core())) c->AddCallback(std::move(call));
    return *this;
}

Sequence& Sequence::SetLoops(int loops) {
    // With 0, Span() would count no loop although PlayTimeline still plays one. Any negative count
    // repeats forever.
    if (auto* c = static_cast<SequenceCore*>(Core())) c->SetLoops(loops == 0 ? 1 : loops);
    return *this;
}

}  // namespace engine
