/*
 * Boots the game under a stepped clock and checks the timing from the boot scene through "Init" to
 * "Main", together with the loading page that covers the change. Run steps frame by frame and
 * notes a Seen for each; FirstTime then searches that record for the moment something first held,
 * so the tests compare times instead of hooking into the game. The ads setting has to be in place
 * before the boot starts, and is dropped again after each test because it is static.
 */
#include <gtest/gtest.h>

#include "engine/resources/SceneManager.h"
#include "engine/services/Services.h"
#include "engine/testing/EngineFixture.h"
#include "engine/time/Time.h"
#include "game/ads/VornAdsBase.h"
#include "game/core/GameBoot.h"
#include "game/core/Loading.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"

namespace game {
namespace {

// What the player sees of one frame: the scene, and the loading page with its bar.
struct Seen {
    // Engine clock time in seconds, read after the frame has run.
    double time;
    std::string scene;
    bool pageUp;
    float fill;
};

class BootChain : public engine::testing::EngineFixture {
protected:
    // The setting outlives the fixture, so an override left in place would change the boot time of
    // the next test.
    void TearDown() override {
        Vorn::VornAdsBase::SetSetting(nullptr);  // the next use reloads the shipped record
        EngineFixture::TearDown();
    }
    // Steps the game from the boot scene, noting every frame, until "Main" is up and the page is gone.
    std::vector<Seen> Run(double maxSeconds, bool boot = true) {
        // With boot false the game goes on from wherever it stands. The record ends with the first
        // frame that shows "Main" without the page, or when maxSeconds of frames have passed.
        std::vector<Seen> frames;
        if (boot) {
            EXPECT_TRUE(GameBoot::Start());
        }
        for (double t = 0; t < maxSeconds; t += kFrame) {
            Step();
            // Until the loading object exists, a frame counts as page down and bar empty.
            Seen seen{engine().GetClock().time, engine::SceneManager::ActiveSceneName(), false, 0.0f};
            if (engine::Object* host = engine::Object::Find("Loading (Singleton)"))
                if (auto* loading = host->GetComponent<Loading>()) {
                    seen.pageUp = loading->Page() && loading->Page()->ActiveSelf();
                    seen.fill = loading->FillAmount();
                }
            frames.push_back(seen);
            if (seen.scene == "Main" && !seen.pageUp) break;
        }
        return frames;
    }
    // Gives -1 when no frame matches, so the callers' checks for a time above 0 also catch an
    // event that never came.
    static double FirstTime(const std::vector<Seen>& frames, const std::function<bool(const Seen&)>& when) {
        for (auto& f : frames)
            if (when(f)) return f.time;
        return -1.0;
    }
};

TEST_F(BootChain, BootHoldsFiveSecondsThenInitThenMainBehindTheLoadingPage) {
    const auto frames = Run(20.0);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front().scene, "Boot");
    const double init = FirstTime(frames, [](const Seen& f) { return f.scene == "Init"; });
    const double main = FirstTime(frames, [](const Seen& f) { return f.scene == "Main"; });
    const double barMoves = FirstTime(frames, [](const Seen& f) { return f.fill > 0.0f; });
    const double full = FirstTime(frames, [](const Seen& f) { return f.fill >= 1.0f; });
    const double hidden = FirstTime(frames, [](const Seen& f) { return f.scene == "Main" && !f.pageUp; });
    ASSERT_GT(init, 0);
    ASSERT_GT(main, 0);
    ASSERT_GT(full, 0);
    ASSERT_GT(hidden, 0);
    EXPECT_GE(init, 5.0);
    // Four frames of slack cover the steps between the end of the hold and the scene change.
    EXPECT_LT(init, 5.0 + 4 * kFrame);
    // The page comes up with Init; the bar waits 0.2 s, fills over at least a second, stays full 0.5 s.
    EXPECT_GE(barMoves - init, 0.2 - 1e-6);
    EXPECT_LT(barMoves - init, 0.2 + 3 * kFrame);
    // "Main" becomes active while the bar is still filling, so the page hides the change of scene.
    EXPECT_LT(main, full);
    // 0.2 s of waiting plus at least 1 s of filling gives 1.2 s; the tiny tolerance absorbs
    // rounding in the summed clock.
    EXPECT_GE(full - init, 1.2 - 1e-6);
    EXPECT_LT(full - init, 1.2 + 4 * kFrame);
    EXPECT_NEAR(hidden - full, 0.5, 1.5 * kFrame);

