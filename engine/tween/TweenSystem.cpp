/*
 * Owns the tween cores in slots and steps the top-level ones once per run. New tweens wait in
 * pending_, move to running_ at the start of a run, and are freed at its end when no longer
 * Running. Adopted tweens never enter running_: their sequence steps them and is freed together
 * with them. Ids pair a slot with its generation, so an old handle cannot reach a later tween in
 * the same slot.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/log/Log.h"
#include "engine/time/TakeSlot.h"
#include "engine/tween/SequenceCore.h"

namespace engine {

TweenSystem::TweenSystem(Engine& engine) : engine_(engine) { engine.RunAt(Stage::Tweens, this); }

std::uint64_t TweenSystem::Add(std::unique_ptr<TweenCore> core) {
    const std::uint32_t slot = TakeSlot(slots_, free_);
    slots_[slot].core = std::move(core);
    pending_.push_back(slot);
    // Generation 2 in slot 5 gives 0x0000000200000005; SlotOf takes the low half back out.
    return (static_cast<std::uint64_t>(slots_[slot].generation) << 32) | slot;
}

TweenCore* TweenSystem::Find(std::uint64_t id) const {
    const std::uint32_t slot = SlotOf(id);
    if (slot >= slots_.size() || slots_[slot].generation != static_cast<std::uint32_t>(id >> 32)) return nullptr;
    return slots_[slot].core.get();
}

bool TweenSystem::Adopt(std::uint64_t sequence, std::uint64_t child, bool join) {
    // The cast yields null both for an id that has been freed and for a tween that is not a
    // sequence.
    auto* seq = dynamic_cast<SequenceCore*>(Find(sequence));
    TweenCore* core = Find(child);
    if (!seq || !seq->IsLive() || !core || core == seq) {
        Log::Error("a sequence can only take a live tween");
        return false;
    }
    if (core->state != TweenCore::State::Pending || core->parent != TweenCore::kNoParent) {
        Log::Error("a tween that has already stepped, or belongs to a sequence, cannot join another sequence");
        return false;
    }
    // The slot number alone is enough to name the parent, because Free releases the children along
    // with their sequence.
    core->parent = SlotOf(sequence);
    // Leaving Pending also makes a second Adopt of the same tween fail. Its entry in pending_
    // stays and is skipped by the next run.
    core->state = TweenCore::State::Running;  // the sequence drives it from now on
    seq->AddTween(SlotOf(child), core, join);
    return true;
}

void TweenSystem::Run(Stage) {
    for (std::uint32_t slot : pending_) {
        if (!slots_[slot].core) continue;  // freed with a sequence killed before its first step
        TweenCore& core = *slots_[slot].core;
        if (core.parent != TweenCore::kNoParent) continue;  // nested: its sequence steps it
        if (core.state == TweenCore::State::Pending) {
            core.state = TweenCore::State::Running;
            running_.push_back(slot);
        } else {
            Free(slot);  // killed before its first step
        }
    }
    pending_.clear();

    const Clock& clock = engine_.GetClock();
    bool anyDone = false;
    // Tweens made by callbacks go to pending_, so running_ does not change during this loop.
    for (std::uint32_t slot : running_) {
        // The reference stays good if a callback adds tweens and slots_ grows, since the core
        // itself lives on the heap.
        TweenCore& core = *slots_[slot].core;
        if (core.state == TweenCore::State::Running)
            core.Step(core.ignoreTimeScale ? clock.unscaledDeltaTime : clock.deltaTime);
        // Also catches a tween that an earlier tween's callback killed in this pass. One killed
        // after its own turn may stay until the next run, which does not step it.
        anyDone |= core.state != TweenCore::State::Running;
    }
    if (!anyDone) return;
    // Closes the gaps in place and keeps the order: with slots 4, 7, 9 and 7 finished, running_
    // becomes 4, 9.
    std::size_t kept = 0;
    for (std::uint32_t slot : running_) {
        if (slots_[slot].core->state == TweenCore::State::Running)
            running_[kept++] = slot;
        else
            Free(slot);
    }
    running_.resize(kept);
}

void TweenSystem::Free(std::uint32_t slot) {
    // Children go first because the list of their slots lives inside the core that is reset below.
    // Nested sequences free their own children the same way.
    if (const auto* children = slots_[slot].core->ChildSlots())
        for (std::uint32_t child : *children) Free(child);
    slots_[slot].core.reset();
    // From here on, Find returns null for ids handed out earlier for this slot.
    ++slots_[slot].generation;
    free_.push_back(slot);
}

int TweenSystem::KillByTarget(const TweenTarget& target, std::optional<int> tag) {
    int killed = 0;
    auto kill = [&](std::uint32_t slot) {
        TweenCore* core = slots_[slot].core.get();
        if (!core || core->parent != TweenCore::kNoParent || !core->IsLive()) return;
        if (!core->target.Is(target) || (tag && core->tag != *tag)) return;
        // Marks without touching the lists, since a callback may call this while Run is walking
        // running_.
        core->state = TweenCore::State::Killed;
        ++killed;
    };
    for (std::uint32_t slot : running_) kill(slot);
    for (std::uint32_t slot : pending_) kill(slot);
    return killed;
}

std::size_t TweenSystem::ActiveCount() const {
    std::size_t n = 0;
    // Finished or killed tweens can still be in either list until a run frees them, so the state
    // is tested as well.
    for (std::uint32_t slot : running_) n += slots_[slot].core->state == TweenCore::State::Running;
    for (std::uint32_t slot : pending_) {
        if (!slots_[slot].core) continue;
        const TweenCore& core = *slots_[slot].core;
        n += core.parent == TweenCore::kNoParent && core.state == TweenCore::State::Pending;
    }
    return n;
}

}  // namespace engine
