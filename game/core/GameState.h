#pragma once
#include <cstdint>

namespace game {

// The global freeze: while any reason holds, the bus, its camera and the road machines stand still.
// Each holder sets and clears its own reason, so a panel closing cannot thaw a wrecked bus and the end
// of a wreck cannot thaw an open panel.
class GameState {
public:
    enum class FreezeReason : std::uint8_t {
        Wreck = 1 << 0,      // a wrecked bus waits for its respawn or revive
        BusPicker = 1 << 1,  // the bus picker is open
        Panel = 1 << 2,      // another full-screen panel is open
    };

    static bool isFrozen();
    static bool IsFrozenBy(FreezeReason reason);
    static void Freeze(FreezeReason reason);
    static void Unfreeze(FreezeReason reason);
    // Leaving the road drops every reason at once.
    static void Clear();
};

}  // namespace game
