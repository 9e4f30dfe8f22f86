#include "game/park/Door.h"

#include "engine/scene/Object.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Door);

void Door::DoTrigger() {
    SwingTo(0.0f);
}

void Door::UndoTrigger() {
    SwingTo(1.0f);
}

void Door::SwingTo(float scaleX) {
    // A new swing takes over from wherever the last one got.
    tween.Kill();
    tween = engine::Tween::ScaleX(GetObject(), scaleX, swingSeconds);
}

}  // namespace game
