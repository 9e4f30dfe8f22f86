/*
 * Joins a listener to the event bus and keeps a copy of it as the key for taking the entry out
 * again. bus_ and listener_ are set and cleared together, so an object that was moved from,
 * cancelled or built without a bus has nothing to remove.
 */
#include "game/core/Subscription.h"

#include <utility>

namespace game {

Subscription::Subscription(GameEvent id, Listener listener) : id_(id) {
    EventManager* bus = EventManager::Instance();
    if (!bus) return;  // the game is quitting: nobody posts any more
    // Must come before the move below, which may leave listener empty.
    bus->AddListener(id, listener);
    bus_ = bus;
    listener_ = std::move(listener);
}

Subscription::Subscription(Subscription&& other) noexcept
    : bus_(std::exchange(other.bus_, nullptr)), id_(other.id_), listener_(std::exchange(other.listener_, {})) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this == &other) return *this;
    // The old entry goes while bus_, id_ and listener_ still describe it.
    Cancel();
    bus_ = std::exchange(other.bus_, nullptr);
    id_ = other.id_;
    listener_ = std::exchange(other.listener_, {});
    return *this;
}

void Subscription::Cancel() {
    if (EventManager* bus = bus_.Get(); bus && listener_) bus->RemoveEntry(id_, listener_);
    bus_.Reset();
    listener_ = Listener();
}

}  // namespace game
