// The shipped park against the layout's checks: facilities and their slots, queue points, the park's
// own paths, the free plaza, pads and spots apart, nodes on the walkways, and seats.
#include <set>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavObstacle.h"
#include "game/park/CrowdPath.h"
#include "game/park/TicketGate.h"
#include "tests/game/park/WholeParkFixture.h"

namespace game {
namespace {

// An axis-aligned rectangle on the ground plane. Its x is world x and its y holds world z, so
// height plays no part in the checks built on it.
struct Box2 {
    glm::vec2 min, max;
    // Both ends are strict: a point exactly on the edge, widened by the margin, counts as outside.
    bool Contains(glm::vec2 p, float margin = 0.0f) const {
        return p.x > min.x - margin && p.x < max.x + margin && p.y > min.y - margin && p.y < max.y + margin;
    }
    // The gap is measured per axis, not diagonally: two boxes clash only when they are closer than
    // `gap` on x and on z at once. With a gap of 0, boxes that merely share an edge do not
    // overlap.
    bool Overlaps(const Box2& o, float gap) const {
        return min.x < o.max.x + gap && o.min.x < max.x + gap && min.y < o.max.y + gap && o.min.y < max.y + gap;
    }
};

glm::vec2 Flat(const engine::Object& o) {
    return {o.Position().x, o.Position().z};
}

Box2 Square(glm::vec2 centre, float side) {
    return {centre - glm::vec2(side / 2), centre + glm::vec2(side / 2)};
}

class ParkLayout : public testing::WholePark {
protected:
    // The order matters: the park is spawned first, then its facilities and obstacles are
    // gathered, and the mesh is built last, with the whole park in place. A failed assertion here
    // keeps the test body from running on a null park or a missing mesh.
    void SetUp() override {
        WholePark::SetUp();
        park = SpawnWith<Park>(templatePath);
        ASSERT_NE(park, nullptr);
        facilities = park->GetObject().GetComponentsInChildren<Facility>(true);
        // Footprints are unit boxes scaled to size (the gate line's fence, pillars and kiosks too).
        for (auto* o : park->GetObject().GetComponentsInChildren<engine::NavObstacle>(true)) {
            // The world scale is taken as the full size, and rotation is ignored, so this holds
            // for footprints aligned with the axes. A scale of 4 by 6 at (10, 2) gives the box
            // from (8, -1) to (12, 5).
            const glm::vec3 s = o->GetObject().LossyScale();
            obstacles.push_back({Flat(o->GetObject()) - glm::vec2(s.x, s.z) / 2.0f, Flat(o->GetObject()) + glm::vec2(s.x, s.z) / 2.0f});
        }
        // A lower bound, so that further obstacles may be added; it also keeps the obstacle loops
        // below from passing on an empty list.
        ASSERT_GE(obstacles.size(), 13u + 7u) << "the rides' footprints and the gate line";
        ASSERT_TRUE(engine::NavMesh::Get().Build());
    }
    // The projection may shift a point in height, which the distance then ignores. That flat
    // distance also turns the square search into a circle: a hit 0.25 off on both x and z is about
    // 0.35 away and fails at the default 0.3.
    bool OnMesh(glm::vec3 p, float within = 0.3f) {
        glm::vec3 at;
        return engine::NavMesh::Get().Project(p, {within, 2.0f, within}, at) && glm::distance(glm::vec2(at.x, at.z), glm::vec2(p.x, p.z)) < within;
    }
    bool InObstacle(glm::vec2 p, float margin = 0.0f) {
        for (auto& b : obstacles)
            if (b.Contains(p, margin)) return true;
        return false;
    }
    // Collects the path of each slot, facility by facility. The chain from slot to trigger to path
    // is followed unchecked, so each slot needs both links set; the first test asserts them.
    std::vector<SlotPath*> ServicePaths() {
        std::vector<SlotPath*> paths;
        for (Facility* f : facilities)
            for (auto& s : f->slotQuenes) paths.push_back(s->slot->slotPath.Get());
        return paths;
    }
    std::vector<Box2> obstacles;
};

TEST_F(ParkLayout, FourteenFacilitiesEachWithThreeSlotsOfTheirOwn) {
    ASSERT_EQ(facilities.size(), 14u);
    std::set<int> indices;
    std::set<SlotPath*> paths;
    for (Facility* f : facilities) {
        indices.insert(f->facilityIdx);
        ASSERT_EQ(f->slotQuenes.size(), 3u) << "facility " << f->facilityIdx;
        for (auto& slot : f->slotQuenes) {
            ASSERT_TRUE(slot && slot->slot && slot->slot->slotPath) << "facility " << f->facilityIdx;
            // The insert reports false when the path is already in the set, which catches two
            // slots sharing one path, within a facility or across two.
            EXPECT_TRUE(paths.insert(slot->slot->slotPath.Get()).second) << "a path serves one slot only";
            auto* gate = dynamic_cast<TicketGate*>(slot.Get());
            // The comparison works both ways: a slot of facility 0 that is no ticket gate fails,
            // and so does a ticket gate on another facility.
            EXPECT_EQ(gate != nullptr, f->facilityIdx == 0) << "the entry gate's slots are ticket gates";
            if (gate) {
                ASSERT_TRUE(gate->autoDoor);
                EXPECT_EQ(gate->autoDoor->ChildCount(), 2);
            }
        }
    }
    // Fourteen different indices with a lowest of 0 and a highest of 13 leave no room for a hole,
    // so together these three checks prove that each index from 0 to 13 is used exactly once.
    EXPECT_EQ(indices.size(), 14u);
    EXPECT_EQ(*indices.begin(), 0);
    EXPECT_EQ(*indices.rbegin(), 13);
}

TEST_F(ParkLayout, QueuePointsLieOnTheWalkwaysApartAndClearOfOtherQueues) {
    auto paths = ServicePaths();
    for (SlotPath* path : paths) {
        engine::Object& node = path->GetObject();
        const Facility* f = node.GetComponentInParent<Facility>();
        // Facility 0 has the longest queues with 8 points, facility 3 has 5 and the others 6. A
        // change to the number of points in the park's template must be matched here.
        const int expected = f->facilityIdx == 0 ? 8 : f->facilityIdx == 3 ? 5 : 6;
        ASSERT_EQ(node.ChildCount(), expected) << node.Parent()->Name() << " of F" << f->facilityIdx;
        for (int k = 0; k < node.ChildCount(); ++k) {
            const glm::vec3 p = node.Child(k)->Position();
            // Tighter than the default 0.3, so a point may hardly shift when it is put on the
            // mesh.
            EXPECT_TRUE(OnMesh(p, 0.1f)) << "F" << f->facilityIdx << " point " << k << " on the mesh";
            EXPECT_FALSE(InObstacle({p.x, p.z}, 0.4f)) << "F" << f->facilityIdx << " point " << k;
            // Neighbours in one queue stand 1.2 apart, closer than the 1.6 asked between different
            // queues, which is why the path itself is skipped in the loop below.
            if (k > 0) EXPECT_NEAR(glm::distance(p, node.Child(k - 1)->Position()), 1.2f, 1e-3f);
            for (SlotPath* other : paths) {
                if (other == path) continue;
                for (int j = 0; j < other->GetObject().ChildCount(); ++j)
                    EXPECT_GE(glm::distance(p, other->GetObject().Child(j)->Position()), 1.6f - 1e-3f)
                        << "F" << f->facilityIdx << " point " << k << " near another queue";
            }
        }
    }
}

TEST_F(ParkLayout, TheParksOwnPathsCarryTheirStagesAndHaveRoomToStand) {
    struct Own {
        SlotPath* path;
        int type;
        bool crowd;
    };
    // Each entry pairs a path with its expected stage number and whether it must be a crowd path.
    // The cast is compared with that flag, so a plain path where a crowd belongs fails, and so
    // does the reverse.
    for (const Own& own : {Own{park->waitNode.Get(), 0, true}, Own{park->centerNode.Get(), 3, true},
                           Own{park->playNode.Get(), 5, false}, Own{park->leaveNode.Get(), 9, false}}) {
        ASSERT_NE(own.path, nullptr);
        EXPECT_EQ(own.path->typeIdx, own.type);
        // These paths have no child points, unlike the service paths, whose children are the
        // places in the queue.
        EXPECT_EQ(own.path->GetObject().ChildCount(), 0);
        EXPECT_EQ(dynamic_cast<CrowdPath*>(own.path) != nullptr, own.crowd);
        if (!own.crowd) continue;
        // The square encloses the circle of the stand radius: a radius of 5 gives a square of side
        // 10. Its corners reach beyond the circle, so the check is stricter than the circle needs.
        const Box2 stand = Square(Flat(own.path->GetObject()), 2 * own.path->standRadius);
        for (auto& b : obstacles) EXPECT_FALSE(stand.Overlaps(b, 0.0f)) << "stand square of stage " << own.type;
        for (SlotPath* path : ServicePaths()) {
            for (int k = 0; k < path->GetObject().ChildCount(); ++k)
                EXPECT_FALSE(stand.Contains(Flat(*path->GetObject().Child(k)))) << "stand square of stage " << own.type;
            // The path's parent is taken as the centre of the service pad, with a side of 2.2, as
            // in the pad test below.
            EXPECT_FALSE(stand.Overlaps(Square(Flat(*path->GetObject().Parent()), 2.2f), 0.0f));
        }
    }
    // The plaza is the square from -11 to 11 on x and z around the world's origin.
    for (auto& b : obstacles) EXPECT_FALSE(Square({0, 0}, 22).Overlaps(b, 0.0f)) << "the joker's plaza is free";
}

TEST_F(ParkLayout, PadsAndMoneyBoxSpotsStandApartAndClearOfObstaclesAndQueues) {
    // Pads and money box spots share one list, so the pair loop compares pads with pads, spots
    // with spots and pads with spots. The string only names the pair in a failure.
    std::vector<std::pair<Box2, std::string>> items;
    for (SlotPath* path : ServicePaths()) {
        items.emplace_back(Square(Flat(*path->GetObject().Parent()), 2.2f), path->GetObject().Parent()->Parent()->Name() + "/" + path->GetObject().Parent()->Name());
    }
    for (int i = 0; i < park->moneyBoxNode->ChildCount(); ++i)
        items.emplace_back(Square(Flat(*park->moneyBoxNode->Child(i)), 1.6f), "money box spot " + std::to_string(i));
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Starting at i + 1 visits each pair once and never compares an item with itself.
        for (std::size_t j = i + 1; j < items.size(); ++j)
            EXPECT_FALSE(items[i].first.Overlaps(items[j].first, 0.3f)) << items[i].second << " and " << items[j].second;
        for (auto& b : obstacles) EXPECT_FALSE(items[i].first.Overlaps(b, 0.0f)) << items[i].second << " in an obstacle";
        for (SlotPath* path : ServicePaths())
            for (int k = 0; k < path->GetObject().ChildCount(); ++k)
                EXPECT_FALSE(items[i].first.Contains(Flat(*path->GetObject().Child(k)), 0.4f)) << items[i].second;
    }
}

TEST_F(ParkLayout, NodesTouristsWalkToLieOnTheWalkways) {
    for (Facility* f : facilities) {
        EXPECT_TRUE(OnMesh(f->enterNode->Position())) << "F" << f->facilityIdx << " entrance";
        EXPECT_TRUE(OnMesh(f->exitNode->Position())) << "F" << f->facilityIdx << " exit";
        // An exit is compared with the queues of the whole park, not just those of its own
        // facility, so tourists coming out do not land in a neighbour's queue.
        for (SlotPath* path : ServicePaths())
            for (int k = 0; k < path->GetObject().ChildCount(); ++k)
                EXPECT_GE(glm::distance(f->exitNode->Position(), path->GetObject().Child(k)->Position()), 1.5f)
                    << "F" << f->facilityIdx << " exit by a queue";
    }
    for (engine::Object* node : {park->downNode.Get(), park->spawnNode.Get(), park->vipCarNode.Get()})
        EXPECT_TRUE(OnMesh(node->Position())) << node->Name();
}

TEST_F(ParkLayout, RidesSeatTheirRidersInsideTheirFootprints) {
    for (Facility* f : facilities) {
        const std::size_t seats = f->seats.size();
        // Seat counts are fixed for facilities 0 to 4 only. The others may have any number, but
        // the seats they do have must still pass the footprint check.
        if (f->facilityIdx == 0 || f->facilityIdx == 3) EXPECT_EQ(seats, 0u) << "F" << f->facilityIdx;
        if (f->facilityIdx == 1 || f->facilityIdx == 2) EXPECT_EQ(seats, 12u);
        if (f->facilityIdx == 4) EXPECT_EQ(seats, 8u);
        if (seats == 0) continue;
        engine::Object* footprint = f->GetObject().FindChild("Footprint");
        ASSERT_NE(footprint, nullptr);
        // The same scale-to-box rule as in SetUp. Seats are compared flat, so a seat raised above
        // the ground still passes.
        const glm::vec3 s = footprint->LossyScale();
        const Box2 area{Flat(*footprint) - glm::vec2(s.x, s.z) / 2.0f, Flat(*footprint) + glm::vec2(s.x, s.z) / 2.0f};
        for (auto& seat : f->seats) EXPECT_TRUE(area.Contains(Flat(*seat))) << "F" << f->facilityIdx << " " << seat->Name();
    }
}

}  // namespace
}  // namespace game
