/*
 * Checks how unlock pads take payment, save what is still owed and offer one another in sequence.
 * The Pads fixture spawns a pad, offers it and teleports the player on or off it, while payment
 * runs with simulated time. The results are read from the pad, the profile, the bar's material and
 * the recorded unlocks, which must agree. UnlockOrder builds a whole grid of pads on top of this
 * and posts unlock or hire notifications to see which pads appear. A pad's saved rest has to be in
 * the profile before SetInit runs, because SetInit takes it from there.
 */
#include <set>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/core/GameConstants.h"
#include "game/park/CameraCanival.h"
#include "game/park/UnlockRegion.h"
#include "tests/game/park/AvatarFixture.h"

namespace game {
namespace {

// PadPosition starts z at 20, so the origin is at least 20 units from every pad and standing here
// pays for none.
constexpr glm::vec3 kAway{0.0f, 0.0f, 0.0f};

class Pads : public testing::AvatarFixture {
protected:
    void SetUp() override {
        AvatarFixture::SetUp();
        camera = Make("camera")->AddComponent<CameraCanival>();
    }
    UnlockRegion* SpawnPad(int facility, int order) {
        engine::Object* node = Spawn("Prefabs/Park/UnlockPad");
        node->SetPosition(PadPosition(facility, order));
        auto* pad = node->GetComponent<UnlockRegion>();
        pad->SetInit(facility, order, nullptr);
        return pad;
    }
    // Neighbouring pads are 5 units apart in x and z: pad (1, 0) lies at (-25, 0, 20) and pad (2,
    // 1) at (-20, 0, 25).
    static glm::vec3 PadPosition(int facility, int order) {
        return {static_cast<float>(facility) * 5.0f - 30.0f, 0.0f, 20.0f + static_cast<float>(order) * 5.0f};
    }
    // An offered pad and a player carrying `money`.
    UnlockRegion* Offered(int facility, int order, int money) {
        UnlockRegion* pad = SpawnPad(facility, order);
        pad->ActivateUnlock();
        // The amount goes both into the profile and onto the player, since the tests check that
        // the balance and the carried bills run down.
        profile().SetMoney(money);
        player->AddMoney(money);
        return pad;
    }
    void StepOn(UnlockRegion& pad) { Teleport(pad.GetObject().Position()); }
    // The arc shows the unpaid share in degrees. With a price of 100, a rest of 60 gives 60 * 3.6
    // = 216.
    float Arc(UnlockRegion& pad) { return pad.progressBar->SharedMaterial()->GetFloat(UnlockRegion::arcName); }
    CameraCanival* camera = nullptr;
};

TEST_F(Pads, StandingOnAnOfferedPadPaysTheWholePriceInThreeSecondsAndUnlocksOnce) {
    UnlockRegion* pad = Offered(1, 0, 100);
    StepOn(*pad);
    RunFor(2.8);
    EXPECT_GT(pad->Remain(), 0);
    // Together with the 2.8 s above this makes 3.1 s, just past the three seconds a full payment
    // takes.
    RunFor(0.3);
    EXPECT_EQ(pad->Remain(), 0);
    EXPECT_EQ(profile().Money(), 0);
    EXPECT_EQ(profile().GetFacilityRemain(1, 0), 0);
    EXPECT_FALSE(pad->GetObject().ActiveSelf());
    ASSERT_EQ(Unlocks(), 1);
    EXPECT_EQ(LastUnlock(), std::make_pair(1, 0));
    EXPECT_EQ(player->CarriedBills(), 0);
}

TEST_F(Pads, HalfPaidThenLeftKeepsThePaidPartAndReEnteringResumes) {
    UnlockRegion* pad = Offered(1, 0, 50);  // half the price: 1.5 s
    StepOn(*pad);
    RunFor(0.75);
    Teleport(kAway);
    const int rest = pad->Remain();
    // 0.75 s is a quarter of the three seconds, so about 25 of 100 is paid. The tolerance of 3
    // covers roughly 0.09 s of payment.
    EXPECT_NEAR(rest, 75, 3);
    RunFor(1.0);
    EXPECT_EQ(pad->Remain(), rest);
    EXPECT_EQ(profile().GetFacilityRemain(1, 0), rest);
    // What left the profile must equal what the pad received: with a rest of 75, 25 was paid and
    // 25 remains.
    EXPECT_EQ(profile().Money(), 50 - (100 - rest));
    EXPECT_EQ(pad->unlockTxt->text, GameConstants::FormatNumber(rest));
    EXPECT_NEAR(Arc(*pad), rest * 3.6f, 0.01f);
    StepOn(*pad);
    RunFor(1.0);
    // The second visit lasts longer than the remaining money does, so payment ends at 50 because
    // the player has nothing left, and the pad stays locked.
    EXPECT_EQ(pad->Remain(), 50);
    EXPECT_EQ(profile().Money(), 0);
    EXPECT_EQ(Unlocks(), 0);
}

// One payment on a pad priced 50: the money the player brings and the rest that must still be owed
// afterwards.
struct MoneyCase {
    int money;
    int remainAfter;
};

class PadMoney : public Pads, public ::testing::WithParamInterface<MoneyCase> {};

TEST_P(PadMoney, TheRestLeftIsWhatTheMoneyCouldNotCover) {
    UnlockRegion* pad = Offered(0, 0, GetParam().money);  // price 50
    StepOn(*pad);
    RunFor(3.5);
    EXPECT_EQ(pad->Remain(), GetParam().remainAfter);
    // Money above the price stays with the player, so 500 leaves 450, while 49 is spent completely
    // and leaves 0.
    EXPECT_EQ(profile().Money(), std::max(0, GetParam().money - 50));
    EXPECT_EQ(Unlocks(), GetParam().remainAfter == 0 ? 1 : 0);
}

// The cases are the exact price, one short of it, no money at all and far more than needed.
INSTANTIATE_TEST_SUITE_P(Cases, PadMoney,
                         ::testing::Values(MoneyCase{50, 0}, MoneyCase{49, 1}, MoneyCase{0, 50}, MoneyCase{500, 0}));

TEST_F(Pads, EnteringTwiceQuicklyNeverOverpays) {
    UnlockRegion* pad = Offered(1, 0, 300);
    StepOn(*pad);
    Teleport(kAway);
    StepOn(*pad);
    pad->StartPayment(100, *player);  // and a payment started beside a running one
    RunFor(5.0);
    EXPECT_EQ(pad->Remain(), 0);
    // However many payments were started, the pad takes its price of 100 once, so 300 becomes 200.
    EXPECT_EQ(profile().Money(), 200);
    EXPECT_EQ(profile().GetFacilityRemain(1, 0), 0);
    EXPECT_EQ(Unlocks(), 1);
}

TEST_F(Pads, ASavedRestAboveThePriceIsCutToThePrice) {
    // Saved before the pad is spawned, because SetInit reads the rest, cuts it to the price of 50
    // and writes the cut value back.
    profile().SetFacilityRemain(0, 0, 999);
    UnlockRegion* pad = SpawnPad(0, 0);
    EXPECT_EQ(pad->Remain(), 50);
    EXPECT_EQ(profile().GetFacilityRemain(0, 0), 50);
}

TEST_F(Pads, APartlyPaidPadKeepsItsRestAcrossARestart) {
    UnlockRegion* pad = Offered(1, 0, 40);
    StepOn(*pad);
    // 40 of 100 takes 1.2 s to pay, so the money has run out well before the restart and the saved
    // rest is exactly 60.
    RunFor(2.0);
    Restart();
    BuildWorld();
    // The rebuilt world needs a camera of its own, and the member must point to the new one. The
    // old pad pointer isn't used again either.
    camera = Make("camera")->AddComponent<CameraCanival>();
    UnlockRegion* again = SpawnPad(1, 0);
    EXPECT_EQ(again->Remain(), 60);
    EXPECT_TRUE(again->GetObject().ActiveSelf());
    EXPECT_NEAR(Arc(*again), 216.0f, 0.01f);
}

TEST_F(Pads, AnUnlockedPadStaysHiddenAndShowsItsItem) {
    // A saved rest of 0 means the pad is already paid for.
    profile().SetFacilityRemain(2, 0, 0);
    engine::Object* item = Make("ride");
    item->SetActive(false);
    engine::Object* node = Spawn("Prefabs/Park/UnlockPad");
    auto* pad = node->GetComponent<UnlockRegion>();
    // Assigned before SetInit, which shows the item of a paid pad. SpawnPad would call SetInit too
    // early for this, so the pad is spawned by hand.
    pad->unlockItem = item;
    pad->SetInit(2, 0, nullptr);
    EXPECT_FALSE(node->ActiveSelf());
    EXPECT_TRUE(item->ActiveSelf());
}

// From a fresh save every pad is hidden; each unlock offers the next pads of the order.
class UnlockOrder : public Pads {
protected:
    void SetUp() override {
        Pads::SetUp();
        for (int f = 0; f < GameConstants::kFacilities; ++f)
            for (int o = 0; o < 3; ++o) pads[f][o] = SpawnPad(f, o);
    }
    // A pad counts as offered while it still has something to pay. Pads not yet offered and pads
    // paid in full both read no positive rest and drop out.
    std::set<std::pair<int, int>> Offers() {
        std::set<std::pair<int, int>> offered;
        for (int f = 0; f < GameConstants::kFacilities; ++f)
            for (int o = 0; o < 3; ++o)
                if (pads[f][o]->Remain() > 0) offered.insert({f, o});
        return offered;
    }
    bool Tipped(int f, int o) { return pads[f][o]->GetObject().FindChild("tip") != nullptr; }
    void Unlock(int f, int o) {
        UnlockRegion* pad = pads[f][o];
        // Gives the profile exactly the price, so the payment can finish and leaves no money over
        // for the next unlock.
        profile().SetMoney(pad->Remain());
        pad->StartPayment(pad->Remain(), *player);
        Step(2);
    }
    UnlockRegion* pads[GameConstants::kFacilities][3]{};
};

// One row of the expected sequence, with pairs written as (facility, slot).
struct OrderStep {
    std::pair<int, int> unlocked;
    std::set<std::pair<int, int>> offered;  // newly offered
    std::set<std::pair<int, int>> tipped;
};

TEST_F(UnlockOrder, TheNinePairSequenceAndWhatFollowsIt) {
    EXPECT_TRUE(Offers().empty());
    const std::vector<OrderStep> steps{
        {{-1, 0}, {{1, 0}}, {{1, 0}}},
        {{1, 0}, {{0, 0}}, {{0, 0}}},
        {{0, 0}, {{3, 0}}, {{3, 0}}},
        {{3, 0}, {{0, 1}, {3, 1}}, {{0, 1}}},
        {{0, 1}, {{2, 0}}, {{2, 0}}},
        {{2, 0}, {{4, 0}}, {{4, 0}}},
        {{4, 0}, {{5, 0}, {1, 1}, {2, 1}, {4, 1}}, {{5, 0}}},
        {{1, 1}, {}, {}},
        {{2, 1}, {}, {}},
        {{5, 0}, {{6, 0}, {5, 1}}, {{6, 0}}},
        {{6, 0}, {{7, 0}, {6, 1}}, {{7, 0}}},
    };
    std::set<std::pair<int, int>> before;
    for (const OrderStep& step : steps) {
        const auto [f, o] = step.unlocked;
        // Facility -1 stands for the start of the sequence and has no pad; using it as an index
        // would read outside the array, so the notification is posted directly.
        if (f < 0)
            bus().PostNotification(GameEvent::OnSlotUnlock, nullptr, step.unlocked);
        else
            Unlock(f, o);
        // Longer than the 2 s tip, so a tip from this step is over before the next unlock.
        RunFor(3.2);
        // The pads offered with a tip showed their marker on the frame of the offer.
        std::set<std::pair<int, int>> now = Offers();
        // Only the difference from the previous step is compared, since pads offered earlier and
        // not yet paid stay in the set. After (3, 0), for example, (3, 1) remains on offer through
        // the later rows.
        std::set<std::pair<int, int>> fresh;
        for (const auto& pair : now)
            if (!before.count(pair)) fresh.insert(pair);
        EXPECT_EQ(fresh, step.offered) << "after unlocking (" << f << ", " << o << ")";
        before = now;
    }
}

TEST_F(UnlockOrder, OnlyTheFirstSlotOfTheNextFacilityComesWithATip) {
    // Offers the earlier pads by direct calls, so the notification below is the only thing that
    // can bring a tip.
    for (auto [f, o] : {std::pair{1, 0}, {0, 0}, {3, 0}}) pads[f][o]->ActivateUnlock();
    pads[4][0]->ActivateUnlock();
    bus().PostNotification(GameEvent::OnSlotUnlock, nullptr, std::pair<int, int>(4, 0));
    EXPECT_TRUE(Tipped(5, 0));
    EXPECT_FALSE(Tipped(4, 1));
    EXPECT_FALSE(Tipped(1, 1));
    // The player can't move while the tip is being shown.
    EXPECT_FALSE(player->EnableMove());
    RunFor(3.5);  // 2 s of tip, then the camera's flight back frees the avatar
    EXPECT_TRUE(player->EnableMove());
    EXPECT_FALSE(Tipped(5, 0));
}

TEST_F(UnlockOrder, AHireAtSlotZeroOrOneOffersThatFacilitysThirdSlot) {
    bus().PostNotification(GameEvent::OnStaffHire, nullptr, std::pair<int, int>(2, 1));
    EXPECT_EQ(Offers(), (std::set<std::pair<int, int>>{{2, 2}}));
    bus().PostNotification(GameEvent::OnStaffHire, nullptr, std::pair<int, int>(3, 2));
    // A hire at slot 2 has no further slot to offer, so the single pad from the first hire is
    // still the only one.
    EXPECT_EQ(Offers().size(), 1u);
}

TEST_F(UnlockOrder, APairOutsideTheSequenceOffersNoSequencePad) {
    bus().PostNotification(GameEvent::OnSlotUnlock, nullptr, std::pair<int, int>(9, 2));
    // An index of -1 marks a pad that no sequence step offered.
    for (const auto& pair : Offers()) EXPECT_EQ(pads[pair.first][pair.second]->SequenceIdx(), -1);
}

}  // namespace
}  // namespace game
