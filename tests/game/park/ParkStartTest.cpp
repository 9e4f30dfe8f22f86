/*
 * Raises the park's game-start handler with a chosen saved visitor count and in-park flag, then
 * checks where the restored tourists end up. SetUp moves the resource root to the fixture's own
 * data directory and writes the person models there before a test calls the handler. The VIP test
 * carries on from an empty start: it shows a candidate, replaces it and lets the second one in.
 */
#include <fstream>

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "tests/game/park/ParkSceneFixture.h"

namespace game {
namespace {

// The park's game start on the code-built park, with person models written for the test: 23 people
// with a ragdoll bone and a tourist, and 14 VIPs.
class ParkStart : public testing::ParkScene {
protected:
    void SetUp() override {
        ParkScene::SetUp();
        // The root is shared by the whole process, so TearDown has to put the assets root back or
        // later tests would load from this directory.
        engine::Resources::SetRoot(dataDir());
        // Doubled braces are fmt escapes for literal JSON braces and {0} takes the model number,
        // so n = 3 gives a person named P3. The VipTag starts inactive, so finding it active later
        // proves that something switched it on.
        constexpr const char* person = R"({{"name": "P{0}", "components": [{{"type": "NavMeshAgent"}},
            {{"type": "Tourist", "boneNode": "Hips", "vipTag": "VipTag"}}],
            "children": [{{"name": "Hips", "components": [{{"type": "Rigidbody", "isKinematic": true}},
            {{"type": "BoxCollider"}}]}}, {{"name": "VipTag", "active": false}}]}})";
        for (int n = 1; n <= Park::touristModels; ++n) Write(fmt::format("Prefabs/PeoPleBus/{}", n), fmt::format(fmt::runtime(person), n));
        for (int n = 1; n <= 14; ++n) Write(fmt::format("Prefabs/People/{}", n), fmt::format(fmt::runtime(person), n));
        // Both nodes are held as SlotPath, but the cast needs them to be CrowdPath objects. Each
        // gets its own source because Noise reads the volume from there.
        for (SlotPath* crowd : {park->waitNode.Get(), park->centerNode.Get()})
            static_cast<CrowdPath*>(crowd)->sound = crowd->GetObject().AddComponent<engine::AudioSource>();
        vipStage = Make("vipNode");
        vipStage->SetPosition({300, 0, 0});
        vipCar = Make("vipCarNode");
        vipCar->SetPosition({14, 0, -37});
        park->vipNode = vipStage;
        park->vipCarNode = vipCar;
    }
    void TearDown() override {
        engine::Resources::SetRoot(PARKLINE_ASSETS_DIR);
        ParkScene::TearDown();
    }
    void Write(const std::string& path, const std::string& text) {
        // An ofstream does not create missing folders. The temporary stream closes at the end of
        // its statement, so the file is complete before anything reads it.
        std::filesystem::create_directories((dataDir() / path).parent_path());
        std::ofstream(dataDir() / (path + ".json")) << text;
    }
    // The profile has to be set before the handler runs. Callers check the lists straight
    // afterwards, with no frame in between.
    void StartWith(int saved, bool inPark) {
        profile().SetPeopleCount(saved);
        profile().SetInPark(inPark);
        park->OnGameStart(GameEvent::OnGameStart, nullptr, {});
    }
    float Noise(SlotPath* path) { return static_cast<CrowdPath*>(path)->sound->volume; }
    std::size_t Tourists() { return world().FindAll<Tourist>(true).size(); }

    engine::Object* vipStage = nullptr;
    engine::Object* vipCar = nullptr;
};

// 150 saved visitors are cut to 100 in the profile as well as in the scene. Counting the tourists
// in the world also catches ones that were created but never listed at the centre.
TEST_F(ParkStart, SavedVisitorsBeyondTheLimitAreNotBroughtBack) {
    StartWith(150, false);
    EXPECT_EQ(profile().PeopleCount(), 100);
    EXPECT_EQ(park->CenterTourists().size(), 100u);
    EXPECT_EQ(Tourists(), 100u);
}

TEST_F(ParkStart, InTheParkTwentyWaitAtTheGateAndTheRestStartAtTheCentre) {
    StartWith(25, true);
    EXPECT_EQ(park->WaitingTourists().size(), 20u);
    ASSERT_EQ(park->CenterTourists().size(), 5u);
    const glm::vec3 centre = park->centerNode->GetObject().Position();
    for (auto& t : park->CenterTourists()) EXPECT_LT(glm::distance(t->GetObject().Position(), centre), 0.5f);
    // The expected volume comes from CrowdVolume itself, so this checks that each path counts its
    // own crowd of 20 or 5, not the shape of the curve.
    EXPECT_FLOAT_EQ(Noise(park->waitNode.Get()), CrowdPath::CrowdVolume(20));
    EXPECT_FLOAT_EQ(Noise(park->centerNode.Get()), CrowdPath::CrowdVolume(5));
    EXPECT_EQ(profile().PeopleCount(), 25);
}

TEST_F(ParkStart, OnTheRoadEverySavedVisitorIsAtTheCentre) {
    StartWith(25, false);
    EXPECT_TRUE(park->WaitingTourists().empty());
    EXPECT_EQ(park->CenterTourists().size(), 25u);
}

TEST_F(ParkStart, AnEmptyParkStartsSilent) {
    StartWith(0, true);
    EXPECT_EQ(Tourists(), 0u);
    EXPECT_FLOAT_EQ(Noise(park->waitNode.Get()), 0.0f);
    EXPECT_FLOAT_EQ(Noise(park->centerNode.Get()), 0.0f);
}

TEST_F(ParkStart, RestoredTouristsWalkWithTheirRagdollStripped) {
    StartWith(3, true);
    Step();
    for (auto& t : park->WaitingTourists()) {
        EXPECT_TRUE(t->Enabled());
        EXPECT_TRUE(t->Agent()->Enabled());
        EXPECT_TRUE(t->boneNode->ActiveSelf());
        EXPECT_TRUE(t->boneNode->GetComponentsInChildren<engine::Rigidbody>(true).empty());
    }
}

TEST_F(ParkStart, AVipShownOnTheStageEntersAtTheCarAndWaitsAtTheGate) {
    StartWith(0, true);
    park->CreateVIP(3);
    Tourist* first = park->VipTourist();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->GetObject().IsChildOf(vipStage));
    // The raw pointer may dangle once the second candidate replaces the first, so the check goes
    // through a handle, which tests false when its tourist is gone.
    engine::Handle<Tourist> replaced(first);
    park->CreateVIP(4);
    Step();
    EXPECT_FALSE(replaced) << "a new candidate replaces the old one";
    ASSERT_NE(park->VipTourist(), nullptr);
    park->MakeVIPIn();
    EXPECT_EQ(park->VipTourist(), nullptr);
    ASSERT_EQ(park->WaitingTourists().size(), 1u);
    // The game started with no visitors, so the one waiting tourist and the people count of 1 can
    // come only from the VIP.
    Tourist* entered = park->WaitingTourists()[0].Get();
    EXPECT_TRUE(entered->isVIP);
    EXPECT_TRUE(entered->vipTag->ActiveSelf());
    EXPECT_TRUE(entered->GetObject().IsChildOf(spawn));
    EXPECT_FALSE(vipCar->ActiveSelf());
    EXPECT_EQ(profile().PeopleCount(), 1);
    EXPECT_EQ(entered->CurrentPath(), park->waitNode.Get());
}

}  // namespace
}  // namespace game
