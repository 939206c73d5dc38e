// The exception stages: how many slots the progress allows, when they appear and disappear on
// the trusted clock, the forced opening and its prices, and a level played to a win and to a
// loss with its rewards, in a headless battle; and every area's exception stage of the game's
// own tables entered as a player would.
#include "battle/exception_stages.h"

#include <gtest/gtest.h>

#include "battle/hero.h"
#include "battle/hero_persistence.h"
#include "battle/monster.h"
#include "battle/stage_templates.h"
#include "battle/testing/ex_stage_fixture.h"
#include "economy/ads_manager.h"
#include "engine/log_base.h"
#include "engine/random/random.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/save/counter_store.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/stage_save_store.h"
#include "foundation/shell/testing/recording_notice.h"

namespace ashvale {
namespace {
using Popup = ExStage::EndPopup;
using testing::ExRow;
using testing::LevelRow;

class ExStageTest : public testing::ExStageFixture {
  protected:
    void SetUp() override {
        ExStageFixture::SetUp();
        ExStage::showEndPopup = [this](Popup p) { popups.push_back(p); };
        listeners += ExStage::OnExStageAppear.Connect(
            [this](ExStageProgress& p) { appeared.push_back(p.stageKey); });
        listeners += ExStage::OnExStageDisappear.Connect(
            [this](ExStageProgress& p) { disappeared.push_back(p.stageKey); });
    }
    static int ErrorsContaining(const std::string& text) {
        int n = 0;
        for (const auto& l : engine::Log::Recent())
            n += l.type == engine::LogType::Error && l.message.find(text) != std::string::npos;
        return n;
    }
    static int WaitingOrOpen() {
        int n = 0;
        for (const auto& p : ExStage::ProgressList) n += p.AppearedOrWillAppear();
        return n;
    }
    double HoursUntil(engine::DateTime t) const { return (t - trustedNow).TotalHours(); }

    // Enters Forest_1, then the Forest exception stage with the given levels cleared.
    void EnterForestEx(std::int32_t clearedLevel = 0) {
        BuildExBattle();
        LoopStage::Enter("Forest_1");
        Frames(1);
        OpenSlot("Forest_Ex", clearedLevel);
        ExStage::Enter("Forest");
        Frames(2);
    }

