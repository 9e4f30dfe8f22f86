/*
 * Registers the component and lets scene data set its trap type by name.
 */
#include "game/road/AssignTrapType.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AssignTrapType);

void AssignTrapType::Reflect(engine::FieldRegistrar<AssignTrapType>& r) {
    // Data refers to these strings, not to the enum's numbers, so a renamed string no longer
    // matches data that uses the old one.
    r.Enum("currentTrapType", &AssignTrapType::currentTrapType,
           {{"Default", TrapType::Default},
            {"BigAnimalTrap", TrapType::BigAnimalTrap},
            {"SmallAnimalTrap", TrapType::SmallAnimalTrap},
            {"PeoPleTrap", TrapType::PeoPleTrap},
            {"BuildingWreckTrap", TrapType::BuildingWreckTrap},
            {"IndestructibleTrap", TrapType::IndestructibleTrap},
            {"DisappearTrap", TrapType::DisappearTrap}});
}

}  // namespace game
