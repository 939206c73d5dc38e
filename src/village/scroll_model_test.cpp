/*
 * Drives the scroll models and their manager through a hand-made village: two scrolls, stages a
 * test can clear, a hero with gold and a trusted clock moved by hand. Tests add rows before
 * Publish, then reach the models through Scroll(), whose first use builds them from the tables and
 * the save; a record placed in the save must be there by then. Time passes through PassTrusted,
 * and a reading that is over ends at the next question that checks it. The shipped tables are
 * checked separately for their unlock lines.
 */
#include "village/scroll_model.h"

#include <gtest/gtest.h>

#include "engine/analytics/engine_analytics.h"
#include "engine/log_base.h"
#include "engine/static_state.h"
#include "engine/testing/temp_data_dir.h"
#include "foundation/config/config_loader.h"
#include "foundation/localization/language_store.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "village/testing/village_fixture.h"

namespace ashvale {
namespace {

class ScrollTest : public testing::VillageFixture {
  protected:
    void SetUp() override {
        VillageFixture::SetUp();
        // The last two values are the price in gold and the reading time in minutes: 1000 and 10
        // here, 500 and 1 for the next.
        AddScroll("sc-fire", "Forest_2", "fireball", "1000", "10");
        AddScroll("sc-ice", "Forest_3", "icebolt", "500", "1");
        SkillBattleData skill;
        skill.Key() = "fireball";
        skill.DescEn() = "Throws fire";
        tables->config.skillBattle.dataArray.push_back(skill);
        // The set is looked up at each question, so a test can clear a stage after Publish.
        VillageLinks::InstallStages([this](const std::string& s) { return cleared.count(s) > 0; });
    }
    // Asks the manager, so the first call after Publish builds the models and connects the stage
    // listener. An unknown key throws, so the returned reference always names a built model.
    ScrollModel& Scroll(const std::string& key) {
        for (auto* m : ScrollManager::Models()) {
            if (m->Key() == key) return *m;
        }
        throw std::logic_error("no scroll " + key);
    }
    void OpenAllStages() { cleared = {"Forest_2", "Forest_3"}; }
    // Quits (the cached save goes to disk), lets the trusted clock run for `closedSeconds`
    // and starts again: every static state is reset and the tables are built and published
    // anew; the hero stays.
    void Restart(double closedSeconds) {
        SaveManager::Save("quit");
        engine::StaticState::ResetAll();
        PassTrusted(closedSeconds);
        // SetUp runs a second time on the same fixture object, so cleared keeps its stages across
        // the restart.
        SetUp();
        Publish();
    }
    std::set<std::string> cleared;
};

TEST_F(ScrollTest, AnUnreadScrollOfAClearedStageHoldsItsSkillBack) {
    Publish();
    auto& s = Scroll("sc-fire");
    EXPECT_TRUE(s.IsLock());
    cleared.insert("Forest_2");
    EXPECT_FALSE(s.IsLock());
    EXPECT_TRUE(s.IsFirst());
    // Clearing the stage opens the scroll for reading but does not free its skill; that takes a
    // finished reading.
    EXPECT_EQ(ScrollManager::LockedScrollSkills(), (std::set<std::string>{"fireball", "icebolt"}));
    EXPECT_EQ(ScrollManager::GetUnlockedCount(), 1);
    EXPECT_EQ(s.Desc(), "Throws fire");
    ScrollManager::CheatUnlockAll = true;
    EXPECT_TRUE(ScrollManager::LockedScrollSkills().empty());
}

TEST_F(ScrollTest, PriceFollowsTheTalent) {
    Publish();
    hero.talents["tl-village-gold"] = 20;
    EXPECT_EQ(Scroll("sc-fire").UgGoldAfterTalent(), 800);
}

TEST_F(ScrollTest, StartingTwiceSpendsOnce) {
    OpenAllStages();
    Publish();
    hero.gold = 5000;
    auto& s = Scroll("sc-fire");
    EXPECT_TRUE(s.StartInterpret());
    // The 4000 gold left would cover another reading, so the refusal comes from the one already
    // running.
    EXPECT_FALSE(s.StartInterpret());
    EXPECT_EQ(hero.gold, 4000);
    EXPECT_TRUE(ScrollManager::HasUpdate());
}

TEST_F(ScrollTest, ReadingIsRefusedWithoutTheGoldOrTheClock) {
    OpenAllStages();
    Publish();
    hero.gold = 999;
    EXPECT_FALSE(Scroll("sc-fire").StartInterpret());
    // 1000 is exactly the price, so the unsynced clock is the one reason left to refuse.
    hero.gold = 1000;
    TrustedClock::Install([this] { return trustedNow; }, [] { return false; });
    EXPECT_FALSE(Scroll("sc-fire").StartInterpret());
    EXPECT_EQ(hero.gold, 1000);
}

TEST_F(ScrollTest, AReadingEndsOnceAndFreesTheSkill) {
    OpenAllStages();
    Publish();
    hero.gold = 1000;
    auto& s = Scroll("sc-fire");  // 10 minutes
    std::vector<std::pair<std::string, std::string>> finished;
    auto listener = ScrollModel::OnUpgradeFinish +=
        [&](const std::string& k, const std::string& skill) { finished.emplace_back(k, skill); };
    ASSERT_TRUE(s.StartInterpret());
    clock.AdvanceSeconds(3600);  // the device clock alone changes nothing
    EXPECT_EQ(s.RemainTime(), 600);
    EXPECT_FALSE(s.CheckFinished());
    // The reading lasts 10 * 60 = 600 s and ends when exactly that much has passed, not a second
    // later.
    PassTrusted(600);
    EXPECT_EQ(s.RemainTime(), 0);
    EXPECT_EQ(finished,
              (std::vector<std::pair<std::string, std::string>>{{"sc-fire", "fireball"}}));
    EXPECT_EQ(ScrollManager::LockedScrollSkills(), std::set<std::string>{"icebolt"});
    EXPECT_TRUE(s.SomethingNew());
    // The 0 came from the call that ended the reading; from then on there is nothing to time, and
    // the listener is not called again.
    EXPECT_EQ(s.RemainTime(), -1);
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_FALSE(s.StartInterpret());  // no second reading
}

TEST_F(ScrollTest, NothingEndsBeforeTheClockSyncs) {
    OpenAllStages();
    Publish();
    hero.gold = 1000;
    auto& s = Scroll("sc-ice");
    ASSERT_TRUE(s.StartInterpret());
    // An hour is far more than the one minute needed, so the missing sync alone keeps the reading
    // open; once synced, the same reading ends at the next question.
    PassTrusted(3600);
    TrustedClock::Install([this] { return trustedNow; }, [] { return false; });
    EXPECT_FALSE(s.CheckFinished());
    EXPECT_TRUE(ScrollManager::LockedScrollSkills().count("icebolt"));
    TrustedClock::Install([this] { return trustedNow; }, [] { return true; });
    EXPECT_TRUE(s.CheckFinished());
}

TEST_F(ScrollTest, AnyCanUpgradeCountsAReadingScroll) {
    Publish();
    cleared.insert("Forest_2");
    hero.gold = 2000;
    ASSERT_TRUE(Scroll("sc-fire").StartInterpret());
    EXPECT_TRUE(ScrollManager::IsAnyCanUpgrade());  // 1000 left covers the reading one
    // sc-ice costs 500, which 999 would cover, but its stage is not cleared, so it does not count.
    hero.gold = 999;
    EXPECT_FALSE(ScrollManager::IsAnyCanUpgrade());
}

TEST_F(ScrollTest, AFirstClearMarksTheFirstScrollOfThatStage) {
    Publish();
    // The listener is connected when the models are built, so a clear sent before this call would
    // mark nothing.
    ScrollManager::Models();
    VillageLinks::OnNewClearStage("Forest_3");
    EXPECT_TRUE(Scroll("sc-ice").SomethingNew());
    EXPECT_FALSE(Scroll("sc-fire").SomethingNew());
    EXPECT_TRUE(ScrollManager::HasSomethingNew());
}

TEST_F(ScrollTest, TheNewMarkQuestionFollowsEveryChangeBetweenItsAnswers) {
    // The manager keeps its answer until a model changes; each step is asked twice, so a kept
    // answer that missed a change shows.
    OpenAllStages();
    Publish();
    hero.gold = 1000;
    const auto asked = [] {
        const bool first = ScrollManager::HasSomethingNew();
        EXPECT_EQ(ScrollManager::HasSomethingNew(), first);
        return first;
    };
    EXPECT_FALSE(asked());
    VillageLinks::OnNewClearStage("Forest_3");
    EXPECT_TRUE(asked());
    Scroll("sc-ice").SetSomethingNew(false);  // looked at on the page
    EXPECT_FALSE(asked());
    // Starting a reading sets no new mark, so the answer stays false until the 600 s are over: the
    // 599 s below are one too few.
    ASSERT_TRUE(Scroll("sc-fire").StartInterpret());
    EXPECT_FALSE(asked());
    PassTrusted(599);
    EXPECT_FALSE(asked());
    PassTrusted(1);  // the reading ends at the question itself, nothing else reads it
    EXPECT_TRUE(asked());
    EXPECT_TRUE(Scroll("sc-fire").IsFinished());
    Scroll("sc-fire").SetSomethingNew(false);
    EXPECT_FALSE(asked());
}

TEST_F(ScrollTest, AnUnreadableReadingTimeIsTenSecondsReportedOncePerRun) {
    engine::testing::TempDataDir data;
    AddScroll("sc-bad", "Forest_2", "x", "10", "soon");
    AddScroll("sc-bad2", "Forest_2", "x", "10", "");
    Publish();
    EXPECT_EQ(Scroll("sc-bad").UgTimeAfterTalent(), 10);
    EXPECT_EQ(Scroll("sc-bad2").UgTimeAfterTalent(), 10);
    // Two rows are bad but one entry is written: the first one built reports its text and the
    // second finds the flag set.
    const auto journal = engine::EngineAnalytics::ReadJournal();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0]["values"]["MSG"], "UgTimeError");
    EXPECT_EQ(journal[0]["values"]["UgTime"], "soon");
}

