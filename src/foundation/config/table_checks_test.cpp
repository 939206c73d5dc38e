// The table checks refuse monster numbers no monster can have, at the offending cell.
#include "foundation/config/table_checks.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "foundation/config/config_loader.h"
#include "foundation/config/table_fixture.h"

namespace ashvale {
namespace {

using testing::TableFixtureFolder;

TEST(MonsterValueChecks, ImpossibleNumbersAreRefusedAtTheirCell) {
    struct Case {
        const char* column;
        const char* value;
        const char* reason;  // "" when accepted
    };
    // maxHp, atk and speed are tried on both sides of their limit: maxHp passes at 1 and fails at
    // 0, atk passes at 0 and fails at -1. The message repeats the number from the cell, sign and
    // fraction included, as in "is -0.5".
    const Case cases[] = {
        {"maxHp", "1", ""},
        {"maxHp", "0", "is 0; a monster's maxHp is at least 1"},
        {"maxHp", "-40", "is -40; a monster's maxHp is at least 1"},
        {"atk", "0", ""},
        {"atk", "-1", "is -1; a monster's atk is never negative"},
        {"def", "-3", "is -3; a monster's def is never negative"},
        {"speed", "0", ""},
        {"speed", "-0.5", "is -0.5; a monster's speed is never negative"},
        {"cd", "-1", "is -1; a monster's cd is never negative"},
        {"gold", "-10", "is -10; a monster's gold is never negative"},
        {"exp", "-1", "is -1; a monster's exp is never negative"},
        {"coin", "-2", "is -2; a monster's coin is never negative"},
        {"searchPoint", "-1", "is -1; a monster's searchPoint is never negative"},
        {"dizzyDuration", "-1", "is -1; a monster's dizzyDuration is never negative"},
        {"attackNum", "-1", "is -1; a monster's attackNum is never negative"},
        {"knockBackForceX", "-300", ""},  // a direction
    };
    // Only the check under test is passed in; the completeness checks would demand rows this
    // two-row fixture lacks.
    const std::vector<TableCheck> checks{{"monster values", table_checks::MonsterValues}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.value);
        TableFixtureFolder fixture;
        fixture.AddRow("Monster", {{"key", "Slime"}, {"type", "Plant"}, {"maxHp", "10"}});
        std::map<std::string, std::string> cells{
            {"key", "Bat"}, {"type", "Animal"}, {"maxHp", "5"}};
        // Overwrites maxHp when that is the column under test, and otherwise adds a cell beside
        // the valid 5, so nothing else in the row gives a reason to refuse it.
        cells[c.column] = c.value;
        const int line = fixture.AddRow("Monster", cells);
        fixture.Write();
        const auto refusal = testing::LoadRefusal(fixture.Folder(), checks);
        // ASSERT leaves the whole test on a mismatch, so the lines below never dereference an
        // empty refusal; the remaining cases are then not run.
        ASSERT_EQ(refusal.has_value(), *c.reason != '\0')
            << (refusal ? refusal->what() : "accepted");
        if (!refusal) continue;
        EXPECT_EQ(refusal->File(), (fixture.Folder() / "Monster.tsv").string());
        EXPECT_EQ(refusal->Line(), line);
        EXPECT_EQ(refusal->Column(), fixture.ColumnOf("Monster", c.column));
        EXPECT_EQ(refusal->Reason(), std::string("column '") + c.column + "': " + c.reason);
    }
}

// A full set is five shops times two actions, ten rows; a case removes at most one of them or
// spoils the first. Spirit may go without "UpgradeOrUnlock" but not without "Idle", while Scroll
// is refused without its "UpgradeOrUnlock".
TEST(VillageShopLineChecks, EveryShopHasTheLinesItsStatesNeed) {
    struct Case {
        const char* name;
        const char* dropShop;  // the row of this shop and action is left out ("" for none)
        const char* dropAction;
        const char* badAction;  // the first row's action instead of its own ("" for none)
        const char* reason;     // "" when accepted
        bool atFirstRow;        // the refusal names the first row, else the table
    };
    const Case cases[] = {
        {"complete", "", "", "", "", false},
        {"no busy spirit line", "Spirit", "UpgradeOrUnlock", "", "", false},
        {"no idle spirit line", "Spirit", "Idle", "", "the Spirit shop has no \"Idle\" line",
         false},
        {"no busy scroll line", "Scroll", "UpgradeOrUnlock", "",
         "the Scroll shop has no \"UpgradeOrUnlock\" line", false},
        {"unknown action", "", "", "Upgrade",
         "'Upgrade' is neither \"Idle\" nor \"UpgradeOrUnlock\"", true},
    };
    const std::vector<TableCheck> checks{{"village shop lines", table_checks::VillageShopLines}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TableFixtureFolder fixture;
        // 0 means no row is written yet; it can't clash with a real line, since AddRow returns 2
        // for the first row.
        int firstLine = 0;
        for (const char* shop : {"Weapon", "Armor", "Accessory", "Scroll", "Spirit"}) {
            for (const char* action : {"Idle", "UpgradeOrUnlock"}) {
                if (std::string(shop) == c.dropShop && std::string(action) == c.dropAction)
                    continue;
                const bool first = firstLine == 0;
                // A bad action changes only the action cell. Weapon then has no "Idle" line
                // either, so the expected message also pins that the unknown action is reported
                // ahead of the missing line.
                const int line = fixture.AddRow(
                    "ShopMaster", {{"key", std::string(shop) + "-" + action},
                                   {"itemType", shop},
                                   {"action", first && *c.badAction ? c.badAction : action},
                                   {"en", "Hello"}});
                if (first) firstLine = line;
            }
        }
        fixture.Write();
        const auto refusal = testing::LoadRefusal(fixture.Folder(), checks);
        ASSERT_EQ(refusal.has_value(), *c.reason != '\0')
            << (refusal ? refusal->what() : "accepted");
        if (!refusal) continue;
        EXPECT_EQ(refusal->File(), (fixture.Folder() / "ShopMaster.tsv").string());
        EXPECT_EQ(refusal->Line(), c.atFirstRow ? firstLine : 1);
        EXPECT_EQ(refusal->Reason(), std::string("column 'action': ") + c.reason);
    }
}

TEST(EquipmentRebuildPriceChecks, ACrystalRebuildPriceBelowOneIsRefused) {
    struct Case {
        const char* itemType;
        const char* ugCrystal;
        int maxLv;
        const char* reason;  // "" when accepted
    };
    // Worked prices: 20+Lv*2 gives 2000 / 800 = 2.5 at level 0 and 8000 / 3200 = 2.5 at level 30.
    // ROUND(2+Lv/2,0) gives 200 / 800 = 0.25 at level 0. The constant 8 gives 800 / 800 = 1 at
    // level 0 but 800 / 880 = 0.91 at level 1, reported as 0, so the fraction is dropped, not
    // rounded.
    const Case cases[] = {
        {"Weapon", "20+Lv*2", 30, ""},
        // The crystal price the shipped table had: 0 at every level.
        {"Armor", "ROUND(2+Lv/2,0)", 30,
         "'it' has a crystal rebuild price of 0 at level 0 and rank 0; it must be at least 1"},
        // Exactly 1 at level 0, below it from level 1 on.
        {"Accessory", "8", 3,
         "'it' has a crystal rebuild price of 0 at level 1 and rank 0; it must be at least 1"},
        {"Weapon", "IF(Rare>3,0,20)", 1,
         "'it' has a crystal rebuild price of 0 at level 0 and rank 4; it must be at least 1"},
        // Scrolls are never rebuilt.
        {"Scroll", "0", 1, ""},
    };
    const std::vector<TableCheck> checks{
        {"equipment rebuild prices", table_checks::EquipmentRebuildPrices}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.itemType) + " " + c.ugCrystal);
        TableFixtureFolder fixture;
        const int line = fixture.AddRow("Item", {{"key", "it"},
                                                 {"itemType", c.itemType},
                                                 {"maxLv", std::to_string(c.maxLv)},
                                                 {"ugCrystal", c.ugCrystal}});
        fixture.Write();
        const auto refusal = testing::LoadRefusal(fixture.Folder(), checks);
        ASSERT_EQ(refusal.has_value(), *c.reason != '\0')
            << (refusal ? refusal->what() : "accepted");
        if (!refusal) continue;
        EXPECT_EQ(refusal->Line(), line);
        EXPECT_EQ(refusal->Column(), fixture.ColumnOf("Item", "ugCrystal"));
        EXPECT_EQ(refusal->Reason(), std::string("column 'ugCrystal': ") + c.reason);
    }
}

// Runs the same check on the folder DefaultFolder() gives instead of a fixture. Any TableLoadError
// fails it, one from reading the tables included, and the output then shows the first fault.
TEST(EquipmentRebuildPriceChecks, TheShippedItemsPriceEveryCrystalRebuild) {
    const auto refusal =
        testing::LoadRefusal(ConfigLoader::DefaultFolder(),
                             {{"equipment rebuild prices", table_checks::EquipmentRebuildPrices}});
    EXPECT_FALSE(refusal.has_value()) << (refusal ? refusal->what() : "");
}

}  // namespace
}  // namespace ashvale
