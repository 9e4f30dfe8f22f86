/*
 * Drives coroutine routines through a simulated clock and checks when they resume and when they
 * end. Runner's routines write short notes into a journal, and its Update writes there too, so the
 * order of entries shows where in a frame a routine went on. Tests start a routine, advance frames
 * with Step or RunFor, then compare the journal, the system's count of running routines, or the
 * number of live Alive objects. Starting runs code up to the first co_await at once, so notes can
 * appear before a frame has passed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Counts how many of its instances are alive, to see a stopped routine's locals go.
struct Alive {
    // Shared by the whole test process and compared with absolute numbers, so a routine holding an
    // Alive must be gone before the next test that counts.
    static inline int count = 0;
    Alive() { ++count; }
    ~Alive() { --count; }
};

// The component under test. Its routines are coroutine members that use this object after each
// suspension, so it has to outlive them; the deactivation and destruction tests check that they
// end with it.
class Runner : public Component {
public:
    Journal journal;
    void Note(std::string what) { journal.push_back(std::move(what)); }
    // Marks each frame in the journal. An entry after "Update" belongs to that frame's later part,
    // or to the time before the next Update.
    void Update() override { Note("Update"); }

    Routine Steps() {
        Note("step 1");
        co_await NextFrame();
        Note("step 2");
        co_await NextFrame();
        Note("step 3");
    }
    // The note carries the clock's time, so its text varies; tests find it by counting entries
    // that are not "Update".
    Routine Seconds(float s) {
        co_await WaitForSeconds(s);
        Note("waited " + std::to_string(Time::TimeSinceStart()));
    }
    Routine RealSeconds(float s) {
        co_await WaitForRealSeconds(s);
        Note("waited real");
    }
    Routine FixedSteps(int n) {
        for (int i = 0; i < n; ++i) {
            co_await NextFixedStep();
            // Reading the counter at each resumption tells one resumption per step apart from
            // several resumptions after the last step.
            Note("fixed " + std::to_string(engine::Engine::Get().GetClock().fixedStepCount));
        }
    }
    // The name is taken by value because a coroutine keeps its own copy of such a parameter across
    // suspensions; a reference to the caller's temporary would dangle after the first wait.
    Routine Child(std::string name, float s) {
        Note(name + " starts");
        co_await WaitForSeconds(s);
        Note(name + " ends");
    }
    Routine Parent() {
        Note("parent starts");
        // StartRoutine runs the child up to its first wait before the parent suspends, so "child
        // starts" is noted ahead of any frame.
        co_await WaitForRoutine(StartRoutine(Child("child", 0.1f)));
        Note("parent after child");
        co_await WaitForRoutine(StartRoutine(Middle()));
        Note("parent ends");
    }
    Routine Middle() {
        co_await WaitForRoutine(StartRoutine(Child("grandchild", 0.1f)));
        Note("middle ends");
    }
    Routine Forever() {
        // Lives in the coroutine's own frame, so its destructor runs when the routine is torn
        // down, although the loop never exits.
        Alive alive;
        while (true) co_await NextFrame();
    }
    Routine StopsItself() {
        co_await NextFrame();  // its handle is known once StartRoutine has returned
        Note("before");
        // Stopping from inside doesn't cut the body off here: the code runs on to the next
        // co_await, and that wait is never resumed.
        StopRoutine(self);
        co_await NextFrame();
        Note("after");
    }
    Routine Throws() {
        // Suspending first makes the exception leave from a frame's resumption and not from the
        // StartRoutine call in the test.
        co_await NextFrame();
        throw std::runtime_error("bad step");
    }
    RoutineHandle self;
};

class RoutineTest : public testing::EngineFixture {
protected:
    // Hands out a runner that has already been through one frame. That frame has zero length, so
    // no time passes, and its "Update" note is cleared so that tests start from an empty journal.
    Runner* MakeRunner(Object* parent = nullptr) {
        Runner* r = Make("runner", parent)->AddComponent<Runner>();
        Step(1, 0.0);
        r->journal.clear();
        return r;
    }
    int Count(const Journal& j, const std::string& what) { return static_cast<int>(std::count(j.begin(), j.end(), what)); }
};

// Three frames are stepped for two remaining steps. The last "Update" stands alone, which shows
// that nothing resumes once the body has ended.
TEST_F(RoutineTest, FirstStepRunsInsideStartThenOneStepAFrameAfterUpdates) {
    Runner* r = MakeRunner();
    RoutineHandle h = r->StartRoutine(r->Steps());
    EXPECT_EQ(r->journal, (Journal{"step 1"}));
    EXPECT_TRUE(engine().Routines().IsRunning(h));
    Step(3);
    EXPECT_EQ(r->journal, (Journal{"step 1", "Update", "step 2", "Update", "step 3", "Update"}));
    EXPECT_FALSE(engine().Routines().IsRunning(h));
    r->StopRoutine(h);  // stopping a finished routine is harmless
    r->StopRoutine({});
}

TEST_F(RoutineTest, WaitForSecondsFollowsScaledTimeAndZeroWaitsOneFrame) {
    Runner* r = MakeRunner();
    r->StartRoutine(r->Seconds(0.0f));
    EXPECT_TRUE(r->journal.empty());
    Step(1, 0.02);
    EXPECT_EQ(Count(r->journal, "Update"), 1);
    // One entry is the Update and the other is the wait's own note: a wait of zero still lets one
    // frame's Update go first.
    EXPECT_EQ(r->journal.size(), 2u);

    r->journal.clear();
    Time::SetTimeScale(0.5f);
    // At half speed one scaled second takes two real ones. 1.98 s of frames gives 0.99 scaled
    // seconds, too little; the next 0.04 s brings it to 1.01.
    r->StartRoutine(r->Seconds(1.0f));
    RunFor(1.98, 0.02);
    // Equal counts mean that the journal holds nothing but Updates, so the wait has not ended yet.
    EXPECT_EQ(Count(r->journal, "Update"), static_cast<int>(r->journal.size()));
    RunFor(0.04, 0.02);
    EXPECT_EQ(r->journal.size() - Count(r->journal, "Update"), 1u);
}

TEST_F(RoutineTest, WaitForRealSecondsIgnoresTheTimeScale) {
    Runner* r = MakeRunner();
    // Scaled time stands still from here, so a wait that used it would never end. The real wait of
    // 0.5 s is still open at 0.48 s and over by 0.52 s.
    Time::SetTimeScale(0.0f);
    r->StartRoutine(r->RealSeconds(0.5f));
    RunFor(0.48, 0.02);
    EXPECT_EQ(Count(r->journal, "waited real"), 0);
    RunFor(0.04, 0.02);
    EXPECT_EQ(Count(r->journal, "waited real"), 1);
}

TEST_F(RoutineTest, NextFixedStepResumesAfterEachStepAndWaitsThroughFramesWithoutOne) {
    Runner* r = MakeRunner();
    // Fixed steps are compared relative to this count, so the test doesn't depend on how many ran
    // before it.
    const auto start = engine().GetClock().fixedStepCount;
    r->StartRoutine(r->FixedSteps(3));
    Step(1, 0.01);  // no fixed step yet
    EXPECT_EQ(Count(r->journal, "Update"), 1);
    EXPECT_EQ(r->journal.size(), 1u);
    Step(1, 0.05);  // three steps in one frame: one resumption after each
    // The first "Update" is from the short frame. In the long one the fixed steps come before
    // Update, so their three notes stand between the two.
    EXPECT_EQ(r->journal, (Journal{"Update", "fixed " + std::to_string(start + 1), "fixed " + std::to_string(start + 2),
                                   "fixed " + std::to_string(start + 3), "Update"}));
}

// The two waits of 0.1 s run one after the other, so the chain needs a little over 0.2 s and the
// 0.5 s run leaves room to spare. The search compares whole strings, so "child ends" doesn't match
// "grandchild ends".
TEST_F(RoutineTest, NestedRoutinesResumeTheirCallerInTheFrameTheyEnd) {
    Runner* r = MakeRunner();
    r->StartRoutine(r->Parent());
    EXPECT_EQ(r->journal, (Journal{"parent starts", "child starts"}));
    RunFor(0.5, 0.02);
    // No frame (no Update) between a routine's end and its caller going on.
    const auto end = std::find(r->journal.begin(), r->journal.end(), "grandchild ends");
    ASSERT_LE(end + 2, r->journal.end());
    EXPECT_EQ(*(end + 1), "middle ends");
    EXPECT_EQ(*(end + 2), "parent ends");
    EXPECT_EQ(*(std::find(r->journal.begin(), r->journal.end(), "child ends") + 1), "parent after child");
    // The frame marks have served the adjacency checks above; without them the rest can be
    // compared as one plain sequence.
    std::erase(r->journal, "Update");
    EXPECT_EQ(r->journal, (Journal{"parent starts", "child starts", "child ends", "parent after child",
                                   "grandchild starts", "grandchild ends", "middle ends", "parent ends"}));
    EXPECT_EQ(engine().Routines().Count(), 0u);
}

TEST_F(RoutineTest, AwaitingAFinishedOrStoppedRoutineGoesOn) {
    Runner* r = MakeRunner();
    // A zero wait ends in the first of the two frames below, so this handle refers to a finished
    // routine by the time it is awaited.
    const RoutineHandle done = r->StartRoutine(r->Child("quick", 0.0f));
    Step(2);
    const RoutineHandle stopped = r->StartRoutine(r->Forever());
    struct Waiter : Component {
        // The handles are copied into the coroutine. The counter is the test's local variable,
        // reached through a pointer, so it must stay alive until the routine is done with it.
        Routine Wait(RoutineHandle a, RoutineHandle b, int* reached) {
            co_await WaitForRoutine(a);
            co_await WaitForRoutine(b);
            ++*reached;
        }
    };
    int reached = 0;
    Waiter* w = Make("w")->AddComponent<Waiter>();
    w->StartRoutine(w->Wait(done, stopped, &reached));
    Step(2);
    // The wait on the finished routine has let go, but the second one holds while its routine
    // still runs. Stopping that routine must free the waiter just as a normal end would.
    EXPECT_EQ(reached, 0);
    r->StopRoutine(stopped);
    Step(2);
    EXPECT_EQ(reached, 1);
}

TEST_F(RoutineTest, DeactivationEndsRoutinesForGoodButDisablingTheComponentDoesNot) {
    Object* parent = Make("parent");
    Runner* r = MakeRunner(parent);
    r->StartRoutine(r->Forever());
    r->StartRoutine(r->Steps());
    // Turns off the component but leaves the object active, so "step 2" still arrives in the next
    // frame.
    r->SetEnabled(false);
    Step();
    EXPECT_EQ(Count(r->journal, "step 2"), 1);
    EXPECT_EQ(Alive::count, 1);

    parent->SetActive(false);  // deactivating an ancestor is enough
    EXPECT_EQ(Alive::count, 0);  // the routine's locals are gone at once
    EXPECT_EQ(engine().Routines().Count(), 0u);
    parent->SetActive(true);
    r->SetEnabled(true);
    Step(3);
    // Steps was suspended just before this note when the parent went inactive. Three frames after
    // reactivation it is still absent, so the routine was ended and not merely paused.
    EXPECT_EQ(Count(r->journal, "step 3"), 0);
    r->journal.clear();
    EXPECT_TRUE(r->StartRoutine(r->Steps()));  // active again, it may start new ones
    EXPECT_EQ(r->journal, (Journal{"step 1"}));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectFailsWithAnError) {
    Runner* r = MakeRunner();
    r->GetObject().SetActive(false);
    // The returned handle tests false. Calling Steps() only creates the coroutine, and the empty
    // journal shows that not even its first step ran.
    EXPECT_FALSE(r->StartRoutine(r->Steps()));
    EXPECT_TRUE(r->journal.empty());
    EXPECT_TRUE(LogContains("inactive", LogKind::Error));
}

// Destroy takes effect at the end of the frame, so the routine's local is still counted right
// after the call and gone after one Step.
TEST_F(RoutineTest, DestroyEndsRoutinesAtTheEndOfTheFrame) {
    Runner* r = MakeRunner();
    r->StartRoutine(r->Forever());
    Object::Destroy(&r->GetObject());
    EXPECT_EQ(Alive::count, 1);  // still usable until the frame ends
    Step();
    EXPECT_EQ(Alive::count, 0);
    EXPECT_EQ(engine().Routines().Count(), 0u);
}

TEST_F(RoutineTest, StopByHandleStopAllAndStopFromInside) {
    Runner* r = MakeRunner();
    const RoutineHandle a = r->StartRoutine(r->Forever());
    r->StartRoutine(r->Forever());
    r->StopRoutine(a);
    r->StopRoutine(a);  // twice is harmless
    // Two routines were started from the same function; the handle picks out one and leaves the
    // other running.
    EXPECT_EQ(Alive::count, 1);
    r->StopAllRoutines();
    EXPECT_EQ(Alive::count, 0);

    r->journal.clear();
    r->self = r->StartRoutine(r->StopsItself());
    Step(2);
    EXPECT_EQ(Count(r->journal, "before"), 1);
    EXPECT_EQ(Count(r->journal, "after"), 0);
    EXPECT_FALSE(engine().Routines().IsRunning(r->self));
}

// The throwing routine is started first, so the other one has to survive a failure that comes from
// a neighbour in the same system. A count of 1 shows that the failed routine was removed.
TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutineWithALogLine) {
    Runner* r = MakeRunner();
    r->StartRoutine(r->Throws());
    const RoutineHandle other = r->StartRoutine(r->Forever());
    Step(2);
    EXPECT_TRUE(LogContains("bad step", LogKind::Exception));
    EXPECT_TRUE(engine().Routines().IsRunning(other));
    EXPECT_EQ(engine().Routines().Count(), 1u);
}

}  // namespace
}  // namespace engine
