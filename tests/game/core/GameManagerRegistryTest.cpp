#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectPoolManager.h"

namespace game {
namespace {

class StartCounter : public engine::Component {
public:
    int heard = 0;
    engine::Component* sender = nullptr;
    void OnGameStart(GameEvent, engine::Component* s, const std::any&) {
        ++heard;
        sender = s;
    }
};

class GameStart : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        counter = Make("counter")->AddComponent<StartCounter>();
        EventManager::Instance()->AddListener(GameEvent::OnGameStart, Listener(counter, &StartCounter::OnGameStart));
        gm = GameManager::Instance();
        stand = Make("stand")->AddComponent<StartCounter>();
    }
    // All six references, registered the way the main scene's objects do (the pool manager by itself).
    void RegisterSix() {
        gm->SetPlayer(stand);
        gm->SetCameraPark(stand);
        gm->SetUI(stand);
        gm->SetPark(stand);
        gm->SetBusManager(stand);
        Make("pools")->AddComponent<ObjectPoolManager>();
    }
    void RegisterFacilities(int n) {
        for (int i = 0; i < n; ++i) gm->SetFacilityCount(gm->FacilityCount() + 1);
    }
    StartCounter* counter = nullptr;
    StartCounter* stand = nullptr;
    GameManager* gm = nullptr;
};

TEST_F(GameStart, TheFourteenthFacilityCompletesTheSetAndPostsOnce) {
    RegisterSix();
    RegisterFacilities(13);
    EXPECT_EQ(counter->heard, 0);
    RegisterFacilities(1);
    EXPECT_EQ(counter->heard, 1);
    EXPECT_EQ(counter->sender, gm);
}

TEST_F(GameStart, TheLastOfTheSixReferencesCanCompleteTheSet) {
    RegisterFacilities(14);
    gm->SetPlayer(stand);
    gm->SetCameraPark(stand);
    gm->SetUI(stand);
    gm->SetPark(stand);
    Make("pools")->AddComponent<ObjectPoolManager>();
    EXPECT_EQ(counter->heard, 0);
    gm->SetBusManager(stand);
    EXPECT_EQ(counter->heard, 1);
}

TEST_F(GameStart, AFifteenthFacilityDoesNotPostButARepeatedRegistrationAtFourteenDoes) {
    RegisterSix();
    RegisterFacilities(14);
    RegisterFacilities(1);
    EXPECT_EQ(counter->heard, 1);
    gm->SetFacilityCount(14);
    EXPECT_EQ(counter->heard, 2);
    gm->SetPark(stand);
    EXPECT_EQ(counter->heard, 3);
}

TEST_F(GameStart, ADestroyedReferenceKeepsTheSetIncomplete) {
    RegisterSix();
    auto* player = Make("player")->AddComponent<StartCounter>();
    gm->SetPlayer(player);
    engine::Object::Destroy(&player->GetObject());
    Step();
    RegisterFacilities(14);
    EXPECT_EQ(counter->heard, 0);
}

TEST_F(GameStart, ClearEmptiesTheRegistryKeepsThePlayerPositionAndAllowsANewStart) {
    RegisterSix();
    RegisterFacilities(14);
    gm->playerInitPosition = {1, 2, 3};
    auto texture = gm->vipRT;
    gm->Clear();
    EXPECT_EQ(counter->heard, 1);
    EXPECT_EQ(gm->Player(), nullptr);
    EXPECT_EQ(gm->BusManager(), nullptr);
    EXPECT_EQ(gm->ObjectPoolManager(), nullptr);
    EXPECT_EQ(gm->FacilityCount(), 0);
    EXPECT_EQ(gm->playerInitPosition, glm::vec3(1, 2, 3));
    EXPECT_EQ(gm->vipRT, texture);

    RegisterSix();
    RegisterFacilities(14);
    EXPECT_EQ(counter->heard, 2);
}

TEST_F(GameStart, TheVipTextureIsSquareWithADepthBuffer) {
    ASSERT_TRUE(gm->vipRT);
    EXPECT_EQ(gm->vipRT->width, 384);
    EXPECT_EQ(gm->vipRT->height, 384);
    EXPECT_EQ(gm->vipRT->depthBits, 24);
}

}  // namespace
}  // namespace game
