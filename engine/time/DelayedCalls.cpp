/*
 * Keeps delayed calls in a slot table and their due times in two min-heaps, one for scaled and one
 * for unscaled time. Scheduling fills a slot, lists it with its owner if it has one, and queues a
 * due time that carries the slot's generation. Cancelling frees the slot but leaves the due time
 * queued, since a priority queue cannot remove from its middle; RunHeap later skips it because the
 * slot is dead or its generation has moved on.
 */
#include "engine/time/DelayedCalls.h"

#include <algorithm>

#include "engine/time/TakeSlot.h"
#include "engine/time/Time.h"

namespace engine {

// May grow entries_, so callers take their Entry reference afterwards. The raised generation stops
// due times and ids from the slot's earlier use from matching.
std::uint32_t DelayedCalls::Allocate() {
    const std::uint32_t slot = TakeSlot(entries_, free_);
    Entry& e = entries_[slot];
    ++e.generation;
    e.live = true;
    ++live_;
    return slot;
}

void DelayedCalls::Free(std::uint32_t slot, bool inHeap) {
    Entry& e = entries_[slot];
    // An id still matches after its call has run, until the slot is reused, so CancelRealTime can
    // arrive here with a dead entry.
    if (!e.live) return;
    if (inHeap) ++stale_;
    if (e.owner) Unlink(e);
    e.live = false;
    e.owner = nullptr;
    e.call = nullptr;
    e.name.clear();
    --live_;
    free_.push_back(slot);
}

void DelayedCalls::Link(Entry& e, std::uint32_t slot) {
    auto& slots = e.unscaled ? e.owner->realTimeSlots_ : e.owner->invokeSlots_;
    e.ownerIndex = static_cast<std::uint32_t>(slots.size());
    slots.push_back(slot);
}

void DelayedCalls::Unlink(Entry& e) {
    // Swap with the last: the owner's list has no order.
    auto& slots = e.unscaled ? e.owner->realTimeSlots_ : e.owner->invokeSlots_;
    // Removing 7 from [4, 7, 9] gives [4, 9]; entry 9 must learn its new index 1, or its own
    // removal would hit the wrong place.
    const std::uint32_t moved = slots.back();
    slots[e.ownerIndex] = moved;
    entries_[moved].ownerIndex = e.ownerIndex;
    slots.pop_back();
}

void DelayedCalls::Schedule(TimerOwner& owner, std::string name, double delay, double interval,
                            std::function<void()> call) {
    const std::uint32_t slot = Allocate();
    Entry& e = entries_[slot];
    e.owner = &owner;
    e.name = std::move(name);
    e.call = std::move(call);
    e.interval = interval;
    // Set before Link, which picks the owner's list by it.
    e.unscaled = false;
    Link(e, slot);
    scaled_.push(Due{clock_.time + std::max(0.0, delay), seq_++, slot, e.generation});
}

void DelayedCalls::Cancel(TimerOwner& owner, std::string_view name) {
    // Backwards: Free moves the last slot into the freed place, which has been looked at already.
    auto& slots = owner.invokeSlots_;
    for (std::size_t i = slots.size(); i-- > 0;)
        if (entries_[slots[i]].name == name) Free(slots[i]);
}

void DelayedCalls::CancelAll(TimerOwner& owner) {
    while (!owner.invokeSlots_.empty()) Free(owner.invokeSlots_.back());
}

void DelayedCalls::Forget(TimerOwner& owner) {
    CancelAll(owner);
    while (!owner.realTimeSlots_.empty()) Free(owner.realTimeSlots_.back());
}

bool DelayedCalls::IsPending(const TimerOwner& owner, std::string_view name) const {
    return std::any_of(owner.invokeSlots_.begin(), owner.invokeSlots_.end(),
                       [&](std::uint32_t slot) { return entries_[slot].name == name; });
}

std::uint64_t DelayedCalls::AfterRealSeconds(double delay, std::function<void()> call, TimerOwner* owner) {
    const std::uint32_t slot = Allocate();
    Entry& e = entries_[slot];
    e.call = std::move(call);
    e.interval = -1.0;
    e.unscaled = true;
    e.owner = owner;
    if (owner) Link(e, slot);
    unscaled_.push(Due{clock_.unscaledTime + std::max(0.0, delay), seq_++, slot, e.generation});
    return (static_cast<std::uint64_t>(e.generation) << 32) | slot;
}

void DelayedCalls::CancelRealTime(std::uint64_t id) {
    const auto slot = static_cast<std::uint32_t>(id & 0xffffffffu);
    const auto generation = static_cast<std::uint32_t>(id >> 32);
    if (slot < entries_.size() && entries_[slot].generation == generation && entries_[slot].unscaled)
        Free(slot);
}

void DelayedCalls::RunHeap(Heap& heap, double now, std::uint64_t scheduledBefore) {
    // A call added during the pass is due at now at the earliest and loses ties by seq, so
    // stopping at it leaves no older due call behind.
    while (!heap.empty() && heap.top().at <= now && heap.top().seq < scheduledBefore) {
        const Due due = heap.top();
        heap.pop();
        Entry& e = entries_[due.slot];
        if (!e.live || e.generation != due.generation) {  // cancelled
            --stale_;
            continue;
        }
        // Missed repeats are caught up: due at 1.0 with interval 0.1 and now 1.25, the call runs
        // for 1.0, 1.1 and 1.2, then waits for 1.3.
        if (e.interval >= 0.0) {
            // Requeue before calling, so the call may cancel itself; the entry keeps its place among
            // ties. An interval of 0 runs once a frame.
            const double next = e.interval > 0.0 ? due.at + e.interval : now + 1e-9;
            heap.push(Due{next, due.seq, due.slot, due.generation});
            // Moved out for the call, which may cancel its own entry and reuse the slot for a new one.
            std::function<void()> call = std::move(e.call);
            call();
            Entry& after = entries_[due.slot];
            if (after.live && after.generation == due.generation) after.call = std::move(call);
        } else {
            std::function<void()> call = std::move(e.call);
            // Freed first, so IsPending is already false inside the call. The due time was popped
            // above, hence no stale count.
            Free(due.slot, false);
            call();
        }
    }
}

void DelayedCalls::DropStale() {
    for (Heap* heap : {&scaled_, &unscaled_}) {
        std::vector<Due> kept;
        while (!heap->empty()) {
            const Due due = heap->top();
            heap->pop();
            const Entry& e = entries_[due.slot];
            if (e.live && e.generation == due.generation) kept.push_back(due);
        }
        *heap = Heap(std::greater<Due>(), std::move(kept));
    }
    stale_ = 0;
}

void DelayedCalls::RunDue() {
    // A game that cancels and restarts long calls every frame would otherwise grow the queues.
    if (stale_ > 256 && stale_ > live_) DropStale();
    // One limit for both heaps: an unscaled closure added by a scaled call waits for the next
    // frame too.
    const std::uint64_t scheduledBefore = seq_;
    RunHeap(scaled_, clock_.time, scheduledBefore);
    RunHeap(unscaled_, clock_.unscaledTime, scheduledBefore);
}

}  // namespace engine
