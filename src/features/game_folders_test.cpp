// The folders of src include each other one way only (docs/architecture.md): each may include
// the folders below it and none above, so an area can be read, tested and changed without
// the ones above it, and a cycle cannot form. There are no exceptions: a lower folder that needs
// something of a higher one owns a registration the higher one fills.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "source_dir.h"

namespace ashvale {
namespace {

namespace fs = std::filesystem;

// From the bottom; a folder may include only folders of a lower rank. The phone platform's
// desktop stand-ins are reached only by the program, which registers them.
std::map<std::string, int> Ranks() {
    return {{"engine", 0},     {"data", 1},        {"platform", 1}, {"services", 2},
            {"foundation", 3}, {"progression", 4}, {"village", 5},  {"economy", 6},
            {"battle", 7},     {"skills", 8},      {"features", 9}, {"devtools", 9},
            {"app", 10}};
}

bool MayInclude(const std::string& folder, const std::string& included) {
    const auto r = Ranks();
    if (folder == included) return true;
    if (included == "platform" && folder != "app") return false;
    return r.at(included) < r.at(folder);
}

bool IsTestFile(const fs::path& p) {
    const std::string name = p.filename().string();
    if (name.ends_with("_test.cpp") || name.ends_with("_test_util.h")) return true;
    for (const auto& part : p)
        if (part == "testing") return true;  // shared fixtures may reach across, as tests do
    return false;
}

// "src/<folder>/<file> -> <included folder>" for every include a rule forbids.
std::set<std::pair<std::string, std::string>> Breaks() {
    const fs::path root(ASHVALE_SOURCE_DIR);
    const std::regex include(R"re(#include "([a-z_0-9]+)/)re");
    std::set<std::pair<std::string, std::string>> breaks;
    for (const auto& [folder, rank] : Ranks()) {
        const fs::path dir = root / "src" / folder;
        if (!fs::is_directory(dir)) continue;
        for (const auto& f : fs::recursive_directory_iterator(dir)) {
            if (!f.is_regular_file() || IsTestFile(fs::relative(f.path(), dir))) continue;
            std::ifstream in(f.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string s = text.str();
            for (std::sregex_iterator m(s.begin(), s.end(), include), end; m != end; ++m) {
                const std::string included = (*m)[1];
                if (Ranks().contains(included) && !MayInclude(folder, included))
                    breaks.emplace(fs::relative(f.path(), root).generic_string(), included);
            }
        }
    }
    return breaks;
}

TEST(GameFolders, IncludeOnlyTheFoldersBelowThem) {
    for (const auto& [file, folder] : Breaks()) ADD_FAILURE() << file << " includes " << folder;
}

TEST(GameFolders, TheRulesFollowTheDrawing) {
    struct Case {
        const char* folder;
        const char* included;
        bool allowed;
    };
    for (Case c : {Case{"skills", "battle", true}, Case{"battle", "skills", false},
                   Case{"battle", "economy", true}, Case{"progression", "village", false},
                   Case{"village", "progression", true}, Case{"foundation", "battle", false},
                   Case{"foundation", "services", true}, Case{"services", "foundation", false},
                   Case{"features", "skills", true}, Case{"app", "platform", true},
                   Case{"battle", "platform", false}, Case{"data", "engine", true},
                   Case{"engine", "data", false}})
        EXPECT_EQ(MayInclude(c.folder, c.included), c.allowed) << c.folder << " -> " << c.included;
}

}  // namespace
}  // namespace ashvale
