/*
 * Moves an object along a curve: Begin builds the path from where the object is at that moment,
 * and Apply places it at fraction k of the length.
 */
#include "engine/tween/PathTween.h"

#include <glm/geometric.hpp>

#include "engine/scene/Object.h"

namespace engine {

PathTween::PathTween(Object& object, std::vector<glm::vec3> points, bool local, int resolution)
    : object_(&object), points_(std::move(points)), local_(local), resolution_(resolution) {
    target = TweenTarget(object);
}

void PathTween::Begin() {
    const glm::vec3 start = local_ ? object_->LocalPosition() : object_->Position();
    std::vector<glm::vec3> points;
    points.reserve(points_.size() + 1);
    // A first point already at the start is not doubled, which would add an empty segment.
    if (points_.empty() || glm::distance(points_.front(), start) > 1e-4f) points.push_back(start);
    points.insert(points.end(), points_.begin(), points_.end());
    path_ = CatmullRomPath(std::move(points), resolution_);
    // Begin serves one run: a second call would build a path of the start alone.
    points_.clear();
}

void PathTween::Apply(float k) {
    const glm::vec3 p = path_.At(k);
    if (local_)
        object_->SetLocalPosition(p);
    else
        object_->SetPosition(p);
}

}  // namespace engine
