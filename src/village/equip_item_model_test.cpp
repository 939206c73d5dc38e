/*
 * Builds equipment models over a small item table and checks their prices, timed upgrades, slot
 * rolls, saving, repair and locks. A test adds rows, edits their formula columns and calls Publish
 * before it builds a model, whose constructor takes in the row and any stored record. Models under
 * one key share the cached save file, so a second one sees what the first wrote. Hero talents and
 * the trusted clock are the other shared inputs. Time passes through PassTrusted, but a due
 * upgrade completes only when RemainTime is read.
 */
#include "village/equip_item_model.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/log_base.h"
#include "village/equipment_manager.h"
#include "village/testing/village_fixture.h"

namespace ashvale {
namespace {

using testing::VillageFixture;

class EquipItemTest : public VillageFixture {
  protected:
    // A model whose stored record says what `fill` writes.
    std::unique_ptr<EquipItemModel> WithStored(const std::string& key,
                                               const std::function<void(EquipItemRecord&)>& fill) {
        // Starts from the record's defaults, so `fill` sets just the fields under test. The record
        // must be in the cached file before the model is built, because the constructor is what
        // reads and repairs it.
        EquipItemRecord r;
        r.key = key;
        fill(r);
        SaveManager::data().Save(key, r);
        return std::make_unique<EquipItemModel>(key);
    }
    // Raises the level directly, without timer or payment. `lv` must not exceed the row's MaxLv:
    // LvUp does nothing at the maximum, so the loop would never end.
    static void LevelTo(EquipItemModel& m, int lv) {
        while (m.Lv() < lv) m.LvUp();
    }
    // Matches the key with its quotes, so a longer key that merely contains it is not counted. The
    // count adds up over every model built so far in the log, so a clean second load shows as an
    // unchanged number.
    int WarningsNaming(const std::string& key) const {
        int n = 0;
        for (const auto& l : engine::Log::Recent()) {
            if (l.type == engine::LogType::Warning &&
                l.message.find("'" + key + "'") != std::string::npos)
                ++n;
        }
        return n;
    }
};

TEST_F(EquipItemTest, PricesFollowTheLevelTheRoundingAndTheTalents) {
    auto& row = AddItem("wp-test");
    row.UgGold() = "Lv*2.5+99";  // halves appear at odd levels
    row.UgCrystal() = "Lv*10";
    Publish();
    hero.talents["tl-village-gold"] = 10;
    hero.talents["tl-spirit-crystal"] = 20;
    EquipItemModel m("wp-test");

    struct Case {
        int lv;
        bool crystal;
        int cost;
    };
    // Level 0: gold 99 less 10 % = 89.1 -> 89. Level 1: 101.5 -> 102 (even) -> 91.8 -> 91.
    // Level 3: 106.5 -> 106 (even) -> 95.4 -> 95. Level 5: crystals 50 less 20 % = 40.
    // Level 6 is gold again: 114 -> 102.6 -> 102.
    for (Case c : {Case{0, false, 89}, Case{1, false, 91}, Case{3, false, 95}, Case{5, true, 40},
                   Case{6, false, 102}, Case{10, true, 80}}) {
        // All cases share one model and LevelTo can only raise it, so the levels must be listed in
        // ascending order. The last case is again a 5th level: 10 * 10 = 100 crystals less 20 % =
        // 80.
        LevelTo(m, c.lv);
        EXPECT_EQ(m.UgCostCrystal(), c.crystal) << "level " << c.lv;
        EXPECT_EQ(m.UgCost(), c.cost) << "level " << c.lv;
    }
}

TEST_F(EquipItemTest, TheSpiritLinkCostsTheRootOfTheRebuildGoldInCrystals) {
    struct Case {
        const char* ugGold;
        int reCostGold;
        int crystals;
    };
    // An unmade item's rebuild gold is a tenth of its upgrade gold.
    const Case cases[] = {{"4000", 400, 20}, {"3990", 399, 19}, {"10", 1, 1}, {"0", 0, 0}};
    // The gold text serves as both the key's ending and a constant formula, so each case gets its
    // own row, and one Publish covers them all.
    for (const auto& c : cases) AddItem(std::string("wp-") + c.ugGold).UgGold() = c.ugGold;
    Publish();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ugGold);
        EquipItemModel m(std::string("wp-") + c.ugGold);
        EXPECT_EQ(m.ReCostGold(), c.reCostGold);
        // The root is cut, not rounded: 399 has the root 19.97 and costs 19 crystals, while 400
        // costs exactly 20.
        EXPECT_EQ(m.ConnectCostCrystal(), c.crystals);
    }
}

