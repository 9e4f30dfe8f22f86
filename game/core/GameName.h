#pragma once

namespace game {

// The game's name as the desktop knows it: the data directory and the window title.
const char* GameName();
const char* GameDataFolder();

}  // namespace game
