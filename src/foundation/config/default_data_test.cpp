// Loads the game's own data set with every check the game runs at start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/config/config_loader.h"
#include "foundation/config/required_keys.h"
#include "foundation/config/table_registry.h"
#include "source_dir.h"

namespace ashvale {
namespace {

class DefaultData : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { set = ConfigLoader::Load(ConfigLoader::DefaultFolder()); }
    static void TearDownTestSuite() { set.reset(); }
    static std::shared_ptr<const TableSet> set;
};
std::shared_ptr<const TableSet> DefaultData::set;

TEST_F(DefaultData, LoadsWithEveryCheck) {
    ASSERT_NE(set, nullptr);
    const TableRegistry registry(set);
    EXPECT_FALSE(registry.GetConfig().rootOfStageObjects.empty());
    // The map lists the areas in this order, and a new game starts on the first stage.
    std::vector<std::string> areas;
    for (const auto& [key, row] : registry.AreaDataByKey()) areas.push_back(key);
    EXPECT_EQ(areas, std::vector<std::string>(AreaKeys().begin(), AreaKeys().end()));
    EXPECT_EQ(registry.StageDataArray().front().Key(), "Forest_1");
    EXPECT_TRUE(registry.StageDataArray().front().PreStage().empty());
}

// Every text shown to the player exists in the six served languages.
TEST_F(DefaultData, EveryTextColumnHasTheServedLanguages) {
    ASSERT_NE(set, nullptr);
    static const std::vector<std::string> kSuffixes{"Sc", "Tc", "Jp", "En", "Kr", "Ru"};
    static const std::vector<std::string> kUiColumns{
        "simplifiedChinese", "traditionalChinese", "japanese", "english", "korean", "russian"};
    const auto served = [](std::string_view column) {
        for (const auto& s : kSuffixes) {
            std::string lower = s;
            lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
            if (column == lower) return true;
            if (column.size() > s.size() && column.ends_with(s) &&
                column[column.size() - s.size() - 1] >= 'a' &&
                column[column.size() - s.size() - 1] <= 'z') {
                return true;
            }
        }
        for (const auto& c : kUiColumns) {
            if (column == c) return true;
        }
        return false;
    };
    ForEachTable(*set, [&](auto entry) {
        using Row = typename std::remove_cvref_t<decltype(entry.table)>::Row;
        const auto& schema = Row::Schema();
        const auto& lines = set->sources.at(std::string(entry.name)).rowLines;
        for (std::size_t r = 0; r < entry.table.dataArray.size(); ++r) {
            for (const auto& column : schema.columns) {
                if (column.kind != ColumnKind::Text || !served(column.name)) continue;
                EXPECT_FALSE(column.format(entry.table.dataArray[r]).empty())
                    << entry.name << ".tsv line " << lines[r] << " column " << column.name;
            }
        }
    });
}

// Every UI-text key that the game's code names literally is in the table, so no screen
// shows a bare key. Tests are skipped: they use keys of their own fixtures.
TEST_F(DefaultData, EveryUiTextKeyTheCodeNamesExists) {
    ASSERT_NE(set, nullptr);
    std::set<std::string, std::less<>> keys;
    for (const auto& row : set->config.uiText.dataArray) keys.insert(row.Key());
    const std::regex call(R"re(\b(?:Txt|GetText)\(\s*"([^"\\]+)"\s*\))re");
    const auto root = std::filesystem::path(ASHVALE_SOURCE_DIR) / "src";
    for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
        const auto& path = file.path();
        const std::string name = path.filename().string();
        if (!file.is_regular_file() || name.ends_with("_test.cpp") ||
            path.parent_path().filename() == "testing" ||
            (path.extension() != ".cpp" && path.extension() != ".h")) {
            continue;
        }
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it) {
            EXPECT_TRUE(keys.contains((*it)[1].str())) << path.string() << " names the UI text '"
                                                       << (*it)[1] << "', which the table lacks";
        }
    }
}

}  // namespace
}  // namespace ashvale
