/*
 * Turns its object about the Y axis by a fixed amount per step, so the length of the fixed step
 * sets the speed.
 */
#include "game/road/CraneCrawler.h"

#include "engine/scene/Object.h"
#include "game/core/GameState.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CraneCrawler);

void CraneCrawler::FixedUpdate() {
    if (GameState::isFrozen()) return;
    GetObject().Rotate(glm::vec3(0.0f, 1.0f, 0.0f));
}

}  // namespace game
