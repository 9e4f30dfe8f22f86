/*
 * Gathers the files under the asset root, loads each through the content kind registered for its
 * path and collects the problems in one report, so that a single run names all the broken files it
 * finds. The log is the evidence: it is cleared before each load and read right after it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/resources/ContentKinds.h"
#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

// Loads every file under assets/ with the loader the game uses for it, so that broken content fails
// the suite with the file, object and field at fault.
class ContentCheck : public testing::EngineFixture {};

TEST_F(ContentCheck, EveryFileUnderAssetsLoadsCleanly) {
    Resources::SetRoot(PARKLINE_ASSETS_DIR);
    const std::filesystem::path root = Resources::Root();
    std::vector<std::string> files;
    for (auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().filename().string().front() != '.' &&
            entry.path().extension() != ".md")
            files.push_back(entry.path().lexically_relative(root).generic_string());
    // Directory iteration has no specified order; sorting keeps the report the same from run to
    // run.
    std::sort(files.begin(), files.end());
    // With no files the report would stay empty and the test would pass without checking anything.
    ASSERT_FALSE(files.empty());

    std::string report;
    for (const std::string& file : files) {
        const ContentKinds::Kind* kind = ContentKinds::For(file);
        if (!kind) {
            report += "\n" + file + ": no resource kind reads this file (register its folder with "
                                    "ENGINE_REGISTER_CONTENT_FOLDER)";
            continue;
        }
        ClearLog();
        // The loader takes the path without its extension: "Prefabs/Bus/3.json" is passed as
        // "Prefabs/Bus/3".
        const bool loaded = kind->load(file.substr(0, file.rfind('.')));
        for (auto& line : Logged())
            if (line.kind == LogKind::Error || line.kind == LogKind::Exception) report += "\n" + line.text;
        // Logged errors are already in the report, so this adds a line for a load that failed in
        // silence.
        if (!loaded && Logged().empty()) report += "\n" + file + ": the " + kind->name + " did not load";
    }
    EXPECT_TRUE(report.empty()) << "broken content:" << report;
    Resources::ClearCache();
}

}  // namespace
}  // namespace engine
