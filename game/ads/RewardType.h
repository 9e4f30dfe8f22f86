#pragma once
#include <string_view>

namespace game {

// Why a rewarded ad is asked for. The placement only labels the analytics events; what a reward
// grants is the caller's callback.
enum class RewardType {
    Null = 0,
    GetMoney = 1,
    DoubleMoney = 2,
    Upgrade = 3,
    GetSkin = 4,
    Revive = 5,
    SkinProgress = 6,
    Test = 7,
    GetItem = 8,
    GetSpeed = 9,
    GetVIP = 10,
    ChangeCar = 11,
    AddPerson = 12,
};

// The placement name sent with the rewarded ad's analytics events; empty for Null and for any
// value outside the enumeration.
std::string_view RewardPlacement(RewardType type);

}  // namespace game
