#pragma once
// The shipped park template started in a test scene: every facility initialised, every slot open, a
// "Player"-tagged server on every pad, and delivered passengers made in code (a capsule that walks).
#include <string>
#include <vector>

#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "game/park/Facility.h"
#include "game/park/Park.h"
#include "game/park/SlotPath.h"
#include "game/park/SlotQuene.h"
#include "game/park/SlotTrigger.h"
#include "game/park/Tourist.h"
#include "tests/game/support/GameFixture.h"

namespace game::testing {

class WholePark : public GameFixture {
protected:
    static constexpr const char* templatePath = "Prefabs/Park/Park";

    // Spawns the park and starts it as the game start would, with nobody saved in it.
    void StartPark() {
        park = SpawnWith<Park>(templatePath);
        ASSERT_NE(park, nullptr);
        facilities = park->GetObject().GetComponentsInChildren<Facility>(true);
        ASSERT_EQ(facilities.size(), 14u);
        profile().SetPeopleCount(0);
        bus().PostNotification(GameEvent::OnGameStart, nullptr);
    }
    void OpenEverySlot() {
        for (Facility* f : facilities)
            for (auto& slot : f->slotQuenes) slot->SetUnlock(true);
    }
    void ServeEveryPad() {
        engine::Object* server = Make("server");
        server->SetTag("Player");
        for (Facility* f : facilities)
            for (auto& slot : f->slotQuenes) {
                SlotPath* path = slot->slot->slotPath.Get();
                path->checkPerson = server;
                path->StartPass();
            }
    }
    // A passenger handed over at the drop-off, as the bus delivers one.
    Tourist* Deliver() {
        engine::Object* person = Make("person" + std::to_string(++delivered), park->spawnNode.Get());
        person->SetPosition(park->downNode->Position());
        engine::Object* body = Make("Body", person);
        body->SetLocalPosition({0, 0.9f, 0});
        body->SetLocalScale({0.8f, 0.9f, 0.8f});
        auto* mesh = body->AddComponent<engine::MeshRenderer>();
        mesh->shape = engine::PrimitiveShape::Capsule;
        mesh->OwnMaterial()->color = engine::Color{0.85f, 0.1f, 0.75f, 1.0f};
        person->AddComponent<engine::NavMeshAgent>()->SetEnabled(false);
        auto* tourist = person->AddComponent<Tourist>();
        tourist->SetEnabled(false);
        park->GetPeople(tourist);
        return tourist;
    }
    std::vector<Tourist*> LiveTourists() {
        return park->spawnNode->GetComponentsInChildren<Tourist>(true);
    }

    Park* park = nullptr;
    std::vector<Facility*> facilities;
    int delivered = 0;
};

}  // namespace game::testing
