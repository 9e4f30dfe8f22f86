#pragma once
#include "engine/testing/ScriptedAdsFixture.h"
#include "tests/game/support/GameFixture.h"

namespace game::testing {

// The game fixture with the scripted ad network and the analytics stand-in: script a fill, step until
// the game has it (StepUntil counts frames, not wall time), then show it.
using GameAdsFixture = engine::testing::WithScriptedAds<GameFixture>;

}  // namespace game::testing
