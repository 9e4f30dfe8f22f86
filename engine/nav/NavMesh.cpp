/*
 * Keeps the registered ground, obstacles and agents, rebuilds the Detour mesh when the marked
 * geometry changes, and answers point, path and movement queries on it. Each frame Run places,
 * plans and advances the agents, lets Separate push the walking ones apart, and only then
 * publishes their positions to the objects. Components are held as plain pointers, so each must
 * remove itself before it dies.
 */
#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <cmath>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/log/Log.h"
#include "engine/nav/NavGround.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// FindCorners passes path_, a vector of unsigned int, to Detour as its polygon references, so a
// Detour set up for 64-bit references must not compile here.
static_assert(sizeof(dtPolyRef) == sizeof(unsigned int), "the path buffer holds 32-bit polygon references");
constexpr int kMaxSearchNodes = 2048;
// Twice the widest reach of two agents (radius 0.5 each), for the 2 x 2 neighbourhood below.
constexpr float kSeparationCell = 2.0f;

template <class T>
void Erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// floor() without the library call: this runs for every agent at every frame.
int Cell(float v) {
    // Truncation rounds towards zero, so negatives need the extra step down: v = -0.5 scales to
    // -0.25, truncates to 0 and ends in cell -1.
    const float scaled = v / kSeparationCell;
    const int truncated = static_cast<int>(scaled);
    return truncated - (scaled < static_cast<float>(truncated) ? 1 : 0);
}

int Bucket(int cx, int cz) {
    // The unsigned casts make negative cells and overflow wrap in a defined way; the mask gives 0
    // to 255, the size of heads_. Distant cells may share a bucket, which Separate's distance test
    // sorts out.
    return static_cast<int>((static_cast<unsigned>(cx) * 73856093u ^ static_cast<unsigned>(cz) * 19349663u) & 255u);
}

}  // namespace

NavMesh::NavMesh(Engine& engine)
    : query_(dtAllocNavMeshQuery(), dtFreeNavMeshQuery), filter_(std::make_unique<dtQueryFilter>()), path_(kMaxPath) {
    engine.RunAt(Stage::Tweens, this);
}

NavMesh::~NavMesh() = default;

NavMesh& NavMesh::Get() { return Engine::Get().Service<NavMesh>(); }

bool NavMesh::Build() {
    // Cleared before the work, so a failed build is not tried again every frame but waits for the
    // next change of geometry or a direct call.
    dirty_ = false;
    // Counts failed builds too, so that Sync sees a new number and checks each agent's placement
    // again.
    ++buildCount_;
    NavMeshBuilder builder(settings_);
    auto addColliders = [](Component& marker, auto add) {
        const Object& o = marker.GetObject();
        const auto colliders = o.GetComponents<Collider>();
        if (colliders.empty()) Log::Warning("'{}' is marked for navigation but has no collider", o.Name());
        for (const Collider* c : colliders) add(o.LocalToWorld(), c->LocalBounds());
    };
    for (NavGround* g : grounds_)
        addColliders(*g, [&](const glm::mat4& m, const ColliderBounds& b) { builder.AddGround(m, b); });
    for (NavObstacle* o : obstacles_)
        addColliders(*o, [&](const glm::mat4& m, const ColliderBounds& b) { builder.AddObstacle(m, b); });
    std::string error;
    mesh_ = builder.Build(error);
    // The query keeps a raw pointer to the mesh and must be initialised again for each new one.
    // After a failure mesh_ is null, and the queries below test it before they touch query_.
    if (!mesh_ || dtStatusFailed(query_->init(mesh_.get(), kMaxSearchNodes))) {
        mesh_.reset();
        Log::Error("navigation mesh not built: {}", error.empty() ? "the query did not start" : error);
        return false;
    }
    return true;
}

void NavMesh::EnsureBuilt() {
    if (dirty_) Build();
}

