#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/storage/PrefsStore.h"
#include "engine/testing/FaultyFileSystem.h"

namespace engine::testing {

struct LoggedLine {
    LogKind kind;
    std::string text;
};

// Boots a headless engine with a temporary data directory, a fixed seed and a file system whose
// faults a test can switch on, and steps its frames.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override;
    void TearDown() override;

    // Restarts the engine on the same data directory (what a relaunch of the game sees). After a
    // simulated crash the old engine writes nothing more, and the new one finds a working disk.
    void Restart();

    // Each frame returns once the store's write of that frame (if any) has finished.
    void Step(int frames = 1, double frameSeconds = kFrame);
    void RunFor(double seconds, double frameSeconds = kFrame);

    Engine& engine() { return *engine_; }
    World& world() { return engine_->GetWorld(); }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    FaultyFileSystem& files() { return *files_; }
    PrefsStore& store() { return engine_->Service<PrefsStore>(); }
    Object* Make(std::string name, Object* parent = nullptr) { return world().CreateObject(std::move(name), parent); }
    // Content from assets/ (or the folder Resources::SetRoot names): a scene of the build, loaded at
    // once, and a copy of a template; false or none (with the error logged) when they do not load.
    bool LoadScene(std::string_view name);
    Object* Spawn(std::string_view templatePath, Object* parent = nullptr);

    const std::vector<LoggedLine>& Logged() const { return logged_; }
    bool LogContains(std::string_view text, LogKind kind) const;
    int CountLogged(LogKind kind) const;
    void ClearLog() { logged_.clear(); }

    std::uint64_t seed = 12345;

private:
    void Boot();

    std::filesystem::path dataDir_;
    std::shared_ptr<FaultyFileSystem> files_ = std::make_shared<FaultyFileSystem>();
    std::unique_ptr<Engine> engine_;
    std::vector<LoggedLine> logged_;
    int logSubscription_ = 0;
};

}  // namespace engine::testing
