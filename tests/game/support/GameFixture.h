#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

#include "engine/scene/Object.h"
#include "engine/testing/EngineFixture.h"
#include "game/core/EventManager.h"
#include "game/core/GameEvent.h"
#include "game/core/GameManager.h"
#include "game/core/Profile.h"
#include "tests/game/support/EventRecorder.h"

namespace game::testing {

// The headless engine (temporary data dir, fixed seed, fixed frame time) with the game's core services
// up: the event bus and the game manager are made before the test runs, the rest on first use. Spawn a
// shipped template, step frames, and read the bus through a recorder:
//
//     TEST_F(MyPark, PaidPadUnlocksTheNextSlot) {
//         EventRecorder& posts = Record({GameEvent::OnSlotUnlock});
//         auto* pad = SpawnWith<SlotUnlock>("Prefabs/Misc/pad");
//         ...
//         Step(10);
//         EXPECT_EQ(posts.Payload<std::pair<int, int>>(GameEvent::OnSlotUnlock), std::pair(3, 1));
//     }
class GameFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override;

    EventManager& bus() { return *EventManager::Instance(); }
    GameManager& registry() { return *GameManager::Instance(); }
    Profile& profile() { return *Profile::Instance(); }

    // A recorder of the given ids on an object of its own, joined now.
    EventRecorder& Record(std::initializer_list<GameEvent> ids);

    // A copy of the shipped template at the resource path and its component T (on the copy or under
    // it); a failed test and null when either is missing.
    template <class T>
    T* SpawnWith(std::string_view templatePath, engine::Object* parent = nullptr) {
        engine::Object* copy = Spawn(templatePath, parent);
        if (!copy) {
            ADD_FAILURE() << "template " << templatePath << " did not load";
            return nullptr;
        }
        T* found = copy->GetComponentInChildren<T>(true);
        if (!found) ADD_FAILURE() << "template " << templatePath << " holds no such component";
        return found;
    }
};

}  // namespace game::testing
