#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/resources/Reflect.h"
#include "engine/ui/Rect.h"

namespace engine {

// A screen-space canvas: the root of a UI tree. Its children are laid out in reference units
// (portrait 1080 x 1920) scaled to the screen: the scale is 2^lerp(log2(W / refW), log2(H / refH),
// match), so match 0 fits the width, 1 the height. The canvas drives its own object's transform so
// that world positions under it are screen pixels from the bottom-left corner (a joystick put at a
// touch's position sits under the finger). Canvases draw in order of sortingOrder, higher on top.
// Keep a canvas on a root object, or under parents with identity transforms.
class Canvas : public Component {
public:
    glm::vec2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(glm::vec2 size) { referenceResolution_ = size; }
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // For the screen size given: reference units to pixels, and the canvas rectangle in its own
    // units, centred on its object.
    float ScaleFactor(glm::vec2 screen) const;
    Rect LocalRect(glm::vec2 screen) const;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(FieldRegistrar<Canvas>& r);

private:
    glm::vec2 referenceResolution_{1080.0f, 1920.0f};
    float match_ = 0.0f;
    int sortingOrder_ = 0;
};

}  // namespace engine
