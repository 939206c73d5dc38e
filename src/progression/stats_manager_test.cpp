/*
 * Checks the statistics counters against a table of 65 made-up rows: how each row type combines
 * values, which counters a handler or an area's event feeds, and when the counters reach the save
 * document. SetUp fills the tables, a test may add rows or items of its own, and Start then
 * publishes them and runs StatsManager::Begin, so whatever the start needs must be in place before
 * it. The counters and events are static, so calls within one test add to the same totals and the
 * expected values depend on their order.
 */
#include "progression/stats_manager.h"

#include <gtest/gtest.h>

#include <functional>

#include "battle/base_stage.h"
#include "battle/character.h"
#include "battle/character_state.h"
#include "battle/exception_stages.h"
#include "battle/hero.h"
#include "battle/rebirth.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/log_base.h"
#include "features/stats_sources.h"
#include "foundation/game/game_manager.h"
#include "foundation/save/general_save_store.h"
#include "skills/active_skill_show.h"
#include "skills/skill_tree_model.h"
#include "village/equip_item_model.h"
#include "village/equipment_manager.h"
#include "village/scroll_model.h"
#include "village/spirit_model.h"
#include "village/testing/village_fixture.h"

namespace ashvale {
namespace {

class StatsTest : public testing::VillageFixture {
  protected:
    void SetUp() override {
        VillageFixture::SetUp();
        for (int i = 1; i <= 65; ++i) {
            StatsData row;
            row.Key() = "Stats_" + std::to_string(i);
            // The rows that keep the larger value are 25, 26 and 30 to 44, 17 in all; the other 48
            // add up. For Stats_26, levels 14 and then 3 leave 14, where a total would show 17.
            const bool biggest = i == 25 || i == 26 || (i >= 30 && i <= 44);
            row.Type() = biggest ? "Biggest" : "GrandTotal";
            tables->config.stats.dataArray.push_back(row);
        }
        // The part after the dash is the level a win reports, so Mist-7 gives 7, while Deep-Mist-7
        // splits into three parts and gives none. push_back copies ex, so the same object can be
        // refilled for the second row.
        ExceptionStageData ex;
        ex.ExceptionStageKey() = "Forest_Ex";
        ex.ExceptionStageName() = "Mist-7";
        tables->config.exceptionStage.dataArray.push_back(ex);
        ex.ExceptionStageKey() = "Relic_Ex";
        ex.ExceptionStageName() = "Deep-Mist-7";
        tables->config.exceptionStage.dataArray.push_back(ex);
    }
    // Publishes before Begin, because Begin loads the counters by the table's keys. The count is
    // zeroed and the listener connected only afterwards, so updates raised while starting are left
    // out.
    void Start() {
        Publish();
        StatsManager::Begin(&ConnectStatsSources);
        updates = 0;
        listener = StatsManager::OnUpdate.Connect([this] { ++updates; });
    }
    static std::int32_t Stat(int i) { return StatsManager::Get("Stats_" + std::to_string(i)); }
    // Looks in the save document and not in the live counters, so it tells whether a counter has
    // been written.
    static bool Stored(int i) {
        const auto stored = GeneralSaveStore::Stats();
        return stored.count("Stats_" + std::to_string(i)) > 0;
    }
    int updates = 0;
    // The callback captures this, so the connection must not outlive the fixture; as a member it
    // goes with it.
    engine::ScopedConnection listener;
};

// Begin puts all 65 table keys into memory but leaves the document without a Stats entry: starting
// a new game is not a change to save.
TEST_F(StatsTest, ANewGameStartsEveryCounterAtZero) {
    Start();
    EXPECT_EQ(StatsManager::CurrentStats().size(), 65u);
    EXPECT_EQ(Stat(28), 0);
    EXPECT_FALSE(SaveManager::data().KeyExists("Stats"));
}

// The first 12 beats 0 and reports once. Another 12 and a 3 change nothing, so the count stays at
// 1 until a counter of the other type is touched.
TEST_F(StatsTest, BiggestKeepsTheLargerAndReportsOnlyAChange) {
    Start();
    StatsManager::AddStat("Stats_26", 12);
    EXPECT_EQ(updates, 1);
    StatsManager::AddStat("Stats_26", 12);
    StatsManager::AddStat("Stats_26", 3);
    EXPECT_EQ(Stat(26), 12);
    EXPECT_EQ(updates, 1);
    StatsManager::AddStat("Stats_4", 0);  // a total given 0 still reports
    EXPECT_EQ(updates, 2);
}

TEST_F(StatsTest, ChangesReachTheSaveDocumentOnlyWhenTheGameSaves) {
    Start();
    StatsManager::UpdatePhysicalDamage(10);
    StatsManager::OnEnemyDieAction("Slime", "Beast");
    EXPECT_FALSE(SaveManager::data().KeyExists("Stats"));  // a hit serialises nothing
    StatsManager::StoreStats();
    EXPECT_EQ(GeneralSaveStore::Stats().at("Stats_13"), 10);
    EXPECT_EQ(GeneralSaveStore::Stats().at("Stats_9"), 1);
    // Nothing changed since: the document is not rewritten.
    SaveManager::data().Save("Stats", GeneralSaveStore::Dictionary{{"Stats_9", 5}});
    // The planted dictionary has one entry while memory holds 65 counters, so a second write would
    // show as a size of 65 instead of 1.
    StatsManager::StoreStats();
    EXPECT_EQ(GeneralSaveStore::Stats().size(), 1u);
}

TEST_F(StatsTest, CountersSaturateWithinTheirRange) {
    Start();
    StatsManager::AddStat("Stats_4", StatsManager::kMaxValue);
    StatsManager::AddStat("Stats_4", 1);
    EXPECT_EQ(Stat(4), StatsManager::kMaxValue);
    // The value fits an int32_t but is above kMaxValue, so the first call already stops at
    // 999'999'999. The second call's sum is 2'999'999'999, which 32 bits cannot hold, so it has to
    // be limited without overflowing.
    StatsManager::AddStat("Stats_5", 2'000'000'000);
    StatsManager::AddStat("Stats_5", 2'000'000'000);  // the sum passes the 32-bit range
    EXPECT_EQ(Stat(5), StatsManager::kMaxValue);
    StatsManager::AddStat("Stats_6", 5);
    StatsManager::AddStat("Stats_6", -9);  // never below 0
    EXPECT_EQ(Stat(6), 0);
}

TEST_F(StatsTest, AKeyWithoutARowThrows) {
    Start();
    EXPECT_THROW(StatsManager::AddStat("Stats_99", 1), std::invalid_argument);
    // The row changes after Start and the next call must already see it, so the type cannot be
    // remembered from the start. Element 0 is the row of Stats_1.
    tables->config.stats.dataArray[0].Type() = "Sum";
    EXPECT_THROW(StatsManager::AddStat("Stats_1", 1), std::invalid_argument);
}

TEST_F(StatsTest, SpiritTotalsMoveToTheGivenNumbers) {
    Start();
    StatsManager::AddStat("Stats_51", 7);
    StatsManager::AddStat("Stats_52", 2);
    StatsManager::AddStat("Stats_53", 1);
    // These three rows are totals, so plainly adding 5, 2 and 0 would give 12, 4 and 1. Each
    // counter has to move to the given number instead, here by -2, 0 and -1.
    StatsManager::UpdateSpirit(5, 2, 0);
    EXPECT_EQ(Stat(51), 5);
    EXPECT_EQ(Stat(52), 2);
    EXPECT_EQ(Stat(53), 0);
}

TEST_F(StatsTest, DamageReachesItsCounters) {
    Start();
    StatsManager::UpdatePhysicalDamage(10);
    StatsManager::UpdateMagicalDamage(20);
    StatsManager::UpdateCriticalDamage(30);
    StatsManager::UpdateDotDamage(4);
    StatsManager::UpdateDirectDamage(5);
    StatsManager::UpdateHpAbsorb(6);
    // Stats_13 takes the three kinds of hit, 10 + 20 + 30 = 60. Stats_14 also takes the damage
    // over time and the direct damage, 60 + 4 + 5 = 69. The absorbed 6 is in neither sum.
    const std::pair<int, int> want[] = {{13, 60}, {14, 69}, {15, 10}, {16, 20},
                                        {17, 30}, {56, 5},  {57, 4},  {11, 6}};
    for (auto [key, value] : want) EXPECT_EQ(Stat(key), value) << "Stats_" << key;
}

TEST_F(StatsTest, BattleHandlersCountWhatTheirEventsSay) {
    Start();
    StatsManager::OnMiss("Hero");
    StatsManager::OnMiss("Slime");
    StatsManager::OnDieString("Slime");
    StatsManager::OnDieString("Hero");
    StatsManager::OnSkillUsed("Melee Attack Asl 2");
    StatsManager::OnSkillUsed("Magic Bullet Asl");
    StatsManager::OnSkillUsed("Bite");
    StatsManager::OnSkillLearned();
    StatsManager::OnReborn();
    StatsManager::OnLevelUpInt(14);
    StatsManager::OnLevelUpInt(3);
    StatsManager::OnGetAtk(120);
    StatsManager::OnGetAtk(80);
    StatsManager::OnExStageWin("Forest_Ex");
    StatsManager::OnExStageWin("Relic_Ex");  // three parts: no level
    StatsManager::OnCompromise(CompromiseMode::Evolution);
    // The name decides for misses and deaths: Hero counts, Slime does not. A skill's name picks
    // its counter, so the melee name ending in 2 goes to 19 and not 18, and Bite matches none of
    // the four. One learned skill feeds both 8 and 29. Both stage wins count in 23, but only
    // Forest_Ex has a level for 25.
    const std::pair<int, int> want[] = {{10, 1},   {12, 1}, {18, 0}, {19, 1}, {20, 1},
                                        {21, 0},   {8, 1},  {29, 1}, {28, 1}, {26, 14},
                                        {30, 120}, {23, 2}, {25, 7}, {54, 0}, {55, 1}};
    for (auto [key, value] : want) EXPECT_EQ(Stat(key), value) << "Stats_" << key;
}

TEST_F(StatsTest, TheBattlesEventsReachTheirCounters) {
    Start();
    // Each case raises an area's own event instead of calling the handler, so a connection left
    // out of ConnectStatsSources fails here. The value is the counter's total after the case, not
    // its increase: the cases share one run, so Slime's death, coming after Hero's, still expects
    // 1.
    struct Case {
        std::function<void()> raise;
        int key;
        std::int32_t value;
    };
    const Case cases[] = {
        {[] { Character::OnDieString.Invoke("Hero"); }, 12, 1},
        {[] { Character::OnDieString.Invoke("Slime"); }, 12, 1},
        {[] { Character::OnGetHpRec.Invoke(40); }, 40, 40},
        {[] { Character::OnDotDamage.Invoke(9); }, 57, 9},
        {[] { Hero::OnGoldReduce.Invoke(300); }, 4, 300},
        {[] { Hero::OnSoulReduce.Invoke(20); }, 5, 20},
        {[] { Hero::OnCrystalReduce.Invoke(7); }, 6, 7},
        {[] { Hero::OnLevelUpInt.Invoke(12); }, 26, 12},
        {[] { Hero::OnAddExpInt.Invoke(55); }, 27, 55},
        {[] { Hero::OnGetAtk.Invoke(101); }, 30, 101},
        {[] { Hero::OnGetMag.Invoke(102); }, 31, 102},
        {[] { Hero::OnGetDef.Invoke(103); }, 32, 103},
        {[] { Hero::OnGetMad.Invoke(104); }, 33, 104},
        {[] { Hero::OnGetCrt.Invoke(105); }, 34, 105},
        {[] { Hero::OnGetAmr.Invoke(106); }, 35, 106},
        {[] { Hero::OnGetPen.Invoke(107); }, 36, 107},
        {[] { Hero::OnGetHit.Invoke(108); }, 37, 108},
        {[] { Hero::OnGetAvd.Invoke(109); }, 38, 109},
        {[] { Hero::OnGetRes.Invoke(110); }, 39, 110},
        {[] { Hero::OnGetCdRed.Invoke(11); }, 41, 11},
        {[] { GameManager::OnGameStart.Invoke(); }, 2, 1},
        {[] { ExStage::OnLeavesUsed.Invoke(3); }, 7, 3},
        {[] { BattleSkillTree::OnSkillLearned.Invoke("mee2"); }, 8, 1},
        {[] { BaseStage::OnEnemyDieAction.Invoke("Slime", "Beast"); }, 9, 1},
        {[] { ActiveSkillShow::OnMiss.Invoke("Hero"); }, 10, 1},
        {[] { ActiveSkillShow::OnMiss.Invoke("Slime"); }, 10, 1},
        {[] { AttackState::OnSkillUsed.Invoke("Melee Attack Asl"); }, 18, 1},
        {[] { AttackState::OnSkillUsed.Invoke("Magic Bullet Asl 2"); }, 21, 1},
        {[] { ExStage::OnExStageEnter.Invoke(); }, 22, 1},
        {[] { ExStage::OnExStageWin.Invoke("Forest_Ex"); }, 25, 7},
        {[] { ExStage::OnExStageLose.Invoke(); }, 24, 1},
        {[] { Rebirth::OnReborn.Invoke(); }, 28, 1},
    };
    for (const Case& c : cases) {
        c.raise();
        EXPECT_EQ(Stat(c.key), c.value) << "Stats_" << c.key;
    }
    EXPECT_EQ(Stat(14), 9);  // the damage over time is also damage in all
    EXPECT_EQ(Stat(23), 1);  // the win before its level
    EXPECT_EQ(Stat(29), 1);  // the learned skill's second counter
}

TEST_F(StatsTest, ATickOnAMonsterIsCountedAndOneOnTheHeroIsNot) {
    Start();
    // Both targets have the same fixed stats and differ only in object name and tick size, so the
    // name is what separates them. If the hero's tick counted too, Stats_57 would be 56.
    struct Target : Character {
        std::int32_t HpRec() override { return 0; }
        std::int32_t MaxHp() override { return 100; }
        std::int32_t Hit() override { return 0; }
        std::int32_t Avd() override { return 0; }
        std::int32_t CdRed() override { return 0; }
        std::int32_t Res() override { return 0; }
    };
    auto* monster = engine::GameObject::Create("Slime")->AddComponent<Target>();
    auto* hero = engine::GameObject::Create("Hero")->AddComponent<Target>();
    engine::Engine::Step(0.1);
    monster->dot = 6;
    monster->DotTick();
    hero->dot = 50;
    hero->DotTick();
    EXPECT_EQ(Stat(57), 6);
}

TEST_F(StatsTest, NothingCountsBeforeTheStart) {
    Publish();
    // Calls made before Begin are dropped, not kept for later: Stats_14 must not turn into 50 once
    // the manager starts.
    StatsManager::UpdateDirectDamage(50);
    StatsManager::OnReborn();
    StatsManager::Begin(&ConnectStatsSources);
    EXPECT_EQ(Stat(14), 0);
    EXPECT_EQ(Stat(28), 0);
}

TEST_F(StatsTest, DirectWritesReportNothingAndAreSavedWithTheRest) {
    Start();
    // This handler changes its counter without raising OnUpdate. It must still mark the counters
    // as changed, or StoreStats would skip the write and the 6 would be missing from the document.
    StatsManager::OnGetReward(6);
    EXPECT_EQ(Stat(3), 6);
    EXPECT_EQ(updates, 0);
    StatsManager::StoreStats();
    EXPECT_TRUE(Stored(3));
}

TEST_F(StatsTest, EquipmentEventsCountPerKindThenInAll) {
    AddItem("wp-a");
    AddItem("am-a", ItemType::Armor);
    Start();
    EquipmentManager::Models();
    auto& weapon = *EquipmentManager::Instance().GetModels("wp-a");
    auto& armour = *EquipmentManager::Instance().GetModels("am-a");
    std::vector<std::string> order;
    // Notes the order in which the three counters first leave 0. The listener runs again on later
    // updates, so the search keeps a counter from being listed twice.
    auto c = StatsManager::OnUpdate.Connect([&] {
        for (int k : {46, 47, 48}) {
            if (Stat(k) > 0 &&
                std::find(order.begin(), order.end(), std::to_string(k)) == order.end())
                order.push_back(std::to_string(k));
        }
    });
    armour.LvUp();
    armour.ReBuild(false, false, false);
    weapon.LvUp();
    weapon.LvUp();
    weapon.ReBuild(false, false, false);
    weapon.ReRare(true, 1.0f);
    weapon.ReEf(false, false, false, false);
    EXPECT_EQ(order, (std::vector<std::string>{"48", "46", "47"}));
    // Stats_42 and Stats_43 keep the highest level, 2 for the weapon and 1 for the armour, while
    // Stats_46 adds up the weapon's two level-ups. Stats_64 is listed to show that none of these
    // actions touches it.
    const std::pair<int, int> want[] = {{42, 2}, {43, 1}, {46, 2}, {47, 1}, {48, 1},
                                        {58, 1}, {59, 1}, {62, 1}, {63, 1}, {64, 0}};
    for (auto [key, value] : want) EXPECT_EQ(Stat(key), value) << "Stats_" << key;
}

TEST_F(StatsTest, SpiritsAndScrollsAreCounted) {
    AddSpiritTables();
    ItemData scroll;
    scroll.Key() = "sc-a";
    scroll.ITEMTYPE() = ItemType::Scroll;
    scroll.UgGold() = "0";
    scroll.UgTime() = "1";
    tables->config.item.dataArray.push_back(scroll);
    Start();
    for (int i = 0; i < 5; ++i) SpiritModel::Create("Forest-1", "", i);
    EXPECT_EQ(Stat(50), 5);
    // The test does not fix how many lines each spirit gets, so it checks only that the three
    // counters by line number add up to the five spirits.
    EXPECT_EQ(Stat(51) + Stat(52) + Stat(53), 5);
    auto& s = *ScrollManager::Models().front();
    ASSERT_TRUE(s.StartInterpret());
    PassTrusted(60);
    EXPECT_TRUE(s.CheckFinished());
    EXPECT_EQ(Stat(45), 1);
}

// StoreStats has to come before Save, since the counters reach the document only through it.
// Stats_2 was never raised and must come back as 0.
TEST_F(StatsTest, CountersSaveAndLoad) {
    Start();
    StatsManager::OnReborn();
    StatsManager::AddStat("Stats_9", 41);
    StatsManager::StoreStats();  // the game's collection before the write
    SaveManager::Save("test");
    SaveManager::Reset();
    StatsManager::LoadStats();
    EXPECT_EQ(Stat(28), 1);
    EXPECT_EQ(Stat(9), 41);
    EXPECT_EQ(Stat(2), 0);
}

TEST_F(StatsTest, BadStoredCountersAreRepairedWithOneWarning) {
    Publish();
    // The stored list mixes several faults: -4 becomes 0, 5000000000 is cut to kMaxValue, and a
    // text value becomes 0. The sound 8 beside them must survive, and all the faults together may
    // log only one warning.
    SaveManager::data().SetRaw(
        "Stats", "Dictionary<string,int>",
        engine::SaveJson::parse(R"([["Stats_9", -4], ["Stats_10", 5000000000],
                                   ["Stats_11", "many"], [3, 1], ["Stats_12", 8], ["Old_1", 2]])"));
    StatsManager::LoadStats();
    EXPECT_EQ(Stat(9), 0);
    EXPECT_EQ(Stat(10), StatsManager::kMaxValue);
    EXPECT_EQ(Stat(11), 0);
    EXPECT_EQ(Stat(12), 8);
    EXPECT_EQ(StatsManager::Get("Old_1"), 2);  // a retired key stays
    int warnings = 0;
    for (const auto& l : engine::Log::Recent())
        warnings +=
            l.type == engine::LogType::Warning && l.message.find("'Stats'") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(GeneralSaveStore::Stats().at("Stats_10"), StatsManager::kMaxValue);

    // Here the whole entry has the wrong type. The load must begin again from 0 instead of keeping
    // the 8 still in memory, and leave the document holding a dictionary again.
    SaveManager::data().Save("Stats", std::string("lost"));
    StatsManager::LoadStats();
    EXPECT_EQ(Stat(12), 0);
    EXPECT_EQ(SaveManager::data().TypeOf("Stats"), "Dictionary<string,int>");
}

TEST_F(StatsTest, TheComponentTicksPlayedSeconds) {
    Publish();
    auto* go = engine::GameObject::Create("Stats");
    go->AddComponent<StatsManager>();
    // 35 steps of 0.1 make 3.5 seconds, so three whole seconds are counted; the spare half second
    // keeps rounding of the steps from deciding the result. No sources are set, so the tick has to
    // work without them.
    for (int i = 0; i < 35; ++i) engine::Engine::Step(0.1);
    EXPECT_EQ(Stat(1), 3);
    EXPECT_TRUE(StatsManager::Started());
}

}  // namespace
}  // namespace ashvale
