// The runtime's folders include each other one way only (docs/architecture.md): a folder
// cycle (render -> text -> render, say) makes every folder of it one lump that cannot be
// understood, tested or moved alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include "source_dir.h"

namespace ashvale::engine {
namespace {

namespace fs = std::filesystem;
using Graph = std::map<std::string, std::set<std::string>>;

bool IsTestFile(const fs::path& p) {
    const std::string name = p.filename().string();
    return name.ends_with("_test.cpp") || name.ends_with("_test_util.h");
}

// Folder -> the other engine folders its non-test files include.
Graph IncludeGraph() {
    const fs::path root = fs::path(ASHVALE_SOURCE_DIR) / "src" / "engine";
    const std::regex include(R"re(#include "engine/([a-z_0-9]+)/)re");
    Graph g;
    for (const auto& dir : fs::directory_iterator(root)) {
        if (!dir.is_directory() || dir.path().filename() == "testing") continue;
        const std::string folder = dir.path().filename().string();
        g[folder];
        for (const auto& f : fs::recursive_directory_iterator(dir.path())) {
            if (!f.is_regular_file() || IsTestFile(f.path())) continue;
            std::ifstream in(f.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string s = text.str();
            for (std::sregex_iterator m(s.begin(), s.end(), include), end; m != end; ++m)
                if ((*m)[1] != folder) g[folder].insert((*m)[1]);
        }
    }
    return g;
}

// The first cycle found, as "a -> b -> a"; empty if none.
std::string FindCycle(const Graph& g) {
    std::map<std::string, int> state;  // 1: on the path, 2: done
    std::vector<std::string> path;
    std::string found;
    std::function<void(const std::string&)> visit = [&](const std::string& u) {
        state[u] = 1;
        path.push_back(u);
        auto it = g.find(u);
        if (it != g.end())
            for (const std::string& v : it->second) {
                if (!found.empty()) break;
                if (state[v] == 1) {
                    for (auto p = std::find(path.begin(), path.end(), v); p != path.end(); ++p)
                        found += *p + " -> ";
                    found += v;
                } else if (state[v] == 0) {
                    visit(v);
                }
            }
        path.pop_back();
        state[u] = 2;
    };
    for (const auto& [u, _] : g)
        if (found.empty() && state[u] == 0) visit(u);
    return found;
}

TEST(EngineFolders, IncludeEachOtherOneWayOnly) {
    const Graph g = IncludeGraph();
    ASSERT_TRUE(g.contains("render") && g.contains("text") && g.contains("ui"));
    EXPECT_EQ(FindCycle(g), "");
    // The drawing stack in particular: ui over text over render.
    struct Case {
        const char* folder;
        const char* below;
    };
    for (Case c : {Case{"render", "text"}, Case{"render", "ui"}, Case{"text", "ui"}})
        EXPECT_FALSE(g.at(c.folder).contains(c.below)) << c.folder << " includes " << c.below;
}

TEST(EngineFolders, TheCycleFinderNamesACycle) {
    EXPECT_EQ(FindCycle({{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}}), "a -> b -> c -> a");
    EXPECT_EQ(FindCycle({{"a", {"b"}}, {"b", {"c"}}, {"c", {}}}), "");
}

}  // namespace
}  // namespace ashvale::engine
