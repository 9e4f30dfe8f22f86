#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// Where an ad network's callbacks arrive: on the main thread, at the tick of the frame they fall due
// in, or on the network's own worker thread, as a real network's do.
enum class AdEventThread { Main, Worker };

// An ad network's clock of pending events. Events fall due by the unscaled time handed to Tick (so a
// latency never blocks a frame and headless runs keep their pace); due events run in the order they
// fall due, ties in the order they were scheduled, never inside the call that scheduled them (an event
// scheduled by a running event waits for the next tick). Scheduling is safe from any thread, so a
// handler on the worker may start a load.
class AdDispatcher {
public:
    AdDispatcher() = default;
    ~AdDispatcher();
    AdDispatcher(const AdDispatcher&) = delete;
    AdDispatcher& operator=(const AdDispatcher&) = delete;

    void SetThread(AdEventThread thread) { thread_ = thread; }
    AdEventThread Thread() const { return thread_; }

    // Any thread. `delay` counts from the time of the last tick.
    void After(double delay, std::function<void()> event);
    // Main thread.
    void Tick(double now);
    double Now() const;

    // For tests: waits, at most `timeout`, until the worker has run everything handed to it.
    bool WaitForWorker(std::chrono::milliseconds timeout);

    // Drops what is pending and ends the worker; nothing is delivered afterwards.
    void Stop();

private:
    void HandToWorker(std::function<void()> event);
    void WorkerLoop();

    std::atomic<AdEventThread> thread_ = AdEventThread::Main;

    mutable std::mutex scheduleMutex_;
    double now_ = 0.0;
    std::multimap<double, std::function<void()>> pending_;
    bool stopped_ = false;
    std::vector<std::function<void()>> due_;  // Tick's own, kept to reuse its storage

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
