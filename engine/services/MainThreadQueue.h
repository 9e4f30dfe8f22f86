#pragma once
#include <functional>
#include <mutex>
#include <vector>

#include "engine/Engine.h"

namespace engine {

// The way in from other threads: callbacks posted from any thread run on the main thread, in the
// order they were posted, at the start of the next frame (the Input stage, before every per-frame
// hook). A callback posted while the queue runs waits for the next frame. Take the queue on the main thread (Get) and hand the
// reference to the thread that posts; it lives as long as the engine.
class MainThreadQueue : public Subsystem {
public:
    explicit MainThreadQueue(Engine& engine);

    // The current engine's queue; main thread only.
    static MainThreadQueue& Get();

    // Any thread.
    void Post(std::function<void()> callback);
    std::size_t Pending() const;

    // Runs what was posted before this call. A callback that throws is logged; the rest still run.
    void Drain();

    void Run(Stage stage) override;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;  // main thread only; kept to reuse its storage
};

}  // namespace engine
