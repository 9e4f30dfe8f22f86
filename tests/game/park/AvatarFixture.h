#pragma once
#include <utility>

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Object.h"
#include "game/park/Player.h"
#include "tests/game/support/GameFixture.h"

namespace game::testing {

// The shipped avatar on a flat floor at the origin, its game started, with the unlock events recorded.
class AvatarFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        BuildWorld();
    }

    void BuildWorld() {
        engine::Object* floor = Make("floor");
        floor->SetPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<engine::BoxCollider>()->SetSize({200.0f, 1.0f, 200.0f});
        unlocks = &Record({GameEvent::OnSlotUnlock});
        player = SpawnWith<Player>("Prefabs/Park/Player");
        player->PlayerOnGameStart(GameEvent::OnGameStart, nullptr, {});
        Step();
    }

    int Unlocks() const { return unlocks->Count(GameEvent::OnSlotUnlock); }
    std::pair<int, int> LastUnlock() const { return unlocks->Payload<std::pair<int, int>>(GameEvent::OnSlotUnlock); }
    engine::InputSystem& input() { return engine().Service<engine::InputSystem>(); }
    // Moves the avatar in one step, as a walk between two physics steps would.
    void Teleport(const glm::vec3& at) {
        player->GetObject().SetPosition(at);
        Step(2);
    }

    Player* player = nullptr;
    EventRecorder* unlocks = nullptr;
};

}  // namespace game::testing
