/*
 * Checks the table records through their column schemas: how many columns each has, the order of
 * their names, how cell text turns into field values, and what a new record holds. Names lists a
 * schema's columns in order, while Parse looks up one column by name and runs that column's parser
 * on a row. A parser reports success as an empty string and failure as a reason, so the tests
 * compare its result with "" and then read the value back through the property. Rows are built
 * locally in each test, so no test depends on another having run.
 */
#include "data/records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/tables.h"

namespace ashvale {
namespace {

template <typename R>
std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& c : R::Schema().columns) names.emplace_back(c.name);
    return names;
}

// Returns the parser's result unchanged: empty on success, a reason on failure. The row is changed
// in place, so callers can check the stored value afterwards.
template <typename R>
std::string Parse(R& row, std::string_view column, std::string_view cell) {
    const auto& schema = R::Schema();
    const int index = schema.IndexOf(column);
    EXPECT_GE(index, 0) << column;
    // IndexOf gives -1 for an unknown name, and EXPECT_GE does not stop the function, so this
    // check keeps -1 from being used as an index. The text returned instead is non-empty and
    // therefore reads as a failed parse.
    return index < 0 ? "no column" : schema.columns[index].parse(row, cell);
}

TEST(RecordSchema, EveryTableHasItsColumnCount) {
    struct Case {
        const char* record;
        std::size_t columns;
        std::size_t expected;
    };
    // The expected counts are written by hand rather than derived from the column lists, so adding
    // or dropping a column fails here until its number is updated. One language-run macro alone
    // contributes thirteen columns.
    const Case cases[] = {
        {"AreaData", AreaData::Schema().columns.size(), 28},
        {"StageData", StageData::Schema().columns.size(), 32},
        {"ExceptionStageData", ExceptionStageData::Schema().columns.size(), 4},
        {"ExceptionLevelData", ExceptionLevelData::Schema().columns.size(), 41},
        {"MonsterData", MonsterData::Schema().columns.size(), 59},
        {"ItemData", ItemData::Schema().columns.size(), 61},
        {"SkillBattleData", SkillBattleData::Schema().columns.size(), 33},
        {"SkillTalentData", SkillTalentData::Schema().columns.size(), 39},
        {"ClickData", ClickData::Schema().columns.size(), 21},
        {"AwakenData", AwakenData::Schema().columns.size(), 6},
        {"EfTypeData", EfTypeData::Schema().columns.size(), 27},
        {"SpiritDropData", SpiritDropData::Schema().columns.size(), 30},
        {"SpiritNameData", SpiritNameData::Schema().columns.size(), 15},
        {"SpiritStatusData", SpiritStatusData::Schema().columns.size(), 5},
        {"ShopMasterData", ShopMasterData::Schema().columns.size(), 16},
        {"AchievementData", AchievementData::Schema().columns.size(), 33},
        {"QuestData", QuestData::Schema().columns.size(), 20},
        {"LoginBonusData", LoginBonusData::Schema().columns.size(), 11},
        {"StatsData", StatsData::Schema().columns.size(), 15},
        {"InfoData", InfoData::Schema().columns.size(), 27},
        {"DiaryData", DiaryData::Schema().columns.size(), 16},
        {"StoryData", StoryData::Schema().columns.size(), 18},
        {"TutorialsInfoData", TutorialsInfoData::Schema().columns.size(), 29},
        {"UiTextData", UiTextData::Schema().columns.size(), 14},
        {"PayPackData", PayPackData::Schema().columns.size(), 20},
        {"FundData", FundData::Schema().columns.size(), 16},
    };
    for (const Case& c : cases) EXPECT_EQ(c.columns, c.expected) << c.record;
}

