/*
 * Checks the drawable UI components: fill and native size of an image, the order and lifetime of
 * the draw list, colour tweens and the fields open to content files. Most tests build elements on
 * the scene's canvas, step a frame so that layout and the draw list are up to date, and read the
 * result. The registration test needs no scene and asks the component registry directly.
 */
#include <gtest/gtest.h>

#include "engine/resources/Reflect.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/tween/Tween.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::testing {
namespace {

class Graphics : public UiTestScene {};

TEST_F(Graphics, FillAmountIsClampedAndNativeSizeTakesTheSpritesPixels) {
    RectTransform* rect = Element("bar", {0.5f, 0.5f}, {10, 10}, {0, 0});
    rect->SetAnchorMax({1, 1});
    auto* image = rect->GetObject().AddComponent<Image>();
    // Pairs of given and kept values. NaN needs care of its own, because a plain clamp compares
    // false both ways and would let it through; here it has to become 0.
    for (auto [given, kept] : {std::pair{0.25f, 0.25f}, std::pair{-0.5f, 0.0f}, std::pair{1.5f, 1.0f},
                               std::pair{std::nanf(""), 0.0f}}) {
        image->SetFillAmount(given);
        EXPECT_EQ(image->FillAmount(), kept) << given;
    }
    image->SetNativeSize();  // no sprite: nothing changes
    EXPECT_EQ(rect->SizeDelta(), glm::vec2(10, 10));

    auto bus = std::make_shared<Sprite>();
    bus->width = 320;
    bus->height = 180;
    image->SetSprite(bus);
    image->SetNativeSize();
    Step();
    // Checks the laid-out size and not just the size delta, so the sprite's 320 by 180 must come
    // out even though the upper anchor was moved above.
    EXPECT_EQ(rect->Size(), glm::vec2(320, 180));
}

TEST_F(Graphics, TheDrawListIsInHierarchyOrderAndLiveAfterTheFrame) {
    RectTransform* panel = Element("panel", {0.5f, 0.5f}, {400, 400}, {0, 0});
    auto* bg = panel->GetObject().AddComponent<Image>();
    RectTransform* label = Element("label", {0.5f, 0.5f}, {100, 40}, {0, 0}, &panel->GetObject());
    auto* text = label->GetObject().AddComponent<Text>();
    RectTransform* preview = Element("preview", {0.5f, 0.5f}, {100, 100}, {0, 0});
    auto* raw = preview->GetObject().AddComponent<RawImage>();
    raw->SetTexture(std::make_shared<RenderTexture>());
    Step();
    // The label comes right after the panel it sits in and before the panel's later sibling.
    EXPECT_EQ(ui().DrawList(), (std::vector<Graphic*>{bg, text, raw}));

    // The label is a child of the panel and goes with it, so only the preview may remain.
    Object::Destroy(&panel->GetObject());
    text->SetEnabled(false);
    Step();
    // A frontend draws after the frame: what went at its end is no longer listed.
    EXPECT_EQ(ui().DrawList(), std::vector<Graphic*>{raw});
}

TEST_F(Graphics, ColourAndAlphaTweensDriveAGraphic) {
    RectTransform* rect = Element("fade", {0.5f, 0.5f}, {10, 10}, {0, 0});
    auto* image = rect->GetObject().AddComponent<Image>();
    Tween::ColorTo(*image, Color{1, 0, 0, 1}, 0.2f).SetEase(Ease::Linear);
    Step(2, 0.1);
    EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 1}));
    Tween::Fade(*image, 0.0f, 0.2f).SetEase(Ease::Linear);
    Step(1, 0.1);
    // Halfway from alpha 1 to 0. Green is checked too, because a fade must leave the colour set by
    // the first tween alone.
    EXPECT_NEAR(image->GetColor().a, 0.5f, 1e-5f);
    EXPECT_EQ(image->GetColor().g, 0.0f);
}

TEST(UiRegistration, EveryUiComponentDeclaresItsContentFields) {
    // Returns the names in declaration order, so the comparisons below also fix that order. An
    // unknown type gives an empty list and fails the comparison instead of reading through a null
    // pointer.
    const auto fields = [](const char* type) {
        std::vector<std::string> names;
        const ComponentType* t = ComponentRegistry::Instance().Find(type);
        if (t)
            for (const auto& f : t->fields) names.push_back(f.name);
        return names;
    };
    EXPECT_EQ(fields("Canvas"), (std::vector<std::string>{"referenceResolution", "matchWidthOrHeight", "sortingOrder"}));
    EXPECT_EQ(fields("RectTransform"),
              (std::vector<std::string>{"anchorMin", "anchorMax", "pivot", "sizeDelta", "anchoredPosition"}));
    // The image, text and raw image lists all begin with the same two fields, colour and raycast
    // target, ahead of their own.
    EXPECT_EQ(fields("Image"), (std::vector<std::string>{"color", "raycastTarget", "sprite", "imageType", "fillMethod",
                                                         "fillOrigin", "fillClockwise", "fillAmount"}));
    EXPECT_EQ(fields("Text"), (std::vector<std::string>{"color", "raycastTarget", "text", "fontSize", "alignment"}));
    EXPECT_EQ(fields("RawImage"), (std::vector<std::string>{"color", "raycastTarget"}));
    EXPECT_EQ(fields("Button"), (std::vector<std::string>{"interactable", "targetGraphic", "onClick"}));
}

}  // namespace
}  // namespace engine::testing
