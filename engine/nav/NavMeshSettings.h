#pragma once
#include <glm/vec3.hpp>

namespace engine {

// How the navigation mesh is voxelised and whom it is built for.
struct NavMeshSettings {
    float cellSize = 0.2f;       // horizontal voxel size
    float cellHeight = 0.1f;
    float agentRadius = 0.4f;    // the mesh keeps this far from obstacles and edges
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;  // degrees
    // How far a destination may lie from the mesh and still be projected onto it.
    glm::vec3 projectExtents{8.0f, 4.0f, 8.0f};
    // How far an agent may stand from the mesh and still be placed on it.
    glm::vec3 placeExtents{1.0f, 2.0f, 1.0f};
};

}  // namespace engine
