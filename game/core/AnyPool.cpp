/*
 * Keeps a pool's created count and tells subscribers when it changes. A published list is never
 * edited: Subscribe swaps in an extended copy, and Notify walks the one it loaded.
 */
#include "game/core/AnyPool.h"

namespace game {

void AnyPool::SetCreatedCount(int value) {
    if (value == createdCount) return;
    createdCount = value;
    if (HasSubscribers()) Notify(createdCount, QueuedCount());
}

void AnyPool::Subscribe(Subscriber subscriber) {
    auto current = subscribers.load();
    std::shared_ptr<const SubscriberList> next;
    // A failed exchange reloads current, so the next pass copies the list another thread just
    // published and neither subscriber is lost.
    do {
        auto copy = current ? std::make_shared<SubscriberList>(*current) : std::make_shared<SubscriberList>();
        copy->push_back(subscriber);
        next = std::move(copy);
    } while (!subscribers.compare_exchange_weak(current, next));
}

bool AnyPool::HasSubscribers() const {
    auto current = subscribers.load();
    return current && !current->empty();
}

void AnyPool::Notify(int created, int queued) const {
    auto current = subscribers.load();
    if (!current) return;
    for (auto& subscriber : *current) subscriber(Name, created, queued);
}

}  // namespace game
