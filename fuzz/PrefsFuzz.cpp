// The preferences store's fuzz target: a launch on the input as prefs.json must not crash, and the
// launch after it must find a store it reads without a single error (a bad entry was dropped and the
// clean store written, or the file was set aside).
#include <cstdlib>
#include <fstream>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/storage/PrefsStore.h"
#include "fuzz/FuzzInput.h"

namespace {

int errors = 0;

void Launch(const std::filesystem::path& dataDir) {
    engine::EngineConfig config;
    config.dataDir = dataDir.string();
    engine::Engine engine(config);
    engine.Service<engine::PrefsStore>();
    engine.Frame(1.0 / 60.0);
    engine.Shutdown();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& dir = fuzz::FuzzInput::Folder();
    static const int listener = [] {
        engine::Log::SetEnabled(true);
        engine::Log::SetEchoToStderr(false);
        return engine::Log::Subscribe([](const std::string&, const std::string&, engine::LogKind kind) {
            if (kind == engine::LogKind::Error) ++errors;
        });
    }();
    (void)listener;
    for (auto& entry : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(entry.path());
    std::ofstream(dir / engine::PrefsStore::kFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Launch(dir);
    errors = 0;
    Launch(dir);
    if (errors != 0) std::abort();
    return 0;
}
