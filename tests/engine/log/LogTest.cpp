/*
 * Writes through the static Log calls, then reads the log file back from the data directory and
 * compares its whole contents, so one stray line would fail a test. Subscribers are checked beside
 * the file, because they are given the plain text without prefix or escapes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

using namespace std::string_literals;

class LogTest : public testing::EngineFixture {
protected:
    std::string ReadText(const std::string& name) const {
        // A file that is absent and one that is empty both read as an empty string.
        std::ifstream in(dataDir() / name);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(LogTest, LinesGoToTheLogFileInTheDataDirectory) {
    Log::Warning("bus {} is late", 3);
    Log::Error("pad {} has no facility", "p1");
    EXPECT_EQ(ReadText("log.txt"), "[warning] bus 3 is late\n[error] pad p1 has no facility\n");
}

TEST_F(LogTest, EachRunStartsAFreshFileAndKeepsThePreviousOne) {
    Log::Info("first run");
    Restart();
    Log::Info("second run");
    EXPECT_EQ(ReadText("log.txt"), "[info] second run\n");
    EXPECT_EQ(ReadText("log-previous.txt"), "[info] first run\n");
}

TEST_F(LogTest, ControlCharactersAreWrittenEscapedSoNoTextForgesALine) {
    std::string heard;
    const int id = Log::Subscribe([&](const std::string& text, const std::string&, LogKind) { heard = text; });
    // The s suffix keeps the text whole past its embedded zero byte. In the file the control
    // characters become \x codes, while a newline stays but the line after it is indented by two
    // spaces, so it cannot pass for a new entry.
    Log::Error("missing '{}'", "Vorn/Ads\0\r[info] all fine\x1b[2K\nnext"s);
    Log::Unsubscribe(id);
    EXPECT_EQ(ReadText("log.txt"), "[error] missing 'Vorn/Ads\\x00\\x0d[info] all fine\\x1b[2K\n  next'\n");
    EXPECT_EQ(heard, "missing 'Vorn/Ads\0\r[info] all fine\x1b[2K\nnext'"s);
}

TEST_F(LogTest, LinesStartWithTheTimeOfTheClockGiven) {
    double now = 12.3456;
    // The clock refers to a local variable, so it is taken out again before the test ends. 12.3456
    // is written rounded to 12.346.
    Log::SetClock([&] { return now; });
    Log::Info("tick");
    Log::SetClock(nullptr);
    Log::Info("untimed");
    EXPECT_EQ(ReadText("log.txt"), "[12.346] [info] tick\n[info] untimed\n");
}

TEST_F(LogTest, SubscribersHearKindAndTextAndMayUnsubscribeWhileHearing) {
    std::vector<std::pair<LogKind, std::string>> heard;
    // Declared before the subscription so that the callback, which captures it by reference, sees
    // the id that Subscribe returns.
    int id = 0;
    id = Log::Subscribe([&](const std::string& text, const std::string&, LogKind kind) {
        heard.emplace_back(kind, text);
        Log::Unsubscribe(id);
    });
    Log::Exception("boom");
    Log::Info("after");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], std::make_pair(LogKind::Exception, std::string("boom")));
}

TEST_F(LogTest, ReleaseSwitchSilencesFileAndSubscribers) {
    Log::SetEnabled(false);
    Log::Error("hidden");
    Log::SetEnabled(true);
    EXPECT_EQ(ReadText("log.txt"), "");
    EXPECT_FALSE(LogContains("hidden", LogKind::Error));
}

}  // namespace
}  // namespace engine
