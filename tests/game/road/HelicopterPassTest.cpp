#include <gtest/gtest.h>

#include "game/core/GameState.h"
#include "game/road/Bus.h"
#include "tests/game/road/RoadFixture.h"

namespace game {
namespace {

// Road 8's helicopter (HE@134) lifts off as the bus passes its trigger 20 units before it: a bus at
// full speed meets it still low and is wrecked, one kept below 8 units/s gets under it. The bus is the
// tallest (4.6), the hardest to get under, and starts 24 points before, at full speed long before the
// trigger.
class HelicopterPass : public testing::RoadFixture {
protected:
    static constexpr int kHeli = 134;

    Bus& Approach() {
        profile().SetUseBusModel(13);
        BuildStarted(8);
        manager->CreateNewBusNow(kHeli - 24, false);
        Step();
        return *Bus::Instance();
    }

    bool Wrecked() const { return GameState::IsFrozenBy(GameState::FreezeReason::Wreck); }
};

TEST_F(HelicopterPass, AFullSpeedBusIsWrecked) {
    Bus& bus = Approach();
    Press();
    const double took = StepUntil([&] { return Wrecked() || bus.current > kHeli + 3; }, 10.0);
    ASSERT_GE(took, 0.0);
    EXPECT_TRUE(Wrecked());
    EXPECT_TRUE(bus.IsWrecked());
}

TEST_F(HelicopterPass, ABusBelowEightUnitsASecondGetsUnderIt) {
    Bus& bus = Approach();
    bool held = false;
    float fastest = 0.0f;
    for (double t = 0; t < 30 && bus.current <= kHeli + 3 && !Wrecked(); t += kFrame) {
        const bool hold = bus.currentSpeed < 7.0f;
        if (hold != held) hold ? Press() : Release();
        held = hold;
        Step();
        fastest = std::max(fastest, bus.currentSpeed);
    }
    EXPECT_FALSE(Wrecked());
    EXPECT_GT(bus.current, kHeli + 3);
    EXPECT_LT(fastest, 8.0f);
}

}  // namespace
}  // namespace game
