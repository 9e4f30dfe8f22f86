/*
 * Gives each test its own temporary directory, a captured log and a running engine that it can
 * step and restart. SetUp subscribes to the log before booting, and TearDown destroys the engine
 * before unsubscribing, so lines from startup and shutdown are captured too. The file system
 * object outlives the engine, so its counters carry on across Restart.
 */
#include "engine/testing/EngineFixture.h"

#include <atomic>
#include <unistd.h>

#include "engine/resources/SceneManager.h"
#include "engine/resources/Template.h"

namespace engine::testing {

void EngineFixture::SetUp() {
    static std::atomic<int> counter{0};
    // The process id keeps parallel test processes apart, the counter the tests within one.
    dataDir_ = std::filesystem::temp_directory_path() /
               ("parkline-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    Log::SetEnabled(true);
    Log::SetEchoToStderr(false);
    logSubscription_ = Log::Subscribe([this](const std::string& text, const std::string&, LogKind kind) {
        logged_.push_back({kind, text});
    });
    Boot();
}

void EngineFixture::Boot() { engine_ = std::make_unique<Engine>(EngineConfig{dataDir_.string(), seed, files_}); }

void EngineFixture::TearDown() {
    engine_.reset();
    Log::Unsubscribe(logSubscription_);
    Log::SetEchoToStderr(true);
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
}

void EngineFixture::Restart() {
    // The old engine goes while a simulated crash still holds, so its last flush cannot reach the
    // disk; calling Relaunch first would let it save.
    engine_.reset();
    files_->Relaunch();
    Boot();
}

void EngineFixture::Step(int frames, double frameSeconds) {
    for (int i = 0; i < frames; ++i) {
        engine_->Frame(frameSeconds);
        // The store writes on a thread of its own; a test sees each frame's write finished.
        if (auto* store = engine_->FindService<PrefsStore>()) store->WaitForDisk();
    }
}

void EngineFixture::RunFor(double seconds, double frameSeconds) {
    // Adding 0.5 rounds to the nearest frame: a quotient of 59.9999 gives 60 frames, where plain
    // truncation would give 59.
    const int frames = static_cast<int>(seconds / frameSeconds + 0.5);
    Step(frames, frameSeconds);
}

bool EngineFixture::LoadScene(std::string_view name) { return SceneManager::LoadScene(name); }

Object* EngineFixture::Spawn(std::string_view templatePath, Object* parent) {
    auto source = Resources::Load<Template>(templatePath);
    return source ? source->Instantiate(parent) : nullptr;
}

bool EngineFixture::LogContains(std::string_view text, LogKind kind) const {
    for (auto& line : logged_)
        if (line.kind == kind && line.text.find(text) != std::string::npos) return true;
    return false;
}

int EngineFixture::CountLogged(LogKind kind) const {
    int n = 0;
    for (auto& line : logged_) n += line.kind == kind;
    return n;
}

}  // namespace engine::testing