TEST(TimerItemText, TheCountDownReadsHoursMinutesAndSeconds) {
    // 3909 s is 3600 + 5 * 60 + 9. 93600 s is 26 hours, so a day count and a dot come before the
    // hours. -1, which RemainTime returns when no upgrade runs, reads as zero.
    const std::pair<std::int32_t, const char*> cases[] = {{90, "00:01:30"},
                                                          {3909, "01:05:09"},
                                                          {0, "00:00:00"},
                                                          {-1, "00:00:00"},
                                                          {93600, "1.02:00:00"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimerItemModel::CountTimeText(seconds), text) << seconds;
    }
}

TEST_F(EquipItemTest, RebuildPricesRestOnTheLevelAndSurviveARestart) {
    auto& row = AddItem("wp-test");
    row.UgGold() = "1000*Lv";
    row.UgCrystal() = "100+Lv*50";
    Publish();
    // Only the gold talent is set, so the gold price below carries the factor 80 and the crystal
    // price the full 100. At level 3 the row's formulas give 3000 gold and 250 crystals.
    hero.talents["tl-village-gold"] = 20;
    auto m = std::make_unique<EquipItemModel>("wp-test");
    LevelTo(*m, 3);
    // Gold: 80 * 3000 / 1300 = 184.6 -> 184. Crystal: 100 * 250 / 1040 = 24.03 -> 24.
    EXPECT_EQ(m->ReCostGold(), 184);
    EXPECT_EQ(m->ReCostCrystal(), 24);
    // The talent leaves this price alone; 20 % off would have made it 800.
    EXPECT_EQ(m->ReRareCostGold(), 1000);
    // The first model is gone before the second is built. The stored record holds the level but no
    // prices, so the second model has to work them out again from the row.
    m.reset();
    EquipItemModel again("wp-test");
    EXPECT_EQ(again.Lv(), 3);
    EXPECT_EQ(again.ReCostGold(), 184);
    EXPECT_EQ(again.ReCostCrystal(), 24);
}

TEST_F(EquipItemTest, ANewModelIsUnmadeWithClosedSlotsAndGoldPrice) {
    AddItem("wp-test");
    Publish();
    EquipItemModel m("wp-test");
    EXPECT_TRUE(m.IsFirst());
    EXPECT_FALSE(m.UgCostCrystal());
    EXPECT_EQ(m.Ef1Limit(), 0);
    EXPECT_EQ(m.Ef2Limit(), 0);
    EXPECT_EQ(m.Ef3Limit(), 0);
    EXPECT_EQ(m.Ef2Type(), EquipEffectType::Pen);  // slot 2 starts on candidate 3
    EXPECT_EQ(m.Ef3Type(), EquipEffectType::Crt);  // slot 3 on candidate 2
    // Building the model is enough to store its record, before any level is gained.
    EXPECT_TRUE(SaveManager::data().KeyExists("wp-test"));
}

TEST_F(EquipItemTest, UpgradeTimeFollowsTheTalent) {
    auto& row = AddItem("wp-test");
    row.UgTime() = "2.5";  // minutes
    Publish();
    EquipItemModel m("wp-test");
    EXPECT_EQ(m.UgTimeAfterTalent(), 150);
    // The talent is read at each call, so the existing model follows the change without being
    // rebuilt: 150 s less 25 %.
    hero.talents["tl-village-time"] = 25;
    EXPECT_EQ(m.UgTimeAfterTalent(), 112);  // 112.5 truncated
}

TEST_F(EquipItemTest, TimedUpgradeEndsAtTheFirstReadAfterItsTime) {
    AddItem("wp-test");
    Publish();
    EquipItemModel m("wp-test");
    int lvUps = 0;
    // OnLvUp is static and outlives the test, while the listener refers to a local counter, so the
    // connection must end with this scope.
    engine::ScopedConnection listening = EquipItemModel::OnLvUp += [&](ItemType) { ++lvUps; };
    ASSERT_TRUE(m.Upgrade());
    EXPECT_FALSE(m.Upgrade());  // one at a time
    PassTrusted(10);
    EXPECT_EQ(m.RemainTime(), 50);
    EXPECT_EQ(m.Lv(), 0);
    PassTrusted(50);
    // This read finds the 60 s used up, raises the level itself and returns 0. The level must
    // therefore be checked after it, and the next read returns -1 because nothing runs any more.
    EXPECT_EQ(m.RemainTime(), 0);
    EXPECT_EQ(m.Lv(), 1);
    EXPECT_TRUE(m.SomethingNew());
    EXPECT_EQ(m.RemainTime(), -1);
    EXPECT_EQ(lvUps, 1);
}

