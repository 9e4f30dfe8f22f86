/*
 * Works out a canvas's scale and its rectangle in reference units from the screen size, and keeps
 * the canvas listed in the UiSystem while it is enabled.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/ui/UiSystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Canvas);

void Canvas::Reflect(FieldRegistrar<Canvas>& r) {
    r.Field("referenceResolution", &Canvas::referenceResolution_)
        .Field("matchWidthOrHeight", &Canvas::match_)
        .Field("sortingOrder", &Canvas::sortingOrder_);
}

float Canvas::ScaleFactor(glm::vec2 screen) const {
    // Sizes of zero or less have no usable logarithm; a scale of 1 also keeps LocalRect from
    // dividing by zero.
    if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f)
        return 1.0f;
    // For reference 1080 x 1920 and screen 540 x 1920, w = -1 and h = 0: match 0 gives 0.5, match
    // 1 gives 1.
    const float w = std::log2(screen.x / referenceResolution_.x);
    const float h = std::log2(screen.y / referenceResolution_.y);
    return std::exp2(w + (h - w) * match_);
}

Rect Canvas::LocalRect(glm::vec2 screen) const {
    const glm::vec2 size = screen / ScaleFactor(screen);
    return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
}

void Canvas::OnEnable() { Engine::Get().Service<UiSystem>().AddCanvas(*this); }
void Canvas::OnDisable() { Engine::Get().Service<UiSystem>().RemoveCanvas(*this); }

}  // namespace engine
