#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/PrimitiveShape.h"

namespace engine {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
};

// A triangle list over shared vertices: the software renderer shades each vertex once per index
// otherwise, which made vertex work the cost of a crowded frame.
struct IndexedMesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
};

// How finely round shapes are cut: segments around Y, rings from pole to pole.
struct MeshDetail {
    int segments;
    int rings;
};

// Triangle lists of the primitive shapes in their local sizes, wound counter-clockwise seen from
// outside in a right-handed frame. Few segments: the look is low-poly on purpose,
// and far meshes use fewer still.
class PrimitiveMesh {
public:
    static IndexedMesh Build(PrimitiveShape shape, MeshDetail detail);
};

}  // namespace engine
