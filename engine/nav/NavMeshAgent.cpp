/*
 * Moves an object along corner points found by NavMesh. SetDestination only stores a goal and
 * marks the path pending; at the next NavMesh::Run, Sync checks the placement, Plan fetches the
 * corners, Advance walks them and Publish writes the result to the object. The agent's own
 * position_ leads and the object follows, unless the object's pose version shows that something
 * else moved it, in which case Sync places the agent anew.
 */
#include "engine/nav/NavMeshAgent.h"

#include <limits>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/nav/NavAgentError.h"
#include "engine/scene/Object.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(NavMeshAgent);

void NavMeshAgent::Reflect(FieldRegistrar<NavMeshAgent>& r) {
    r.Field("speed", &NavMeshAgent::speed);
    r.Field("angularSpeed", &NavMeshAgent::angularSpeed);
    r.Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
    r.Field("radius", &NavMeshAgent::radius);
    r.Field("baseOffset", &NavMeshAgent::baseOffset);
}

void NavMeshAgent::OnEnable() {
    // Build 0 means not placed, so the next Sync after a build projects the object's position
    // again. A path from before a disable is kept and planned afresh then.
    placedBuild_ = 0;
    onMesh_ = false;
    mesh_ = &NavMesh::Get();
    mesh_->AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
    mesh_->RemoveAgent(*this);
    onMesh_ = false;
    velocity_ = glm::vec3(0.0f);
}

void NavMeshAgent::Sync(NavMesh& mesh) {
    mesh.EnsureBuilt();
    const Object& object = GetObject();
    // The usual case: same mesh build, and nobody but the agent has touched the pose.
    if (placedBuild_ == mesh.BuildCount() && object.PoseVersion() == poseVersion_) return;
    // Only turned (a walker facing what it waits for): still where the agent put it, path and all.
    if (placedBuild_ == mesh.BuildCount() && onMesh_ &&
        glm::distance(object.Position(), position_ + glm::vec3(0.0f, baseOffset, 0.0f)) < 1e-4f) {
        poseVersion_ = object.PoseVersion();
        return;
    }
    placedBuild_ = mesh.BuildCount();
    glm::vec3 at;
    onMesh_ = mesh.Project(object.Position() - glm::vec3(0.0f, baseOffset, 0.0f), mesh.Settings().placeExtents, at);
    if (!onMesh_) {
        Log::Warning("navigation agent '{}' is not close enough to the navigation mesh", object.Name());
        // Remembering the pose on failure too keeps the warning to once per move or build instead
        // of once per frame.
        poseVersion_ = object.PoseVersion();
        return;
    }
    position_ = at;
    // A zero vector matches no direction, so Turn works out the rotation again.
    facing_ = glm::vec3(0.0f);  // it may have been turned too
    // A path planned from elsewhere no longer fits.
    if (hasPath_) pathPending_ = true;
    Publish();
}

// The check for commands: logs and answers false where Require throws. Both sync first, so a move
// made earlier in the same frame counts.
bool NavMeshAgent::Usable(const char* what) {
    if (IsActiveAndEnabled()) Sync(*mesh_);
    if (IsActiveAndEnabled() && onMesh_) return true;
    Log::Error("{} needs an active agent on the navigation mesh ('{}')", what, GetObject().Name());
    return false;
}

void NavMeshAgent::Require(const char* what) {
    if (IsActiveAndEnabled()) Sync(*mesh_);
    if (!IsActiveAndEnabled() || !onMesh_)
        throw NavAgentError(
            fmt::format("{} needs an active agent on the navigation mesh ('{}')", what, GetObject().Name()));
}

bool NavMeshAgent::SetDestination(const glm::vec3& destination) {
    if (!Usable("SetDestination")) return false;
    NavMesh& mesh = *mesh_;
    glm::vec3 at;
    // When no mesh is near, the previous destination and path stay in force.
    if (!mesh.Project(destination, mesh.Settings().projectExtents, at)) return false;
    destination_ = at;
    pathPending_ = true;
    return true;
}

float NavMeshAgent::RemainingDistance() {
    Require("RemainingDistance");
    // The old corners lead to the old goal; infinity keeps a caller's arrival test from passing
    // before the new path exists.
    if (pathPending_) return std::numeric_limits<float>::infinity();
    return hasPath_ ? PathRemaining() : 0.0f;
}

