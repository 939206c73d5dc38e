#include "village/scroll_model.h"

#include <gtest/gtest.h>

#include "engine/analytics/engine_analytics.h"
#include "engine/log_base.h"
#include "engine/testing/temp_data_dir.h"
#include "village/testing/village_fixture.h"

namespace ashvale {
namespace {

class ScrollTest : public testing::VillageFixture {
  protected:
    void SetUp() override {
        VillageFixture::SetUp();
        AddScroll("sc-fire", "Forest_2", "fireball", "1000", "10");
        AddScroll("sc-ice", "Forest_3", "icebolt", "500", "1");
        SkillBattleData skill;
        skill.Key() = "fireball";
        skill.DescEn() = "Throws fire";
        tables->config.skillBattle.dataArray.push_back(skill);
        VillageLinks::InstallStages([this](const std::string& s) { return cleared.count(s) > 0; });
    }
    void AddScroll(const std::string& key, const std::string& stage, const std::string& skill,
                   const std::string& price, const std::string& minutes) {
        ItemData row;
        row.Key() = key;
        row.NameEn() = key + " name";
        row.ITEMTYPE() = ItemType::Scroll;
        row.UgGold() = price;
        row.UgTime() = minutes;
        row.PreStage() = stage;
        row.Scroll() = skill;
        tables->config.item.dataArray.push_back(row);
    }
    ScrollModel& Scroll(const std::string& key) {
        for (auto* m : ScrollManager::Models()) {
            if (m->Key() == key) return *m;
        }
        throw std::logic_error("no scroll " + key);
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
    Publish();
    hero.gold = 5000;
    auto& s = Scroll("sc-fire");
    EXPECT_TRUE(s.StartInterpret());
    EXPECT_FALSE(s.StartInterpret());
    EXPECT_EQ(hero.gold, 4000);
    EXPECT_TRUE(ScrollManager::HasUpdate());
}

TEST_F(ScrollTest, ReadingIsRefusedWithoutTheGoldOrTheClock) {
    Publish();
    hero.gold = 999;
    EXPECT_FALSE(Scroll("sc-fire").StartInterpret());
    hero.gold = 1000;
    TrustedClock::Install([this] { return trustedNow; }, [] { return false; });
    EXPECT_FALSE(Scroll("sc-fire").StartInterpret());
    EXPECT_EQ(hero.gold, 1000);
}

TEST_F(ScrollTest, AReadingEndsOnceAndFreesTheSkill) {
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
    PassTrusted(600);
    EXPECT_EQ(s.RemainTime(), 0);
    EXPECT_EQ(finished,
              (std::vector<std::pair<std::string, std::string>>{{"sc-fire", "fireball"}}));
    EXPECT_EQ(ScrollManager::LockedScrollSkills(), std::set<std::string>{"icebolt"});
    EXPECT_TRUE(s.someThingNew);
    EXPECT_EQ(s.RemainTime(), -1);
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_FALSE(s.StartInterpret());  // no second reading
}

TEST_F(ScrollTest, NothingEndsBeforeTheClockSyncs) {
    Publish();
    hero.gold = 1000;
    auto& s = Scroll("sc-ice");
    ASSERT_TRUE(s.StartInterpret());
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
    hero.gold = 999;
    EXPECT_FALSE(ScrollManager::IsAnyCanUpgrade());
}

TEST_F(ScrollTest, AFirstClearMarksTheFirstScrollOfThatStage) {
    Publish();
    ScrollManager::Models();
    VillageLinks::OnNewClearStage("Forest_3");
    EXPECT_TRUE(Scroll("sc-ice").someThingNew);
    EXPECT_FALSE(Scroll("sc-fire").someThingNew);
    EXPECT_TRUE(ScrollManager::HasSomethingNew());
}

TEST_F(ScrollTest, AnUnreadableReadingTimeIsTenSecondsReportedOncePerRun) {
    engine::testing::TempDataDir data;
    AddScroll("sc-bad", "Forest_2", "x", "10", "soon");
    AddScroll("sc-bad2", "Forest_2", "x", "10", "");
    Publish();
    EXPECT_EQ(Scroll("sc-bad").UgTimeAfterTalent(), 10);
    EXPECT_EQ(Scroll("sc-bad2").UgTimeAfterTalent(), 10);
    const auto journal = engine::EngineAnalytics::ReadJournal();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0]["values"]["MSG"], "UgTimeError");
    EXPECT_EQ(journal[0]["values"]["UgTime"], "soon");
}

TEST_F(ScrollTest, AReadingSurvivesARestart) {
    Publish();
    hero.gold = 1000;
    ASSERT_TRUE(Scroll("sc-fire").StartInterpret());
    PassTrusted(100);
    const auto before = Scroll("sc-fire").ToRecord();
    SaveManager::Save("test");
    SaveManager::Reset();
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
    EXPECT_EQ(warnings, 2);
    EXPECT_EQ(SaveManager::data().TypeOf("Shop/sc-ice"), "ShopItem");
}

}  // namespace
}  // namespace ashvale
