/*
 * Tests the load-time formula checks, then evaluates the game's own formulas. The tests on made-up
 * rows add them to a fixture folder, write it and load it with a single check, in that order. A
 * refused load has to name the line and column that the fixture gives for the bad cell. The last
 * test loads the default folder instead and runs its formulas over ranges of levels, watching both
 * the results and the log.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "engine/formula/formula_engine.h"
#include "engine/log_base.h"
#include "foundation/config/config_loader.h"
#include "foundation/config/table_fixture.h"
#include "foundation/config/table_load_error.h"

namespace ashvale {
namespace {

using testing::TableFixtureFolder;

// Loading with this list alone keeps the other table checks from judging the sparse fixture rows.
const std::vector<TableCheck> kFormulaOnly{{"formulas", table_checks::Formulas}};

TEST(FormulaCheck, BadFormulaStopsTheLoadAtItsCell) {
    struct Case {
        const char* table;
        std::map<std::string, std::string> cells;
        const char* column;
        // A fragment to be found in the error's reason. Unknown names are expected in quotes and
        // lower case: "Lv+Level" has to report "level".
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
        // A new fixture for each case keeps one bad cell from being reported in place of the next.
        TableFixtureFolder fixture;
        int line = fixture.AddRow(c.table, c.cells);
        fixture.Write();
        try {
            ConfigLoader::Load(fixture.Folder(), kFormulaOnly);
            // Reached only when the load did not throw. The failure is not fatal, so the remaining
            // cases still run.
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
    // The check visits all the formula columns of a row, so whatever the fixture writes for the
    // columns not named here has to pass as well. The commas inside IF separate arguments, unlike
    // those in "1,2", which the test above expects to be refused.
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

// The interval has to be above zero up to and including maxLv. At level 30, "60-2*Lv" gives 60 -
// 60 = 0 and is refused, although level 29 still gives 2; MAX(10, 0) gives 10 and passes. A check
// that stopped one level short would miss the second case.
TEST(TalentValueRangesCheck, LeafRefillIntervalMustStayPositiveAtEveryLevel) {
    const std::vector<TableCheck> check{{"talent value ranges", table_checks::TalentValueRanges}};
    struct Case {
        const char* formula;
        bool refused;
    } cases[] = {{"MAX(10,60-2*Lv)", false}, {"60-2*Lv", true}, {"0", true}, {"-5", true}};
    for (const auto& c : cases) {
        TableFixtureFolder fixture;
        const int line = fixture.AddRow(
            "SkillTalent", {{"key", "tl-leaf-get"}, {"maxLv", "30"}, {"ef1", c.formula}});
        fixture.Write();
        try {
            ConfigLoader::Load(fixture.Folder(), check);
            // Runs only after a load that succeeded, while the handler below covers one that
            // threw, so a wrong outcome fails in either direction.
            EXPECT_FALSE(c.refused) << c.formula;
        } catch (const TableLoadError& e) {
            EXPECT_TRUE(c.refused) << e.what();
            EXPECT_EQ(e.Line(), line);
            EXPECT_EQ(e.Column(), fixture.ColumnOf("SkillTalent", "ef1"));
            EXPECT_NE(e.Reason().find("leaf refill interval"), std::string::npos) << e.what();
        }
    }
}

// The game's own formulas give finite numbers over the levels they are used at (a NaN would
// read as 0 in play, hiding the fault), and costs, times and stats are never negative. Effect
// limits are read only from their unlock level on, so they may be negative below it.
TEST(FormulaCheck, GameFormulasGiveUsableValues) {
    const auto set = ConfigLoader::Load(ConfigLoader::DefaultFolder());
    // Reset after the load, so that the scan at the end of the test judges the evaluations and not
    // messages from loading.
    engine::Log::Reset();
    auto expectUsable = [](const engine::FormulaEngine& engine, const std::string& formula,
                           const std::string& where) {
        // A fault that comes back as 0 would satisfy the test for a negative value, which is why
        // the log is scanned too.
        double v = engine.Evaluate(formula);
        EXPECT_GE(v, 0) << where << ": " << formula;
    };
    for (const auto& t : set->config.skillTalent.dataArray) {
        // Level 0 is included, so even a talent whose maximum is 0 gets one pass.
        for (std::int32_t lv = 0; lv <= t.MaxLv(); ++lv) {
            engine::FormulaEngine e{{"Lv", lv}};
            for (const auto* f : {&t.Ef1(), &t.Ef2(), &t.Ef3(), &t.UgSoul()})
                expectUsable(e, *f, t.Key() + " Lv " + std::to_string(lv));
        }
    }
    for (const auto& i : set->config.item.dataArray) {
        for (std::int32_t lv = 0; lv <= i.MaxLv(); ++lv) {
            // Every level is tried with five ranks: an item with a maximum level of 10 needs 11 *
            // 5 = 55 engines. The names set here are the same five that the load-time check allows
            // for items.
            for (std::int32_t rare = 0; rare <= 4; ++rare) {
                engine::FormulaEngine e{{"Lv", lv},
                                        {"Ef1UnlockLv", i.Ef1UnlockLv()},
                                        {"Ef2UnlockLv", i.Ef2UnlockLv()},
                                        {"Ef3UnlockLv", i.Ef3UnlockLv()},
                                        {"Rare", rare}};
                for (const auto* f :
                     {&i.UgGold(), &i.UgCrystal(), &i.ReRareGold(), &i.ReRareCrystal(),
                      &i.ReEfGold(), &i.ReEfCrystal(), &i.UgTime()})
                    expectUsable(e, *f, i.Key() + " Lv " + std::to_string(lv));
                // The results are dropped because a negative limit is allowed here; evaluating
                // them still lets an error reach the log.
                for (const auto* f : {&i.Ef1Limit(), &i.Ef2Limit(), &i.Ef3Limit(), &i.Ef4Limit(),
                                      &i.Ef5Limit(), &i.Ef6Limit()})
                    e.Evaluate(*f);
            }
        }
    }
    for (const auto& s : set->config.spiritStatus.dataArray) {
        // The range is fixed at 1 to 100, as no maximum is read from the row, and level 0 is not
        // tried.
        for (std::int32_t lv = 1; lv <= 100; ++lv) {
            engine::FormulaEngine e{{"Lv", lv}};
            expectUsable(e, s.Status(), s.Key() + " Lv " + std::to_string(lv));
        }
    }
    for (const auto& line : engine::Log::Recent())
        EXPECT_NE(line.type, engine::LogType::Error) << line.message;
}

}  // namespace
}  // namespace ashvale
