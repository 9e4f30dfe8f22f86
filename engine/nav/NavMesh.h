#pragma once
#include <array>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Engine.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshSettings.h"

class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

class NavGround;
class NavObstacle;
class NavMeshAgent;

// The navigation mesh of the loaded ground and obstacles, and the agents walking on it. The mesh is
// (re)built before the next agent update or query after marked ground or obstacles come or go, or
// at once with Build(); agents move after the per-frame hooks (with the tweens).
class NavMesh : public Subsystem {
public:
    static constexpr int kMaxPath = 256;
    static constexpr int kMaxCorners = 32;

    explicit NavMesh(Engine& engine);
    ~NavMesh() override;

    static NavMesh& Get();

    NavMeshSettings& Settings() { return settings_; }
    // Builds from the marked ground and obstacles now; false (and an error logged) when none is walkable.
    bool Build();
    bool IsBuilt() const { return mesh_ != nullptr; }
    // Builds if the marked geometry changed since the last build.
    void EnsureBuilt();

    // The nearest point of the mesh within `extents` of `point`.
    bool Project(const glm::vec3& point, const glm::vec3& extents, glm::vec3& onMesh) const;
    // A walk from one point of the mesh to another as corner points (the last one is `to` or, when it
    // cannot be reached, the nearest reachable point). Returns the corner count (0: no path).
    int FindCorners(const glm::vec3& from, const glm::vec3& to, std::array<glm::vec3, kMaxCorners>& corners);
    // Keeps a move on the mesh: where an agent going from `from` to `to` along the surface ends up.
    glm::vec3 Constrain(const glm::vec3& from, const glm::vec3& to) const;

    void Run(Stage stage) override;

    // --- for the components ---
    void AddGround(NavGround& ground);
    void RemoveGround(NavGround& ground);
    void AddObstacle(NavObstacle& obstacle);
    void RemoveObstacle(NavObstacle& obstacle);
    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    std::uint32_t BuildCount() const { return buildCount_; }

private:
    void Separate(float dt);

    NavMeshSettings settings_;
    DetourMesh mesh_;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
    std::unique_ptr<dtQueryFilter> filter_;
    std::vector<NavGround*> grounds_;
    std::vector<NavObstacle*> obstacles_;
    std::vector<NavMeshAgent*> agents_;
    bool dirty_ = false;
    std::uint32_t buildCount_ = 0;
    std::vector<unsigned int> path_;
    // The separation grid: agents hashed by cell, chained through `next_`.
    std::array<int, 256> heads_{};
    std::vector<int> next_;
};

}  // namespace engine
