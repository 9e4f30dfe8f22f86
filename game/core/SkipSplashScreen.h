#pragma once

namespace game {

// Cuts the title card short: before it shows, a background task stops it at once.
class SkipSplashScreen {
public:
    static void Skip();
};

}  // namespace game
