#include <gtest/gtest.h>

#include <map>
#include <string>

#include "foundation/config/config_loader.h"
#include "foundation/config/table_fixture.h"
#include "foundation/config/table_load_error.h"

namespace ashvale {
namespace {

using testing::TableFixtureFolder;

const std::vector<TableCheck> kFormulaOnly{{"formulas", table_checks::Formulas}};

TEST(FormulaCheck, BadFormulaStopsTheLoadAtItsCell) {
    struct Case {
        const char* table;
        std::map<std::string, std::string> cells;
        const char* column;
        const char* reason;
    } cases[] = {
        {"Item", {{"key", "Sword"}, {"ugGold", "Lv*"}}, "ugGold", "does not parse"},
        {"Item", {{"key", "Sword"}, {"ef3Limit", "Lv+Level"}}, "ef3Limit", "\"level\""},
        {"Item", {{"key", "Sword"}, {"ugTime", "1,2"}}, "ugTime", "results"},
        {"SkillTalent", {{"key", "tl-gold"}, {"ef1", "Rare*Lv"}}, "ef1", "\"rare\""},
        {"SkillTalent", {{"key", "tl-gold"}, {"ugSoul", "ROUND(Lv"}}, "ugSoul", "does not parse"},
        {"SpiritStatus",
         {{"key", "Atk-S"}, {"status", "Ef1UnlockLv*2"}},
         "status",
         "\"ef1unlocklv\""},
    };
    for (const auto& c : cases) {
        TableFixtureFolder fixture;
        int line = fixture.AddRow(c.table, c.cells);
        fixture.Write();
        try {
            ConfigLoader::Load(fixture.Folder(), kFormulaOnly);
            ADD_FAILURE() << c.table << "." << c.column << " passed";
        } catch (const TableLoadError& e) {
            EXPECT_EQ(e.File(), (fixture.Folder() / (std::string(c.table) + ".tsv")).string());
            EXPECT_EQ(e.Line(), line) << e.what();
            EXPECT_EQ(e.Column(), fixture.ColumnOf(c.table, c.column)) << e.what();
            EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
        }
    }
}

TEST(FormulaCheck, EachColumnAcceptsItsOwnVariables) {
    TableFixtureFolder fixture;
    fixture.AddRow("Item", {{"key", "Sword"},
                            {"ugGold", "ROUND(100*1.15^Lv*(1+RARE/10))"},
                            {"ef1Limit", "IF(Lv>=Ef1UnlockLv, Lv*2, 0)"},
                            {"ef3Limit", "ef2unlocklv+EF3UNLOCKLV"},
                            {"ugTime", "1.5"}});
    fixture.AddRow("SkillTalent", {{"key", "tl-gold"}, {"ef1", "Lv*5"}, {"ugSoul", "10*Lv^2"}});
    fixture.AddRow("SpiritStatus", {{"key", "Atk-S"}, {"status", "=lv/2"}});
    fixture.Write();
    EXPECT_NO_THROW(ConfigLoader::Load(fixture.Folder(), kFormulaOnly));
}

}  // namespace
}  // namespace ashvale
