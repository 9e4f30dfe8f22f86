#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Handle.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class Object;

// A tween of one part of an object's transform. Rotations take the shortest way; a one-axis scale
// tween leaves the other axes to whoever else moves them.
class TransformTween : public TweenCore {
public:
    enum class Channel { LocalPosition, Position, LocalRotation, Rotation, LocalScale, LocalScaleX, LocalScaleY, LocalScaleZ };

    TransformTween(Object& object, Channel channel, const glm::vec3& to);
    TransformTween(Object& object, Channel channel, const glm::quat& to);

private:
    void Begin() override;
    void Apply(float k) override;

    Object* object_;  // kept alive by `target`: the tween dies with the object
    Channel channel_;
    glm::vec3 fromVec_{0.0f}, toVec_{0.0f};
    glm::quat fromRot_{1, 0, 0, 0}, toRot_{1, 0, 0, 0};
};

}  // namespace engine
