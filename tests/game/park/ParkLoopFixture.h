#pragma once
// The real main scene from a fresh save, with the avatar driven by the pointer as a player drives it:
// a press mid-screen and a drag towards the next corner of the walk.
#include <array>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "game/park/ExitRegion.h"
#include "game/park/Facility.h"
#include "game/park/MoneyHub.h"
#include "game/park/Park.h"
#include "game/park/Player.h"
#include "game/park/SlotQuene.h"
#include "game/park/Tourist.h"
#include "game/park/UnlockRegion.h"
#include "game/road/BusManager.h"
#include "tests/game/park/WholeParkFixture.h"

namespace game::testing {

class ParkLoop : public WholePark {
protected:
    static constexpr glm::vec2 kMid{270.0f, 480.0f};
    static constexpr float kDrag = 80.0f;  // pixels from the press
    static constexpr float kTurnMargin = 0.35f;

    void SetUp() override {
        WholePark::SetUp();
        ASSERT_TRUE(LoadScene("Main"));
        Step(5);
        player = Player::Current();
        park = Park::Current();
        buses = registry().BusManager();
        if (park) facilities = park->GetObject().GetComponentsInChildren<Facility>(true);
        ASSERT_TRUE(player && park && buses) << "the main scene registers the avatar, the park and the bus manager";
    }

    engine::InputSystem& input() { return engine().Service<engine::InputSystem>(); }
    glm::vec3 At() const { return player->GetObject().Position(); }

    // The road's end, as the win panel's continue button leaves it (that panel is not built yet).
    void ArriveInPark(int passengers) {
        buses->ToggleSceneToPark();
        for (int i = 0; i < passengers; ++i) Deliver();
        RunFor(1.5);
    }
    void Tap() {
        input().MouseDown(kMid);
        Step();
        input().MouseUp(kMid);
        Step();
    }
    // Frames until the condition holds, at most `limit` seconds of them.
    template <class Done>
    bool StepUntil(Done done, double limit) {
        for (double t = 0; t < limit && !done(); t += kFrame) Step();
        return done();
    }
    // Frames until the avatar may move again (a tip view shows an offered pad, then flies back).
    bool WaitForMove(double limit = 6.0) {
        for (double t = 0; t < limit; t += kFrame) {
            if (player->EnableMove()) return true;
            Step();
        }
        return player->EnableMove();
    }
    // Walks the avatar to a point along the walkways; false when it does not get there in time.
    bool WalkTo(glm::vec3 goal, double limit = 30.0) {
        std::array<glm::vec3, engine::NavMesh::kMaxCorners> corners{};
        engine::NavMesh::Get().EnsureBuilt();
        const int n = engine::NavMesh::Get().FindCorners(At(), goal, corners);
        if (n == 0) return false;
        corners[static_cast<std::size_t>(n - 1)] = goal;
        // The walk's corners hug the obstacles at the walkers' radius, narrower than the avatar's:
        // each turn is taken a little wider, away from what it turns round.
        glm::vec3 previous = At();
        for (int c = 0; c + 1 < n; ++c) {
            const glm::vec3 here = corners[static_cast<std::size_t>(c)];
            const glm::vec3 u = here - previous, v = corners[static_cast<std::size_t>(c + 1)] - here;
            previous = here;
            if (glm::length(u) < 1e-3f || glm::length(v) < 1e-3f) continue;
            const glm::vec3 out = glm::normalize(u) - glm::normalize(v);
            if (glm::length(out) > 1e-2f) corners[static_cast<std::size_t>(c)] += glm::normalize(out) * kTurnMargin;
        }
        bool held = false;
        double t = 0;
        for (int c = 0; c < n && t < limit; t += kFrame) {
            const glm::vec3 to = corners[static_cast<std::size_t>(c)] - At();
            const glm::vec2 d{to.x, to.z};
            if (glm::length(d) < (c == n - 1 ? 0.3f : 0.5f)) {
                ++c;
                continue;
            }
            if (!player->EnableMove()) {
                if (held) input().MouseUp(kMid);
                held = false;
            } else if (!held) {
                input().MouseDown(kMid);
                held = true;
            } else {
                input().MouseMove(kMid + glm::normalize(d) * kDrag);
            }
            Step();
        }
        if (held) {
            input().MouseUp(kMid);
            Step();
        }
        const bool there = glm::length(glm::vec2(goal.x - At().x, goal.z - At().z)) < 0.5f;
        if (!there) {
            std::string walk;
            for (int c = 0; c < n; ++c) walk += " (" + std::to_string(corners[c].x) + ", " + std::to_string(corners[c].z) + ")";
            ADD_FAILURE() << "stuck at (" << At().x << ", " << At().z << ") on the way" << walk;
        }
        return there;
    }
    glm::vec3 PileCentre(MoneyHub& pile) {
        const auto* box = pile.GetObject().GetComponent<engine::BoxCollider>();
        glm::vec3 c = pile.GetObject().TransformPoint(box->Center());
        c.y = 0.0f;
        return c;
    }
    Facility* FacilityAt(int f) {
        for (Facility* facility : facilities)
            if (facility->facilityIdx == f) return facility;
        return nullptr;
    }
    UnlockRegion* Pad(int f, int s) { return FacilityAt(f)->slotQuenes[s]->unlockRegion.Get(); }
    glm::vec3 Ground(const engine::Object& o) {
        glm::vec3 p = o.Position();
        p.y = 0.0f;
        return p;
    }

    // From the arrival to the booth: the first press, the gate pile, the carousel's and booth A's pads.
    void PlayTheOpening() {
        Tap();
        ASSERT_NE(park->gateMoneyHub->TipMarker(), nullptr) << "the first press points at the gate pile";
        ASSERT_TRUE(WalkTo(PileCentre(*park->gateMoneyHub)));
        RunFor(2.5);
        ASSERT_GE(profile().Money(), 200);
        ASSERT_TRUE(WaitForMove());
        ASSERT_GT(Pad(1, 0)->Remain(), 0) << "the opening tip offers the carousel";
        ASSERT_TRUE(WalkTo(Ground(Pad(1, 0)->GetObject())));
        ASSERT_TRUE(StepUntil([&] { return Pad(1, 0)->Remain() == 0; }, 4.0)) << "the carousel's whole price takes 3 s";
        ASSERT_TRUE(WaitForMove());
        ASSERT_GT(Pad(0, 0)->Remain(), 0) << "the carousel offers booth A";
        ASSERT_TRUE(WalkTo(Ground(Pad(0, 0)->GetObject())));
        ASSERT_TRUE(StepUntil([&] { return Pad(0, 0)->Remain() == 0; }, 4.0)) << "money " << profile().Money();
    }

    Player* player = nullptr;
    BusManager* buses = nullptr;
};

}  // namespace game::testing
