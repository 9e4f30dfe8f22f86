/*
 * Simulates a pointer by feeding mouse events to the input system and running one engine frame
 * after each. Press sets the position, DragTo moves it and Release lets go at the last one.
 * ClickButton taps the centre of a button this way, then compares the UI's click count and last
 * clicked button to tell success from the kinds of failure.
 */
#include "engine/testing/UiDriver.h"

#include <fmt/format.h>

#include "engine/input/InputSystem.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::testing {

Object* UiDriver::FindByPath(std::string_view path) const {
    const auto slash = path.find('/');
    // Without a slash the whole path is the first name and rest is empty. "Canvas/StaffPop/close"
    // splits into "Canvas" and "StaffPop/close".
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    Object* root = nullptr;
    for (const auto& r : engine_.GetWorld().Roots())
        if (r->Name() == first) {
            root = r.get();
            break;
        }
    // A root wins over a deeper object of the same name; this search runs only when no root
    // matches.
    if (!root) root = engine_.GetWorld().FindActive(first);
    if (!root || rest.empty()) return root;
    return root->FindPath(rest);
}

::testing::AssertionResult UiDriver::ClickButton(std::string_view path) {
    Object* target = FindByPath(path);
    if (!target) return ::testing::AssertionFailure() << "no object at \"" << path << "\"";
    auto* button = target->GetComponent<Button>();
    if (!button) return ::testing::AssertionFailure() << "\"" << path << "\" has no button";
    if (!target->ActiveInHierarchy()) return ::testing::AssertionFailure() << "\"" << path << "\" is inactive";
    auto& ui = engine_.Service<UiSystem>();
    ui.Layout();
    auto* rect = target->GetComponent<RectTransform>();
    if (!rect) return ::testing::AssertionFailure() << "\"" << path << "\" has no rect transform";
    const glm::vec2 centre = rect->ScreenRect().Center();
    const int before = ui.ClickCount();
    // The frames run by Tap may destroy the button, so a handle is kept to test for that
    // afterwards.
    Handle<Button> wanted(button);
    Tap(centre);
    // The count must have risen too: LastClicked alone could be left from an earlier click on the
    // same button.
    if (ui.ClickCount() > before && ui.LastClicked() == wanted.Get())
        return ::testing::AssertionSuccess() << "\"" << path << "\" clicked";
    auto failure = ::testing::AssertionFailure();
    failure << "the click on \"" << path << "\" at " << fmt::format("({}, {})", centre.x, centre.y);
    if (ui.ClickCount() > before) return failure << " reached " << ui.LastClicked()->GetObject().Name();
    if (!wanted) return failure << " destroyed it";
    if (!wanted->Enabled()) return failure << " met a disabled button";
    if (!wanted->Interactable()) return failure << " met a button that is not interactable";
    return failure << " met no button (something above it takes the press, or it has no graphic)";
}

void UiDriver::Press(glm::vec2 p) {
    position_ = p;
    engine_.Service<InputSystem>().MouseDown(p);
    engine_.Frame(frame_);
}

void UiDriver::DragTo(glm::vec2 p, int frames) {
    const glm::vec2 from = position_;
    for (int i = 1; i <= frames; ++i) {
        // Each step is measured from the start, so rounding does not add up: from 100 to 300 in 10
        // frames goes 120, 140 and so on to 300.
        position_ = from + (p - from) * (static_cast<float>(i) / static_cast<float>(frames));
        engine_.Service<InputSystem>().MouseMove(position_);
        engine_.Frame(frame_);
    }
}

void UiDriver::Release() {
    engine_.Service<InputSystem>().MouseUp(position_);
    engine_.Frame(frame_);
}

}  // namespace engine::testing