    std::vector<Popup> popups;
    std::vector<std::string> appeared, disappeared;
};

TEST_F(ExStageTest, TheSlotCountFollowsTheFullyClearedAreasOnceTheStoryIsTold) {
    PublishAll();
    struct Case {
        int areas, withStory;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2},  {4, 3},
                          {6, 3}, {7, 4}, {9, 4}, {10, 5}, {12, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.areas);
        SaveManager::data().DeleteKey(ExStage::kStorySaveKey);
        ClearAreas(c.areas);
        EXPECT_EQ(ExStage::GetTargetExStageCount(), 0) << "before the story";
        TellStory();
        EXPECT_EQ(ExStage::GetTargetExStageCount(), c.withStory);
    }
    // Before the story nothing is ever scheduled.
    SaveManager::data().DeleteKey(ExStage::kStorySaveKey);
    ExStage::UpdateStages();
    EXPECT_TRUE(ExStage::ProgressList.empty());
}

TEST_F(ExStageTest, ANewSlotWaitsLessForAnEarlyPlayerThanForALaterOne) {
    PublishAll();
    TellStory();
    struct Case {
        int areas;
        double lo, hi;
    };
    // One cleared area: 0.1 to 1 hour; five: 0.5 to 5 hours.
    for (const Case& c : {Case{1, 0.1, 1.0}, Case{5, 0.5, 5.0}}) {
        SCOPED_TRACE(c.areas);
        for (int round = 0; round < 20; ++round) {
            ExStage::ProgressList.clear();
            ClearAreas(c.areas);
            ASSERT_NE(ExStage::PrepareNewExStage(), nullptr);
            const double h = HoursUntil(ExStage::ProgressList.back().AppearTime);
            EXPECT_GE(h, c.lo - 1e-6);
            EXPECT_LE(h, c.hi + 1e-6);
            EXPECT_EQ(ExStage::ProgressList.back().DisappearTime, engine::DateTime::MaxValue);
        }
    }
}

TEST_F(ExStageTest, ASlotAppearsStaysItsHoursAndAnExpiredOneLosesItsLevels) {
    PublishAll();
    TellStory();
    ClearAreas(1);
    ExStage::UpdateStages();
    ASSERT_EQ(ExStage::ProgressList.size(), 1u);
    const ExStageProgress first = ExStage::ProgressList[0];
    EXPECT_EQ(first.stageKey, "Forest_Ex");
    EXPECT_TRUE(first.WillAppear());
    EXPECT_FALSE(ExStage::HasException("Forest"));

    // Due: it appears at the next update, once, and stays the row's 4 hours from then.
    trustedNow = first.AppearTime;
    Tick(1);
    Tick(1);
    EXPECT_EQ(appeared, std::vector<std::string>{"Forest_Ex"});
    EXPECT_TRUE(ExStage::HasException("Forest"));
    const ExStageProgress& slot = ExStage::ProgressList[0];
    EXPECT_NEAR(HoursUntil(slot.DisappearTime), 4.0, 1.5 / 3600);
    EXPECT_EQ(ExStage::RemainTimeText(slot), "03:59:59");

    // Two levels cleared, then the time runs out: the slot goes back to level 1.
    ExStage::ProgressList[0].clearedLevel = 2;
    trustedNow = ExStage::ProgressList[0].DisappearTime;
    EXPECT_EQ(ExStage::RemainTimeText(ExStage::ProgressList[0]), "00:00:00");
    Tick(0);
    EXPECT_EQ(disappeared, std::vector<std::string>{"Forest_Ex"});
    ASSERT_GE(ExStage::ProgressList.size(), 1u);
    EXPECT_EQ(ExStage::ProgressList[0].clearedLevel, 0);
    // The same update schedules it again (the area is free once more).
    EXPECT_TRUE(ExStage::ProgressList[0].WillAppear());
    EXPECT_EQ(ExStage::ProgressList.size(), 1u);

    // It survives a restart: the list is stored field by field.
    const auto stored = StageSaveStore::LoadExStages<ExStageProgress>();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].AppearTime, ExStage::ProgressList[0].AppearTime);
    EXPECT_FALSE(stored[0].hasAppeared);

    // Before the clock is synced nothing is open, and the time left is unknown.
    synced = false;
    EXPECT_FALSE(ExStage::HasException("Forest"));
    EXPECT_EQ(ExStage::RemainTimeText(ExStage::ProgressList[0]), "??:??:??");
}

TEST_F(ExStageTest, TheRemainingTimeShowsHoursMinutesAndSeconds) {
    PublishAll();
    ExStageProgress p;
    struct Case {
        double seconds;
        const char* text;
    };
    const Case cases[] = {{5 * 3600 + 7 * 60 + 9, "05:07:09"},
                          {59, "00:00:59"},
                          {3600, "01:00:00"},
                          {-10, "00:00:00"}};
    for (const auto& c : cases) {
        p.DisappearTime = trustedNow.AddSeconds(c.seconds);
        EXPECT_EQ(ExStage::RemainTimeText(p), c.text);
    }
}

