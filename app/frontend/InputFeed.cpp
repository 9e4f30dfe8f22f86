/*
 * Translates SDL's pointer events into calls on the engine's input, with no state of its own. Both
 * mouse and finger positions are first brought to drawable pixels with y up, so a press from
 * either can be compared with the same rectangles. Frontend asks IsPointer and PressAt while a
 * full-screen ad is up, and Feed otherwise.
 */
#include "app/frontend/InputFeed.h"

#include <SDL2/SDL.h>

#include "engine/input/InputSystem.h"

namespace engine {
namespace {

glm::vec2 FromWindow(int x, int y, glm::ivec2 window, glm::ivec2 drawable) {
    // With a window of 540 x 960 and a drawable of 1080 x 1920 the scale is 2, and the point (50,
    // 100) becomes (100, 1720). The lower bound of 1 avoids dividing by zero for a window without
    // size.
    const glm::vec2 scale = glm::vec2(drawable) / glm::max(glm::vec2(window), glm::vec2(1.0f));
    return {static_cast<float>(x) * scale.x, static_cast<float>(drawable.y) - static_cast<float>(y) * scale.y};
}

// Finger positions come as fractions of the window.
glm::vec2 FromFraction(float x, float y, glm::ivec2 drawable) {
    return {x * static_cast<float>(drawable.x), (1.0f - y) * static_cast<float>(drawable.y)};
}

}  // namespace

bool InputFeed::Feed(const SDL_Event& e, InputSystem& input, glm::ivec2 window, glm::ivec2 drawable) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            // Mouse events SDL makes up from fingers would count each touch twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            input.MouseMove(FromWindow(e.motion.x, e.motion.y, window, drawable));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Other buttons count as not handled, so the engine never sees them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            const glm::vec2 p = FromWindow(e.button.x, e.button.y, window, drawable);
            if (e.type == SDL_MOUSEBUTTONDOWN) input.MouseDown(p);
            else input.MouseUp(p);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const int id = static_cast<int>(e.tfinger.fingerId);
            const glm::vec2 p = FromFraction(e.tfinger.x, e.tfinger.y, drawable);
            if (e.type == SDL_FINGERDOWN) input.TouchBegin(id, p);
            else if (e.type == SDL_FINGERMOTION) input.TouchMove(id, p);
            else input.TouchEnd(id, p);
            return true;
        }
        default: return false;
    }
}

// Accepts only the start of a press. The mouse events SDL makes from fingers are refused, so a tap
// is reported once, by its finger event.
std::optional<glm::vec2> InputFeed::PressAt(const SDL_Event& e, glm::ivec2 window, glm::ivec2 drawable) {
    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        return FromWindow(e.button.x, e.button.y, window, drawable);
    if (e.type == SDL_FINGERDOWN) return FromFraction(e.tfinger.x, e.tfinger.y, drawable);
    return std::nullopt;
}

// Wider than what Feed accepts: other mouse buttons and mouse events made from touches are
// included, so that an ad can hold them all back.
bool InputFeed::IsPointer(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return true;
        default: return false;
    }
}

}  // namespace engine
