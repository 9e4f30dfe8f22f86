#pragma once
#include <cstdint>
#include <type_traits>

namespace engine {

class Object;
class Component;

// The liveness record shared by an object or component and every handle to it. The target clears it
// when its destruction takes effect; the record itself lives on while handles hold it.
class Anchor {
public:
    static Anchor* Make(void* target) { return new Anchor(target); }
    void Retain() { ++refs_; }
    void Release() {
        if (--refs_ == 0) delete this;
    }
    void* Target() const { return target_; }
    void Clear() { target_ = nullptr; }

private:
    explicit Anchor(void* target) : target_(target) {}
    void* target_;
    std::uint32_t refs_ = 1;
};

// A weak reference to an object or component: reads as empty once the target is destroyed.
// Main thread only, like everything that touches the scene.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : anchor_(target ? AnchorOf(target) : nullptr) {
        if (anchor_) anchor_->Retain();
    }
    template <class U>
        requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>)
    Handle(const Handle<U>& other) : Handle(other.Get()) {}
    Handle(const Handle& other) : anchor_(other.anchor_) {
        if (anchor_) anchor_->Retain();
    }
    Handle(Handle&& other) noexcept : anchor_(other.anchor_) { other.anchor_ = nullptr; }
    Handle& operator=(Handle other) noexcept {
        std::swap(anchor_, other.anchor_);
        return *this;
    }
    ~Handle() {
        if (anchor_) anchor_->Release();
    }

    T* Get() const {
        using Base = BaseOf<T>;
        if (!anchor_ || !anchor_->Target()) return nullptr;
        return static_cast<T*>(static_cast<Base*>(anchor_->Target()));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { *this = Handle(); }

private:
    // Worked out where used, not in the class, so that a component may hold a handle to its own type.
    template <class U>
    using BaseOf = std::conditional_t<std::is_base_of_v<Component, U>, Component, Object>;
    static Anchor* AnchorOf(T* target) { return static_cast<const BaseOf<T>*>(target)->GetAnchor(); }
    Anchor* anchor_ = nullptr;
};

}  // namespace engine
