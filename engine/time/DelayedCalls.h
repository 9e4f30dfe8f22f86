#pragma once
#include <cstdint>
#include <functional>
#include <queue>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/TimerOwner.h"

namespace engine {

struct Clock;

// Timers of the frame loop: calls by name on an owner, a component (scaled time) and unscaled one-shot
// closures. Due calls run in the order they fall due; ties in the order they were scheduled. A call
// scheduled while due calls run waits for the next frame, even with no delay, so a call that
// schedules itself again cannot hold the frame forever.
class DelayedCalls {
public:
    explicit DelayedCalls(const Clock& clock) : clock_(clock) {}

    // interval < 0 means once.
    void Schedule(TimerOwner& owner, std::string name, double delay, double interval, std::function<void()> call);
    void Cancel(TimerOwner& owner, std::string_view name);
    // Every call by name; the owner's unscaled closures stay.
    void CancelAll(TimerOwner& owner);
    // Everything the owner has here, its unscaled closures too: the owner is going.
    void Forget(TimerOwner& owner);
    bool IsPending(const TimerOwner& owner, std::string_view name) const;

    // A one-shot closure on unscaled time. With an owner it is dropped if the owner is destroyed first
    // (so a closure over the owner never runs on a dead one); inactive owners do not stop it.
    // Returns an id for CancelRealTime.
    std::uint64_t AfterRealSeconds(double delay, std::function<void()> call, TimerOwner* owner = nullptr);
    void CancelRealTime(std::uint64_t id);

    // Runs every call that is due by the clock.
    void RunDue();
    std::size_t PendingCount() const { return live_; }
    // Due times held in the queues, cancelled ones included until they are dropped.
    std::size_t QueuedCount() const { return scaled_.size() + unscaled_.size(); }

private:
    struct Entry {
        TimerOwner* owner = nullptr;
        std::string name;
        std::function<void()> call;
        double interval = -1.0;
        std::uint32_t generation = 0;
        std::uint32_t ownerIndex = 0;  // where the slot sits in its owner's list, for O(1) removal
        bool live = false;
        bool unscaled = false;
    };
    struct Due {
        double at;
        std::uint64_t seq;
        std::uint32_t slot;
        std::uint32_t generation;
        bool operator>(const Due& o) const { return at != o.at ? at > o.at : seq > o.seq; }
    };
    using Heap = std::priority_queue<Due, std::vector<Due>, std::greater<Due>>;

    std::uint32_t Allocate();
    // inHeap: the slot's due time is still queued and becomes a stale entry.
    void Free(std::uint32_t slot, bool inHeap = true);
    void Link(Entry& e, std::uint32_t slot);
    void Unlink(Entry& e);
    // Runs what is due by `now` among the calls scheduled before this frame's pass began.
    void RunHeap(Heap& heap, double now, std::uint64_t scheduledBefore);
    void DropStale();

    std::vector<Entry> entries_;
    std::vector<std::uint32_t> free_;
    Heap scaled_;
    Heap unscaled_;
    std::uint64_t seq_ = 0;
    std::size_t live_ = 0;
    std::size_t stale_ = 0;  // cancelled entries still queued; dropped when they outnumber the live
    const Clock& clock_;
};

}  // namespace engine
