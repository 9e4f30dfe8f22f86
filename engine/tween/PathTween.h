#pragma once
#include <glm/vec3.hpp>

#include <vector>

#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class Object;

// Moves an object along a Catmull-Rom curve through the given points, in its parent's space (local)
// or in world space. The curve starts where the object is on the first step; when that is already
// the first point, the point is not doubled.
class PathTween : public TweenCore {
public:
    PathTween(Object& object, std::vector<glm::vec3> points, bool local, int resolution);

private:
    void Begin() override;
    void Apply(float k) override;

    Object* object_;  // kept alive by `target`
    std::vector<glm::vec3> points_;
    bool local_;
    int resolution_;
    CatmullRomPath path_;
};

}  // namespace engine
