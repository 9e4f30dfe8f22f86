#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::testing {
namespace {

// Two 200-wide buttons: "back" over x 340..540 and, drawn after it, "front" over 490..690.
class ButtonClick : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        back = ButtonAt("back", {-100, 0});
        front = ButtonAt("front", {50, 0});
        Step();
    }
    glm::vec2 overlap{515, 960};
    Button* back = nullptr;
    Button* front = nullptr;
};

TEST_F(ButtonClick, TheTopmostButtonUnderThePointerTakesTheClick) {
    driver->Tap(overlap);
    EXPECT_EQ(clicked, std::vector<std::string>{"front"});
    EXPECT_TRUE(driver->ClickButton("Canvas/back"));  // its own centre is clear of the other
    EXPECT_EQ(clicked, (std::vector<std::string>{"front", "back"}));
}

struct BlockCase {
    const char* name;
    std::function<void(Button&)> spoil;
    std::vector<std::string> expected;  // who takes a tap on the overlap
};

class ButtonBlocking : public ButtonClick, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(ButtonBlocking, OnlyAnActiveEnabledInteractableButtonTakesAClick) {
    GetParam().spoil(*front);
    Step();
    driver->Tap(overlap);
    EXPECT_EQ(clicked, GetParam().expected);
    EXPECT_FALSE(driver->ClickButton("Canvas/front"));
}

INSTANTIATE_TEST_SUITE_P(
    Spoilt, ButtonBlocking,
    ::testing::Values(
        // its image still covers the other button, so nobody gets the click
        BlockCase{"NotInteractable", [](Button& b) { b.SetInteractable(false); }, {}},
        BlockCase{"Disabled", [](Button& b) { b.SetEnabled(false); }, {}},
        // gone from the screen: the press reaches what lies under it
        BlockCase{"Inactive", [](Button& b) { b.GetObject().SetActive(false); }, {"back"}},
        BlockCase{"ScaledToNothing", [](Button& b) { b.GetObject().SetLocalScale(glm::vec3(0.0f)); }, {"back"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonClick, PressingOneAndReleasingOnAnotherClicksNeither) {
    driver->Press({400, 960});
    driver->DragTo({650, 960}, 5);
    driver->Release();
    EXPECT_TRUE(clicked.empty());
}

TEST_F(ButtonClick, ALabelOnAButtonPassesThePressToItUnlessItIsNoTarget) {
    Object* label = Make("label", &front->GetObject());
    label->AddComponent<RectTransform>();
    label->AddComponent<Text>()->SetText("Hire");
    EXPECT_TRUE(driver->ClickButton("Canvas/front/label") == false);  // the label has no button itself
    driver->Tap(overlap);
    EXPECT_EQ(clicked, std::vector<std::string>{"front"});

    // A text that takes no presses over a button lets the press through to it.
    Object* caption = Make("caption", canvas);
    caption->AddComponent<RectTransform>()->SetSizeDelta({2000, 2000});
    caption->AddComponent<Text>()->SetRaycastTarget(false);
    driver->Tap(overlap);
    EXPECT_EQ(clicked, (std::vector<std::string>{"front", "front"}));
}

TEST_F(ButtonClick, TheTargetImageIsTintedByTheButtonState) {
    Graphic* image = front->TargetGraphic();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Tint(), Button::kNormalTint);
    driver->Press(overlap);
    EXPECT_EQ(image->Tint(), Button::kPressedTint);
    driver->Release();
    EXPECT_EQ(image->Tint(), Button::kNormalTint);
    front->SetInteractable(false);
    EXPECT_EQ(image->Tint(), Button::kDisabledTint);
    EXPECT_EQ(image->GetColor(), Color::White());  // the image's own colour is untouched
}

TEST_F(ButtonClick, AListenerMayDestroyItsButton) {
    front->onClick.AddListener([this] { Object::Destroy(&front->GetObject()); });
    driver->Tap(overlap);
    Step();
    EXPECT_EQ(clicked, std::vector<std::string>{"front"});
    driver->Tap(overlap);
    EXPECT_EQ(clicked, (std::vector<std::string>{"front", "back"}));
}

TEST_F(ButtonClick, PointerOverUiFollowsWhatTakesPresses) {
    driver->Press(overlap);
    EXPECT_TRUE(Input::IsPointerOverUI());
    driver->DragTo({100, 100});
    EXPECT_FALSE(Input::IsPointerOverUI());
}

TEST_F(ButtonClick, ClickingAMissingPathSaysSo) {
    const auto result = driver->ClickButton("Canvas/nothing");
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("no object"), std::string::npos);
}

}  // namespace
}  // namespace engine::testing
