/*
 * Exposes just the fields that ReflectTrap registers; the walking is CrowdAIWalker's.
 */
#include "game/road/CrowdAIBasketball.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CrowdAIBasketball);

void CrowdAIBasketball::Reflect(engine::FieldRegistrar<CrowdAIBasketball>& r) { ReflectTrap(r); }

}  // namespace game
