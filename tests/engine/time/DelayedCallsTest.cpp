/*
 * Checks calls that run later: named ones on a component, which follow scaled time, and closures
 * on engine().Calls(), which follow real time. Tests schedule work, step frames of known length
 * and look at recorded times or counters. Calls run inside frames, so one comes in the first frame
 * at or past its due time. Cancelling it or destroying its owner removes it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

class Caller : public Component {};

class DelayedCallsTest : public testing::EngineFixture {
protected:
    Caller* MakeCaller() { return Make("caller")->AddComponent<Caller>(); }
    std::vector<float> times;
    // Records the scaled time at which a call runs; the closure points at the fixture, which
    // outlives the callers it makes.
    std::function<void()> Stamp() {
        return [this] { times.push_back(Time::TimeSinceStart()); };
    }
};

TEST_F(DelayedCallsTest, RepeatingWithFirstDelayZeroAndIntervalOneOverThreeAndAHalfSeconds) {
    Caller* c = MakeCaller();
    c->InvokeRepeating("Spawn", 0.0f, 1.0f, Stamp());
    // Calls are due at 0, 1, 2 and 3 s. Ending at 3.5 s stays clear of the next one at 4 s, so
    // rounding cannot change the count.
    RunFor(3.5, 0.02);
    ASSERT_EQ(times.size(), 4u);
    for (int i = 0; i < 4; ++i) {  // each in the first frame at or past its time
        EXPECT_GE(times[i], i - 1e-4f) << i;
        EXPECT_LE(times[i], i + 0.02f + 1e-4f) << i;
    }
    EXPECT_TRUE(c->IsInvoking("Spawn"));
}

TEST_F(DelayedCallsTest, OnceAfterADelayThenNoLongerPending) {
    Caller* c = MakeCaller();
    c->Invoke("Hide", 0.5f, Stamp());
    EXPECT_TRUE(c->IsInvoking("Hide"));
    EXPECT_TRUE(c->IsInvoking());
    RunFor(0.48, 0.02);
    EXPECT_TRUE(times.empty());
    RunFor(1.0, 0.02);
    ASSERT_EQ(times.size(), 1u);
    EXPECT_NEAR(times[0], 0.5f, 1e-4f);
    EXPECT_FALSE(c->IsInvoking("Hide"));
    EXPECT_FALSE(c->IsInvoking());
}

TEST_F(DelayedCallsTest, FollowScaledTime) {
    Caller* c = MakeCaller();
    c->Invoke("Hide", 1.0f, Stamp());
    Time::SetTimeScale(0.5f);
    // At half speed 1.9 s of real time are 0.95 s of scaled time, just short of the delay; 0.2 s
    // more make 1.05 s.
    RunFor(1.9, 0.02);
    EXPECT_TRUE(times.empty());
    RunFor(0.2, 0.02);
    EXPECT_EQ(times.size(), 1u);
}

TEST_F(DelayedCallsTest, SameNameTwiceRunsTwiceAndCancelStopsEveryCallOfThatName) {
    Caller* c = MakeCaller();
    int a = 0, b = 0;
    c->Invoke("A", 0.1f, [&] { ++a; });
    c->Invoke("A", 0.2f, [&] { ++a; });
    c->InvokeRepeating("B", 0.1f, 0.1f, [&] { ++b; });
    RunFor(1.0, 0.02);
    EXPECT_EQ(a, 2);
    c->Invoke("A", 0.1f, [&] { ++a; });
    c->Invoke("A", 0.1f, [&] { ++a; });
    c->CancelInvoke("A");
    c->CancelInvoke("never started");  // harmless
    EXPECT_FALSE(c->IsInvoking("A"));
    EXPECT_TRUE(c->IsInvoking("B"));
    c->CancelInvoke();
    // B has already run many times, so its count is noted here and must not grow after the cancel.
    const int bBefore = b;
    RunFor(1.0, 0.02);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, bBefore);
    EXPECT_FALSE(c->IsInvoking());
}

TEST_F(DelayedCallsTest, KeepRunningWhileDisabledOrInactiveAndEndWhenDestroyed) {
    Object* o = Make("o");
    Caller* c = o->AddComponent<Caller>();
    int calls = 0;
    c->InvokeRepeating("Tick", 0.1f, 0.1f, [&] { ++calls; });
    c->SetEnabled(false);
    // Due at 0.1 to 0.5 s, so five calls. The odd 0.05 s keeps the end of the run away from a due
    // time.
    RunFor(0.55, 0.02);
    EXPECT_EQ(calls, 5);
    o->SetActive(false);
    RunFor(0.5, 0.02);
    EXPECT_EQ(calls, 10);

    Object::Destroy(o);
    EXPECT_TRUE(c->IsInvoking("Tick"));  // still there until the frame ends
    Step();
    RunFor(1.0, 0.02);
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(engine().Calls().PendingCount(), 0u);
}

TEST_F(DelayedCallsTest, RepeatingCallMayCancelItselfAndStartAnother) {
    Caller* c = MakeCaller();
    int first = 0, second = 0;
    // Runs at about 0, 0.1 and 0.2 s, then cancels its own name and starts a new call under it.
    // The closure still uses its captures after that cancel, so it has to stay alive until it
    // returns.
    c->InvokeRepeating("Tick", 0.0f, 0.1f, [&] {
        if (++first == 3) {
            c->CancelInvoke("Tick");
            c->InvokeRepeating("Tick", 0.1f, 0.1f, [&] { ++second; });
        }
    });
    RunFor(1.0, 0.02);
    EXPECT_EQ(first, 3);
    EXPECT_GE(second, 6);
}

TEST_F(DelayedCallsTest, CallThatSchedulesItselfWithoutDelayRunsOncePerFrame) {
    Caller* c = MakeCaller();
    int calls = 0;
    // The function refers to itself by reference, so it has to outlive the frames below. A call
    // added with no delay while calls are running waits for the next frame, or the first frame
    // would never end.
    std::function<void()> again = [&] {
        ++calls;
        c->Invoke("Again", 0.0f, again);
    };
    c->Invoke("Again", 0.0f, again);
    Step(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(DelayedCallsTest, RepeatIntervalThatIsNotPositiveRunsOnceAFrameWithAnError) {
    // NaN compares false with everything, so a plain test for "at or below 0" would let it
    // through.
    for (float interval : {0.0f, -1.0f, std::nanf("")}) {
        Caller* c = MakeCaller();
        int calls = 0;
        ClearLog();
        c->InvokeRepeating("Tick", 0.0f, interval, [&] { ++calls; });
        Step(4);
        EXPECT_EQ(calls, 4) << interval;
        EXPECT_TRUE(LogContains("needs an interval above 0", LogKind::Error)) << interval;
        // The closure refers to calls, which ends with this round of the loop, so the repetition
        // must be stopped first.
        c->CancelInvoke();
    }
}

TEST_F(DelayedCallsTest, UnscaledClosureIgnoresTheTimeScaleAndCanBeCancelled) {
    int ran = 0;
    engine().Calls().AfterRealSeconds(0.5, [&] { ++ran; });
    // Adds 100 instead of 1, so the total tells which closure ran: 1 is right, 101 means the
    // cancelled one ran too.
    const auto cancelled = engine().Calls().AfterRealSeconds(0.5, [&] { ran += 100; });
    engine().Calls().CancelRealTime(cancelled);
    engine().Calls().CancelRealTime(cancelled);  // twice is harmless
    Time::SetTimeScale(0.0f);
    RunFor(0.6, 0.02);
    EXPECT_EQ(ran, 1);
}

TEST_F(DelayedCallsTest, UnscaledClosureWithAnOwnerIsDroppedWhenTheOwnerIsDestroyed) {
    Caller* kept = MakeCaller();
    Caller* doomed = MakeCaller();
    int ran = 0;
    engine().Calls().AfterRealSeconds(0.5, [&] { ++ran; }, kept);
    engine().Calls().AfterRealSeconds(0.5, [&] { ran += 100; }, doomed);
    kept->GetObject().SetActive(false);  // inactive owners do not stop it
    Object::Destroy(&doomed->GetObject());
    RunFor(1.0, 0.02);
    EXPECT_EQ(ran, 1);
}

TEST_F(DelayedCallsTest, ManyCancelledLongCallsDoNotPileUp) {
    Caller* c = MakeCaller();
    for (int frame = 0; frame < 2000; ++frame) {
        c->CancelInvoke("Save");
        c->Invoke("Save", 1000.0f, [] {});
        Step();
    }
    EXPECT_EQ(engine().Calls().PendingCount(), 1u);
    // Cancelled calls may stay queued for a while, so this count can exceed the pending one; the
    // limit shows that 2000 of them do not collect.
    EXPECT_LT(engine().Calls().QueuedCount(), 600u);
}

}  // namespace
}  // namespace engine
