/*
 * Registers a counting hook during static initialisation, then checks that constructing an Engine
 * runs it once, measured against the count before, and that Stop leaves the splash finished.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/platform/SplashScreen.h"

namespace engine {
namespace {

int hookRuns = 0;
void CountingHook() { ++hookRuns; }
const bool kHooked = SplashScreen::AddBeforeShowHook(&CountingHook);

TEST(SplashScreen, StartingAnEngineRunsTheHooksOnceAndStopTakesTheCardDown) {
    ASSERT_TRUE(kHooked);
    const int before = hookRuns;
    Engine engine;
    EXPECT_EQ(hookRuns, before + 1);
    SplashScreen::Stop();
    EXPECT_TRUE(SplashScreen::IsFinished());
}

}  // namespace
}  // namespace engine
