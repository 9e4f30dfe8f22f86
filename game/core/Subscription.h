#pragma once
#include "engine/scene/Handle.h"
#include "game/core/EventManager.h"
#include "game/core/Listener.h"

namespace game {

// A listener on the event bus that lasts as long as this member: its own entry is removed when the
// subscription is destroyed with its component, cancelled, or replaced (so re-subscribing the same
// handler by assignment keeps the new entry). A component
// keeps one per event it answers and subscribes at creation:
//
//     Subscription onGameStart;
//     void Awake() override { onGameStart = Subscription(GameEvent::OnGameStart, this, &Park::OnGameStart); }
//
// It remembers the bus it joined, so it never makes a bus to leave one, and leaving a bus that has gone
// (at quit) or was cleared (at a restart) does nothing.
class Subscription {
public:
    Subscription() = default;
    template <class C>
    Subscription(GameEvent id, C* owner, Listener::Method<C> method) : Subscription(id, Listener(owner, method)) {}
    Subscription(GameEvent id, Listener listener);
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Cancel(); }

    // Leaves the bus now; later calls do nothing.
    void Cancel();
    // Whether it has joined a bus that still exists and not been cancelled.
    bool Active() const { return bus_ && listener_; }
    GameEvent Id() const { return id_; }

private:
    engine::Handle<EventManager> bus_;
    GameEvent id_{};
    Listener listener_;
};

}  // namespace game
