#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/scene/Object.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RectTransform);

void RectTransform::Reflect(FieldRegistrar<RectTransform>& r) {
    r.Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::pivot_)
        .Field("sizeDelta", &RectTransform::sizeDelta_)
        .Property<glm::vec2>("anchoredPosition", [](RectTransform& t, const glm::vec2& p) { t.SetAnchoredPosition(p); });
}

glm::vec2 RectTransform::AnchoredPosition() const {
    if (!placed_) return hasPending_ ? pendingPosition_ : glm::vec2(GetObject().LocalPosition());
    return glm::vec2(GetObject().LocalPosition()) - anchorRef_;
}

void RectTransform::SetAnchoredPosition(glm::vec2 p) {
    if (!placed_) {
        pendingPosition_ = p;
        hasPending_ = true;
        return;
    }
    Object& o = GetObject();
    o.SetLocalPosition({anchorRef_ + p, o.LocalPosition().z});
}

void RectTransform::Layout(const Rect& parent) {
    Object& o = GetObject();
    const glm::vec2 lo = parent.Min() + anchorMin_ * parent.Size();
    const glm::vec2 hi = parent.Min() + anchorMax_ * parent.Size();
    const glm::vec2 size = hi - lo + sizeDelta_;
    const glm::vec2 ref = lo + (hi - lo) * pivot_;

    const glm::vec3 local = o.LocalPosition();
    glm::vec2 position(local);
    if (!placed_ || placedUnder_.Get() != o.Parent()) {
        if (hasPending_) position = ref + pendingPosition_;
        hasPending_ = false;
        placed_ = true;
        placedUnder_ = o.Parent();
    } else {
        position += ref - anchorRef_;  // the anchors moved: the element moves with them
    }
    if (position != glm::vec2(local)) o.SetLocalPosition({position, local.z});
    anchorRef_ = ref;
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};

    screenRect_ = ToScreen(o, rect_);
}

Rect RectTransform::ToScreen(const Object& o, const Rect& local) {
    const glm::mat4& m = o.LocalToWorld();
    glm::vec2 mn(1e30f), mx(-1e30f);
    for (glm::vec2 c : {local.Min(), local.Max(), glm::vec2(local.x, local.y + local.height),
                        glm::vec2(local.x + local.width, local.y)}) {
        const glm::vec2 w(m * glm::vec4(c, 0.0f, 1.0f));
        mn = glm::min(mn, w);
        mx = glm::max(mx, w);
    }
    return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
}

}  // namespace engine