// Twelve cleared areas ask for five slots, but only three areas have exception stages: three
// are scheduled, none is pushed back later, and no area without rows is ever tried.
TEST_F(ExStageTest, MoreSlotsThanAreasWithRowsScheduleEachAreaOnceAndNeverReschedule) {
    PublishAll();
    TellStory();
    ClearAreas(12);
    ASSERT_EQ(ExStage::GetTargetExStageCount(), 5);
    ExStage::UpdateStages();
    ASSERT_EQ(ExStage::ProgressList.size(), 3u);
    std::vector<std::string> keys;
    std::vector<engine::DateTime> times;
    for (const auto& p : ExStage::ProgressList) {
        keys.push_back(p.stageKey);
        times.push_back(p.AppearTime);
    }
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"Bridge_Ex", "Forest_Ex", "Relic_Ex"}));
    for (int second = 0; second < 30; ++second) Tick(1);
    ASSERT_EQ(ExStage::ProgressList.size(), 3u);
    for (std::size_t i = 0; i < times.size(); ++i)
        EXPECT_EQ(ExStage::ProgressList[i].AppearTime, times[i]) << "slot " << i;
    EXPECT_EQ(ErrorsContaining("AddNewExStage"), 0);
    EXPECT_EQ(WaitingOrOpen(), 3);
}

TEST_F(ExStageTest, AnAreaWithAnOpenSlotIsNotPickedAgainAndAClearedAreaGetsItsNextRow) {
    exStages.push_back(ExRow("Forest", "Forest_Ex2", "Forest-4", 2));
    levels.push_back(LevelRow("Forest_Ex2", 1));
    PublishAll();
    TellStory();
    ClearAreas(1);
    OpenSlot("Forest_Ex");
    EXPECT_EQ(ExStage::PrepareNewExStage(), nullptr);  // its only area is busy
    // All three levels beaten: the area's next row is scheduled, then the last row repeats.
    ExStage::ProgressList[0].clearedLevel = 3;
    ExStageProgress* next = ExStage::PrepareNewExStage();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->stageKey, "Forest_Ex2");
    next->clearedLevel = 1;
    next = ExStage::PrepareNewExStage();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->stageKey, "Forest_Ex2");
    EXPECT_EQ(ExStage::ProgressList.size(), 3u);
}

TEST_F(ExStageTest, ForcedOpensCostAnAdTwiceADayThenRisingCrystals) {
    struct Case {
        int opensBefore, price;
    };
    const Case cases[] = {{2, 20}, {3, 30}, {4, 50}, {5, 100}, {6, 200}, {9, 200}};
    for (const auto& c : cases) EXPECT_EQ(ExStage::GetExstageOpenCost(c.opensBefore), c.price);

    BuildExBattle();
    TellStory();
    ClearAreas(3);
    ExStage::UpdateStages();
    ASSERT_EQ(ExStage::GetWillAppearExstageCount(), 2);
    EXPECT_TRUE(ExStage::IsForcedOpenOffered());
    AdsManager* ads = AdsManager::Instance();
    ASSERT_NE(ads, nullptr);

    // A "refresh" reward nobody asked for here pays nothing.
    ads->onAdsFinish.Invoke("refresh");
    EXPECT_EQ(ExStage::ForcedOpensToday(), 0);
    // The first two opens of the day are ads; crystals are refused meanwhile.
    AdsManager::SetAdSkipPermission();
    Hero::Instance->AddCrystal(1000);
    EXPECT_FALSE(ExStage::OpenByCrystal());
    ExStage::OpenByAd();
    EXPECT_EQ(ExStage::ForcedOpensToday(), 1);
    EXPECT_EQ(ExStage::GetWillAppearExstageCount(), 1);
    Tick(0);
    EXPECT_EQ(appeared.size(), 1u);
    ExStage::OpenByAd();
    EXPECT_EQ(ExStage::ForcedOpensToday(), 2);
    Hero::Instance->ReduceCrystal(1000);

    // The third costs 20: with 19 crystals at the moment of paying nothing happens.
    Hero::Instance->AddCrystal(19);
    EXPECT_FALSE(ExStage::OpenByCrystal());
    EXPECT_EQ(ExStage::ForcedOpensToday(), 2);
    Hero::Instance->AddCrystal(1);
    EXPECT_TRUE(ExStage::OpenByCrystal());
    EXPECT_EQ(Hero::Instance->Crystal(), 0);
    EXPECT_EQ(ExStage::ForcedOpensToday(), 3);

    // The count starts again at 06:00 of the next day.
    trustedNow = engine::DateTime{2026, 12, 31, 6, 0, 0};
    EXPECT_EQ(ExStage::ForcedOpensToday(), 0);
}

