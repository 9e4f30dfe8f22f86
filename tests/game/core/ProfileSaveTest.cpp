/*
 * Drives the saved profile through the preference store: a test writes or plants stored text,
 * relaunches, and reads the values back through a new Profile. The later tests cover the order of
 * event and store when money changes, how many disk writes one frame makes, and the two on/off
 * settings, which live under their own keys outside the record.
 */
#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"
#include "engine/testing/EngineFixture.h"
#include "game/core/EventManager.h"
#include "game/core/Profile.h"
#include "game/core/UserSettings.h"

namespace game {
namespace {

using engine::Prefs;

class ProfileSave : public engine::testing::EngineFixture {
protected:
    // What a relaunch sees: the store on disk, a new engine, a new profile.
    Profile& Relaunch() {
        // Stored changes reach the disk as a frame runs, as the burst test below counts, so one
        // frame passes before the engine is replaced.
        Step();
        Restart();
        return *Profile::Instance();
    }
    // Replaces the whole stored record and relaunches; a Profile reference taken before the call
    // belongs to the old engine and must not be used after it.
    Profile& LoadFrom(const std::string& stored) {
        Prefs::SetString(Profile::saveKey, stored);
        return Relaunch();
    }
};

TEST_F(ProfileSave, FirstStartIsAFreshRecordAndTheFirstWriteStoresItWhole) {
    Profile& p = *Profile::Instance();
    EXPECT_EQ(p.Level(), 1);
    EXPECT_EQ(p.BalloonCount(), 2);
    EXPECT_EQ(p.GateMoney(), 200);
    EXPECT_EQ(p.OwnBus(), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(p.GetFacilityRemain(13, 2), -1);
    EXPECT_EQ(p.GetStaffState(0, 0), -1);
    EXPECT_TRUE(p.FirstTip());
    EXPECT_FALSE(p.InPark());
    EXPECT_FALSE(Prefs::HasKey(Profile::saveKey));

    // Level is already 1, so this shows that a setter stores the full record even when the value
    // does not change.
    p.SetLevel(1);
    EXPECT_EQ(Prefs::GetString(Profile::saveKey), UserData().ToJson());
}

TEST_F(ProfileSave, EveryFieldSurvivesARelaunch) {
    Profile& p = *Profile::Instance();
    p.SetLevel(9);
    p.SetMoney(1234);
    p.SetInPark(true);
    p.SetBusUnlockProgress(0.75f);
    p.SetFacilityRemain(2, 1, 900);
    p.SetStaffState(4, 2, 1);
    p.SetMoneyRemain(13, 55);
    // This writes straight into the array, past any setter, so SaveData has to follow for it to be
    // stored.
    p.OwnBus()[3] = 1;
    p.SaveData();
    Profile& again = Relaunch();
    EXPECT_EQ(again.Level(), 9);
    EXPECT_EQ(again.Money(), 1234);
    EXPECT_TRUE(again.InPark());
    EXPECT_FLOAT_EQ(again.BusUnlockProgress(), 0.75f);
    EXPECT_EQ(again.GetFacilityRemain(2, 1), 900);
    EXPECT_EQ(again.GetStaffState(4, 2), 1);
    EXPECT_EQ(again.GetMoneyRemain(13), 55);
    EXPECT_EQ(again.OwnBus()[3], 1);
}

TEST_F(ProfileSave, AFiveBusRecordWidensBothBusArraysKeepingWhatWasOwned) {
    Profile& p = LoadFrom(R"({"level":3,"ownBus":[1,1,0,1,0],"isCanBuyBus":[0,0,0,0,0]})");
    EXPECT_EQ(p.OwnBus(), (std::vector<int>{1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Buses 0, 1 and 3 are owned, so they become buyable too although the stored buy list held
    // only zeros; entries 5 to 13 are filled with 0.
    EXPECT_EQ(p.IsCanBuyBus(), (std::vector<int>{1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(p.Level(), 3);
    // Nothing is written back until the next change.
    EXPECT_EQ(Prefs::GetString(Profile::saveKey), R"({"level":3,"ownBus":[1,1,0,1,0],"isCanBuyBus":[0,0,0,0,0]})");
}

TEST_F(ProfileSave, AFiveBusRecordWithAFullBuyListSetsTheOwnedEntries) {
    // The buy list already has its 14 entries here, so marking owned buses must not depend on that
    // list being short.
    Profile& p = LoadFrom(R"({"ownBus":[1,1,0,1,0],"isCanBuyBus":[0,0,0,0,0,0,0,0,0,0,0,0,0,0]})");
    EXPECT_EQ(p.IsCanBuyBus(), (std::vector<int>{1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(ProfileSave, ARecordWithoutStaffStateLoadsEveryStaffStateHidden) {
    Profile& p = LoadFrom(R"({"level":5,"money":70})");
    EXPECT_EQ(p.Money(), 70);
    for (int f = 0; f < 14; ++f)
        for (int s = 0; s < 3; ++s) EXPECT_EQ(p.GetStaffState(f, s), -1);
}

TEST_F(ProfileSave, NullLoadsAFreshRecordQuietly) {
    Profile& p = LoadFrom("null");
    EXPECT_EQ(p.Data().ToJson(), UserData().ToJson());
    EXPECT_FALSE(Prefs::HasKey(Profile::badSaveKey));
    EXPECT_EQ(CountLogged(engine::LogKind::Error), 0);
}

TEST_F(ProfileSave, GarbageIsKeptAsideBeforeAFreshRecordReplacesIt) {
    // Cut-off text, text that is no JSON, and valid JSON with one wrong type: in the last, the
    // readable money of 900 is dropped too, since a refused record is not used in part.
    for (const char* garbage : {"{\"level\":", "not json at all", R"({"level":"x","money":900})"}) {
        Profile& p = LoadFrom(garbage);
        EXPECT_EQ(p.Data().ToJson(), UserData().ToJson()) << garbage;
        EXPECT_EQ(Prefs::GetString(Profile::badSaveKey), garbage);
        EXPECT_TRUE(LogContains("user.dat.bad", engine::LogKind::Error));
        // This write replaces the unreadable text under the main key; the copy under badSaveKey
        // must outlive it and the relaunch.
        p.SetMoney(5);
        Profile& after = Relaunch();
        EXPECT_EQ(after.Money(), 5);
        EXPECT_EQ(Prefs::GetString(Profile::badSaveKey), garbage);
        // Clears the kept copy and the log, so that the next round's checks can only pass on what
        // that round does.
        Prefs::DeleteAll();
        ClearLog();
    }
}

TEST_F(ProfileSave, IndicesOutOfRangeReadTheDefaultAndWriteNothing) {
    // Loaded arrays keep their short length, so facility 1 is out of range here although a fresh
    // record has 14 rows.
    Profile& p = LoadFrom(R"({"moneyRemain":[1,2],"facilityRemain":[[0,0]]})");
    Step();
    const std::string before = Prefs::GetString(Profile::saveKey);
    EXPECT_EQ(p.GetMoneyRemain(5), 0);
    EXPECT_EQ(p.GetFacilityRemain(0, 2), -1);
    EXPECT_EQ(p.GetFacilityRemain(-1, 0), -1);
    EXPECT_EQ(p.GetStaffState(14, 0), -1);
    p.SetMoneyRemain(-1, 9);
    p.SetStaffState(0, 3, 1);
    p.SetFacilityRemain(1, 0, 7);
    EXPECT_EQ(Prefs::GetString(Profile::saveKey), before);
    // Four reads and three writes above are out of range, one error each.
    EXPECT_EQ(CountLogged(engine::LogKind::Error), 7);
    EXPECT_EQ(p.GetFacilityRemain(0, 1), 0);
}

class MoneyWatcher : public engine::Component {
public:
    // Both members start at values the test rejects, so a listener that never runs fails it.
    int seen = -1;
    bool storeHadIt = true;
    void OnMoney(GameEvent, engine::Component*, const std::any&) {
        seen = Profile::Instance()->Money();
        // The trailing comma keeps 77 from matching a longer number such as 770.
        storeHadIt = Prefs::GetString(Profile::saveKey).find("\"money\":77,") != std::string::npos;
    }
};

TEST_F(ProfileSave, WritingMoneyPostsBeforeTheStoreHoldsTheNewValue) {
    auto* watcher = Make("w")->AddComponent<MoneyWatcher>();
    EventManager::Instance()->AddListener(GameEvent::OnMoneyChange, Listener(watcher, &MoneyWatcher::OnMoney));
    Profile::Instance()->SetMoney(77);
    EXPECT_EQ(watcher->seen, 77);
    EXPECT_FALSE(watcher->storeHadIt);
    EXPECT_NE(Prefs::GetString(Profile::saveKey).find("\"money\":77,"), std::string::npos);
}

TEST_F(ProfileSave, ABurstOf150MoneyWritesInOneFrameReachesTheDiskOnce) {
    Profile& p = *Profile::Instance();
    Step();
    const int before = store().DiskWrites();
    for (int i = 1; i <= 150; ++i) p.SetMoney(p.Money() + 5);
    Step();
    EXPECT_EQ(store().DiskWrites(), before + 1);
    EXPECT_EQ(Relaunch().Money(), 750);
}

struct SwitchCase {
    bool present;
    int stored;
    bool on;
};

TEST_F(ProfileSave, SwitchesAreOnAboveZeroAndWhenAbsent) {
    for (auto [present, stored, on] :
         {SwitchCase{false, 0, true}, SwitchCase{true, 0, false}, SwitchCase{true, -1, false},
          SwitchCase{true, 1, true}, SwitchCase{true, 5, true}}) {
        Prefs::DeleteAll();
        if (present) Prefs::SetInt(UserSettings::voiceKey, stored);
        if (present) Prefs::SetInt(UserSettings::vibrationKey, stored);
        EXPECT_EQ(UserSettings::Instance()->VoiceOn(), on) << stored;
        EXPECT_EQ(UserSettings::Instance()->VibrationOn(), on) << stored;
    }
    UserSettings::Instance()->SetVoiceOn(false);
    EXPECT_EQ(Prefs::GetInt(UserSettings::voiceKey), 0);
    UserSettings::Instance()->SetVoiceOn(true);
    EXPECT_EQ(Prefs::GetInt(UserSettings::voiceKey), 1);
}

}  // namespace
}  // namespace game
