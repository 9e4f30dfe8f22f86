#pragma once
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/core/UserData.h"

namespace game {

// The player's progress: loaded once from the store when first reached, written back whole after every
// change. Indices come from callers and, through the save, from disk: one out of range reads as the
// field's default and writes nothing, with an error logged.
class Profile : public Singleton<Profile> {
public:
    static constexpr const char* saveKey = "user.dat";
    // Where an unreadable record is kept before a fresh one replaces it, so it can still be recovered.
    static constexpr const char* badSaveKey = "user.dat.bad";

    void Awake() override;

    int Level() const { return data.level; }
    void SetLevel(int value);
    int BalloonCount() const { return data.balloonCount; }
    void SetBalloonCount(int value);
    int useBusModel() const { return data.useBusModel; }
    void SetUseBusModel(int value);
    int PeopleCount() const { return data.peopleCount; }
    void SetPeopleCount(int value);  // posts OnPeopleChange, then saves
    int Money() const { return data.money; }
    void SetMoney(int value);  // posts OnMoneyChange, then saves
    int GateMoney() const { return data.gateMoney; }
    void SetGateMoney(int value);
    bool InPark() const { return data.inPark; }
    void SetInPark(bool value);
    float BusUnlockProgress() const { return data.busUnlockProgress; }
    void SetBusUnlockProgress(float value);
    // The stored arrays themselves: a caller that changes entries calls SaveData afterwards.
    std::vector<int>& OwnBus() { return data.ownBus; }
    void SetOwnBus(std::vector<int> value);
    std::vector<int>& IsCanBuyBus() { return data.isCanBuyBus; }
    void SetIsCanBuyBus(std::vector<int> value);
    bool FirstTip() const { return data.firstTip; }
    void SetFirstTip(bool value);

    int GetFacilityRemain(int facility, int order) const;
    void SetFacilityRemain(int facility, int order, int value);
    int GetStaffState(int facility, int slot) const;
    void SetStaffState(int facility, int slot, int value);
    int GetMoneyRemain(int facility) const;
    void SetMoneyRemain(int facility, int value);

    void SaveData();

    const UserData& Data() const { return data; }

private:
    void Load();
    template <class T>
    void Write(T& field, T value) {
        field = std::move(value);
        SaveData();
    }
    static void Migrate(UserData& record);

    UserData data;
    std::string text;  // the rendered record, kept to reuse its buffer
};

}  // namespace game
