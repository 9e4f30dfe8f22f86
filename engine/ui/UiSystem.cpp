/*
 * Lays out the canvases, routes the pointer to buttons and runs the GUI pass, driven by the
 * engine's stages. Layout rebuilds drawList_ from back to front and hit tests read it from the
 * end, so a hit test is right only straight after a layout. pressed_ carries a press from pointer
 * down to pointer up, and a click needs both on the same button.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiSystem::UiSystem(Engine& engine)
    : input_(engine.Service<InputSystem>()), screen_(engine.Service<RenderScene>()) {
    // Made after the input system, so presses are routed after the input is sampled.
    engine.RunAt(Stage::Input, this);
    engine.RunAt(Stage::Render, this);
    engine.RunAt(Stage::EndOfFrame, this);
    // Lays out at each query, so the answer fits where objects are at that moment.
    input_.SetOverUiTest([this](glm::vec2 p) {
        Layout();
        return GraphicAt(p) != nullptr;
    });
}

// The test captured this, so it must not outlive the system.
UiSystem::~UiSystem() { input_.SetOverUiTest({}); }

void UiSystem::Run(Stage stage) {
    switch (stage) {
        case Stage::Input: RoutePointer(); return;
        case Stage::Render: RunGuiPass(); return;
        default: Layout(); return;
    }
}

void UiSystem::AddCanvas(Canvas& canvas) {
    canvases_.emplace_back(&canvas);
    Place(canvas);  // so that world positions under it are pixels from the start
}

// Puts the root at the screen's centre, so that the canvas's centred LocalRect covers the screen
// exactly. A 540 x 960 screen with the default reference gives scale 0.5 and centre (270, 480).
void UiSystem::Place(Canvas& canvas) {
    Object& root = canvas.GetObject();
    const float scale = canvas.ScaleFactor(ScreenSize());
    const glm::vec3 centre(ScreenSize() * 0.5f, 0.0f);
    if (root.Position() != centre) root.SetPosition(centre);
    if (root.LocalScale() != glm::vec3(scale, scale, 1.0f)) root.SetLocalScale({scale, scale, 1.0f});
}

glm::vec2 UiSystem::ScreenSize() const { return {screen_.screenWidth, screen_.screenHeight}; }

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Handle<Canvas>& h) { return !h || h.Get() == &canvas; });
}

void UiSystem::Layout() {
    drawList_.clear();
    // Empty handles go before the sort, whose comparison dereferences each one.
    std::erase_if(canvases_, [](const Handle<Canvas>& h) { return !h; });
    // Stable, so canvases of equal order keep their places from frame to frame.
    std::stable_sort(canvases_.begin(), canvases_.end(), [](const Handle<Canvas>& a, const Handle<Canvas>& b) {
        return a->SortingOrder() < b->SortingOrder();
    });
    for (const auto& handle : canvases_) {
        Place(*handle);
        LayoutChildren(handle->GetObject(), handle->LocalRect(ScreenSize()));
    }
}

// Goes depth first, parent before child: a child needs its parent's rectangle, and its graphic
// must come later in drawList_ to lie on top. An inactive object drops its whole subtree.
void UiSystem::LayoutChildren(const Object& parent, const Rect& parentRect) {
    for (const auto& child : parent.Children()) {
        if (!child->ActiveInHierarchy()) continue;
        RectTransform* rect = nullptr;
        Button* button = nullptr;
        Graphic* graphic = nullptr;
        for (const auto& c : child->Components()) {
            if (!rect) rect = dynamic_cast<RectTransform*>(c.get());
            if (!button) button = dynamic_cast<Button*>(c.get());
            if (!graphic) graphic = dynamic_cast<Graphic*>(c.get());
        }
        // An object without a rect transform spans its parent's rectangle.
        Rect local = parentRect;
        if (rect) {
            rect->Layout(parentRect);
            local = rect->LocalRect();
        }
        if (graphic && graphic->Enabled()) {
            graphic->screenRect_ = rect ? rect->ScreenRect() : RectTransform::ToScreen(*child, local);
            drawList_.push_back(graphic);
        }
        // Applied again at each layout, so a graphic added after the button awoke takes the tint
        // too.
        if (button) button->RefreshTint();
        LayoutChildren(*child, local);
    }
}

Graphic* UiSystem::GraphicAt(glm::vec2 p) const {
    for (auto it = drawList_.rbegin(); it != drawList_.rend(); ++it)
        if ((*it)->RaycastTarget() && (*it)->ScreenRect().Contains(p)) return *it;
    return nullptr;
}

Button* UiSystem::ButtonAt(glm::vec2 p) const {
    Graphic* hit = GraphicAt(p);
    // Climbs from the hit graphic, so a press on a button's child finds the button. The first
    // enabled button ends the search even when not interactable, so the press does not pass to one
    // further up.
    for (Object* o = hit ? &hit->GetObject() : nullptr; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (auto* b = dynamic_cast<Button*>(c.get()); b && b->IsActiveAndEnabled())
                return b->Interactable() ? b : nullptr;
    return nullptr;
}

void UiSystem::RoutePointer() {
    if (!input_.PointerDown() && !input_.PointerUp()) return;
    Layout();  // objects may have moved, appeared or gone since the last frame's layout
    Button* under = ButtonAt(input_.PointerPosition());
    if (input_.PointerDown()) {
        // Releases a button still held from an earlier press before the new one takes over.
        if (auto* old = pressed_.Get()) old->SetPressed(false);
        pressed_ = under;
        if (under) under->SetPressed(true);
        return;
    }
    Button* pressed = pressed_.Get();
    // Cleared before the checks, so letting go elsewhere ends the press without a click.
    pressed_.Reset();
    if (!pressed) return;
    pressed->SetPressed(false);
    if (pressed != under || !pressed->IsClickable()) return;
    // Recorded before Click, so handlers already see this click counted.
    lastClicked_ = pressed;
    ++clickCount_;
    pressed->Click();
}

void UiSystem::AddGuiDrawer(Component& owner, std::function<void()> draw) {
    guiDrawers_.push_back({Handle<Component>(&owner), std::move(draw)});
}

void UiSystem::RunGuiPass() {
    labels_.clear();
    // Entries are removed only here, before the loop, so its indices stay valid while drawers run.
    std::erase_if(guiDrawers_, [](const GuiDrawer& d) { return !d.owner; });
    // By index: a drawer may register another.
    for (std::size_t i = 0; i < guiDrawers_.size(); ++i) {
        Component* owner = guiDrawers_[i].owner.Get();
        if (owner && owner->IsActiveAndEnabled()) {
            auto draw = guiDrawers_[i].draw;  // the list may grow while it runs
            draw();
        }
    }
}

}  // namespace engine
