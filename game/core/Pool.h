#pragma once
#include <deque>
#include <functional>

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "game/core/AnyPool.h"

namespace game {

// Reusable components of type T: returned ones wait in a first-in first-out queue for the next Get.
template <class T>
class Pool : public AnyPool {
public:
    using Factory = std::function<T*()>;

    int QueuedCount() const override { return static_cast<int>(queue.size()); }

    // The oldest returned object that still exists, or a new one from the factory.
    T* Get(const Factory& factory) {
        while (!queue.empty()) {
            T* next = queue.front().Get();
            queue.pop_front();
            if (next) return next;
        }
        SetCreatedCount(CreatedCount() + 1);
        return factory();
    }

    // The same, making a new object that carries a T.
    T* Get() {
        return Get([] { return engine::Object::Create("New Object")->AddComponent<T>(); });
    }

    // Reports the queue length before the object joins it. An object already waiting is not queued
    // twice, or two takers would get the same one.
    void Return(T* object) {
        for (auto& waiting : queue)
            if (waiting.Get() == object) return;
        if (HasSubscribers()) Notify(CreatedCount(), QueuedCount());
        queue.emplace_back(object);
    }

private:
    std::deque<engine::Handle<T>> queue;
};

}  // namespace game