bool NavMesh::Project(const glm::vec3& point, const glm::vec3& extents, glm::vec3& onMesh) const {
    if (!mesh_) return false;
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour reports success with a zero reference when no polygon lies in the search box, so both
    // are checked.
    if (dtStatusFailed(query_->findNearestPoly(&point.x, &extents.x, filter_.get(), &ref, nearest)) || !ref) return false;
    onMesh = {nearest[0], nearest[1], nearest[2]};
    return true;
}

int NavMesh::FindCorners(const glm::vec3& from, const glm::vec3& to, std::array<glm::vec3, kMaxCorners>& corners) {
    if (!mesh_) return 0;
    // Half extents: each end point may be up to 0.5 off the mesh sideways and one agent height up
    // or down.
    const glm::vec3 near(0.5f, settings_.agentHeight, 0.5f);
    dtPolyRef start = 0, end = 0;
    float a[3], b[3];
    if (dtStatusFailed(query_->findNearestPoly(&from.x, &near.x, filter_.get(), &start, a)) || !start) return 0;
    if (dtStatusFailed(query_->findNearestPoly(&to.x, &near.x, filter_.get(), &end, b)) || !end) return 0;
    int count = 0;
    // A partial path counts as success here; its last polygon then differs from end, which the
    // next step handles.
    if (dtStatusFailed(query_->findPath(start, end, a, b, filter_.get(), path_.data(), &count, kMaxPath)) || !count)
        return 0;
    // A path that stops short ends at the nearest point it reaches.
    if (path_[count - 1] != end) query_->closestPointOnPoly(path_[count - 1], b, b, nullptr);
    int corners3 = 0;
    if (dtStatusFailed(query_->findStraightPath(a, b, path_.data(), count, &corners[0].x, nullptr, nullptr, &corners3,
                                                kMaxCorners)))
        return 0;
    return corners3;
}

// Slides along the mesh border instead of crossing it. Any failure returns `from`, so the caller
// stays where it was.
glm::vec3 NavMesh::Constrain(const glm::vec3& from, const glm::vec3& to) const {
    if (!mesh_) return from;
    const glm::vec3 near(0.5f, settings_.agentHeight, 0.5f);
    dtPolyRef start = 0;
    float a[3];
    if (dtStatusFailed(query_->findNearestPoly(&from.x, &near.x, filter_.get(), &start, a)) || !start) return from;
    float result[3];
    dtPolyRef visited[16];
    int visitedCount = 0;
    if (dtStatusFailed(query_->moveAlongSurface(start, a, &to.x, filter_.get(), result, visited, &visitedCount, 16)) ||
        visitedCount == 0)
        return from;
    // moveAlongSurface does not fit its result to the surface height, so the height is read from
    // the last polygon visited; if that fails, the unfitted value stays.
    float height = result[1];
    query_->getPolyHeight(visited[visitedCount - 1], result, &height);
    return {result[0], height, result[2]};
}

void NavMesh::Run(Stage) {
    if (agents_.empty()) return;
    EnsureBuilt();
    const float dt = Time::DeltaTime();
    bool anyMoved = false;
    for (std::size_t i = 0; i < agents_.size(); ++i) {
        NavMeshAgent& agent = *agents_[i];
        agent.Sync(*this);
        // Reset before the early continue, so an agent that has left the mesh is not separated or
        // published on last frame's flag.
        agent.moving_ = false;
        if (!agent.onMesh_) continue;
        if (agent.pathPending_) agent.Plan(*this);
        agent.moving_ = agent.Advance(dt);
        anyMoved = anyMoved || agent.moving_;
    }
    if (!anyMoved) return;
    // Runs after every agent has advanced and before any is published, so objects receive one
    // final position per frame.
    Separate(dt);
    for (NavMeshAgent* agent : agents_)
        if (agent->moving_) agent->Publish();
}