TEST_F(ScrollTest, AReadingSurvivesARestart) {
    OpenAllStages();
    Publish();
    hero.gold = 1000;
    ASSERT_TRUE(Scroll("sc-fire").StartInterpret());
    PassTrusted(100);
    const auto before = Scroll("sc-fire").ToRecord();
    SaveManager::Save("test");
    SaveManager::Reset();
    // Built outside the manager, so its progress can come from the save alone: 600 s less the 100
    // already passed leaves 500.
    ScrollModel again("sc-fire");
    EXPECT_EQ(engine::SaveType<ScrollRecord>::Encode(again.ToRecord()),
              engine::SaveType<ScrollRecord>::Encode(before));
    EXPECT_EQ(again.RemainTime(), 500);
}

TEST_F(ScrollTest, ABadStoredScrollIsRepairedWithOneWarning) {
    Publish();
    ScrollRecord r;
    r.isFinished = true;
    r.isUpgrading = true;
    // Both records are placed before the first Scroll() call, since that call builds the models
    // and reads them. The number 12 is no object, so sc-ice is dropped rather than repaired.
    SaveManager::data().Save("Shop/sc-fire", r);
    SaveManager::data().Save("Shop/sc-ice", 12);
    EXPECT_TRUE(Scroll("sc-fire").IsFinished());
    EXPECT_FALSE(Scroll("sc-fire").IsUpgrading());
    EXPECT_FALSE(Scroll("sc-ice").IsFinished());
    int warnings = 0;
    for (const auto& l : engine::Log::Recent()) {
        if (l.type == engine::LogType::Warning && l.message.find("'Shop/sc-") != std::string::npos)
            ++warnings;
    }
    // One warning for the repaired sc-fire and one for the dropped sc-ice, which is then saved
    // again as a proper record.
    EXPECT_EQ(warnings, 2);
    EXPECT_EQ(SaveManager::data().TypeOf("Shop/sc-ice"), "ShopItem");
}

