#pragma once
#include "engine/resources/Reflect.h"
#include "game/road/TrapType.h"

namespace game {

// Tells the bus how to react to the hazard it is on (or above): the nearest one counts.
class AssignTrapType : public engine::Component {
public:
    static void Reflect(engine::FieldRegistrar<AssignTrapType>& r);

    TrapType currentTrapType = TrapType::Default;
};

}  // namespace game
