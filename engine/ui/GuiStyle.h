#pragma once
#include "engine/scene/Color.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// How an immediate-mode label draws its text.
struct GuiStyle {
    TextAnchor alignment = TextAnchor::UpperLeft;
    int fontSize = 14;
    Color textColor = Color::White();
};

}  // namespace engine
