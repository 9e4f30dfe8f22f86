/*
 * Checks how the avatar turns money into a stack of bills and pointer drags into movement. One
 * bill stands for 5 of money; the carried count follows the money, while the shown count stops at
 * 150. Caught bills, rewards and drags take effect over time, so those tests run the clock before
 * they read the result.
 */
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"
#include "game/core/MoneyManager.h"
#include "tests/game/park/AvatarFixture.h"

namespace game {
namespace {

using Avatar = testing::AvatarFixture;

TEST_F(Avatar, ThreeHundredCarriedBillsShowAHundredAndFifty) {
    player->AddMoney(1500);
    EXPECT_EQ(player->CarriedBills(), 300);
    EXPECT_EQ(player->ShownBills(), 150);
}

// AddMoney fills the stack without touching the saved money, which is why both are set. The 1000
// makes 200 bills; the caught one raises that to 201 and the saved money to 1005, and its object
// is hidden because 150 are already shown.
TEST_F(Avatar, ABillCaughtAboveTheShownLimitCreditsButShowsNothingNew) {
    profile().SetMoney(1000);
    player->AddMoney(1000);
    engine::Object* bill = MoneyManager::Instance()->GetMoneyObject();
    player->FlyToBody(*bill, 5);
    RunFor(0.5);
    EXPECT_EQ(player->CarriedBills(), 201);
    EXPECT_EQ(player->ShownBills(), 150);
    EXPECT_EQ(profile().Money(), 1005);
    EXPECT_FALSE(bill->ActiveSelf());
}

TEST_F(Avatar, ACaughtBillTakesItsPlaceOnTopOfTheStack) {
    player->AddMoney(15);
    engine::Object* bill = MoneyManager::Instance()->GetMoneyObject();
    player->FlyToBody(*bill, 5);
    RunFor(0.5);
    EXPECT_EQ(player->ShownBills(), 4);
    EXPECT_EQ(bill->Parent(), player->moneyNode.Get());
    // 15 of money makes three bills at heights 0, 0.15 and 0.3, so the fourth lands at 3 * 0.15 =
    // 0.45.
    EXPECT_NEAR(bill->LocalPosition().y, 3 * 0.15f, 1e-4f);
}

struct GiveCase {
    int carriedMoney;
    // The balance after spending, not the amount spent: from 150, a value of 125 means that 25
    // goes and 25 bills stay.
    int moneyLeft;
    int carriedAfter;
    int shownAfter;
};

class AvatarPays : public Avatar, public ::testing::WithParamInterface<GiveCase> {};

TEST_P(AvatarPays, GiveMoneyLeavesTheStackInLineWithTheMoneyLeft) {
    const GiveCase c = GetParam();
    player->AddMoney(c.carriedMoney);
    player->GiveMoney(c.moneyLeft, {10.0f, 0.0f, 10.0f});
    EXPECT_EQ(player->CarriedBills(), c.carriedAfter);
    EXPECT_EQ(player->ShownBills(), c.shownAfter);
    // The shown count is read again after the bills have had time to fly, so one still in the air
    // or coming back to the stack would be noticed.
    RunFor(0.5);
    EXPECT_EQ(player->ShownBills(), c.shownAfter);
}

// With 1495 left the 299 carried bills are still above the shown limit, so the stack looks
// unchanged. With 500 left the count drops below the limit and both numbers become 100.
INSTANTIATE_TEST_SUITE_P(Cases, AvatarPays,
                         ::testing::Values(GiveCase{150, 125, 25, 25},     // 30 carried, 125 left
                                           GiveCase{1500, 1495, 299, 150},  // a new bill flies, none hidden
                                           GiveCase{1500, 500, 100, 100},
                                           GiveCase{150, 150, 30, 30}));    // nothing to spend

TEST_F(Avatar, RefreshTrimsTheStackToTheSavedMoney) {
    player->AddMoney(100);
    profile().SetMoney(40);
    player->RefreshMoneyCount();
    // 40 / 5 = 8 bills remain of the 20 that were carried.
    EXPECT_EQ(player->CarriedBills(), 8);
    EXPECT_EQ(player->ShownBills(), 8);
}

TEST_F(Avatar, ARewardBurstsOutAndLandsAsWholeBills) {
    player->GetMoneyInstance(7000);  // 150 bills of 46: the remainder is not credited
    RunFor(2.0);
    EXPECT_EQ(profile().Money(), 6900);
    // A landed reward bill counts as one carried bill whatever it is worth, so the stack grows by
    // 150 although each bill credits 46.
    EXPECT_EQ(player->CarriedBills(), 150);
    // 4 is less than one bill's worth, so nothing is credited.
    player->GetMoneyInstance(4);
    RunFor(0.5);
    EXPECT_EQ(profile().Money(), 6900);
}

class AvatarDrag : public Avatar {
protected:
    // The frame between press and move lets the press register at its own point, which becomes the
    // drag's origin. The button is still down on return; a test that needs a release sends it
    // itself.
    void Drag(glm::vec2 from, glm::vec2 to, double seconds) {
        input().MouseDown(from);
        Step();
        input().MouseMove(to);
        RunFor(seconds);
    }
    float Speed() { return player->anim->GetFloat("speed"); }
};

// Screen y grows upwards, so going from 480 to 380 is a downward drag, which moves the avatar
// towards minus z.
TEST_F(AvatarDrag, DraggingDownTurnsToYaw180AndRunsEightUnitsASecond) {
    Drag({270, 480}, {270, 380}, 1.0);
    EXPECT_NEAR(player->GetObject().LocalEulerAngles().y, 180.0f, 0.5f);
    EXPECT_NEAR(player->GetObject().Position().z, -8.0f, 0.3f);
    EXPECT_NEAR(player->GetObject().Position().x, 0.0f, 0.05f);
    EXPECT_EQ(Speed(), 1.0f);
}

TEST_F(AvatarDrag, DraggingRightFacesPlusXAtOnce) {
    // The drag lasts a single frame after the press, so the full 90 degrees must come at once
    // instead of being eased in.
    Drag({270, 480}, {300, 480}, 1.0 / 60);
    EXPECT_NEAR(player->GetObject().LocalEulerAngles().y, 90.0f, 0.5f);
}

TEST_F(AvatarDrag, ADragWithinATenthOfAPixelStaysIdle) {
    Drag({270, 480}, {270.05f, 480}, 0.5);
    EXPECT_EQ(Speed(), 0.0f);
    EXPECT_NEAR(player->GetObject().Position().z, 0.0f, 1e-3f);
}

TEST_F(AvatarDrag, AReleaseWhileMovementIsOffDoesNotLeaveTheAvatarRunning) {
    Drag({270, 480}, {270, 580}, 0.2);
    player->SetEnableMove(false);
    input().MouseUp({270, 580});
    // The release has to be noticed during these frames, while movement is off. If it were lost,
    // the old upward drag would carry on once movement is allowed again.
    Step(2);
    player->SetEnableMove(true);
    const glm::vec3 before = player->GetObject().Position();
    RunFor(0.5);
    EXPECT_NEAR(glm::length(player->GetObject().Position() - before), 0.0f, 1e-3f);
    EXPECT_FALSE(player->Pressing());
}

// The press hides the tip, posts a single unlock with the pair (-1, 0) and clears the first-tip
// flag. The test sets up the flag, the empty gate pile and the visible tip beforehand.
TEST_F(Avatar, AFirstPressWithAnEmptyGatePilePostsTheOpeningUnlock) {
    profile().SetFirstTip(true);
    profile().SetGateMoney(0);
    player->ShowTip();
    input().MouseDown({100, 100});
    Step();
    EXPECT_FALSE(player->tip->ActiveSelf());
    ASSERT_EQ(Unlocks(), 1);
    EXPECT_EQ(LastUnlock(), std::make_pair(-1, 0));
    EXPECT_FALSE(profile().FirstTip());
}

TEST_F(Avatar, HideStopsTheAvatarAndShowGivesItBack) {
    player->Hide();
    EXPECT_FALSE(player->EnableMove());
    EXPECT_FALSE(player->body->ActiveSelf());
    player->Show();
    EXPECT_TRUE(player->EnableMove());
    EXPECT_TRUE(player->body->ActiveSelf());
}

}  // namespace
}  // namespace game
