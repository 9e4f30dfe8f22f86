#pragma once
#include <glm/glm.hpp>

namespace engine {

// An axis-aligned box in world space: centre and half sizes.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }
    glm::vec3 Size() const { return extents * 2.0f; }
    bool Contains(const glm::vec3& p) const {
        const glm::vec3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    // The box that holds this local box after the transform `m` (rotation grows it to stay axis-aligned).
    Bounds Transformed(const glm::mat4& m) const {
        const glm::mat3 abs{glm::abs(glm::vec3(m[0])), glm::abs(glm::vec3(m[1])), glm::abs(glm::vec3(m[2]))};
        return {glm::vec3(m * glm::vec4(center, 1.0f)), abs * extents};
    }
};

}  // namespace engine
