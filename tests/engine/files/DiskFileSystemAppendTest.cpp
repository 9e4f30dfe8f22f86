/*
 * Checks that DiskFileSystem::Append creates a missing file, adds to an existing one, and reports
 * a reason when the directory does not exist.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/files/DiskFileSystem.h"

namespace engine {
namespace {

TEST(DiskFileSystemAppend, CreatesTheFileThenAddsToItsEnd) {
    const auto path = (std::filesystem::temp_directory_path() / "parkline-append-test.txt").string();
    // A file left by an interrupted run would put its text in front of "one" and fail the
    // comparison.
    std::filesystem::remove(path);
    DiskFileSystem files;
    std::string error;
    ASSERT_TRUE(files.Append(path, "one\n", error)) << error;
    ASSERT_TRUE(files.Append(path, "two\n", error)) << error;
    std::string text;
    ASSERT_TRUE(files.Read(path, text, error));
    EXPECT_EQ(text, "one\ntwo\n");
    std::filesystem::remove(path);
}

TEST(DiskFileSystemAppend, FailsWithAReasonWhenTheDirectoryIsMissing) {
    DiskFileSystem files;
    std::string error;
    EXPECT_FALSE(files.Append("/nonexistent-parkline-dir/x.txt", "x", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine
