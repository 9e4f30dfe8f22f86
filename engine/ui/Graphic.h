#pragma once
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/resources/Reflect.h"
#include "engine/ui/Rect.h"

namespace engine {

// Something the UI draws: an image, a raw image or a text. The frontend draws it with
// GetColor() multiplied by Tint() (a button's state colour) in ScreenRect().
class Graphic : public Component {
public:
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    // Whether it takes presses (and so blocks what lies under it).
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    const Color& Tint() const { return tint_; }
    void SetTint(const Color& tint) { tint_ = tint; }

    // Where the last layout put it, in pixels from the bottom-left.
    const Rect& ScreenRect() const { return screenRect_; }

protected:
    // The fields every graphic shares, for the Reflect of each kind.
    template <class G>
    static void ReflectGraphic(FieldRegistrar<G>& r) {
        r.Field("color", static_cast<Color G::*>(&Graphic::color_))
            .Field("raycastTarget", static_cast<bool G::*>(&Graphic::raycastTarget_));
    }

    Color color_ = Color::White();

private:
    friend class UiSystem;
    bool raycastTarget_ = true;
    Color tint_ = Color::White();
    Rect screenRect_;
};

}  // namespace engine
