#pragma once
#include <any>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/core/GameEvent.h"
#include "game/core/Subscription.h"

namespace game::testing {

// Listens to the ids it is given and keeps every post in order, for tests that check what was posted
// in place of hand-written listener components. It joins each list behind the listeners already there.
class EventRecorder : public engine::Component {
public:
    struct Post {
        GameEvent id;
        engine::Handle<engine::Component> sender;
        std::any payload;
    };

    void Listen(GameEvent id);
    const std::vector<Post>& Posts() const { return posts; }
    // The ids heard, in order.
    std::vector<GameEvent> Ids() const;
    int Count(GameEvent id) const;
    // The payload of the nth post of the id (the last one by default), or a failed test and T{}.
    template <class T>
    T Payload(GameEvent id, int nth = -1) const {
        const Post* post = Find(id, nth);
        const T* value = post ? std::any_cast<T>(&post->payload) : nullptr;
        if (!value) Missing(id, nth);
        return value ? *value : T{};
    }
    // The sender of the nth post of the id (the last one by default); null when there is none.
    engine::Component* Sender(GameEvent id, int nth = -1) const;
    void Clear() { posts.clear(); }

private:
    void Hear(GameEvent id, engine::Component* sender, const std::any& payload);
    const Post* Find(GameEvent id, int nth) const;
    static void Missing(GameEvent id, int nth);

    std::vector<Subscription> subscriptions;
    std::vector<Post> posts;
};

}  // namespace game::testing
