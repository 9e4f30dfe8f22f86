#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// Runs every tween at Stage::Tweens. A tween made now first steps at the next run of this stage, so
// one made inside a tween callback waits for the next frame. Finished and killed tweens are freed
// after the run; their handles then read as inactive.
class TweenSystem : public Subsystem {
public:
    explicit TweenSystem(Engine& engine);

    void Run(Stage stage) override;

    // Takes a new tween; returns its id (slot and generation).
    std::uint64_t Add(std::unique_ptr<TweenCore> core);
    // The tween with this id, or null once it has been freed.
    TweenCore* Find(std::uint64_t id) const;
    // The tween in a slot (how nested tweens name their sequence), or null.
    TweenCore* FindSlot(std::uint32_t slot) const { return slot < slots_.size() ? slots_[slot].core.get() : nullptr; }
    // Moves a tween that has not stepped yet into a sequence; false (and an error) otherwise.
    bool Adopt(std::uint64_t sequence, std::uint64_t child, bool join);

    // Kills, without completing, the live top-level tweens and sequences of the target (of that tag
    // only, when one is given); returns how many.
    int KillByTarget(const TweenTarget& target, std::optional<int> tag);

    // Tweens and sequences that will step at the next run (nested ones not counted).
    std::size_t ActiveCount() const;

private:
    struct Slot {
        std::unique_ptr<TweenCore> core;
        std::uint32_t generation = 0;
    };
    static std::uint32_t SlotOf(std::uint64_t id) { return static_cast<std::uint32_t>(id); }
    void Free(std::uint32_t slot);

    Engine& engine_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> running_;
    std::vector<std::uint32_t> pending_;
};

}  // namespace engine
