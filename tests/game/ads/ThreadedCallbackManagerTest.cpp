/*
 * Checks the queue that carries callbacks from other threads to the main thread. AddCallback may
 * be called from a worker; the manager component runs what is queued during a frame, so a test
 * queues, steps the engine and then looks at its counters. The queue is reached statically, which
 * is why a second manager and a new run have tests of their own.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/scene/Object.h"
#include "engine/testing/EngineFixture.h"
#include "game/ads/ThreadedCallbackManager.h"

namespace game {
namespace {

class CallbackQueue : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        manager = Make("ThreadedCallbackManager")->AddComponent<ThreadedCallbackManager>();
    }
    ThreadedCallbackManager* manager = nullptr;
};

TEST_F(CallbackQueue, ACallbackFromAWorkerThreadRunsAtTheNextFrameOnTheMainThread) {
    const auto main = std::this_thread::get_id();
    std::thread::id ranOn;
    int runs = 0;
    std::thread worker([&] {
        ThreadedCallbackManager::AddCallback([&] {
            ++runs;
            ranOn = std::this_thread::get_id();
        });
    });
    // Joining first makes the zero below meaningful: the callback is certainly queued by then and
    // still has not run.
    worker.join();
    EXPECT_EQ(runs, 0) << "nothing runs on the thread that queues";
    Step();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ranOn, main);
    Step(3);
    EXPECT_EQ(runs, 1);
}

TEST_F(CallbackQueue, ManyThreadsQueueingAtOnceLoseNothing) {
    std::atomic<int> queued = 0;
    // A plain int is enough, since the callbacks run only on the main thread; the counter above is
    // atomic because four workers raise it.
    int runs = 0;
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&] {
            for (int i = 0; i < 250; ++i) {
                ThreadedCallbackManager::AddCallback([&] { ++runs; });
                // Raised after queueing, so at 4 x 250 = 1000 every callback is in the queue or
                // already run, and one last Step collects the rest.
                ++queued;
            }
        });
    // The main thread drains while the workers queue.
    while (queued < 1000) Step();
    for (auto& worker : workers) worker.join();
    Step();
    EXPECT_EQ(runs, 1000);
}

// A callback that throws is logged and dropped: it must not run again (a reward granted twice), and
// the callbacks queued with it still run once.
TEST_F(CallbackQueue, AThrowingCallbackRunsOnceAndTheOthersStillRun) {
    int throwing = 0, after = 0;
    ThreadedCallbackManager::AddCallback([&] {
        ++throwing;
        throw std::runtime_error("grant failed");
    });
    ThreadedCallbackManager::AddCallback([&] { ++after; });
    Step(3);
    EXPECT_EQ(throwing, 1);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(LogContains("grant failed", engine::LogKind::Exception));
}

TEST_F(CallbackQueue, ACallbackQueuedWhileTheQueueRunsWaitsForTheNextFrame) {
    int inner = 0;
    // The outer callback runs in the first frame and queues the inner one, which must wait;
    // otherwise a callback that queues itself again could hold up a frame forever.
    ThreadedCallbackManager::AddCallback([&] { ThreadedCallbackManager::AddCallback([&] { ++inner; }); });
    Step();
    EXPECT_EQ(inner, 0);
    Step();
    EXPECT_EQ(inner, 1);
}

TEST_F(CallbackQueue, ASecondManagerRemovesItsOwnObjectAndTheFirstStaysInCharge) {
    engine::Object* second = Make("Later scene's manager");
    second->AddComponent<ThreadedCallbackManager>();
    Step();
    EXPECT_EQ(ThreadedCallbackManager::Instance(), manager);
    EXPECT_EQ(engine::Object::Find("Later scene's manager"), nullptr);
    int runs = 0;
    ThreadedCallbackManager::AddCallback([&] { ++runs; });
    Step();
    EXPECT_EQ(runs, 1) << "run once, by the first manager only";
}

TEST_F(CallbackQueue, WithoutAManagerNothingRunsAndANewRunStartsWithAnEmptyQueue) {
    int runs = 0;
    engine::Object::Destroy(&manager->GetObject());
    Step();
    // Queued while no manager exists. The manager made below clears it instead of running it, so
    // the count stays 0.
    ThreadedCallbackManager::AddCallback([&] { ++runs; });
    Step(2);
    EXPECT_EQ(runs, 0);
    Make("Next run")->AddComponent<ThreadedCallbackManager>();
    Step(2);
    EXPECT_EQ(runs, 0) << "what was queued for objects of the last run is dropped";
}

}  // namespace
}  // namespace game