TEST_F(ExStageTest, AForcedOpenWithNothingLeftToOpenSpendsNothing) {
    BuildExBattle();
    TellStory();
    ClearAreas(1);
    // The one area's slot appeared while the window was open: nothing is left to open.
    OpenSlot("Forest_Ex");
    ASSERT_FALSE(ExStage::HasSlotToOpen());
    AdsManager::SetAdSkipPermission();
    Hero::Instance->AddCrystal(100);
    const std::int32_t crystal = Hero::Instance->Crystal();
    for (const std::int32_t opensBefore : {0, 2}) {  // paid by an ad, then by crystals
        SCOPED_TRACE(opensBefore);
        DailyCounterStore::SetTodayCount(ExStage::kOpenCounter, opensBefore);
        if (opensBefore < 2)
            ExStage::OpenByAd();
        else
            EXPECT_FALSE(ExStage::OpenByCrystal());
        EXPECT_EQ(Hero::Instance->Crystal(), crystal);
        EXPECT_EQ(ExStage::ForcedOpensToday(), opensBefore);
        EXPECT_EQ(ExStage::ProgressList.size(), 1u);
    }
}

TEST_F(ExStageTest, AWonLevelPaysItsScaledRewardsAndReturnsForTheNextLevel) {
    EnterForestEx();
    ASSERT_TRUE(ExStage::IsInExStage());
    EXPECT_EQ(ExStage::ReturnStage, "Forest_1");
    EXPECT_EQ(BaseStage::CurrentStageId(), "Forest_Ex");
    ASSERT_EQ(Alive().size(), 3u);  // the level's whole group at second 0
    std::vector<std::string> won;
    listeners += ExStage::OnExStageWin.Connect([&](const std::string& k) { won.push_back(k); });
    KillAlive(3);
    EXPECT_EQ(popups, std::vector<Popup>{Popup::Win});
    EXPECT_EQ(won, std::vector<std::string>{"Forest_Ex"});
    EXPECT_GE(ExStage::BonusCrystal, 8);
    EXPECT_LE(ExStage::BonusCrystal, 12);
    EXPECT_GE(ExStage::BonusGold, 400);
    EXPECT_LE(ExStage::BonusGold, 600);
    EXPECT_GE(ExStage::BonusSoul, 16);
    EXPECT_LE(ExStage::BonusSoul, 24);
    EXPECT_GE(ExStage::BonusSpiritNum, 2);  // 3 x 0.8 = 2.4 cut to 2
    EXPECT_LE(ExStage::BonusSpiritNum, 3);
    EXPECT_EQ(ExStage::BonusSpiritDrop, "Forest_Ex-1");
    EXPECT_EQ(ExStage::BonusSpiritPlace, "Forest-1");
    // An exception stage never joins the cleared set.
    EXPECT_FALSE(BaseStage::IsStageCleared("Forest_Ex"));

    Hero* hero = Hero::Instance.Get();
    const std::int32_t crystal = hero->Crystal(), gold = hero->Gold(), soul = hero->Soul();
    ExStage::ObtainBonus(false);
    EXPECT_EQ(hero->Crystal() - crystal, hero->GetCrystalWithBuff(ExStage::BonusCrystal));
    EXPECT_EQ(hero->Gold() - gold, hero->GetGoldWithBuff(ExStage::BonusGold));
    EXPECT_EQ(hero->Soul() - soul, hero->GetSoulWithBuff(ExStage::BonusSoul));
    // One free spirit place ("tl-spirit-max" is 1, no spirit owned).
    EXPECT_EQ(ExStage::BonusSpiritNum, 1);

    // Levels remain and the slot is open: back to the loop stage, the next level waits.
    ExStage::PopupWinNextOrComplete();
    Frames(1);
    EXPECT_EQ(BaseStage::CurrentStageId(), "Forest_1");
    EXPECT_EQ(ExStage::GetProgress("Forest")->clearedLevel, 1);
    EXPECT_EQ(StageSaveStore::LoadExStages<ExStageProgress>()[0].clearedLevel, 1);
}

