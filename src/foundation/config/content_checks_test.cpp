// The checks of the game's own content: an exception stage for every area with its levels in
// order, spirit drops within the levels a spirit can have, the six texts of every diary and
// story row, and the stories the game triggers by name. Each refusal names the file, the line
// and the column of the fault.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/config/config_loader.h"
#include "foundation/config/table_checks.h"
#include "foundation/config/table_fixture.h"

namespace ashvale {
namespace {

using testing::TableFixtureFolder;

// What a refusal should say: the table, the row's line (1 for the header), the column and the
// reason after "column '...': ". An empty reason means the tables are accepted.
struct Expected {
    const char* table;
    int line;
    const char* column;
    std::string reason;
};

void ExpectRefusal(const TableFixtureFolder& fixture, const std::vector<TableCheck>& checks,
                   const Expected& e) {
    const auto refusal = testing::LoadRefusal(fixture.Folder(), checks);
    ASSERT_EQ(refusal.has_value(), !e.reason.empty()) << (refusal ? refusal->what() : "accepted");
    if (!refusal) return;
    EXPECT_EQ(refusal->File(), (fixture.Folder() / (std::string(e.table) + ".tsv")).string());
    EXPECT_EQ(refusal->Line(), e.line);
    EXPECT_EQ(refusal->Column(), fixture.ColumnOf(e.table, e.column));
    EXPECT_EQ(refusal->Reason(), std::string("column '") + e.column + "': " + e.reason);
}

TEST(AreaExceptionStageChecks, EveryAreaHasAnExceptionStageWithLevelsFromOne) {
    struct Case {
        const char* name;
        std::vector<std::string> exAreas;  // areas given an exception stage
        std::vector<int> relicLevels;      // the levels of "Relic_Ex"
        Expected expected;
    };
    const Case cases[] = {
        {"every area with its levels", {"Forest", "Relic"}, {1, 2, 3}, {"", 0, "", ""}},
        {"levels in any row order", {"Forest", "Relic"}, {2, 1}, {"", 0, "", ""}},
        {"an area without one",
         {"Forest"},
         {},
         {"Area", 3, "key", "the area 'Relic' has no exception stage"}},
        {"a stage without levels",
         {"Forest", "Relic"},
         {},
         {"ExceptionStage", 3, "exceptionStageKey", "the exception stage 'Relic_Ex' has no level"}},
        {"a gap in the levels",
         {"Forest", "Relic"},
         {1, 3},
         {"ExceptionStage", 3, "exceptionStageKey",
          "the levels of 'Relic_Ex' run from 1 without a gap; level 2 is missing"}},
        {"levels that start at 2",
         {"Forest", "Relic"},
         {2, 3},
         {"ExceptionStage", 3, "exceptionStageKey",
          "the levels of 'Relic_Ex' run from 1 without a gap; level 1 is missing"}},
    };
    const std::vector<TableCheck> checks{
        {"area exception stages", table_checks::AreaExceptionStages}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TableFixtureFolder fixture;
        for (const char* area : {"Forest", "Relic"}) fixture.AddRow("Area", {{"key", area}});
        for (const auto& area : c.exAreas)
            fixture.AddRow("ExceptionStage", {{"belongArea", area},
                                              {"exceptionStageKey", area + "_Ex"},
                                              {"exceptionStageName", area + "-1"},
                                              {"duration", "4"}});
        fixture.AddRow("ExceptionLevel", {{"key", "Forest_Ex"}, {"level", "1"}});
        for (const int level : c.relicLevels)
            fixture.AddRow("ExceptionLevel",
                           {{"key", "Relic_Ex"}, {"level", std::to_string(level)}});
        fixture.Write();
        ExpectRefusal(fixture, checks, c.expected);
    }
}

TEST(SpiritDropLevelChecks, ADropDrawsOnlyLevelsASpiritCanHave) {
    struct Case {
        int minLv, maxLv;
        Expected expected;
    };
    // maxLv is one above the highest level drawn; an empty range draws minLv.
    const Case cases[] = {
        {1, 5, {"", 0, "", ""}},
        {1, 21, {"", 0, "", ""}},
        {20, 20, {"", 0, "", ""}},
        {7, 3, {"", 0, "", ""}},
        {0, 5, {"SpiritDrop", 2, "minLv", "is 0; a spirit's level is at least 1"}},
        {12,
         36,
         {"SpiritDrop", 2, "maxLv",
          "draws spirits up to level 35; a spirit's level is at most 20 (maxLv is one above the "
          "highest level drawn)"}},
        {21,
         5,
         {"SpiritDrop", 2, "minLv",
          "draws spirits up to level 21; a spirit's level is at most 20 (maxLv is one above the "
          "highest level drawn)"}},
    };
    const std::vector<TableCheck> checks{{"spirit drop levels", table_checks::SpiritDropLevels}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.minLv) + " .. " + std::to_string(c.maxLv));
        TableFixtureFolder fixture;
        fixture.AddRow("SpiritDrop", {{"key", "Forest-1"},
                                      {"minLv", std::to_string(c.minLv)},
                                      {"maxLv", std::to_string(c.maxLv)}});
        fixture.Write();
        ExpectRefusal(fixture, checks, c.expected);
    }
}

