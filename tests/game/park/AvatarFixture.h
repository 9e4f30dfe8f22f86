#pragma once
#include <any>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Object.h"
#include "engine/testing/EngineFixture.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/Profile.h"
#include "game/park/Player.h"

namespace game::testing {

// Hears OnSlotUnlock and keeps each payload, in order.
class UnlockRecorder : public engine::Component {
public:
    std::vector<std::pair<int, int>> pairs;
    void Heard(GameEvent, engine::Component*, const std::any& payload) {
        if (const auto* pair = std::any_cast<std::pair<int, int>>(&payload)) pairs.push_back(*pair);
    }
};

// The shipped avatar on a flat floor at the origin, its game started, with the unlock events recorded.
class AvatarFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        BuildWorld();
    }

    void BuildWorld() {
        engine::Object* floor = Make("floor");
        floor->SetPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<engine::BoxCollider>()->SetSize({200.0f, 1.0f, 200.0f});
        recorder = Make("recorder")->AddComponent<UnlockRecorder>();
        EventManager::Instance()->AddListener(GameEvent::OnSlotUnlock, Listener(recorder, &UnlockRecorder::Heard));
        player = Spawn("Prefabs/Park/Player")->GetComponent<Player>();
        player->PlayerOnGameStart(GameEvent::OnGameStart, nullptr, {});
        Step();
    }

    Profile& profile() { return *Profile::Instance(); }
    engine::InputSystem& input() { return engine().Service<engine::InputSystem>(); }
    // Moves the avatar in one step, as a walk between two physics steps would.
    void Teleport(const glm::vec3& at) {
        player->GetObject().SetPosition(at);
        Step(2);
    }

    Player* player = nullptr;
    UnlockRecorder* recorder = nullptr;
};

}  // namespace game::testing
