#pragma once
#include <any>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/core/GameEvent.h"

namespace game {

// A listener of the event bus: a component and one of its methods. Two listeners are equal when they
// name the same component and the same method, so an object removes exactly what it added. A listener
// whose component has been destroyed is skipped instead of called. Components hold a Subscription,
// which makes and removes its listener for them.
class Listener {
public:
    template <class C>
    using Method = void (C::*)(GameEvent id, engine::Component* sender, const std::any& payload);

    Listener() = default;

    template <class C>
    Listener(C* owner, Method<C> method)
        : owner_(owner), identity_(owner), binding_(std::make_shared<const Bound<C>>(method)) {}

    void operator()(GameEvent id, engine::Component* sender, const std::any& payload) const {
        if (engine::Component* owner = owner_.Get()) binding_->Call(*owner, id, sender, payload);
    }

    explicit operator bool() const { return binding_ != nullptr; }

    bool operator==(const Listener& other) const {
        if (identity_ != other.identity_) return false;
        if (!binding_ || !other.binding_) return binding_ == other.binding_;
        return binding_->Same(*other.binding_);
    }
    // Whether both are copies of one listener, made once: how a subscription finds its own entry
    // among equal ones.
    bool IsCopyOf(const Listener& other) const { return binding_ && binding_ == other.binding_; }

private:
    // The method, typed by its class; shared by the copies a walk makes, so copying costs no allocation.
    class Binding {
    public:
        virtual ~Binding() = default;
        virtual void Call(engine::Component& owner, GameEvent id, engine::Component* sender,
                          const std::any& payload) const = 0;
        virtual bool Same(const Binding& other) const = 0;
    };

    template <class C>
    class Bound final : public Binding {
    public:
        explicit Bound(Method<C> method) : method_(method) {}
        void Call(engine::Component& owner, GameEvent id, engine::Component* sender,
                  const std::any& payload) const override {
            (static_cast<C&>(owner).*method_)(id, sender, payload);
        }
        bool Same(const Binding& other) const override {
            const auto* same = dynamic_cast<const Bound*>(&other);
            return same && same->method_ == method_;
        }

    private:
        Method<C> method_;
    };

    engine::Handle<engine::Component> owner_;
    const void* identity_ = nullptr;  // kept apart from the handle, so equality holds after the owner goes
    std::shared_ptr<const Binding> binding_;
};

}  // namespace game
