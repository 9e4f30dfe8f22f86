#pragma once
#include <any>
#include <array>
#include <cstring>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/core/GameEvent.h"

namespace game {

// A listener of the event bus: a component and one of its methods. Two listeners are equal when they
// name the same component and the same method, so an object removes exactly what it added. A listener
// whose component has been destroyed is skipped instead of called.
class Listener {
public:
    template <class C>
    using Method = void (C::*)(GameEvent id, engine::Component* sender, const std::any& payload);

    Listener() = default;

    template <class C>
    Listener(C* owner, Method<C> method) : owner_(owner), identity_(owner), invoke_(&Invoke<C>) {
        static_assert(sizeof(Method<C>) == sizeof(method_));
        std::memcpy(method_.data(), &method, sizeof(method_));
    }

    void operator()(GameEvent id, engine::Component* sender, const std::any& payload) const {
        if (engine::Component* owner = owner_.Get()) invoke_(*owner, method_, id, sender, payload);
    }

    explicit operator bool() const { return invoke_ != nullptr; }

    bool operator==(const Listener& other) const {
        return identity_ == other.identity_ && invoke_ == other.invoke_ && method_ == other.method_;
    }

private:
    using MethodBytes = std::array<unsigned char, sizeof(Method<engine::Component>)>;
    using Invoker = void (*)(engine::Component&, const MethodBytes&, GameEvent, engine::Component*, const std::any&);

    template <class C>
    static void Invoke(engine::Component& owner, const MethodBytes& bytes, GameEvent id, engine::Component* sender,
                       const std::any& payload) {
        Method<C> method;
        std::memcpy(&method, bytes.data(), sizeof(method));
        (static_cast<C&>(owner).*method)(id, sender, payload);
    }

    engine::Handle<engine::Component> owner_;
    const void* identity_ = nullptr;
    Invoker invoke_ = nullptr;
    MethodBytes method_{};
};

}  // namespace game