TEST(RecordSchema, LanguageRunsFollowEachTablesOrder) {
    // Most runs put Japanese before English; the battle-skill descriptions and the bare
    // runs of statistics, diary and story put English first; stages use bare suffixes.
    const auto stage = Names<StageData>();
    // Takes positions 1 to 4, because the run starts after the stage's first column.
    EXPECT_EQ(std::vector<std::string>(stage.begin() + 1, stage.begin() + 5),
              (std::vector<std::string>{"sc", "tc", "jp", "en"}));
    const auto skill = Names<SkillBattleData>();
    // Positions count from 0, so a column inserted before the descriptions shifts these indexes
    // even when the language order is unchanged.
    EXPECT_EQ(skill[14], "descSc");
    EXPECT_EQ(skill[16], "descEn");
    EXPECT_EQ(skill[17], "descJp");
    const auto area = Names<AreaData>();
    EXPECT_EQ(area[3], "nameJp");
    EXPECT_EQ(area[4], "nameEn");
    for (const auto& names : {Names<StatsData>(), Names<StoryData>(), Names<DiaryData>()}) {
        const auto en = std::find(names.begin(), names.end(), "en");
        // Must be an ASSERT: it leaves the test when "en" is absent, before the next line steps
        // past the iterator and dereferences it.
        ASSERT_NE(en, names.end());
        EXPECT_EQ(*(en + 1), "jp");
    }
    const auto ui = Names<UiTextData>();
    EXPECT_EQ(ui[3], "english");
    EXPECT_EQ(ui[4], "japanese");
    // A column's name is its field identifier turned into text, and lookup compares it exactly, so
    // this spelling is part of the table format.
    EXPECT_EQ(Names<FundData>().back(), "cryastal");
    EXPECT_EQ(Names<DiaryData>().front(), "id");
}

TEST(RecordCells, ParseByColumnKind) {
    struct Case {
        const char* column;
        const char* cell;
        bool ok;
    };
    // The rejected integers cover trailing text, a fraction, a leading space and 2147483648, one
    // more than a signed 32-bit integer can hold. Floats accept an exponent but refuse a decimal
    // comma and "nan". Text lists refuse an empty element, whether in the middle or at the end.
    const Case cases[] = {
        {"power", "12", true},
        {"power", "-7", true},
        {"power", "12a", false},
        {"power", "1.5", false},
        {"power", "2147483648", false},
        {"power", " 3", false},
        {"monsterGroup1Probability", "0.25", true},
        {"monsterGroup1Probability", "1e3", true},
        {"monsterGroup1Probability", "0,25", false},
        {"monsterGroup1Probability", "nan", false},
        {"preStage", "Forest_1,Forest_2", true},
        {"preStage", "Forest_1,,Forest_2", false},
        {"preStage", "Forest_1,", false},
    };
    for (const Case& c : cases) {
        // A fresh row for each case, since a failed parse leaves its target unspecified.
        StageData row;
        EXPECT_EQ(Parse(row, c.column, c.cell).empty(), c.ok) << c.column << " '" << c.cell << "'";
    }
}

TEST(RecordCells, ValuesReachTheProperties) {
    StageData stage;
    // The space after the comma is dropped from the second element, unlike the leading space that
    // makes an integer cell fail.
    ASSERT_EQ(Parse(stage, "preStage", "Forest_1, Forest_2"), "");
    EXPECT_EQ(stage.PreStage(), (TextList{"Forest_1", "Forest_2"}));
    ASSERT_EQ(Parse(stage, "sc", "森林"), "");
    EXPECT_EQ(stage.Sc(), "森林");

    MonsterData monster;
    for (const char* yes : {"TRUE", "true", "1"}) {
        // Starts from the opposite value, so a parser that reports success without writing
        // anything is caught.
        monster.IsDirect() = false;
        ASSERT_EQ(Parse(monster, "isDirect", yes), "");
        EXPECT_TRUE(monster.IsDirect()) << yes;
    }
    for (const char* no : {"FALSE", "0"}) {
        monster.IsDirect() = true;
        ASSERT_EQ(Parse(monster, "isDirect", no), "");
        EXPECT_FALSE(monster.IsDirect()) << no;
    }
    EXPECT_NE(Parse(monster, "isDirect", "yes"), "");
    EXPECT_NE(Parse(monster, "isDirect", "2"), "");

    SkillTalentData talent;
    ASSERT_EQ(Parse(talent, "coordinate", "3,-4"), "");
    EXPECT_EQ(talent.Coordinate(), (Int32List{3, -4}));
    EXPECT_NE(Parse(talent, "coordinate", "3,x"), "");

    TutorialsInfoData tutorial;
    ASSERT_EQ(Parse(tutorial, "logdir", "-2"), "");
    EXPECT_EQ(tutorial.Logdir(), -2);
    // 40000 would fit in 32 bits but exceeds 32767, the 16-bit signed maximum, so it has to be
    // refused rather than wrapped.
    EXPECT_NE(Parse(tutorial, "logdir", "40000"), "");
}

