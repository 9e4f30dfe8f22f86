#pragma once
#include <optional>

#include <glm/vec2.hpp>

union SDL_Event;

namespace engine {

class InputSystem;

// Turns the window's mouse and touch events into the engine's input: the left mouse button and the
// mouse's motion are the pointer (and one touch), fingers are touches. Positions become drawable
// pixels from the bottom-left, y up, as the engine counts them.
class InputFeed {
public:
    // `window` is the window's size in its own units and `drawable` its size in pixels (they differ
    // on high-density screens). False when the event is not input.
    static bool Feed(const SDL_Event& event, InputSystem& input, glm::ivec2 window, glm::ivec2 drawable);
    // Where a left-button or finger press lands, in the same pixels; none for any other event.
    static std::optional<glm::vec2> PressAt(const SDL_Event& event, glm::ivec2 window, glm::ivec2 drawable);
    // Whether the event is mouse or finger input at all.
    static bool IsPointer(const SDL_Event& event);
};

}  // namespace engine
