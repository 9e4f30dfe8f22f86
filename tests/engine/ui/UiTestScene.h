#pragma once
#include <optional>

#include "engine/scene/Object.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"

namespace engine::testing {

// A canvas on a 1080 x 1920 screen, and helpers to put elements on it.
class UiTestScene : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetSize(1080, 1920);
        canvas = Make("Canvas");
        canvas->AddComponent<Canvas>();
        driver.emplace(engine());
    }

    // An element under `parent` (the canvas by default) with anchors and pivot at `anchor`.
    RectTransform* Element(std::string name, glm::vec2 anchor, glm::vec2 size, glm::vec2 anchored,
                           Object* parent = nullptr) {
        Object* o = Make(std::move(name), parent ? parent : canvas);
        auto* rect = o->AddComponent<RectTransform>();
        rect->SetAnchorMin(anchor);
        rect->SetAnchorMax(anchor);
        rect->SetPivot(anchor);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(anchored);
        return rect;
    }

    // A centred image with a button, `size` wide and high, at `anchored` from the canvas centre.
    Button* ButtonAt(std::string name, glm::vec2 anchored, glm::vec2 size = {200, 100}, Object* parent = nullptr) {
        RectTransform* rect = Element(std::move(name), {0.5f, 0.5f}, size, anchored, parent);
        rect->GetObject().AddComponent<Image>();
        auto* button = rect->GetObject().AddComponent<Button>();
        button->onClick.AddListener([this, button] { clicked.push_back(button->GetObject().Name()); });
        return button;
    }

    UiSystem& ui() { return engine().Service<UiSystem>(); }

    Object* canvas = nullptr;
    std::vector<std::string> clicked;
    std::optional<UiDriver> driver;
};

}  // namespace engine::testing
