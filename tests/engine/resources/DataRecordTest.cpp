/*
 * Loads a JSON data record, checks that a second load returns the same object, and checks that a
 * syntax error is reported with its line.
 */
#include <gtest/gtest.h>

#include "engine/resources/DataRecord.h"
#include "tests/engine/resources/ContentFixture.h"

namespace engine {
namespace {

using DataRecords = testing::ContentFixture;

TEST_F(DataRecords, LoadOnceAndReportWhereTheFileBreaks) {
    Write("Data/Levels.json", R"({"levels": [1, 2]})");
    auto record = Resources::Load<DataRecord>("Data/Levels");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->path, "Data/Levels");
    EXPECT_EQ(record->data["levels"][1], 2);
    EXPECT_EQ(Resources::Load<DataRecord>("Data/Levels"), record);

    // The colon is missing after "b", which stands on the third line of the text.
    Write("Data/Broken.json", "{\n  \"a\": 1,\n  \"b\" 2\n}");
    EXPECT_FALSE(Resources::Load<DataRecord>("Data/Broken"));
    EXPECT_TRUE(ErrorNames({"Data/Broken", "not valid JSON at line 3"}));
}

}  // namespace
}  // namespace engine
