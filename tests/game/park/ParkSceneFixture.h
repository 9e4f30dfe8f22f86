/*
 * Supplies the scene and the helpers that tests use to place facilities and tourists by hand.
 * SetUp lays the ground and a park with its waiting, centre, play and leave paths; MakeFacility
 * then adds facilities with locked slots, which a test unlocks when it wants them to take part.
 * Tourists come from MakeTourist and join the park only when the test hands them over or gives
 * them a target. Nothing moves until the test steps the frames.
 */
#pragma once
// A small park built in code: flat walkable ground, the park's own paths, and facilities with service
// paths, stepped headless with a fixed frame time and a fixed seed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/nav/NavGround.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Object.h"
#include "tests/game/support/GameFixture.h"
#include "game/core/Profile.h"
#include "game/park/CrowdPath.h"
#include "game/park/Facility.h"
#include "game/park/MoneyHub.h"
#include "game/park/Park.h"
#include "game/park/SlotPath.h"
#include "game/park/SlotQuene.h"
#include "game/park/SlotTrigger.h"
#include "game/park/Tourist.h"

namespace game::testing {

class ParkScene : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Object* ground = Make("ground");
        // The box is 1 high and centred at -0.5, which puts its top at height 0. It spans -60 to
        // 60 on x and -40 to 80 on z, so the spawn point at z -38 lies just inside; a node placed
        // beyond that has no ground.
        ground->SetPosition({0, -0.5f, 20});
        ground->AddComponent<engine::BoxCollider>()->SetSize({120, 1, 120});
        ground->AddComponent<engine::NavGround>();
        engine::Object* root = Make("Park");
        spawn = Make("spawn", root);
        spawn->SetPosition({-12, 0, -38});
        park = root->AddComponent<Park>();
        park->spawnNode = spawn;
        // The second argument is the stage number that the park's routing works with: 0 waiting, 3
        // centre, 5 play and 9 leave.
        park->waitNode = Crowd("wait", 0, {0, 0, -32}, 5.0f);
        park->centerNode = Crowd("center", 3, {0, 0, 0}, 6.0f);
        park->playNode = Path("play", 5, {0, 0, 0});
        park->leaveNode = Path("leave", 9, {24, 0, -24});
        park->leaveNode->stopRadius = 1.5f;
        park->leaveNode->standRadius = 0.8f;
    }

    // Makes a path without child points, so it has no numbered queue places.
    SlotPath* Path(const std::string& name, int type, glm::vec3 at) {
        engine::Object* o = Make(name);
        o->SetPosition(at);
        auto* p = o->AddComponent<SlotPath>();
        p->typeIdx = type;
        return p;
    }
    // Returned as the base type, so a caller that needs the crowd path has to cast.
    SlotPath* Crowd(const std::string& name, int type, glm::vec3 at, float stand) {
        engine::Object* o = Make(name);
        o->SetPosition(at);
        auto* p = o->AddComponent<CrowdPath>();
        p->typeIdx = type;
        p->stopRadius = 1.0f;
        p->standRadius = stand;
        return p;
    }

    // Plain pointers into the scene, which hold nothing alive. Entry s of `slots` and of `paths`
    // belong together, and `pile` stays null when the facility is built without one.
    struct Built {
        Facility* facility = nullptr;
        std::vector<SlotQuene*> slots;
        std::vector<SlotPath*> paths;
        MoneyHub* pile = nullptr;
    };
    // A facility at `at` whose slots queue along +x from `at` + (4, 0, 4 * slot), `points` points each.
    Built MakeFacility(int idx, glm::vec3 at, int seats, int slots = 1, int points = 4, bool withPile = true) {
        Built b;
        engine::Object* node = Make("F" + std::to_string(idx));
        node->SetPosition(at);
        auto* facility = node->AddComponent<Facility>();
        facility->facilityIdx = idx;
        engine::Object* enter = Make("enter", node);
        // Positions are given in world space, which is why `at` is added although the parent
        // already stands there.
        enter->SetPosition(at + glm::vec3(2, 0, 0));
        engine::Object* exit = Make("exit", node);
        exit->SetPosition(at + glm::vec3(2, 0, -3));
        facility->enterNode = enter;
        facility->exitNode = exit;
        for (int s = 0; s < seats; ++s) {
            engine::Object* seat = Make("seat" + std::to_string(s), node);
            seat->SetPosition(at + glm::vec3(-1, 1, static_cast<float>(s) * 0.5f));
            facility->seats.emplace_back(seat);
        }
        if (withPile) {
            engine::Object* pile = Make("pile", node);
            pile->SetPosition(at + glm::vec3(4, 0, -6));
            pile->AddComponent<engine::BoxCollider>()->SetSize({3.1f, 1.0f, 3.1f});
            b.pile = pile->AddComponent<MoneyHub>();
            facility->moneyHub = b.pile;
        }
        for (int s = 0; s < slots; ++s) {
            const glm::vec3 head = at + glm::vec3(4, 0, 4.0f * static_cast<float>(s));
            engine::Object* pathNode = Make("path" + std::to_string(s), node);
            pathNode->SetPosition(head);
            // Points run 1.2 apart from the head: with the default four they lie 0, 1.2, 2.4 and
            // 3.6 along x. They are made before the path component is added.
            for (int k = 0; k < points; ++k) Make("q" + std::to_string(k), pathNode)->SetPosition(head + glm::vec3(1.2f * k, 0, 0));
            auto* path = pathNode->AddComponent<SlotPath>();
            engine::Object* pad = Make("pad" + std::to_string(s), node);
            // The pad lies 1.7 in front of the head on z, off the line of the queue, so a server
            // on it does not stand on a queue point.
            pad->SetPosition(head + glm::vec3(0, 0, -1.7f));
            auto* trigger = pad->AddComponent<SlotTrigger>();
            trigger->slotPath = path;
            auto* slot = Make("slot" + std::to_string(s), node)->AddComponent<SlotQuene>();
            // The slot reaches its path through the trigger, the same chain that the code under
            // test follows, so both links must be set before the facility is initialised.
            slot->slot = trigger;
            facility->slotQuenes.emplace_back(slot);
            b.slots.push_back(slot);
            b.paths.push_back(path);
        }
        b.facility = facility;
        // Comes last, when the nodes, seats, pile and slots are all attached; anything added to
        // the facility later misses this call.
        facility->FacilityInit();
        return b;
    }

    Tourist* MakeTourist(glm::vec3 at) {
        // The running number keeps the names apart, which helps when a failure prints one.
        engine::Object* o = Make("tourist" + std::to_string(++made), spawn);
        o->SetPosition(at);
        o->AddComponent<engine::NavMeshAgent>();
        auto* t = o->AddComponent<Tourist>();
        return t;
    }
    // A tourist idle at the park centre, as the park leaves one with nowhere to go.
    Tourist* IdleAtCenter(glm::vec3 at) {
        // Sets the target directly and does not go through GetNextTarget, so no random draw or
        // choice of ride comes into it.
        Tourist* t = MakeTourist(at);
        t->SetTarget(park->centerNode.Get());
        return t;
    }
    // A server standing on a path's pad.
    void Serve(SlotPath* path) {
        // The avatar is made on first use and shared by all paths, so serving several pads adds no
        // further player objects.
        if (!checker) {
            checker = Make("avatar");
            checker->SetTag("Player");
        }
        // The server is set before the pass starts, so StartPass already finds someone on the pad.
        path->checkPerson = checker;
        path->StartPass();
    }

    void StepUntil(const std::function<bool()>& done, double maxSeconds) {
        // The condition is tested before each frame, so one that already holds costs no step.
        // Running out of time is not reported: the caller has to check the result itself.
        for (double t = 0; t < maxSeconds && !done(); t += kFrame) Step();
    }

    Park* park = nullptr;
    engine::Object* spawn = nullptr;
    engine::Object* checker = nullptr;
    int made = 0;
};

}  // namespace game::testing
