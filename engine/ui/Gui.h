#pragma once
#include <functional>
#include <string>

#include "engine/ui/GuiStyle.h"
#include "engine/ui/Rect.h"

namespace engine {

class Component;

// Immediate-mode drawing for debug read-outs. Once a frame, at Stage::Render, the UI runs a GUI
// pass: it forgets the labels of the last pass and calls every registered drawer whose owner is
// active and enabled. The labels are recorded (UiSystem::Labels) for the frontend to draw and for
// tests to read, headless too.
class Gui {
public:
    // Rectangles in pixels from the top-left corner, y down.
    static void Label(const Rect& rect, std::string text, const GuiStyle& style);
    // `draw` runs in every GUI pass while `owner` is active and enabled, until the owner is destroyed.
    static void Register(Component& owner, std::function<void()> draw);
};

}  // namespace engine