TEST_F(EquipItemTest, TimedUpgradeRunsOnTheTrustedClockOnly) {
    AddItem("wp-test");
    Publish();
    EquipItemModel m("wp-test");
    ASSERT_TRUE(m.Upgrade());
    clock.Advance(engine::TimeSpan::FromHours(5));  // the device clock jumps ahead
    EXPECT_EQ(m.RemainTime(), 60);
    // The same time source stays in place, but the clock now reports that it is not synced.
    TrustedClock::Install([this] { return trustedNow; }, [] { return false; });
    PassTrusted(120);
    EXPECT_EQ(m.RemainTime(), 60);  // nothing ends before the clock syncs
    EXPECT_EQ(m.Lv(), 0);
    // Once synced, the 120 s that passed meanwhile count, so the next read completes the 60 s
    // upgrade.
    TrustedClock::Install([this] { return trustedNow; }, [] { return true; });
    EXPECT_EQ(m.RemainTime(), 0);
    EXPECT_EQ(m.Lv(), 1);
}

TEST_F(EquipItemTest, AnUpgradeCannotStartBeforeTheClockSyncs) {
    AddItem("wp-test");
    Publish();
    EquipItemModel m("wp-test");
    TrustedClock::Install([this] { return trustedNow; }, [] { return false; });
    EXPECT_FALSE(m.Upgrade());
    EXPECT_FALSE(m.IsUpgrading());
}

TEST_F(EquipItemTest, AdSpeedUpTakesHalfTheRemainingTimeOrThirtyMinutes) {
    auto& row = AddItem("wp-test");
    row.UgTime() = "120";  // 7200 s
    AddItem("wp-other");
    Publish();
    EquipItemModel m("wp-test");
    ASSERT_TRUE(m.Upgrade());
    EXPECT_EQ(m.GetReduceUpgradeTimeByMinutes(), 60);
    // The whole placement has to match: neither another item's speed-up nor another kind of ad for
    // this item moves the start.
    m.AdsUpgrade("speedup:wp-other");
    m.AdsUpgrade("diamond:wp-test");
    EXPECT_EQ(m.RemainTime(), 7200);
    m.AdsUpgrade(m.SpeedUpPlacement());
    EXPECT_EQ(m.RemainTime(), 3600);
    // The step is negative, -59 s: it sets the trusted clock back so that slightly more than an
    // hour remains.
    PassTrusted(3600 - 3659);  // 3659 s remain
    EXPECT_EQ(m.RemainTime(), 3659);
    // Half of 3659 s is 30.49 minutes, given as 30. The ad then takes off 1800 s and leaves 1859.
    EXPECT_EQ(m.GetReduceUpgradeTimeByMinutes(), 30);
    m.AdsUpgrade("speedup:wp-test");
    EXPECT_EQ(m.RemainTime(), 1859);
}

TEST_F(EquipItemTest, LevelUpAtTheMaximumDoesNothing) {
    auto& row = AddItem("wp-test");
    row.MaxLv() = 2;
    Publish();
    EquipItemModel m("wp-test");
    int events = 0;
    engine::ScopedConnection listening = EquipItemModel::OnLvUp += [&](ItemType) { ++events; };
    m.LvUp();
    m.LvUp();
    m.LvUp();
    EXPECT_EQ(m.Lv(), 2);
    EXPECT_EQ(events, 2);
}

TEST_F(EquipItemTest, FirstLevelMakesTheItemAndRollsItsOpenSlots) {
    auto& row = AddItem("wp-test");
    row.Ef1Limit() = "5";  // first roll from round(2.5) = 2 up to 4
    Publish();
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) {
        // Without this the next model would load the level 1 record of the round before, and LvUp
        // would no longer be the step that makes the item.
        SaveManager::data().DeleteKey("wp-test");
        EquipItemModel m("wp-test");
        std::vector<ItemType> developed;
        auto c = EquipItemModel::OnDevelop.Connect([&](ItemType t) { developed.push_back(t); });
        m.LvUp();
        // The listener refers to this round's vector, so it has to be gone before the next round
        // starts.
        c.Disconnect();
        EXPECT_EQ(developed, std::vector<ItemType>{ItemType::Weapon});
        seen.insert(m.Ef1Value());
        EXPECT_EQ(m.Ef2Value(), 0);  // slot 2 opens at level 5
    }
    // The limit itself is never drawn. With even draws, 40 rounds miss one of the three values
    // less than once in a million runs.
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
}

