/*
 * Drives the engine's pause, focus and quit entry points directly and checks what components hear,
 * what reaches the store and what Application reports. Most calls are made without stepping a
 * frame, so their effects must be visible as soon as they return.
 */
#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"
#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

// Keeps both hooks in one list, so a test can check their order relative to each other.
class AppListener : public Component {
public:
    std::vector<std::string> heard;
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
};

class ApplicationHooksTest : public testing::EngineFixture {};

TEST_F(ApplicationHooksTest, PauseAndFocusReachActiveComponentsOnlyOnAChange) {
    AppListener* on = Make("on")->AddComponent<AppListener>();
    Object* off = Make("off");
    AppListener* inactive = off->AddComponent<AppListener>();
    off->SetActive(false);
    engine().Pause(true);
    // The repeated pause must not be heard: five calls give four entries. "blur" after the first
    // Focus call also shows that a new engine starts out focused.
    engine().Pause(true);
    engine().Focus(false);
    engine().Focus(true);
    engine().Pause(false);
    EXPECT_EQ(on->heard, (std::vector<std::string>{"pause", "blur", "focus", "resume"}));
    EXPECT_TRUE(inactive->heard.empty());
    EXPECT_FALSE(engine().IsPaused());
}

TEST_F(ApplicationHooksTest, AComponentSavingOnPauseReachesTheDiskWithThePause) {
    struct SavesOnPause : Component {
        void OnApplicationPause(bool paused) override {
            if (paused) Prefs::SetInt("savedOnPause", 1);
        }
    };
    Make("s")->AddComponent<SavesOnPause>();
    engine().Pause(true);
    // No explicit save is made here, so the single write has to come from within Pause(true),
    // after the hook has set its value.
    EXPECT_EQ(store().DiskWrites(), 1);
}

TEST_F(ApplicationHooksTest, QuitRequestEndsTheRunnerLoopAndTargetFrameRateIsKept) {
    EXPECT_EQ(Application::TargetFrameRate(), -1);
    Application::SetTargetFrameRate(60);
    EXPECT_EQ(engine().TargetFrameRate(), 60);
    EXPECT_EQ(Application::DataPath(), dataDir().string());
    EXPECT_FALSE(engine().QuitRequested());
    Application::Quit();
    EXPECT_TRUE(engine().QuitRequested());
    EXPECT_FALSE(Application::IsQuitting());  // quitting starts with the shutdown
}

}  // namespace
}  // namespace engine