// The six served texts of a row, one of them (by column) left empty.
std::map<std::string, std::string> Texts(const std::string& empty) {
    std::map<std::string, std::string> cells{{"sc", "旅途"},     {"tc", "旅途"}, {"jp", "旅"},
                                             {"en", "The road"}, {"kr", "여정"}, {"ru", "Путь"}};
    if (!empty.empty()) cells[empty] = "";
    return cells;
}

TEST(DiaryAndStoryTextChecks, AnEmptyTextIsRefusedNamingItsRowAndLanguage) {
    struct Case {
        const char* table;
        const char* empty;  // the language column left empty in the second row, "" for none
        Expected expected;
    };
    const Case cases[] = {
        {"Diary", "", {"", 0, "", ""}},
        {"Story", "", {"", 0, "", ""}},
        {"Diary",
         "sc",
         {"Diary", 3, "sc", "the Simplified Chinese text of diary entry 'Diary_2' is empty"}},
        {"Diary", "jp", {"Diary", 3, "jp", "the Japanese text of diary entry 'Diary_2' is empty"}},
        {"Diary", "ru", {"Diary", 3, "ru", "the Russian text of diary entry 'Diary_2' is empty"}},
        {"Story",
         "tc",
         {"Story", 3, "tc", "the Traditional Chinese text of story 'Ending' is empty"}},
        {"Story", "en", {"Story", 3, "en", "the English text of story 'Ending' is empty"}},
        {"Story", "kr", {"Story", 3, "kr", "the Korean text of story 'Ending' is empty"}},
    };
    const std::vector<TableCheck> checks{
        {"diary and story texts", table_checks::DiaryAndStoryTexts}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " without " + c.empty);
        TableFixtureFolder fixture;
        const bool diary = std::string(c.table) == "Diary";
        for (const bool second : {false, true}) {
            auto cells = Texts(second ? c.empty : "");
            if (diary) {
                cells["id"] = second ? "Diary_2" : "Diary_1";
                fixture.AddRow("Diary", cells);
            } else {
                cells["key"] = second ? "Ending" : "Intro";
                cells["trigger"] = "Null";
                cells["nextStory"] = "a";
                fixture.AddRow("Story", cells);
            }
        }
        // Only the two tables the check reads carry texts; an empty text elsewhere is not its
        // business.
        fixture.AddRow("Info", {{"key", "Info_Talent"}});
        fixture.Write();
        ExpectRefusal(fixture, checks, c.expected);
    }
}

TEST(TriggeredStoryChecks, TheStoriesTheGameTriggersByNameAreThere) {
    struct Story {
        const char* key;
        const char* trigger;
        const char* value;
    };
    const std::vector<Story> all{{"Exception-1", "StageIn", "Bridge_2"},
                                 {"Reborn-1", "TutorialReborn", ""},
                                 {"Spirit", "TutorialSpirit", ""},
                                 {"Ending", "StageClear", "DragonCave_3"}};
    struct Case {
        const char* name;
        const char* left;     // the key of the row left out, "" for none
        const char* swapped;  // that row's trigger instead of its own, "" to leave it out
        std::string reason;   // "" when accepted
    };
    const Case cases[] = {
        {"all of them", "", "", ""},
        {"no exception-stage story", "Exception-1", "",
         "no StageIn story for 'Bridge_2', which opens the exception stages"},
        {"the exception-stage story on its clear", "Exception-1", "StageClear",
         "no StageIn story for 'Bridge_2', which opens the exception stages"},
        {"no rebirth story", "Reborn-1", "", "no TutorialReborn story"},
        {"no spirit story", "Spirit", "", "no TutorialSpirit story"},
        {"no ending", "Ending", "",
         "no StageClear story for 'DragonCave_3', the last stage of the last area"},
        {"the ending on entering the last stage", "Ending", "StageIn",
         "no StageClear story for 'DragonCave_3', the last stage of the last area"},
    };
    const std::vector<TableCheck> checks{{"triggered stories", table_checks::TriggeredStories}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TableFixtureFolder fixture;
        fixture.AddRow("Area", {{"key", "Forest"}, {"stages", "Forest_1"}});
        fixture.AddRow("Area", {{"key", "DragonCave"}, {"stages", "DragonCave_1,DragonCave_3"}});
        // An area after the last that has no stages yet does not move the ending.
        fixture.AddRow("Area", {{"key", "Beyond"}});
        for (const Story& s : all) {
            const bool left = std::string(s.key) == c.left;
            if (left && !*c.swapped) continue;
            fixture.AddRow("Story", {{"key", s.key},
                                     {"trigger", left ? c.swapped : s.trigger},
                                     {"triggerValue", s.value},
                                     {"nextStory", "a"}});
        }
        fixture.Write();
        ExpectRefusal(fixture, checks, {"Story", 1, "trigger", c.reason});
    }
}

}  // namespace
}  // namespace ashvale