TEST_F(EquipItemTest, ASlotWithALimitOfOneRollsZeroAndRollsAgainLater) {
    auto& row = AddItem("wp-test");
    row.Ef1Limit() = "Lv";
    Publish();
    EquipItemModel m("wp-test");
    m.LvUp();
    // At level 1 the limit is 1, so the roll goes from round(0.5) = 0 up to 0. A slot still at
    // zero is drawn again at the next level.
    EXPECT_EQ(m.Ef1Value(), 0);
    m.LvUp();
    EXPECT_EQ(m.Ef1Value(), 1);  // limit 2: from round(1) = 1 up to 1
}

TEST_F(EquipItemTest, StarterItemsEquipThemselvesWhenMade) {
    AddItem("wp-zhihu");
    AddItem("wp-test");
    Publish();
    auto* starter = EquipmentManager::Instance().GetModels("wp-zhihu");
    // GetModels only looks up; the call to Models below is what builds the items.
    EXPECT_EQ(starter, nullptr);  // nothing built yet
    EquipmentManager::Models();
    starter = EquipmentManager::Instance().GetModels("wp-zhihu");
    ASSERT_NE(starter, nullptr);
    starter->LvUp();
    EXPECT_EQ(EquipmentManager::EquipedWeapon(), starter);
    EXPECT_EQ(hero.powerUpdates, 1);
    // An ordinary item does not equip itself when made, so the starter keeps its place.
    EquipmentManager::Instance().GetModels("wp-test")->LvUp();
    EXPECT_EQ(EquipmentManager::EquipedWeapon(), starter);
}

TEST_F(EquipItemTest, ASaveReloadsIdentically) {
    AddItem("wp-test");
    Publish();
    auto m = std::make_unique<EquipItemModel>("wp-test");
    LevelTo(*m, 12);
    // A roll of 0 lies below any positive chance, so the rank goes up and the record holds a rank
    // other than the default.
    m->ReRare(false, 0.0f);
    m->ConnectSpirit("201230120000_0");
    ASSERT_TRUE(m->Upgrade());
    const EquipItemRecord before = m->ToRecord();
    // Changes stay in the cached file until Save writes them to disk, so Save has to come before
    // Reset for the new model to find them.
    SaveManager::Save("test");
    SaveManager::Reset();
    EquipItemModel again("wp-test");
    // Comparing the encoded forms covers every field named in the save record at once, including
    // the running upgrade and its start.
    EXPECT_EQ(engine::SaveType<EquipItemRecord>::Encode(again.ToRecord()),
              engine::SaveType<EquipItemRecord>::Encode(before));
    EXPECT_EQ(WarningsNaming("wp-test"), 0);
}

// One damaged record: `fill` spoils it and `check` looks at the repaired model. `name` becomes the
// test's suffix, so it must be unique and made of letters, digits or underscores.
struct RepairCase {
    const char* name;
    std::function<void(EquipItemRecord&)> fill;
    std::function<void(const EquipItemModel&)> check;
};

class EquipItemRepairTest : public EquipItemTest,
                            public ::testing::WithParamInterface<RepairCase> {};

