#pragma once
#include <any>
#include <memory>
#include <utility>
#include <vector>

#include "game/core/GameEvent.h"
#include "game/core/Listener.h"
#include "game/core/Singleton.h"

namespace game {

// The game's publish-and-subscribe hub. Posting calls every listener of the id at once, in the order
// they were added, walking the list by index: a listener added during the walk is called in it, and one
// removed during the walk makes the walk skip the listener right after it. Objects listen through a
// Subscription member, which adds at creation and removes when the object is destroyed.
class EventManager : public Singleton<EventManager> {
public:
    // Appends without checking for duplicates.
    void AddListener(GameEvent id, Listener listener);
    // Removes the first listener equal to this one, if any.
    void RemoveEvent(GameEvent id, const Listener& listener);
    // Removes the entry that is a copy of this listener (a subscription leaving), not an equal one.
    void RemoveEntry(GameEvent id, const Listener& entry);
    // Drops the id's whole list.
    void RemoveEvent(GameEvent id);
    void PostNotification(GameEvent id, engine::Component* sender, const std::any& payload = {});
    // Drops every listener (the restart clears the bus before the scenes reload).
    void Clear();
    // Keeps only the ids whose list still holds a listener, in their order.
    void RemoveRedundancies();

private:
    using ListenerList = std::vector<Listener>;
    ListenerList* Find(GameEvent id) const;

    // Few ids, kept in the order they were first used. A walk holds its list, so Clear during a post
    // leaves that walk to finish on the old list.
    std::vector<std::pair<GameEvent, std::shared_ptr<ListenerList>>> eventTable;
};

}  // namespace game
