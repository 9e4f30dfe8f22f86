/*
 * Posts callbacks to the main thread queue and steps the engine to run them. Posting may happen on
 * any thread, but running happens once per frame, on the main thread and before components update.
 * The tests fix the order of callbacks, what happens to one posted during a run, and how a
 * throwing one is contained.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/services/MainThreadQueue.h"
#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

using MainThreadQueueTest = testing::EngineFixture;

TEST_F(MainThreadQueueTest, CallbacksFromWorkersRunOnTheMainThreadAtTheNextFrameInPostedOrder) {
    auto& queue = MainThreadQueue::Get();
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::pair<int, int>> ran;  // (thread, index), only touched on the main thread
    bool offMain = false;

    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&queue, &ran, &offMain, mainThread, t] {
            for (int i = 0; i < 50; ++i)
                queue.Post([&ran, &offMain, mainThread, t, i] {
                    offMain |= std::this_thread::get_id() != mainThread;
                    ran.emplace_back(t, i);
                });
        });
    // Joining first means that the 4 x 50 callbacks are queued before the frame, so a single Step
    // must run 200.
    for (auto& w : workers) w.join();

    EXPECT_TRUE(ran.empty()) << "nothing runs before the frame drains the queue";
    Step();
    ASSERT_EQ(ran.size(), 200u);
    EXPECT_FALSE(offMain);
    std::vector<int> next(4, 0);
    // Threads may interleave freely; only the order within one is checked. (0,0), (2,0), (0,1)
    // passes, (0,1) before (0,0) does not.
    for (auto [t, i] : ran) EXPECT_EQ(i, next[t]++) << "each thread's callbacks keep their order";
}

TEST_F(MainThreadQueueTest, ACallbackPostedWhileTheQueueRunsWaitsForTheNextFrame) {
    auto& queue = MainThreadQueue::Get();
    std::vector<int> ran;
    queue.Post([&] {
        ran.push_back(1);
        queue.Post([&] { ran.push_back(2); });
    });
    // A frame runs only what was queued when it began, so a callback that keeps posting itself
    // cannot hold the frame up forever.
    Step();
    EXPECT_EQ(ran, std::vector<int>{1});
    Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(MainThreadQueueTest, AFailingCallbackIsLoggedAndTheOthersStillRunOnce) {
    auto& queue = MainThreadQueue::Get();
    int runs = 0;
    queue.Post([&] { ++runs; });
    queue.Post([] { throw std::runtime_error("boom"); });
    queue.Post([&] { ++runs; });
    // Extra frames would expose a callback left in the queue after the exception: runs would then
    // pass 2.
    Step(3);
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(LogContains("boom", LogKind::Exception));
}

TEST_F(MainThreadQueueTest, RunsBeforeTheFramesUpdateHooks) {
    struct Reader : Component {
        int* value = nullptr;
        // -1 means Update has not run, 0 that it ran before the queue, and 7 that the queue came
        // first.
        int seen = -1;
        void Update() override { seen = *value; }
    };
    int value = 0;
    Reader* reader = Make("reader")->AddComponent<Reader>();
    reader->value = &value;
    MainThreadQueue::Get().Post([&] { value = 7; });
    Step();
    EXPECT_EQ(reader->seen, 7);
}

}  // namespace
}  // namespace engine
