/*
 * Finds the rotor by its place in the child tree at the start, then turns it about the Y axis
 * every fixed step unless the game is frozen.
 */
#include "game/road/WindMill.h"

#include "engine/log/Log.h"
#include "engine/scene/Object.h"
#include "game/core/GameState.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WindMill);

void WindMill::Reflect(engine::FieldRegistrar<WindMill>& r) { r.Field("rotor", &WindMill::rotor); }

void WindMill::Start() {
    engine::Object& self = GetObject();
    engine::Object* frame = self.ChildCount() > 0 ? self.Child(0) : nullptr;
    // Child(1) needs at least two children; with fewer, rotor keeps the value it had.
    if (frame && frame->ChildCount() > 1)
        rotor = frame->Child(1);
    else
        engine::Log::Warning("{}: a windmill without a rotor", self.Name());
}

void WindMill::FixedUpdate() {
    if (GameState::isFrozen()) return;
    if (engine::Object* r = rotor.Get()) r->Rotate(glm::vec3(0.0f, 1.0f, 0.0f));
}

}  // namespace game
