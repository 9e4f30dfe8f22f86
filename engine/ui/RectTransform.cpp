/*
 * Computes an element's size, local position and screen box from its parent's rectangle. Layout
 * does the work: the UiSystem calls it from the top down, and Awake and SetAnchoredPosition call
 * it at once when there is a canvas above. The object's local position is the live value;
 * anchorRef_, laidOutAt_ and placedUnder_ remember the last layout, so the next one can tell what
 * has changed.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RectTransform);

void RectTransform::Reflect(FieldRegistrar<RectTransform>& r) {
    r.Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::pivot_)
        .Field("sizeDelta", &RectTransform::sizeDelta_)
        // Content fields arrive in any order, so the position waits for the first layout.
        .Property<glm::vec2>("anchoredPosition", [](RectTransform& t, const glm::vec2& p) {
            t.pendingPosition_ = p;
            t.hasPending_ = true;
        });
}

void RectTransform::Awake() {
    Rect parent;
    if (ParentRectNow(GetObject(), parent)) Layout(parent);
}

glm::vec2 RectTransform::AnchoredPosition() const {
    // Before the first layout anchorRef_ means nothing yet, so the waiting position is the answer.
    if (!placed_) return hasPending_ ? pendingPosition_ : glm::vec2(GetObject().LocalPosition());
    return glm::vec2(GetObject().LocalPosition()) - anchorRef_;
}

void RectTransform::SetAnchoredPosition(glm::vec2 p) {
    Object& o = GetObject();
    Rect parent;
    if (!ParentRectNow(o, parent)) {
        pendingPosition_ = p;
        hasPending_ = true;
        return;
    }
    // Brings anchorRef_ up to date with the current anchors and parent before p is added to it.
    Layout(parent);
    hasPending_ = false;
    o.SetLocalPosition({anchorRef_ + p, o.LocalPosition().z});
    // Recorded as if a layout had put it there; otherwise a later reparenting that keeps local
    // values would look like one that kept the world position.
    laidOutAt_ = anchorRef_ + p;
}

// Climbs to the nearest canvas, then computes the rectangles on the way back down from the
// anchors, not from rect_, which may be out of date. An object without a rect transform passes on
// its parent's rectangle.
bool RectTransform::ParentRectNow(const Object& o, Rect& out) {
    const Object* parent = o.Parent();
    if (!parent) return false;
    if (auto* canvas = parent->GetComponent<Canvas>()) {
        out = canvas->LocalRect({Screen::Width(), Screen::Height()});
        return true;
    }
    if (!ParentRectNow(*parent, out)) return false;
    if (auto* rect = parent->GetComponent<RectTransform>()) {
        const glm::vec2 size = (rect->anchorMax_ - rect->anchorMin_) * out.Size() + rect->sizeDelta_;
        out = {-rect->pivot_.x * size.x, -rect->pivot_.y * size.y, size.x, size.y};
    }
    return true;
}

void RectTransform::Layout(const Rect& parent) {
    Object& o = GetObject();
    // Across a parent from -540 to 540, anchors 0 and 1, sizeDelta -40 and pivot 0.5 give lo =
    // -540, hi = 540, size = 1040 and ref = 0.
    const glm::vec2 lo = parent.Min() + anchorMin_ * parent.Size();
    const glm::vec2 hi = parent.Min() + anchorMax_ * parent.Size();
    const glm::vec2 size = hi - lo + sizeDelta_;
    const glm::vec2 ref = lo + (hi - lo) * pivot_;

    const glm::vec3 local = o.LocalPosition();
    glm::vec2 position(local);
    // In the last case below, if ref goes from 100 to 150, an object at 120 moves to 170 and its
    // anchored position stays 20.
    if (!placed_) {
        if (hasPending_) position = ref + pendingPosition_;
        hasPending_ = false;
        placed_ = true;
    } else if (placedUnder_.Get() != o.Parent() && position != laidOutAt_) {
        // Moved to a new parent keeping its world position: the local position now given holds.
    } else {
        // Same parent, or a new one keeping the local values: the anchored position holds, so the
        // element moves with its anchors (a new screen size, a new parent).
        position += ref - anchorRef_;
    }
    placedUnder_ = o.Parent();
    if (position != glm::vec2(local)) o.SetLocalPosition({position, local.z});
    laidOutAt_ = position;
    anchorRef_ = ref;
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};

    // Comes after the position is set, since it reads the object's world matrix.
    screenRect_ = ToScreen(o, rect_);
}

Rect RectTransform::ToScreen(const Object& o, const Rect& local) {
    const glm::mat4& m = o.LocalToWorld();
    glm::vec2 mn(1e30f), mx(-1e30f);
    // All four corners count, since under a rotation any of them may be the outermost.
    for (glm::vec2 c : {local.Min(), local.Max(), glm::vec2(local.x, local.y + local.height),
                        glm::vec2(local.x + local.width, local.y)}) {
        const glm::vec2 w(m * glm::vec4(c, 0.0f, 1.0f));
        mn = glm::min(mn, w);
        mx = glm::max(mx, w);
    }
    return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
}

}  // namespace engine