// Walking agents step out of each other's way; standing ones (queues) hold their place.
void NavMesh::Separate(float dt) {
    // heads_ holds the first agent index of each bucket and next_ the following one, with -1
    // ending a chain. Standing agents are entered too: they are not pushed, but walkers are pushed
    // away from them.
    heads_.fill(-1);
    next_.resize(agents_.size());
    for (std::size_t i = 0; i < agents_.size(); ++i) {
        if (!agents_[i]->onMesh_) continue;
        const int b = Bucket(Cell(agents_[i]->position_.x), Cell(agents_[i]->position_.z));
        next_[i] = heads_[b];
        heads_[b] = static_cast<int>(i);
    }
    for (std::size_t i = 0; i < agents_.size(); ++i) {
        NavMeshAgent& self = *agents_[i];
        if (!self.moving_) continue;
        glm::vec3 push(0.0f);
        // Whoever is within reach lies in the 2 x 2 block of cells nearest to the agent.
        const int cx = Cell(self.position_.x - kSeparationCell * 0.5f);
        // Starting half a cell back covers at least 1 unit on both sides: z = 3.5 gives cells 1
        // and 2, which span 2 to 6.
        const int cz = Cell(self.position_.z - kSeparationCell * 0.5f);
        for (int dx = 0; dx <= 1; ++dx)
            for (int dz = 0; dz <= 1; ++dz) {
                for (int j = heads_[Bucket(cx + dx, cz + dz)]; j >= 0; j = next_[j]) {
                    if (j == static_cast<int>(i)) continue;
                    const NavMeshAgent& other = *agents_[j];
                    glm::vec3 d = self.position_ - other.position_;
                    d.y = 0.0f;
                    const float reach = self.radius + other.radius;
                    const float dist2 = glm::dot(d, d);
                    // Agents at practically the same spot give no direction to push in, and
                    // dividing by their distance would blow up.
                    if (dist2 >= reach * reach || dist2 < 1e-8f) continue;
                    const float dist = std::sqrt(dist2);
                    // Half the overlap, directed away from the other: radii of 0.4 at a distance
                    // of 0.6 overlap by 0.2 and add a push of 0.1.
                    push += d * ((reach - dist) / dist * 0.5f);
                }
            }
        const float length = glm::length(push);
        if (length < 1e-5f) continue;
        // Hash collisions can list an agent twice; the cap keeps the push gentle anyway.
        const float cap = self.speed * dt * 0.5f;
        if (length > cap) push *= cap / length;
        // The push goes through Constrain so that it cannot shove an agent off the mesh.
        self.position_ = Constrain(self.position_, self.position_ + push);
    }
}

void NavMesh::AddGround(NavGround& ground) {
    grounds_.push_back(&ground);
    dirty_ = true;
}
void NavMesh::RemoveGround(NavGround& ground) {
    Erase(grounds_, &ground);
    dirty_ = true;
}
void NavMesh::AddObstacle(NavObstacle& obstacle) {
    obstacles_.push_back(&obstacle);
    dirty_ = true;
}
void NavMesh::RemoveObstacle(NavObstacle& obstacle) {
    Erase(obstacles_, &obstacle);
    dirty_ = true;
}

void NavMesh::AddAgent(NavMeshAgent& agent) {
    // slot_ is the agent's index in agents_, or -1 when it is not registered, so a second add does
    // nothing.
    if (agent.slot_ >= 0) return;
    agent.slot_ = static_cast<int>(agents_.size());
    agents_.push_back(&agent);
}

void NavMesh::RemoveAgent(NavMeshAgent& agent) {
    if (agent.slot_ < 0) return;
    NavMeshAgent* last = agents_.back();
    // The last agent fills the gap, so removal needs no search: taking slot 1 out of four moves
    // the agent from slot 3 there. Order is not kept.
    agents_[agent.slot_] = last;
    last->slot_ = agent.slot_;
    agents_.pop_back();
    // Must come last: when the agent is itself the last one, the lines above write its old slot
    // back.
    agent.slot_ = -1;
}

}  // namespace engine
