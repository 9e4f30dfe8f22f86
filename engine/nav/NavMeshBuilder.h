#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/nav/NavMeshSettings.h"
#include "engine/physics/Collider.h"

class dtNavMesh;

namespace engine {

struct DetourMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};
using DetourMesh = std::unique_ptr<dtNavMesh, DetourMeshDeleter>;

// Turns walkable ground boxes and obstacle boxes into a Detour navigation mesh with Recast.
class NavMeshBuilder {
public:
    // The grid Recast voxelises into (cells of the settings' size) stays within these.
    static constexpr int kMaxGridCellsPerSide = 4096;
    static constexpr double kMaxGridCells = 4096.0 * 1024.0;

    explicit NavMeshBuilder(const NavMeshSettings& settings) : settings_(settings) {}

    // Ground is rasterised (its upward faces are walkable); obstacles cut their footprint, widened by
    // the agent radius, out of whatever ground is under them.
    void AddGround(const glm::mat4& toWorld, const ColliderBounds& bounds);
    void AddObstacle(const glm::mat4& toWorld, const ColliderBounds& bounds);
    // Null with `error` set when there is nothing to walk on or Recast gives up.
    DetourMesh Build(std::string& error) const;

private:
    struct Obstacle {
        std::vector<float> outline;  // convex, x y z per corner
        float minY = 0.0f, maxY = 0.0f;
    };

    NavMeshSettings settings_;
    std::vector<float> verts_;
    std::vector<int> tris_;
    std::vector<unsigned char> areas_;
    std::vector<Obstacle> obstacles_;
};

}  // namespace engine
