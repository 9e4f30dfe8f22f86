/*
 * Checks how anchors, pivot, size and offset turn into a rectangle in screen pixels, under a
 * canvas that scales to the screen's width. The parameterised tests run one table of placements
 * through changes of screen size and through different ways of making an element. The nesting
 * tests then cover parents that scale, positions set by code, and reparenting. In each test a step
 * must pass between a change and the reading of the rectangle, so that layout sees the change.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/UiTestScene.h"

namespace engine::testing {
namespace {

// The inputs are in canvas units and the expected rectangles in pixels, with y growing upwards
// from the bottom left. TopRight at 1080 x 1920 gives x = 1080 - 10 - 100 = 970 and y = 1920 - 20
// - 50 = 1850; at 540 x 960 both are halved, to 485 and 925.
struct LayoutCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    Rect at1080x1920, at540x960, at1080x2340;
};

class RectLayout : public UiTestScene, public ::testing::WithParamInterface<LayoutCase> {};

// One element, laid out on three screens in turn: the first placement and two changes of size.
TEST_P(RectLayout, FollowsItsAnchorsAcrossScreenSizes) {
    const LayoutCase& c = GetParam();
    Object* o = Make(c.name, canvas);
    auto* rect = o->AddComponent<RectTransform>();
    rect->SetAnchorMin(c.anchorMin);
    rect->SetAnchorMax(c.anchorMax);
    rect->SetPivot(c.pivot);
    rect->SetSizeDelta(c.sizeDelta);
    rect->SetAnchoredPosition(c.anchored);
    for (auto [w, h, expected] : {std::tuple{1080, 1920, c.at1080x1920}, std::tuple{540, 960, c.at540x960},
                                  std::tuple{1080, 2340, c.at1080x2340}}) {
        Screen::SetSize(w, h);
        Step();
        const Rect& r = rect->ScreenRect();
        EXPECT_NEAR(r.x, expected.x, 1e-3f) << w << " x " << h;
        EXPECT_NEAR(r.y, expected.y, 1e-3f) << w << " x " << h;
        EXPECT_NEAR(r.width, expected.width, 1e-3f) << w << " x " << h;
        EXPECT_NEAR(r.height, expected.height, 1e-3f) << w << " x " << h;
        EXPECT_EQ(rect->AnchoredPosition(), c.anchored);  // the offset from the anchors is kept
    }
}

// An element whose anchored position is never set sits at its anchor point, however it is made:
// under the canvas, under a panel, or built detached and parented after (keeping world or local values).
TEST_P(RectLayout, AnElementNeverPlacedSitsAtItsAnchorPoint) {
    const LayoutCase& c = GetParam();
    Object* panel = Make("panel", canvas);
    auto* panelRect = panel->AddComponent<RectTransform>();
    // Stretched over the whole canvas with no size difference, the panel has the canvas's own
    // rectangle, so one expected result serves elements under either parent.
    panelRect->SetAnchorMin({0, 0});
    panelRect->SetAnchorMax({1, 1});
    panelRect->SetSizeDelta({0, 0});
    // Taking the offset away leaves the bare anchor placement. The subtraction needs no scaling
    // because at 1080 x 1920 one canvas unit is one pixel: TopRight goes from x = 970 to 970 + 10
    // = 980.
    const Rect expected{c.at1080x1920.x - c.anchored.x, c.at1080x1920.y - c.anchored.y, c.at1080x1920.width,
                        c.at1080x1920.height};
    std::vector<RectTransform*> rects;
    // Sets everything except the anchored position, which must stay untouched for the test to mean
    // anything. It returns the object so that the detached ones can be parented in the same
    // statement, after their RectTransform exists.
    auto shape = [&](Object* o) {
        auto* rect = o->AddComponent<RectTransform>();
        rect->SetAnchorMin(c.anchorMin);
        rect->SetAnchorMax(c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetSizeDelta(c.sizeDelta);
        rects.push_back(rect);
        return o;
    };
    shape(Make("under canvas", canvas));
    shape(Make("under panel", panel));
    // Keeping the world position must not turn into an offset here: the element was never placed,
    // so its anchored position is still expected to be zero.
    shape(Make("parented keeping world", nullptr))->SetParent(panel, true);
    shape(Make("parented keeping local", nullptr))->SetParent(canvas, false);
    Step();
    for (RectTransform* rect : rects) {
        const Rect& r = rect->ScreenRect();
        const std::string& name = rect->GetObject().Name();
        EXPECT_NEAR(r.x, expected.x, 1e-3f) << name;
        EXPECT_NEAR(r.y, expected.y, 1e-3f) << name;
        EXPECT_NEAR(r.width, expected.width, 1e-3f) << name;
        EXPECT_NEAR(r.height, expected.height, 1e-3f) << name;
        EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(0, 0)) << name;
    }
}

// The canvas fits the width (1080 units): 540 x 960 halves everything; 1080 x 2340 is taller.
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectLayout,
    ::testing::Values(
        LayoutCase{"BottomLeft", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20},
                   {10, 20, 100, 50}, {5, 10, 50, 25}, {10, 20, 100, 50}},
        LayoutCase{"TopRight", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20},
                   {970, 1850, 100, 50}, {485, 925, 50, 25}, {970, 2270, 100, 50}},
        LayoutCase{"TopLeft", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -20},
                   {10, 1850, 100, 50}, {5, 925, 50, 25}, {10, 2270, 100, 50}},
        LayoutCase{"BottomRight", {1, 0}, {1, 0}, {1, 0}, {100, 50}, {-10, 20},
                   {970, 20, 100, 50}, {485, 10, 50, 25}, {970, 20, 100, 50}},
        LayoutCase{"Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20},
                   {500, 955, 100, 50}, {250, 477.5f, 50, 25}, {500, 1165, 100, 50}},
        // a bar along the bottom, stretched to the width less 10 units each side
        LayoutCase{"BottomBar", {0, 0}, {1, 0}, {0.5f, 0}, {-20, 100}, {0, 0},
                   {10, 0, 1060, 100}, {5, 0, 530, 50}, {10, 0, 1060, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

class RectNesting : public UiTestScene {};

TEST_F(RectNesting, ChildrenLayOutInTheirParentAndFollowItsTransform) {
    RectTransform* panel = Element("panel", {0.5f, 0.5f}, {400, 300}, {0, 0});
    RectTransform* close = Element("close", {1, 1}, {40, 40}, {0, 0}, &panel->GetObject());
    Step();
    // The panel's centre is (540, 960) and its half size 200 x 150, so its top right corner is
    // (740, 1110); the button's pivot sits on that corner, which puts its origin 40 lower on both
    // axes.
    EXPECT_EQ(close->ScreenRect(), (Rect{540 + 200 - 40, 960 + 150 - 40, 40, 40}));

    panel->GetObject().SetLocalScale(glm::vec3(0.5f));  // halfway through a pop-in
    Step();
    // The parent's scale shrinks both the distance to the corner and the button itself: 540 + 100
    // - 20 = 620 and 960 + 75 - 20 = 1015.
    EXPECT_EQ(close->ScreenRect(), (Rect{540 + 100 - 20, 960 + 75 - 20, 20, 20}));

    panel->GetObject().SetLocalScale(glm::vec3(0.0f));
    Step();
    // At zero scale the rectangle has no area, so it does not contain even its own centre.
    EXPECT_FALSE(close->ScreenRect().Contains(close->ScreenRect().Center()));  // nothing to press
}

TEST_F(RectNesting, ANewElementMovedByCodeStaysWhereItWasPut) {
    Object* o = Make("item", canvas);
    auto* rect = o->AddComponent<RectTransform>();  // placed at once, at the canvas centre
    o->SetLocalPosition({30, 40, 0});
    // Layout must take the moved position over as the anchored offset instead of putting the
    // element back at its anchor: (540 + 30, 960 + 40) = (570, 1000).
    Step();
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(30, 40));
    EXPECT_EQ(rect->ScreenRect().Center(), glm::vec2(570, 1000));
}

TEST_F(RectNesting, WorldPositionsUnderTheCanvasArePixels) {
    Screen::SetSize(540, 960);
    Step();
    RectTransform* stick = Element("stick", {0.5f, 0.5f}, {80, 80}, {0, 0});
    // A world position is given in pixels, so it is not halved by the canvas scale, unlike the
    // size checked below.
    stick->GetObject().SetPosition({100, 200, 0});  // where a touch began
    Step();
    EXPECT_EQ(stick->ScreenRect().Center(), glm::vec2(100, 200));
    EXPECT_EQ(stick->ScreenRect().Size(), glm::vec2(40, 40));  // 80 units at half scale
}

TEST_F(RectNesting, AReparentedElementKeepsItsAnchoredOrItsWorldPositionAsAsked) {
    RectTransform* a = Element("a", {0, 0}, {100, 100}, {0, 0});
    RectTransform* b = Element("b", {1, 1}, {100, 100}, {0, 0});
    RectTransform* item = Element("item", {0.5f, 0.5f}, {10, 10}, {5, 5}, &a->GetObject());
    Step();
    item->GetObject().SetParent(&b->GetObject(), false);  // as a pool hands an item to a new panel
    Step();
    EXPECT_EQ(item->AnchoredPosition(), glm::vec2(5, 5));
    // The item is anchored to its parent's centre, so the kept offset of (5, 5) now counts from
    // the centre of b at (1030, 1870), and the item moves to (1035, 1875).
    EXPECT_EQ(item->ScreenRect().Center(), b->ScreenRect().Center() + glm::vec2(5, 5));

    // Read before the move back, since this time the world position is what has to survive and the
    // anchored offset may change.
    const glm::vec3 world = item->GetObject().Position();
    item->GetObject().SetParent(&a->GetObject(), true);
    Step();
    EXPECT_EQ(item->GetObject().Position(), world);
}

}  // namespace
}  // namespace engine::testing
