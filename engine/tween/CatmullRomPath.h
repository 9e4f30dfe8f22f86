#pragma once
#include <glm/vec3.hpp>

#include <vector>

namespace engine {

// A Catmull-Rom curve through every given point, walked at constant speed: each segment is measured
// with `resolution` samples so that progress maps to distance along the curve.
class CatmullRomPath {
public:
    CatmullRomPath() = default;
    CatmullRomPath(std::vector<glm::vec3> points, int resolution);

    // The point at fraction u (0..1) of the curve's length; u beyond 1 (an overshooting ease) holds
    // the end.
    glm::vec3 At(float u) const;
    float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }

private:
    glm::vec3 OnSegment(int segment, float s) const;

    std::vector<glm::vec3> points_;
    int resolution_ = 1;
    std::vector<float> lengths_;  // cumulative length at each sample, segment by segment
};

}  // namespace engine
