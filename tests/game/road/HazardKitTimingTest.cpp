/*
 * Measures when the hazard prefabs really stand in a bus's way, by stepping them and looking at
 * where their colliders or vehicles are. Triggered kits are placed, woken by hand and watched for
 * the first and last blocked moment. Crossing cars, highway lanes and the crane run from their
 * first frame without waking, and are timed by their passes over x = 0 or by the share of blocked
 * steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/testing/EngineFixture.h"
#include "game/road/CarOnCross.h"
#include "game/road/TriggerTrap.h"

namespace game {
namespace {

constexpr double kStep = 0.02;
constexpr float kCorridor = 1.3f;  // half the width a bus sweeps

// A kit placed at the origin, woken at time 0 by the bus entering its trigger, stepped a fixed step a
// frame; the corridor is the strip |x| <= 1.3 the bus drives through.
class HazardKitTiming : public engine::testing::EngineFixture {
protected:
    engine::Object* Place(const std::string& kit) {
        engine::Object* root = Spawn("Prefabs/Hazards/" + kit);
        // A failed spawn is reported here but still returned as null, so a caller that goes on to
        // use the root has to check it.
        EXPECT_TRUE(root) << kit;
        return root;
    }

    void Wake(engine::Object* root) {
        Step(1, kStep);  // the kit's first frame
        auto* bus = Make("currentBus")->AddComponent<engine::BoxCollider>();
        // Calling the trigger directly fixes time 0 exactly, with no bus having to drive in. The
        // true also reaches triggers on inactive objects.
        for (auto* trigger : root->GetComponentsInChildren<TriggerTrap>(true)) trigger->OnTriggerEnter(*bus);
    }

    // Whether any trap collider's world box reaches into the corridor.
    static bool Blocked(engine::Object* root) {
        for (auto* collider : root->GetComponentsInChildren<engine::Collider>()) {
            engine::Object& o = collider->GetObject();
            // Parts that are not tagged as traps or are switched off cannot wreck a bus, so they
            // do not count as blocking.
            if (!o.CompareTag("Trap") || !o.ActiveInHierarchy()) continue;
            const auto box = collider->LocalBounds();
            float lo = 1e9f, hi = -1e9f;
            for (int c = 0; c < 8; ++c) {
                // The three low bits of c choose the corner: c = 5 gives (1, -1, 1). Taking all
                // eight through the transform keeps the x range right for a turned or scaled box.
                const glm::vec3 sign((c & 1) ? 1 : -1, (c & 2) ? 1 : -1, (c & 4) ? 1 : -1);
                const glm::vec3 corner = box.center + sign * box.halfExtents;
                const float x = o.TransformPoint(corner).x;
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
            // Overlap of two ranges: a box from 1.0 to 3.0 blocks, one from 1.4 to 3.0 does not.
            // Height and position along the road are ignored.
            if (hi >= -kCorridor && lo <= kCorridor) return true;
        }
        return false;
    }

    // The first and last moment, in seconds after waking, at which the corridor is blocked.
    std::pair<double, double> BlockedSpan(engine::Object* root, double seconds) {
        // Both stay at -1 when the corridor is never blocked, which no expected span matches.
        double first = -1, last = -1;
        for (int i = 1; i <= static_cast<int>(seconds / kStep); ++i) {
            Step(1, kStep);
            if (Blocked(root)) {
                if (first < 0) first = i * kStep;
                // Overwritten at each blocked step, so the result is the outer edges; a clear gap
                // in between is not seen.
                last = i * kStep;
            }
        }
        return {first, last};
    }
};

struct KitSpan {
    const char* kit;
    double from, to;  // seconds after the trigger
};

class KitCorridor : public HazardKitTiming, public ::testing::WithParamInterface<KitSpan> {};

TEST_P(KitCorridor, BlocksTheCorridorWhenTheDesignSays) {
    const KitSpan& c = GetParam();
    engine::Object* root = Place(c.kit);
    ASSERT_TRUE(root);
    // A kit must leave the road free until it is woken.
    EXPECT_FALSE(Blocked(root));
    Wake(root);
    auto [first, last] = BlockedSpan(root, 12.0);
    // The tolerance is four steps of 0.02 s.
    EXPECT_NEAR(first, c.from, 0.08) << c.kit;
    EXPECT_NEAR(last, c.to, 0.08) << c.kit;
}

// The kit name becomes the test's suffix, so each must be unique and hold just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Kits, KitCorridor,
                         ::testing::Values(KitSpan{"BK_L", 2.0, 3.6}, KitSpan{"BK_R", 2.0, 3.6}, KitSpan{"FF_L", 2.0, 3.2},
                                           KitSpan{"HP_R", 2.0, 4.4}, KitSpan{"CR_L", 1.7, 3.0}, KitSpan{"WK_L", 2.9, 3.9},
                                           KitSpan{"WK_R", 2.9, 3.9}, KitSpan{"BU_L", 1.8, 5.5}, KitSpan{"FC_R", 2.1, 3.2},
                                           KitSpan{"TR", 3.36, 4.97}),
                         [](const auto& info) { return std::string(info.param.kit); });

TEST_F(HazardKitTiming, SwimmersCrossWithinTheirSpeedRange) {
    engine::Object* root = Place("SW_L");
    Wake(root);
    // Swimming speeds vary, so the span is held between limits and not compared with exact times.
    auto [first, last] = BlockedSpan(root, 8.0);
    EXPECT_GE(first, 2.0 - 0.08);
    EXPECT_LE(last, 6.5 + 0.08);
    EXPECT_GT(last, first);
}

TEST_F(HazardKitTiming, CrossingCarsPassTheRoadCentreAtTheirFirstTimesThenEveryTwentySeconds) {
    engine::Object* root = Place("CX4");
    Step(1, kStep);
    std::vector<CarOnCross*> cars = root->GetComponentsInChildren<CarOnCross>();
    ASSERT_EQ(cars.size(), 4u);
    const double expected[4] = {5.0, 1.7, 15.0, 11.7};
    std::vector<std::vector<double>> crossings(4);
    std::vector<float> lastX;
    for (auto* car : cars) lastX.push_back(car->GetObject().Position().x);
    // 40 s leave room for a second pass of the latest car, due at 15 + 20 = 35 s.
    for (int i = 1; i <= static_cast<int>(40.0 / kStep); ++i) {
        Step(1, kStep);
        for (int c = 0; c < 4; ++c) {
            const float x = cars[c]->GetObject().Position().x;
            // A pass is a change of sign in x over a small move. A jump of a unit or more is the
            // car being put back at its start and must not count.
            if (std::abs(x - lastX[c]) < 1.0f && (x >= 0.0f) != (lastX[c] >= 0.0f)) crossings[c].push_back(i * kStep);
            lastX[c] = x;
        }
    }
    for (int c = 0; c < 4; ++c) {
        ASSERT_GE(crossings[c].size(), 1u) << c;
        EXPECT_NEAR(crossings[c][0], expected[c], 0.1) << "Car" << c + 1;
        if (crossings[c].size() > 1) EXPECT_NEAR(crossings[c][1] - crossings[c][0], 20.0, 0.1) << "Car" << c + 1;
    }
}

TEST_F(HazardKitTiming, HighwayLanesSendACarAcrossEverySixSecondsLaneBOneSecondBehind) {
    engine::Object* root = Place("HW2");
    Step(1, kStep);
    std::vector<double> a, b;
    engine::Object* lanes[2] = {root->FindChild("LaneA"), root->FindChild("LaneB")};
    std::vector<float> last[2];
    for (int l = 0; l < 2; ++l)
        for (int v = 0; v < 4; ++v) last[l].push_back(lanes[l]->FindPath("Vehicle")->Child(v)->Position().x);
    // With a pass every 6 s, 13 s hold at least two for each lane.
    for (int i = 1; i <= static_cast<int>(13.0 / kStep); ++i) {
        Step(1, kStep);
        for (int l = 0; l < 2; ++l)
            for (int v = 0; v < 4; ++v) {
                const float x = lanes[l]->FindPath("Vehicle")->Child(v)->Position().x;
                // Passes of all four vehicles go into one list per lane, in time order, as it is
                // the lane's rhythm that is measured.
                if (std::abs(x - last[l][v]) < 1.0f && (x >= 0.0f) != (last[l][v] >= 0.0f)) (l == 0 ? a : b).push_back(i * kStep);
                last[l][v] = x;
            }
    }
    ASSERT_GE(a.size(), 2u);
    ASSERT_GE(b.size(), 2u);
    EXPECT_NEAR(a[1] - a[0], 6.0, 0.05);
    // Adding 6 before the remainder handles lane B's first pass coming before lane A's: 0.5 - 5.5
    // + 6 = 1, just as 3 - 2 + 6 = 7 leaves 1.
    EXPECT_NEAR(std::fmod(b[0] - a[0] + 6.0, 6.0), 1.0, 0.05) << "lane B follows lane A by a second";
}

TEST_F(HazardKitTiming, TheCraneLoadSitsInTheCorridorAboutAFifthOfEachTurn) {
    engine::Object* root = Place("CN");
    Step(1, kStep);
    int blocked = 0;
    const int steps = static_cast<int>(7.2 / kStep);
    for (int i = 0; i < steps; ++i) {
        Step(1, kStep);
        // Steps are counted, not a first and last moment, so a pass split between the window's
        // start and end still adds up.
        blocked += Blocked(root) ? 1 : 0;
    }
    EXPECT_NEAR(static_cast<double>(blocked) / steps, 0.2, 0.06);
}

}  // namespace
}  // namespace game
