/*
 * Plays sequences of callbacks, intervals and tweens on a stepped clock and checks at which frame
 * or time each part happens. Building a sequence runs nothing; its parts play in the Steps that
 * follow. Launches supplies a looping timeline that records the frame of each callback, and other
 * tests build theirs in place to check joining, killing and the death of a target.
 */
#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {

class SequenceTest : public testing::EngineFixture {
protected:
    // A launch every `gap` seconds, `count` times, as a pile's bills leave.
    Sequence Launches(int count, float gap) {
        // The interval belongs to the loop, so it also follows the last callback: three launches
        // 0.1 s apart complete at 0.3 s, not at 0.2 s.
        return Sequence::Create()
            .AppendCallback([this] { launchFrames.push_back(Time::FrameCount()); })
            .AppendInterval(gap)
            .SetLoops(count);
    }
    std::vector<std::int64_t> launchFrames;
};

TEST_F(SequenceTest, ZeroLengthLoopsAllRunAndCompleteInOneUpdate) {
    int completes = 0;
    Launches(104, 0.0f).OnComplete([&] {
        ++completes;
        EXPECT_EQ(launchFrames.size(), 104u);  // completion after the last loop
    });
    EXPECT_TRUE(launchFrames.empty());  // nothing inside the creating call
    Step();
    // All 104 entries carry the same frame number, 1, so the loops were not spread over several
    // frames.
    EXPECT_EQ(launchFrames, std::vector<std::int64_t>(104, 1));
    EXPECT_EQ(completes, 1);
    Step(3);
    EXPECT_EQ(launchFrames.size(), 104u);
}

TEST_F(SequenceTest, LoopsWithAnIntervalLaunchTheFirstAtOnceAndCompleteAfterTheLast) {
    double completedAt = -1;
    Launches(3, 0.1f).OnComplete([&] { completedAt = Time::ScaledSeconds(); });
    // Each frame adds 0.05 s, so 0.1 s is reached in frame 2 and 0.2 s in frame 4. The remaining
    // frames would reveal a launch too many.
    Step(20, 0.05);
    // launches at 0 (first update), 0.1 and 0.2 s; completion at 0.3 s
    EXPECT_EQ(launchFrames, (std::vector<std::int64_t>{1, 2, 4}));
    EXPECT_NEAR(completedAt, 0.3, 1e-9);
}

TEST_F(SequenceTest, ALongFramePlaysEveryLoopItCrosses) {
    Launches(5, 0.1f);
    Step(1, 0.25);
    EXPECT_EQ(launchFrames.size(), 3u);  // loops starting at 0, 0.1 and 0.2
    // Reaches 0.5 s and so crosses the loops that start at 0.3 and 0.4.
    Step(1, 0.25);
    EXPECT_EQ(launchFrames.size(), 5u);
}

TEST_F(SequenceTest, AppendRunsAfterJoinRunsAlongside) {
    Object* bill = Make("bill");
    std::vector<std::string> events;
    // Laid out in time: move and turn from 0 to 0.2 s, a pause until 0.4, the "fly" callback, then
    // the second move until 0.6, where "done" follows.
    Sequence::Create()
        .Append(Tween::LocalMove(*bill, {0, 1, 0}, 0.2f).SetEase(Ease::OutCubic))
        .Join(Tween::LocalRotate(*bill, glm::vec3(0, 90, 0), 0.2f).SetEase(Ease::Linear))
        .AppendInterval(0.2f)
        .AppendCallback([&] { events.push_back("fly"); })
        .Append(Tween::LocalMove(*bill, {5, 1, 0}, 0.2f).SetEase(Ease::Linear))
        .OnComplete([&] { events.push_back("done"); });
    Step(1, 0.1);
    EXPECT_GT(bill->LocalPosition().y, 0.0f);
    EXPECT_NEAR(bill->LocalEulerAngles().y, 45.0f, 0.01f);  // both tweens move together
    Step(1, 0.1);
    EXPECT_EQ(bill->LocalPosition(), glm::vec3(0, 1, 0));
    Step(2, 0.1);
    EXPECT_EQ(events, std::vector<std::string>{"fly"});  // at 0.4 s, after the interval
    EXPECT_EQ(bill->LocalPosition(), glm::vec3(0, 1, 0));  // the last move starts from where the first ended
    Step(1, 0.1);
    // At 0.5 s the second move is halfway from x 0 to x 5.
    EXPECT_NEAR(bill->LocalPosition().x, 2.5f, 1e-4f);
    Step(1, 0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"fly", "done"}));
}

TEST_F(SequenceTest, DiesWithTheTargetOfATweenInIt) {
    Object* bill = Make("bill");
    bool called = false;
    Sequence s = Sequence::Create()
                     .Append(Tween::LocalMove(*bill, {0, 1, 0}, 0.2f))
                     .AppendInterval(0.5f)
                     .AppendCallback([&] { called = true; });
    // Sets the same flag as the callback inside, so a single check covers both ways of being
    // called after the target has gone.
    s.OnComplete([&] { called = true; });
    Step();
    Object::Destroy(bill);
    Step(60);
    EXPECT_FALSE(called);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(engine().Service<TweenSystem>().ActiveCount(), 0u);
}

TEST_F(SequenceTest, KillStopsTheWholeTimelineAndATweenAlreadyRunningIsRefused) {
    Object* o = Make("o");
    Tween running = Tween::LocalMove(*o, {1, 0, 0}, 1.0f);
    Step();
    Sequence s = Launches(10, 0.1f);
    // This tween has had its first step on its own, so the sequence turns it down with an error
    // and plays on with its launches.
    s.Append(running);
    EXPECT_TRUE(LogContains("already stepped", LogKind::Error));
    Step(2, 0.1);
    s.Kill();
    Step(20, 0.1);
    // Ten loops were asked for, and the 2 s after Kill would have been enough for the rest.
    EXPECT_EQ(launchFrames.size(), 3u);  // at 0, 0.1 and 0.2 s
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ACallbackMayKillItsOwnSequence) {
    Sequence s;
    int calls = 0;
    // The lambda refers to the variable s, which is assigned before the first Step runs the
    // callback. With a zero interval all five loops could run in one update, so a single call
    // shows that the kill also cuts off loops due in that update.
    s = Sequence::Create().AppendCallback([&] { ++calls, s.Kill(); }).AppendInterval(0.0f).SetLoops(5);
    Step(3);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