    float last = 0.0f;
    for (auto& f : frames) {
        if (f.scene == "Init" || f.scene == "Main") {
            // From "Init" on, the page may be down only once the hidden moment is reached; a gap
            // before it would show a bare scene.
            EXPECT_TRUE(f.pageUp || f.time >= hidden) << f.time;
            // The bar may pause but must not run backwards, not even across the change from "Init"
            // to "Main".
            EXPECT_GE(f.fill, last) << f.time;
            last = f.fill;
        }
    }
}

TEST_F(BootChain, WithoutAProtectionTimeBootMovesOnAsSoonAsTheLoadIsReady) {
    auto zero = std::make_shared<Vorn::AdsInfoSetting>();
    zero->appOpenAdsProtectionCd = 0.0f;
    // Set before the boot, so the hold is already zero when the game starts.
    Vorn::VornAdsBase::SetSetting(zero);
    const auto frames = Run(10.0);
    const double init = FirstTime(frames, [](const Seen& f) { return f.scene == "Init"; });
    ASSERT_GT(init, 0);
    EXPECT_LT(init, 4 * kFrame);
}

TEST_F(BootChain, BootSetsTheFrameRateAndStartsAnalytics) {
    ASSERT_TRUE(GameBoot::Start());
    Step();
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    EXPECT_TRUE(engine::Services::Analytics().IsInitialized());
}

TEST_F(BootChain, ARestartToInitRoutesToMainAndItsCallbackIsReplaced) {
    Run(20.0);
    bool called = false;
    Loading::Instance()->LoadToScene("Init", [&] { called = true; });
    // Passing false keeps the running game instead of booting a second time. The route ends in
    // "Main" although "Init" was asked for, and the callback given for "Init" stays uncalled.
    Run(10.0, false);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Main");
    EXPECT_FALSE(called);
}

TEST_F(BootChain, TheLoadingPageCoversTheScreenWithItsBarDrawnOnTop) {
    // No boot is needed here: asking for the instance is enough to have the page.
    Loading& loading = *Loading::Instance();
    ASSERT_NE(loading.Page(), nullptr);
    EXPECT_EQ(loading.Page()->Name(), "Loading");
    EXPECT_EQ(loading.Page()->Parent(), &loading.GetObject());
    Step();
    auto* background = loading.Page()->FindPath("background")->GetComponent<engine::Image>();
    auto* bar = loading.Page()->FindPath(Loading::barPath)->GetComponent<engine::Image>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetType(), engine::Image::Type::Filled);
    const auto& drawn = engine().Service<engine::UiSystem>().DrawList();
    // Position in the draw list, or the list's size when the graphic is absent. Both are therefore
    // checked against the size before they are compared; a later position is drawn on top.
    const auto at = [&](const engine::Graphic* g) { return std::find(drawn.begin(), drawn.end(), g) - drawn.begin(); };
    ASSERT_LT(at(background), static_cast<long>(drawn.size()));
    ASSERT_LT(at(bar), static_cast<long>(drawn.size()));
    EXPECT_LT(at(background), at(bar));
    const auto& screen = background->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_NEAR(screen.width, engine::Screen::Width(), 1.0f);
    EXPECT_NEAR(screen.height, engine::Screen::Height(), 1.0f);
}

}  // namespace
}  // namespace game
