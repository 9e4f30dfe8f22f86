// The engine runtime's costs: a frame of a busy scene, object churn, and many pending delayed calls.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsStore.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A typical per-frame component: reads the clock and moves its object a little.
class Mover : public engine::Component {
public:
    void Update() override {
        travelled += engine::Time::DeltaTime();
        GetObject().SetLocalPosition({travelled, 0.0f, 0.0f});
    }
    float travelled = 0.0f;
};

class Idle : public engine::Component {};

double HeapKiB() { return static_cast<double>(mallinfo2().uordblks) / 1024.0; }

std::unique_ptr<engine::Engine> QuietEngine() {
    engine::Log::SetEchoToStderr(false);
    return std::make_unique<engine::Engine>();
}

void FrameOf10000ObjectsWithAnUpdateEach(benchmark::State& state) {
    auto engine = QuietEngine();
    for (int i = 0; i < 10000; ++i) engine::Object::Create("mover")->AddComponent<Mover>();
    engine->Frame(kFrame);  // first-frame hooks out of the way
    for (auto _ : state) engine->Frame(kFrame);
    state.counters["objects"] = engine->GetWorld().ObjectCount();
}
BENCHMARK(FrameOf10000ObjectsWithAnUpdateEach)->Unit(benchmark::kMillisecond);

// Each frame makes 1,000 objects (with a per-frame component and a child) and destroys the 1,000 of
// the frame before. The heap must stay flat.
void Create1000AndDestroy1000EveryFrame(benchmark::State& state) {
    auto engine = QuietEngine();
    std::vector<engine::Object*> previous, current;
    auto churn = [&] {
        for (engine::Object* o : previous) engine::Object::Destroy(o);
        current.clear();
        for (int i = 0; i < 1000; ++i) {
            engine::Object* o = engine::Object::Create("tourist");
            o->AddComponent<Mover>();
            engine::Object::Create("hat", o)->AddComponent<Idle>();
            current.push_back(o);
        }
        engine->Frame(kFrame);
        std::swap(previous, current);
    };
    for (int i = 0; i < 10; ++i) churn();  // the engine's lists reach their working size
    const double start = HeapKiB();
    for (auto _ : state) churn();
    state.counters["heap_start_KiB"] = start;
    state.counters["heap_end_KiB"] = HeapKiB();
    state.counters["objects"] = engine->GetWorld().ObjectCount();
}
BENCHMARK(Create1000AndDestroy1000EveryFrame)->Iterations(1000)->Unit(benchmark::kMillisecond);

// 10,000 calls waiting beyond the run (millions of frames): a frame must not pay for them.
void FrameWith10000PendingDelayedCalls(benchmark::State& state) {
    auto engine = QuietEngine();
    auto* owner = engine::Object::Create("owner")->AddComponent<Idle>();
    for (int i = 0; i < 10000; ++i) owner->Invoke("later", 1e9f + static_cast<float>(i), [] {});
    for (auto _ : state) engine->Frame(kFrame);
    state.counters["pending"] = static_cast<double>(engine->Calls().PendingCount());
}
BENCHMARK(FrameWith10000PendingDelayedCalls)->Unit(benchmark::kMicrosecond);

// 10,000 repeating calls that all fall due every frame: the worst case.
void FrameRunning10000RepeatingDelayedCalls(benchmark::State& state) {
    auto engine = QuietEngine();
    std::vector<Idle*> owners;
    long calls = 0;
    for (int i = 0; i < 100; ++i) owners.push_back(engine::Object::Create("owner")->AddComponent<Idle>());
    for (int i = 0; i < 10000; ++i)
        owners[i % 100]->InvokeRepeating("tick", 0.0f, static_cast<float>(kFrame / 2), [&calls] { ++calls; });
    engine->Frame(kFrame);
    calls = 0;
    for (auto _ : state) engine->Frame(kFrame);
    state.counters["calls_per_frame"] = static_cast<double>(calls) / static_cast<double>(state.iterations());
}
BENCHMARK(FrameRunning10000RepeatingDelayedCalls)->Unit(benchmark::kMillisecond);

// Scheduling 10,000 named calls on one component, then cancelling them by name.
void Schedule10000ThenCancelByName(benchmark::State& state) {
    auto engine = QuietEngine();
    auto* owner = engine::Object::Create("owner")->AddComponent<Idle>();
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) owner->Invoke(i % 2 ? "odd" : "even", 5.0f, [] {});
        owner->CancelInvoke("odd");
        owner->CancelInvoke("even");
        engine->Frame(kFrame);
    }
}
BENCHMARK(Schedule10000ThenCancelByName)->Unit(benchmark::kMillisecond);

// A frame in which the player's record changes: what the main thread pays (the disk write itself
// runs on the store's writer thread).
void FrameThatChangesThePreferences(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    const auto dir = std::filesystem::temp_directory_path() / ("parkline-bench-prefs-" + std::to_string(::getpid()));
    {
        engine::EngineConfig config;
        config.dataDir = dir.string();
        engine::Engine engine(config);
        std::string record(1500, 'x');
        int money = 0;
        for (auto _ : state) {
            record.replace(0, 8, std::to_string(10000000 + ++money));
            engine::Prefs::SetString("user.dat", record);
            engine.Frame(kFrame);
        }
        state.counters["disk_writes"] = engine.Service<engine::PrefsStore>().DiskWrites();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(FrameThatChangesThePreferences)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
