#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/resources/Reflect.h"
#include "engine/ui/Rect.h"

namespace engine {

// The layout of a UI element in its parent's rectangle. Anchors (0..1 in the parent) give the
// reference point and, when apart, stretch the element with the parent; the pivot (0..1 in the
// element) is the point the object's local position places. Its size is the anchors' span plus
// sizeDelta. The anchored position is the pivot's offset from the anchors' reference point; it is
// kept in the object's local position, so moving, scaling or tweening the object moves the element,
// and a new screen size moves it with its anchors. Reparented keeping its local values, an element
// keeps its anchored position in the new parent; keeping its world position, it stays where it is.
// A new element takes its anchored position ((0, 0) unless content gave one) when it awakes under a
// canvas (else at its first layout); from then on moving its object moves it.
//
// The UI lays out once a frame at Stage::Render and before it routes a press; the computed
// rectangles are those of the last layout. Screen rectangles are in pixels from the bottom-left.
class RectTransform : public Component {
public:
    glm::vec2 AnchorMin() const { return anchorMin_; }
    glm::vec2 AnchorMax() const { return anchorMax_; }
    glm::vec2 Pivot() const { return pivot_; }
    glm::vec2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(glm::vec2 a) { anchorMin_ = a; }
    void SetAnchorMax(glm::vec2 a) { anchorMax_ = a; }
    void SetPivot(glm::vec2 p) { pivot_ = p; }
    void SetSizeDelta(glm::vec2 s) { sizeDelta_ = s; }
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 p);

    // --- results of the last layout ---
    glm::vec2 Size() const { return rect_.Size(); }
    // In the element's own units, relative to its pivot.
    const Rect& LocalRect() const { return rect_; }
    const Rect& ScreenRect() const { return screenRect_; }

    // A rectangle in an object's own units, as an axis-aligned box in screen pixels.
    static Rect ToScreen(const Object& object, const Rect& local);

    void Awake() override;

    static void Reflect(FieldRegistrar<RectTransform>& r);

private:
    friend class UiSystem;
    // Lays the element out in its parent's rectangle (in the parent's units).
    void Layout(const Rect& parentRect);
    // The rectangle of an object's parent as a layout now would give it; false outside a canvas.
    static bool ParentRectNow(const Object& object, Rect& out);

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
    // The anchored position to apply at the first layout: (0, 0) unless content or code outside a
    // canvas gave one.
    glm::vec2 pendingPosition_{0.0f};
    bool hasPending_ = true;
    bool placed_ = false;
    Handle<Object> placedUnder_;  // the parent at the last layout
    glm::vec2 laidOutAt_{0.0f};   // the local position the last layout left
    glm::vec2 anchorRef_{0.0f};
    Rect rect_;
    Rect screenRect_;
};

}  // namespace engine
