// The road hazards' cost: a frame of the busiest road with every hazard awake and moving, and the
// frame of a wreck (a full bus's passengers thrown as ragdolls, the body flying apart).
#include <benchmark/benchmark.h>

#include <memory>
#include <span>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Object.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/core/ObjectPoolManager.h"
#include "game/core/Profile.h"
#include "game/road/AssignTrapType.h"
#include "game/road/Bus.h"
#include "game/road/BusManager.h"
#include "game/road/PeopleControl.h"
#include "game/road/TrapBase.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

std::unique_ptr<engine::Engine> QuietEngine() {
    engine::Log::SetEchoToStderr(false);
    auto engine = std::make_unique<engine::Engine>();
    engine::Resources::SetRoot(PARKLINE_ASSETS_DIR);
    return engine;
}

// Road 21 holds five kits (players, a train, patients, two highway lanes, a helicopter); all of them
// are woken at once. 300 frames keep them all on their runs: the train's takes 8 s.
void RoadFrameWithEveryHazardMoving(benchmark::State& state) {
    auto engine = QuietEngine();
    auto road = engine::Resources::Load<engine::Template>("Prefabs/Road/21");
    if (!road) {
        state.SkipWithError("road 21 did not load");
        return;
    }
    engine::Object* built = road->Instantiate();
    engine->Frame(kFrame);  // first-frame hooks out of the way
    for (auto* hazard : built->GetComponentsInChildren<game::TrapBase>()) hazard->isStartUp = true;
    for (auto _ : state) engine->Frame(kFrame);
    state.counters["objects"] = engine->GetWorld().ObjectCount();
}
BENCHMARK(RoadFrameWithEveryHazardMoving)->Iterations(300)->Unit(benchmark::kMicrosecond);

// A full bus (11 riders) wrecked: the frame of the crash throws every rider as a ragdoll and the body
// apart, then the next frames fly them. Each iteration builds a fresh bus outside the timing.
void WreckFrameOfAFullBus(benchmark::State& state) {
    auto engine = QuietEngine();
    game::EventManager::Instance();
    game::GameManager* registry = game::GameManager::Instance();
    registry->SetObjectPoolManager(engine::Object::Create("ObjectPoolManager")->AddComponent<game::ObjectPoolManager>());
    engine::Object* target = engine::Object::Create("mapCreatePos");
    engine::Object* host = engine::Object::Create("BusManager");
    host->AddComponent<engine::AudioSource>();
    auto* manager = host->AddComponent<game::BusManager>();
    manager->mapCreatePos = target;
    game::Profile::Instance()->SetLevel(2);
    manager->CreatScene();
    engine->Frame(kFrame);
    engine::Object* obstacle = engine::Object::Create("obstacle");
    obstacle->SetTag("Trap");
    obstacle->AddComponent<game::AssignTrapType>()->currentTrapType = game::TrapType::IndestructibleTrap;
    for (auto _ : state) {
        state.PauseTiming();
        game::GameState::Clear();
        manager->CreateNewBusNow(25, false);
        engine->Frame(kFrame);
        game::Bus* bus = game::Bus::Instance();
        for (int i = 0; i < 11; ++i) {
            game::PeopleControl* person = manager->PreparePerson();
            person->GetObject().SetParent(bus->sits.Get(), false);
        }
        engine::Object* hit = engine::Object::Create("hit", obstacle);
        hit->SetTag("Trap");
        auto* collider = hit->AddComponent<engine::BoxCollider>();
        const engine::ContactPoint contact{bus->GetObject().Position()};
        engine::Collision collision;
        collision.collider = collider;
        collision.contacts = std::span(&contact, 1);
        state.ResumeTiming();
        bus->OnCollisionEnter(collision);
        engine->Frame(kFrame);
    }
}
BENCHMARK(WreckFrameOfAFullBus)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
