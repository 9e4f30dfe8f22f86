// The road's costs: building a level's road scene, and one frame of driving past waiting people.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/resources/SceneManager.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/Profile.h"
#include "game/road/Bus.h"
#include "game/road/BusManager.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The main scene with level 21's road (road 21: four stops) built and its bus started.
struct Road21 {
    std::unique_ptr<engine::Engine> engine;
    game::BusManager* manager = nullptr;

    Road21() {
        engine::Log::SetEchoToStderr(false);
        engine = std::make_unique<engine::Engine>();
        engine::SceneManager::LoadScene("Main");
        manager = game::GameManager::Instance()->BusManager();
        game::Profile::Instance()->SetLevel(21);
    }
    void Build() {
        manager->CreatScene();
        engine->Frame(kFrame);
        game::EventManager* events = game::EventManager::Instance();
        events->PostNotification(game::GameEvent::UI_First_AD_TIPS_POP_OK, nullptr);
        events->PostNotification(game::GameEvent::UI_First_AD_TIPS_BACK, nullptr, game::Bus::AdTipsAnswer::CLOSE);
    }
    void Remove() {
        manager->RemoveScene();
        engine->Frame(kFrame);
    }
};

void CreatSceneOfRoad21WithEveryStopFilled(benchmark::State& state) {
    Road21 road;
    road.Build();  // the first build loads the templates and fills the pool
    road.Remove();
    for (auto _ : state) {
        road.manager->CreatScene();
        state.PauseTiming();
        road.Remove();
        state.ResumeTiming();
    }
}
BENCHMARK(CreatSceneOfRoad21WithEveryStopFilled)->Unit(benchmark::kMillisecond);

// The bus held at full throttle between stops while every stop's people stand and wait.
void RoadFrameDrivingPastIdlePeople(benchmark::State& state) {
    Road21 road;
    road.Build();
    auto& input = road.engine->Service<engine::InputSystem>();
    auto floor = [&] {
        input.MouseDown({270.0f, 300.0f});
        for (int i = 0; i < 60; ++i) road.engine->Frame(kFrame);
    };
    floor();
    for (auto _ : state) {
        road.engine->Frame(kFrame);
        if (game::Bus::Instance()->current < 20) continue;
        // Back near the start before the first stop, so every timed frame drives past idle people.
        state.PauseTiming();
        input.MouseUp({270.0f, 300.0f});
        road.manager->CreateNewBusNow(1, false);
        road.engine->Frame(kFrame);
        floor();
        state.ResumeTiming();
    }
}
BENCHMARK(RoadFrameDrivingPastIdlePeople)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
