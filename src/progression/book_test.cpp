// The book's rules without its pages: the statistics' time, the achievement rows' titles, ad
// button and order, the area the compendium opens on, and the diary's dates, places and order
// across a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/save/general_save_store.h"
#include "progression/book_achievements.h"
#include "progression/book_stats.h"
#include "progression/book_texts.h"
#include "progression/diary.h"
#include "progression/illustrations.h"
#include "progression/testing/progress_fixture.h"

namespace ashvale {
namespace {
using engine::DateTime;

// The value 90061 shows that hours run past 24. Stats_10 and Stats_11 begin with the text
// "Stats_1", so they would fail if the key were compared by prefix, and -4 must come out as a
// plain decimal.
TEST(BookStats, TheTimePlayedReadsHoursMinutesSecondsWithoutLeadingZeros) {
    struct Case {
        const char* key;
        std::int32_t value;
        const char* shown;
    } cases[] = {{"Stats_1", 0, "0:0:0"},      {"Stats_1", 59, "0:0:59"},
                 {"Stats_1", 3600, "1:0:0"},   {"Stats_1", 3723, "1:2:3"},
                 {"Stats_1", 90061, "25:1:1"}, {"Stats_2", 3723, "3723"},
                 {"Stats_10", 59, "59"},       {"Stats_11", -4, "-4"}};
    for (const auto& c : cases)
        EXPECT_EQ(StatsInfo::FormatValue(c.key, c.value), c.shown) << c.key << " " << c.value;
}

TEST(BookStats, EveryCounterSitsUnderOneSectionOnce) {
    // Slots 0 to 65 let a counter's number be its index; slot 0 is not checked.
    std::vector<int> seen(66, 0);
    // substr(6) cuts off "Stats_", so "Stats_12" counts in slot 12. A number above 65 makes at()
    // throw, which fails the test instead of writing past the end.
    for (const auto& section : StatsUi::Sections())
        for (const char* key : section.keys) ++seen.at(std::stoul(std::string(key).substr(6)));
    for (int i = 1; i <= 65; ++i) EXPECT_EQ(seen[static_cast<std::size_t>(i)], 1) << "Stats_" << i;
}

TEST(BookAchievements, RomanNumeralsOfTheTiers) {
    struct Case {
        std::int32_t n;
        const char* roman;
    } cases[] = {{1, "I"},   {3, "III"},        {4, "IV"}, {9, "IX"}, {14, "XIV"},
                 {40, "XL"}, {1994, "MCMXCIV"}, {0, ""},   {4000, ""}};
    // 1994 goes through the subtractive forms: M, CM for 900, XC for 90 and IV for 4. 0 and 4000
    // lie outside what the numerals cover and give an empty text.
    for (const auto& c : cases) EXPECT_EQ(AchievementInfo::IntToRoman(c.n), c.roman) << c.n;
}

class BookAchievementsTest : public testing::ProgressFixture {
  protected:
    // Appends one row to the fixture's tables; the tests call Publish after their last Add and
    // before they use the manager. Goals and rewards are parallel lists with one entry per tier.
    // No enemy is set, so {EnemyKey} has nothing to name.
    void Add(const std::string& key, std::vector<std::int32_t> goals,
             std::vector<std::int32_t> rewards,
             AchievementCategory category = AchievementCategory::Adventure) {
        AchievementData row;
        row.Key() = key;
        row.NameEn() = "Hunter";
        row.DescEn() = "Clear {area} up to {num} stages, beat {EnemyKey}";
        row.Target() = "Forest";
        row.CalculationType() = "GrandTotal";
        row.Goal() = std::move(goals);
        row.Reward() = std::move(rewards);
        row.RewardType() = "soul";
        row.ACHIEVEMENTTYPE() = category;
        tables->config.achievement.dataArray.push_back(row);
    }
    // The found pointer is dereferenced unchecked, so the key must have been added and published
    // first.
    static Achievement& A(const std::string& key) { return *AchievementManager::Find(key); }
    static std::vector<std::string> Keys(const std::vector<const Achievement*>& order) {
        std::vector<std::string> keys;
        for (const Achievement* a : order) keys.push_back(a->Key());
        return keys;
    }
};

TEST_F(BookAchievementsTest, TitlesTiersAndTheAdButtonFromFifteen) {
    // Rewards 14 and 15 lie on either side of the ad limit, and the third row has three goals to
    // give it tiers.
    Add("Achievement_1", {10}, {14});
    Add("Achievement_2", {10}, {15});
    Add("Achievement_3", {1, 2, 3}, {30, 30, 30});
    AreaData forest;
    forest.Key() = "Forest";
    forest.NameEn() = "Green Forest";
    tables->config.area.dataArray.push_back(forest);
    Publish();
    EXPECT_EQ(AchievementInfo::TitleOf(A("Achievement_1")), "Hunter");
    // {area} becomes the name of the area in Target, {num} the goal 10, and the unset enemy leaves
    // the trailing space.
    EXPECT_EQ(AchievementInfo::DescOf(A("Achievement_1")),
              "Clear Green Forest up to 10 stages, beat ");
    // Only the row with several goals carries a numeral; the single-goal row above shows its bare
    // name.
    EXPECT_EQ(AchievementInfo::TitleOf(A("Achievement_3")), "Hunter - I");

    // In progress neither shows the ad; claimable, 14 still does not and 15 does.
    EXPECT_FALSE(AchievementInfo::ShowsAdButton(A("Achievement_2")));
    AchievementManager::CounterUpdate("Achievement_1", 10);
    AchievementManager::CounterUpdate("Achievement_2", 10);
    EXPECT_FALSE(AchievementInfo::ShowsAdButton(A("Achievement_1")));
    EXPECT_TRUE(AchievementInfo::ShowsAdButton(A("Achievement_2")));

    // A count of 3 reaches the goals 1, 2 and 3 at once, so the tiers can be claimed one after
    // another without counting further. Two claims leave the third tier current, hence "III".
    AchievementManager::CounterUpdate("Achievement_3", 3);
    ASSERT_TRUE(AchievementManager::GetReward(A("Achievement_3"), false));
    ASSERT_TRUE(AchievementManager::GetReward(A("Achievement_3"), false));
    EXPECT_EQ(AchievementInfo::TitleOf(A("Achievement_3")), "Hunter - III");
    // The third claim uses up the last tier; its reward of 30 is above the limit, so only the
    // finished state can hide the ad button.
    ASSERT_TRUE(AchievementManager::GetReward(A("Achievement_3"), false));
    // All claimed: no ad whatever the reward.
    EXPECT_FALSE(AchievementInfo::ShowsAdButton(A("Achievement_3")));
}

TEST_F(BookAchievementsTest, ClaimableFirstThenByFallingProgressThenFinishedKeysByNumber) {
    // The rows are added out of order, so the expected lists cannot come from the order of the
    // table alone.
    Add("Achievement_10", {10}, {20});
    Add("Achievement_3", {10}, {20}, AchievementCategory::Battle);
    Add("Achievement_2", {10}, {20});
    Add("Achievement_4", {10}, {20}, AchievementCategory::Battle);
    Add("Achievement_5", {1}, {20});
    Add("Achievement_12", {10}, {20});
    Add("Achievement_11", {10}, {20});
    Publish();
    // 10 and 2 reach their goal and stay unclaimed, 4 stands at 8 of 10, 3 at 5 of 10, and 11 and
    // 12 at nothing. 5 is completed and claimed below, which sends it to the end.
    AchievementManager::CounterUpdate("Achievement_10", 10);
    AchievementManager::CounterUpdate("Achievement_2", 10);
    AchievementManager::CounterUpdate("Achievement_3", 5);
    AchievementManager::CounterUpdate("Achievement_4", 8);
    AchievementManager::CounterUpdate("Achievement_5", 1);
    ASSERT_TRUE(AchievementManager::GetReward(A("Achievement_5"), false));
    const auto& all = AchievementManager::Achievements();
    // Ties go by the number in the key: 2 comes before 10 and 11 before 12, where comparing text
    // would put "Achievement_10" ahead of "Achievement_2". The true asks for every category, so
    // the battle rows 3 and 4 appear although Adventure is passed.
    EXPECT_EQ(Keys(AchievementUI::Order(all, true, AchievementCategory::Adventure)),
              (std::vector<std::string>{"Achievement_2", "Achievement_10", "Achievement_4",
                                        "Achievement_3", "Achievement_11", "Achievement_12",
                                        "Achievement_5"}));
    // With false the category counts: only the two battle rows remain, 8 of 10 ahead of 5 of 10.
    EXPECT_EQ(Keys(AchievementUI::Order(all, false, AchievementCategory::Battle)),
              (std::vector<std::string>{"Achievement_4", "Achievement_3"}));
    EXPECT_TRUE(AchievementUI::Order(all, false, AchievementCategory::Shop).empty());
}

TEST_F(BookAchievementsTest, AMissingIconShowsThePlaceholderAndOneWarning) {
    tables->config.achievementIconPath = "UI/AchievementIcon";
    Publish();
    // Counts only warnings that name this one missing icon, so other log lines do not disturb the
    // result.
    const auto warnings = [] {
        std::size_t n = 0;
        for (const auto& l : engine::Log::Recent())
            n += l.type == engine::LogType::Warning &&
                 l.message.find("没有找到图标资源：UI/AchievementIcon/Achievement_999") !=
                     std::string::npos;
        return n;
    };
    // An icon that exists gives the configured folder, a slash and the key, and logs nothing; the
    // zero after it is the baseline for the missing icon.
    EXPECT_EQ(AchievementInfo::IconOf("Achievement_1"), "UI/AchievementIcon/Achievement_1");
    EXPECT_EQ(warnings(), 0u);
    EXPECT_EQ(AchievementInfo::IconOf("Achievement_999"), book_art::NoIcon);
    EXPECT_EQ(warnings(), 1u);
}

// Relic_Ex and Bridge_99 are in no area's stage list, yet the part before the underscore is an
// area's key and decides. An empty id, an unknown area and an id without an underscore all give
// the first area, Forest.
TEST(BookCompendium, TheStartAreaFallsBackToTheStageIdsAreaThenTheFirst) {
    std::vector<AreaData> areas(3);
    const char* keys[] = {"Forest", "Relic", "Bridge"};
    for (std::size_t i = 0; i < areas.size(); ++i) {
        areas[i].Key() = keys[i];
        areas[i].Stages() = {std::string(keys[i]) + "_1", std::string(keys[i]) + "_2"};
    }
    struct Case {
        const char* stage;
        const char* area;
    } cases[] = {{"Relic_2", "Relic"},     {"Bridge_1", "Bridge"}, {"Relic_Ex", "Relic"},
                 {"Bridge_99", "Bridge"},  {"", "Forest"},         {"Nowhere_1", "Forest"},
                 {"Exception-1", "Forest"}};
    for (const auto& c : cases)
        EXPECT_EQ(Illustrations::StartArea(areas, c.stage), c.area) << c.stage;
    // With no areas there is no first one to fall back on, so the call throws.
    EXPECT_THROW((void)Illustrations::StartArea({}, "Forest_1"), std::runtime_error);
}

class BookDiaryTest : public testing::ProgressFixture {
  protected:
    void SetUp() override {
        // The base set-up comes first, as the rows below go into the fixture's tables.
        ProgressFixture::SetUp();
        AreaData forest;
        forest.Key() = "Forest";
        forest.NameEn() = "Forest";
        forest.Stages() = {"Forest_1", "Forest_2"};
        tables->config.area.dataArray.push_back(forest);
        for (const char* id : {"Forest_1", "Forest_2"}) {
            StageData s;
            s.Key() = id;
            // "Forest_" takes up indexes 0 to 6, so id[7] is the digit and Forest_1 is named
            // "Stage 1".
            s.En() = std::string("Stage ") + id[7];
            tables->config.stage.dataArray.push_back(s);
        }
        // No stage, two stages of the table, one the table lacks, one without an area.
        Row("Diary_1", "");
        Row("Diary_2", "Forest_1");
        Row("Diary_3", "Forest_2");
        Row("Diary_4", "Forest_9");
        Row("Diary_5", "Nowhere_1");
        Publish();
        // Diary_1 names no stage and so takes its date from the game start.
        GeneralSaveStore::SetGameStartTime(DateTime(2026, 3, 7, 9, 5, 0));
    }
    void Row(const char* id, const char* stage) {
        DiaryData row;
        row.ID() = id;
        row.En() = std::string("Text of ") + id;
        row.Clearstageid() = stage;
        tables->config.diary.dataArray.push_back(row);
    }
    // Makes the models in table order, so models[n] is Diary_(n+1): models[3] is Diary_4.
    std::vector<DiaryModel> Load() {
        std::vector<DiaryModel> models;
        for (const DiaryData& row : TableRegistry::Current().DiaryDatas()) models.emplace_back(row);
        return models;
    }
    // Writes a stage's clear time straight into the save data, so a test can set any date without
    // playing the stage.
    static void Clear(const std::string& stage, DateTime at) {
        SaveManager::data().Save("ClearTime_" + stage, at);
    }
    static std::vector<std::string> Keys(const std::vector<DiaryModel*>& order) {
        std::vector<std::string> keys;
        for (const DiaryModel* m : order) keys.push_back(m->Key());
        return keys;
    }
};

TEST_F(BookDiaryTest, DatesPlacesAndTheOrderUnreadFirstThenNewest) {
    // Forest_2 is left uncleared, which keeps Diary_3 locked. The other three dates all differ, so
    // the expected order has no ties.
    Clear("Forest_1", DateTime(2026, 11, 25, 23, 59, 0));
    Clear("Forest_9", DateTime(2026, 12, 1));
    Clear("Nowhere_1", DateTime(2026, 12, 2));
    auto models = Load();
    EXPECT_EQ(models[0].Title(), "2026/3/7");
    EXPECT_EQ(models[1].Title(), "2026/11/25");
    EXPECT_EQ(models[2].Title(), "");  // never cleared: locked
    EXPECT_FALSE(models[2].isUnlock());
    // The place is the area's name and the stage's name joined by a hyphen.
    EXPECT_EQ(models[1].clearStageName(), "Forest-Stage 1");
    EXPECT_EQ(models[0].clearStageName(), "");
    // A stage the table lacks and a stage id without an area show no place.
    EXPECT_EQ(models[3].clearStageName(), "");
    EXPECT_EQ(models[4].clearStageName(), "");
    // Nothing is read yet, so the newest comes first: 2 December, 1 December, 25 November, 7
    // March. The locked Diary_3 is left out altogether.
    EXPECT_EQ(Keys(DiaryCtrl::Order(models)),
              (std::vector<std::string>{"Diary_5", "Diary_4", "Diary_2", "Diary_1"}));

    // Reading the two newest entries moves them behind the unread ones, and each group keeps its
    // newest-first order.
    models[3].SetIsRead(true);
    models[4].SetIsRead(true);
    EXPECT_EQ(Keys(DiaryCtrl::Order(models)),
              (std::vector<std::string>{"Diary_2", "Diary_1", "Diary_5", "Diary_4"}));
}

TEST_F(BookDiaryTest, TheReadFlagAndTheUnlockDateSurviveARestart) {
    Clear("Forest_1", DateTime(2026, 11, 25));
    {
        auto models = Load();
        EXPECT_EQ(models[0].Title(), "2026/3/7");
        EXPECT_EQ(models[1].Title(), "2026/11/25");
        models[1].SetIsRead(true);
    }
    // The save must come before the restart, since the models made afterwards are to find their
    // dates and read flags in it.
    SaveManager::Save("test");
    Restart();
    // A later game start and a later clear change neither fixed date.
    GeneralSaveStore::SetGameStartTime(DateTime(2026, 12, 30));
    // Writes a later date over the same clear time, so a title taken anew from it would read
    // 2026/12/30.
    Clear("Forest_1", DateTime(2026, 12, 30));
    auto models = Load();
    EXPECT_EQ(models[0].Title(), "2026/3/7");
    EXPECT_EQ(models[1].Title(), "2026/11/25");
    // Only Diary_2 was marked, so the flag has to come back for that entry alone.
    EXPECT_TRUE(models[1].IsRead());
    EXPECT_FALSE(models[0].IsRead());
}

}  // namespace
}  // namespace ashvale
