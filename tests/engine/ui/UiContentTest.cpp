/*
 * Loads a UI panel from JSON, instantiates it under a canvas and checks that layout, images, text
 * and button bindings come out as written. A small registered component supplies the click handler
 * that the JSON names, so a driven click runs from the button through the binding to C++ code. The
 * second test breaks that binding in two ways and expects the load itself to fail, with an error
 * that says where.
 */
#include <gtest/gtest.h>

#include "engine/resources/Template.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "tests/engine/resources/ContentFixture.h"

namespace engine {
namespace {

// Gives the test two traces of a click: the count shows that the handler ran once, and the
// deactivated object shows that it ran on the panel's own instance.
class UiTestPop : public Component {
public:
    int closes = 0;
    void ClickClose() {
        ++closes;
        GetObject().SetActive(false);
    }
};
// Content refers to components and handlers by string, so both registrations are needed before
// kPop can load.
ENGINE_REGISTER_COMPONENT(UiTestPop);
ENGINE_REGISTER_CLICK_HANDLER(UiTestPop, ClickClose);

// The paths in the button's fields start at the panel's root, not at the button: "." is the panel
// itself and "close/icon" is the button's child. The icon is not a raycast target, so it does not
// take the click meant for the button.
constexpr const char* kPop = R"({
  "name": "Pop",
  "components": [
    {"type": "RectTransform", "sizeDelta": [600, 800]},
    {"type": "Image", "color": "#202020"},
    {"type": "UiTestPop"}
  ],
  "children": [
    {"name": "close", "components": [
      {"type": "RectTransform", "anchoredPosition": [-10, -10], "anchorMin": [1, 1], "anchorMax": [1, 1],
       "pivot": [1, 1], "sizeDelta": [80, 80]},
      {"type": "Image"},
      {"type": "Button", "targetGraphic": "close/icon", "onClick": [{"target": ".", "call": "UiTestPop.ClickClose"}]}
    ], "children": [{"name": "icon", "components": [{"type": "RectTransform"}, {"type": "Image", "raycastTarget": false}]}]},
    {"name": "bar", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 40]},
      {"type": "Image", "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 1.5}
    ]},
    {"name": "title", "components": [
      {"type": "RectTransform"},
      {"type": "Text", "text": "income x20", "fontSize": 48, "alignment": "MiddleCenter", "color": "#ffffff"}
    ]}
  ]
})";

class UiContent : public testing::ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        Screen::SetSize(1080, 1920);
        canvas = Make("Canvas");
        canvas->AddComponent<Canvas>();
    }
    Object* canvas = nullptr;
};

TEST_F(UiContent, APanelFromContentLaysOutAndItsBoundButtonCallsItsHandler) {
    Write("Prefabs/UI/Pop.json", kPop);
    auto pop = Resources::Load<Template>("Prefabs/UI/Pop");
    ASSERT_TRUE(pop);
    Object* root = pop->Instantiate(canvas);
    Step();
    auto* close = root->FindPath("close")->GetComponent<RectTransform>();
    // the panel is 600 x 800 about the screen's centre; the button sits 10 in from its top right
    EXPECT_EQ(close->ScreenRect(), (Rect{540 + 300 - 10 - 80, 960 + 400 - 10 - 80, 80, 80}));
    // The content asks for a fill of 1.5, which is limited to 1.
    EXPECT_EQ(root->FindPath("bar")->GetComponent<Image>()->FillAmount(), 1.0f);
    // The panel spans x 240 to 840 and y 560 to 1360; the bar stretches across its 600 units of
    // width along the bottom edge.
    EXPECT_EQ(root->FindPath("bar")->GetComponent<RectTransform>()->ScreenRect(), (Rect{240, 560, 600, 40}));
    auto* title = root->FindPath("title")->GetComponent<Text>();
    EXPECT_EQ(title->GetText(), "income x20");
    EXPECT_EQ(title->Alignment(), TextAnchor::MiddleCenter);
    EXPECT_EQ(root->FindPath("close")->GetComponent<Button>()->TargetGraphic(),
              root->FindPath("close/icon")->GetComponent<Image>());

    testing::UiDriver ui(engine());
    EXPECT_TRUE(ui.ClickButton("Canvas/Pop/close"));
    EXPECT_EQ(root->GetComponent<UiTestPop>()->closes, 1);
    EXPECT_FALSE(root->ActiveSelf());
}

TEST_F(UiContent, ABindingToAnUnknownHandlerOrAMissingComponentIsAnErrorNamingTheField) {
    std::string unknown = kPop;
    // Both names are 20 characters long, so the replacement covers exactly the old handler name
    // and the rest of the JSON stays valid.
    unknown.replace(unknown.find("UiTestPop.ClickClose"), 20, "UiTestPop.ClickOpen_");
    Write("Prefabs/UI/Unknown.json", unknown);
    EXPECT_FALSE(Resources::Load<Template>("Prefabs/UI/Unknown"));
    EXPECT_TRUE(ErrorNames({"Unknown.json", "close", "Button.onClick", "no click handler UiTestPop.ClickOpen_"}));

    std::string missing = kPop;
    // The quote that closes "target" keeps the search from stopping at "targetGraphic", which
    // comes earlier in the text.
    const std::string root = R"("target": ".")";
    // The bar has no UiTestPop, so the handler is known but its target lacks the component to call
    // it on.
    missing.replace(missing.find(root), root.size(), R"("target": "bar")");
    Write("Prefabs/UI/Missing.json", missing);
    EXPECT_FALSE(Resources::Load<Template>("Prefabs/UI/Missing"));
    EXPECT_TRUE(ErrorNames({"Missing.json", "Button.onClick", "has no component"}));
}

}  // namespace
}  // namespace engine
