/*
 * Pins the stored text of a UserData record: the exact JSON a fresh one writes, how its float is
 * spelled, and what FromJson accepts, fills in or refuses. ToJson and FromJson are tested as a
 * pair, so text written by one must be readable by the other.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/core/UserData.h"

namespace game {
namespace {

// Member order, spacing and the 14 entries of each array are all part of this text, so adding,
// renaming or reordering a stored member means changing it here as well.
constexpr const char* kFresh =
    "{\"level\":1,\"balloonCount\":2,\"useBusModel\":0,\"peopleCount\":0,\"money\":0,\"gateMoney\":200,"
    "\"inPark\":false,\"busUnlockProgress\":0.0,\"ownBus\":[1,0,0,0,0,0,0,0,0,0,0,0,0,0],"
    "\"isCanBuyBus\":[1,0,0,0,0,0,0,0,0,0,0,0,0,0],\"firstTip\":true,"
    "\"facilityRemain\":[[-1,-1,-1],[-1,-1,-1],[-1,-1,-1],[-1,-1,-1],[-1,-1,-1],[-1,-1,-1],[-1,-1,-1],"
    "[-1,-1,-1],[-1,-1,-1],[-1,-1,-1],[-1,-1,-1],[-1,-1,-1],[-1,-1,-1],[-1,-1,-1]],"
    "\"moneyRemain\":[0,0,0,0,0,0,0,0,0,0,0,0,0,0],"
    "\"staffState\":[[-1,-1,-1],[-1,-1,-1],[-1,-1,-1],[-1,-1,-1],[-1,-1,-1],[-1,-1,-1],[-1,-1,-1],"
    "[-1,-1,-1],[-1,-1,-1],[-1,-1,-1],[-1,-1,-1],[-1,-1,-1],[-1,-1,-1],[-1,-1,-1]]}";

TEST(SaveRecordText, AFreshRecordIsStoredByteForByte) { EXPECT_EQ(UserData().ToJson(), kFresh); }

struct SingleCase {
    float value;
    const char* text;
};

TEST(SaveRecordText, TheProgressIsTheShortestSingleTextWithAPoint) {
    for (auto [value, text] : {SingleCase{0.0f, "0.0"}, SingleCase{0.25f, "0.25"}, SingleCase{1.0f, "1.0"},
                               SingleCase{0.1f, "0.1"}, SingleCase{0.75f, "0.75"}, SingleCase{-0.5f, "-0.5"},
                               SingleCase{3.0f, "3.0"}, SingleCase{0.3f, "0.3"}, SingleCase{1e-7f, "0.0000001"},
                               // JSON has no text for these: the stored record must stay readable
                               SingleCase{std::numeric_limits<float>::quiet_NaN(), "0.0"},
                               SingleCase{-std::numeric_limits<float>::infinity(), "0.0"}}) {
        UserData record;
        record.busUnlockProgress = value;
        const std::string json = record.ToJson();
        // The key before and the next key after enclose the number, so 0.1 fails if it is written
        // with further digits, and 1e-7 fails if it is written with an exponent.
        EXPECT_NE(json.find(std::string("\"busUnlockProgress\":") + text + ",\"ownBus\""), std::string::npos)
            << value;
        UserData read;
        std::string error;
        EXPECT_TRUE(UserData::FromJson(json, read, error)) << value << ": " << error;
    }
}

TEST(SaveRecordText, ARecordReadsBackToTheSameText) {
    UserData record;
    record.level = 7;
    record.money = -3;
    record.inPark = true;
    record.busUnlockProgress = 0.1f + 0.2f;
    record.facilityRemain[13][2] = 4540000;
    record.staffState[0][1] = 1;
    UserData read;
    std::string error;
    ASSERT_TRUE(UserData::FromJson(record.ToJson(), read, error)) << error;
    EXPECT_EQ(read.ToJson(), record.ToJson());
    // Compared exactly: the short text must lead back to the same float, not just a close one.
    EXPECT_EQ(read.busUnlockProgress, record.busUnlockProgress);
}

TEST(SaveRecordText, MissingMembersKeepDefaultsUnknownOnesAreIgnoredArraysKeepTheirLength) {
    UserData read;
    std::string error;
    ASSERT_TRUE(UserData::FromJson(R"({"level":4,"extra":[1,2],"moneyRemain":[5,6]})", read, error)) << error;
    EXPECT_EQ(read.level, 4);
    EXPECT_EQ(read.gateMoney, 200);
    // The two entries are not padded to 14, so code that indexes a loaded record has to check the
    // real length.
    EXPECT_EQ(read.moneyRemain, (std::vector<int>{5, 6}));
    EXPECT_EQ(read.staffState, UserData().staffState);
}

TEST(SaveRecordText, WrongShapesAreRefusedWithAReason) {
    // Nothing is converted to fit: 1.5 is not cut to an int, 1 is not taken as true, and
    // 3000000000 is above the 32-bit limit of 2147483647. The staffState rows differ in length,
    // and null is refused for a member although Profile takes it as a whole record.
    for (const char* text : {"garbage", "[1,2]", "42", R"({"level":"one"})", R"({"level":1.5})",
                             R"({"ownBus":{"a":1}})", R"({"inPark":1})", R"({"staffState":[[1,2],[3]]})",
                             R"({"money":3000000000})", R"({"ownBus":null})"}) {
        UserData read;
        std::string error;
        EXPECT_FALSE(UserData::FromJson(text, read, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
}  // namespace game
