#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

// Counts fixed steps and remembers what the clock said inside the last one.
class FixedCounter : public Component {
public:
    int steps = 0;
    float deltaInStep = 0.0f;
    void FixedUpdate() override {
        ++steps;
        deltaInStep = Time::DeltaTime();
    }
};

class ClockTest : public testing::EngineFixture {
protected:
    FixedCounter* Counter() {
        auto* c = Make("counter")->AddComponent<FixedCounter>();
        Step(1, 0.0);  // Start runs; no time passes
        return c;
    }
};

TEST_F(ClockTest, LongFrameCountsAsAThirdOfASecondWithTheMatchingFixedSteps) {
    FixedCounter* counter = Counter();
    Step(1, 1.0);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 3.0f);
    EXPECT_EQ(counter->steps, 16);  // 0.3333 s of 0.02 s steps; the rest waits for the next frame
    Step(2, 1.0);
    EXPECT_FLOAT_EQ(Time::TimeSinceStart(), 1.0f);
    EXPECT_EQ(counter->steps, 50);
    EXPECT_FLOAT_EQ(counter->deltaInStep, 0.02f);
}

TEST_F(ClockTest, FramesOfAFixedStepRunOneStepEach) {
    FixedCounter* counter = Counter();
    Step(500, 0.02);
    EXPECT_EQ(counter->steps, 500);
}

TEST_F(ClockTest, TimeScaleSlowsScaledClockAndFixedStepsButNotTheUnscaled) {
    FixedCounter* counter = Counter();
    Time::SetTimeScale(0.5f);
    RunFor(1.0, 0.02);
    EXPECT_FLOAT_EQ(Time::TimeSinceStart(), 0.5f);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 1.0f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.01f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.02f);
    EXPECT_EQ(counter->steps, 25);
    EXPECT_EQ(Time::FrameCount(), 51);

    Time::SetTimeScale(0.0f);  // paused game: no scaled time, no fixed steps
    RunFor(1.0, 0.02);
    EXPECT_FLOAT_EQ(Time::TimeSinceStart(), 0.5f);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 2.0f);
    EXPECT_EQ(counter->steps, 25);

    Time::SetTimeScale(-3.0f);  // time never runs backwards
    EXPECT_EQ(Time::TimeScale(), 0.0f);
}

TEST_F(ClockTest, FixedStepsBeyondTheCapAreDroppedNotCarriedOver) {
    FixedCounter* counter = Counter();
    Time::SetTimeScale(4.0f);  // 1/3 s frames want 66 steps each
    Step(10, 1.0);
    EXPECT_EQ(counter->steps, 10 * Clock::kMaxFixedStepsPerFrame);
    Time::SetTimeScale(1.0f);
    const int before = counter->steps;
    Step(1, 0.02);  // back to normal at once: no backlog
    EXPECT_LE(counter->steps - before, 2);
}

}  // namespace
}  // namespace engine
