#pragma once
#include <cstdint>

namespace game {

// The emote effects shown over passengers; the numbers are part of the game's contract.
enum class Emote : std::uint8_t {
    angry = 0,
    angryscream = 1,
    yawn = 2,
};

}  // namespace game
