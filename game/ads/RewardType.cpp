/*
 * Maps a reward type to its analytics placement name.
 */
#include "game/ads/RewardType.h"

#include <array>

namespace game {

std::string_view RewardPlacement(RewardType type) {
    // Indexed by the enumerator's number, so the order must follow RewardType: 5 gives "Revive",
    // 13 gives an empty name.
    static constexpr std::array<std::string_view, 13> placements{
        "",       "Get_Money", "Double_Money", "Upgrade", "Get_Skin", "Revive",   "SkinProgress",
        "Test",   "GetItem",   "GetSpeed",     "GetVIP",  "ChangeCar", "AddPerson",
    };
    const auto index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(placements.size())) return {};
    return placements[static_cast<std::size_t>(index)];
}

}  // namespace game
