/*
 * Moves one channel of an object's transform from the value read in Begin to the one given at
 * construction. Vector channels blend fromVec_ and toVec_, rotation channels slerp between the two
 * quaternions, and the channel chosen at construction decides which pair counts. The base class
 * tests target before it reaches Begin or Apply, which is what guards the raw object pointer.
 */
#include "engine/tween/TransformTween.h"

#include "engine/scene/Object.h"

namespace engine {

TransformTween::TransformTween(Object& object, Channel channel, const glm::vec3& to)
    : object_(&object), channel_(channel), toVec_(to) {
    target = TweenTarget(object);
}

// Normalized because slerp and the dot test in Begin expect unit quaternions.
TransformTween::TransformTween(Object& object, Channel channel, const glm::quat& to)
    : object_(&object), channel_(channel), toRot_(glm::normalize(to)) {
    target = TweenTarget(object);
}

void TransformTween::Begin() {
    switch (channel_) {
        case Channel::LocalPosition: fromVec_ = object_->LocalPosition(); break;
        case Channel::Position: fromVec_ = object_->Position(); break;
        case Channel::LocalRotation: fromRot_ = object_->LocalRotation(); break;
        case Channel::Rotation: fromRot_ = object_->Rotation(); break;
        case Channel::LocalScale: fromVec_ = object_->LocalScale(); break;
        // The one-axis channels keep their start value in x whatever the axis, and Apply reads the
        // result back from v.x.
        case Channel::LocalScaleX: fromVec_.x = object_->LocalScale().x; break;
        case Channel::LocalScaleY: fromVec_.x = object_->LocalScale().y; break;
        case Channel::LocalScaleZ: fromVec_.x = object_->LocalScale().z; break;
    }
    // Shortest way round: q and -q are the same rotation.
    if (glm::dot(fromRot_, toRot_) < 0.0f) toRot_ = -toRot_;
}

void TransformTween::Apply(float k) {
    // At the end the target itself is written, so no rounding from the blend is left in the final
    // value.
    const bool end = k == 1.0f;
    const glm::vec3 v = end ? toVec_ : fromVec_ + (toVec_ - fromVec_) * k;
    switch (channel_) {
        case Channel::LocalPosition: object_->SetLocalPosition(v); return;
        case Channel::Position: object_->SetPosition(v); return;
        case Channel::LocalRotation: object_->SetLocalRotation(end ? toRot_ : glm::slerp(fromRot_, toRot_, k)); return;
        case Channel::Rotation: object_->SetRotation(end ? toRot_ : glm::slerp(fromRot_, toRot_, k)); return;
        case Channel::LocalScale: object_->SetLocalScale(v); return;
        case Channel::LocalScaleX:
        case Channel::LocalScaleY:
        case Channel::LocalScaleZ: {
            // The scale is read afresh on each step so that changes made to the other two axes
            // meanwhile survive.
            glm::vec3 s = object_->LocalScale();
            // Relies on the X, Y and Z channels being declared in a row: LocalScaleY minus
            // LocalScaleX is 1, the index of y.
            s[static_cast<int>(channel_) - static_cast<int>(Channel::LocalScaleX)] = v.x;
            object_->SetLocalScale(s);
            return;
        }
    }
}

}  // namespace engine
