// What the platform services cost the frame: an idle frame with every service ticking, the main-thread
// queue running callbacks, and analytics events reaching their file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/ScriptedAdNetwork.h"
#include "engine/services/Services.h"

namespace {

engine::EngineConfig Config(std::string dataDir) {
    engine::EngineConfig config;
    config.dataDir = std::move(dataDir);
    config.seed = 1;
    return config;
}

void EmptyFrame(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    engine::Engine engine(Config({}));
    for (auto _ : state) engine.Frame(1.0 / 60.0);
}
BENCHMARK(EmptyFrame);

void FrameWithIdleServices(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    engine::Engine engine(Config({}));
    engine::Services::Install(std::make_shared<engine::ScriptedAdNetwork>());
    engine::Services::Analytics().Initialize();
    engine::Services::Haptics();
    engine::Services::AdvertisingId();
    for (auto _ : state) engine.Frame(1.0 / 60.0);
}
BENCHMARK(FrameWithIdleServices);

// `range` callbacks posted during a frame run at the start of the next one.
void QueueDrain(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    engine::Engine engine(Config({}));
    auto& queue = engine::MainThreadQueue::Get();
    const int count = static_cast<int>(state.range(0));
    int ran = 0;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) queue.Post([&ran] { ++ran; });
        engine.Frame(1.0 / 60.0);
    }
    benchmark::DoNotOptimize(ran);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(QueueDrain)->Arg(1)->Arg(100);

// Ten design events in a frame, written to the JSON Lines file at its end.
void AnalyticsEventsToFile(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    const auto dir = std::filesystem::temp_directory_path() / ("parkline-bench-analytics-" + std::to_string(::getpid()));
    {
        engine::Engine engine(Config(dir.string()));
        auto& analytics = engine::Services::Analytics();
        for (auto _ : state) {
            for (int i = 0; i < 10; ++i) analytics.DesignEvent("Bench:Event", static_cast<float>(i));
            engine.Frame(1.0 / 60.0);
        }
        state.SetItemsProcessed(state.iterations() * 10);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(AnalyticsEventsToFile);

}  // namespace

BENCHMARK_MAIN();
