#pragma once
#include <string>
#include <utility>

namespace engine {

// How the desktop window runs the game.
struct FrontendOptions {
    int width = 540;
    int height = 960;
    // When set: run `frames` frames of a fixed frame time, write the last one here as a PNG, and quit.
    std::string screenshotPath;
    int frames = 1;
    std::string title = "Park Line";
};

}  // namespace engine