TEST_P(EquipItemRepairTest, ABadStoredFieldIsRepairedWithOneWarning) {
    AddItem("wp-test");
    Publish();
    auto m = WithStored("wp-test", GetParam().fill);
    GetParam().check(*m);
    EXPECT_EQ(WarningsNaming("wp-test"), 1);
    // The repaired record is written back, so the next start reads it without a warning.
    EquipItemModel again("wp-test");
    EXPECT_EQ(WarningsNaming("wp-test"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Records, EquipItemRepairTest,
    ::testing::Values(RepairCase{"SlotKeysOutOfRange",
                                 [](EquipItemRecord& r) {
                                     // Slot keys run from 0 to 6, so 9 and -1 miss at either end.
                                     // Each slot falls back to its own default, not to a common
                                     // one.
                                     r._ef1Key = 9;
                                     r._ef2Key = 9;
                                     r._ef3Key = -1;
                                 },
                                 [](const EquipItemModel& m) {
                                     EXPECT_EQ(m.Ef1Key(), 1);
                                     EXPECT_EQ(m.Ef2Key(), 3);
                                     EXPECT_EQ(m.Ef3Key(), 2);
                                 }},
                      RepairCase{"LevelAboveTheTableLimit", [](EquipItemRecord& r) { r.lv = 99; },
                                 [](const EquipItemModel& m) { EXPECT_EQ(m.Lv(), 30); }},
                      RepairCase{"NegativeLevel", [](EquipItemRecord& r) { r.lv = -3; },
                                 [](const EquipItemModel& m) { EXPECT_EQ(m.Lv(), 0); }},
                      RepairCase{"RankOutOfRange", [](EquipItemRecord& r) { r._efsRank = 7; },
                                 [](const EquipItemModel& m) { EXPECT_EQ(m.EfsRank(), 4); }},
                      RepairCase{"EffectValuesOfTheWrongLength",
                                 [](EquipItemRecord& r) {
                                     // The level is set to show that a repair of the effect values
                                     // leaves sound fields alone; the one stored value is kept and
                                     // the missing ones become 0.
                                     r.lv = 3;
                                     r.efs = {12};
                                 },
                                 [](const EquipItemModel& m) {
                                     EXPECT_EQ(m.Ef1Value(), 12);
                                     EXPECT_EQ(m.Ef2Value(), 0);
                                     EXPECT_EQ(m.Lv(), 3);
                                 }},
                      RepairCase{"NegativeEffectValue",
                                 [](EquipItemRecord& r) {
                                     r.efs = {5, -4, 0};
                                 },
                                 [](const EquipItemModel& m) { EXPECT_EQ(m.Ef2Value(), 0); }},
                      RepairCase{"RunningUpgradeWithoutItsStart",
                                 [](EquipItemRecord& r) { r.isUpgrading = true; },
                                 [](const EquipItemModel& m) { EXPECT_TRUE(m.IsUpgrading()); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EquipItemTest, AFieldOfTheWrongTypeIsRepairedAndTheRestKept) {
    AddItem("wp-test");
    Publish();
    EquipItemRecord r;
    r.key = "wp-test";
    r.lv = 4;
    r.spiritKey = "s1";
    SaveManager::data().Save("wp-test", r);
    auto raw = *SaveManager::data().RawValue("wp-test");
    // Two faults in one record, a text in place of a bool and a missing field, must still give a
    // single warning.
    raw["isEquiped"] = "yes";
    raw.erase("_efsRank");
    // The entry keeps its record type name, so it is still taken as an item and repaired field by
    // field instead of being dropped.
    SaveManager::data().SetRaw("wp-test", "EquipItemModel", raw);
    EquipItemModel m("wp-test");
    EXPECT_FALSE(m.IsEquiped());
    EXPECT_EQ(m.Lv(), 4);
    EXPECT_EQ(m.SpiritKey(), "s1");
    EXPECT_EQ(WarningsNaming("wp-test"), 1);
}

TEST_F(EquipItemTest, ARecordThatIsNoItemIsDroppedWithOneWarning) {
    AddItem("wp-test");
    AddItem("wp-next");
    Publish();
    // The entry's stored type is a string, so nothing can be kept: a fresh item record replaces
    // it. The gold entry shows that other keys stay untouched.
    SaveManager::data().Save("wp-test", std::string("garbage"));
    SaveManager::data().Save("Hero/Gold", 500);
    EquipItemModel m("wp-test");
    EXPECT_EQ(m.Lv(), 0);
    EXPECT_EQ(WarningsNaming("wp-test"), 1);
    EXPECT_EQ(SaveManager::data().TypeOf("wp-test"), "EquipItemModel");
    EXPECT_EQ(SaveManager::data().Load<std::int32_t>("Hero/Gold"), 500);
}

TEST_F(EquipItemTest, LockFollowsThePrerequisitesStoredLevels) {
    AddItem("wp-base");
    auto& row = AddItem("wp-next");
    row.PreItem1() = "wp-base";
    row.PreItem1Lv() = 2;
    row.PreItem2() = "wp-absent";
    row.PreItem2Lv() = 9;
    Publish();
    EquipItemModel base("wp-base");
    EquipItemModel next("wp-next");
    EXPECT_TRUE(next.IsLock());
    // The lock is worked out at each IsLock call, and LvUp writes the new level into the cached
    // file at once, so `next` opens at base level 2 without being rebuilt.
    base.LvUp();
    base.LvUp();
    EXPECT_FALSE(next.IsLock());  // an absent prerequisite does not lock
}

TEST_F(EquipItemTest, UnknownKeyGivesAModelWithoutARow) {
    Publish();
    EquipItemModel m("wp-none");
    EXPECT_FALSE(m.HasRow());
    // A model without a row stores nothing, so an unknown key leaves no entry in the save file.
    EXPECT_FALSE(SaveManager::data().KeyExists("wp-none"));
}

}  // namespace
}  // namespace ashvale
