#include "engine/Engine.h"

#include "engine/log/Log.h"
#include "engine/platform/Random.h"

namespace engine {
namespace {
Engine* current = nullptr;
std::uint64_t lastSerial = 0;
}

Engine::Engine(EngineConfig config)
    : config_(std::move(config)), serial_(++lastSerial), calls_(clock_), routines_(clock_), stages_(static_cast<int>(Stage::EndOfFrame) + 1) {
    previous_ = current;
    current = this;
    Random::Seed(config_.seed);
    world_ = std::make_unique<World>();
}

Engine::~Engine() {
    Shutdown();
    world_.reset();
    // Subsystems go in reverse order of creation: later ones may use earlier ones.
    for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(*it);
    current = previous_;
}

Engine& Engine::Get() {
    if (!current) {
        Log::Exception("no engine is running");
        std::abort();
    }
    return *current;
}

Engine* Engine::Current() { return current; }

void Engine::RunAt(Stage stage, Subsystem* system) { stages_[static_cast<int>(stage)].push_back(system); }

void Engine::RunStage(Stage stage) {
    auto& systems = stages_[static_cast<int>(stage)];
    for (std::size_t i = 0; i < systems.size(); ++i) systems[i]->Run(stage);
}

void Engine::Frame(double realSeconds) {
    if (shutDown_) return;
    const int fixedSteps = clock_.Advance(realSeconds);
    RunStage(Stage::Input);

    const double frameTime = clock_.time;
    for (int i = 0; i < fixedSteps; ++i) {
        clock_.inFixedStep = true;
        ++clock_.fixedStepCount;
        clock_.fixedTime = frameTime - clock_.fixedAccumulator - (fixedSteps - 1 - i) * clock_.fixedDeltaTime;
        world_->RunFixedUpdate();
        RunStage(Stage::FixedStep);
        routines_.RunFixedStepWaits();
        clock_.inFixedStep = false;
    }

    world_->RunStart();
    world_->RunUpdate();
    routines_.RunFrameWaits();
    calls_.RunDue();
    RunStage(Stage::Tweens);
    RunStage(Stage::Animation);
    world_->RunLateUpdate();
    RunStage(Stage::Render);
    routines_.RunEndOfFrameWaits();
    world_->FlushDestroyed();
    RunStage(Stage::EndOfFrame);
}

void Engine::Pause(bool paused) {
    world_->ForEachComponent([paused](Component& c) { c.OnApplicationPause(paused); });
    for (auto& type : serviceOrder_) services_[type]->OnPause(paused);
}

void Engine::Focus(bool focused) {
    world_->ForEachComponent([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::Shutdown() {
    if (shutDown_) return;
    quitting_ = true;
    world_->ForEachComponent([](Component& c) { c.OnApplicationQuit(); });
    world_->Clear();
    for (auto& type : serviceOrder_) services_[type]->OnQuit();
    shutDown_ = true;
}

}  // namespace engine
