/*
 * Holds the player's record in memory and rewrites it whole to the preferences store after a
 * change. Awake loads it once: defaults first, then the stored JSON, which is parsed into a
 * separate record, migrated and only then moved into place. Setters change the field and end in
 * SaveData. The indexed accessors first resolve their position through Cell or Entry, so a bad
 * index never reaches the arrays.
 */
#include "game/core/Profile.h"

#include <exception>

#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "game/core/EventManager.h"

namespace game {
namespace {

// The entry at (row, column) of a grid, or none when either index is outside what the record holds.
template <class Grid>
auto* Cell(Grid& grid, int row, int column, const char* field) {
    using Entry = std::remove_reference_t<decltype(grid[0][0])>;
    // The sign is tested before each cast, since -1 as a size_t would be huge, and the row before
    // the column, since grid[row] must exist before its size is read.
    if (row >= 0 && static_cast<std::size_t>(row) < grid.size() && column >= 0 &&
        static_cast<std::size_t>(column) < grid[row].size())
        return &grid[row][column];
    engine::Log::Error("{}[{}][{}] is outside the saved record", field, row, column);
    return static_cast<Entry*>(nullptr);
}

// The one-index counterpart of Cell. A const list yields a pointer to const, so getters and
// setters share it.
template <class List>
auto* Entry(List& list, int index, const char* field) {
    using Value = std::remove_reference_t<decltype(list[0])>;
    if (index >= 0 && static_cast<std::size_t>(index) < list.size()) return &list[index];
    engine::Log::Error("{}[{}] is outside the saved record", field, index);
    return static_cast<Value*>(nullptr);
}

// Skips the event when there is no event manager, so the calling setter still goes on to save.
void Post(GameEvent id, engine::Component* sender) {
    if (EventManager* events = EventManager::Instance()) events->PostNotification(id, sender);
}

}  // namespace

ENGINE_REGISTER_COMPONENT(Profile);

void Profile::Awake() { Load(); }

void Profile::Load() {
    data = UserData();
    if (!engine::Prefs::HasKey(saveKey)) return;
    const std::string stored = engine::Prefs::GetString(saveKey);
    try {
        // Parsing into a local record means a failure or exception partway leaves the defaults set
        // above untouched.
        UserData read;
        std::string error;
        if (!UserData::FromJson(stored, read, error)) {
            // Copied aside now because the next SaveData overwrites saveKey.
            engine::Prefs::SetString(badSaveKey, stored);
            engine::Log::Error("the saved record '{}' cannot be read ({}); kept as '{}', starting from a fresh one",
                               saveKey, error, badSaveKey);
            return;
        }
        Migrate(read);
        data = std::move(read);
    } catch (const std::exception& e) {
        engine::Log::Error("loading the saved record failed: {}", e.what());
    }
}

void Profile::Migrate(UserData& record) {
    // Records of the five-bus game: widen both bus arrays to every model, keeping what was owned.
    constexpr std::size_t kOldModels = 5;
    // The array's length serves as the version mark: a record with any other number of entries is
    // left unchanged.
    if (record.ownBus.size() != kOldModels) return;
    // Copied first, because the assign below wipes the old values.
    const std::vector<int> old = record.ownBus;
    record.ownBus.assign(GameConstants::kBusModels, 0);
    record.ownBus[0] = 1;
    if (record.isCanBuyBus.size() < static_cast<std::size_t>(GameConstants::kBusModels))
        record.isCanBuyBus.resize(GameConstants::kBusModels, 0);
    // An owned bus also becomes buyable, while an unowned one keeps its flag: old values {1, 0, 1,
    // 0, 0} leave models 0 and 2 owned and set isCanBuyBus for both. Owned entries from index 5 on
    // stay 0.
    for (std::size_t i = 0; i < kOldModels; ++i) {
        record.ownBus[i] = old[i];
        if (old[i] == 1) record.isCanBuyBus[i] = 1;
    }
}

void Profile::SaveData() {
    try {
        // AppendJson adds to the end of the buffer, so the previous record must be cleared first.
        text.clear();
        data.AppendJson(text);
        engine::Prefs::SetString(saveKey, text);
    } catch (const std::exception& e) {
        // A failed save is only logged; the change stays in memory and goes out with the next
        // successful save.
        engine::Log::Error("saving the record failed: {}", e.what());
    }
}

void Profile::SetLevel(int value) { Write(data.level, value); }
void Profile::SetBalloonCount(int value) { Write(data.balloonCount, value); }

void Profile::SetUseBusModel(int value) { Write(data.useBusModel, value); }

void Profile::SetPeopleCount(int value) {
    // Set before the event is posted, so a listener that reads PeopleCount gets the new value.
    // SetMoney keeps the same order.
    data.peopleCount = value;
    Post(GameEvent::OnPeopleChange, this);
    SaveData();
}

void Profile::SetMoney(int value) {
    data.money = value;
    Post(GameEvent::OnMoneyChange, this);
    SaveData();
}

void Profile::SetGateMoney(int value) { Write(data.gateMoney, value); }

void Profile::SetInPark(bool value) { Write(data.inPark, value); }

void Profile::SetBusUnlockProgress(float value) { Write(data.busUnlockProgress, value); }

void Profile::SetOwnBus(std::vector<int> value) { Write(data.ownBus, std::move(value)); }

void Profile::SetIsCanBuyBus(std::vector<int> value) { Write(data.isCanBuyBus, std::move(value)); }

void Profile::SetFirstTip(bool value) { Write(data.firstTip, value); }

// Gives -1 for a position outside the record, as GetStaffState does, whereas GetMoneyRemain gives
// 0.
int Profile::GetFacilityRemain(int facility, int order) const {
    const int* entry = Cell(data.facilityRemain, facility, order, "facilityRemain");
    return entry ? *entry : -1;
}

void Profile::SetFacilityRemain(int facility, int order, int value) {
    // A null entry skips the save as well as the write.
    if (int* entry = Cell(data.facilityRemain, facility, order, "facilityRemain"))
        Write(*entry, value);
}

int Profile::GetStaffState(int facility, int slot) const {
    const int* entry = Cell(data.staffState, facility, slot, "staffState");
    return entry ? *entry : -1;
}

void Profile::SetStaffState(int facility, int slot, int value) {
    if (int* entry = Cell(data.staffState, facility, slot, "staffState"))
        Write(*entry, value);
}

int Profile::GetMoneyRemain(int facility) const {
    const int* entry = Entry(data.moneyRemain, facility, "moneyRemain");
    return entry ? *entry : 0;
}

void Profile::SetMoneyRemain(int facility, int value) {
    if (int* entry = Entry(data.moneyRemain, facility, "moneyRemain"))
        Write(*entry, value);
}

}  // namespace game
