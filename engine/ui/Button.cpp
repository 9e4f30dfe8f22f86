/*
 * Shows a button's state as a tint and runs its click. The state setters store their flag and call
 * RefreshTint, which picks one colour for the target graphic. Click calls the handlers bound in
 * content, then the listeners added in code.
 */
#include "engine/ui/Button.h"

#include "engine/log/Log.h"
#include "engine/scene/Object.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Button);

void Button::Reflect(FieldRegistrar<Button>& r) {
    // Goes through the setter, so a value read from content also updates the tint.
    r.Property<bool>("interactable", [](Button& b, const bool& on) { b.SetInteractable(on); })
        .Field("targetGraphic", &Button::targetGraphic_)
        .Field("onClick", &Button::bindings_);
}

void Button::Click() {
    // By value: a handler may destroy this button (its object stays until the end of the frame).
    const auto bindings = bindings_;
    for (const ClickBinding& b : bindings) {
        Object* target = b.target.Get();
        // The component is looked up anew at each click; if it is gone, that binding is logged and
        // the rest still run.
        Component* component = target ? b.handler->find(*target) : nullptr;
        if (!component) {
            Log::Error("button {}: the target of {} is gone", GetObject().Name(), b.handler->name);
            continue;
        }
        b.handler->call(*component);
    }
    onClick.Invoke();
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
    // Reset the old graphic first: once it is replaced, RefreshTint no longer reaches it and it
    // would keep a pressed or disabled colour.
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