TEST_F(ExStageTest, TheLastLevelWonOpensTheCompletionAndClosesTheSlot) {
    EnterForestEx(2);
    KillAlive(3);
    ASSERT_EQ(popups, std::vector<Popup>{Popup::Win});
    ExStage::ObtainBonus(false);
    ExStage::PopupWinNextOrComplete();
    EXPECT_EQ(popups, (std::vector<Popup>{Popup::Win, Popup::Complete}));
    EXPECT_EQ(ExStage::GetProgress("Forest"), nullptr);
    EXPECT_TRUE(ExStage::ProgressList[0].Cleared());
    EXPECT_TRUE(ExStage::ProgressList[0].Disappeared());
    ExStage::ReturnToNormalStage();
    Frames(1);
    EXPECT_EQ(BaseStage::CurrentStageId(), "Forest_1");
}

TEST_F(ExStageTest, ACollectedWinReachesTheDiskWithItsLevelBeforeWhatFollowsShows) {
    EnterForestEx();
    KillAlive(3);
    ASSERT_EQ(popups, std::vector<Popup>{Popup::Win});
    Hero* hero = Hero::Instance.Get();
    ExStage::ObtainBonus(false);
    // The spirits' view or the next popup may show now: the file holds the rewards and the
    // level they were paid for.
    engine::SaveFile onDisk(SaveManager::kSaveFileName);
    EXPECT_EQ(onDisk.Load<std::int32_t>(HeroPersistence::kCrystal, -1), hero->Crystal());
    EXPECT_EQ(onDisk.Load<std::int32_t>(HeroPersistence::kGold, -1), hero->Gold());
    const auto slots = onDisk.Load(StageSaveStore::kExStagesKey, std::vector<ExStageProgress>{});
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0].clearedLevel, 1);
    // Going on counts the level once.
    ExStage::PopupWinNextOrComplete();
    EXPECT_EQ(ExStage::ProgressList[0].clearedLevel, 1);
}

TEST_F(ExStageTest, ALostLevelPaysASmallShareAndADoubledCollectPaysItTwice) {
    EnterForestEx();
    int lost = 0;
    listeners += ExStage::OnExStageLose.Connect([&] { ++lost; });
    Hero* hero = Hero::Instance.Get();
    hero->SetHp(0);
    Frames(1);
    EXPECT_EQ(popups, std::vector<Popup>{Popup::Lose});
    EXPECT_EQ(lost, 1);
    EXPECT_TRUE(ExStage::isLose);
    EXPECT_GE(ExStage::BonusCrystal, 1);  // 10 x 0.1 .. 0.3
    EXPECT_LE(ExStage::BonusCrystal, 3);
    EXPECT_GE(ExStage::BonusGold, 50);
    EXPECT_LE(ExStage::BonusGold, 150);
    EXPECT_EQ(ExStage::BonusSpiritNum, 0);
    EXPECT_TRUE(ExStage::BonusSpiritDrop.empty());
    // The monsters finished off later win nothing.
    for (Monster* m : Alive()) Kill(m);
    Frames(1);
    EXPECT_EQ(popups, std::vector<Popup>{Popup::Lose});

    const std::int32_t crystal = hero->Crystal(), gold = hero->Gold();
    ExStage::ObtainBonus(true);
    EXPECT_EQ(hero->Crystal() - crystal, hero->GetCrystalWithBuff(2 * ExStage::BonusCrystal));
    EXPECT_EQ(hero->Gold() - gold, hero->GetGoldWithBuff(2 * ExStage::BonusGold));
    ExStage::ReturnToNormalStage();
    Frames(1);
    EXPECT_EQ(BaseStage::CurrentStageId(), "Forest_1");
    EXPECT_EQ(hero->Hp(), hero->MaxHp());  // the loop stage's start restores the hero
    EXPECT_EQ(ExStage::GetProgress("Forest")->clearedLevel, 0);
}

