/*
 * Drives coroutines through a cycle: Resume runs one until it suspends, File reads the wait left
 * in its promise and puts a handle on the matching list, and a later pass resumes it once that
 * wait is met. Finish destroys the coroutine, frees its slot and wakes the routines that awaited
 * it. The lists hold handles, not pointers, so an entry whose routine has ended fails Find and
 * drops out. Each pass swaps its list into a scratch vector first, because resumed routines file
 * themselves again while it is walked.
 */
#include "engine/time/RoutineRunner.h"

#include <algorithm>
#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/time/TakeSlot.h"
#include "engine/time/Time.h"

namespace engine {

// A Routine that was not released still owns its coroutine, so the one held here is destroyed
// before it is replaced.
Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Destroys the coroutines directly rather than through Finish: no waiters are woken and no owner's
// list is touched.
RoutineRunner::~RoutineRunner() {
    for (Slot& s : slots_)
        if (s.live && s.coroutine) s.coroutine.destroy();
}

// The pointer holds only until slots_ grows, so it must not be used after a Resume.
const RoutineRunner::Slot* RoutineRunner::Find(RoutineHandle h) const {
    if (!h || h.slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[h.slot];
    return s.live && s.generation == h.generation ? &s : nullptr;
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const { return Find(handle) != nullptr; }

RoutineHandle RoutineRunner::Start(TimerOwner& owner, Routine routine) {
    CoHandle coroutine = routine.Release();
    if (!coroutine) return {};
    const std::uint32_t slot = TakeSlot(slots_, free_);
    Slot& s = slots_[slot];
    s.coroutine = coroutine;
    s.owner = &owner;
    ++s.generation;
    s.live = true;
    s.running = false;
    s.stopRequested = false;
    s.kind = WaitKind::None;
    s.waiters.clear();
    ++live_;
    owner.routineSlots_.push_back(slot);
    // Built before Resume, which may move slots_. The first step may also end the routine, and
    // then the returned handle is already stale.
    const RoutineHandle handle{slot, s.generation};
    Resume(slot);
    return handle;
}

void RoutineRunner::Resume(std::uint32_t slot) {
    slots_[slot].running = true;
    CoHandle coroutine = slots_[slot].coroutine;
    coroutine.resume();  // may start other routines and so grow slots_
    Slot& s = slots_[slot];
    s.running = false;
    if (auto error = coroutine.promise().exception) {
        coroutine.promise().exception = nullptr;
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::Exception("routine ended by an exception: {}", e.what());
        } catch (...) {
            Log::Exception("routine ended by an unknown exception");
        }
        Finish(slot);
        return;
    }
    // A stop asked for during the step wins over the wait just requested, which is then never
    // filed.
    if (coroutine.done() || s.stopRequested) {
        Finish(slot);
        return;
    }
    File(slot);
}

void RoutineRunner::File(std::uint32_t slot) {
    Slot& s = slots_[slot];
    const RoutineWait wait = s.coroutine.promise().wait;
    // Cleared so that a later suspension that sets no wait reads as None and is taken as
    // NextFrame.
    s.coroutine.promise().wait = {};
    s.kind = wait.kind;
    s.suspendedFrame = clock_.frameCount;
    s.suspendedFixedStep = clock_.fixedStepCount;
    const RoutineHandle self{slot, s.generation};
    switch (wait.kind) {
        // The wait arrives as a duration and becomes a due time here: 0.5 at time 10 gives 10.5.
        case WaitKind::ScaledSeconds: s.until = clock_.time + wait.until; frameWaiters_.push_back(self); break;
        case WaitKind::RealSeconds: s.until = clock_.unscaledTime + wait.until; frameWaiters_.push_back(self); break;
        case WaitKind::FixedStep: fixedWaiters_.push_back(self); break;
        case WaitKind::EndOfFrame: endWaiters_.push_back(self); break;
        case WaitKind::Routine: {
            const RoutineHandle other{wait.routineSlot, wait.routineGeneration};
            // A routine awaiting itself would never be woken, so that is treated as already over
            // too.
            if (other.slot < slots_.size() && Find(other) && other.slot != slot) {
                slots_[other.slot].waiters.push_back(self);
            } else {
                s.kind = WaitKind::None;  // already over: go on at the next pass
                frameWaiters_.push_back(self);
            }
            break;
        }
        case WaitKind::NextFrame:
        case WaitKind::None: s.kind = WaitKind::NextFrame; frameWaiters_.push_back(self); break;
    }
}

void RoutineRunner::Finish(std::uint32_t slot) {
    Slot& s = slots_[slot];
    if (!s.live) return;
    if (s.running) {  // stopped from inside itself: end when it next suspends
        s.stopRequested = true;
        return;
    }
    s.coroutine.destroy();
    s.coroutine = nullptr;
    s.live = false;
    if (s.owner) std::erase(s.owner->routineSlots_, slot);
    s.owner = nullptr;
    --live_;
    // Routines that awaited this one go on in this frame's pass of the frame waits, or the next one's
    // when that pass is over.
    for (const RoutineHandle& w : s.waiters) {
        // A waiter may have been stopped since, and its slot may now hold another routine.
        if (w.slot < slots_.size() && slots_[w.slot].live && slots_[w.slot].generation == w.generation) {
            slots_[w.slot].kind = WaitKind::None;
            woken_.push_back(w);
        }
    }
    slots_[slot].waiters.clear();
    free_.push_back(slot);
}

void RoutineRunner::Stop(RoutineHandle handle) {
    if (Find(handle)) Finish(handle.slot);
}

void RoutineRunner::StopAll(TimerOwner& owner) {
    if (owner.routineSlots_.empty()) return;
    // Copied because Finish erases from the owner's list.
    const std::vector<std::uint32_t> slots = owner.routineSlots_;
    for (std::uint32_t slot : slots) Finish(slot);
}

bool RoutineRunner::Ready(const Slot& s) const {
    switch (s.kind) {
        case WaitKind::None: return true;
        case WaitKind::NextFrame: return clock_.frameCount > s.suspendedFrame;
        // The frame test makes even a wait of 0 last a frame: filed in frame 12, it resumes in
        // frame 13 at the earliest.
        case WaitKind::ScaledSeconds: return clock_.frameCount > s.suspendedFrame && clock_.time >= s.until;
        case WaitKind::RealSeconds:
            return clock_.frameCount > s.suspendedFrame && clock_.unscaledTime >= s.until;
        default: return false;
    }
}

void RoutineRunner::RunFrameWaits() {
    scratch_.swap(frameWaiters_);
    frameWaiters_.clear();
    for (const RoutineHandle& h : scratch_) {
        const Slot* s = Find(h);
        if (!s || s->kind == WaitKind::Routine) continue;
        if (Ready(*s))
            Resume(h.slot);
        else
            frameWaiters_.push_back(h);
    }
    scratch_.clear();
    // A routine that awaited one that ended (before or during this pass) goes on now, like a caller
    // after a call; ending in turn, it may wake another.
    while (!woken_.empty()) {
        // If C awaits B and B awaits A, the end of A resumes B in one round and, should B end
        // there, C in the next, all in the same frame.
        scratch_.swap(woken_);
        for (const RoutineHandle& h : scratch_)
            if (const Slot* s = Find(h); s && s->kind == WaitKind::None) Resume(h.slot);
        scratch_.clear();
    }
}

void RoutineRunner::RunFixedStepWaits() {
    scratch_.swap(fixedWaiters_);
    fixedWaiters_.clear();
    for (const RoutineHandle& h : scratch_) {
        const Slot* s = Find(h);
        if (!s) continue;
        // Filed at step count 7, a routine resumes once the count reads 8 or more.
        if (clock_.fixedStepCount > s->suspendedFixedStep)
            Resume(h.slot);
        else
            fixedWaiters_.push_back(h);
    }
    scratch_.clear();
}

void RoutineRunner::RunEndOfFrameWaits() {
    // Routines that ask for the end of the frame again while here wait for the next frame's end.
    endScratch_.swap(endWaiters_);
    for (const RoutineHandle& h : endScratch_)
        if (Find(h)) Resume(h.slot);
    // Needed before the next swap, which would otherwise hand these old handles back to
    // endWaiters_.
    endScratch_.clear();
}

}  // namespace engine
