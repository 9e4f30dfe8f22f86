/*
 * Runs the game loop: Frame advances the clock, then passes control in a fixed order through the
 * world's hooks, the routines, the delayed calls and the subsystems subscribed to each stage. The
 * constructor makes this engine the current one and the destructor hands that role back to the
 * engine it displaced, so nested engines must be destroyed newest first. Once Shutdown has
 * finished, Frame, Pause and Focus do nothing.
 */
#include "engine/Engine.h"

#include <filesystem>

#include "engine/files/DiskFileSystem.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/platform/SplashScreen.h"

namespace engine {
namespace {
Engine* current = nullptr;
// Raised before it is read, so the first engine gets 1 and 0 never names an engine.
std::uint64_t lastSerial = 0;
}

// The stage table gets one list per stage, which holds only while EndOfFrame stays the last
// enumerator.
Engine::Engine(EngineConfig config)
    : config_(std::move(config)), serial_(++lastSerial), calls_(clock_), routines_(clock_), stages_(static_cast<int>(Stage::EndOfFrame) + 1) {
    previous_ = current;
    current = this;
    Clock::SetCurrent(&clock_);
    Platform::SetCurrent(&platform_);
    files_ = config_.fileSystem ? config_.fileSystem : std::make_shared<DiskFileSystem>();
    Random::Seed(config_.seed);
    OpenLogFile();
    world_ = std::make_unique<World>(calls_, routines_);
    World::SetCurrent(world_.get());
    SplashScreen::Begin();
}

void Engine::OpenLogFile() {
    if (config_.dataDir.empty()) return;
    std::string error;
    if (!files_->CreateDirectories(config_.dataDir, error)) {
        Log::Error("cannot create the data directory '{}': {}", config_.dataDir, error);
        return;
    }
    // One log per run; the previous run's stays beside it for a bug report after a crash.
    logFile_ = (std::filesystem::path(config_.dataDir) / "log.txt").string();
    const std::string previous = (std::filesystem::path(config_.dataDir) / "log-previous.txt").string();
    if (files_->Exists(logFile_)) files_->Rename(logFile_, previous, error);
    if (!Log::SetFile(logFile_)) Log::Error("cannot open the log file '{}'", logFile_);
}

// The world goes while this engine is still current, so hooks run by the teardown can still reach
// it and its subsystems.
Engine::~Engine() {
    Shutdown();
    world_.reset();
    World::SetCurrent(nullptr);
    // Subsystems go in reverse order of creation: later ones may use earlier ones.
    for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(*it);
    current = previous_;
    World::SetCurrent(previous_ ? previous_->world_.get() : nullptr);
    Clock::SetCurrent(previous_ ? &previous_->clock_ : nullptr);
    Platform::SetCurrent(previous_ ? &previous_->platform_ : nullptr);
    Log::SetFile(previous_ ? previous_->logFile_ : std::string());
}

Engine& Engine::Get() {
    if (!current) Log::Fatal("no engine is running");
    return *current;
}

Engine* Engine::Current() { return current; }

void Engine::RunAt(Stage stage, Subsystem* system) { stages_[static_cast<int>(stage)].push_back(system); }

// Walks by index because a running system may create another that subscribes to this same stage:
// the list may then reallocate, and the newcomer still runs in this pass.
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
        // Counts back from the frame's time so that each step has its own moment: at time 1.05,
        // with 0.01 left over and steps of 0.02, two steps run at 1.02 and 1.04.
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
    if (paused == paused_ || shutDown_) return;
    paused_ = paused;
    world_->ForEachComponent([paused](Component& c) { c.OnApplicationPause(paused); });
    for (auto& type : serviceOrder_) services_[type]->OnPause(paused);
}

void Engine::Focus(bool focused) {
    if (focused == focused_ || shutDown_) return;
    focused_ = focused;
    world_->ForEachComponent([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::Shutdown() {
    if (shutDown_) return;
    // Set ahead of the hooks so that they already see IsQuitting as true.
    quitting_ = true;
    world_->ForEachComponent([](Component& c) { c.OnApplicationQuit(); });
    world_->Clear();
    for (auto& type : serviceOrder_) services_[type]->OnQuit();
    shutDown_ = true;
}

}  // namespace engine
