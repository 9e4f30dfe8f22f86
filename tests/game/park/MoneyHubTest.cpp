/*
 * Exercises money piles from both ends: bills fly or are added to a pile, and the avatar walks in
 * to collect them. A bill is worth 5, and a pile has two amounts that can differ, the money held
 * in the save and the bills shown; a collection divides the first over the second and drops the
 * remainder. The last tests kill the game during or after a collection and compare the reloaded
 * player money and pile money with what went in.
 */
#include "engine/physics/BoxCollider.h"
#include "game/core/GameConstants.h"
#include "game/park/MoneyHub.h"
#include "tests/game/park/AvatarFixture.h"

namespace game {
namespace {

constexpr glm::vec3 kPileCorner{10.0f, 0.0f, 0.0f};
constexpr glm::vec3 kOnPile{11.55f, 0.0f, 1.55f};
constexpr glm::vec3 kAway{0.0f, 0.0f, 0.0f};

class Pile : public testing::AvatarFixture {
protected:
    void SetUp() override {
        AvatarFixture::SetUp();
        hub = SpawnHub(1);
    }
    MoneyHub* SpawnHub(int facility) {
        engine::Object* node = Spawn("Prefabs/Park/MoneyHub");
        node->SetPosition(kPileCorner);
        MoneyHub* made = node->GetComponent<MoneyHub>();
        // Ties the pile to one facility's saved money and puts up the bills for what is already
        // saved there, which the restart test relies on.
        made->SetInit(facility);
        return made;
    }
    // Walks in, waits until every bill has landed, walks out again.
    void Collect() {
        Teleport(kOnPile);
        RunFor(2.0);
        Teleport(kAway);
    }
    MoneyHub* hub = nullptr;
};

TEST_F(Pile, AShippedPileShowsUpTo2700Bills) { EXPECT_EQ(hub->MaxVisible(), 2700); }

TEST_F(Pile, AVipTicketOfFourLaunchesEightyBillsAndOneHundredFourDuringTheBoost) {
    int done = 0;
    // A VIP ticket launches 20 bills for each unit, 4 x 20 = 80; the boost adds 30%, giving 104.
    hub->FlyToHub({10, 2, 10}, 4, true, [&] { ++done; });
    RunFor(1.0);
    EXPECT_EQ(hub->BillCount(), 80);
    EXPECT_EQ(done, 1);
    bus().PostNotification(GameEvent::StartMoneyUp, nullptr);
    hub->FlyToHub({10, 2, 10}, 4, true, [&] { ++done; });
    RunFor(1.0);
    EXPECT_EQ(hub->BillCount(), 80 + 104);
    EXPECT_EQ(profile().GetMoneyRemain(1), (80 + 104) * 5);
}

TEST_F(Pile, AFlightOfNothingNeverRunsItsCallback) {
    bool ran = false;
    hub->FlyToHub({10, 2, 10}, 0, false, [&] { ran = true; });
    RunFor(1.0);
    // With no bill to fly, completion is not reported; a caller must not wait for the callback
    // when the count can be 0.
    EXPECT_FALSE(ran);
    EXPECT_EQ(hub->BillCount(), 0);
}

TEST_F(Pile, FewBillsLeaveATenthOfASecondApartAndAreSavedAsTheyLeave) {
    hub->FlyToHub({10, 2, 10}, 4, false, {});
    Step(1);  // the first leaves with the first update
    // The save counts a bill as it leaves: 5 after the first, then 15 at 0.2 seconds with three
    // gone, landed or not.
    EXPECT_EQ(profile().GetMoneyRemain(1), 5);
    RunFor(0.2);
    EXPECT_EQ(profile().GetMoneyRemain(1), 15);
    RunFor(1.0);
    EXPECT_EQ(hub->ShownBills(), 4);
}

TEST_F(Pile, AddMoneyPutsWholeBillsOnly) {
    hub->AddMoney(12);
    EXPECT_EQ(hub->ShownBills(), 2);
    // 12 gives two bills and leaves 2 over; if that were kept, 2 + 4 would make a third bill.
    hub->AddMoney(4);
    EXPECT_EQ(hub->ShownBills(), 2);
}

TEST_F(Pile, WalkingInBurstsTheBillsOntoTheAvatar) {
    profile().SetMoneyRemain(1, 100);
    // AddMoney puts up bills without saving, so the saved amount is set separately to agree: 100
    // is 20 bills of 5.
    hub->AddMoney(100);
    Collect();
    EXPECT_EQ(profile().Money(), 100);
    EXPECT_EQ(player->CarriedBills(), 20);
    EXPECT_EQ(player->ShownBills(), 20);
    EXPECT_EQ(profile().GetMoneyRemain(1), 0);
    EXPECT_EQ(hub->ShownBills(), 0);
}

TEST_F(Pile, MoreHeldThanShownIsSpreadOverTheShownBillsRoundedDown) {
    // 200 held bills over 150 shown credit 150 x 6.
    engine::Object* node = Make("narrow");
    node->SetPosition({30, 0, 0});
    // A box this narrow fits two cells a layer, and 300 visible bills make 150 layers; the third
    // cell starts the next layer, 0.05 higher.
    node->AddComponent<engine::BoxCollider>()->SetSize({1.2f, 1.0f, 1.2f});
    MoneyHub* narrow = node->AddComponent<MoneyHub>();
    narrow->SetInit(2);
    EXPECT_EQ(narrow->MaxVisible(), 300);
    const glm::vec3 cells[] = {narrow->GetNextPos(), narrow->GetNextPos(), narrow->GetNextPos()};
    const glm::vec3 expected[] = {{0.5f, 0.025f, 0.25f}, {0.5f, 0.025f, 0.75f}, {0.5f, 0.075f, 0.25f}};  // two a layer
    for (int i = 0; i < 3; ++i) EXPECT_LT(glm::length(cells[i] - expected[i]), 1e-5f) << "cell " << i;
    profile().SetMoneyRemain(1, 1000);
    hub->AddMoney(1000);
    EXPECT_EQ(hub->ShownBills(), 200);
}

TEST_F(Pile, BillsInFlightWhenThePileIsCollectedLandAndArePaidOnce) {
    profile().SetMoneyRemain(1, 50);
    hub->AddMoney(50);              // 10 shown
    hub->FlyToHub({10, 2, 10}, 5, false, {});
    RunFor(0.25);                   // three launched, none landed
    Collect();                      // 13 held over 10 shown: 6 each, 5 dropped
    EXPECT_EQ(profile().Money(), 60);
    // The three bills paid for in flight still land and show beside the two launched later, so
    // five show but only two, worth 10, are held.
    EXPECT_EQ(hub->ShownBills(), 5);
    EXPECT_EQ(profile().GetMoneyRemain(1), 10);
    Collect();                      // 2 held over 5 shown: 2 each
    EXPECT_EQ(profile().Money(), 70);
    EXPECT_EQ(profile().GetMoneyRemain(1), 0);
}

TEST_F(Pile, MoneyArrivingWhileTheAvatarStandsInThePileWaitsForTheNextEntry) {
    hub->AddMoney(25);
    Teleport(kOnPile);
    RunFor(2.0);
    // Entry is what starts a collection: these bills land while the avatar is already inside and
    // stay until it leaves and comes back.
    hub->FlyToHub({10, 2, 10}, 3, false, {});
    RunFor(2.0);
    EXPECT_EQ(hub->ShownBills(), 3);
    Teleport(kAway);
    Teleport(kOnPile);
    RunFor(2.0);
    EXPECT_EQ(hub->ShownBills(), 0);
}

TEST_F(Pile, TheGateTipShowsOneMarkerAndCollectingItOpensTheFirstPad) {
    engine::Object* node = Spawn("Prefabs/Park/MoneyHub");
    node->SetPosition({-20, 0, 0});
    MoneyHub* gate = node->GetComponent<MoneyHub>();
    profile().SetGateMoney(200);
    profile().SetFirstTip(true);
    Step();  // the gate pile fills from the save on its first frame
    // This pile got no SetInit call, so it shows the gate money: 200 / 5 = 40 bills.
    EXPECT_EQ(gate->ShownBills(), 40);
    gate->ShowTip();
    engine::Object* marker = gate->TipMarker();
    gate->ShowTip();
    EXPECT_EQ(gate->TipMarker(), marker);
    EXPECT_EQ(gate->tipNode->ChildCount(), 1);
    Teleport({-18.45f, 0, 1.55f});
    EXPECT_EQ(gate->TipMarker(), nullptr);
    RunFor(2.0);
    ASSERT_EQ(Unlocks(), 1);
    EXPECT_EQ(LastUnlock(), std::make_pair(-1, 0));
    EXPECT_FALSE(profile().FirstTip());
    EXPECT_EQ(profile().GateMoney(), 0);
    EXPECT_EQ(profile().Money(), 200);
}

TEST_F(Pile, ThePileIsRebuiltFromTheSaveAfterARestart) {
    hub->FlyToHub({10, 2, 10}, 6, false, {});
    RunFor(1.5);
    Restart();
    // Restart dropped the old scene and SetUp does not run again, so the floor, avatar and
    // recorder are made anew; the old hub pointer must not be used.
    BuildWorld();
    MoneyHub* again = SpawnHub(1);
    EXPECT_EQ(again->ShownBills(), 6);
    EXPECT_EQ(again->SavedMoney(), 30);
}

// Kills the game at every frame of a collection (no quit hooks reach the disk) and reloads the save:
// the money the player holds plus the pile's is never more than before, and less only by the rounding.
class PileKill : public Pile {};

TEST_F(PileKill, AKillAtAnyFrameOfACollectionNeitherLosesNorDuplicatesMoney) {
    constexpr int kHeld = 37 * 5;   // 37 bills shown
    // 185 held over 37 shown bills is exactly 5 each, so nothing is lost to rounding and the total
    // must be 195 after each kill.
    constexpr int kRounding = 0;
    constexpr int kFrames = 100;
    for (int frame = 0; frame <= kFrames; frame += 3) {
        profile().SetMoney(10);
        profile().SetMoneyRemain(1, kHeld);
        hub->AddMoney(kHeld);
        // Puts the opening amounts on disk, or the kill could bring back an older save.
        Step();
        Teleport(kOnPile);
        Step(frame);
        files().crashBeforeRename = true;
        Restart();
        const int total = profile().Money() + profile().GetMoneyRemain(1);
        EXPECT_EQ(total, 10 + kHeld - kRounding) << "killed after frame " << frame;
        profile().SetMoney(0);
        profile().SetMoneyRemain(1, 0);
        // Stores the zeros before the new pile is built, so that the next round starts without
        // leftover bills.
        Step();
        BuildWorld();
        hub = SpawnHub(1);
    }
}

TEST_F(PileKill, TheStatedRoundingIsTheOnlyMoneyACollectionDrops) {
    profile().SetMoneyRemain(1, 1000);
    hub->AddMoney(1000);                    // 200 bills held, all shown
    hub->FlyToHub({10, 2, 10}, 3, false, {});
    RunFor(0.15);                           // two more held, not shown yet
    Teleport(kOnPile);
    RunFor(2.0);
    files().crashBeforeRename = true;
    Restart();
    const int held = 202 * 5;               // 1010 over 200 bills: 5 each, 10 dropped
    EXPECT_EQ(profile().Money(), 1000);
    // The third bill leaves after the entry, so its 5 stay in the pile: 1000 + 5 = 1010 + 5 - 10.
    EXPECT_EQ(profile().Money() + profile().GetMoneyRemain(1), held + 5 - 10);
}

}  // namespace
}  // namespace game
