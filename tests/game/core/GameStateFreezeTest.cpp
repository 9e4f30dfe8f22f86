/*
 * Freezes the game for several reasons at once and checks that it thaws only when the last one is
 * released. Each reason is held separately, so releasing one leaves the others standing.
 */
#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "game/core/GameState.h"

namespace game {
namespace {

using GameStateFreeze = engine::testing::EngineFixture;
using Reason = GameState::FreezeReason;

TEST_F(GameStateFreeze, StaysFrozenUntilEveryReasonIsReleased) {
    EXPECT_FALSE(GameState::isFrozen());
    GameState::Freeze(Reason::Wreck);
    GameState::Freeze(Reason::BusPicker);
    GameState::Unfreeze(Reason::BusPicker);
    EXPECT_TRUE(GameState::isFrozen()) << "closing the picker must not thaw a wrecked bus";
    EXPECT_TRUE(GameState::IsFrozenBy(Reason::Wreck));
    EXPECT_FALSE(GameState::IsFrozenBy(Reason::BusPicker));
    GameState::Unfreeze(Reason::Wreck);
    EXPECT_FALSE(GameState::isFrozen());
}

TEST_F(GameStateFreeze, ClearDropsEveryReasonAndARelaunchStartsThawed) {
    GameState::Freeze(Reason::Wreck);
    GameState::Freeze(Reason::Panel);
    GameState::Clear();
    EXPECT_FALSE(GameState::isFrozen());
    GameState::Freeze(Reason::Panel);
    // One reason is still held here, so the restart itself must drop it; the state would otherwise
    // carry over.
    Restart();
    EXPECT_FALSE(GameState::isFrozen());
}

}  // namespace
}  // namespace game
