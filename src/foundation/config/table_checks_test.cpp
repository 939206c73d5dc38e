// The table checks refuse monster numbers no monster can have, at the offending cell.
#include "foundation/config/table_checks.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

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
    const std::vector<TableCheck> checks{{"monster values", table_checks::MonsterValues}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.value);
        TableFixtureFolder fixture;
        fixture.AddRow("Monster", {{"key", "Slime"}, {"type", "Plant"}, {"maxHp", "10"}});
        std::map<std::string, std::string> cells{
            {"key", "Bat"}, {"type", "Animal"}, {"maxHp", "5"}};
        cells[c.column] = c.value;
        const int line = fixture.AddRow("Monster", cells);
        fixture.Write();
        const auto refusal = testing::LoadRefusal(fixture.Folder(), checks);
        ASSERT_EQ(refusal.has_value(), *c.reason != '\0')
            << (refusal ? refusal->what() : "accepted");
        if (!refusal) continue;
        EXPECT_EQ(refusal->File(), (fixture.Folder() / "Monster.tsv").string());
        EXPECT_EQ(refusal->Line(), line);
        EXPECT_EQ(refusal->Column(), fixture.ColumnOf("Monster", c.column));
        EXPECT_EQ(refusal->Reason(), std::string("column '") + c.column + "': " + c.reason);
    }
}

}  // namespace
}  // namespace ashvale
