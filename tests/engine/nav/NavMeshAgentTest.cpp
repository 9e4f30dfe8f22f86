/*
 * Checks how agents plan and walk on a mesh made from a flat ground and one wall. A test places an
 * agent, gives it a destination and steps the engine, then looks at position, remaining distance
 * and state. Planning is delayed: SetDestination projects the target and answers at once, while
 * the path itself is there after the next Step. The last test makes its own engines, to try
 * grounds too large for a mesh.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/nav/NavAgentError.h"
#include "engine/nav/NavGround.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

// A 40 x 40 ground (top at y = 0) with a wall across the middle: x -1..1, z -8..8.
class NavMeshAgentTest : public testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Object* ground = Make("ground");
        ground->SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
        ground->AddComponent<NavGround>();
        Object* wall = Make("wall");
        wall->SetPosition({0, 1.5f, 0});
        wall->AddComponent<BoxCollider>()->SetSize({2, 3, 16});
        wall->AddComponent<NavObstacle>();
    }
    // The position is set before the agent is added, so the agent starts out there. The object's
    // name is what the error test later looks for in the exception text.
    NavMeshAgent* Agent(glm::vec3 at) {
        Object* o = Make("tourist");
        o->SetPosition(at);
        return o->AddComponent<NavMeshAgent>();
    }
    // This is the wall's bare footprint without any clearance, and height is ignored.
    static bool InWall(const glm::vec3& p) { return std::abs(p.x) < 1.0f && std::abs(p.z) < 8.0f; }
};

TEST_F(NavMeshAgentTest, WalksAroundTheWallWithFallingRemainingDistanceAndStopsAtStoppingDistance) {
    NavMeshAgent* agent = Agent({-6, 0, 0});
    agent->stoppingDistance = 0.5f;
    ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
    // The destination is accepted but not yet planned, so a Step has to come before HasPath and
    // RemainingDistance are of use.
    EXPECT_TRUE(agent->PathPending());
    Step();
    EXPECT_FALSE(agent->PathPending());
    ASSERT_TRUE(agent->HasPath());
    float last = agent->RemainingDistance();
    // The way leads past (0, 8.4), which is 0.4 beyond the wall's end. Each half is hypot(6, 8.4),
    // about 10.32, so the whole is about 20.65, less the stopping distance of 0.5. Straight
    // through the wall it would be only 12.
    EXPECT_GT(last, 2 * std::hypot(6.0f, 8.4f) - 0.5f);  // round the wall's end, not through it
    glm::vec3 previous = agent->GetObject().Position();
    float walked = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        const glm::vec3 p = agent->GetObject().Position();
        ASSERT_FALSE(InWall(p)) << "frame " << frame << " at " << p.x << ", " << p.z;
        walked += glm::distance(p, previous);
        previous = p;
        const float remaining = agent->RemainingDistance();
        // The distance may never grow from one frame to the next; 1e-4 leaves room for rounding.
        ASSERT_LE(remaining, last + 1e-4f) << "frame " << frame;
        last = remaining;
    }
    EXPECT_NEAR(last, 0.5f, 1e-3f);
    EXPECT_NEAR(glm::distance(agent->GetObject().Position(), glm::vec3(6, 0, 0)), 0.5f, 0.15f);
    // Having arrived is not being stopped: the velocity is zero, but IsStopped stays false because
    // nobody called SetIsStopped(true).
    EXPECT_FALSE(agent->IsStopped());
    EXPECT_EQ(agent->Velocity(), glm::vec3(0.0f));
    EXPECT_GT(walked, 20.0f);
}

TEST_F(NavMeshAgentTest, AgentTurnsTowardsWhereItWalks) {
    NavMeshAgent* agent = Agent({-6, 0, -12});
    agent->SetDestination({6, 0, -12});
    RunFor(1.0);
    // Forward (+Z) turned to +X.
    EXPECT_GT(agent->GetObject().Forward().x, 0.99f);
}

// A target that is off the mesh and the point on it where the agent should go instead. The name
// becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct OffMeshDestination {
    const char* name;
    glm::vec3 asked;
    glm::vec3 projected;
};

class DestinationProjection : public NavMeshAgentTest, public ::testing::WithParamInterface<OffMeshDestination> {};

TEST_P(DestinationProjection, LandsOnTheNearestPointOfTheMesh) {
    NavMeshAgent* agent = Agent({-6, 0, 12});
    ASSERT_TRUE(agent->SetDestination(GetParam().asked));
    // Destination gives back the projected point, not the one asked for.
    EXPECT_NEAR(agent->Destination().x, GetParam().projected.x, 0.25f);
    EXPECT_NEAR(agent->Destination().z, GetParam().projected.z, 0.25f);
    EXPECT_NEAR(agent->Destination().y, 0.0f, 0.3f);
    RunFor(8.0);
    EXPECT_NEAR(agent->RemainingDistance(), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(agent->GetObject().Position(), agent->Destination()), 0.0f, 0.05f);
}

// The mesh keeps 0.4 away from edges: the ground's edge at 20 becomes 19.6, and the wall's face at
// 1 becomes 1.4. The target inside the wall has x = 0.2, nearer to the face at 1 than to the one
// at -1, so it comes out on the positive side.
INSTANTIATE_TEST_SUITE_P(NavMesh, DestinationProjection,
                         ::testing::Values(OffMeshDestination{"BeyondTheEdge", {6, 0, 25}, {6, 0, 19.6f}},
                                           OffMeshDestination{"HighAbove", {-3, 3, 12}, {-3, 0, 12}},
                                           OffMeshDestination{"InsideTheWall", {0.2f, 0, 4}, {1.4f, 0, 4}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavMeshAgentTest, DestinationFarFromAnyMeshIsRefused) {
    NavMeshAgent* agent = Agent({-6, 0, 0});
    // This lies 180 units past the ground on both axes, whereas a target 5 units past the edge is
    // still projected. A refusal leaves no path pending.
    EXPECT_FALSE(agent->SetDestination({200, 0, 200}));
    EXPECT_FALSE(agent->PathPending());
}

TEST_F(NavMeshAgentTest, QueriesOnAnAgentOffTheMeshThrowACatchableError) {
    NavMeshAgent* agent = Agent({80, 0, 80});
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_THROW(agent->RemainingDistance(), NavAgentError);
    EXPECT_THROW(agent->IsStopped(), NavAgentError);
    // Caught as std::exception to show that general handlers get it too, and that its text names
    // the object.
    try {
        agent->RemainingDistance();
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("tourist"), std::string::npos);
    }
    // Unlike the queries, SetDestination does not throw off the mesh: it returns false and logs an
    // error.
    EXPECT_FALSE(agent->SetDestination({0, 0, 12}));
    EXPECT_TRUE(LogContains("SetDestination needs an active agent", LogKind::Error));
    Step(3);  // and the frame goes on
    // Warped onto the mesh it works again.
    ASSERT_TRUE(agent->Warp({-6, 0, 12}));
    EXPECT_NO_THROW(agent->RemainingDistance());
    // A disabled agent is off the mesh for its queries.
    agent->SetEnabled(false);
    EXPECT_THROW(agent->IsStopped(), NavAgentError);
}

TEST_F(NavMeshAgentTest, StoppedAgentHoldsItsPlaceAndResumes) {
    NavMeshAgent* agent = Agent({-6, 0, 12});
    agent->SetDestination({6, 0, 12});
    RunFor(0.5);
    agent->SetIsStopped(true);
    const glm::vec3 held = agent->GetObject().Position();
    RunFor(1.0);
    // Exact equality: a stopped agent may not drift at all.
    EXPECT_EQ(agent->GetObject().Position(), held);
    EXPECT_TRUE(agent->IsStopped());
    // No new SetDestination follows, so the agent has to go on to the destination it had before
    // the stop.
    agent->SetIsStopped(false);
    RunFor(5.0);
    EXPECT_NEAR(agent->GetObject().Position().x, 6.0f, 0.05f);
}

TEST_F(NavMeshAgentTest, TurningAnAgentInPlaceKeepsItsPath) {
    Object* group = Make("group");
    // With a parent at such uneven coordinates, a world position worked out again after a turn can
    // differ in its last bits. That must not count as the object having been moved, which would
    // start a new plan.
    group->SetPosition({-12.3f, 0, -38.7f});
    NavMeshAgent* agent = Agent({-6, 0, 12});
    agent->GetObject().SetParent(group);
    agent->SetDestination({6, 0, 12});
    RunFor(0.5);
    agent->SetIsStopped(true);
    agent->GetObject().Rotate({0, 90, 0});
    EXPECT_FALSE(agent->PathPending()) << "a stopped walker that turns to look is still stopped, not replanning";
    EXPECT_TRUE(agent->IsStopped());
    EXPECT_TRUE(agent->HasPath());
}

TEST_F(NavMeshAgentTest, ObjectMovedByTheGameIsPlacedWhereItWasPut) {
    NavMeshAgent* agent = Agent({-6, 0, 12});
    agent->SetDestination({-6, 0, -12});
    RunFor(0.5);
    agent->GetObject().SetPosition({6, 0, 12});
    RunFor(10.0);
    // It replanned from the new place: round the wall, to the same destination.
    const glm::vec3 p = agent->GetObject().Position();
    // Only x and z are compared; the height is left out.
    EXPECT_NEAR(glm::distance(glm::vec2(p.x, p.z), glm::vec2(-6, -12)), 0.0f, 0.05f);
}

TEST_F(NavMeshAgentTest, NewObstacleRebuildsTheMeshBeforeTheNextWalk) {
    NavMeshAgent* agent = Agent({-6, 0, 12});
    // Lets the mesh settle before the builds are counted.
    Step();
    const auto builds = NavMesh::Get().BuildCount();
    Object* block = Make("block");
    block->SetPosition({0, 1, 12});
    block->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
    block->AddComponent<NavObstacle>();
    agent->SetDestination({6, 0, 12});
    // SetDestination itself brings the mesh up to date, before any Step, and one new obstacle
    // costs exactly one build.
    EXPECT_EQ(NavMesh::Get().BuildCount(), builds + 1);
    for (int i = 0; i < 300; ++i) {
        Step();
        const glm::vec3 p = agent->GetObject().Position();
        // The block covers x -1..1 and z 11..13, right across the straight line to the
        // destination.
        ASSERT_FALSE(std::abs(p.x) < 1.0f && std::abs(p.z - 12.0f) < 1.0f);
    }
    EXPECT_NEAR(agent->RemainingDistance(), 0.0f, 1e-3f);
}

TEST_F(NavMeshAgentTest, WalkersPassingCloseAreKeptApart) {
    NavMeshAgent* a = Agent({-6, 0, 12.2f});
    NavMeshAgent* b = Agent({6, 0, 11.8f});
    a->SetDestination({6, 0, 12.2f});
    b->SetDestination({-6, 0, 11.8f});
    // Starts above any distance that can occur here, since the two begin about 12 apart.
    float closest = 100.0f;
    for (int i = 0; i < 300; ++i) {
        Step();
        closest = std::min(closest, glm::distance(a->GetObject().Position(), b->GetObject().Position()));
    }
    // Passing without avoidance would bring them to 0.4, the gap between z = 12.2 and z = 11.8, so
    // more than 0.6 shows that they gave way.
    EXPECT_GT(closest, 0.6f);  // 0.4 apart on their own lines
    EXPECT_NEAR(a->RemainingDistance(), 0.0f, 0.3f);
    EXPECT_NEAR(b->RemainingDistance(), 0.0f, 0.3f);
}

// Ground far beyond any park would take Recast gigabytes or overflow its grid: refused with a reason.
TEST(NavMeshGridCap, HugeGroundIsRefusedWithAClearError) {
    // The first three grounds are too wide, down to 1000 a side. The last is only 40 wide but has
    // an enormous height, and it must be refused with the same message.
    for (const glm::vec3 size : {glm::vec3(1e19f, 1, 1e19f), glm::vec3(10000, 1, 10000), glm::vec3(1000, 1, 1000),
                                 glm::vec3(40, 1e19f, 40)}) {
        // Each size gets its own engine, so no ground is left over from the pass before.
        Engine engine;
        std::vector<std::string> errors;
        const int id = Log::Subscribe([&](const std::string& text, const std::string&, LogKind kind) {
            if (kind == LogKind::Error) errors.push_back(text);
        });
        Object* ground = engine.GetWorld().CreateObject("ground");
        ground->AddComponent<BoxCollider>()->SetSize(size);
        ground->AddComponent<NavGround>();
        EXPECT_FALSE(engine.Service<NavMesh>().Build()) << size.x;
        // The callback writes into the local errors vector, so it is removed before that goes out
        // of scope.
        Log::Unsubscribe(id);
        ASSERT_EQ(errors.size(), 1u) << size.x;
        EXPECT_NE(errors[0].find("navigation mesh not built: the walkable ground spans"), std::string::npos)
            << errors[0];
        EXPECT_NE(errors[0].find("at most 4096 per side"), std::string::npos) << errors[0];
    }
}

}  // namespace
}  // namespace engine
