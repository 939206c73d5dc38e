// The table checks refuse stage data that would make a stage without monsters, and a story
// keyed to a stage that does not exist.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "foundation/config/config_loader.h"
#include "foundation/config/table_checks.h"
#include "foundation/config/table_fixture.h"
#include "foundation/config/table_load_error.h"

namespace ashvale {
namespace {

using testing::TableFixtureFolder;

// Each case writes its own small set of tables, loads it with these three checks and compares the
// refusal, if one comes, with the expected words.
TEST(StageChecks, StagesWithoutEnemiesAndStoriesOfUnknownStagesAreRefused) {
    const std::vector<TableCheck> checks{
        {"stage groups name monsters", table_checks::StageGroupsNameMonsters},
        {"stages have enemies", table_checks::StagesHaveEnemies},
        {"progression references", table_checks::ProgressionReferences}};
    // An empty reason marks a case that must load. Otherwise reason and table are both searched
    // for inside the refusal's message, so its exact wording may change around them.
    struct Case {
        const char* what;
        std::map<std::string, std::string> stage;  // extra cells of "Forest_1"
        const char* storyStage;                    // "" for no story row
        const char* reason;                        // "" when accepted
        const char* table;
    };
    const Case cases[] = {
        {"a stage with a staff group", {{"monsterGroup1", "Slime,2,0"}}, "", "", ""},
        {"a stage with only its boss", {{"bossGroup", "Slime,1,0"}}, "", "", ""},
        {"a stage without any group", {}, "", "has no enemy group", "Stage"},
        {"a group naming a monster without a row",
         {{"monsterGroup3", "Ghost,1,0"}},
         "",
         "unknown monster 'Ghost'",
         "Stage"},
        {"a story of a stage that exists", {{"bossGroup", "Slime,1,0"}}, "Forest_1", "", ""},
        {"a story of a stage beyond the last",
         {{"bossGroup", "Slime,1,0"}},
         "Forest_25",
         "unknown stage 'Forest_25'",
         "Story"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TableFixtureFolder fixture;
        fixture.AddRow("Monster", {{"key", "Slime"}});
        std::map<std::string, std::string> cells = c.stage;
        // Set after the case's cells are copied in, so the one stage row is Forest_1 in each case.
        // That is why a story of Forest_1 resolves and one of Forest_25 does not.
        cells["key"] = "Forest_1";
        fixture.AddRow("Stage", cells);
        if (*c.storyStage)
            fixture.AddRow(
                "Story",
                {{"key", "Intro"}, {"trigger", "StageIn"}, {"triggerValue", c.storyStage}});
        fixture.Write();
        const auto refusal = testing::LoadRefusal(fixture.Folder(), checks);
        // A mismatch ends the whole test, later cases included, because ASSERT returns from the
        // test body. Past this line a refusal is present exactly where the case expects one.
        ASSERT_EQ(refusal.has_value(), *c.reason != '\0')
            << (refusal ? refusal->what() : "accepted");
        // Accepted cases have no message to search, and the optional must not be read when it is
        // empty.
        if (!refusal) continue;
        EXPECT_NE(std::string(refusal->what()).find(c.reason), std::string::npos)
            << refusal->what();
        EXPECT_NE(std::string(refusal->what()).find(c.table), std::string::npos) << refusal->what();
    }
}

}  // namespace
}  // namespace ashvale
