#pragma once
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace engine {

// What a tween belongs to: an object or a component. The tween dies, without completing, when its
// target is destroyed, so no callback ever reaches a dead owner.
class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(Object& object) : object_(&object), set_(true) {}
    TweenTarget(Component& component) : component_(&component), set_(true) {}

    // True while the target lives (always, when none was given).
    bool Alive() const { return !set_ || object_ || component_; }
    // The same live object or component (a target that has gone matches nothing).
    bool Is(const TweenTarget& other) const {
        if (!set_ || !other.set_ || !Alive()) return false;
        return object_.Get() == other.object_.Get() && component_.Get() == other.component_.Get();
    }

private:
    Handle<Object> object_;
    Handle<Component> component_;
    bool set_ = false;
};

}  // namespace engine
