#pragma once
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

// A list of handlers for one notification of a platform service. Safe to add, remove and raise from
// any thread: handlers are copied under the lock and called outside it, on the raising thread, so a
// handler may remove itself or raise another event.
template <class... Args>
class ServiceEvent {
public:
    using Handler = std::function<void(Args...)>;

    // Returns an id for Remove.
    int Add(Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.emplace_back(nextId_, std::move(handler));
        return nextId_++;
    }

    void Remove(int id) {
        std::lock_guard lock(mutex_);
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }

    void Raise(Args... args) const {
        std::vector<Handler> handlers;
        {
            std::lock_guard lock(mutex_);
            if (handlers_.empty()) return;
            handlers.reserve(handlers_.size());
            for (const auto& entry : handlers_) handlers.push_back(entry.second);
        }
        for (const auto& handler : handlers) handler(args...);
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 1;
};

}  // namespace engine