// A hero who dies after the level was won (damage over time, a last blow) does not turn the
// win into a loss as well: the level ends once, with its first outcome.
TEST_F(ExStageTest, ALevelWonAndThenLostEndsOnceAsAWin) {
    EnterForestEx();
    int lost = 0;
    listeners += ExStage::OnExStageLose.Connect([&] { ++lost; });
    KillAlive(3);
    const std::int32_t crystal = ExStage::BonusCrystal;
    Hero::Instance->SetHp(0);
    Frames(1);
    EXPECT_EQ(popups, std::vector<Popup>{Popup::Win});
    EXPECT_EQ(lost, 0);
    EXPECT_FALSE(ExStage::isLose);
    EXPECT_EQ(ExStage::BonusCrystal, crystal);
}

// ---- the leaves of the info window ----

TEST_F(ExStageTest, AnEntryPaysItsLeavesAtTheMomentOfPayingAndARefusedOneSpendsNothing) {
    // The relic's level names a monster without a row: its stage cannot load.
    levels[3].Monster() = {"Ghost", "1", "0"};
    BuildExBattle();
    LoopStage::Enter("Forest_1");
    Frames(1);
    OpenSlot("Forest_Ex");
    OpenSlot("Relic_Ex");
    ExStageProgress& waiting = OpenSlot("Bridge_Ex");
    waiting.AppearTime = trustedNow.AddHours(1);
    std::vector<std::int32_t> used;
    listeners += ExStage::OnLeavesUsed.Connect([&](std::int32_t n) { used.push_back(n); });
    using R = ExStage::EnterResult;
    struct Case {
        const char* area;
        std::int32_t leaves;
        R result;
        std::int32_t leavesAfter;
        const char* stageAfter;
    };
    // Each level costs 1; the entered case comes last, it leaves the loop stage.
    const Case cases[] = {
        {"Forest", 0, R::Refused, 0, "Forest_1"},   // one leaf short
        {"Bridge", 5, R::Refused, 5, "Forest_1"},   // its slot still waits
        {"Village", 5, R::Refused, 5, "Forest_1"},  // no slot at all
        {"Relic", 5, R::Refunded, 5, "Forest_1"},   // paid, then given back
        {"Forest", 1, R::Entered, 0, "Forest_Ex"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.area) + " with " + std::to_string(c.leaves));
        ExStage::AreaId = "Before";
        used.clear();
        Hero::Instance->SetLeaf(c.leaves);
        EXPECT_EQ(ExStage::EnterLevel(c.area), c.result);
        Frames(1);
        EXPECT_EQ(Hero::Instance->Leaf(), c.leavesAfter);
        EXPECT_EQ(BaseStage::CurrentStageId(), c.stageAfter);
        const bool entered = c.result == R::Entered;
        // Only leaves that stay spent count, and only an entry moves the area.
        EXPECT_EQ(used, entered ? std::vector<std::int32_t>{1} : std::vector<std::int32_t>{});
        EXPECT_EQ(ExStage::AreaId, entered ? c.area : "Before");
    }
}

class ExStageLeafAdTest : public ExStageTest {
  protected:
    void SetUp() override {
        ExStageTest::SetUp();
        BuildExBattle();
        hero = Hero::Instance.Get();
        ASSERT_NE(hero, nullptr);
    }
    void SetViewsLeft(std::int32_t n) {
        hero->model().wallet.WatchAdLeafResetTime = trustedNow;
        hero->model().wallet.WatchAdLeafTimes = n;
    }
    Hero* hero = nullptr;
    testing::RecordingNotice notice;
};

