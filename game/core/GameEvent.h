#pragma once
#include <cstdint>

namespace game {

// The event ids of the event bus; the numbers are part of the game's contract. Each line says what the
// payload holds (read it with std::any_cast of that type) and who posts it. The sender is the posting
// component unless a line says otherwise.
enum class GameEvent : std::int32_t {
    OnMoneyChange = 0,    // none; the profile's Money write, after the new sum is stored
    OnSlotUnlock = 1,     // std::pair<int, int> (facility index, order index); an unlock pad when paid,
                          // and (-1, 0) from the opening money tip (the avatar's hint, the gate pile)
    OnBalloonAdd = 2,     // int, the balloons to add (GameConstants balloonAdCount); the balloon panel
    PlayBalloonGame = 3,  // none; the balloon panel's play button
    EndBalloonGame = 4,   // none; the balloon panel when it closes the game
    OnStaffHire = 5,      // std::pair<int, int> (facility index, slot index); a staff spot on hiring
    OnPeopleChange = 6,   // none; the profile's PeopleCount write
    StartSpeedUp = 7,     // none; the speed-boost reward button when its ad is rewarded
    EndSpeedUp = 8,       // none; the same button when the boost runs out
    StartMoneyUp = 9,     // none; the money-boost reward button when its ad is rewarded
    EndMoneyUp = 10,      // none; the same button when the boost runs out
    OnGameStart = 11,     // none; sender is the game manager, when its registry is complete
    UI_First_AD_TIPS_POP = 12,     // none; the bus, every frame while it waits for the first-ad tip
    UI_First_AD_TIPS_POP_OK = 13,  // none; the first-ad tip pop-up once it has opened
    UI_First_AD_TIPS_BACK = 14,    // AdTipsAnswer (CLOSE 0, AD_ADD 1); the tip's close and watch buttons
};

}  // namespace game
