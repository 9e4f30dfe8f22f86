/*
 * Keeps one listener list per event id in a small table searched linearly. Adding creates the list
 * on first use, and posting walks it synchronously, so listeners may change the table or the list
 * in the middle of a walk. Shared ownership of the lists and access by index let the walk carry on
 * through such changes.
 */
#include "game/core/EventManager.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_COMPONENT(EventManager);

EventManager::ListenerList* EventManager::Find(GameEvent id) const {
    auto entry = std::find_if(eventTable.begin(), eventTable.end(), [id](auto& e) { return e.first == id; });
    return entry == eventTable.end() ? nullptr : entry->second.get();
}

void EventManager::AddListener(GameEvent id, Listener listener) {
    if (ListenerList* list = Find(id)) {
        list->push_back(std::move(listener));
        return;
    }
    eventTable.emplace_back(id, std::make_shared<ListenerList>(ListenerList{std::move(listener)}));
}

void EventManager::RemoveEvent(GameEvent id, const Listener& listener) {
    ListenerList* list = Find(id);
    if (!list) return;
    // Takes out one entry per call, so a listener added twice needs two removals.
    auto it = std::find(list->begin(), list->end(), listener);
    if (it != list->end()) list->erase(it);
}

void EventManager::RemoveEntry(GameEvent id, const Listener& entry) {
    ListenerList* list = Find(id);
    if (!list) return;
    // Two subscriptions may hold equal listeners; matching the copy removes the leaving one's own
    // entry and keeps the other's place in the order.
    auto it = std::find_if(list->begin(), list->end(), [&](const Listener& l) { return l.IsCopyOf(entry); });
    if (it != list->end()) list->erase(it);
}

void EventManager::RemoveEvent(GameEvent id) {
    std::erase_if(eventTable, [id](auto& entry) { return entry.first == id; });
}

void EventManager::PostNotification(GameEvent id, engine::Component* sender, const std::any& payload) {
    auto entry = std::find_if(eventTable.begin(), eventTable.end(), [id](auto& e) { return e.first == id; });
    if (entry == eventTable.end()) return;
    // Shares ownership, so the list outlives a Clear or RemoveEvent(id) made by a listener. One
    // added for the id after that goes into a new list, which this walk does not see.
    const std::shared_ptr<ListenerList> list = entry->second;
    for (std::size_t i = 0; i < list->size(); ++i) {
        // A copy, so a listener that removes itself does not pull its own call out from under it.
        const Listener listener = (*list)[i];
        listener(id, sender, payload);
    }
}

void EventManager::Clear() { eventTable.clear(); }

void EventManager::RemoveRedundancies() {
    decltype(eventTable) kept;
    // The kept table shares the same lists instead of copying them.
    for (auto& [id, list] : eventTable) {
        std::erase_if(*list, [](const Listener& l) { return !l; });
        if (!list->empty()) kept.emplace_back(id, list);
    }
    eventTable = std::move(kept);
}

}  // namespace game
