#include "engine/time/DelayedCalls.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/time/TakeSlot.h"
#include "engine/time/Time.h"

namespace engine {

std::uint32_t DelayedCalls::Allocate() {
    const std::uint32_t slot = TakeSlot(entries_, free_);
    Entry& e = entries_[slot];
    ++e.generation;
    e.live = true;
    ++live_;
    return slot;
}

void DelayedCalls::Free(std::uint32_t slot) {
    Entry& e = entries_[slot];
    if (!e.live) return;
    if (e.owner) std::erase(e.owner->invokeSlots_, slot);
    e.live = false;
    e.owner = nullptr;
    e.call = nullptr;
    e.name.clear();
    --live_;
    free_.push_back(slot);
}

void DelayedCalls::Schedule(Component& owner, std::string name, double delay, double interval,
                            std::function<void()> call) {
    const std::uint32_t slot = Allocate();
    Entry& e = entries_[slot];
    e.owner = &owner;
    e.name = std::move(name);
    e.call = std::move(call);
    e.interval = interval;
    e.unscaled = false;
    owner.invokeSlots_.push_back(slot);
    scaled_.push(Due{clock_.time + std::max(0.0, delay), seq_++, slot, e.generation});
}

void DelayedCalls::Cancel(Component& owner, std::string_view name) {
    // Copy: Free edits the owner's list.
    const std::vector<std::uint32_t> slots = owner.invokeSlots_;
    for (std::uint32_t slot : slots)
        if (entries_[slot].name == name) Free(slot);
}

void DelayedCalls::CancelAll(Component& owner) {
    const std::vector<std::uint32_t> slots = owner.invokeSlots_;
    for (std::uint32_t slot : slots) Free(slot);
}

bool DelayedCalls::IsPending(const Component& owner, std::string_view name) const {
    return std::any_of(owner.invokeSlots_.begin(), owner.invokeSlots_.end(),
                       [&](std::uint32_t slot) { return entries_[slot].name == name; });
}

std::uint64_t DelayedCalls::AfterRealSeconds(double delay, std::function<void()> call) {
    const std::uint32_t slot = Allocate();
    Entry& e = entries_[slot];
    e.call = std::move(call);
    e.interval = -1.0;
    e.unscaled = true;
    unscaled_.push(Due{clock_.unscaledTime + std::max(0.0, delay), seq_++, slot, e.generation});
    return (static_cast<std::uint64_t>(e.generation) << 32) | slot;
}

void DelayedCalls::CancelRealTime(std::uint64_t id) {
    const auto slot = static_cast<std::uint32_t>(id & 0xffffffffu);
    const auto generation = static_cast<std::uint32_t>(id >> 32);
    if (slot < entries_.size() && entries_[slot].generation == generation && entries_[slot].unscaled)
        Free(slot);
}

void DelayedCalls::RunHeap(Heap& heap, double now) {
    while (!heap.empty() && heap.top().at <= now) {
        const Due due = heap.top();
        heap.pop();
        Entry& e = entries_[due.slot];
        if (!e.live || e.generation != due.generation) continue;  // cancelled
        if (e.interval >= 0.0) {
            // Reschedule before calling, so the call may cancel itself. An interval of 0 runs once a frame.
            const double next = e.interval > 0.0 ? due.at + e.interval : now + 1e-9;
            heap.push(Due{std::max(next, due.at), seq_++, due.slot, due.generation});
            auto call = e.call;  // the call may cancel and reuse its own slot
            call();
        } else {
            auto call = std::move(e.call);
            Free(due.slot);
            call();
        }
    }
}

void DelayedCalls::RunDue() {
    RunHeap(scaled_, clock_.time);
    RunHeap(unscaled_, clock_.unscaledTime);
}

}  // namespace engine
