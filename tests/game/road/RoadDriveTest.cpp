#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/road/Bus.h"
#include "game/road/BusManager.h"
#include "tests/game/road/support/CorridorWatch.h"
#include "tests/game/road/RoadFixture.h"

namespace game {
namespace {

// A careful driver on each road: full throttle, but it lets go a few points before every crossing and
// waits while the corridor is blocked or about to be, then drives on. No road may wreck it or keep it
// from the finish.
class RoadDrive : public testing::RoadFixture, public ::testing::WithParamInterface<int> {
protected:
    static constexpr double kDriveFrame = 1.0 / 30.0;
    static constexpr int kBrakePoints = 6;         // 24 units: a full-speed bus stops in about 13
    static constexpr float kCrossingSeconds = 3.0f;  // from a standstill past a crossing, with room

    static constexpr int kCommitPoints = 4;        // from here on a bus that goes does not stop in the lane

    struct Crossing {
        int h;
        std::unique_ptr<testing::CorridorWatch> watch;
        bool committed = false;
    };
};

TEST_P(RoadDrive, ACarefulDriverReachesTheFinishWithoutAWreck) {
    const int road = GetParam();
    Bus& driven = BuildStarted(road);  // levels 1 to 21 play roads 1 to 21
    std::vector<Crossing> crossings;
    engine::Object* hazards = manager->currentLine()->FindChild("Hazards");
    ASSERT_TRUE(hazards);
    for (int i = 0; i < hazards->ChildCount(); ++i) {
        engine::Object* group = hazards->Child(i);
        const std::string& name = group->Name();
        if (name.size() < 6 || name.substr(name.size() - 3) == "_SB") continue;  // a bump only slows
        crossings.push_back({std::stoi(name.substr(2, 3)), std::make_unique<testing::CorridorWatch>(group), false});
    }
    double t = 0;
    bool held = false;
    for (; t < 240 && !driven.isArrived; t += kDriveFrame) {
        bool go = true;
        for (auto& c : crossings) {
            c.watch->Sample(static_cast<float>(kDriveFrame));
            const bool near = driven.current >= c.h - kBrakePoints && driven.current <= c.h + 1;
            if (!near || c.committed) continue;
            if (c.watch->BlockedWithin(kCrossingSeconds))
                go = false;
            else if (driven.current >= c.h - kCommitPoints)
                c.committed = true;
        }
        if (go != held) go ? Press() : Release();
        held = go;
        Step(1, kDriveFrame);
        ASSERT_FALSE(GameState::IsFrozenBy(GameState::FreezeReason::Wreck))
            << "road " << road << ": wrecked heading for point " << driven.current;
        ASSERT_EQ(Bus::Instance(), &driven);
    }
    EXPECT_TRUE(driven.isArrived) << "road " << road << ": still at point " << driven.current << " after " << t << " s";
}

INSTANTIATE_TEST_SUITE_P(Roads, RoadDrive, ::testing::Range(1, 22), [](const auto& info) {
    return "Road" + std::to_string(info.param);
});

}  // namespace
}  // namespace game
