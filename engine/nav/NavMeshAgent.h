#pragma once
#include <array>
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/nav/NavMesh.h"
#include "engine/scene/Component.h"
#include "engine/resources/Reflect.h"

namespace engine {

// Walks its object along the navigation mesh towards a destination: straight-line corners of a
// Detour path, turning at `angularSpeed`, kept apart from other agents by a cheap push. The path is
// computed at the agent's next update after SetDestination (until then PathPending is true).
//
// Queries on an agent that is disabled or not on the mesh throw NavAgentError (RemainingDistance,
// IsStopped); commands on it log an error and do nothing (SetDestination answers false).
class NavMeshAgent : public Component {
public:
    static void Reflect(FieldRegistrar<NavMeshAgent>& r);

    float speed = 3.5f;
    float angularSpeed = 120.0f;  // degrees per second
    float stoppingDistance = 0.0f;
    float radius = 0.4f;          // for keeping agents apart
    float baseOffset = 0.0f;      // the object's height above the mesh

    // Projects the destination onto the mesh; false when no mesh is near it.
    bool SetDestination(const glm::vec3& destination);
    const glm::vec3& Destination() const { return destination_; }
    bool PathPending() const { return pathPending_; }
    bool HasPath() const { return hasPath_; }
    // Along the path; infinite while a new path is pending.
    float RemainingDistance();
    bool IsStopped();
    void SetIsStopped(bool stopped);
    void ResetPath();
    // Moves the agent (and its object) to the nearest point of the mesh; false when none is near.
    bool Warp(const glm::vec3& position);
    bool IsOnNavMesh();
    const glm::vec3& Velocity() const { return velocity_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMesh;
    // Places the agent where its object stands after a new build or a move by the game.
    void Sync(NavMesh& mesh);
    bool Usable(const char* what);
    void Require(const char* what);
    float PathRemaining() const;
    void Plan(NavMesh& mesh);
    // Advances along the path by one frame; true when the agent moved.
    bool Advance(float dt);
    void Turn(const glm::vec3& direction, float dt);
    void Publish();

    glm::vec3 position_{0.0f};      // on the mesh
    glm::vec3 destination_{0.0f};
    glm::vec3 velocity_{0.0f};
    std::array<glm::vec3, NavMesh::kMaxCorners> corners_{};
    std::array<float, NavMesh::kMaxCorners> beyond_{};  // path length from each corner to the end
    int cornerCount_ = 0;
    int nextCorner_ = 0;
    std::uint32_t poseVersion_ = 0;
    std::uint32_t placedBuild_ = 0;   // the mesh build it was placed on; 0: not placed
    bool onMesh_ = false;
    bool pathPending_ = false;
    bool hasPath_ = false;
    bool isStopped_ = false;
    bool moving_ = false;
    int slot_ = -1;
    NavMesh* mesh_ = nullptr;  // the engine's, which outlives its agents
    glm::vec3 facing_{0.0f};
};

}  // namespace engine
