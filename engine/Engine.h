#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/files/FileSystem.h"
#include "engine/scene/World.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/RoutineRunner.h"
#include "engine/time/Time.h"

namespace engine {

class PlatformInfo;

// Where in the frame a subsystem runs. The frame goes: Input; for each fixed step, fixed hooks then
// FixedStep systems (physics) then fixed-step routines; first-frame hooks; per-frame hooks; routines,
// delayed calls, then Tweens systems; Animation systems (animators, effects, audio); late hooks;
// Render systems; end-of-frame routines, deferred destruction, then EndOfFrame systems (scene
// activation, the store).
enum class Stage { Input, FixedStep, Tweens, Animation, Render, EndOfFrame };

// A part of the engine that runs at fixed points of the frame (physics, tweens, input, the store...).
class Subsystem {
public:
    virtual ~Subsystem() = default;
    virtual void Run(Stage /*stage*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
};

struct EngineConfig {
    std::string dataDir;      // where the store and the log file live; empty: none is written
    std::uint64_t seed = 0;
    std::shared_ptr<FileSystem> fileSystem;  // empty: the real disk
};

// One running game: the world, the clock, the timers, and the subsystems. One engine exists at a time;
// the static accessors of the engine (Time, Object::Find, ...) read the current one.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static Engine* Current();

    World& GetWorld() { return *world_; }
    Clock& GetClock() { return clock_; }
    DelayedCalls& Calls() { return calls_; }
    RoutineRunner& Routines() { return routines_; }
    const EngineConfig& Config() const { return config_; }
    // Unique per engine made in this process, so per-process statics can tell a new engine from the last.
    std::uint64_t Serial() const { return serial_; }
    FileSystem& Files() { return *files_; }
    // The log file in the data directory; empty without one.
    const std::string& LogFilePath() const { return logFile_; }

    // A subsystem of type S, made on first use with S(Engine&).
    template <class S>
    S& Service();
    template <class S>
    S* FindService() const;
    // Subsystems call this from their constructor to be run at a stage, in order of subscription.
    void RunAt(Stage stage, Subsystem* system);

    // One frame of the given real duration.
    void Frame(double realSeconds);

    // Application hooks: components first, then subsystems (the store saves on pause). Only changes
    // are reported: pausing twice calls the hooks once.
    void Pause(bool paused);
    void Focus(bool focused);
    bool IsPaused() const { return paused_; }
    bool HasFocus() const { return focused_; }
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // Runs the quit hooks once (components, subsystems, the store) and destroys every object.
    void Shutdown();
    bool IsQuitting() const { return quitting_; }

    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

private:
    void RunStage(Stage stage);
    void OpenLogFile();

    EngineConfig config_;
    std::uint64_t serial_;
    std::shared_ptr<FileSystem> files_;
    std::string logFile_;
    Clock clock_;
    DelayedCalls calls_;
    RoutineRunner routines_;
    std::unique_ptr<World> world_;
    std::unique_ptr<PlatformInfo> platform_;  // made when first asked for
    std::unordered_map<std::type_index, std::unique_ptr<Subsystem>> services_;
    std::vector<std::type_index> serviceOrder_;
    std::vector<std::vector<Subsystem*>> stages_;
    int targetFrameRate_ = -1;
    bool paused_ = false;
    bool focused_ = true;
    bool quitRequested_ = false;
    bool quitting_ = false;
    bool shutDown_ = false;
    Engine* previous_ = nullptr;
};

// The application as the game sees it.
class Application {
public:
    static void Quit() { Engine::Get().RequestQuit(); }
    static bool IsQuitting() { return Engine::Get().IsQuitting(); }
    static int TargetFrameRate() { return Engine::Get().TargetFrameRate(); }
    static void SetTargetFrameRate(int fps) { Engine::Get().SetTargetFrameRate(fps); }
    static const std::string& DataPath() { return Engine::Get().Config().dataDir; }
    // A development build (the default) keeps its log; a release build (PARKLINE_DEVELOPMENT=OFF) is
    // built for players.
    static constexpr bool IsDevelopmentBuild() { return PARKLINE_DEVELOPMENT_BUILD != 0; }
};

template <class S>
S& Engine::Service() {
    auto it = services_.find(typeid(S));
    if (it != services_.end()) return static_cast<S&>(*it->second);
    auto owned = std::make_unique<S>(*this);
    S& ref = *owned;
    services_.emplace(typeid(S), std::move(owned));
    serviceOrder_.emplace_back(typeid(S));
    return ref;
}

template <class S>
S* Engine::FindService() const {
    auto it = services_.find(typeid(S));
    return it == services_.end() ? nullptr : static_cast<S*>(it->second.get());
}

}  // namespace engine
