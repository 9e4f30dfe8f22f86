/*
 * Checks that creating an Engine, with no frame stepped, is enough to finish the splash screen;
 * polling every millisecond ends a pass early, and the five-second deadline ends a failure.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/platform/SplashScreen.h"

namespace game {
namespace {

TEST(SkipSplashScreen, TheTitleCardIsStoppedByABackgroundTaskSoonAfterStart) {
    engine::Engine engine;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!engine::SplashScreen::IsFinished() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(engine::SplashScreen::IsFinished());
}

}  // namespace
}  // namespace game
