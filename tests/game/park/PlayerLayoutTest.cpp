// The avatar's side of the shipped park against the layout's checks: piles, unlock pads, the exit pad
// and the indoor music box reachable in time from the start, the park camera's view from the pads,
// and the music box around the haunted house alone.
#include <array>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/park/BuildingMusic.h"
#include "game/park/CameraCanival.h"
#include "game/park/ExitRegion.h"
#include "game/park/MoneyHub.h"
#include "game/park/Player.h"
#include "game/park/UnlockRegion.h"
#include "tests/game/park/WholeParkFixture.h"

namespace game {
namespace {

// Taken from Player so that the time limits below follow the avatar's real speed.
constexpr float kWalk = Player::moveSpeed;

class PlayerLayout : public testing::WholePark {
protected:
    // The mesh is built after the park has started, since the path queries run on it. A failed
    // ASSERT in SetUp makes gtest skip the test body, so no test runs with a null avatar.
    void SetUp() override {
        WholePark::SetUp();
        StartPark();
        ASSERT_TRUE(engine::NavMesh::Get().Build());
        avatar = park->GetObject().GetComponentInChildren<Player>(true);
        ASSERT_NE(avatar, nullptr);
    }
    // Seconds the avatar walks from the start to a point, along the walkways.
    float WalkSeconds(glm::vec3 to) {
        // Sized to the navmesh's own corner limit; FindCorners fills the front of it and returns
        // how many corners it wrote.
        std::array<glm::vec3, engine::NavMesh::kMaxCorners> corners{};
        glm::vec3 from = avatar->GetObject().Position();
        const int n = engine::NavMesh::Get().FindCorners(from, to, corners);
        // A huge time stands for an unreachable point, so it fails every upper limit in the tests
        // without a separate flag.
        if (n == 0) return 1e9f;
        const glm::vec3 last = corners[static_cast<std::size_t>(n - 1)];
        // A path can end at the nearest point the mesh reaches instead of at the target. An end
        // within 0.6 units on the ground plane counts as arriving; height is left out.
        if (glm::distance(glm::vec2(last.x, last.z), glm::vec2(to.x, to.z)) > 0.6f) return 1e9f;  // not reached
        float length = 0.0f;
        // The first leg runs from the avatar itself and adds nothing if the first corner is the
        // same spot. From the origin, corners (3, 0, 0) and (3, 9, 4) add 3 and then 4, because
        // height does not count.
        for (int i = 0; i < n; ++i) {
            length += glm::distance(glm::vec2(from.x, from.z), glm::vec2(corners[i].x, corners[i].z));
            from = corners[static_cast<std::size_t>(i)];
        }
        return length / kWalk;
    }
    // The object must carry a BoxCollider. The box's middle can lie well away from the object's
    // position: a pile's centre is offset by 1.55 units in x and z.
    static glm::vec3 BoxCentre(const engine::Object& o) {
        const auto* box = o.GetComponent<engine::BoxCollider>();
        return o.TransformPoint(box->Center());
    }
    // The park camera's follow offset as the main scene sets it.
    static glm::vec3 SceneCameraOffset() {
        // The offset is read from the scene file instead of being repeated here, so the view test
        // follows a change to the scene.
        std::ifstream file(std::string(PARKLINE_ASSETS_DIR) + "/Scenes/Main.json");
        const nlohmann::json scene = nlohmann::json::parse(file);
        for (const auto& object : scene["objects"])
            for (const auto& component : object.value("components", nlohmann::json::array()))
                if (component.value("type", "") == "CameraCanival") {
                    const auto& v = component["targetInitOffset"];
                    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
                }
        // ADD_FAILURE lets the function go on to return a value; gtest's fatal checks can be used
        // only in functions that return void.
        ADD_FAILURE() << "the main scene has no park camera";
        return glm::vec3(0.0f);
    }
    // f is a position in the facilities list, while callers pass a facilityIdx, so the list has to
    // be ordered by that index.
    UnlockRegion* Pad(int f, int s) { return facilities[static_cast<std::size_t>(f)]->slotQuenes[s]->unlockRegion.Get(); }
    Player* avatar = nullptr;
};

TEST_F(PlayerLayout, FifteenUnrotatedPilesOneOfThemTheGatesEachShowingUpTo2700Bills) {
    auto piles = park->GetObject().GetComponentsInChildren<MoneyHub>(true);
    ASSERT_EQ(piles.size(), 15u);
    int gates = 0;
    for (MoneyHub* pile : piles) {
        // Counting the gate piles and comparing the one found with the park's own handle together
        // rule out a second pile with the gate's index.
        if (pile->hubIdx == MoneyHub::gateHub) {
            ++gates;
            EXPECT_EQ(pile, park->gateMoneyHub.Get());
        }
        EXPECT_LT(glm::length(pile->GetObject().EulerAngles()), 1e-3f) << pile->GetObject().Name();
        const auto* box = pile->GetObject().GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_LT(glm::length(box->Size() - glm::vec3(3.1f, 1.0f, 3.1f)), 1e-4f);
        // The centre is half the size, so the box runs from 0 to 3.1 in x and z and from 0 to 1 in
        // height: the object sits at the pile's lower corner, not under its middle.
        EXPECT_LT(glm::length(box->Center() - glm::vec3(1.55f, 0.5f, 1.55f)), 1e-4f);
        EXPECT_EQ(pile->MaxVisible(), 2700);
    }
    EXPECT_EQ(gates, 1);
    // Pile and facility have to share an index, or takings would be booked under another facility.
    for (Facility* f : facilities) EXPECT_EQ(f->moneyHub->hubIdx, f->facilityIdx);
}

TEST_F(PlayerLayout, EverythingTheAvatarUsesIsReachableFromTheStartAndTheFirstStepsAreShort) {
    for (Facility* f : facilities) {
        // The walk aims at the middle of the box, because the pile object's own position is a
        // corner.
        EXPECT_LT(WalkSeconds(BoxCentre(f->moneyHub->GetObject())), 30.0f) << "pile of facility " << f->facilityIdx;
        for (int s = 0; s < 3; ++s) EXPECT_LT(WalkSeconds(Pad(f->facilityIdx, s)->GetObject().Position()), 30.0f) << f->facilityIdx << "." << s;
    }
    auto* exit = park->GetObject().GetComponentInChildren<ExitRegion>(true);
    ASSERT_NE(exit, nullptr);
    EXPECT_LT(WalkSeconds(exit->GetObject().Position()), 2.0f);
    EXPECT_LE(WalkSeconds(BoxCentre(park->gateMoneyHub->GetObject())), 1.0f);
    // This walk has a lower limit too: a quicker one would mean that the kiosk no longer blocks
    // the direct line.
    const float boothA = WalkSeconds(Pad(0, 0)->GetObject().Position());
    EXPECT_GE(boothA, 1.8f);  // around the kiosk
    EXPECT_LE(boothA, 3.0f);
    EXPECT_LE(WalkSeconds(Pad(1, 0)->GetObject().Position()), 5.0f);
}

TEST_F(PlayerLayout, FromASlotZeroPadTheParkCameraSeesItsFacilitysQueues) {
    engine::Object* eye = Make("eye");
    auto* camera = eye->AddComponent<engine::Camera>();
    const glm::vec3 offset = SceneCameraOffset();
    // The rotation is set once, as only the position changes from pad to pad.
    eye->SetEulerAngles({45, 0, 0});
    auto onScreen = [&](glm::vec3 p) {
        // Points behind the camera can still project to coordinates inside the 540 by 960 screen,
        // so depth is tested first.
        const glm::vec3 s = camera->WorldToScreenPoint(p);
        return s.z > 0 && s.x >= 0 && s.x <= 540 && s.y >= 0 && s.y <= 960;
    };
    for (Facility* f : facilities) {
        // From a booth pad its own queue; from a ride's first pad all of its queues.
        const int from = f->facilityIdx;
        for (int standing = 0; standing < (from == 0 ? 3 : 1); ++standing) {
            eye->SetPosition(Pad(from, standing)->GetObject().Position() + offset);
            for (int s = 0; s < 3; ++s) {
                // For facility 0 the queues of the other two pads may be out of view, so they are
                // passed over.
                if (from == 0 && s != standing) continue;
                SlotPath* path = f->slotQuenes[s]->slot->slotPath.Get();
                // The children of the path object are its queue points, and each one must be
                // visible, not just the head's.
                for (auto& point : path->GetObject().Children())
                    EXPECT_TRUE(onScreen(point->Position())) << "facility " << from << " slot " << s << " from pad " << standing;
            }
        }
    }
}

TEST_F(PlayerLayout, TheIndoorMusicBoxHoldsTheHauntedHousesPadsAndNothingElse) {
    auto* music = park->GetObject().GetComponentInChildren<BuildingMusic>(true);
    ASSERT_NE(music, nullptr);
    const auto* box = music->GetObject().GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    const glm::vec3 centre = BoxCentre(music->GetObject());
    const glm::vec3 half = box->Size() / 2.0f;
    auto inside = [&](glm::vec3 p) {
        // Height is ignored, so this is a ground-plane test. It uses the box's size along the
        // world axes, which fits only a box that is neither rotated nor scaled. A point exactly on
        // the edge counts as outside.
        return std::abs(p.x - centre.x) < half.x && std::abs(p.z - centre.z) < half.z;
    };
    for (Facility* f : facilities)
        for (int s = 0; s < 3; ++s) {
            // Facility 7 is the haunted house. The comparison works both ways: its three pads must
            // be inside, and the pads of the others must be outside.
            const bool haunted = f->facilityIdx == 7;
            EXPECT_EQ(inside(Pad(f->facilityIdx, s)->GetObject().Position()), haunted) << f->facilityIdx << "." << s;
            // Nothing is asked of the haunted house's own queues and pile, which may lie on either
            // side of the box's edge.
            if (haunted) continue;
            for (auto& point : f->slotQuenes[s]->slot->slotPath->GetObject().Children())
                EXPECT_FALSE(inside(point->Position())) << "queue of " << f->facilityIdx << "." << s;
            EXPECT_FALSE(inside(BoxCentre(f->moneyHub->GetObject()))) << "pile of " << f->facilityIdx;
        }
}

}  // namespace
}  // namespace game
