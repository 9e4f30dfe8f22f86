/*
 * Reads the command line, settles the content and data folders, then runs the game either headless
 * or through the frontend. The order matters: the content root is set and the data directory
 * claimed before the engine is built, and the log takes its time from the engine only while that
 * exists. Failures before the engine starts are logged and end the process with status 1;
 * afterwards the status comes from the chosen runner.
 */
#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "app/Version.h"
#include "app/frontend/Frontend.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/ContentFolder.h"
#include "engine/StopSignals.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "engine/storage/DataDirLock.h"
#include "game/core/GameBoot.h"
#include "game/core/GameName.h"

namespace {

constexpr double kMaxSeconds = 1e7;  // about four months of game time

// An empty XDG_DATA_HOME counts as unset. With HOME at /home/me the base is /home/me/.local/share;
// without either variable it is the system's temporary directory.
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
    // Adding 0.5 rounds to the nearest frame, so a quotient that lands just under a whole number
    // does not lose one. 2 seconds give 120 frames, and anything under half a frame gives none.
    const auto frames = static_cast<long long>(seconds / frame + 0.5);
    // Zero seconds means no limit: the frame count is then ignored and only a quit request ends
    // the loop.
    for (long long i = 0; (seconds <= 0.0 || i < frames) && !engine.QuitRequested(); ++i) {
        engine.Frame(frame);
        // Headless frames take microseconds: give the ad network's thread the moment a phone's frame
        // would, so its answers come in game time as they do in play.
        engine::Services::Ads().WaitForWorker(std::chrono::milliseconds(50));
    }
    engine.Shutdown();
    return 0;
}

// Describes the run for the startup log line. A screenshot path alone decides between the two
// windowed forms.
std::string Mode(bool headless, double seconds, const engine::FrontendOptions& window) {
    if (headless) return seconds > 0.0 ? fmt::format("headless for {} s", seconds) : "headless until the game quits";
    if (!window.screenshotPath.empty())
        return fmt::format("screenshot of frame {} to '{}'", window.frames, window.screenshotPath);
    return fmt::format("window of {} x {}", window.width, window.height);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{std::string(game::GameName()) + ": drive the bus, run the park."};
    bool headless = false;
    double seconds = 0.0;
    std::string dataDir = DefaultDataDir();
    std::string assets;
    std::uint64_t seed = 0;
    engine::FrontendOptions window;
    window.title = game::GameName();
    auto* headlessFlag = cli.add_flag("--headless", headless, "Run without a window");
    cli.add_option("--seconds", seconds,
                   "With --headless: run this many seconds of game time at a fixed frame time, then quit "
                   "(without it: until the game quits)")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                // CLI11 takes an empty return as acceptance and other text as the error message.
                // Infinity and NaN can parse as doubles, hence the isfinite test. Zero is refused
                // because RunHeadless reads it as running without end.
                double value = 0.0;
                if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value) || value <= 0.0 ||
                    value > kMaxSeconds)
                    return fmt::format("{} is not a number of seconds above 0 and at most {:.0f}", text, kMaxSeconds);
                return std::string();
            },
            "SECONDS"))
        ->needs(headlessFlag);
    cli.add_option("--data-dir", dataDir, "Where the save and the log live");
    cli.add_option("--assets", assets, "The content folder (default: 'assets' beside the executable)")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--seed", seed, "Seed of the random source");
    cli.add_option("--width", window.width, "Window width in pixels")->check(CLI::Range(64, 8192));
    cli.add_option("--height", window.height, "Window height in pixels")->check(CLI::Range(64, 8192));
    auto* shot = cli.add_option("--screenshot", window.screenshotPath,
                                "Run --frames frames at a fixed frame time, write the last as this PNG, and quit");
    cli.add_option("--frames", window.frames, "With --screenshot: frames to run before the screenshot")
        ->check(CLI::Range(1, 1000000))
        ->needs(shot);
    // One needs a window and the other runs without one, so giving both is a parse error.
    shot->excludes(headlessFlag);
    // This macro returns from main by itself on a parse error and after printing the help, so
    // nothing below has run by then.
    CLI11_PARSE(cli, argc, argv);

    std::optional<std::filesystem::path> content =
        assets.empty() ? engine::ContentFolder::BesideExecutable() : std::filesystem::path(assets);
    if (!content) {
        engine::Log::Error("no content folder '{}' beside the executable; name one with --assets DIR",
                           engine::ContentFolder::kName);
        return 1;
    }
    // Made absolute so that a later change of the working directory cannot move the content root.
    engine::Resources::SetRoot(std::filesystem::absolute(*content));

    std::error_code error;
    // A directory that already exists is no error, and with the error code passed in, a failure of
    // the file system is reported there rather than thrown.
    std::filesystem::create_directories(dataDir, error);
    if (error) {
        engine::Log::Error("cannot create the data directory '{}': {}", dataDir, error.message());
        return 1;
    }
    // Before the engine opens the log: a second instance must not even turn the first one's log over.
    const engine::DataDirLock lock(dataDir);
    if (lock.GetState() == engine::DataDirLock::State::HeldElsewhere) {
        engine::Log::Error("{} is already running with the data directory '{}'", game::GameName(), dataDir);
        return 1;
    }
    if (lock.GetState() == engine::DataDirLock::State::Failed) {
        engine::Log::Error("cannot claim the data directory: {}", lock.Error());
        return 1;
    }

    engine::EngineConfig config;
    config.dataDir = dataDir;
    config.seed = seed;
    // Declared after the lock and so destroyed before it: the lock object is still there while the
    // engine's destructor runs.
    engine::Engine engine(config);
    // The lambda holds a reference to the local engine, so the clock must be taken back before
    // main returns.
    engine::Log::SetClock([&engine] { return engine.GetClock().unscaledTime; });
    engine::Log::Info("{} {}: seed {}, data dir '{}', content '{}', {}", game::GameName(), PARKLINE_VERSION, seed,
                      dataDir, engine::Resources::Root().string(), Mode(headless, seconds, window));
    engine.Service<engine::StopSignals>();
    game::GameBoot::Start();
    // The Frontend is a temporary that ends with this statement, so it is gone while the engine
    // still exists.
    const int status = headless ? RunHeadless(engine, seconds) : engine::Frontend(window).Run(engine);
    engine::Log::Info("{} quit with status {}", game::GameName(), status);
    // Has to come after the last line that needs game time and before the engine is destroyed, or
    // the log would be left with a dangling reference.
    engine::Log::SetClock(nullptr);
    return status;
}
