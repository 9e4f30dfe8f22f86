/*
 * Submits texts to an AtomicFileWriter, waits for it to go idle and compares its outcome counts
 * with what the file holds. The writer works through a FaultyFileSystem, so a test can make the
 * final rename fail.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/storage/AtomicFileWriter.h"
#include "engine/testing/FaultyFileSystem.h"

namespace engine {
namespace {

class AtomicFileWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's directory.
        dir = std::filesystem::temp_directory_path() / ("parkline-writer-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        path = (dir / "store.json").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Read() const {
        std::ifstream in(path);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::filesystem::path dir;
    std::string path;
    testing::FaultyFileSystem files;
};

TEST_F(AtomicFileWriterTest, QuickSuccessionOfTextsEndsWithTheLastOneWrittenWhole) {
    {
        AtomicFileWriter writer(files);
        // Length and letter both change with i, so a mixture of two texts could not pass: the last
        // one, i = 199, is 1199 times 'a' + 17, which is 'r'.
        for (int i = 0; i < 200; ++i) writer.Submit(path, std::string(1000 + i, 'a' + i % 26));
        ASSERT_TRUE(writer.WaitIdle(std::chrono::seconds(10)));
        const AtomicFileWriter::Outcome outcome = writer.TakeOutcome();
        EXPECT_GE(outcome.written, 1);
        EXPECT_LE(outcome.written, 200);  // texts replaced while waiting are never written
        EXPECT_EQ(outcome.failed, 0);
        EXPECT_EQ(Read(), std::string(1199, 'a' + 199 % 26));
        writer.Submit(path, "last");
    }  // the destructor finishes what was submitted
    EXPECT_EQ(Read(), "last");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(AtomicFileWriterTest, FailureIsReportedWithItsReasonAndTheOldFileStays) {
    AtomicFileWriter writer(files);
    writer.Submit(path, "old");
    ASSERT_TRUE(writer.WaitIdle(std::chrono::seconds(10)));
    // Set only after the writer is idle, or "old" itself might meet the failing rename.
    files.failRenames = true;
    writer.Submit(path, "new");
    ASSERT_TRUE(writer.WaitIdle(std::chrono::seconds(10)));
    const AtomicFileWriter::Outcome outcome = writer.TakeOutcome();
    // The outcome was not taken between the two submits, so it covers both: "old" was written and
    // "new" failed.
    EXPECT_EQ(outcome.written, 1);
    EXPECT_EQ(outcome.failed, 1);
    EXPECT_TRUE(outcome.lastFailed);
    EXPECT_EQ(outcome.error, "Read-only file system");
    EXPECT_EQ(Read(), "old");
    EXPECT_EQ(writer.TakeOutcome().written, 0);  // taken once
}

}  // namespace
}  // namespace engine