bool NavMeshAgent::IsStopped() {
    Require("IsStopped");
    return isStopped_;
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    if (!Usable("SetIsStopped")) return;
    // The path is kept, so clearing the flag resumes the walk.
    isStopped_ = stopped;
    if (stopped) velocity_ = glm::vec3(0.0f);
}

void NavMeshAgent::ResetPath() {
    hasPath_ = false;
    pathPending_ = false;
    cornerCount_ = nextCorner_ = 0;
    velocity_ = glm::vec3(0.0f);
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    NavMesh& mesh = NavMesh::Get();
    mesh.EnsureBuilt();
    glm::vec3 at;
    // The path is dropped even when the warp then fails.
    ResetPath();
    // Marks the agent as placed on this build; together with the pose version from Publish it
    // keeps the next Sync from projecting again.
    placedBuild_ = mesh.BuildCount();
    onMesh_ = mesh.Project(position, mesh.Settings().placeExtents, at);
    if (!onMesh_) return false;
    position_ = at;
    Publish();
    return true;
}

bool NavMeshAgent::IsOnNavMesh() {
    if (!IsActiveAndEnabled()) return false;
    Sync(*mesh_);
    return onMesh_;
}

float NavMeshAgent::PathRemaining() const {
    if (nextCorner_ >= cornerCount_) return 0.0f;
    // Straight to the next corner, plus the stored length from there to the end.
    return glm::distance(position_, corners_[nextCorner_]) + beyond_[nextCorner_];
}

void NavMeshAgent::Plan(NavMesh& mesh) {
    pathPending_ = false;
    cornerCount_ = mesh.FindCorners(position_, destination_, corners_);
    // The first corner is where the agent stands.
    nextCorner_ = cornerCount_ > 0 ? 1 : 0;
    hasPath_ = cornerCount_ > 0;
    float beyond = 0.0f;
    // Summed from the end backwards: corners at 0, 3 and 7 along a line give 7, 4 and 0.
    for (int i = cornerCount_ - 1; i >= 0; --i) {
        beyond_[i] = beyond;
        if (i > 0) beyond += glm::distance(corners_[i - 1], corners_[i]);
    }
}

bool NavMeshAgent::Advance(float dt) {
    velocity_ = glm::vec3(0.0f);
    if (!hasPath_ || isStopped_ || dt <= 0.0f) return false;
    // Stops short by stoppingDistance: with 1.2 left and a stopping distance of 1, a step of 0.35
    // is cut to 0.2. An agent that has arrived returns false and so counts as standing in
    // Separate.
    float step = std::min(speed * dt, PathRemaining() - stoppingDistance);
    if (step <= 0.0f) return false;
    const glm::vec3 start = position_;
    while (step > 0.0f && nextCorner_ < cornerCount_) {
        const glm::vec3 to = corners_[nextCorner_];
        const float length = glm::distance(position_, to);
        // What is left of the step carries on past the corner: a step of 0.5 with the corner 0.2
        // away leaves 0.3 for the next leg. A corner at zero distance lands here too, so the
        // division below never sees zero.
        if (length <= step) {
            position_ = to;
            step -= length;
            ++nextCorner_;
        } else {
            position_ += (to - position_) * (step / length);
            step = 0.0f;
        }
    }
    // Taken before Separate, so the push apart is not part of the velocity.
    velocity_ = (position_ - start) / dt;
    Turn(velocity_, dt);
    return true;
}

void NavMeshAgent::Turn(const glm::vec3& direction, float dt) {
    // Only the heading counts, so the object does not tilt on slopes.
    glm::vec3 flat(direction.x, 0.0f, direction.z);
    const float length = glm::length(flat);
    if (length < 1e-4f) return;
    flat /= length;
    // Walking straight on, it already faces the way.
    if (glm::dot(flat, facing_) > 0.99999f) return;
    Object& object = GetObject();
    object.SetRotation(RotateTowards(object.Rotation(), LookRotation(flat), angularSpeed * dt));
    const glm::vec3 forward = object.Forward();
    // Stores the heading actually reached. While the turn limit holds it back, the test above
    // keeps failing and the turn goes on next frame.
    facing_ = glm::normalize(glm::vec3(forward.x, 0.0f, forward.z));
}

void NavMeshAgent::Publish() {
    Object& object = GetObject();
    object.SetPosition(position_ + glm::vec3(0.0f, baseOffset, 0.0f));
    // Read after SetPosition, so that Sync does not take the agent's own move for one made by the
    // game.
    poseVersion_ = object.PoseVersion();
}

}  // namespace engine
