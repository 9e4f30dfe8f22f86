#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

class LogTest : public testing::EngineFixture {
protected:
    std::string ReadText(const std::string& name) const {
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

TEST_F(LogTest, SubscribersHearKindAndTextAndMayUnsubscribeWhileHearing) {
    std::vector<std::pair<LogKind, std::string>> heard;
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