TEST_F(ExStageLeafAdTest, TheMaximumFollowsTheTalentAndGatesTheAd) {
    struct Case {
        std::int32_t talentLevel, max;
    };
    // "tl-leaf-max" is 5 + its level.
    for (const Case c : {Case{0, 5}, Case{5, 10}}) {
        hero->model().talents.SetLevel("tl-leaf-max", c.talentLevel);
        EXPECT_EQ(ExStage::MaxLeaves(), c.max);
        struct Gate {
            std::int32_t leaves, views;
            bool offered;
        };
        for (const Gate g : {Gate{c.max - 1, 1, true}, Gate{c.max, 3, false}, Gate{0, 0, false}}) {
            hero->SetLeaf(g.leaves);
            SetViewsLeft(g.views);
            EXPECT_EQ(ExStage::CanWatchLeafAd(), g.offered)
                << "max " << c.max << ", leaves " << g.leaves << ", views " << g.views;
        }
    }
}

TEST_F(ExStageLeafAdTest, AnAdsRollIsOneToThreeLeaves) {
    engine::Random::InitState(7);
    int seen[4] = {};
    for (int i = 0; i < 300; ++i) {
        const std::int32_t n = ExStage::RollAdLeaves();
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 3);
        ++seen[n];
    }
    EXPECT_GT(seen[1] * seen[2] * seen[3], 0) << "every roll from 1 to 3 comes up";
}

TEST_F(ExStageLeafAdTest, AnAdsLeavesStopAtTheMaximumAndAreSavedBeforeTheirPopup) {
    const std::int32_t max = ExStage::MaxLeaves();
    struct Case {
        std::int32_t leaves, views, roll;
        std::int32_t granted;  // 0: refused, nothing changes and nothing shows
    };
    const Case cases[] = {
        {max - 1, 3, 3, 1},  // capped: the popup shows what was granted
        {max - 3, 2, 2, 2},
        {max, 3, 2, 0},  // already full: no view is used for nothing
        {0, 0, 2, 0},    // no views left today
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("leaves " + std::to_string(c.leaves) + ", views " + std::to_string(c.views));
        hero->SetLeaf(c.leaves);
        SetViewsLeft(c.views);
        notice.rewards.clear();
        int obtained = 0;
        engine::ScopedConnection counted = ExStage::OnLeavesObtained.Connect([&] { ++obtained; });
        // What the file on disk holds when the popup shows.
        std::int32_t savedLeaves = -1, savedViews = -1;
        notice.onReward = [&](const Notice::Reward&) {
            engine::SaveFile onDisk(SaveManager::kSaveFileName);
            savedLeaves = onDisk.Load<std::int32_t>(HeroPersistence::kLeaf, -1);
            savedViews = onDisk.Load<std::int32_t>(HeroPersistence::kAdLeafTimes, -1);
        };
        EXPECT_EQ(ExStage::GrantAdLeaves(c.roll, notice), c.granted);
        EXPECT_EQ(hero->Leaf(), c.leaves + c.granted);
        const std::int32_t viewsAfter = c.granted > 0 ? c.views - 1 : c.views;
        EXPECT_EQ(hero->GetWatchAdToGetLeafTimes(), viewsAfter);
        EXPECT_EQ(obtained, c.granted > 0 ? 1 : 0);
        if (c.granted == 0) {
            EXPECT_TRUE(notice.rewards.empty());
            continue;
        }
        ASSERT_EQ(notice.rewards.size(), 1u);
        EXPECT_EQ(notice.rewards[0].leaf, c.granted);
        EXPECT_EQ(savedLeaves, c.leaves + c.granted);
        EXPECT_EQ(savedViews, viewsAfter);
    }
}

