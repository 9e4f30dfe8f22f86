#pragma once
#include <string>

#include "engine/ui/GuiStyle.h"
#include "engine/ui/Rect.h"

namespace engine {

// One immediate-mode label as recorded in a GUI pass. Its rectangle is in pixels from the top-left
// corner of the screen, y down, as immediate-mode drawing counts.
struct GuiLabel {
    Rect rect;
    std::string text;
    GuiStyle style;
};

}  // namespace engine
