/*
 * Tests the exit pad and the park camera by setting positions and letting time run. Standing on
 * the pad for about three seconds runs its arc down from 360; a full run raises the level, ends
 * the park stay, locks movement and disables the camera. The camera tests cover the park view,
 * which follows the avatar after a flight of about a second, and the tip view, which stays put.
 */
#include "game/park/CameraCanival.h"
#include "game/park/ExitRegion.h"
#include "game/park/UnlockRegion.h"
#include "tests/game/park/AvatarFixture.h"

namespace game {
namespace {

constexpr glm::vec3 kPad{-16.0f, 0.0f, -35.0f};
constexpr glm::vec3 kAway{0.0f, 0.0f, 0.0f};

class Exit : public testing::AvatarFixture {
protected:
    void SetUp() override {
        AvatarFixture::SetUp();
        camera = Make("camera")->AddComponent<CameraCanival>();
        engine::Object* node = Spawn("Prefabs/Park/ExitPad");
        node->SetPosition(kPad);
        pad = node->GetComponent<ExitRegion>();
        profile().SetLevel(3);
        profile().SetInPark(true);
    }
    CameraCanival* camera = nullptr;
    ExitRegion* pad = nullptr;
};

TEST_F(Exit, LeavingAfterTwoPointNineSecondsEmptiesTheArcAndNothingElse) {
    Teleport(kPad);
    RunFor(2.9);
    // An even three-second run would have about 12 of 360 left at 2.9 seconds; the bound of 40
    // leaves room.
    EXPECT_LT(pad->Arc(), 40.0f);
    Teleport(kAway);
    EXPECT_EQ(pad->Arc(), 360.0f);
    RunFor(1.0);
    EXPECT_EQ(profile().Level(), 3);
    EXPECT_TRUE(profile().InPark());
    EXPECT_TRUE(player->EnableMove());
}

TEST_F(Exit, AFullArcRaisesTheLevelOnceAndSendsTheAvatarHome) {
    Teleport(kPad);
    RunFor(3.1);
    EXPECT_EQ(profile().Level(), 4);
    EXPECT_FALSE(profile().InPark());
    EXPECT_FALSE(player->EnableMove());
    EXPECT_FALSE(camera->Enabled());
    RunFor(0.1);
    EXPECT_LT(glm::length(player->GetObject().Position() - kAway), 0.1f);
    // Longer than a whole fill, so a second exit would show as level 5.
    RunFor(4.0);
    EXPECT_EQ(profile().Level(), 4);
}

TEST_F(Exit, AQuickSecondEntryStartsAFreshFillAndStillExitsOnce) {
    Teleport(kPad);
    RunFor(1.0);
    Teleport(kAway);
    Teleport(kPad);
    // With the first visit this makes three seconds on the pad, yet no exit: the time of a broken
    // stay does not count. The further 1.2 seconds complete the second stay alone.
    RunFor(2.0);
    EXPECT_EQ(profile().Level(), 3);
    RunFor(1.2);
    EXPECT_EQ(profile().Level(), 4);
    RunFor(3.0);
    EXPECT_EQ(profile().Level(), 4);
}

TEST_F(Exit, ATipEndingAfterTheExitLeavesTheAvatarStill) {
    UnlockRegion* tipPad = Spawn("Prefabs/Park/UnlockPad")->GetComponent<UnlockRegion>();
    tipPad->GetObject().SetPosition({20, 0, 20});
    tipPad->SetInit(1, 0, nullptr);
    Teleport(kPad);
    RunFor(2.0);
    // Started two seconds into the fill, so the exit comes first and the tip ends later; its end
    // must not give movement back.
    tipPad->ActivateUnlock();
    tipPad->ShowUnlockTip();
    RunFor(1.2);  // the exit, with the tip still pending
    EXPECT_EQ(profile().Level(), 4);
    RunFor(3.0);
    EXPECT_FALSE(player->EnableMove());
}

class ParkCamera : public testing::AvatarFixture {
protected:
    void SetUp() override {
        AvatarFixture::SetUp();
        camera = Make("camera")->AddComponent<CameraCanival>();
    }
    CameraCanival* camera = nullptr;
};

TEST_F(ParkCamera, TheParkViewFliesForASecondThenFollowsAndFreesTheAvatar) {
    player->SetEnableMove(false);
    camera->GetObject().SetPosition({50, 50, 50});
    camera->SetParkView();
    // The checks at 0.5 and then 1.1 seconds in all stand on either side of the flight's end,
    // where following and free movement both begin.
    RunFor(0.5);
    EXPECT_FALSE(camera->Follow());
    EXPECT_FALSE(player->EnableMove());
    RunFor(0.6);
    EXPECT_TRUE(camera->Follow());
    EXPECT_TRUE(player->EnableMove());
    player->GetObject().SetPosition({3, 0, 4});
    Step();
    EXPECT_LT(glm::length(camera->GetObject().Position() - (glm::vec3(3, 0, 4) + camera->targetInitOffset)), 1e-3f);
}

TEST_F(ParkCamera, TheTipViewStopsFollowingAndStaysUntilTheParkView) {
    camera->SetParkViewInstance();
    Step();
    camera->SetTipView({10, 0, 10});
    RunFor(2.0);
    EXPECT_EQ(camera->Target(), nullptr);
    // The tip view stands at its target plus (0, 15, -15), so (10, 0, 10) gives (10, 15, -5).
    EXPECT_LT(glm::length(camera->GetObject().Position() - glm::vec3(10, 15, -5)), 1e-3f);
    player->GetObject().SetPosition({3, 0, 4});
    // A following camera would move with the avatar in this frame.
    Step();
    EXPECT_LT(glm::length(camera->GetObject().Position() - glm::vec3(10, 15, -5)), 1e-3f);
}

TEST_F(ParkCamera, SavedPositionsComeBack) {
    camera->GetObject().SetPosition({1, 2, 3});
    camera->SaveLastPos();
    camera->GetObject().SetPosition({7, 7, 7});
    camera->ReadLastPos();
    EXPECT_EQ(camera->GetObject().Position(), glm::vec3(1, 2, 3));
}

}  // namespace
}  // namespace game
