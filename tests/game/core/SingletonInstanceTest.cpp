/*
 * Checks the life of the game's services: Instance() makes one on first use or takes the one in
 * the scene, and after a service is destroyed or the engine shuts down it returns null until a
 * restart. GameManager differs in one point: destroying it alone lets the next Instance() make
 * another.
 */
#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"

namespace game {
namespace {

using Singletons = engine::testing::EngineFixture;

TEST_F(Singletons, FirstUseMakesOnePersistentInstanceNamedAfterTheClass) {
    EventManager* events = EventManager::Instance();
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(EventManager::Instance(), events);
    EXPECT_EQ(events->GetObject().Name(), "EventManager (Singleton)");
    EXPECT_TRUE(events->GetObject().SurvivesSceneLoad());
}

TEST_F(Singletons, AnInstanceAlreadyInTheSceneIsTakenAndNotMarked) {
    auto* placed = Make("placed")->AddComponent<EventManager>();
    EXPECT_EQ(EventManager::Instance(), placed);
    // An instance that Instance() made itself is kept across scene loads; a placed one is left as
    // the scene has it.
    EXPECT_FALSE(placed->GetObject().SurvivesSceneLoad());
}

TEST_F(Singletons, DestroyingAServiceShutsItDownForTheRestOfTheRun) {
    EventManager* events = EventManager::Instance();
    engine::Object::Destroy(&events->GetObject());
    // Destroy takes effect as the frame runs; the second Step further down shows that the null
    // lasts.
    Step();
    EXPECT_EQ(EventManager::Instance(), nullptr);
    Step();
    EXPECT_EQ(EventManager::Instance(), nullptr);
}

TEST_F(Singletons, DestroyingTheGameManagerDoesNotShutItDown) {
    engine::Object::Destroy(&GameManager::Instance()->GetObject());
    Step();
    GameManager* again = GameManager::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->IsDestroying());
    // The destroyed one stopped hearing the log: an error now reaches only the live one.
    again->debugType = 1;
    engine::Log::Error("after the first game manager went");
    EXPECT_TRUE(LogContains("after the first game manager went", engine::LogKind::Error));
}

TEST_F(Singletons, QuittingShutsEveryServiceDownAndARelaunchStartsClean) {
    EventManager::Instance();
    engine().Shutdown();
    EXPECT_EQ(EventManager::Instance(), nullptr);
    // Unlike a single destroy, a shutdown stops GameManager from being made again.
    EXPECT_EQ(GameManager::Instance(), nullptr);
    Restart();
    EXPECT_NE(EventManager::Instance(), nullptr);
}

}  // namespace
}  // namespace game
