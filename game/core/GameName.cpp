/*
 * Returns string literals, so the pointers stay valid for the whole run.
 */
#include "game/core/GameName.h"

namespace game {

const char* GameName() { return "Park Line"; }
const char* GameDataFolder() { return "parkline"; }

}  // namespace game
