#pragma once
#include <glm/vec2.hpp>

#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GuiLabel.h"

namespace engine {

class Graphic;
class InputSystem;
class RenderScene;

// The screen-space UI: the screen size, the canvases, layout, the routing of presses to buttons and
// the immediate-mode GUI pass.
//
// At Stage::Input (after the input is sampled) a press goes to the topmost graphic under the
// pointer that takes presses, and from it to the nearest enabled button on its object or above; a
// release over the same button, still clickable, is a click. At Stage::Render it runs the GUI pass.
// At Stage::EndOfFrame, after destructions, it lays out every canvas and rebuilds the draw list, so
// a frontend that draws after Engine::Frame returns finds it current and every pointer in it live.
class UiSystem : public Subsystem {
public:
    explicit UiSystem(Engine& engine);
    ~UiSystem() override;

    void Run(Stage stage) override;

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

    // Lays out every canvas now and rebuilds the draw list.
    void Layout();
    // The graphics of the last layout, in drawing order (later ones on top); valid until the end of
    // the frame, when destructions take effect.
    const std::vector<Graphic*>& DrawList() const { return drawList_; }
    // The topmost graphic that takes presses at a screen point, by the last layout.
    Graphic* GraphicAt(glm::vec2 screenPoint) const;
    // The button a press at this point would reach, or null (none there, or blocked by one that is
    // not interactable).
    Button* ButtonAt(glm::vec2 screenPoint) const;

    // The last button clicked, and how many clicks have been delivered (for tests).
    Button* LastClicked() const { return lastClicked_.Get(); }
    int ClickCount() const { return clickCount_; }

    void AddGuiDrawer(Component& owner, std::function<void()> draw);
    void RecordLabel(GuiLabel label) { labels_.push_back(std::move(label)); }
    // The labels of the last GUI pass.
    const std::vector<GuiLabel>& Labels() const { return labels_; }

private:
    struct GuiDrawer {
        Handle<Component> owner;
        std::function<void()> draw;
    };

    glm::vec2 ScreenSize() const;
    // Puts the canvas's object at the screen's centre with the canvas scale.
    void Place(Canvas& canvas);
    void LayoutChildren(const Object& parent, const Rect& parentRect);
    void RoutePointer();
    void RunGuiPass();

    InputSystem& input_;
    RenderScene& screen_;  // holds the screen size the frontend sets
    std::vector<Handle<Canvas>> canvases_;
    std::vector<Graphic*> drawList_;
    Handle<Button> pressed_;
    Handle<Button> lastClicked_;
    int clickCount_ = 0;
    std::vector<GuiDrawer> guiDrawers_;
    std::vector<GuiLabel> labels_;
};

}  // namespace engine
