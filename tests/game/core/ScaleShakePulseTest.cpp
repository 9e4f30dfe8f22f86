#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "engine/time/Time.h"
#include "game/core/ScaleShake.h"

namespace game {
namespace {

using ScaleShakePulse = engine::testing::EngineFixture;

TEST_F(ScaleShakePulse, EasesTowardsEachEndInTurnWithoutReachingIt) {
    engine::Object* button = Make("button");
    button->AddComponent<ScaleShake>();
    // The first frame grows a little, then passes the first change time (0) and turns round.
    Step();
    EXPECT_GT(button->LocalScale().x, 1.0f);
    RunFor(1.0);
    const float low = button->LocalScale().x;
    EXPECT_GT(low, 0.9f);
    EXPECT_LT(low, 0.95f);
    RunFor(1.0);
    EXPECT_GT(button->LocalScale().x, 1.02f);
    EXPECT_LT(button->LocalScale().x, 1.1f);
    EXPECT_NEAR(button->LocalScale().y, button->LocalScale().x, 1e-6f);
}

TEST_F(ScaleShakePulse, AFrameOfTwoGameSecondsJumpsStraightToTheTarget) {
    engine::Object* button = Make("button");
    auto* shake = button->AddComponent<ScaleShake>();
    shake->growing = true;
    shake->nextFlip = 100.0f;
    // Real frames are capped at a third of a second, so the time scale makes the long frame.
    engine::Time::SetTimeScale(6.0f);
    Step(1, 1.0 / 3.0);
    ASSERT_NEAR(engine::Time::DeltaTime(), 2.0f, 1e-4f);
    EXPECT_NEAR(button->LocalScale().x, 1.1f, 1e-6f);
}

}  // namespace
}  // namespace game
