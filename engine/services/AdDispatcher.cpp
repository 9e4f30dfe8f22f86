/*
 * Holds ad events until their time comes, then runs each on the thread calling Tick or on one
 * worker. scheduleMutex_ guards the clock and the pending events, mutex_ the worker's jobs, and
 * neither is held while an event runs. Stop drops pending events and queued jobs, then waits for a
 * running job.
 */
#include "engine/services/AdDispatcher.h"

#include <exception>

#include "engine/log/Log.h"

namespace engine {

AdDispatcher::~AdDispatcher() { Stop(); }

void AdDispatcher::After(double delay, std::function<void()> event) {
    std::lock_guard lock(scheduleMutex_);
    if (stopped_) return;
    // With now_ at 10, a delay of 2.5 is due at 12.5 and a delay of -1 at 10, on the next Tick.
    pending_.emplace(now_ + (delay > 0.0 ? delay : 0.0), std::move(event));
}

double AdDispatcher::Now() const {
    std::lock_guard lock(scheduleMutex_);
    return now_;
}

void AdDispatcher::Tick(double now) {
    {
        std::lock_guard lock(scheduleMutex_);
        now_ = now;
        while (!pending_.empty() && pending_.begin()->first <= now) {
            due_.push_back(std::move(pending_.begin()->second));
            pending_.erase(pending_.begin());
        }
    }
    for (auto& event : due_) {
        if (thread_ == AdEventThread::Main)
            event();
        else
            HandToWorker(std::move(event));
    }
    due_.clear();
}

void AdDispatcher::HandToWorker(std::function<void()> event) {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    if (!worker_.joinable()) worker_ = std::thread([this] { WorkerLoop(); });
    jobs_.push_back(std::move(event));
    wake_.notify_one();
}

void AdDispatcher::WorkerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        // Marks the job taken off the queue, so WaitForWorker does not take an empty queue for
        // idle.
        busy_ = true;
        lock.unlock();
        try {
            job();
        } catch (const std::exception& e) {
            Log::Exception("an ad event handler failed: {}", e.what());
        }
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

bool AdDispatcher::WaitForWorker(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, timeout, [this] { return jobs_.empty() && !busy_; });
}

void AdDispatcher::Stop() {
    {
        std::lock_guard lock(scheduleMutex_);
        stopped_ = true;
        pending_.clear();
    }
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
        wake_.notify_all();
    }
    // Joined with mutex_ released, because the worker needs it to wake and see stopping_.
    if (worker_.joinable()) worker_.join();
}

}  // namespace engine
