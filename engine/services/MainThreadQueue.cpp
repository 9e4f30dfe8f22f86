/*
 * Callbacks gather in a locked list until the Input stage, when Drain takes the whole list and
 * runs it with no lock held.
 */
#include "engine/services/MainThreadQueue.h"

#include <exception>

#include "engine/log/Log.h"

namespace engine {

MainThreadQueue::MainThreadQueue(Engine& engine) { engine.RunAt(Stage::Input, this); }

MainThreadQueue& MainThreadQueue::Get() { return Engine::Get().Service<MainThreadQueue>(); }

void MainThreadQueue::Post(std::function<void()> callback) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(callback));
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

void MainThreadQueue::Drain() {
    {
        std::lock_guard lock(mutex_);
        if (pending_.empty()) return;
        // running_ is empty here, so pending_ starts afresh. A callback that posts can take the
        // lock and lands in pending_, not in the list being looped over.
        running_.swap(pending_);
    }
    for (auto& callback : running_) {
        try {
            callback();
        } catch (const std::exception& e) {
            Log::Exception("a main-thread callback failed: {}", e.what());
        }
    }
    running_.clear();
}

void MainThreadQueue::Run(Stage /*stage*/) { Drain(); }

}  // namespace engine
