#include "engine/ui/Button.h"

#include "engine/scene/Object.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Button);

void Button::Reflect(FieldRegistrar<Button>& r) {
    r.Property<bool>("interactable", [](Button& b, const bool& on) { b.SetInteractable(on); });
}

Graphic* Button::TargetGraphic() const {
    if (auto* g = targetGraphic_.Get()) return g;
    return GetObject().GetComponent<Graphic>();
}

void Button::OnDisable() {
    pressed_ = false;
    if (auto* g = TargetGraphic()) g->SetTint(kNormalTint);
}

void Button::SetInteractable(bool on) {
    interactable_ = on;
    RefreshTint();
}

void Button::SetTargetGraphic(Graphic* graphic) {
    if (auto* old = TargetGraphic()) old->SetTint(kNormalTint);
    targetGraphic_ = graphic;
    RefreshTint();
}

void Button::SetPressed(bool pressed) {
    pressed_ = pressed;
    RefreshTint();
}

void Button::RefreshTint() {
    Graphic* g = TargetGraphic();
    if (!g) return;
    g->SetTint(!interactable_ ? kDisabledTint : pressed_ ? kPressedTint : kNormalTint);
}

}  // namespace engine
