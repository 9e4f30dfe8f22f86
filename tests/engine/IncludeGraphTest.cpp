// The engine's folders include one another in one direction only, and never the game or the frontend.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The folder a path under engine/ belongs to: "scene" for engine/scene/Object.h, "engine" for the
// facade files at the top (engine/Engine.h).
std::string FolderOf(const std::string& enginePath) {
    // 7 is the length of "engine/". In "engine/scene/Object.h" the next slash is at 12, so the 5
    // characters from 7 give "scene"; "engine/Engine.h" has no further slash.
    const auto slash = enginePath.find('/', 7);
    return slash == std::string::npos ? "engine" : enginePath.substr(7, slash - 7);
}

// Filled by ReadIncludes or by hand in a test, and read by Cycles, which needs the edges only.
// ReadIncludes adds no edge from a folder to itself.
struct IncludeGraph {
    // folder -> included folder -> one include that makes the edge, for the message
    std::map<std::string, std::map<std::string, std::string>> edges;
    std::vector<std::string> outward;  // includes of game/ or app/
};

IncludeGraph ReadIncludes(const fs::path& root) {
    IncludeGraph graph;
    // Group 1 is the whole included path, group 2 its top folder. Includes in angle brackets and
    // lines that begin with a comment do not match.
    const std::regex include(R"re(^\s*#\s*include\s*"((engine|game|app)/[^"]+)")re");
    for (const auto& entry : fs::recursive_directory_iterator(root / "engine")) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        // Relative to the root, so the path starts with "engine/" as FolderOf expects.
        const std::string file = fs::relative(entry.path(), root).generic_string();
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string where = file + ":" + std::to_string(number) + " includes " + m[1].str();
            if (m[2] != "engine") {
                graph.outward.push_back(where);
                continue;
            }
            const std::string from = FolderOf(file), to = FolderOf(m[1].str());
            // emplace keeps the first include found for an edge; later ones between the same
            // folders change nothing.
            if (from != to) graph.edges[from].emplace(to, where);
        }
    }
    return graph;
}

// Each cycle found by a depth-first walk, as the includes that close it.
std::vector<std::string> Cycles(const IncludeGraph& graph) {
    std::vector<std::string> found;
    // A folder not yet seen reads as 0, the value operator[] creates.
    std::map<std::string, int> state;  // 1 on the walk's path, 2 done
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        state[folder] = 1;
        path.push_back(folder);
        if (auto it = graph.edges.find(folder); it != graph.edges.end()) {
            for (const auto& [to, where] : it->second) {
                // An edge to a folder still on the path closes a cycle. Folders that are done are
                // not walked again, so the result has one entry per closing edge, not every
                // possible loop.
                if (state[to] == 1) {
                    std::string cycle;
                    bool in = false;
                    // The path may start before the cycle does: with path a, b, c and an edge from
                    // c to b, a is skipped and the includes for b to c and c to b are listed.
                    for (std::size_t i = 0; i < path.size(); ++i) {
                        in = in || path[i] == to;
                        if (!in) continue;
                        const std::string next = i + 1 < path.size() ? path[i + 1] : to;
                        cycle += "\n    " + graph.edges.at(path[i]).at(next);
                    }
                    found.push_back(cycle);
                } else if (state[to] == 0) {
                    visit(to);
                }
            }
        }
        path.pop_back();
        // Marked done only after all its edges, since state 1 must mean "on the current path".
        state[folder] = 2;
    };
    // Starts from each folder not yet reached, because one walk need not reach them all.
    for (const auto& [folder, _] : graph.edges)
        if (state[folder] == 0) visit(folder);
    return found;
}

TEST(IncludeGraphTest, EngineFoldersIncludeOneAnotherWithoutCycles) {
    const IncludeGraph graph = ReadIncludes(PARKLINE_SOURCE_DIR);
    // A wrong source path would otherwise give an empty graph, which has no cycles and would pass.
    ASSERT_FALSE(graph.edges.empty()) << "no includes read under " << PARKLINE_SOURCE_DIR << "/engine";
    for (const std::string& cycle : Cycles(graph)) ADD_FAILURE() << "include cycle between engine folders:" << cycle;
}

TEST(IncludeGraphTest, ACycleThroughTheFacadeIsNamedByItsIncludes) {
    IncludeGraph graph;
    graph.edges["scene"]["engine"] = "engine/scene/World.cpp:5 includes engine/Engine.h";
    graph.edges["engine"]["scene"] = "engine/Engine.h:10 includes engine/scene/World.h";
    // A dead end beside the cycle: log has no edges of its own and must not add a second entry.
    graph.edges["engine"]["log"] = "engine/Engine.cpp:5 includes engine/log/Log.h";
    const auto cycles = Cycles(graph);
    ASSERT_EQ(cycles.size(), 1u);
    EXPECT_NE(cycles[0].find("World.cpp:5"), std::string::npos) << cycles[0];
    EXPECT_NE(cycles[0].find("Engine.h:10"), std::string::npos) << cycles[0];
    // Without the edge back to the facade, the remaining edges from engine form no cycle.
    graph.edges["scene"].clear();
    EXPECT_TRUE(Cycles(graph).empty());
}

TEST(IncludeGraphTest, EngineIncludesNothingOfTheGameOrTheFrontend) {
    for (const std::string& where : ReadIncludes(PARKLINE_SOURCE_DIR).outward) ADD_FAILURE() << where;
}

}  // namespace
