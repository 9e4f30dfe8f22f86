/*
 * Stores every post heard in one list, which the queries then scan by id. Each nth counts only
 * posts of that id, and Find resolves it for Sender and Payload alike.
 */
#include "tests/game/support/EventRecorder.h"

#include <gtest/gtest.h>

namespace game::testing {

void EventRecorder::Listen(GameEvent id) { subscriptions.emplace_back(id, this, &EventRecorder::Hear); }

void EventRecorder::Hear(GameEvent id, engine::Component* sender, const std::any& payload) {
    posts.push_back({id, sender, payload});
}

std::vector<GameEvent> EventRecorder::Ids() const {
    std::vector<GameEvent> ids;
    for (const Post& post : posts) ids.push_back(post.id);
    return ids;
}

int EventRecorder::Count(GameEvent id) const {
    int n = 0;
    for (const Post& post : posts) n += post.id == id;
    return n;
}

const EventRecorder::Post* EventRecorder::Find(GameEvent id, int nth) const {
    const int count = Count(id);
    // A negative nth counts from the end: with three posts, -1 becomes index 2, while -4 becomes
    // -1 and finds nothing.
    const int wanted = nth < 0 ? count + nth : nth;
    if (wanted < 0 || wanted >= count) return nullptr;
    int seen = 0;
    for (const Post& post : posts)
        if (post.id == id && seen++ == wanted) return &post;
    return nullptr;
}

engine::Component* EventRecorder::Sender(GameEvent id, int nth) const {
    const Post* post = Find(id, nth);
    return post ? post->sender.Get() : nullptr;
}

// Adds a non-fatal failure, so Payload can still return T{} and the test runs on.
void EventRecorder::Missing(GameEvent id, int nth) {
    ADD_FAILURE() << "no payload of that type in post " << nth << " of event " << static_cast<int>(id);
}

}  // namespace game::testing
