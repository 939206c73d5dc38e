/*
 * Checks TableRegistry against real table sets, comparing addresses as well as values. Most tests
 * queue rows in a fixture folder, have the loader read it back and build a registry over the
 * resulting set; two assemble a TableSet in memory instead, which bypasses the loader. Registries
 * are local objects except in the last test, which goes through the process-wide one and has to
 * reset it before it ends.
 */
#include "foundation/config/table_registry.h"

#include <gtest/gtest.h>

#include "engine/static_state.h"
#include "foundation/config/config_loader.h"
#include "foundation/config/table_fixture.h"

namespace ashvale {
namespace {

class TableRegistryTest : public ::testing::Test {
  protected:
    // Writes the queued rows out and reads them back, so every AddRow call must come before it.
    std::shared_ptr<const TableSet> Load() {
        fixture.Write();
        return ConfigLoader::Load(fixture.Folder(), {});
    }
    // GoogleTest constructs a new fixture object for each test, so rows added in one test do not
    // reach another.
    testing::TableFixtureFolder fixture;
};

TEST_F(TableRegistryTest, DictionariesEnumerateInSheetOrder) {
    // The order matches neither sort: by text it would be 1, 10, 2, 3 and by number 1, 2, 3, 10,
    // so a sorting container would fail here.
    for (const char* key : {"Achievement_3", "Achievement_10", "Achievement_1", "Achievement_2"}) {
        fixture.AddRow("Achievement", {{"key", key}});
    }
    for (const char* key : {"Quest_9", "Quest_1", "Quest_5"})
        fixture.AddRow("Quest", {{"key", key}});
    for (const char* day : {"3", "1", "2"}) fixture.AddRow("LoginBonus", {{"day", day}});
    const TableRegistry registry(Load());

    std::vector<std::string> achievements;
    for (const auto& [key, row] : registry.AchievementDataByKey()) {
        achievements.push_back(key);
        EXPECT_EQ(row->Key(), key);
    }
    EXPECT_EQ(achievements, (std::vector<std::string>{"Achievement_3", "Achievement_10",
                                                      "Achievement_1", "Achievement_2"}));
    EXPECT_EQ(registry.QuestDataByKey().Keys(),
              (std::vector<std::string>{"Quest_9", "Quest_1", "Quest_5"}));
    EXPECT_EQ(registry.LoginBonusDataByDay().Keys(), (std::vector<std::int32_t>{3, 1, 2}));
}

// Addresses are compared because a copied row would hold equal values and pass a comparison by
// value.
TEST_F(TableRegistryTest, CollectionsShareTheTablesRows) {
    fixture.AddRow("Stage", {{"key", "Forest_1"}});
    fixture.AddRow("Stage", {{"key", "Forest_2"}, {"power", "20"}});
    fixture.AddRow("SpiritName", {{"key", "7"}, {"type", "1"}, {"en", "Ember"}});
    fixture.AddRow("PayPack", {{"packtype", "FirstPay"}, {"subkey", "1"}});
    fixture.AddRow("Diary", {{"id", "d1"}});
    const auto set = Load();
    const TableRegistry registry(set);

    EXPECT_EQ(&registry.StageDataArray(), &set->config.stage.dataArray);
    EXPECT_EQ(&registry.StageDataByKey().At("Forest_2"), &registry.StageDataArray()[1]);
    EXPECT_EQ(registry.StageDataByKey()["Forest_2"].Power(), 20);
    EXPECT_EQ(&registry.SpiritNameDataById().At(7), &set->config.spiritName.dataArray[0]);
    EXPECT_EQ(&registry.PayPackDatas(), &set->config.payPack.dataArray);
    // This table has no key column; the row's key is put together from packtype and subkey.
    EXPECT_EQ(registry.PayPackDatas()[0].Key(), "FirstPay/1");
    EXPECT_EQ(&registry.DiaryDatas()[0], &set->config.diary.dataArray[0]);
}

TEST_F(TableRegistryTest, MissingKeysAreAbsentAndNeverInserted) {
    fixture.AddRow("Monster", {{"key", "Slime"}});
    const TableRegistry registry(Load());
    const auto& monsters = registry.MonsterDataByKey();

    EXPECT_EQ(monsters.Find("Ghost"), nullptr);
    EXPECT_FALSE(monsters.ContainsKey("slime"));  // keys compare exactly
    const MonsterData* row = nullptr;
    EXPECT_TRUE(monsters.TryGetValue("Slime", row));
    EXPECT_EQ(row, &registry.MonsterDataArray()[0]);
    EXPECT_THROW(monsters.At("Ghost"), KeyNotFoundError);
    EXPECT_THROW(monsters["Ghost"], KeyNotFoundError);
    // No LoginBonus row was added, so this covers a lookup in an empty dictionary.
    EXPECT_THROW(registry.LoginBonusDataByDay().At(1), KeyNotFoundError);
    // The failed lookups above, operator[] included, must not have grown the dictionary as
    // std::map's operator[] would.
    EXPECT_EQ(monsters.size(), 1u);
}

TEST_F(TableRegistryTest, EmptyTablesGiveEmptyCollections) {
    const TableRegistry registry(Load());
    EXPECT_TRUE(registry.AreaDataArray().empty());
    EXPECT_TRUE(registry.AreaDataByKey().empty());
    EXPECT_TRUE(registry.SpiritNameDataById().empty());
    EXPECT_TRUE(registry.DiaryDatas().empty());
    EXPECT_TRUE(registry.ClickDataByKey().empty());
}

TEST_F(TableRegistryTest, DuplicateKeysInAHandMadeSetStopTheBuild) {
    // The loader reports duplicates with file and line; a set built in code is still checked.
    auto set = std::make_shared<TableSet>();
    LoginBonusData day;
    day.Day() = 1;
    // Two rows with day 1 collide in the dictionary keyed by day.
    set->config.loginBonus.dataArray = {day, day};
    EXPECT_THROW(TableRegistry{set}, DuplicateKeyError);
}

TEST_F(TableRegistryTest, LargeTablesFindEveryKeyAndNoOther) {
    // Thousands of keys, past any initial size of the index, text and numeric alike.
    auto set = std::make_shared<TableSet>();
    for (int i = 0; i < 3000; ++i) {
        MonsterData monster;
        // Keys are multiples of 7, leaving gaps: i * 7 + 1 is never a key, so near misses can be
        // probed below.
        monster.Key() = "monster-" + std::to_string(i * 7);
        set->config.monster.dataArray.push_back(monster);
        SpiritNameData name;
        // Runs from -1000 to 19993, so negative keys are covered too.
        name.Key() = i * 7 - 1000;
        set->config.spiritName.dataArray.push_back(name);
    }
    // Built only after the last push_back, since a growing vector moves its rows and would leave
    // the registry pointing at the old ones.
    const TableRegistry registry(set);
    const auto& monsters = registry.MonsterDataByKey();
    const auto& names = registry.SpiritNameDataById();
    ASSERT_EQ(monsters.size(), 3000u);
    for (int i = 0; i < 3000; ++i) {
        EXPECT_EQ(monsters.Find("monster-" + std::to_string(i * 7)),
                  &set->config.monster.dataArray[i]);
        EXPECT_EQ(names.Find(i * 7 - 1000), &set->config.spiritName.dataArray[i]);
        EXPECT_FALSE(monsters.ContainsKey("monster-" + std::to_string(i * 7 + 1)));
        EXPECT_FALSE(names.ContainsKey(i * 7 - 999));
    }
    // Looked up as a view or a literal, no key is built; a wider number never wraps onto a
    // key that shares its low bits.
    EXPECT_TRUE(monsters.ContainsKey(std::string_view("monster-0")));
    // 4294966296 has the same low 32 bits as -1000, the key of row 0, so narrowing it to 32 bits
    // would wrongly find that row.
    EXPECT_EQ(names.Find((std::int64_t{1} << 32) - 1000), nullptr);
    EXPECT_NE(names.Find(std::int64_t{-1000}), nullptr);
    EXPECT_EQ(monsters.Keys().back(), "monster-20993");
}

TEST_F(TableRegistryTest, PublishedOnceAndClearedByTheStaticReset) {
    // Relies on nothing being published in this process when the test starts.
    EXPECT_FALSE(TableRegistry::IsPublished());
    EXPECT_THROW(TableRegistry::Current(), std::logic_error);
    fixture.AddRow("Area", {{"key", "Forest"}});
    const auto set = Load();
    TableRegistry::Publish(set);
    EXPECT_EQ(TableRegistry::Current().AreaDataByKey().At("Forest").Key(), "Forest");
    EXPECT_EQ(&TableRegistry::Current().GetConfig(), &set->config);
    // Even the set that is already published is refused a second time.
    EXPECT_THROW(TableRegistry::Publish(set), std::logic_error);

    // Without this the registry would stay published for whatever runs later in the same process.
    engine::StaticState::ResetAll();
    EXPECT_FALSE(TableRegistry::IsPublished());
}

}  // namespace
}  // namespace ashvale
