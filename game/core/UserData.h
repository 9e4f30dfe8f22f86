#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/core/GameConstants.h"

namespace game {

// The saved record: all of a player's progress, stored whole as one compact JSON text.
class UserData {
public:
    int level = 1;
    int balloonCount = 2;
    int useBusModel = 0;
    int peopleCount = 0;
    int money = 0;
    int gateMoney = 200;
    bool inPark = false;
    float busUnlockProgress = 0.0f;
    std::vector<int> ownBus = FirstOnly(GameConstants::kBusModels);
    std::vector<int> isCanBuyBus = FirstOnly(GameConstants::kBusModels);
    bool firstTip = true;
    std::vector<std::vector<int>> facilityRemain = Grid(-1);
    std::vector<int> moneyRemain = std::vector<int>(GameConstants::kFacilities, 0);
    std::vector<std::vector<int>> staffState = Grid(-1);

    // Appends the stored text to `out`: members in declaration order, no spaces, the single-precision
    // number as its shortest round-trip text with a decimal point.
    void AppendJson(std::string& out) const;
    std::string ToJson() const;

    // Reads a stored text: members by key, missing ones keep the fresh record's value, unknown ones are
    // ignored, arrays replace the defaults whole with the length found. False, with the reason, when
    // the text is not a record or a member has the wrong shape; `into` may then be partly filled.
    static bool FromJson(std::string_view text, UserData& into, std::string& error);

private:
    static std::vector<int> FirstOnly(int length);
    static std::vector<std::vector<int>> Grid(int value);
};

}  // namespace game
