#pragma once
#include <cstdint>

namespace game {

// The event ids of the event bus; the numbers are part of the game's contract.
enum class GameEvent : std::int32_t {
    OnMoneyChange = 0,
    OnSlotUnlock = 1,
    OnBalloonAdd = 2,
    PlayBalloonGame = 3,
    EndBalloonGame = 4,
    OnStaffHire = 5,
    OnPeopleChange = 6,
    StartSpeedUp = 7,
    EndSpeedUp = 8,
    StartMoneyUp = 9,
    EndMoneyUp = 10,
    OnGameStart = 11,
    UI_First_AD_TIPS_POP = 12,
    UI_First_AD_TIPS_POP_OK = 13,
    UI_First_AD_TIPS_BACK = 14,
};

}  // namespace game
