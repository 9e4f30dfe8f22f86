#pragma once
#include <vector>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/resources/Reflect.h"
#include "engine/ui/ClickBinding.h"
#include "engine/ui/ClickEvent.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Runs its click listeners when the pointer goes down and up again over it: first the clicks bound
// in content ("onClick": [{"target": path, "call": "Type.Method"}], see ClickHandlers), then those
// added with onClick.AddListener. The press reaches it
// through the topmost graphic under the pointer (on its object or a child); it takes the click
// only while active in the hierarchy, enabled and interactable, and a button that is not
// interactable still blocks what lies under it. Its target graphic (by default the graphic on its
// own object) is tinted by the button's state.
class Button : public Component {
public:
    static constexpr Color kNormalTint = Color::White();
    static constexpr Color kPressedTint{0.784f, 0.784f, 0.784f, 1.0f};
    static constexpr Color kDisabledTint{0.784f, 0.784f, 0.784f, 0.5f};

    ClickEvent onClick;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    bool IsPressed() const { return pressed_; }
    // The graphic set, or else the graphic on the button's own object.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    // Active, enabled and interactable.
    bool IsClickable() const { return IsActiveAndEnabled() && interactable_; }

    void Awake() override { RefreshTint(); }
    void OnDisable() override;

    static void Reflect(FieldRegistrar<Button>& r);

private:
    friend class UiSystem;
    void Click();
    void SetPressed(bool pressed);
    void RefreshTint();

    bool interactable_ = true;
    bool pressed_ = false;
    Handle<Graphic> targetGraphic_;  // set explicitly; empty means the own object's graphic
    std::vector<ClickBinding> bindings_;
};

}  // namespace engine
