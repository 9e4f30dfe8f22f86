/*
 * Fills the game manager's registry piece by piece and counts how often OnGameStart is posted. The
 * start needs six live references and a facility count of exactly fourteen, and the check runs on
 * each registration, so either side may come last. GameStart records the event from before the
 * first registration and offers helpers that fill the registry the way the scene would.
 */
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/core/ObjectPoolManager.h"
#include "tests/game/support/GameFixture.h"

namespace game {
namespace {

// Stands in for the main scene's objects in every slot.
class StartCounter : public engine::Component {};

class GameStart : public testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Recording begins before anything registers, so no early post can go unheard.
        starts = &Record({GameEvent::OnGameStart});
        gm = &registry();
        stand = Make("stand")->AddComponent<StartCounter>();
    }
    int Heard() const { return starts->Count(GameEvent::OnGameStart); }
    // All six references, registered the way the main scene's objects do (the pool manager by itself).
    void RegisterSix() {
        // One component can stand in all five slots: a slot only has to hold something alive.
        gm->SetPlayer<StartCounter>(stand);
        gm->SetCameraPark<StartCounter>(stand);
        gm->SetUI<StartCounter>(stand);
        gm->SetPark<StartCounter>(stand);
        gm->SetBusManager<StartCounter>(stand);
        Make("pools")->AddComponent<ObjectPoolManager>();
    }
    void RegisterFacilities(int n) {
        // Raises the count one at a time, as separate facilities would, so the completeness check
        // sees each value on the way.
        for (int i = 0; i < n; ++i) gm->SetFacilityCount(gm->FacilityCount() + 1);
    }
    testing::EventRecorder* starts = nullptr;
    StartCounter* stand = nullptr;
    GameManager* gm = nullptr;
};

TEST_F(GameStart, TheFourteenthFacilityCompletesTheSetAndPostsOnce) {
    RegisterSix();
    RegisterFacilities(13);
    EXPECT_EQ(Heard(), 0);
    RegisterFacilities(1);
    EXPECT_EQ(Heard(), 1);
    EXPECT_EQ(starts->Sender(GameEvent::OnGameStart), gm);
}

TEST_F(GameStart, TheLastOfTheSixReferencesCanCompleteTheSet) {
    RegisterFacilities(14);
    gm->SetPlayer<StartCounter>(stand);
    gm->SetCameraPark<StartCounter>(stand);
    gm->SetUI<StartCounter>(stand);
    gm->SetPark<StartCounter>(stand);
    Make("pools")->AddComponent<ObjectPoolManager>();
    EXPECT_EQ(Heard(), 0);
    // Five references and all fourteen facilities are in, so this call alone completes the set.
    gm->SetBusManager<StartCounter>(stand);
    EXPECT_EQ(Heard(), 1);
}

TEST_F(GameStart, AFifteenthFacilityDoesNotPostButARepeatedRegistrationAtFourteenDoes) {
    RegisterSix();
    RegisterFacilities(14);
    RegisterFacilities(1);
    EXPECT_EQ(Heard(), 1);
    // The start is not limited to one post: any setter called while the set is complete and the
    // count is fourteen posts again. At fifteen it stays silent, and setting the count back to
    // fourteen brings the second post.
    gm->SetFacilityCount(14);
    EXPECT_EQ(Heard(), 2);
    gm->SetPark<StartCounter>(stand);
    EXPECT_EQ(Heard(), 3);
}

TEST_F(GameStart, ADestroyedReferenceKeepsTheSetIncomplete) {
    RegisterSix();
    auto* player = Make("player")->AddComponent<StartCounter>();
    gm->SetPlayer<StartCounter>(player);
    // The slot was filled, but its component is gone before the facilities arrive, and a dead
    // reference counts as a missing one.
    engine::Object::Destroy(&player->GetObject());
    Step();
    RegisterFacilities(14);
    EXPECT_EQ(Heard(), 0);
}

TEST_F(GameStart, ClearEmptiesTheRegistryKeepsThePlayerPositionAndAllowsANewStart) {
    RegisterSix();
    RegisterFacilities(14);
    gm->playerInitPosition = {1, 2, 3};
    auto texture = gm->vipRT;
    gm->Clear();
    // Still the one post from before: clearing does not post.
    EXPECT_EQ(Heard(), 1);
    EXPECT_EQ(gm->Player<StartCounter>(), nullptr);
    EXPECT_EQ(gm->BusManager<StartCounter>(), nullptr);
    EXPECT_EQ(gm->ObjectPoolManager(), nullptr);
    EXPECT_EQ(gm->FacilityCount(), 0);
    EXPECT_EQ(gm->playerInitPosition, glm::vec3(1, 2, 3));
    EXPECT_EQ(gm->vipRT, texture);

    RegisterSix();
    RegisterFacilities(14);
    // The count started from 0 again, so the fourteen new facilities pass through fourteen once
    // and add a single post.
    EXPECT_EQ(Heard(), 2);
}

TEST_F(GameStart, ASlotReadsBackItsComponentAsTheClassItWasGivenEvenBehindAnotherBase) {
    struct Tally {
        int visits = 7;
    };
    // With two bases, the component part need not begin where the whole object does. Reading
    // visits as 7 shows that the slot gives back the address of the whole object.
    struct FakePark : Tally, engine::Component {};
    auto* park = Make("park")->AddComponent<FakePark>();
    gm->SetPark<FakePark>(park);
    ASSERT_EQ(gm->Park<FakePark>(), park);
    EXPECT_EQ(gm->Park<FakePark>()->visits, 7);
    EXPECT_EQ(gm->UI<StartCounter>(), nullptr);
    engine::Object::Destroy(&park->GetObject());
    Step();
    // A slot does not keep its object alive and reads as null once the object is destroyed.
    EXPECT_EQ(gm->Park<FakePark>(), nullptr);
}

TEST_F(GameStart, TheVipTextureIsSquareWithADepthBuffer) {
    ASSERT_TRUE(gm->vipRT);
    EXPECT_EQ(gm->vipRT->width, 384);
    EXPECT_EQ(gm->vipRT->height, 384);
    EXPECT_EQ(gm->vipRT->depthBits, 24);
}

}  // namespace
}  // namespace game
