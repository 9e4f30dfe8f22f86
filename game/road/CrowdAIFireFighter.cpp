/*
 * Exposes just the fields that ReflectTrap registers; the walking is CrowdAIWalker's.
 */
#include "game/road/CrowdAIFireFighter.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CrowdAIFireFighter);

void CrowdAIFireFighter::Reflect(engine::FieldRegistrar<CrowdAIFireFighter>& r) { ReflectTrap(r); }

}  // namespace game
