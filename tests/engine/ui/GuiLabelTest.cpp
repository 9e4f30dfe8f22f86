/*
 * Checks that GUI labels are recorded afresh on each pass and come only from owners that are
 * alive, active and enabled. FpsLabel registers a draw callback when it awakes; engine steps run
 * that callback, and the tests then read the list of labels held by the UI system.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/ui/Gui.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"
#include "engine/testing/EngineFixture.h"

namespace engine::testing {
namespace {

// A read-out that draws one label per GUI pass, sized from the screen.
struct FpsLabel : Component {
    int frames = 0;
    void Awake() override {
        Gui::Register(*this, [this] {
            const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
            // The integer division comes last and truncates, so a height of 1920 gives 3840 / 100
            // = 38.
            GuiStyle style{TextAnchor::UpperRight, 2 * Screen::Height() / 100, Color{1, 0, 0, 1}};
            Gui::Label({50, 0.98f * h - 50, w - 100, h - 50}, fmt::format("frame {}", ++frames), style);
        });
    }
};

class GuiLabels : public EngineFixture {
protected:
    const std::vector<GuiLabel>& Labels() { return engine().Service<UiSystem>().Labels(); }
};

TEST_F(GuiLabels, EachPassRecordsItsLabelsAfresh) {
    Screen::SetSize(1080, 1920);
    Make("debug")->AddComponent<FpsLabel>();
    Step(3);
    ASSERT_EQ(Labels().size(), 1u);
    const GuiLabel& label = Labels()[0];
    EXPECT_EQ(label.text, "frame 3");
    // 0.98 * 1920 - 50 is 1831.6 only to within float rounding, so the exact Rect comparison below
    // reuses the recorded y.
    EXPECT_NEAR(label.rect.y, 1831.6f, 1e-3f);
    EXPECT_EQ(label.rect, (Rect{50, label.rect.y, 980, 1870}));
    EXPECT_EQ(label.style.fontSize, 38);
    EXPECT_EQ(label.style.alignment, TextAnchor::UpperRight);
}

TEST_F(GuiLabels, OnlyLiveEnabledOwnersDraw) {
    Object* o = Make("debug");
    auto* fps = o->AddComponent<FpsLabel>();
    Step();
    fps->SetEnabled(false);
    Step();
    EXPECT_TRUE(Labels().empty());
    // Enabled again before the object is deactivated, so that each switch is tested on its own.
    fps->SetEnabled(true);
    o->SetActive(false);
    Step();
    EXPECT_TRUE(Labels().empty());
    o->SetActive(true);
    Step();
    EXPECT_EQ(Labels().size(), 1u);
    Object::Destroy(o);
    Step(2);
    EXPECT_TRUE(Labels().empty());
}

}  // namespace
}  // namespace engine::testing
