#pragma once
#include <utility>

#include "app/frontend/FrontendOptions.h"

namespace engine {

class Engine;
class LocalAdNetwork;
class Window;

// The desktop window around a running engine: it feeds the window's events (mouse and touch as
// input, focus and minimising as application hooks) to the engine, runs its
// frames paced to the target frame rate, and draws the scene after each. Closing the window runs the
// engine's quit (so the store reaches disk). It never changes game state itself.
class Frontend {
public:
    explicit Frontend(FrontendOptions options) : options_(std::move(options)) {}

    // Runs until the window closes or the game quits; the process exit code (0 on success).
    int Run(Engine& engine);

private:
    // False once the window was closed.
    bool PollEvents(Engine& engine, const Window& window);
    // The desktop's ad network when the game runs on it (told that the player closes its ads), or none.
    static LocalAdNetwork* DesktopAds(Engine& engine);

    FrontendOptions options_;
};

}  // namespace engine
