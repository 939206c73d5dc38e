// Loads the game's own data set with every check the game runs at start-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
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

// Each area's exception stage fights the monsters of the area's own stages, harder and better
// paid level by level, and its spirits meet the hero in that area.
TEST_F(DefaultData, EveryAreasExceptionStageFightsItsOwnMonstersHarderLevelByLevel) {
    ASSERT_NE(set, nullptr);
    const TableRegistry registry(set);
    for (const AreaData& area : registry.AreaDataArray()) {
        SCOPED_TRACE(area.Key());
        std::set<std::string> own;
        for (const std::string& id : area.Stages()) {
            const StageData* s = registry.StageDataByKey().Find(id);
            ASSERT_NE(s, nullptr) << id;
            for (const TextList* g : {&s->MonsterGroup1(), &s->MonsterGroup2(), &s->MonsterGroup3(),
                                      &s->MonsterGroup4(), &s->BossGroup()})
                for (std::size_t i = 0; i < g->size(); i += 3) own.insert((*g)[i]);
        }
        int stages = 0;
        for (const ExceptionStageData& ex : registry.ExceptionStageDataArray()) {
            if (ex.BelongArea() != area.Key()) continue;
            ++stages;
            EXPECT_NE(ex.ExceptionStageName().find('-'), std::string::npos);
            EXPECT_GT(ex.Duration(), 0);
            std::vector<const ExceptionLevelData*> levels;
            for (const ExceptionLevelData& l : registry.ExceptionLevelDataArray())
                if (l.Key() == ex.ExceptionStageKey()) levels.push_back(&l);
            ASSERT_FALSE(levels.empty());
            std::sort(levels.begin(), levels.end(),
                      [](auto* a, auto* b) { return a->Level() < b->Level(); });
            for (std::size_t i = 0; i < levels.size(); ++i) {
                const ExceptionLevelData& l = *levels[i];
                SCOPED_TRACE("level " + std::to_string(l.Level()));
                for (std::size_t m = 0; m < l.Monster().size(); m += 3)
                    EXPECT_TRUE(own.contains(l.Monster()[m])) << l.Monster()[m];
                EXPECT_EQ(l.SpiritDrop().substr(0, l.SpiritDrop().find('-')), area.Key());
                EXPECT_GE(l.MaxOfSuccess(), l.MinOfSuccess());
                EXPECT_GE(l.MaxOfFailure(), l.MinOfFailure());
                EXPECT_LT(l.MaxOfFailure(), l.MinOfSuccess());  // a loss pays less than a win
                EXPECT_GT(l.MaxHp(), 0);
                if (i == 0) continue;
                const ExceptionLevelData& before = *levels[i - 1];
                EXPECT_GT(l.MaxHp(), before.MaxHp());
                EXPECT_GE(l.Atk(), before.Atk());
                EXPECT_GT(l.Gold(), before.Gold());
                EXPECT_GT(l.Soul(), before.Soul());
                EXPECT_GT(l.Crystal(), before.Crystal());
                EXPECT_GE(l.SpiritNum(), before.SpiritNum());
            }
        }
        EXPECT_GE(stages, 1);
    }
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

// Every area fights monsters of its own: no monster key appears in the groups of two areas, each
// stage's boss group leads with a boss (no search points) that no staff group of any stage
// names, and the staff grow from area to area in hit points and experience, so no area is a
// step back the idle player would farm instead of the next.
TEST_F(DefaultData, EveryAreaFightsMonstersOfItsOwnThatGrowWithTheMap) {
    ASSERT_NE(set, nullptr);
    const TableRegistry registry(set);
    const auto& monsters = registry.MonsterDataByKey();
    const auto& stages = registry.StageDataByKey();
    std::map<std::string, std::string> areaOf;  // monster key -> first area naming it
    std::set<std::string> staffKeys, bossKeys;
    double lastHp = 0, lastExp = 0;
    std::string lastArea;
    for (const auto& [area, row] : registry.AreaDataByKey()) {
        std::set<std::string> staff;
        for (const auto& stageKey : row->Stages()) {
            ASSERT_NE(stages.Find(stageKey), nullptr) << stageKey;
            const auto& stage = *stages.Find(stageKey);
            const auto name = [&](const auto& list, bool boss) {
                for (std::size_t i = 0; i + 2 < list.size(); i += 3) {
                    const auto [it, fresh] = areaOf.emplace(list[i], area);
                    EXPECT_EQ(it->second, area) << list[i] << " fights in " << it->second
                                                << " and in " << stageKey;
                    if (!boss || i > 0) staff.insert(list[i]);
                    if (boss && i == 0) bossKeys.insert(list[i]);
                }
            };
            for (const auto* group : {&stage.MonsterGroup1(), &stage.MonsterGroup2(),
                                      &stage.MonsterGroup3(), &stage.MonsterGroup4()})
                name(*group, false);
            name(stage.BossGroup(), true);
            ASSERT_GE(stage.BossGroup().size(), 3u) << stageKey;
            ASSERT_NE(monsters.Find(stage.BossGroup()[0]), nullptr) << stageKey;
            EXPECT_EQ(monsters.Find(stage.BossGroup()[0])->SearchPoint(), 0) << stageKey;
        }
        ASSERT_FALSE(staff.empty()) << area;
        double hp = 0, exp = 0;
        for (const auto& key : staff) {
            ASSERT_NE(monsters.Find(key), nullptr) << key;
            hp += monsters.Find(key)->MaxHp();
            exp += monsters.Find(key)->Exp();
        }
        hp /= static_cast<double>(staff.size());
        exp /= static_cast<double>(staff.size());
        EXPECT_GT(hp, lastHp) << area << "'s staff have fewer hit points than " << lastArea << "'s";
        EXPECT_GT(exp, lastExp) << area << "'s staff pay less experience than " << lastArea << "'s";
        lastHp = hp, lastExp = exp, lastArea = area;
        staffKeys.insert(staff.begin(), staff.end());
    }
    for (const auto& boss : bossKeys)
        EXPECT_FALSE(staffKeys.contains(boss)) << boss << " leads a boss group and walks in a staff group";
}

}  // namespace
}  // namespace ashvale
