/*
 * Runs the built game as a child process and judges it from outside, by its exit status, its
 * printed output and its log. The Executable fixture gives each test its own temporary folder,
 * where the game's data directory is put, so tests share no state. Tests that just need a result
 * use ParklineProcess::Run; those that signal a running game hold a process object and wait for
 * the Boot scene's log line first. DamagedContent adds a copy of the assets with one page
 * overwritten.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/app/ParklineProcess.h"

namespace parkline::testing {
namespace {

namespace fs = std::filesystem;

class Executable : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps parallel runs of the test program apart, and the test name keeps
        // tests within one run apart.
        root_ = fs::temp_directory_path() /
                ("parkline-exe-" + std::to_string(::getpid()) + "-" + test->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path DataDir() const { return root_ / "data"; }
    // A log that cannot be opened gives an empty string, so a missing file shows up as a failed
    // expectation in the caller.
    std::string Log(const std::string& name = "log.txt") const {
        std::ifstream in(DataDir() / name);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static std::string LastLine(const std::string& text) {
        // Trailing newlines are skipped first. For "a\nbc\n" end is 3 and start is 1, so the
        // result is the 2 characters from index 2, "bc".
        const auto end = text.find_last_not_of('\n');
        if (end == std::string::npos) return {};
        const auto start = text.rfind('\n', end);
        return text.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
    }

    fs::path root_;
};

TEST_F(Executable, RefusesRunLengthsThatAreNoneAndOptionsWithoutTheirMode) {
    // 1e308 is a finite double, so refusing it takes an upper limit and not just a test for inf
    // and nan. The values 5 and 3 are refused for the missing mode, not for their size.
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--headless", "--seconds", "0"}, "--seconds: 0 is not a number of seconds above 0"},
        {{"--headless", "--seconds", "-1"}, "is not a number of seconds"},
        {{"--headless", "--seconds", "inf"}, "inf is not a number of seconds"},
        {{"--headless", "--seconds", "nan"}, "nan is not a number of seconds"},
        {{"--headless", "--seconds", "1e308"}, "1e308 is not a number of seconds"},
        {{"--seconds", "5"}, "--seconds requires --headless"},
        {{"--frames", "3"}, "--frames requires --screenshot"},
        {{"--headless", "--assets", "/no/such/folder"}, "--assets"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--data-dir", DataDir().string()});
        const auto run = ParklineProcess::Run(args);
        EXPECT_NE(run.status, 0) << c.says;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        EXPECT_FALSE(fs::exists(DataDir() / "log.txt")) << c.says;  // refused before anything ran
    }
    const auto help = ParklineProcess::Run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("With --headless: run this many seconds"), std::string::npos) << help.output;
}

TEST_F(Executable, LogSaysWhatRunsAndEndsWithAQuitLineOnEveryLineTheGameTime) {
    const auto run = ParklineProcess::Run(
        {"--headless", "--seconds", "3", "--seed", "42", "--data-dir", DataDir().string()});
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string log = Log();
    const std::string first = log.substr(0, log.find('\n'));
    EXPECT_NE(first.find("[0.000] [info] Park Line "), std::string::npos) << first;
    // The list needs a single element type, so the literals are wrapped to match the concatenated
    // string.
    for (const std::string& part : {std::string("seed 42"), "data dir '" + DataDir().string() + "'", std::string("headless for 3 s")})
        EXPECT_NE(first.find(part), std::string::npos) << first;
    // The stamp must equal the 3 s asked for exactly, which wall-clock time could not promise.
    EXPECT_EQ(LastLine(log), "[3.000] [info] Park Line quit with status 0");
    std::istringstream lines(log);
    // Lines indented by two spaces are taken as continuations of an entry and need no stamp.
    for (std::string line; std::getline(lines, line);)
        if (!line.starts_with("  ")) {
            EXPECT_TRUE(line.starts_with("[") && line.find("] [") != std::string::npos) << line;
        }
}

TEST_F(Executable, QuitsCleanlyOnInterruptAndTerminationHeadlessOrInTheWindow) {
    const struct {
        int signal;
        bool headless;
    } cases[] = {{SIGINT, true}, {SIGTERM, true}, {SIGINT, false}, {SIGTERM, false}};
    for (const auto [signal, headless] : cases) {
        SCOPED_TRACE(std::to_string(signal) + (headless ? " headless" : " window"));
        // A log left from the case before would satisfy WaitForText at once, and the signal could
        // then arrive before the new game had started up.
        fs::remove_all(DataDir());
        // SDL's offscreen driver lets the window cases run on a machine without a display.
        ParklineProcess game(headless ? std::vector<std::string>{"--headless", "--data-dir", DataDir().string()}
                                      : std::vector<std::string>{"--data-dir", DataDir().string()},
                             {}, {"SDL_VIDEODRIVER=offscreen"});
        ASSERT_TRUE(game.WaitForText(DataDir() / "log.txt", "scene 'Boot' is active")) << game.Output();
        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 0) << game.Output();
        const std::string log = Log();
        EXPECT_NE(log.find("quitting on signal " + std::to_string(signal)), std::string::npos) << log;
        EXPECT_NE(LastLine(log).find("quit with status 0"), std::string::npos) << log;
    }
}

TEST_F(Executable, SecondInstanceOnADataDirectoryIsRefusedAndTheFirstGoesOn) {
    ParklineProcess first({"--headless", "--data-dir", DataDir().string()});
    // The first game must be up before the second starts, or it would be open which of the two
    // gets refused.
    ASSERT_TRUE(first.WaitForText(DataDir() / "log.txt", "scene 'Boot' is active")) << first.Output();
    // The run length bounds the second game should it be let in after all.
    const auto second = ParklineProcess::Run({"--headless", "--seconds", "1", "--data-dir", DataDir().string()});
    EXPECT_NE(second.status, 0);
    EXPECT_NE(second.output.find("Park Line is already running with the data directory '" + DataDir().string()),
              std::string::npos)
        << second.output;
    EXPECT_FALSE(fs::exists(DataDir() / "log-previous.txt"));  // the first one's log was left alone
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(), 0) << first.Output();
    EXPECT_NE(LastLine(Log()).find("quit with status 0"), std::string::npos);

    // Once the first has quit, the directory is free again.
    EXPECT_EQ(ParklineProcess::Run({"--headless", "--seconds", "1", "--data-dir", DataDir().string()}).status, 0);
}

TEST_F(Executable, WithoutADisplaySaysHowToRunAndFails) {
    // Unsetting these keeps a forced SDL driver and the display settings of a desktop session from
    // reaching the game.
    const auto run = ParklineProcess::Run({"--data-dir", DataDir().string()},
                                          {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"});
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find("Without a display run with --headless"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("XDG_RUNTIME_DIR"), std::string::npos) << run.output;
}

TEST_F(Executable, PrintsOnlyItsOwnLines) {
    const auto run = ParklineProcess::Run({"--data-dir", DataDir().string(), "--screenshot",
                                           (root_ / "shot.png").string(), "--frames", "3"},
                                          {}, {"SDL_VIDEODRIVER=offscreen"});
    ASSERT_EQ(run.status, 0) << run.output;
    // The output joins stdout and stderr, so an unindented line that a library prints to either
    // one fails the test.
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);)
        if (!line.starts_with("  ")) {
            EXPECT_TRUE(line.starts_with("[")) << line;
        }
}

// A copy of the shipped content with the loading page replaced by a broken template.
class DamagedContent : public Executable {
protected:
    fs::path Damage(const std::string& loadingPage) {
        const fs::path assets = root_ / "assets";
        // The test calls this once per page, so the copy from the previous round is cleared first.
        fs::remove_all(assets);
        fs::copy(fs::path(PARKLINE_ASSETS_DIR), assets, fs::copy_options::recursive);
        // The temporary stream closes at the end of this statement, so the page is fully written
        // before a game reads it.
        std::ofstream(assets / "Prefabs/UI/LoadingPage.json", std::ios::binary | std::ios::trunc) << loadingPage;
        return assets;
    }
};

TEST_F(DamagedContent, GameLogsTheFaultAndRunsOnOrQuitsButNeverCrashesOrHangs) {
    // Builds a page nested 50,000 levels deep, which would exhaust the stack of a reader that
    // recurses without a limit. With 2 levels the text would be
    // {"name":"A","children":[{"name":"A","children":[{"name":"A"}]}]}.
    std::string deepChildren = "{\"name\":\"A\"";
    for (int i = 0; i < 50000; ++i) deepChildren += ",\"children\":[{\"name\":\"A\"";
    for (int i = 0; i < 50000; ++i) deepChildren += "}]";
    deepChildren += "}";
    // The pages fail at different stages: 1e400 fits JSON's grammar but exceeds the largest
    // double, about 1.8e308; the list, the number and the string are valid JSON but not objects;
    // the last is not JSON at all.
    const std::string pages[] = {R"({"name":"A","position":[1e400,0,0]})", "[]", "1", "\";\"", deepChildren,
                                 R"({"name":"A","components":[{"type":"Nope"}]})", "{ broken"};
    for (const std::string& page : pages) {
        // The label is cut short because the nested page is about 1.3 million characters long.
        SCOPED_TRACE(page.substr(0, 60));
        const fs::path assets = Damage(page);
        fs::remove_all(DataDir());
        const auto run = ParklineProcess::Run(
            {"--headless", "--seconds", "20", "--assets", assets.string(), "--data-dir", DataDir().string()});
        // Neither value can come from a crash or a hang: death by a signal reads as 128 plus its
        // number, and a kill at the time limit as -1.
        EXPECT_TRUE(run.status == 0 || run.status == 1) << run.status << "\n" << run.output.substr(0, 2000);
        EXPECT_NE(Log().find("Prefabs/UI/LoadingPage.json"), std::string::npos) << Log().substr(0, 2000);
        EXPECT_NE(LastLine(Log()).find("quit with status"), std::string::npos);
    }
}

}  // namespace
}  // namespace parkline::testing
