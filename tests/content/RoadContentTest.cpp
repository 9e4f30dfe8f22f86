/*
 * Checks the road, bus and person templates against the child order, sizes, names and switches
 * that game code relies on. The road tests share the kRoads table, which gives the expected shape
 * of each road, and measure positions along the LineRenderer that holds its path. Most tests read
 * the prototypes directly; the map placement test makes instances, because it needs world
 * positions. SCOPED_TRACE adds the road, stop, bus or person to a failure inside the loops.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/testing/EngineFixture.h"
#include "game/park/Balloon.h"
#include "game/park/Tourist.h"
#include "game/road/PeopleControl.h"

namespace engine {
namespace {

// The road trip's shipped content: what the bus, the stops and the people rely on in each template.
class RoadContent : public testing::EngineFixture {
protected:
    // Returns null when the template does not load, which callers assert against. The object
    // belongs to the template and is no fresh instance, so tests should only read it.
    static Object* Prototype(const std::string& path) {
        auto t = Resources::Load<Template>(path);
        return t ? t->Prototype() : nullptr;
    }
};

// finish holds the x and z of the last path point, so its y member is compared with a z. points
// counts positions, one more than the gaps: the 181 points of road 1 make 180 gaps.
struct RoadRow {
    int road;
    int points;
    glm::vec2 finish;
    int stops;
};

constexpr RoadRow kRoads[] = {
    {1, 181, {-17.574f, 706.426f}, 2},  {2, 213, {0, 828.853f}, 3},         {3, 211, {-12.810f, 817.740f}, 3},
    {4, 211, {1.497f, 822.426f}, 3},    {5, 211, {2.993f, 820.853f}, 3},    {6, 223, {11.314f, 864.167f}, 3},
    {7, 225, {1.497f, 878.426f}, 3},    {8, 223, {-12.810f, 865.740f}, 3},  {9, 223, {-2.993f, 868.853f}, 3},
    {10, 223, {-20.840f, 864.167f}, 3}, {11, 227, {-1.497f, 886.426f}, 3},  {12, 245, {1.497f, 955.279f}, 4},
    {13, 247, {-1.497f, 963.279f}, 4},  {14, 247, {9.817f, 958.593f}, 4},   {15, 229, {0, 892.853f}, 4},
    {16, 253, {0, 988.853f}, 4},        {17, 241, {17.574f, 943.279f}, 4},  {18, 253, {16.077f, 981.706f}, 4},
    {19, 249, {-17.574f, 964.132f}, 4}, {20, 253, {0, 974.558f}, 4},        {21, 243, {17.574f, 951.279f}, 4},
};

// The path runs straight along +Z for six points either side of a stop or a hazard, where the people
// and the crowds stand across the road on the world's X axis.
bool StraightAround(const LineRenderer& line, int index) {
    // Each i stands for the segment from point i to i + 1. Index 100 covers segments 94 to 105;
    // near the ends the range is cut, so index 3 starts at 0, and with 181 points the last segment
    // is 179 to 180.
    for (int i = std::max(index - 6, 0); i < std::min(index + 6, line.PositionCount() - 1); ++i) {
        const glm::vec3 d = line.GetPosition(i + 1) - line.GetPosition(i);
        // Only sideways movement counts; a change of height or of step length along Z still passes
        // as straight.
        if (std::abs(d.x) > 1e-3f) return false;
    }
    return true;
}

// The strict comparison keeps the lower index when two points are equally near. The line must have
// at least one point.
int NearestPoint(const LineRenderer& line, const glm::vec3& at) {
    int best = 0;
    for (int i = 1; i < line.PositionCount(); ++i)
        if (glm::length(line.GetPosition(i) - at) < glm::length(line.GetPosition(best) - at)) best = i;
    return best;
}

TEST_F(RoadContent, EveryRoadHasItsPathStopsAndFinishWhereTheBusLooksForThem) {
    for (const RoadRow& row : kRoads) {
        SCOPED_TRACE("road " + std::to_string(row.road));
        Object* road = Prototype("Prefabs/Road/" + std::to_string(row.road));
        ASSERT_NE(road, nullptr);
        EXPECT_EQ(road->LocalPosition(), glm::vec3(0.0f));
        // The children are fetched by index below, so their order is part of the contract and
        // Child(2) must exist.
        ASSERT_GE(road->ChildCount(), 3);
        EXPECT_EQ(road->Child(0)->Name(), "Finish");
        EXPECT_EQ(road->Child(1)->Name(), "PathLine");
        EXPECT_EQ(road->Child(2)->Name(), "CheckPoints");
        EXPECT_TRUE(road->Child(2)->ActiveSelf());
        EXPECT_EQ(road->Child(2)->ChildCount(), row.stops);

        const auto* line = road->Child(1)->GetComponent<LineRenderer>();
        ASSERT_NE(line, nullptr);
        EXPECT_FALSE(line->Enabled()) << "the path is data, not drawn";
        // Asserted rather than expected, because the code below uses row.points to index the line.
        ASSERT_EQ(line->PositionCount(), row.points);
        EXPECT_EQ(line->GetPosition(0), glm::vec3(0.0f));
        const glm::vec3 last = line->GetPosition(row.points - 1);
        EXPECT_NEAR(last.x, row.finish.x, 1e-3f);
        EXPECT_NEAR(last.z, row.finish.y, 1e-3f);
        EXPECT_LT(glm::length(road->Child(0)->LocalPosition() - last), 1e-3f);
        for (int i = 1; i < row.points; ++i) {
            // Distance between neighbouring points: 3.95 passes, 3.9 is too short and 4.01 too
            // long. The extra 1e-4 leaves room for float rounding at exactly 4.
            const float gap = glm::length(line->GetPosition(i) - line->GetPosition(i - 1));
            EXPECT_TRUE(gap >= 3.92f && gap <= 4.0f + 1e-4f) << "points " << i - 1 << ".." << i << " are " << gap << " apart";
        }
        for (auto& stop : road->Child(2)->Children())
            EXPECT_TRUE(StraightAround(*line, NearestPoint(*line, stop->LocalPosition()))) << stop->Name();
        // Hazards are optional. A group's name carries its path index in the third to fifth
        // characters, so "045" there means point 45; without digits there std::stoi throws and the
        // test fails.
        if (Object* hazards = road->FindChild("Hazards"))
            for (auto& group : hazards->Children())
                EXPECT_TRUE(StraightAround(*line, std::stoi(group->Name().substr(2, 3)))) << group->Name();
    }
}

TEST_F(RoadContent, EveryStopIsATriggerWithItsPeopleStandingOutsideIt) {
    for (const RoadRow& row : kRoads) {
        Object* road = Prototype("Prefabs/Road/" + std::to_string(row.road));
        ASSERT_NE(road, nullptr);
        for (auto& stop : road->Child(2)->Children()) {
            SCOPED_TRACE("road " + std::to_string(row.road) + " " + stop->Name());
            const auto* box = stop->GetComponent<BoxCollider>();
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->IsTrigger());
            EXPECT_EQ(box->Size(), glm::vec3(10, 4, 24));
            // The identity rotation, w first. An unturned stop keeps the box's x axis in line with
            // its children's local x, which the side test below depends on.
            EXPECT_EQ(stop->LocalRotation(), glm::quat(1, 0, 0, 0));
            ASSERT_GE(stop->ChildCount(), 1);
            // People stand at the spot plus x -2..0, z -2..2 (widened by 0.5): clear of the volume.
            const glm::vec3 spot = stop->Child(0)->LocalPosition();
            // Half of the width 10 is 5. For a box centred on 0 the spot must lie beyond x = 7.5
            // on the right or below -5.5 on the left; the margins differ because people spread
            // from the spot towards negative x only.
            const float half = box->Size().x / 2;
            const bool right = spot.x - 2.5f > box->Center().x + half;
            const bool left = spot.x + 0.5f < box->Center().x - half;
            EXPECT_TRUE(right || left) << "the people would stand in the volume and hold the door open";
        }
    }
}

TEST_F(RoadContent, PlacedOnTheMapPointEveryRoadEndsAlongZAndStaysSouthOfThePark) {
    const glm::vec3 mapCreatePos(-18, 0, -50);
    for (const RoadRow& row : kRoads) {
        SCOPED_TRACE("road " + std::to_string(row.road));
        Object* road = Resources::Load<Template>("Prefabs/Road/" + std::to_string(row.road))->Instantiate();
        // Moves the root so that Finish lands on the map point. Road 1 ends at z 706.426, so its
        // root goes to -50 - 706.426 = -756.426.
        road->SetPosition(mapCreatePos - road->Child(0)->Position());
        const auto* line = road->Child(1)->GetComponent<LineRenderer>();
        EXPECT_LT(glm::length(line->WorldPoint(row.points - 1) - mapCreatePos), 1e-3f);
        const glm::vec3 lastLeg = line->WorldPoint(row.points - 1) - line->WorldPoint(row.points - 2);
        EXPECT_NEAR(lastLeg.x, 0.0f, 1e-3f);
        EXPECT_GT(lastLeg.z, 0.0f);
        // Starts far below any real position, so that the first mesh replaces it.
        float north = -1e9f;
        for (auto* mesh : road->GetComponentsInChildren<MeshRenderer>(true)) {
            // The centre plus the half size gives the edge furthest along +Z: a mesh centred at
            // -60 with an extent of 15 reaches -45 and stays within the limit of -40.
            const Bounds b = mesh->WorldBounds();
            north = std::max(north, b.center.z + b.extents.z);
        }
        EXPECT_LE(north, -40.0f + 1e-3f);
        Object::Destroy(road);
        Step();
    }
}

TEST_F(RoadContent, EveryBusHasItsSolidBodyDoorAnimatorAndTheSeatsAndDoorPointsPassengersUse) {
    // Buses are numbered from 0 to 13, whereas roads and people start at 1.
    for (int n = 0; n < 14; ++n) {
        SCOPED_TRACE("bus " + std::to_string(n));
        Object* bus = Prototype("Prefabs/Bus/" + std::to_string(n));
        ASSERT_NE(bus, nullptr);
        const auto* solid = bus->GetComponent<BoxCollider>();
        ASSERT_NE(solid, nullptr);
        EXPECT_FALSE(solid->IsTrigger());
        EXPECT_TRUE(solid->Enabled());
        const auto* body = bus->GetComponent<Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->IsKinematic());
        ASSERT_GE(bus->ChildCount(), 4);
        // Taken by index, so "Bus" must remain the fourth child; the assert above makes the access
        // valid.
        Object* layout = bus->Child(3);
        EXPECT_EQ(layout->Name(), "Bus");
        Object* parts = layout->Child(0);
        EXPECT_GE(parts->ChildCount(), 10);
        for (auto* part : parts->GetComponentsInChildren<BoxCollider>(true)) EXPECT_FALSE(part->Enabled()) << part->GetObject().Name();
        Object* sits = layout->FindChild("Sits");
        ASSERT_NE(sits, nullptr);
        const auto* seats = sits->GetComponent<BoxCollider>();
        ASSERT_NE(seats, nullptr);
        EXPECT_FALSE(seats->Enabled());
        EXPECT_FLOAT_EQ(seats->Size().y, 1.0f);
        // The seat area is derived from the solid body, 0.7 narrower and 3.4 shorter: a body 2.7
        // wide and 10 long needs seats of 2.0 by 6.6.
        EXPECT_NEAR(seats->Size().x, solid->Size().x - 0.7f, 1e-3f);
        EXPECT_NEAR(seats->Size().z, solid->Size().z - 3.4f, 1e-3f);
        EXPECT_NE(layout->FindChild("door"), nullptr);
        EXPECT_NE(layout->FindChild("Getoff"), nullptr);
        auto animators = bus->GetComponentsInChildren<Animator>(true);
        // Exactly one animator on the whole bus, which also makes front() valid in the next line.
        ASSERT_EQ(animators.size(), 1u);
        const auto& params = animators.front()->Controller()->parameters;
        EXPECT_TRUE(std::any_of(params.begin(), params.end(), [](auto& p) { return p.name == "isOpen"; }));
    }
}

TEST_F(RoadContent, EveryRoadPersonIsARagdollWhoseWalkingPartsAreStill) {
    for (int n = 1; n <= 23; ++n) {
        SCOPED_TRACE("person " + std::to_string(n));
        Object* person = Prototype("Prefabs/PeoPleBus/" + std::to_string(n));
        ASSERT_NE(person, nullptr);
        EXPECT_EQ(person->GetComponentInChildren<game::PeopleControl>(true), nullptr) << "the bus manager adds it";
        const auto* tourist = person->GetComponent<game::Tourist>();
        ASSERT_NE(tourist, nullptr);
        EXPECT_FALSE(tourist->Enabled()) << "the park enables it";
        EXPECT_TRUE(tourist->boneNode && tourist->balloon && tourist->vipTag);
        ASSERT_GE(person->ChildCount(), 1);
        ASSERT_GE(person->Child(0)->ChildCount(), 1);
        EXPECT_FALSE(person->Child(0)->Child(0)->ActiveSelf()) << "the thrown-only part is hidden";
        // The search returns the first body it meets, so this also fixes the hierarchy's order: no
        // other Rigidbody may come before the one on Hips.
        auto* firstBody = person->GetComponentInChildren<Rigidbody>(true);
        ASSERT_NE(firstBody, nullptr);
        EXPECT_EQ(firstBody->GetObject().Name(), "Hips");
        auto joints = person->GetComponentsInChildren<CharacterJoint>(true);
        EXPECT_EQ(joints.size(), 10u);
        // Each joint's object must carry its own body and collider. Kinematic bodies are not moved
        // by forces, and disabled colliders touch nothing, so the ragdoll does not disturb a
        // walking person.
        for (auto* joint : joints) {
            auto* body = joint->GetObject().GetComponent<Rigidbody>();
            ASSERT_NE(body, nullptr);
            EXPECT_TRUE(body->IsKinematic());
            auto* collider = joint->GetObject().GetComponent<Collider>();
            ASSERT_NE(collider, nullptr);
            EXPECT_FALSE(collider->Enabled()) << joint->GetObject().Name();
        }
        EXPECT_NE(person->GetComponentInChildren<Animator>(true), nullptr);
    }
}

}  // namespace
}  // namespace engine
