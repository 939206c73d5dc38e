// Which story row shows when: a trigger matches by kind and value, chains run to their end,
// a trigger that comes while a panel shows waits its turn, and bad chains end with one error.
#include "progression/story_book.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log_base.h"
#include "engine/savefile/save_file.h"
#include "engine/testing/world_fixture.h"

namespace ashvale {
namespace {

// The picture name follows from the key, so "Intro" gets "story_Intro". A `next` of "a" names no
// row in these tables and stands for the end of a chain.
StoryData Row(const std::string& key, StoryTrigger trigger, const std::string& value,
              const std::string& next) {
    StoryData r;
    r.Key() = key;
    r.TRIGGER() = trigger;
    r.TriggerValue() = value;
    r.PicName() = "story_" + key;
    r.NextStory() = next;
    return r;
}

// The shipped table's shape: the first stage has an entry row (chained) and a clear row.
std::vector<StoryData> Rows() {
    // Intro-2 has no trigger of its own and is reached only through Intro's next key, so it shows
    // whether a chain is followed.
    return {Row("Intro", StoryTrigger::StageIn, "Forest_1", "Intro-2"),
            Row("Intro-2", StoryTrigger::Null, "", "a"),
            Row("Click", StoryTrigger::StageClear, "Forest_1", "a"),
            Row("Forest", StoryTrigger::StageClear, "Forest_5", "a"),
            Row("Reborn-1", StoryTrigger::TutorialReborn, "", "a"),
            Row("Spirit", StoryTrigger::TutorialSpirit, "", "a")};
}

class StoryBookTest : public engine::testing::WorldFixture {
  protected:
    std::vector<StoryData> rows = Rows();
    // Built from `rows`, which must stay declared above it: members are initialised in declaration
    // order.
    StoryBook book{rows};
    engine::SaveFile data = engine::SaveFile::CreateEmpty("unused.es3");

    std::string Key(const StoryData* r) const { return r ? r->Key() : "none"; }
    // Offers the due row of the trigger; its key, or "none".
    std::string Offer(StoryTrigger t, const std::string& value) {
        // Due finds the row and Offer then makes it current (true) or leaves it waiting (false).
        // Neither step here writes the seen flag; a test that needs it saves it by hand.
        const StoryData* r = book.Due(t, value, data);
        if (!r) return "none";
        return book.Offer(*r) ? r->Key() : "waits";
    }
    std::vector<std::string> CloseAll() {
        std::vector<std::string> shown;
        // Close hands back the row that follows, or null at the end, so the row that was current
        // when the loop began is not in the list.
        while (const StoryData* r = book.Close(data)) {
            // Flagged before the next Close, as the panel does when it shows a row, because Close
            // reads the same save to pass over seen rows.
            data.Save(StoryBook::SeenKey(*r), true);
            shown.push_back(r->Key());
        }
        return shown;
    }
};

TEST_F(StoryBookTest, ATriggerFindsTheRowOfItsKindAndValue) {
    data.Save("Story/Reborn-1", true);
    struct Case {
        StoryTrigger trigger;
        const char* value;
        const char* due;
    } cases[] = {
        {StoryTrigger::StageIn, "Forest_1", "Intro"},
        {StoryTrigger::StageClear, "Forest_1", "Click"},
        {StoryTrigger::StageClear, "Forest_5", "Forest"},
        {StoryTrigger::StageIn, "Forest_5", "none"},
        {StoryTrigger::StageClear, "Forest_2", "none"},
        {StoryTrigger::TutorialSpirit, "", "Spirit"},
        {StoryTrigger::TutorialReborn, "", "none"},  // seen
    };
    for (const Case& c : cases)
        EXPECT_EQ(Key(book.Due(c.trigger, c.value, data)), c.due)
            << static_cast<int>(c.trigger) << " " << c.value;
}

// Three offers come while Intro shows, but Reborn-1 is offered twice and counts once, so two rows
// wait. Closing first finishes the chain with Intro-2, then takes the waiting rows in the order
// they were offered. Intro is flagged by then, so its trigger finds nothing at the end.
TEST_F(StoryBookTest, AChainRunsToItsEndAndATriggerMeanwhileWaitsItsTurnOnce) {
    EXPECT_EQ(Offer(StoryTrigger::StageIn, "Forest_1"), "Intro");
    data.Save("Story/Intro", true);
    EXPECT_EQ(Offer(StoryTrigger::TutorialReborn, ""), "waits");
    EXPECT_EQ(Offer(StoryTrigger::TutorialReborn, ""), "waits");
    EXPECT_EQ(Offer(StoryTrigger::StageClear, "Forest_1"), "waits");
    EXPECT_EQ(book.Waiting(), 2u);
    EXPECT_EQ(CloseAll(), (std::vector<std::string>{"Intro-2", "Reborn-1", "Click"}));
    EXPECT_EQ(book.Current(), nullptr);
    EXPECT_EQ(Offer(StoryTrigger::StageIn, "Forest_1"), "none");
}

TEST_F(StoryBookTest, AWaitingRowSeenMeanwhileIsSkipped) {
    ASSERT_EQ(Offer(StoryTrigger::StageIn, "Forest_1"), "Intro");
    ASSERT_EQ(Offer(StoryTrigger::TutorialSpirit, ""), "waits");
    // The flag arrives after the row was queued, so a check made only when it was offered would
    // still show it; closing has to look at the save again.
    data.Save("Story/Spirit", true);
    EXPECT_EQ(CloseAll(), (std::vector<std::string>{"Intro-2"}));
}

TEST_F(StoryBookTest, ABrokenChainEndsWithOneError) {
    struct Case {
        const char* name;
        std::vector<StoryData> rows;
        std::vector<std::string> shown;
    } cases[] = {
        {"a next row that does not exist",
         {Row("A", StoryTrigger::TutorialReborn, "", "Missing")},
         {}},
        {"a chain that comes back to itself",
         {Row("A", StoryTrigger::TutorialReborn, "", "B"), Row("B", StoryTrigger::Null, "", "A")},
         {"B"}},
    };
    for (Case& c : cases) {
        StoryBook broken(c.rows);
        // The test writes no flags to this save, so the chain A, B, A has to be stopped by
        // something other than A's seen flag.
        engine::SaveFile seen = engine::SaveFile::CreateEmpty("unused.es3");
        // Errors are counted from here, so what an earlier case logged does not add to this one's
        // single error.
        const std::size_t before = Errors().size();
        const StoryData* first = broken.Due(StoryTrigger::TutorialReborn, "", seen);
        ASSERT_NE(first, nullptr) << c.name;
        ASSERT_TRUE(broken.Offer(*first));
        std::vector<std::string> shown;
        while (const StoryData* r = broken.Close(seen)) shown.push_back(r->Key());
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_EQ(Errors().size() - before, 1u) << c.name;
        EXPECT_EQ(broken.Current(), nullptr) << c.name;
    }
}

}  // namespace
}  // namespace ashvale
