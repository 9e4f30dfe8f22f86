#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>

#include "app/frontend/Frontend.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/services/Services.h"
#include "game/core/GameBoot.h"
#include "game/core/GameName.h"

namespace {

std::string DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::filesystem::path base = xdg && *xdg ? std::filesystem::path(xdg)
                                 : home     ? std::filesystem::path(home) / ".local" / "share"
                                            : std::filesystem::temp_directory_path();
    return (base / game::GameDataFolder()).string();
}

int RunHeadless(engine::Engine& engine, double seconds) {
    const double frame = 1.0 / 60.0;
    const auto frames = static_cast<long long>(seconds / frame + 0.5);
    for (long long i = 0; (seconds <= 0.0 || i < frames) && !engine.QuitRequested(); ++i) {
        engine.Frame(frame);
        // Headless frames take microseconds: give the ad network's thread the moment a phone's frame
        // would, so its answers come in game time as they do in play.
        engine::Services::Ads().WaitForWorker(std::chrono::milliseconds(50));
    }
    engine.Shutdown();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{std::string(game::GameName()) + ": drive the bus, run the park."};
    bool headless = false;
    double seconds = 0.0;
    std::string dataDir = DefaultDataDir();
    std::uint64_t seed = 0;
    engine::FrontendOptions window;
    window.title = game::GameName();
    cli.add_flag("--headless", headless, "Run without a window");
    cli.add_option("--seconds", seconds, "Headless: run this many seconds of game time at a fixed frame time, then quit");
    cli.add_option("--data-dir", dataDir, "Where the save and the log live");
    cli.add_option("--seed", seed, "Seed of the random source");
    cli.add_option("--width", window.width, "Window width in pixels")->check(CLI::Range(64, 8192));
    cli.add_option("--height", window.height, "Window height in pixels")->check(CLI::Range(64, 8192));
    auto* shot = cli.add_option("--screenshot", window.screenshotPath,
                                "Run --frames frames at a fixed frame time, write the last as this PNG, and quit");
    cli.add_option("--frames", window.frames, "Frames to run before the screenshot")->check(CLI::Range(1, 1000000));
    shot->excludes("--headless");
    CLI11_PARSE(cli, argc, argv);

    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error) {
        engine::Log::Error("cannot create the data directory '{}': {}", dataDir, error.message());
        return 1;
    }

    engine::EngineConfig config;
    config.dataDir = dataDir;
    config.seed = seed;
    engine::Engine engine(config);
    game::GameBoot::Start();
    if (headless) return RunHeadless(engine, seconds);
    return engine::Frontend(window).Run(engine);
}
