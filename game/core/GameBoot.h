#pragma once

namespace game {

// Where the game begins in a running engine: the boot scene (build index 0), whose GameInit runs the
// chain on to "Init" and "Main".
class GameBoot {
public:
    static constexpr int bootBuildIndex = 0;

    // False (logged) when the boot scene cannot be loaded.
    static bool Start();
};

}  // namespace game
