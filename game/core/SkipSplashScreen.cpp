#include "game/core/SkipSplashScreen.h"

#include <thread>

#include "engine/platform/SplashScreen.h"

namespace game {
namespace {

[[maybe_unused]] const bool kHooked = engine::SplashScreen::AddBeforeShowHook(&SkipSplashScreen::Skip);

}  // namespace

void SkipSplashScreen::Skip() {
    // Kept so the task is joined, by the next start or at exit.
    static std::jthread task;
    task = std::jthread([] { engine::SplashScreen::Stop(); });
}

}  // namespace game