TEST_F(ScrollTest, OnlyAnOpenScrollCanBeRead) {
    struct Case {
        const char* preStage;
        bool stageCleared;
        bool locked;
    };
    const Case cases[] = {
        {"", false, false},  // no unlocking stage: open from the start
        {"Forest_2", false, true},
        {"Forest_2", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("preStage '") + c.preStage + "', cleared " +
                     (c.stageCleared ? "yes" : "no"));
        // The manager keeps the models it built, so each case needs a full reset before it can add
        // its own row; cleared is a member that the static reset does not touch.
        engine::StaticState::ResetAll();
        SetUp();
        cleared.clear();
        AddScroll("sc-case", c.preStage, "case", "100", "1");
        Publish();
        if (c.stageCleared) cleared.insert(c.preStage);
        hero.gold = 5000;
        auto& s = Scroll("sc-case");
        EXPECT_EQ(s.IsLock(), c.locked);
        EXPECT_EQ(s.StartInterpret(), !c.locked);
        EXPECT_EQ(hero.gold, c.locked ? 5000 : 4900);
        EXPECT_EQ(ScrollManager::LockedScrollSkills().count("case"), 1u);
    }
}

TEST_F(ScrollTest, AReadingWhoseTimeIsOverNoLongerKeepsTheShopBusy) {
    OpenAllStages();
    Publish();
    hero.gold = 1000;
    ASSERT_TRUE(Scroll("sc-ice").StartInterpret());  // 1 minute
    // One second short of the minute still counts as busy; the next second ends the reading inside
    // HasUpdate itself, with no other call on the scroll.
    PassTrusted(59);
    EXPECT_TRUE(ScrollManager::HasUpdate());
    PassTrusted(1);
    EXPECT_FALSE(ScrollManager::HasUpdate());
    EXPECT_TRUE(Scroll("sc-ice").IsFinished());
}

