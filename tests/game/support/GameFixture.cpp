/*
 * Brings up the engine, then the event bus and game manager, and builds recorders that listen from
 * the moment they are made.
 */
#include "tests/game/support/GameFixture.h"

namespace game::testing {

void GameFixture::SetUp() {
    EngineFixture::SetUp();
    EventManager::Instance();
    GameManager::Instance();
}

EventRecorder& GameFixture::Record(std::initializer_list<GameEvent> ids) {
    auto* recorder = Make("EventRecorder")->AddComponent<EventRecorder>();
    for (GameEvent id : ids) recorder->Listen(id);
    return *recorder;
}

}  // namespace game::testing
