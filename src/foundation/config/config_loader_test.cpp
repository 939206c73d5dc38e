/*
 * Checks the loader against real folders: a fixture is given rows or raw text, written to disk and
 * then loaded. Two tests follow good input through to the values, rows and recorded lines. The
 * others feed it broken tables, broken config.json texts or incomplete content and compare the
 * file, line, column and reason carried by the TableLoadError. Broken inputs are mostly listed as
 * cases, each with a fresh folder and usually a single fault, so that the error expected is the
 * first one met.
 */
#include "foundation/config/config_loader.h"

#include <gtest/gtest.h>

#include "foundation/config/table_fixture.h"
#include "foundation/config/table_load_error.h"

namespace ashvale {
namespace {

using testing::TableFixtureFolder;

// Only the reference checks: the fixtures are small and do not hold every key the
// game looks up (the completeness checks have their own tests).
std::vector<TableCheck> ReferenceChecks() {
    return ReferenceTableChecks();
}

class ConfigLoaderTest : public ::testing::Test {
  protected:
    // Writes the folder first, so a test must add its rows before it calls this.
    std::shared_ptr<const TableSet> Load() {
        fixture.Write();
        return ConfigLoader::Load(fixture.Folder(), ReferenceChecks());
    }
    std::string PathOf(const std::string& table) const {
        return (fixture.Folder() / (table + ".tsv")).string();
    }
    TableFixtureFolder fixture;
};

// A table with a header and no rows is valid. The 26 sources and config.json make up the 27 files
// read at start-up.
TEST_F(ConfigLoaderTest, HeaderOnlyTablesLoadEmpty) {
    const auto set = Load();
    EXPECT_TRUE(set->config.stage.dataArray.empty());
    EXPECT_TRUE(set->sceneTables.story.dataArray.empty());
    EXPECT_EQ(set->sources.size(), 26u);
    EXPECT_EQ(set->config.stage.WorksheetName, "Stage");
    EXPECT_EQ(set->config.stage.SheetName, "Stage.tsv");
}

TEST_F(ConfigLoaderTest, RowsKeepSheetOrderAndCellValues) {
    fixture.AddRow("Monster", {{"key", "Slime"},
                               {"type", "Plant"},
                               {"maxHp", "40"},
                               {"isDirect", "TRUE"},
                               {"speed", "1.5"},
                               {"nameEn", "Slime"}});
    // Forest_2 goes in before Forest_1, so a loader that sorted by key would fail the order checks
    // below. The monster it names was added above, because the reference checks run on this folder
    // too.
    fixture.AddRow("Stage", {{"key", "Forest_2"}, {"monsterGroup1", "Slime,3,0"}});
    // The quotes keep the tab inside the cell; without them it would split the text in two and
    // shift the cells behind it.
    fixture.AddRow(
        "Stage",
        {{"key", "Forest_1"}, {"preStage", ""}, {"en", "\"Quiet\tGlade\""}, {"power", "-5"}});
    fixture.AddRow("Area", {{"key", "Forest"}, {"stages", "Forest_1,Forest_2"}});
    const auto set = Load();

    const auto& stages = set->config.stage.dataArray;
    ASSERT_EQ(stages.size(), 2u);
    EXPECT_EQ(stages[0].Key(), "Forest_2");
    EXPECT_EQ(stages[0].MonsterGroup1(), (TextList{"Slime", "3", "0"}));
    EXPECT_EQ(stages[1].En(), "Quiet\tGlade");
    EXPECT_EQ(stages[1].Power(), -5);
    EXPECT_TRUE(stages[1].PreStage().empty());
    const MonsterData& slime = set->config.monster.dataArray.at(0);
    EXPECT_EQ(slime.MaxHp(), 40);
    EXPECT_TRUE(slime.IsDirect());
    EXPECT_FLOAT_EQ(slime.Speed(), 1.5f);
    EXPECT_EQ(slime.Atk(), 0);  // empty cell: the record's default
    EXPECT_EQ(set->sources.at("Stage").rowLines, (std::vector<int>{2, 3}));
    // These fields come from the fixture's own config.json and cover a text, a text with a space
    // and a list.
    EXPECT_EQ(set->config.infoWnd, "Prefabs/UI/Info.prefab");
    EXPECT_EQ(set->config.rootOfStageObjects, "Stage Root");
    EXPECT_EQ(set->config.battleShowSkill, (std::vector<std::string>{"mee1"}));
}

// Each broken input stops the load with the file, line and column of the fault.
TEST_F(ConfigLoaderTest, BrokenInputsNameFileLineAndColumn) {
    struct Case {
        const char* name;
        // Spoils a fresh fixture; the loop writes the folder afterwards, so this must not rely on
        // files being there.
        std::function<void(TableFixtureFolder&)> arrange;
        const char* table;  // file that holds the fault
        int line;
        const char* column;  // column name, or "" when given as a number below
        int columnNumber;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"bad header name",
         [](auto& f) {
             // One letter changes case, which shows that names are compared exactly.
             std::string header = f.Header("Area");
             header.replace(header.find("nameEn"), 6, "nameEN");
             f.SetText("Area", header + "\n");
         },
         "Area", 1, "nameEn", 0, "expected 'nameEn'"},
        {"missing column",
         [](auto& f) {
             // Cutting at the last tab drops the final column, stages. That leaves 27 cells, so
             // the gap is reported at column 28.
             std::string header = f.Header("Area");
             f.SetText("Area", header.substr(0, header.rfind('\t')) + "\n");
         },
         "Area", 1, "", 28, "missing column 'stages'"},
        {"extra column",
         [](auto& f) { f.SetText("ExceptionStage", f.Header("ExceptionStage") + "\textra\n"); },
         "ExceptionStage", 1, "", 5, "unexpected column 'extra'"},
        {"wrong type",
         [](auto& f) {
             f.AddRow("Monster", {{"key", "Slime"}});
             f.AddRow("Monster", {{"key", "Bat"}, {"maxHp", "ten"}});
         },
         "Monster", 3, "maxHp", 0, "not a whole number"},
        {"duplicate key",
         [](auto& f) {
             f.AddRow("Stage", {{"key", "Forest_1"}});
             f.AddRow("Stage", {{"key", "Forest_2"}});
             f.AddRow("Stage", {{"key", "Forest_1"}});
         },
         "Stage", 4, "key", 0, "duplicate key 'Forest_1' (first on line 2)"},
        {"duplicate login day",
         [](auto& f) {
             // The key of this table is its day, so the check is not tied to a column named key.
             f.AddRow("LoginBonus", {{"day", "1"}});
             f.AddRow("LoginBonus", {{"day", "1"}});
         },
         "LoginBonus", 3, "day", 0, "duplicate key '1'"},
        {"duplicate login day written another way",
         [](auto& f) {
             f.AddRow("LoginBonus", {{"day", "2"}});
             f.AddRow("LoginBonus", {{"day", "1"}});
             f.AddRow("LoginBonus", {{"day", "01"}});
         },
         "LoginBonus", 4, "day", 0, "duplicate key '1' (first on line 3)"},
        {"duplicate key in a quoted cell",
         [](auto& f) {
             // The quotes are not part of the value, so the plain and the quoted cell hold the
             // same key.
             f.AddRow("Stage", {{"key", "Forest_1"}});
             f.AddRow("Stage", {{"key", "\"Forest_1\""}});
         },
         "Stage", 3, "key", 0, "duplicate key 'Forest_1' (first on line 2)"},
        {"empty key",
         [](auto& f) {
             // The row names no key, and the loader must refuse the empty cell instead of keeping
             // the record's default.
             f.AddRow("Item", {{"nameEn", "Sword"}});
         },
         "Item", 2, "key", 0, "key is empty"},
        {"unknown enumeration name",
         [](auto& f) {
             f.AddRow("Quest", {{"key", "Quest_1"}, {"questType", "Monthly"}});
         },
         "Quest", 2, "questType", 0, "unknown name 'Monthly'"},
        {"enumeration number outside",
         [](auto& f) {
             // An enumeration cell may hold a number in place of a name, but the number has to
             // belong to the enumeration.
             f.AddRow("SpiritStatus", {{"key", "Atk-S"}, {"rank", "9"}});
         },
         "SpiritStatus", 2, "rank", 0, "outside SpiritRank"},
        {"bad boolean",
         [](auto& f) {
             // The flag is spelt TRUE in the test of good rows; a word such as yes is refused, not
             // read as false.
             f.AddRow("Click", {{"key", "c1"}, {"efType", "Atk"}, {"ispay", "yes"}});
         },
         "Click", 2, "ispay", 0, "not a flag"},
        {"bad list element",
         [](auto& f) {
             // List elements are numbered from 1 in the message, so the x between 10 and 30 is
             // element 2.
             f.AddRow("Achievement", {{"key", "Achievement_1"}, {"goal", "10,x,30"}});
         },
         "Achievement", 2, "goal", 0, "list element 2"},
        {"empty list element",
         [](auto& f) {
             // Two commas in a row are a fault, not a gap to skip, although a wholly empty cell is
             // allowed and means the default.
             f.AddRow("Area", {{"key", "Forest"}, {"stages", "Forest_1,,Forest_2"}});
         },
         "Area", 2, "stages", 0, "list element 2 is empty"},
        {"short row",
         [](auto& f) {
             // The raw line ends after two of four cells, so the fault is placed at the third,
             // where the next cell should begin.
             f.SetText("ExceptionStage", f.Header("ExceptionStage") + "\nForest\tForest_Ex\n");
         },
         "ExceptionStage", 2, "", 3, "row has 2 cells, the header 4"},
        {"dangling monster in a stage group",
         [](auto& f) {
             // The first triple names a monster that exists, so the check has to reach the second
             // triple to find Ghost.
             f.AddRow("Monster", {{"key", "Slime"}});
             f.AddRow("Stage", {{"key", "Forest_1"}, {"bossGroup", "Slime,1,0,Ghost,1,5"}});
         },
         "Stage", 2, "bossGroup", 0, "unknown monster 'Ghost'"},
        {"stage group that is not triples",
         [](auto& f) {
             // Slime is a known monster, which leaves the number of elements, 2 instead of a
             // multiple of 3, as the fault.
             f.AddRow("Monster", {{"key", "Slime"}});
             f.AddRow("Stage", {{"key", "Forest_1"}, {"monsterGroup2", "Slime,3"}});
         },
         "Stage", 2, "monsterGroup2", 0, "list of triples"},
        {"dangling stage in an area",
         [](auto& f) {
             // The first stage exists and the second does not, so looking at the first element
             // alone would not be enough.
             f.AddRow("Stage", {{"key", "Forest_1"}});
             f.AddRow("Area", {{"key", "Forest"}, {"stages", "Forest_1,Forest_9"}});
         },
         "Area", 2, "stages", 0, "unknown stage 'Forest_9'"},
        {"dangling effect type in an item",
         [](auto& f) {
             f.AddRow("Item", {{"key", "Sword"}, {"ef1Type", "Atk"}});
         },
         "Item", 2, "ef1Type", 0, "unknown effect type 'Atk'"},
        {"dangling exception stage area",
         [](auto& f) {
             f.AddRow("ExceptionStage", {{"belongArea", "Moon"}, {"exceptionStageKey", "Moon_Ex"}});
         },
         "ExceptionStage", 2, "belongArea", 0, "unknown area 'Moon'"},
        {"stage paying spirits without a drop row",
         [](auto& f) {
             // A stage with spirits needs a drop row under its own key. The error points at the
             // stage that asks for it, not at the table that lacks the row.
             f.AddRow("Stage", {{"key", "Forest_1"}, {"spirit", "1"}});
         },
         "Stage", 2, "spirit", 0, "no row 'Forest_1'"},
        {"quest naming an unknown stage",
         [](auto& f) {
             f.AddRow("Quest", {{"key", "Quest_1"}, {"target", "Forest_9"}});
         },
         "Quest", 2, "target", 0, "unknown stage 'Forest_9'"},
        {"achievement with fewer rewards than goals",
         [](auto& f) {
             // Three goals face two rewards; the calculation type is a valid one, so the counts
             // are what fails.
             f.AddRow("Achievement", {{"key", "Achievement_1"},
                                      {"calculationType", "Biggest"},
                                      {"goal", "1,3,5"},
                                      {"reward", "10,20"}});
         },
         "Achievement", 2, "reward", 0, "one reward per goal"},
        {"achievement with an unknown calculation",
         [](auto& f) {
             // One goal and one reward match, so the unknown calculation name is what stops the
             // load.
             f.AddRow("Achievement", {{"key", "Achievement_1"},
                                      {"calculationType", "Sum"},
                                      {"goal", "1"},
                                      {"reward", "10"}});
         },
         "Achievement", 2, "calculationType", 0, "not GrandTotal or Biggest"},
        {"pay pack naming a missing UI text",
         [](auto& f) {
             f.AddRow("PayPack", {{"packtype", "Vip"}, {"subkey", "1"}, {"title", "Vip_Title"}});
         },
         "PayPack", 2, "title", 0, "unknown UI text 'Vip_Title'"},
        {"repeated pay pack key",
         [](auto& f) {
             // The number 4 and the name DailyPack mean the same pack type, so both rows form the
             // key DailyPack/1. The repeat is found on the parsed type and subkey together, not on
             // the text of the cells.
             f.AddRow("PayPack", {{"packtype", "DailyPack"}, {"subkey", "1"}});
             f.AddRow("PayPack", {{"packtype", "4"}, {"subkey", "1"}});
         },
         "PayPack", 3, "subkey", 0, "pack key 'DailyPack/1' is repeated"},
        {"pay pack of an unknown type",
         [](auto& f) {
             // The cell parses as a number, so the fault is that no pack type has the number 12.
             f.AddRow("PayPack", {{"packtype", "12"}, {"subkey", "1"}});
         },
         "PayPack", 2, "packtype", 0, "unknown pack type 12"},
        {"pay pack with a negative price",
         [](auto& f) {
             f.AddRow("PayPack", {{"packtype", "Fund"}, {"subkey", "1"}, {"priceEn", "0.99"}});
             f.AddRow("PayPack", {{"packtype", "Vip"}, {"subkey", "1"}, {"priceJp", "-120"}});
         },
         "PayPack", 3, "priceJp", 0, "price -120 is not a price"},
        {"pay pack with a price beyond any store",
         [](auto& f) {
             // The value parses as a number, so this reaches the upper limit on prices and not the
             // parser.
             f.AddRow("PayPack", {{"packtype", "Vip"}, {"subkey", "1"}, {"priceKr", "1e30"}});
         },
         "PayPack", 2, "priceKr", 0, "is not a price"},
        {"pay pack granting a negative amount",
         [](auto& f) {
             f.AddRow("PayPack", {{"packtype", "DailyPack"}, {"subkey", "1"}, {"gold", "-5"}});
         },
         "PayPack", 2, "gold", 0, "cannot grant -5"},
        {"product sold by two pay packs",
         [](auto& f) {
             f.AddRow("PayPack", {{"packtype", "Vip"}, {"subkey", "1"}, {"productid", "p.vip"}});
             f.AddRow("PayPack", {{"packtype", "Vip"}, {"subkey", "2"}, {"productid", "p.vip"}});
         },
         "PayPack", 3, "productid", 0, "product id 'p.vip' is repeated (line 2)"},
        {"story continuing with an unknown story",
         [](auto& f) {
             f.AddRow("Story", {{"key", "Intro"}, {"trigger", "Null"}, {"nextStory", "Intro-2"}});
         },
         "Story", 2, "nextStory", 0, "unknown story 'Intro-2'"},
        {"fund step that is neither a number nor an area count",
         [](auto& f) {
             // The text has an area name and an underscore but no count behind it, so it fits
             // neither accepted form.
             f.AddRow("Fund", {{"key", "Fund_1"}, {"command", "Forest_"}});
         },
         "Fund", 2, "command", 0, "neither a number"},
        {"monster of an unknown kind",
         [](auto& f) {
             f.AddRow("Monster", {{"key", "Slime"}, {"type", "Insect"}});
         },
         "Monster", 2, "type", 0, "unknown monster kind 'Insect'"},
        {"exception level drop outside any area",
         [](auto& f) {
             // The area, exception stage and drop rows make the keys named by the last row exist,
             // so the load does not stop on a missing reference first.
             f.AddRow("Area", {{"key", "Forest"}});
             f.AddRow("ExceptionStage",
                      {{"belongArea", "Forest"}, {"exceptionStageKey", "Forest_Ex"}});
             f.AddRow("SpiritDrop", {{"key", "Forest_Ex"}});
             f.AddRow("ExceptionLevel",
                      {{"key", "Forest_Ex"}, {"level", "1"}, {"spiritDrop", "Forest_Ex"}});
         },
         "ExceptionLevel", 2, "spiritDrop", 0, "does not begin with an area key"},
        {"skill behind a scroll that no item teaches",
         [](auto& f) {
             // A skill that names itself in preSkill must be taught by a scroll item, and this
             // folder has no item rows.
             f.AddRow("SkillBattle",
                      {{"key", "mee2"}, {"preSkill", "mee2"}, {"coordinate", "1,1"}});
         },
         "SkillBattle", 2, "preSkill", 0, "no scroll item teaches 'mee2'"},
        {"skill-tree cell beyond the 32 x 32 grid",
         [](auto& f) {
             f.AddRow("SkillBattle", {{"key", "mee1"}, {"coordinate", "16,16"}});
             f.AddRow("SkillBattle", {{"key", "mee2"}, {"coordinate", "33,1"}});
         },
         "SkillBattle", 3, "coordinate", 0, "(33, 1) is outside the 32 x 32 grid"},
        {"skill-tree cell 0 is before the grid",
         [](auto& f) {
             // Cells count from 1, so 0 is already outside, on the other side of the grid.
             f.AddRow("SkillBattle", {{"key", "mee1"}, {"coordinate", "0,5"}});
         },
         "SkillBattle", 2, "coordinate", 0, "(0, 5) is outside"},
        {"talent cell beyond the 10 x 14 grid",
         [](auto& f) {
             // The 10 is the last column allowed and 15 is one past the last row, so this also
             // shows which number is held to which limit.
             f.AddRow("SkillTalent", {{"key", "tl-level"}, {"coordinate", "10,15"}});
         },
         "SkillTalent", 2, "coordinate", 0, "(10, 15) is outside the 10 x 14 grid"},
        {"gap in the spirit name parts",
         [](auto& f) {
             // The keys must run 1, 2, 3 without a gap, so the second row has to hold 2 and its 3
             // is reported.
             f.AddRow("SpiritName", {{"key", "1"}, {"type", "1"}});
             f.AddRow("SpiritName", {{"key", "3"}, {"type", "2"}});
         },
         "SpiritName", 3, "key", 0, "expected 2"},
        {"click line outside the lines",
         [](auto& f) {
             // The value 11 is one above the highest line allowed; the message lists -1 as the
             // mark of a paid one.
             f.AddRow("Click", {{"key", "c1"}, {"efType", "Atk"}, {"unlockLv", "11"}});
         },
         "Click", 2, "unlockLv", 0, "-1 (paid) or 0 to 10"},
        {"missing table", [](auto& f) { f.Remove("Fund"); }, "Fund", 0, "", 0, "missing"},
        // Only a crystal-shop row taken for an ad (no product id) has a negative dollar price.
        {"crystal-shop product with a negative price",
         [](auto& f) {
             f.AddRow("PayPack",
                      {{"packtype", "CrystalShop"}, {"subkey", "Ad"}, {"priceEn", "-1"}});
             f.AddRow("PayPack", {{"packtype", "CrystalShop"},
                                  {"subkey", "1"},
                                  {"productid", "p.c"},
                                  {"priceEn", "-1"}});
         },
         "PayPack", 3, "priceEn", 0, "price -1 is not a price"},
        {"crystal-shop ad item with a negative yen price",
         [](auto& f) {
             // The exception for ads covers the dollar price only, so the same -1 in the yen
             // column is refused.
             f.AddRow("PayPack",
                      {{"packtype", "CrystalShop"}, {"subkey", "Ad"}, {"priceJp", "-1"}});
         },
         "PayPack", 2, "priceJp", 0, "price -1 is not a price"},
        {"exchange subkey that cannot name a sprite",
         [](auto& f) {
             // The subkey becomes part of a sprite's name, so characters that would turn it into a
             // path are refused.
             f.AddRow("PayPack", {{"packtype", "ResExchange"}, {"subkey", "Gold/../x"}});
         },
         "PayPack", 2, "subkey", 0, "names a sprite"},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so the rows of one case cannot cause or hide a fault in the
        // next.
        TableFixtureFolder folder;
        c.arrange(folder);
        folder.Write();
        try {
            ConfigLoader::Load(folder.Folder(), ReferenceChecks());
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": loaded without error";
        } catch (const TableLoadError& e) {
            const std::string file = (folder.Folder() / (std::string(c.table) + ".tsv")).string();
            // Looked up by name where one is given, so a column added to a table does not upset
            // the expected numbers. An empty name falls back to the number in the case.
            const int column = *c.column ? folder.ColumnOf(c.table, c.column) : c.columnNumber;
            EXPECT_EQ(e.File(), file) << c.name;
            EXPECT_EQ(e.Line(), c.line) << c.name << ": " << e.what();
            EXPECT_EQ(e.Column(), column) << c.name << ": " << e.what();
            EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << c.name << ": " << e.what();
            const std::string where =
                file + ":" + std::to_string(c.line) + ":" + std::to_string(column) + ": ";
            // Searching backwards from position 0 can match only at the very start, so this
            // demands that the message begins with file, line and column.
            EXPECT_EQ(std::string(e.what()).rfind(where, 0), 0u) << c.name << ": " << e.what();
        }
    }
}

TEST_F(ConfigLoaderTest, BrokenConfigFileStopsTheLoad) {
    struct Case {
        const char* name;
        std::string json;
        int line;  // 0: the fault concerns the whole file
        int column;
        const char* reason;
    };
    // The first text has 18 characters, so the parser fails at column 19. In the last one the tab
    // counts as one column, which puts the key at column 2. Several texts also lack other fields,
    // and the expected reason is the one met first: unknown names before missing ones, then the
    // fields in their listed order.
    const Case cases[] = {
        {"invalid json", "{ \"autoSaveFreq\": ", 1, 19, "invalid JSON"},  // at the end
        {"number past the double range", "{ \"autoSaveFreq\": 1e400 }", 0, 0, "invalid JSON"},
        {"missing field", "{}", 0, 0, "missing field 'autoSaveFreq'"},
        {"unknown field", "{\n  \"hero\": {\"x\": 1},\n  \"autoSaveFreqq\": 1\n}", 3, 3,
         "unknown field 'autoSaveFreqq'"},
        // The nested "x" key must not be taken for the top-level one.
        {"unknown field also nested", "{\"hero\": {\"zz\": 1}, \"zz\": 2}", 1, 21,
         "unknown field 'zz'"},
        {"wrong type", "{\n\t\"autoSaveFreq\": \"thirty\"\n}", 2, 2,
         "field 'autoSaveFreq' must be a number"},
    };
    for (const Case& c : cases) {
        TableFixtureFolder folder;
        folder.SetConfig(c.json);
        folder.Write();
        try {
            // No checks are passed, because these faults stop the load before a table is read.
            ConfigLoader::Load(folder.Folder(), {});
            ADD_FAILURE() << c.name;
        } catch (const TableLoadError& e) {
            EXPECT_EQ(e.File(), (folder.Folder() / "config.json").string()) << c.name;
            EXPECT_EQ(e.Line(), c.line) << c.name << ": " << e.what();
            EXPECT_EQ(e.Column(), c.column) << c.name << ": " << e.what();
            EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST_F(ConfigLoaderTest, ExtraChecksRunAfterAllTablesAreRead) {
    fixture.AddRow("Stage", {{"key", "Forest_1"}});
    fixture.Write();
    // Declared outside the try block, so the count set by the first check can still be read after
    // the second has thrown.
    std::size_t stagesSeen = 0;
    std::vector<TableCheck> checks{
        {"count", [&](const TableSet& set) { stagesSeen = set.config.stage.dataArray.size(); }},
        {"refuse", [](const TableSet& set) { set.Fail("Stage", 0, "power", "too weak"); }}};
    try {
        ConfigLoader::Load(fixture.Folder(), checks);
        ADD_FAILURE() << "the failing check did not stop the load";
    } catch (const TableLoadError& e) {
        EXPECT_EQ(e.Line(), 2);
        EXPECT_EQ(e.Column(), fixture.ColumnOf("Stage", "power"));
        EXPECT_EQ(e.Reason(), "column 'power': too weak");
    }
    // The first check saw the stage row, so the tables had been read by then, and it ran before
    // the check that refused.
    EXPECT_EQ(stagesSeen, 1u);
}

// The completeness checks hold the game's own content to the keys and rows the code needs.
TEST_F(ConfigLoaderTest, CompletenessChecksNameWhatIsMissing) {
    struct Case {
        const char* name;
        TableCheck check;
        std::function<void(TableFixtureFolder&)> arrange;
        const char* table;
        int line;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"area without an achievement",
         {"area achievements", table_checks::AreaAchievements},
         [](auto& f) {
             f.AddRow("Area", {{"key", "Forest"}});
             f.AddRow("Area", {{"key", "Relic"}});
             f.AddRow("Achievement", {{"key", "Achievement_1"}, {"target", "Forest"}});
         },
         "Area",
         3,
         "no achievement targets the area 'Relic'"},
        {"too few daily packs",
         {"pay pack rows", table_checks::PayPackRows},
         [](auto& f) {
             // Too few rows is a fault of the table and not of one record, so it is reported on
             // the header line, 1.
             f.AddRow("PayPack", {{"packtype", "DailyPack"}, {"subkey", "1"}});
         },
         "PayPack",
         1,
         "need 3 DailyPack rows, the table has 1"},
        {"too few tutorial steps",
         {"tutorial steps", table_checks::TutorialSteps},
         [](auto& f) {
             // One step is present where 22 are needed; this count too is reported on the header
             // line.
             f.AddRow("TutorialsInfo", {{"key", "Tutorial_0"}, {"unlockbtn", "grow"}});
         },
         "TutorialsInfo",
         1,
         "22 steps, the table 1 rows"},
    };
    for (const Case& c : cases) {
        TableFixtureFolder folder;
        c.arrange(folder);
        folder.Write();
        try {
            // Runs just the check of this case: the folder holds so little that the other
            // completeness checks would stop the load for reasons of their own.
            ConfigLoader::Load(folder.Folder(), {c.check});
            ADD_FAILURE() << c.name << ": loaded without error";
        } catch (const TableLoadError& e) {
            EXPECT_EQ(e.File(), (folder.Folder() / (std::string(c.table) + ".tsv")).string())
                << c.name;
            EXPECT_EQ(e.Line(), c.line) << c.name << ": " << e.what();
            EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST_F(ConfigLoaderTest, RequiredKeysAreChecked) {
    fixture.Write();
    try {
        // The fixture's area table has a header and no rows. That satisfies the loader, so it
        // takes this check to notice that the area Forest is absent.
        ConfigLoader::Load(fixture.Folder(), {{"required", table_checks::RequiredKeys}});
        ADD_FAILURE() << "an empty area table passed";
    } catch (const TableLoadError& e) {
        EXPECT_EQ(e.File(), PathOf("Area"));
        EXPECT_NE(e.Reason().find("'Forest'"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace ashvale