TEST_F(ScrollTest, AReadingFinishedWhileTheGameWasClosedFreesItsSkillAtTheNextStart) {
    OpenAllStages();
    Publish();
    hero.gold = 1000;
    ASSERT_TRUE(Scroll("sc-fire").StartInterpret());  // 600 s
    PassTrusted(100);
    Restart(0);
    // 100 of the 600 s have passed, so the reading runs on; the later 500 bring it to exactly 600.
    EXPECT_EQ(ScrollManager::LockedScrollSkills(), (std::set<std::string>{"fireball", "icebolt"}));
    Restart(500);  // the reading ends while the game is closed
    // Nothing has asked the scroll since the restart: LockedScrollSkills itself ends the reading
    // before it lists the skills.
    EXPECT_EQ(ScrollManager::LockedScrollSkills(), std::set<std::string>{"icebolt"});
    EXPECT_TRUE(Scroll("sc-fire").IsFinished());
    EXPECT_TRUE(Scroll("sc-fire").SomethingNew());
    EXPECT_EQ(hero.gold, 0);  // paid once, before the restarts
}

// The shipped scrolls' unlock line, in every served language: it names the reading time, and
// the first scroll, which no stage unlocks, has one too.
class ShippedScrollTest : public testing::SaveFixture {};

TEST_F(ShippedScrollTest, TheUnlockLineShowsTheReadingTimeInEveryLanguage) {
    const auto tables = ConfigLoader::Load(ConfigLoader::DefaultFolder());
    TableRegistry::Publish(tables);
    for (const auto language : LocalizationManager::ServedLanguages) {
        SCOPED_TRACE(std::string(language));
        LocalizationManager localization;
        localization.Initialize(tables,
                                std::make_shared<MemoryLanguageStore>(std::string(language)));
        // Without this an empty list would skip the loop below and pass unchecked.
        ASSERT_FALSE(ScrollManager::Models().empty());
        for (auto* scroll : ScrollManager::Models()) {
            SCOPED_TRACE(scroll->Key());
            const std::int32_t seconds = scroll->UgTimeAfterTalent();
            const std::string time = std::to_string(seconds / 60) + Localize::Txt("Common_Minute") +
                                     std::to_string(seconds % 60) + Localize::Txt("Common_Second");
            const std::string line = scroll->UnlockInfo();
            EXPECT_NE(line.find(time), std::string::npos) << line;
            // A brace left in the line means a placeholder that was not filled.
            EXPECT_EQ(line.find('{'), std::string::npos) << line;
            if (scroll->PreStage().empty()) {
                EXPECT_FALSE(scroll->IsLock());
            } else {
                const auto* stage =
                    TableRegistry::Current().StageDataByKey().Find(scroll->PreStage());
                ASSERT_NE(stage, nullptr);
                // UnlockInfo puts the dash after an area name and leaves it out without one, so
                // this also shows that an area lists the stage.
                EXPECT_NE(line.find("-" + Localize::Select(*stage)), std::string::npos) << line;
            }
        }
    }
}

TEST_F(ScrollTest, AReadingTimeShowsAsMinutesAndSeconds) {
    // The fraction of a minute has to survive: 62 minutes are 3720 s, and 15 s are left over.
    AddScroll("sc-long", "Forest_9", "long", "10", "62.25");  // 3735 s
    for (auto [key, english] : {std::pair{"Village_Scroll_Info", "Found in {0}, reads in {1}"},
                                {"Common_Minute", " min "},
                                {"Common_Second", " s"}}) {
        UiTextData text;
        text.Key() = key;
        text.English() = english;
        tables->config.uiText.dataArray.push_back(text);
    }
    Publish();
    LocalizationManager localization;
    localization.Initialize(
        tables, std::make_shared<MemoryLanguageStore>(std::string(LocalizationManager::English)));
    // Forest_9 is in no area and no stage row: the line still shows, with the stage's id.
    EXPECT_EQ(Scroll("sc-long").UnlockInfo(), "Found in Forest_9, reads in 62 min 15 s");
}

}  // namespace
}  // namespace ashvale
