#pragma once
#include <cstdint>

namespace game {

// What a tourist's per-frame logic is doing; the numbers are part of the game's contract.
enum class TouristState : std::int32_t {
    None = 0,   // no movement logic: before the first target, and while seated on a ride
    Walk = 1,   // walking to (or standing at) a path without queue points
    Leave = 2,  // destroyed on the next frame
    Quene = 3,  // holding a queue point of a service path
    Play = 4,   // walking into a facility to ride
};

}  // namespace game
