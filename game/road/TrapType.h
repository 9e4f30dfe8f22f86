#pragma once
#include <cstdint>

namespace game {

// How the bus reacts when it hits a hazard; the numbers are the game's contract.
enum class TrapType : std::uint8_t {
    Default = 0,             // only the slow-down every hit gives
    BigAnimalTrap = 1,       // knocked away, one passenger thrown
    SmallAnimalTrap = 2,     // removed 4 s later, one passenger thrown
    PeoPleTrap = 3,          // falls as a ragdoll, one passenger thrown
    BuildingWreckTrap = 4,   // a piece knocked loose, one passenger thrown
    IndestructibleTrap = 5,  // wrecks the bus
    DisappearTrap = 6,       // wrecks the bus, the obstacle goes
};

}  // namespace game