TEST(RecordCells, EnumerationsByNameOrNumber) {
    SkillBattleData skill;
    ASSERT_EQ(Parse(skill, "iconSizeType", "Large"), "");
    EXPECT_EQ(skill.ICONSIZETYPE(), IconSizeType::Large);
    // "1" matches no name, so ParseEnum reads it as a number and accepts it because Medium has
    // that value.
    ASSERT_EQ(Parse(skill, "iconSizeType", "1"), "");
    EXPECT_EQ(skill.ICONSIZETYPE(), IconSizeType::Medium);
    EXPECT_NE(Parse(skill, "iconSizeType", "Huge"), "");
    EXPECT_NE(Parse(skill, "iconSizeType", "large"), "");  // names are case-sensitive
    // This parses as a number, but no enumerator has the value 3, so it is refused as outside the
    // enumeration.
    EXPECT_NE(Parse(skill, "iconSizeType", "3"), "");

    ItemData item;
    ASSERT_EQ(Parse(item, "itemType", "Scroll"), "");
    EXPECT_EQ(item.ITEMTYPE(), ItemType::Scroll);
    SpiritStatusData status;
    ASSERT_EQ(Parse(status, "rank", "E"), "");
    EXPECT_EQ(status.RANK(), SpiritRank::E);
    StoryData story;
    ASSERT_EQ(Parse(story, "trigger", "TutorialSpirit"), "");
    EXPECT_EQ(story.TRIGGER(), StoryTrigger::TutorialSpirit);

    // The pay-pack type keeps a number outside its enumeration.
    PayPackData pack;
    ASSERT_EQ(Parse(pack, "packtype", "12"), "");
    EXPECT_EQ(static_cast<int>(pack.PACKTYPE()), 12);
    // Keeping unknown numbers does not extend to unknown names: "Gift" matches no name and is not
    // an integer, so it still fails.
    EXPECT_NE(Parse(pack, "packtype", "Gift"), "");
}

TEST(PayPackKey, TypeNameSlashSubkey) {
    struct Case {
        PayPackType type;
        const char* subkey;
        const char* key;
    };
    // The slash stays even when the subkey is empty, and a type without a name contributes its
    // number, giving "12/x".
    const Case cases[] = {
        {PayPackType::FirstPay, "1", "FirstPay/1"},
        {PayPackType::ClickSkill, "Pack2", "ClickSkill/Pack2"},
        {PayPackType::Vip, "", "Vip/"},
        {static_cast<PayPackType>(12), "x", "12/x"},
    };
    for (const Case& c : cases) {
        PayPackData pack;
        pack.PACKTYPE() = c.type;
        pack.Subkey() = c.subkey;
        EXPECT_EQ(pack.Key(), c.key);
    }
}

TEST(Records, NewRecordsHoldDefaults) {
    // Being const, this row is read through the const property overloads, whereas the parsing
    // tests write through the mutable ones.
    const StageData stage;
    EXPECT_TRUE(stage.MonsterGroup1().empty());
    EXPECT_TRUE(stage.BossGroup().empty());
    EXPECT_EQ(stage.Power(), 0);
    EXPECT_FALSE(MonsterData{}.HpCannotTaken());
    EXPECT_TRUE(AchievementData{}.Goal().empty());
    EXPECT_TRUE(DiaryData{}.ID().empty());
    EXPECT_EQ(FundData{}.Cryastal(), 0);
    const spreadsheets::Stage table;
    EXPECT_TRUE(table.dataArray.empty());
}

}  // namespace
}  // namespace ashvale
