#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <SDL2/SDL.h>

#include "app/frontend/Frontend.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

// Closes the window (as the player does) in its third frame; what it saves at quit must reach disk.
// The counts live outside the component: the engine's shutdown destroys it.
struct Seen {
    int frames = 0;
    int quits = 0;
};

class ClosesTheWindow : public Component {
public:
    Seen* seen = nullptr;
    void Update() override {
        if (++seen->frames != 3) return;
        SDL_Event close{};
        close.type = SDL_QUIT;
        SDL_PushEvent(&close);
    }
    void OnApplicationQuit() override {
        ++seen->quits;
        Prefs::SetInt("savedAtQuit", seen->frames);
    }
};

using WindowClose = testing::EngineFixture;

TEST_F(WindowClose, ClosingTheWindowRunsTheQuitHooksAndTheStoreReachesDisk) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Seen seen;
    Make("closer")->AddComponent<ClosesTheWindow>()->seen = &seen;
    FrontendOptions options;
    options.width = 135;
    options.height = 240;
    // Fixed frame times and no pacing; the close comes long before the shot would be taken.
    options.screenshotPath = (dataDir() / "never.png").string();
    options.frames = 100;
    EXPECT_EQ(Frontend(options).Run(engine()), 0);
    EXPECT_EQ(seen.frames, 3);
    EXPECT_EQ(seen.quits, 1);
    EXPECT_FALSE(std::filesystem::exists(options.screenshotPath));
    Restart();
    EXPECT_EQ(Prefs::GetInt("savedAtQuit", -1), 3);
}

}  // namespace
}  // namespace engine
