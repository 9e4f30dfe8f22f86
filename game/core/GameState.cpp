#include "game/core/GameState.h"

#include "engine/Engine.h"

namespace game {

namespace {

// The reasons belong to one run of the engine: a relaunch in tests starts thawed.
std::uint8_t& Reasons() {
    static std::uint64_t serial = 0;
    static std::uint8_t reasons = 0;
    const std::uint64_t current = engine::Engine::Get().Serial();
    if (serial != current) {
        serial = current;
        reasons = 0;
    }
    return reasons;
}

std::uint8_t Bit(GameState::FreezeReason reason) { return static_cast<std::uint8_t>(reason); }

}  // namespace

bool GameState::isFrozen() { return Reasons() != 0; }

bool GameState::IsFrozenBy(FreezeReason reason) { return (Reasons() & Bit(reason)) != 0; }

void GameState::Freeze(FreezeReason reason) { Reasons() |= Bit(reason); }

void GameState::Unfreeze(FreezeReason reason) { Reasons() &= static_cast<std::uint8_t>(~Bit(reason)); }

void GameState::Clear() { Reasons() = 0; }

}  // namespace game
