/*
 * Looks up a table of file paths and compares the kind found for each with the one expected.
 * Folder and extension both count, so a .png under Prefabs is a sprite, and a folder that merely
 * starts with a claimed name, such as PrefabsX, has no kind.
 */
#include <gtest/gtest.h>

#include "engine/resources/ContentKinds.h"

namespace engine {
namespace {

TEST(ContentKinds, TheLongestClaimOfAFileWithAMatchingExtensionWins) {
    struct Case {
        const char* file;
        const char* kind;  // nullptr: no kind
    };
    const Case cases[] = {
        {"Prefabs/Bus/3.json", "template"},      {"Scenes/Main.json", "template"},
        {"UI/SwitchBus/bus3.png", "sprite"},     {"Prefabs/icon.png", "sprite"},
        {"Data/Levels.json", "data record"},     {"BuildList.json", "build list"},
        {"PrefabsX/a.json", nullptr},            {"Prefabs/Bus/3.txt", nullptr},
        {"Unclaimed/thing.json", nullptr},       {"Prefabs.d/noext", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const ContentKinds::Kind* kind = ContentKinds::For(c.file);
        // A null on either side becomes "none", so the two can be compared as strings.
        EXPECT_EQ(kind ? kind->name : std::string("none"), c.kind ? c.kind : "none");
    }
}

}  // namespace
}  // namespace engine
