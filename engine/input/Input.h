#pragma once
#include <glm/vec2.hpp>

#include "engine/input/Touch.h"

namespace engine {

// The game's view of the pointer and touches this frame (see InputSystem). Positions are in pixels
// from the bottom-left corner of the screen, y up.
class Input {
public:
    static bool PointerDown();  // went down this frame
    static bool PointerUp();    // went up this frame
    static bool PointerHeld();
    static glm::vec2 PointerPosition();
    static int TouchCount();
    // Touch i of this frame, 0 <= i < TouchCount(); an index out of range logs an error and reads as
    // an ended touch at the origin.
    static Touch GetTouch(int index);
    static bool IsPointerOverUI();
};

}  // namespace engine