TEST_F(ExStageTest, EnteringAnAreaWithoutAnOpenLevelKeepsTheStageBeingPlayed) {
    BuildExBattle();
    LoopStage::Enter("Forest_1");
    Frames(1);
    EXPECT_THROW(ExStage::Enter("Forest"), StageLoadError);
    EXPECT_EQ(BaseStage::CurrentStageId(), "Forest_1");
}

TEST_F(ExStageTest, MonstersOfALevelCarryItsBonusesAndTheStageEventsNameIt) {
    levels[0].MaxHp() = 1000;
    EnterForestEx();
    ASSERT_FALSE(Alive().empty());
    for (Monster* m : Alive()) EXPECT_GE(m->maxHp, 1000);
    ASSERT_TRUE(BaseStage::exStageAnalyticsPart);
    EXPECT_EQ(BaseStage::exStageAnalyticsPart(), "Forest_1");
    // Back on the loop stage the monsters are plain again.
    ExStage::ReturnToNormalStage();
    Frames(2);
    for (Monster* m : Alive()) EXPECT_LT(m->maxHp, 1000);
}

}  // namespace
}  // namespace ashvale

namespace ashvale {
namespace {

// The game's own tables: every area's exception stage, entered from the area's first stage.
class ShippedExStageTest : public testing::ExStageFixture {
  protected:
    void BuildShippedBattle() {
        PublishDefaultTables();
        BattleScene::RegisterTemplates();
        battle = BattleScene::Build();
        Frames(1);
    }
};

TEST_F(ShippedExStageTest, EveryAreasExceptionStageOpensOnItsBackgroundWithItsFirstLevel) {
    BuildShippedBattle();
    const TableRegistry& tables = TableRegistry::Current();
    for (const AreaData& area : tables.AreaDataArray()) {
        SCOPED_TRACE(area.Key());
        const ExceptionStageData* row = nullptr;
        for (const ExceptionStageData& ex : tables.ExceptionStageDataArray())
            if (ex.BelongArea() == area.Key()) row = row ? row : &ex;
        ASSERT_NE(row, nullptr);
        LoopStage::Enter(area.Stages().front());
        Frames(1);
        ExStageProgress& slot = OpenSlot(row->ExceptionStageKey());
        const ExceptionLevelData* level = slot.CurrentLevelData();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(ExStage::HasException(area.Key()));
        ExStage::Enter(area.Key());
        Frames(2);
        ASSERT_EQ(BaseStage::CurrentStageId(), area.Key() + "_Ex");
        ASSERT_TRUE(ExStage::IsInExStage());
        engine::Transform* bg =
            BaseStage::Current->transform()->Find(StageTemplates::kBackgroundName);
        ASSERT_NE(bg, nullptr);
        const auto* sprite = bg->gameObject()->GetComponent<engine::SpriteRenderer>();
        ASSERT_TRUE(sprite && sprite->sprite);
        EXPECT_NE(sprite->sprite->Path().find(StageTemplates::BackgroundOf(area.Key())),
                  std::string::npos)
            << sprite->sprite->Path();
        EXPECT_FALSE(sprite->sprite->IsPlaceholder());
        // The first triple comes at once, with the level's bonuses on its row's values.
        const auto alive = Alive();
        ASSERT_FALSE(alive.empty());
        for (Monster* m : alive) {
            EXPECT_EQ(m->Key(), level->Monster()[0]);
            const MonsterData* base = tables.MonsterDataByKey().Find(m->Key());
            ASSERT_NE(base, nullptr);
            EXPECT_EQ(m->maxHp, base->MaxHp() + level->MaxHp());
            EXPECT_EQ(m->atk, base->Atk() + level->Atk());
        }
        ExStage::ReturnToNormalStage();
        Frames(2);
        EXPECT_EQ(BaseStage::CurrentStageId(), area.Stages().front());
        ExStage::ProgressList.clear();
    }
}

}  // namespace
}  // namespace ashvale
