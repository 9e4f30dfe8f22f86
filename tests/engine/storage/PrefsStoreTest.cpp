/*
 * Checks that preferences survive restarts, crashes, failing disks and damaged files. Values set
 * through Prefs live in memory, go to a single JSON file when the frame ends, on pause or at
 * shutdown, and are loaded again after Restart. The fixture's file system can be told to fail or
 * crash, and tests plant damaged text in the store file directly. A file that does not load whole
 * is kept under another name and reported in the log, while the game goes on with what could be
 * read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/storage/Prefs.h"
#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

class PrefsStoreTest : public testing::EngineFixture {
protected:
    std::filesystem::path StoreFile() const { return dataDir() / PrefsStore::kFileName; }

    std::string ReadText(const std::filesystem::path& path) const {
        std::ifstream in(path);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the next line can read it. Existing text is replaced, not appended to.
    void WriteText(const std::filesystem::path& path, const std::string& text) const { std::ofstream(path) << text; }
};

TEST_F(PrefsStoreTest, ValuesOfEveryKindSurviveARestart) {
    // Stored as 0 and read back with default 1, so a lost value cannot pass for a kept one.
    Prefs::SetInt("VoiceOn", 0);
    Prefs::SetInt("min", std::numeric_limits<int>::min());
    Prefs::SetFloat("LevelStartTime", 0.1f);
    Prefs::SetString("user.dat", R"({"level":3,"name":"caf\u00e9 \"quoted\""})");
    Step();
    Restart();
    EXPECT_EQ(Prefs::GetInt("VoiceOn", 1), 0);
    EXPECT_EQ(Prefs::GetInt("min"), std::numeric_limits<int>::min());
    // Compared exactly on purpose: the text form of the float must carry enough digits to give
    // back the same 0.1f.
    EXPECT_EQ(Prefs::GetFloat("LevelStartTime"), 0.1f);
    EXPECT_EQ(Prefs::GetString("user.dat"), R"({"level":3,"name":"caf\u00e9 \"quoted\""})");
    EXPECT_EQ(CountLogged(LogKind::Error), 0);
}

TEST_F(PrefsStoreTest, MissingKeysAndKeysOfAnotherKindGiveTheDefault) {
    EXPECT_FALSE(Prefs::HasKey("VoiceOn"));
    EXPECT_EQ(Prefs::GetInt("VoiceOn", 1), 1);
    // A key holds one value of one kind. Once "VoiceOn" is a string, reading it as int or float
    // gives the caller's default; nothing is converted.
    Prefs::SetString("VoiceOn", "yes");
    EXPECT_TRUE(Prefs::HasKey("VoiceOn"));
    EXPECT_EQ(Prefs::GetInt("VoiceOn", 7), 7);
    EXPECT_EQ(Prefs::GetFloat("VoiceOn", 2.5f), 2.5f);
    Prefs::SetInt("VoiceOn", 1);  // a new kind replaces the old value
    EXPECT_EQ(Prefs::GetString("VoiceOn", "none"), "none");
    EXPECT_EQ(Prefs::GetInt("VoiceOn"), 1);
}

TEST_F(PrefsStoreTest, DeletedKeysStayDeletedAfterARestart) {
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    Prefs::SetInt("c", 3);
    // Puts all three keys on disk first, so the deletion has to remove "a" from a file that
    // already holds it.
    Step();
    Prefs::DeleteKey("a");
    Prefs::DeleteKey("never-there");
    Step();
    Restart();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetInt("b"), 2);
    Prefs::DeleteAll();
    Step();
    Restart();
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_FALSE(Prefs::HasKey("c"));
}

// A change only marks the store as needing a save; the write comes with the end of the frame. Here
// 201 calls in one frame make one write, and "199" is the value that lasts.
TEST_F(PrefsStoreTest, BurstOfChangesInOneFrameReachesDiskAsOneWrite) {
    for (int money = 0; money < 200; ++money) Prefs::SetString("user.dat", std::to_string(money));
    Prefs::SetInt("VoiceOn", 1);
    EXPECT_FALSE(std::filesystem::exists(StoreFile()));  // not before the frame ends
    Step();
    EXPECT_EQ(store().DiskWrites(), 1);
    Step(5);  // frames without changes write nothing
    EXPECT_EQ(store().DiskWrites(), 1);
    Prefs::SetInt("VoiceOn", 1);  // the same value is no change
    Step();
    EXPECT_EQ(store().DiskWrites(), 1);
    Prefs::SetInt("VoiceOn", 0);
    Step();
    EXPECT_EQ(store().DiskWrites(), 2);
    Restart();
    EXPECT_EQ(Prefs::GetString("user.dat"), "199");
}

TEST_F(PrefsStoreTest, PauseAndQuitWriteWhatTheFrameHasNotYet) {
    Prefs::SetInt("level", 2);
    // No frame is stepped between the change and the pause, so the write counted below can only
    // come from Pause.
    engine().Pause(true);
    EXPECT_EQ(store().DiskWrites(), 1);
    engine().Pause(false);
    Prefs::SetInt("level", 3);
    // Again no frame has run since level became 3; shutdown has to write it, or the restart would
    // find 2.
    engine().Shutdown();
    Restart();
    EXPECT_EQ(Prefs::GetInt("level"), 3);
}

TEST_F(PrefsStoreTest, CrashBetweenTemporaryFileAndRenameLeavesOldFileWhole) {
    Prefs::SetString("user.dat", "old");
    Step();
    // The whole text is kept for comparison, so even a partly changed file would be noticed, not
    // just a wrong value.
    const std::string before = ReadText(StoreFile());

    files().crashBeforeRename = true;
    Prefs::SetString("user.dat", "new");
    Step();
    // The write ends outside the frame, so the test waits for it before asking whether the crash
    // point was reached.
    store().WaitForDisk();
    ASSERT_TRUE(files().Crashed());
    EXPECT_EQ(ReadText(StoreFile()), before);

    Restart();
    EXPECT_EQ(Prefs::GetString("user.dat"), "old");
    EXPECT_FALSE(LogContains("cannot be read", LogKind::Error));
    Prefs::SetString("user.dat", "newer");  // the stale temporary file is no obstacle
    Step();
    Restart();
    EXPECT_EQ(Prefs::GetString("user.dat"), "newer");
}

// A store file's whole text and the name the test case gets; the stream operator makes failure
// messages show the name.
struct UnreadableCase {
    const char* name;
    const char* text;
    friend std::ostream& operator<<(std::ostream& out, const UnreadableCase& c) { return out << c.name; }
};

class UnreadableStoreFile : public PrefsStoreTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableStoreFile, IsKeptAsideAndTheGameStartsEmpty) {
    // No preference has been set yet, so the running engine has nothing pending that would replace
    // the planted text at the restart.
    WriteText(StoreFile(), GetParam().text);
    Restart();
    EXPECT_FALSE(Prefs::HasKey("VoiceOn"));
    EXPECT_TRUE(LogContains("cannot be read", LogKind::Error));
    // The unreadable text must survive byte for byte under this name, so that a player's save is
    // not lost when the store starts empty.
    const std::filesystem::path aside = StoreFile().string() + ".unreadable";
    EXPECT_EQ(ReadText(aside), GetParam().text);

    // The game goes on saving to the usual name; the kept copy is never overwritten.
    Prefs::SetInt("VoiceOn", 0);
    Step();
    Restart();
    EXPECT_EQ(Prefs::GetInt("VoiceOn", 1), 0);
    EXPECT_EQ(ReadText(aside), GetParam().text);
}

// The texts fail at different depths: some are not complete JSON, some have the wrong outer shape,
// others hold only entries that do not fit their kind. 4294967296 is 2^32, which would turn into 0
// if it were simply cut to 32 bits, so the range has to be checked before narrowing.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableStoreFile,
    ::testing::Values(UnreadableCase{"Truncated", R"({"int":{"VoiceOn":1)"},
                      UnreadableCase{"NotAnObject", "[1,2,3]"}, UnreadableCase{"Empty", ""},
                      UnreadableCase{"UnknownKind", R"({"bool":{"VoiceOn":true}})"},
                      UnreadableCase{"WrongValueKind", R"({"int":{"VoiceOn":"1"}})"},
                      UnreadableCase{"IntOutOfRange", R"({"int":{"VoiceOn":4294967296}})"},
                      UnreadableCase{"KindNotAnObject", R"({"string":["user.dat"]})"}),
    [](const auto& info) { return std::string(info.param.name); });

// The rest of the cases a player's file may hold; each must start the game, empty, with the file kept.
INSTANTIATE_TEST_SUITE_P(
    MoreCases, UnreadableStoreFile,
    ::testing::Values(UnreadableCase{"Garbage", "\x01\x02 not json at all \xff"},
                      UnreadableCase{"NonUtf8", "{\"string\":{\"user.dat\":\"\xc3\x28\"}}"},
                      UnreadableCase{"NumberTooLargeForADouble", R"({"float":{"vol":1e400}})"}),
    [](const auto& info) { return std::string(info.param.name); });

// The first text nests 100000 arrays, which would exhaust the stack of a reader that recurses once
// per level. The second holds a string of 200 << 20 = 209715200 characters followed by 100 closing
// braces, of which only two have an opening one, so it is broken at its very end.
TEST_F(PrefsStoreTest, DeepAndHugeFilesAreKeptAsideWithoutACrash) {
    for (const std::string& text : {std::string(100000, '[') + std::string(100000, ']'),
                                    "{\"string\":{\"user.dat\":\"" + std::string(200 << 20, 'x') + "\"}" +
                                        std::string(100, '}')}) {
        WriteText(StoreFile(), text);
        // Without this the error of the first text would satisfy the check for the second.
        ClearLog();
        Restart();
        EXPECT_FALSE(Prefs::HasKey("user.dat"));
        EXPECT_TRUE(LogContains("cannot be read", LogKind::Error));
    }
}

struct BadEntryCase {
    const char* name;
    const char* text;  // the player's save among good entries and one that does not fit its kind
    friend std::ostream& operator<<(std::ostream& out, const BadEntryCase& c) { return out << c.name; }
};

class BadStoreEntry : public PrefsStoreTest, public ::testing::WithParamInterface<BadEntryCase> {};

// One bad entry must not cost the player the rest: level and user.dat load as usual, the bad key
// is missing, and the original text is kept aside because the next save drops that entry.
TEST_P(BadStoreEntry, CostsOnlyItselfAndTheFileIsKeptOnce) {
    WriteText(StoreFile(), GetParam().text);
    Restart();
    EXPECT_EQ(Prefs::GetInt("level"), 7);
    EXPECT_EQ(Prefs::GetString("user.dat"), R"({"money":120})");
    EXPECT_FALSE(Prefs::HasKey("bad"));
    // A bad entry is reported by its key, a whole member that does not fit by the word "member";
    // either will do here.
    EXPECT_TRUE(LogContains("'bad'", LogKind::Error) || LogContains("member", LogKind::Error));
    const std::string aside = StoreFile().string() + ".unreadable";
    EXPECT_EQ(ReadText(aside), GetParam().text);

    // The clean store reaches the disk, so later launches load it whole and keep no second copy.
    Step();
    ClearLog();
    // Two launches after the clean save: an error from either would be counted, and a second kept
    // copy would appear under ".unreadable.1".
    Restart();
    Restart();
    EXPECT_EQ(Prefs::GetInt("level"), 7);
    EXPECT_EQ(Prefs::GetString("user.dat"), R"({"money":120})");
    EXPECT_EQ(CountLogged(LogKind::Error), 0);
    EXPECT_FALSE(std::filesystem::exists(aside + ".1"));
}

// Each text has the same good level and user.dat beside one fault. 1e39 and -3.5e38 fit a double
// but lie beyond the largest float, about 3.4e38, so they show only when narrowed to single
// precision.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadStoreEntry,
    ::testing::Values(
        BadEntryCase{"FloatOutOfSinglePrecision",
                     R"({"float":{"bad":1e39},"int":{"level":7},"string":{"user.dat":"{\"money\":120}"}})"},
        BadEntryCase{"NegativeFloatOutOfSinglePrecision",
                     R"({"float":{"bad":-3.5e38},"int":{"level":7},"string":{"user.dat":"{\"money\":120}"}})"},
        BadEntryCase{"IntOutOfRange",
                     R"({"int":{"bad":4294967296,"level":7},"string":{"user.dat":"{\"money\":120}"}})"},
        BadEntryCase{"StringAsInt", R"({"int":{"level":7,"bad":"7"},"string":{"user.dat":"{\"money\":120}"}})"},
        BadEntryCase{"NullString", R"({"int":{"level":7},"string":{"bad":null,"user.dat":"{\"money\":120}"}})"},
        BadEntryCase{"UnknownMember",
                     R"({"bool":{"bad":true},"int":{"level":7},"string":{"user.dat":"{\"money\":120}"}})"},
        BadEntryCase{"MemberNotAnObject",
                     R"({"float":[1],"int":{"level":7},"string":{"user.dat":"{\"money\":120}"}})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsStoreTest, SecondUnreadableFileDoesNotOverwriteTheFirstKeptCopy) {
    WriteText(StoreFile(), "first");
    Restart();
    // No Prefs call follows the restart in this test, so the store is asked for directly before
    // the next text is planted.
    store();
    WriteText(StoreFile(), "second");
    Restart();
    store();
    EXPECT_EQ(ReadText(StoreFile().string() + ".unreadable"), "first");
    EXPECT_EQ(ReadText(StoreFile().string() + ".unreadable.1"), "second");
}

TEST_F(PrefsStoreTest, FailedWriteIsLoggedOnceAndRetriedWithTheNextChange) {
    Prefs::SetInt("money", 1);
    Step();
    files().failWrites = true;
    for (int money = 2; money <= 4; ++money) {
        Prefs::SetInt("money", money);
        Step();
        // Lets each attempt end before the next value is set, so the loop really makes three
        // failures and the single log line is not just the result of merged writes.
        store().WaitForDisk();
    }
    EXPECT_EQ(CountLogged(LogKind::Error), 1);  // a full disk does not flood the log
    EXPECT_TRUE(LogContains("cannot save preferences", LogKind::Error));
    EXPECT_EQ(Prefs::GetInt("money"), 4);  // the game keeps its values and goes on
    // Only successful writes count: this is still the one from before the disk failed.
    EXPECT_EQ(store().DiskWrites(), 1);

    files().failWrites = false;
    Step(3);  // no change, no retry
    EXPECT_EQ(store().DiskWrites(), 1);
    // Changing another key is enough, since a save writes the whole store: money = 4, which failed
    // earlier, goes to disk with it.
    Prefs::SetInt("VoiceOn", 1);
    Step();
    EXPECT_EQ(store().DiskWrites(), 2);
    EXPECT_TRUE(LogContains("saved again", LogKind::Info));
    Restart();
    EXPECT_EQ(Prefs::GetInt("money"), 4);
}

TEST_F(PrefsStoreTest, FailedWriteIsRetriedAtQuit) {
    files().failRenames = true;
    Prefs::SetInt("money", 9);
    Step();
    store().WaitForDisk();
    ASSERT_TRUE(LogContains("cannot save preferences", LogKind::Error));
    // Cleared before the shutdown, which tries the failed save again although no value has changed
    // since.
    files().failRenames = false;
    engine().Shutdown();
    Restart();
    EXPECT_EQ(Prefs::GetInt("money"), 9);
}

// JSON has no form for NaN or infinity. The setter refuses them and leaves the earlier 1.5 in
// place, in memory as well as in the file.
TEST_F(PrefsStoreTest, NonFiniteFloatIsRefusedSoTheFileStaysReadable) {
    Prefs::SetFloat("LevelStartTime", 1.5f);
    Prefs::SetFloat("LevelStartTime", std::nanf(""));
    Prefs::SetFloat("LevelStartTime", std::numeric_limits<float>::infinity());
    EXPECT_TRUE(LogContains("not a finite number", LogKind::Error));
    EXPECT_EQ(Prefs::GetFloat("LevelStartTime"), 1.5f);
    Step();
    Restart();
    EXPECT_EQ(Prefs::GetFloat("LevelStartTime"), 1.5f);
}

// Uses a bare Engine instead of the fixture, so no data directory is set; the frame gives the
// store its usual moment to save, and still nothing is written.
TEST(PrefsStoreWithoutDataDir, KeepsValuesInMemoryOnly) {
    Engine engine;
    Prefs::SetInt("VoiceOn", 0);
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(Prefs::GetInt("VoiceOn", 1), 0);
    EXPECT_EQ(engine.Service<PrefsStore>().DiskWrites(), 0);
}

}  // namespace
}  // namespace engine
