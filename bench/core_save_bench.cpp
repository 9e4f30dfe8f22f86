// The cost of saving the player's record: every change of money rewrites it whole.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/storage/PrefsStore.h"
#include "game/core/Profile.h"
#include "game/core/UserData.h"

namespace {

game::UserData BusyRecord() {
    game::UserData record;
    record.level = 37;
    record.money = 1234567;
    record.busUnlockProgress = 0.75f;
    for (auto& row : record.facilityRemain) row = {0, 0, 125000};
    for (auto& row : record.staffState) row = {1, 1, 0};
    return record;
}

void RenderSaveRecord(benchmark::State& state) {
    const game::UserData record = BusyRecord();
    std::string text;
    for (auto _ : state) {
        text.clear();
        record.AppendJson(text);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(RenderSaveRecord);

struct ProfileRun {
    static engine::EngineConfig Config(std::string dataDir) {
        engine::EngineConfig config;
        config.dataDir = std::move(dataDir);
        config.seed = 1;
        return config;
    }

    explicit ProfileRun(bool onDisk)
        : dir(std::filesystem::temp_directory_path() / ("parkline-bench-" + std::to_string(::getpid()))),
          engine(Config(onDisk ? dir.string() : std::string())) {
        engine::Log::SetEchoToStderr(false);
        profile = game::Profile::Instance();
    }
    ~ProfileRun() {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    std::filesystem::path dir;
    engine::Engine engine;
    game::Profile* profile = nullptr;
};

// One money change: the event post, the render and the store's update in memory.
void ProfileSetMoney(benchmark::State& state) {
    ProfileRun run(false);
    int money = 0;
    for (auto _ : state) run.profile->SetMoney(money += 5);
}
BENCHMARK(ProfileSetMoney);

// One save that reaches the disk: render, store, and the store's atomic file write.
void ProfileSaveToDisk(benchmark::State& state) {
    ProfileRun run(true);
    auto& store = run.engine.Service<engine::PrefsStore>();
    int money = 0;
    for (auto _ : state) {
        run.profile->SetMoney(money += 5);
        store.Flush();
    }
}
BENCHMARK(ProfileSaveToDisk)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
