/*
 * Lists the image fields content may set, and holds the two setters that do more than assign.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Image);

void Image::Reflect(FieldRegistrar<Image>& r) {
    ReflectGraphic(r);
    // fillAmount goes through its setter, so values from content are clamped too.
    r.Field("sprite", &Image::sprite_)
        .Enum("imageType", &Image::type_, {{"Simple", Type::Simple}, {"Filled", Type::Filled}})
        .Enum("fillMethod", &Image::fillMethod_,
              {{"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical}, {"Radial360", FillMethod::Radial360}})
        .Field("fillOrigin", &Image::fillOrigin_)
        .Field("fillClockwise", &Image::fillClockwise_)
        .Property<float>("fillAmount", [](Image& i, const float& v) { i.SetFillAmount(v); });
}

// NaN compares false with both bounds and would pass through the clamp, so it becomes 0 first.
void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    auto* rect = GetObject().GetComponent<RectTransform>();
    if (!sprite_ || !rect) return;
    // Equal anchors span nothing, so sizeDelta alone is the size: a 64 x 32 sprite gives 64 x 32
    // units.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta({static_cast<float>(sprite_->width), static_cast<float>(sprite_->height)});
}

}  // namespace engine
