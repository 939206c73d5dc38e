// The stage host, the stage base and the loop stage, driven headless in a battle built the
// way the game builds it: fitting, the income window, groups on their timers, kills and their
// rewards, the search progress and the boss, clears, the hero's death and recovery, refused
// stages, and progress that survives a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "battle/base_stage.h"
#include "battle/battle_scene.h"
#include "battle/character_sprite.h"
#include "battle/character_state.h"
#include "battle/hero.h"
#include "battle/loop_stage.h"
#include "battle/monster.h"
#include "battle/monster_spawn.h"
#include "battle/stage_templates.h"
#include "battle/testing/stage_fixture.h"
#include "engine/core/resources.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sdl_renderer.h"
#include "engine/static_state.h"
#include "engine/testing/sheets.h"
#include "engine/time.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_system.h"
#include "foundation/save/counter_store.h"
#include "foundation/save/monster_book_store.h"
#include "foundation/save/stage_save_store.h"
#include "skills/skill_templates.h"

namespace ashvale {
namespace {
using testing::StageRow;

// Adds two views of the running battle to the shared fixture: the names of the stage's spawner
// groups and the size of the host's live monster list.
class StageTest : public testing::StageFixture {
  protected:
    // The spawner groups of the current stage, by name.
    static std::vector<std::string> GroupNames() {
        std::vector<std::string> names;
        // Goes straight through BaseStage::Current, so a stage must have been entered first. Child
        // order is group order, with the boss group last.
        engine::GameObject* root = BaseStage::Current->SpawnersRoot()->gameObject();
        for (std::size_t i = 0; i < root->ChildCount(); ++i)
            names.push_back(root->ChildAt(i)->name);
        return names;
    }
    static std::size_t LiveCount() { return StageManager::Monsters().size(); }
};

// ---- fitting ----

TEST_F(StageTest, TheStageScaleFollowsTheScreenRatioAndNeverFallsBelowOne) {
    struct Case {
        const char* what;
        float stageWidth, upperWidth, screenHeight, scale;
    };
    // The scale is the upper width over half the screen height, times 1.8: 1080 / 960 x 1.8 =
    // 2.025. At a height of 2340 the half is 1170 and the result drops to about 1.66. The last two
    // rows are held at 1, the second of them because a width of 0 gives no ratio to fit.
    const Case cases[] = {
        {"the canvas, 9:16", 1.9f, 1080, 1920, 2.025f},
        {"a tall phone, 1:2.1667", 1.9f, 1080, 2340, 1080.0f / 1170.0f * 1.8f},
        {"a stage narrower than the upper area is at least 1", 4.0f, 1080, 4000, 1.0f},
        {"a stage without a picture stays 1", 0.0f, 1080, 1920, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(StageManager::StageScaleFor(c.stageWidth, c.upperWidth, c.screenHeight),
                    c.scale, 1e-4f);
    }
    // The argument is height over width, so 2340 / 1080 gives 2.1667. Both 2.1667 and 2.3 give 8,
    // 1.9444 gives 9, and a screen close to 16:9 gives no value at all, which is not the same as
    // 0.
    EXPECT_EQ(StageManager::UpperFlexibleHeightFor(2.1666667f), 8.0f);
    EXPECT_EQ(StageManager::UpperFlexibleHeightFor(2.3f), 8.0f);
    EXPECT_EQ(StageManager::UpperFlexibleHeightFor(1.9444444f), 9.0f);
    EXPECT_EQ(StageManager::UpperFlexibleHeightFor(1.78f), std::nullopt);
}

// Enters the same stage under two screen heights and checks where the root, the ground and the
// walls end up. The stage's scale changes with the height; the root's position and the walls do
// not.
TEST_F(StageTest, LoadingAStagePlacesItAndItsGroundAndWallsForTwoScreenRatios) {
    BuildBattle();
    int switched = 0;
    listeners += StageManager::OnStageSwitched.Connect([&] { ++switched; });
    struct Case {
        const char* what;
        float screenHeight, scale;
    };
    const Case cases[] = {{"9:16", 1920, 2.025f}, {"1:2.1667", 2340, 1080.0f / 1170.0f * 1.8f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the stage is entered, so that this load is fitted to the new size.
        StageManager::ScreenSize = {1080, c.screenHeight};
        LoopStage::Enter("Forest_1");
        Frames(1);
        const float o = 3.42f;
        EXPECT_NEAR(BattlefieldFrame::StageScale().x, c.scale, 1e-4f);
        EXPECT_NEAR(battle.stageRoot->localScale().x, c.scale, 1e-4f);
        const auto at = battle.stageRoot->position();
        EXPECT_NEAR(at.x, 540, 1e-3f);
        // 3.42 / 2.2 is about 1.55, so the root sits at a height of about 961.55 in both cases.
        EXPECT_NEAR(at.y, 960 + o / 2.2f, 1e-3f);
        // The ground edge at the background's ground line, 0.245 of its height below the
        // centre; the background is 1.9 units wide.
        auto* stage = StageManager::CurrentStage.Get();
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(stage->name, "Forest_1");
        const auto& points = stage->GetComponent<engine::EdgeCollider2D>()->points();
        ASSERT_EQ(points.size(), 2u);
        // Half of the 1.9 width on either side of the centre. These points are in the stage's own
        // units, before its scale is applied.
        EXPECT_NEAR(points[0].x, -0.95f, 1e-3f);
        EXPECT_NEAR(points[1].x, 0.95f, 1e-3f);
        EXPECT_NEAR(points[0].y, -0.245f * 1.9f, 1e-3f);
        // The host's ground repeats the stage's points at the stage's scale, so the two edges have
        // the same shape and size.
        EXPECT_EQ(StageManager::Ground->GetComponent<engine::EdgeCollider2D>()->points(), points);
        EXPECT_NEAR(StageManager::Ground->localScale().x, c.scale, 1e-4f);
        // 3.42 / 1920 x 1080 = 1.92375, which puts the walls at about 538.08 and 541.92. The 1920
        // is fixed here, so the same walls are expected on the taller screen.
        const float h = o / 1920 * 1080;
        const auto& left = StageManager::LeftWall->GetComponent<engine::EdgeCollider2D>()->points();
        const auto& right =
            StageManager::RightWall->GetComponent<engine::EdgeCollider2D>()->points();
        EXPECT_NEAR(left[0].x, 540 - h, 1e-3f);
        EXPECT_NEAR(left[1].y, 960 + o, 1e-3f);
        EXPECT_NEAR(right[0].x, 540 + h, 1e-3f);
        EXPECT_NEAR(right[0].y, 960 - o, 1e-3f);
    }
    // The event is raised per load, even when the stage entered is the one already being played.
    EXPECT_EQ(switched, 2);
    // Visited twice, traced once.
    EXPECT_EQ(StageSaveStore::LoadTrace(), std::vector<std::string>{"Forest_1"});
}

TEST_F(StageTest, LoadingAStageKeepsTheHeroAndDestroysEverythingElseUnderTheRoot) {
    BuildBattle();
    LoopStage::Enter("Forest_1");
    Frames(2);
    ASSERT_EQ(LiveCount(), 2u);  // the two slimes of second 0
    engine::GameObject* first = StageManager::CurrentStage.Get();
    LoopStage::Enter("Forest_2");
    // Checked before any frame runs: the live list is emptied by the load itself, not by a later
    // update.
    EXPECT_EQ(LiveCount(), 0u);
    // Gives the old stage's objects time to leave the root and the new stage time to spawn its
    // first group.
    Frames(2);
    EXPECT_EQ(first == nullptr || StageManager::CurrentStage.Get() != first, true);
    engine::GameObject* root = battle.stageRoot->gameObject();
    std::vector<std::string> names;
    for (std::size_t i = 0; i < root->ChildCount(); ++i) names.push_back(root->ChildAt(i)->name);
    // The three wolves belong to Forest_2. Counting them shows that the new group came out once,
    // while the name checks show that no slime was carried over.
    int wolves = 0;
    for (auto& n : names) wolves += n == "Wolf";
    EXPECT_NE(std::find(names.begin(), names.end(), "Hero"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Forest_2"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "Forest_1"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "Slime"), names.end());
    EXPECT_EQ(wolves, 3);
    EXPECT_EQ(StageSaveStore::LoadTrace(), (std::vector<std::string>{"Forest_1", "Forest_2"}));
    // The recent stage is the last entry of the trace.
    EXPECT_EQ(StageManager::GetRecentStage(), "Forest_2");
}

// Each bad stage must be refused before the running one is touched, so a failed load costs the
// player nothing.
TEST_F(StageTest, RefusedStagesLeaveTheStageBeingPlayed) {
    // A group is a flat list of triples that starts with the monster's key and ends with its
    // appear second. Forest_5 stops after two entries, so its triple is incomplete.
    stages.push_back(StageRow("Forest_3", {}, {}));  // no group at all
    stages.push_back(StageRow("Forest_4", {"Ghost", "1", "0"}, {"Treant", "1", "0"}));  // no row
    stages.push_back(StageRow("Forest_5", {"Slime", "1"}, {"Treant", "1", "0"}));       // short
    BuildBattle();
    LoopStage::Enter("Forest_1");
    Frames(1);
    struct Case {
        const char* path;
        const char* message;
    };
    const Case cases[] = {
        {"Prefabs/Stages/Loop/Nowhere_9", "没有找到场景资源：Prefabs/Stages/Loop/Nowhere_9"},
        {"Prefabs/Stages/Loop/Forest_3", "has no enemy group"},
        {"Prefabs/Stages/Loop/Forest_4", "\"Ghost\", which has no row"},
        {"Prefabs/Stages/Loop/Forest_5", BaseStage::kTooShortMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Caught by hand and not with EXPECT_THROW, because the message has to name the reason.
        // ADD_FAILURE covers a load that does not throw.
        try {
            StageManager::LoadStage(c.path);
            ADD_FAILURE() << "loaded";
        } catch (const StageLoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_EQ(BaseStage::CurrentStageId(), "Forest_1");
        // The same two slimes are still listed, so the refusal came before the live list was
        // emptied.
        EXPECT_EQ(LiveCount(), 2u);
    }
    // One more frame would expose a destruction of the old stage that had only been queued.
    Frames(1);
    EXPECT_EQ(StageManager::CurrentStage->name, "Forest_1");
}

TEST_F(StageTest, TheRecentStageOfAnEmptyTraceIsNone) {
    BuildBattle();
    // Building the battle alone enters no stage, so the trace is still empty and the answer is
    // nullopt.
    EXPECT_EQ(StageManager::GetRecentStage(), std::nullopt);
}

TEST_F(StageTest, StagesNeverVisitedAreFoundAmongTheOpenOnes) {
    BuildBattle();
    LoopStage::Enter("Forest_1");
    EXPECT_FALSE(StageManager::IsAnyStageNeverGo());  // Forest_2 is still closed
    // Sets the cleared set directly, without a fight. Clearing Forest_1 opens Forest_2, which
    // counts as open but unvisited until it is entered below.
    BaseStage::ReplaceClearedStages({"Forest_1"});
    EXPECT_TRUE(StageManager::IsAnyStageNeverGo());
    LoopStage::Enter("Forest_2");
    EXPECT_FALSE(StageManager::IsAnyStageNeverGo());
}

// ---- income window ----

TEST_F(StageTest, TheIncomeWindowCountsTheFirstTenSecondsForEveryEmptyBucket) {
    // The window works without a battle: Add fills the running bucket, and Tick takes elapsed
    // seconds and returns true when it has recomputed the rates.
    StageIncomeWindow w;
    w.Reset();
    w.Add(100, 40);
    bool computed = false;
    int frames = 0;
    // The limit of 1000 frames, over 16 seconds, ends the loop if the window never computes; the
    // assertion after it then fails.
    while (!computed && frames < 1000) {
        computed = w.Tick(1.0f / 60);
        ++frames;
    }
    ASSERT_TRUE(computed);
    EXPECT_NEAR(frames / 60.0, 10.0, 0.05);  // one recomputation per 10 s of game time
    // 100 in the running bucket, and 29 empty buckets each counting 100: 3000 / 5.
    EXPECT_EQ(w.ExpPerMinute, 600);
    // Thirty buckets of ten seconds cover five minutes, hence the division by 5: 30 x 40 / 5 =
    // 240.
    EXPECT_EQ(w.GoldPerMinute, 240);
    // The buckets shift after the sums are taken, which leaves the running one empty and moves its
    // 100 to index 1.
    EXPECT_EQ(w.ExpBuckets[0], 0);
    EXPECT_EQ(w.ExpBuckets[1], 100);
    // Nothing earned since: the shifted bucket counts, the empty ones count the last rate.
    w.IncomeTimer = 0;
    ASSERT_TRUE(w.Tick(0.1f));
    // A rate of 600 per minute is 100 per bucket. The running bucket counts as it is even when
    // empty, so the sum is 0 + 100 + 2800 = 2900 and the rate falls to 580.
    EXPECT_EQ(w.ExpPerMinute, (0 + 100 + 28 * 100) / 5);
    EXPECT_EQ(w.ExpBuckets[2], 100);
    EXPECT_EQ(w.ExpBuckets[1], 0);
}

// Fills chosen buckets by hand to check both rules at once: how empty buckets are filled in, and
// that experience alone decides which ones are empty.
TEST_F(StageTest, TheIncomeWindowShiftsItsBucketsAndTestsEmptinessByExperience) {
    StageIncomeWindow w;
    w.Reset();
    w.ExpPerMinute = 60;  // a rate from earlier: every empty bucket counts 10 experience
    w.GoldPerMinute = 120;
    w.ExpBuckets = {};
    w.ExpBuckets[0] = 30;
    w.GoldBuckets[0] = 50;
    w.ExpBuckets[3] = 20;
    w.GoldBuckets[3] = 70;
    w.GoldBuckets[5] = 1000;  // gold but no experience: empty for both sums
    w.IncomeTimer = 0;
    ASSERT_TRUE(w.Tick(0.1f));
    // 30 + 20 + 280 = 330, so the rate is 66.
    EXPECT_EQ(w.ExpPerMinute, (30 + 20 + 28 * 10) / 5);
    // 50 + 70 + 560 = 680, so the rate is 136. The 1000 gold in bucket 5 is replaced by the filler
    // of 20, because that bucket has no experience.
    EXPECT_EQ(w.GoldPerMinute, (50 + 70 + 28 * 20) / 5);
    EXPECT_EQ(w.ExpBuckets[4], 20);
    // Left out of the sum, the gold still moves along with its bucket.
    EXPECT_EQ(w.GoldBuckets[6], 1000);
    EXPECT_EQ(w.ExpBuckets[1], 30);
    EXPECT_EQ(w.ExpBuckets[0], 0);
    // The timer restarts at the full 10; the 0.1 by which the tick ran past zero is not carried
    // over.
    EXPECT_FLOAT_EQ(w.IncomeTimer, 10);
}

TEST_F(StageTest, AStageLoadRestartsTheIncomeWindowAndTheHostRunsIt) {
    BuildBattle();
    LoopStage::Enter("Forest_1");
    Frames(2);
    int updates = 0;
    listeners += StageManager::OnIncomeUpdated.Connect([&] { ++updates; });
    KillAlive(1);  // a slime: 10 experience, 12 gold (no talent)
    EXPECT_EQ(StageManager::Income.ExpBuckets[0], 10);
    EXPECT_EQ(StageManager::Income.GoldBuckets[0], 12);
    // Just past one window of ten seconds, so exactly one update is due.
    RunSeconds(10.2);
    EXPECT_EQ(updates, 1);
    // The first window fills the 29 empty buckets with the same 10: 300 / 5 = 60. For gold it is
    // 360 / 5 = 72.
    EXPECT_EQ(StageManager::ExpPerMinute(), 60);
    EXPECT_EQ(StageManager::GoldPerMinute(), 72);
    LoopStage::Enter("Forest_2");
    // Loading another stage sets the rate to -1, meaning not computed yet, and empties the
    // buckets.
    EXPECT_EQ(StageManager::ExpPerMinute(), -1);
    EXPECT_EQ(StageManager::Income.ExpBuckets[1], 0);
}

// ---- groups and kills ----

TEST_F(StageTest, GroupsSpawnAtTheirAppearSecondsAndTheNextStartsWithTheLastKill) {
    stages[0] = StageRow("Forest_1", {"Slime", "1", "0", "Wolf", "1", "5", "Slime", "1", "12"},
                         {"Treant", "1", "0"});
    BuildBattle();
    LoopStage::Enter("Forest_1");
    // The group objects exist as soon as the stage is loaded, before its first frame spawns
    // anything.
    EXPECT_EQ(GroupNames(), (std::vector<std::string>{"Staff", "Boss"}));
    Frames(1);  // the stage starts: group 0 (the only staff group), second 0 spawns at once
    EXPECT_EQ(BaseStage::Current->CurrentGroupIndex, 0);
    // The total covers the whole group, including the two monsters that are not out yet.
    EXPECT_EQ(BaseStage::Current->GroupTotal, 3);
    EXPECT_EQ(Alive().size(), 1u);
    // A paused game spawns nothing.
    engine::Time::timeScale = 0;
    // Twenty seconds is longer than the last appear time of 12, so a timer that ignored the time
    // scale would bring out all three.
    RunSeconds(20);
    EXPECT_EQ(Alive().size(), 1u);
    engine::Time::timeScale = 1;
    // 4.9 and then 0.2 seconds bracket the wolf's second 5; seven more reach 12.1, just past the
    // last slime's 12.
    RunSeconds(4.9);
    EXPECT_EQ(Alive().size(), 1u);
    RunSeconds(0.2);
    EXPECT_EQ(Alive().size(), 2u);
    RunSeconds(7);
    EXPECT_EQ(Alive().size(), 3u);
    std::vector<std::string> kills;
    listeners +=
        BaseStage::OnEnemyDieAction.Connect([&](const std::string& name, const std::string& type) {
            kills.push_back(name + " " + type);
        });
    // Copied before the first kill, so the indexes keep their meaning while monsters die.
    auto alive = Alive();
    const float startOfFirst = BaseStage::Current->GroupStartTime;
    Kill(alive[0]);
    Kill(alive[1]);
    EXPECT_EQ(BaseStage::Current->KillCount, 2);
    Kill(alive[2]);  // the group's last kill starts the next one in the same frame
    EXPECT_EQ(BaseStage::Current->KillCount, 0);
    // There is one staff group, so the index is 0 again; the later GroupStartTime is what shows
    // that a new run began.
    EXPECT_EQ(BaseStage::Current->CurrentGroupIndex, 0);
    EXPECT_GT(BaseStage::Current->GroupStartTime, startOfFirst);
    EXPECT_EQ(kills, (std::vector<std::string>{"Slime Plant", "Wolf Plant", "Slime Plant"}));
    Frames(1);
    EXPECT_EQ(Alive().size(), 1u);  // the group repeats from its second 0
    // The book counts kills by monster key, so the two slimes add up.
    EXPECT_EQ(MonsterBookStore::GetDefeatedCount("Slime"), 2);
    EXPECT_EQ(MonsterBookStore::GetDefeatedCount("Wolf"), 1);
}

TEST_F(StageTest, AKillPaysTheBuffedRewardsIntoTheWalletAndTheIncomeBucket) {
    talentTable = testing::HeroTalentTable();
    talentTable.push_back(testing::TalentRow("tl-map", 20, "10*Lv"));
    BuildBattle();
    Hero* hero = Hero::Instance.Get();
    ASSERT_NE(hero, nullptr);
    // "tl-gold" and "tl-exp" at level 3: +15 %.
    for (int i = 0; i < 3; ++i) {
        // Soul is topped up in each round to pay for the two upgrades that follow.
        hero->AddSoul(1000);
        ASSERT_TRUE(hero->UpgradeTalentLv("tl-gold"));
        ASSERT_TRUE(hero->UpgradeTalentLv("tl-exp"));
    }
    LoopStage::Enter("Forest_1");
    Frames(2);
    // Taken after the stage is entered, so the difference holds the kill's reward alone.
    const std::int32_t gold = hero->Gold();
    std::vector<std::int32_t> expAdded;
    listeners += Hero::OnAddExpInt.Connect([&](std::int32_t x) { expAdded.push_back(x); });
    KillAlive(1);  // a slime: 10 experience and 12 gold
    // 12 + nearest(12 x 0.15 = 1.8) = 14; 10 + nearest(1.5, halves to even: 2) = 12.
    EXPECT_EQ(hero->Gold() - gold, 14);
    // Summed, so the check holds however many times the event is raised for the kill.
    EXPECT_EQ(std::accumulate(expAdded.begin(), expAdded.end(), 0), 12);
    // The income bucket receives the amounts after the talent bonus, not the table's 12 and 10.
    EXPECT_EQ(StageManager::Income.GoldBuckets[0], 14);
    EXPECT_EQ(StageManager::Income.ExpBuckets[0], 12);
}

// ---- search progress and the boss ----

TEST_F(StageTest, SearchProgressIsCappedAndShownWithoutReachingAHundredEarly) {
    EXPECT_FLOAT_EQ(LoopStage::ProgressOfKill(5, 0, 1), 5);
    // The 20 percent bonus raises 5 to 6, and the factor 1.3 makes it 7.8.
    EXPECT_FLOAT_EQ(LoopStage::ProgressOfKill(5, 20, 1.3f), 1.3f * 6);
    const struct {
        float progress;
        std::int32_t shown;
    } cases[] = {{0, 0}, {-3, 0}, {42.7f, 42}, {99.5f, 99}, {99.999f, 99}, {100, 100}, {130, 100}};
    // The shown number is cut down, not rounded, so 99.999 still reads 99 and 100 appears only at
    // full progress. Values outside 0 to 100 are held at the ends.
    for (const auto& c : cases)
        EXPECT_EQ(LoopStage::ShownProgress(c.progress), c.shown) << c.progress;

    BuildBattle();
    LoopStage::Enter("Forest_1");
    Frames(2);
    // The kill adds at least 3.5, which would make 103; the stored progress itself is capped at
    // 100, not only the number shown.
    BaseStage::MapProgress = 99.5f;
    KillAlive(1);  // worth at least 0.7 x 5
    EXPECT_FLOAT_EQ(BaseStage::MapProgress, 100);
}

TEST_F(StageTest, FullProgressAndThePressedBossButtonBringTheBossAfterTheRunningGroup) {
    bool pressed = false;
    BuildBattle();
    // Reads the local flag each time it is asked, so the test presses the button by setting
    // pressed.
    StageManager::isBossBtnBeTouched = [&] { return pressed; };
    int ready = 0, bossStarts = 0;
    listeners += LoopStage::OnBossReady.Connect([&] { ++ready; });
    listeners += LoopStage::OnBossGroupStart.Connect([&] { ++bossStarts; });
    LoopStage::Enter("Forest_1");
    Frames(1);
    ASSERT_EQ(BaseStage::Current->CurrentGroupIndex, 0);
    RunSeconds(6);  // all three of the group are out
    // Set directly, to reach the boss condition without depending on the varying worth of a kill.
    BaseStage::MapProgress = 100;
    KillAlive(3);  // the group ends with the progress full, the button not pressed
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(BaseStage::Current->CurrentGroupIndex, 0);  // a staff group again
    pressed = true;  // pressed while the staff group runs: the boss waits for its end
    RunSeconds(6);
    // Two of the three die, so the group is still running. The boss must not start until the last
    // one falls, even though both conditions are met.
    KillAlive(2);
    EXPECT_EQ(bossStarts, 0);
    KillAlive(1);
    EXPECT_EQ(bossStarts, 1);
    EXPECT_EQ(BaseStage::Current->CurrentGroupIndex, 1);
    Frames(1);
    auto alive = Alive();
    ASSERT_EQ(alive.size(), 1u);
    EXPECT_TRUE(alive[0]->isBuffed);  // the boss group carries the boss buff
    EXPECT_EQ(alive[0]->maxHp, 1000);
}

TEST_F(StageTest, StaffChoicesAreUniformAndNeverTheBossGroup) {
    // Four staff groups and one boss group make the boss's index 4. The group names below confirm
    // that order before the draws are counted.
    stages[0] =
        StageRow("Forest_1", {"Slime", "1", "0"}, {"Treant", "1", "0"}, {}, {"Wolf", "1", "0"});
    stages[0].MonsterGroup3() = {"Slime", "2", "0"};
    stages[0].MonsterGroup4() = {"Wolf", "2", "0"};
    BuildBattle();
    LoopStage::Enter("Forest_1");
    Frames(1);
    EXPECT_EQ(GroupNames(), (std::vector<std::string>{"Staff", "Staff", "Staff", "Staff", "Boss"}));
    int counts[5] = {};
    // Calls the choice directly and starts no group. Of 4000 draws, 1000 are expected per staff
    // group with a standard deviation of about 27, so a margin of 120 rarely fails by chance yet
    // catches a skewed choice.
    for (int i = 0; i < 4000; ++i) ++counts[BaseStage::Current->ChooseNextGroup()];
    EXPECT_EQ(counts[4], 0);
    for (int g = 0; g < 4; ++g) EXPECT_NEAR(counts[g], 1000, 120) << g;
}

// Without staff groups the boss group takes index 0 and runs from the start. Killing it clears the
// stage although the test neither fills the progress nor sets the boss button.
TEST_F(StageTest, AStageWithOnlyABossGroupRunsItAsItsStaffGroupAndClears) {
    stages[0] = StageRow("Forest_1", {}, {"Treant", "1", "0"});
    BuildBattle();
    std::vector<std::string> clears;
    listeners +=
        BaseStage::OnStageClear.Connect([&](const std::string& id) { clears.push_back(id); });
    LoopStage::Enter("Forest_1");
    Frames(2);
    EXPECT_EQ(GroupNames(), std::vector<std::string>{"Boss"});
    KillAlive(1);
    EXPECT_EQ(clears, std::vector<std::string>{"Forest_1"});
}

// ---- clears ----

TEST_F(StageTest, ABossClearClearsTheStageOnceAndTheFirstClearIsRaisedOnce) {
    for (auto& m : monsters) m.Exp() = 0;  // no level-ups, whose soul would blur the bonus's
    bool pressed = true;
    BuildBattle();
    StageManager::isBossBtnBeTouched = [&] { return pressed; };
    std::vector<std::string> events;
    listeners += BaseStage::OnRedPoint.Connect(
        [&](const std::string& id) { events.push_back("red " + id); });
    listeners += BaseStage::OnNewClearStage.Connect(
        [&](const std::string& id) { events.push_back("new " + id); });
    listeners += BaseStage::OnStageClear.Connect(
        [&](const std::string& id) { events.push_back("clear " + id); });
    listeners += BaseStage::OnStageClearEverytime.Connect(
        [&](const std::string& id) { events.push_back("every " + id); });
    listeners += LoopStage::OnBossCleared.Connect([&] { events.push_back("boss cleared"); });
    listeners +=
        LoopStage::OnClearedStageEntered.Connect([&] { events.push_back("cleared entered"); });
    listeners += LoopStage::OnLastBossCleared.Connect(
        [&](const std::string& id) { events.push_back("last " + id); });
    std::vector<std::string> pages;
    BaseStage::openGo = [&](const std::string& page) { pages.push_back(page); };
    LoopStage::Enter("Forest_1");
    Hero* hero = Hero::Instance.Get();
    // Taken once before both rounds: the total gain must be 20 after the first clear and still 20
    // after the second.
    const std::int32_t soul = hero->Soul();
    for (int clear = 0; clear < 2; ++clear) {
        SCOPED_TRACE(clear);
        Frames(1);
        // Needed in each round, because a clear sets the progress back to 0.
        BaseStage::MapProgress = 100;
        RunSeconds(6);
        KillAlive(3);  // the staff group; the boss group is next
        ASSERT_EQ(BaseStage::Current->CurrentGroupIndex, 1);
        Frames(1);
        // Read after the staff group is dead, so the difference covers the boss's reward and a
        // possible bonus, without the staff group's gold.
        const std::int32_t gold = hero->Gold();
        // Dropped for the same reason: the list should hold what the boss's death raises and
        // nothing earlier.
        events.clear();
        KillAlive(1);
        EXPECT_FLOAT_EQ(BaseStage::MapProgress, 0);
        EXPECT_EQ(BaseStage::Current->CurrentGroupIndex, 0);  // the loop goes on
        if (clear == 0) {
            EXPECT_EQ(events, (std::vector<std::string>{"red Forest_1", "new Forest_1",
                                                        "clear Forest_1", "every Forest_1",
                                                        "boss cleared", "cleared entered"}));
            // The boss's 300 buffed gold (100 x 3) and the first-clear bonus's 300.
            EXPECT_EQ(hero->Gold() - gold, 300 + 300);
            EXPECT_EQ(hero->Soul() - soul, 20);
            EXPECT_EQ(pages, std::vector<std::string>{"StageClearInfo"});
        } else {
            // The "new" and "clear" events are gone, while the red point and the other three
            // repeat. "last" is absent in both rounds, since Forest_1 is not the final stage.
            EXPECT_EQ(events, (std::vector<std::string>{"red Forest_1", "every Forest_1",
                                                        "boss cleared", "cleared entered"}));
            EXPECT_EQ(hero->Gold() - gold, 300);  // no second bonus
            EXPECT_EQ(hero->Soul() - soul, 20);
        }
    }
    EXPECT_TRUE(BaseStage::IsStageCleared("Forest_1"));
    EXPECT_EQ(CounterStore::GetCount("StageBonus_Forest_1"), 1);
    EXPECT_EQ(StageSaveStore::GetLastClearedStage(), "Forest_1");
    // Forest_1 alone opens Forest_2. Bridge_1 stays closed while Forest_2 is uncleared, and an id
    // without a row counts as closed.
    EXPECT_TRUE(LoopStage::IsPreStagesCleared("Forest_2"));
    EXPECT_FALSE(LoopStage::IsPreStagesCleared("Bridge_1"));
    EXPECT_FALSE(LoopStage::IsPreStagesCleared("Nowhere_1"));
    // An area does not count as cleared while one of its stages is open, here Forest_2.
    EXPECT_EQ(LoopStage::GetClearedAreas(), 0);
}

TEST_F(StageTest, TheLastStageOfTheLastAreaRaisesTheLastBossOnEveryClear) {
    // With just a boss group, a single kill clears the stage, which keeps each round short.
    stages[2] = StageRow("Bridge_1", {}, {"Treant", "1", "0"});
    BuildBattle();
    EXPECT_EQ(LoopStage::LastStageId(), "Bridge_1");
    int last = 0;
    listeners += LoopStage::OnLastBossCleared.Connect([&](const std::string&) { ++last; });
    LoopStage::Enter("Bridge_1");
    // The second round shows that this event, unlike the first-clear ones, is raised again for a
    // stage already cleared.
    for (int i = 1; i <= 2; ++i) {
        Frames(1);
        KillAlive(1);
        EXPECT_EQ(last, i);
    }
}

// ---- the hero's death ----

TEST_F(StageTest, TheHerosDeathRecoversAfterTwoAndAHalfSecondsWithTheLiveListEmpty) {
    BuildBattle();
    LoopStage::Enter("Forest_1");
    Frames(1);
    RunSeconds(6);
    ASSERT_EQ(LiveCount(), 3u);
    BaseStage::MapProgress = 80;
    int died = 0, restarted = 0, recovered = 0;
    listeners += LoopStage::OnHeroDie.Connect([&](Hero*) { ++died; });
    listeners += LoopStage::OnRestart.Connect([&] { ++restarted; });
    listeners += LoopStage::OnHeroRecovered.Connect([&] { ++recovered; });
    Hero* hero = Hero::Instance.Get();
    // Gives the recovery something to remove; the value must be 0 again afterwards.
    hero->dot = 40;
    // Writing zero hit points is enough to raise the death, without an attacker.
    hero->SetHp(0);
    EXPECT_EQ(died, 1);
    // 2.4 seconds and then 0.15 more bracket the delay of 2.5. Until then the old monsters stay in
    // the live list.
    RunSeconds(2.4);
    EXPECT_EQ(recovered, 0);
    EXPECT_EQ(LiveCount(), 3u);
    // Collect the old monsters' handles to see them go.
    std::vector<engine::Ref<Monster>> old;
    for (Monster* m : StageManager::Monsters()) old.emplace_back(m);
    std::vector<Monster*> removed;
    // Connected just before the recovery, so that the removals recorded are the recovery's own;
    // each old monster must appear exactly once.
    listeners += Monster::OnMonsterRemoved.Connect([&](Monster* m) { removed.push_back(m); });
    RunSeconds(0.15);
    EXPECT_EQ(recovered, 1);
    EXPECT_EQ(restarted, 1);
    EXPECT_EQ(hero->Hp(), hero->MaxHp());
    EXPECT_EQ(hero->dot, 0);
    EXPECT_FLOAT_EQ(BaseStage::MapProgress, 0);
    // The old monsters left the field for their pools (the next group may take them again, in
    // a new life) and the live list; a fresh group has begun.
    for (const auto& m : old) EXPECT_EQ(std::count(removed.begin(), removed.end(), m.Get()), 1);
    // A listed monster may be an old object taken from its pool again, so being active and at full
    // hit points is what proves its new life.
    for (Monster* m : StageManager::Monsters()) {
        EXPECT_TRUE(m->gameObject()->activeInHierarchy());
        EXPECT_EQ(m->Hp(), m->MaxHp());
    }
    Frames(1);
    EXPECT_EQ(LiveCount(), 2u);
    EXPECT_EQ(BaseStage::Current->KillCount, 0);
}

TEST_F(StageTest, AMonsterDestroyedByAnyoneLeavesTheLiveList) {
    BuildBattle();
    LoopStage::Enter("Forest_1");
    Frames(2);
    ASSERT_EQ(LiveCount(), 2u);
    // Destroys the object directly, bypassing damage and death, so the list cannot rely on a kill
    // to drop its entry.
    engine::Destroy(StageManager::Monsters().front()->gameObject());
    // The list is checked after a frame has passed, once the destruction has been carried out.
    Frames(1);
    EXPECT_EQ(LiveCount(), 1u);
}

// ---- the stage store ----

TEST_F(StageTest, ProgressIsSavedAndAStageEnteredAfterARestartIsTheSavedOne) {
    BuildBattle();
    LoopStage::Enter("Forest_1");
    Frames(1);
    BaseStage::Current->ClearCurrentStage();  // saves "Clear stage"
    // The cleared stage and the current one differ on purpose, so the checks after the restart can
    // tell the two saved values apart.
    LoopStage::Enter("Forest_2");
    StageSaveStore::SaveCurrentStage();
    ASSERT_TRUE(SaveManager::Save("test"));

    // A restart: the process's state is gone, the save file stays.
    engine::StaticState::ResetAll();
    // The reset also drops the services and the test's clocks, so they are installed again before
    // the battle is built.
    InstallHeroServices();
    engine::Clock::SetWallClock([this] { return wallNow; });
    engine::Clock::SetSteadyClock([this] { return realNow; });
    BuildBattle();
    EXPECT_TRUE(BaseStage::IsStageCleared("Forest_1"));
    EXPECT_FALSE(BaseStage::IsStageCleared("Forest_2"));
    // The argument true asks for the first stage regardless of the save; false follows the saved
    // one.
    EXPECT_EQ(BattleScene::StartStageId(false), "Forest_2");
    EXPECT_EQ(BattleScene::StartStageId(true), "Forest_1");
    LoopStage::Enter(BattleScene::StartStageId(false));
    EXPECT_EQ(BaseStage::CurrentStageId(), "Forest_2");
    EXPECT_EQ(StageManager::GetRecentStage(), "Forest_2");
    // A saved stage the tables no longer have starts the first stage.
    SaveManager::data().Save(StageSaveStore::kCurrentKey, std::string("Gone_4"));
    EXPECT_EQ(BattleScene::StartStageId(false), "Forest_1");
}

TEST_F(StageTest, TheSavesRepairOfTheClearedSetReachesTheStage) {
    BuildBattle();
    BaseStage::ReplaceClearedStages({"Forest_1"});
    // Checked before use because the next line calls it. It links the save's repair to the stage
    // code, which this test reaches without naming it.
    ASSERT_TRUE(SaveManager::clearedStagesWriter);
    SaveManager::clearedStagesWriter(engine::OrderedSet<std::string>{"Forest_1", "Forest_2"});
    // The repaired set must arrive in both places: the set held in memory and the stored one.
    EXPECT_TRUE(BaseStage::IsStageCleared("Forest_2"));
    EXPECT_TRUE(StageSaveStore::LoadClearedStages().Contains("Forest_2"));
}

// ---- templates ----

TEST_F(StageTest, StageTemplatesAreBuiltFromTheTablesAndTheAreaBackgrounds) {
    BuildBattle();
    // Goes through the resources and not the builder, so the registered prefix and its table check
    // are tested too.
    engine::GameObject* loop = engine::Resources::Load("Prefabs/Stages/Loop/Bridge_1");
    ASSERT_NE(loop, nullptr);
    EXPECT_NE(loop->GetComponent<LoopStage>(), nullptr);
    // The picture is on a child of the stage, so the search has to include children.
    auto* sr = loop->GetComponentInChildren<engine::SpriteRenderer>(true);
    ASSERT_NE(sr, nullptr);
    // Pixels divided by pixels per unit must give 1.9 units, the width on which the fitting tests
    // base their numbers.
    EXPECT_NEAR(sr->sprite->Width() / sr->sprite->pixelsPerUnit, 1.9f, 1e-3f);
    EXPECT_EQ(StageTemplates::BackgroundOf("Bridge"), "Stages/Bridge");
    // A missing row yields null and no exception; turning that into a load error is left to the
    // stage host.
    EXPECT_EQ(engine::Resources::Load("Prefabs/Stages/Loop/Nowhere_1"), nullptr);
    // The exception stage's template waits for its kind.
    engine::GameObject* ex = engine::Resources::Load("Prefabs/Stages/Exception/Forest_Ex");
    ASSERT_NE(ex, nullptr);
    // No hook is installed in this test, so the template has its picture and music but no stage
    // component.
    EXPECT_EQ(ex->GetComponent<BaseStage>(), nullptr);
    EXPECT_EQ(engine::Resources::Load("Prefabs/Stages/Exception/Nowhere_Ex"), nullptr);
}

TEST_F(StageTest, AStageTemplateWithoutAStageKindIsLoggedAndLeftUnfitted) {
    BuildBattle();
    int switched = 0;
    listeners += StageManager::OnStageSwitched.Connect([&] { ++switched; });
    // Unlike the refused stages above, this load does not throw: the problem is logged and no
    // switch is announced.
    StageManager::LoadStage("Prefabs/Stages/Exception/Forest_Ex");
    EXPECT_EQ(switched, 0);
    bool logged = false;
    for (const auto& e : Errors()) logged |= e.find("没有挂载BaseStage脚本。") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace ashvale

namespace ashvale {
namespace {

// The first stage of the game's own tables and art, built by the entry point start-up uses:
// the hero and the first group on the forest background. The frame is written to
// "stage_first.png" among the contact sheets.
class FirstStageTest : public testing::BattleFixture {};

TEST_F(FirstStageTest, TheFirstStageShowsTheHeroAndItsMonsters) {
    PublishDefaultTables();
    const auto battle = BattleScene::BuildAndEnter(true);
    ASSERT_NE(battle.hero, nullptr);
    EXPECT_EQ(BaseStage::CurrentStageId(), "Forest_1");
    RunSeconds(4);
    EXPECT_FALSE(StageManager::Monsters().empty());
    // Every live monster stands on the ground between the walls.
    const float groundY = battle.stageRoot->position().y - 0.245f * 1.9f * 2.025f;
    // The ground lies 0.245 x 1.9 x 2.025, about 0.94, below the stage root. The side limit of
    // 1.93 is just over the walls' 1.92375, so a monster touching a wall still passes.
    for (Monster* m : StageManager::Monsters()) {
        const auto p = m->transform()->position();
        EXPECT_GT(p.y, groundY - 0.05f) << m->gameObject()->name;
        EXPECT_LT(p.y, groundY + 0.6f) << m->gameObject()->name;
        EXPECT_GT(p.x, 540 - 1.93f);
        EXPECT_LT(p.x, 540 + 1.93f);
        EXPECT_TRUE(m->GetComponent<CharacterSprite>()->IsOnGround());
    }
    EXPECT_TRUE(battle.hero->GetComponent<CharacterSprite>()->IsOnGround());
    EXPECT_GT(battle.hero->transform()->position().y, groundY);
    engine::SdlRenderer renderer(1080, 1920);
    // The renderer is a local, so it is attached for a single frame and detached before it goes
    // out of scope.
    engine::Graphics::SetRenderer(&renderer);
    Frames(1);
    engine::Graphics::SetRenderer(nullptr);
    ASSERT_TRUE(engine::testing::SaveSheet(renderer, "stage_first.png"));
}

// A crowd of thirty monsters of the forest, topped up as they die, with their own knock-backs,
// against a level-30 hero with all four skills (kept alive): the hero keeps fighting on the
// ground, and no character or bar ever goes above the field the player sees, under the header.
class CrowdTest : public testing::BattleFixture {};

TEST_F(CrowdTest, TheHeroKeepsFightingACrowdAndEveryoneStaysUnderTheHeader) {
    PublishDefaultTables();
    // Installed before the battle is built, so the skills the hero masters below are there to be
    // found.
    SkillTemplates::Install();
    const auto battle = BattleScene::BuildAndEnter(true);
    ASSERT_NE(battle.hero, nullptr);
    Frames(1);  // the hero starts
    Hero* hero = battle.hero;
    for (const char* key : {"mee2", "ball1", "ball2"}) hero->MasterSkill(key);
    // Writes the level into the model without earning it. The hit points are then filled up to the
    // maximum that goes with the new level.
    hero->model().experience.Level = 30;
    hero->SetHp(hero->MaxHp());
    std::vector<MonsterSpawn*> slots;
    for (const char* key : {"Slime", "Wolf", "Mushroom"}) {
        auto* slot =
            engine::GameObject::Create(std::string("Crowd ") + key)->AddComponent<MonsterSpawn>();
        // These spawners are separate from the stage's groups, so the crowd's size does not depend
        // on the stage's timers.
        slot->monsterTemplate = engine::Resources::Load(BattleTemplates::MonsterPath(key));
        slot->count = 1;
        slots.push_back(slot);
    }
    int uses = 0;
    auto used = AttackState::OnSkillUsed.Connect([&](const std::string& skill) {
        // rfind with position 0 tests for a prefix. Counting just these names keeps other skills
        // raised through the same event out of the total.
        if (skill.rfind("Melee Attack", 0) == 0 || skill.rfind("Magic Bullet", 0) == 0) ++uses;
    });

    constexpr int kWindows = 12, kWindowFrames = 600;  // twelve windows of ten seconds
    int next = 0, quietWindows = 0, framesAbove = 0;
    std::string highest;
    for (int w = 0; w < kWindows; ++w) {
        const int before = uses;
        for (int f = 0; f < kWindowFrames; ++f) {
            // At most one spawn per frame, taking the three kinds in turn, so a gap left by
            // several deaths closes over several frames.
            if (StageManager::Monsters().size() < 30)
                slots[static_cast<std::size_t>(next++) % slots.size()]->Spawn();
            if (hero->Hp() < hero->MaxHp() / 2) hero->SetHp(hero->MaxHp());
            Frames(1);
            const float top = StageManager::FieldTop() + 1e-3f;
            bool above = false;
            for (CharacterSprite* view : CharacterSprite::All()) {
                // Inactive and dead characters are left out, as the rule concerns those still
                // fighting on the field.
                if (!view->gameObject()->activeInHierarchy() || view->IsDead()) continue;
                if (StageManager::TopOf(*view->gameObject()) > top) {
                    above = true;
                    highest = view->gameObject()->name;
                }
            }
            // Counts frames, not characters: several of them too high in the same frame add one.
            framesAbove += above;
        }
        // Judged window by window, because a grand total would hide a hero who fought at first and
        // then stood still for ten seconds.
        quietWindows += uses == before;
    }
    EXPECT_EQ(quietWindows, 0) << uses << " skill uses in " << kWindows * 10 << " s";
    EXPECT_EQ(framesAbove, 0) << "last seen above the field: " << highest;
}

// A character that fell through the ground is dropped in again from above the ground, and that
// too happens under the header, where the player sees it.
TEST_F(CrowdTest, ACharacterThatFellThroughTheGroundDropsInUnderTheHeader) {
    PublishDefaultTables();
    BattleScene::BuildAndEnter(true);
    RunSeconds(2);
    ASSERT_FALSE(StageManager::Monsters().empty());
    Monster* m = StageManager::Monsters().front();
    engine::Transform* t = m->transform();
    // One unit past the fall limit, with the depth kept, so the next update has to treat the
    // monster as fallen.
    t->SetLocalPosition({0, CharacterSprite::kFallLimitY - 1, t->localPosition().z});
    Frames(1);
    // One frame is enough to bring it back above the limit; its top must not pass the field's top,
    // apart from a small rounding margin.
    EXPECT_GT(t->localPosition().y, CharacterSprite::kFallLimitY);
    EXPECT_LE(StageManager::TopOf(*m->gameObject()), StageManager::FieldTop() + 1e-3f);
}

// Each boss of the game's stages, called by the boss button: grown by its buff, it still drops in
// and stands where the player sees all of it and its bar, under the header.
struct BossCase {
    const char* stage;
    const char* boss;
};

class BossInFieldTest : public testing::BattleFixture,
                        public ::testing::WithParamInterface<BossCase> {};

TEST_P(BossInFieldTest, TheBossAndItsBarStayUnderTheHeader) {
    const BossCase& c = GetParam();
    PublishDefaultTables();
    BattleScene::BuildAndEnter(true);
    // The battle opens on the first stage and then moves to the one under test, so the case runs
    // through an ordinary stage change.
    LoopStage::Enter(c.stage);
    Frames(2);
    BaseStage::MapProgress = 100;
    StageManager::isBossBtnBeTouched = [] { return true; };
    ASSERT_NE(BaseStage::Current.Get(), nullptr);
    // With the progress full and the button reported as pressed, asking for the next group brings
    // the boss at once, without killing the staff group first.
    BaseStage::Current->SpawnNextEnemyGroup();
    Monster* boss = nullptr;
    // Waits up to five frames for the spawn. Staff monsters may still be alive, so the boss is
    // recognised by its buff and its name is checked afterwards.
    for (int i = 0; i < 5 && !boss; ++i) {
        Frames(1);
        for (Monster* m : StageManager::Monsters())
            if (m->isBuffed) boss = m;
    }
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->gameObject()->name, c.boss);
    // Starts far below any real height, so the first measurement replaces it.
    float highest = -1e9f;
    // Three seconds at 60 frames per second. Measuring before each frame includes the position at
    // which the boss appears, the highest part of its drop.
    for (int f = 0; f < 180; ++f) {
        highest =
            std::max(highest, StageManager::TopOf(*boss->gameObject()) - StageManager::FieldTop());
        Frames(1);
    }
    EXPECT_LE(highest, 1e-3f) << "the boss's top above the field's";
    EXPECT_TRUE(boss->GetComponent<CharacterSprite>()->IsOnGround());
}

// The boss's name becomes the test's suffix. Such names must be unique and made of letters, digits
// or underscores, which a new case has to respect as well.
INSTANTIATE_TEST_SUITE_P(Stages, BossInFieldTest,
                         ::testing::Values(BossCase{"Forest_1", "Treant"},
                                           BossCase{"Bridge_1", "BanditChief"},
                                           BossCase{"Relic_1", "Guardian"}),
                         [](const auto& info) { return std::string(info.param.boss); });

}  // namespace
}  // namespace ashvale
