#pragma once
#include <glm/vec2.hpp>

#include "engine/input/InputSystem.h"
#include "engine/render/LineRenderer.h"
#include "game/core/ObjectPoolManager.h"
#include "game/road/Bus.h"
#include "game/road/BusManager.h"
#include "tests/game/support/GameFixture.h"

namespace game::testing {

// The main scene's road objects, the park taken away and a drop-off node standing in for its own, so a test builds a
// level's road with CreatScene and drives it by holding the pointer.
class RoadFixture : public GameFixture {
protected:
    static constexpr glm::vec2 kPedal{270.0f, 300.0f};  // mid-screen, over no button

    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(LoadScene("Main"));
        // The road alone: without the park the stand-in drop-off takes the passengers.
        engine::Object::Destroy(engine::Object::Find("Park"));
        manager = registry().BusManager();
        ASSERT_NE(manager, nullptr);
        // The scene's game start has built the saved level's road; each test builds its own.
        manager->RemoveScene();
        Step();
        dropOff = Make("downNode");
        dropOff->SetPosition({-12.0f, 0.0f, -37.0f});
    }

    // Builds the level's road; the bus delivers to the stand-in drop-off.
    Bus& Build(int level = 1) {
        profile().SetLevel(level);
        manager->CreatScene();
        Bus* bus = Bus::Instance();
        EXPECT_NE(bus, nullptr);
        bus->EndPoint = dropOff;
        return *bus;
    }

    // Replaces the bus with one on path point `point` that delivers to the stand-in drop-off.
    Bus& NewBus(int point) {
        Bus& made = *manager->CreateNewBusNow(point, false)->GetComponent<Bus>();
        made.EndPoint = dropOff;
        return made;
    }

    // Builds the road and plays the first-ad tips pop-up's side: shown, then closed, which starts the bus.
    Bus& BuildStarted(int level = 1) {
        Bus& made = Build(level);
        Step();
        events().PostNotification(GameEvent::UI_First_AD_TIPS_POP_OK, nullptr);
        events().PostNotification(GameEvent::UI_First_AD_TIPS_BACK, nullptr, Bus::AdTipsAnswer::CLOSE);
        return made;
    }

    EventManager& events() { return GameFixture::bus(); }
    engine::InputSystem& input() { return engine().Service<engine::InputSystem>(); }
    void Press() { input().MouseDown(kPedal); }
    void Release() { input().MouseUp(kPedal); }

    engine::LineRenderer& Path(Bus& bus) { return *bus.Lines.front().Get(); }
    int LastPoint(Bus& bus) { return Path(bus).PositionCount() - 1; }

    // Steps frames until the condition holds or the time runs out; the seconds it took, or -1.
    template <class F>
    double StepUntil(F done, double limit, double frame = kFrame) {
        for (double t = 0.0; t <= limit; t += frame) {
            if (done()) return t;
            Step(1, frame);
        }
        return done() ? limit : -1.0;
    }

    BusManager* manager = nullptr;
    engine::Object* dropOff = nullptr;
};

}  // namespace game::testing
