#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/PrimitiveShape.h"

namespace engine {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
};

// Triangle lists of the primitive shapes in their local sizes, wound counter-clockwise seen from
// outside in a right-handed frame. Few segments: the look is low-poly on purpose.
class PrimitiveMesh {
public:
    static std::vector<MeshVertex> Build(PrimitiveShape shape);
};

}  // namespace engine
