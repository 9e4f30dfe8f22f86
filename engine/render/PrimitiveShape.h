#pragma once
#include "engine/render/Bounds.h"

namespace engine {

// The meshes the renderer knows, in their local sizes: a unit box, a sphere of diameter 1, a cylinder
// and a capsule of diameter 1 and height 2 along Y, a 10 x 10 plane in XZ facing +Y.
enum class PrimitiveShape { Box, Sphere, Cylinder, Capsule, Plane };

constexpr int kPrimitiveShapeCount = 5;

inline Bounds LocalBounds(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Box: return {{0, 0, 0}, {0.5f, 0.5f, 0.5f}};
        case PrimitiveShape::Sphere: return {{0, 0, 0}, {0.5f, 0.5f, 0.5f}};
        case PrimitiveShape::Cylinder:
        case PrimitiveShape::Capsule: return {{0, 0, 0}, {0.5f, 1.0f, 0.5f}};
        case PrimitiveShape::Plane: return {{0, 0, 0}, {5.0f, 0.0f, 5.0f}};
    }
    return {};
}

}  // namespace engine
