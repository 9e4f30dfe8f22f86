/*
 * Forwards immediate-mode calls to the UiSystem service, which keeps the labels and drawers, so
 * the engine must already exist.
 */
#include "engine/ui/Gui.h"

#include "engine/ui/UiSystem.h"

namespace engine {

void Gui::Label(const Rect& rect, std::string text, const GuiStyle& style) {
    Engine::Get().Service<UiSystem>().RecordLabel({rect, std::move(text), style});
}

void Gui::Register(Component& owner, std::function<void()> draw) {
    Engine::Get().Service<UiSystem>().AddGuiDrawer(owner, std::move(draw));
}

}  // namespace engine
