// The effect slots of an equipment item: rebuilds, re-rarity, re-effect, previews and the
// per-type array the battle reads, with the linked spirit's part.
#include <gtest/gtest.h>

#include <algorithm>

#include "village/equip_item_model.h"
#include "village/spirits_controller.h"
#include "village/testing/village_fixture.h"

namespace ashvale {
namespace {

// Tests built on this set the table row, publish it and then construct the item, because the
// constructor looks the row up and takes its types and limits at that moment; a later row change
// would not reach an existing model.
class EffectSlotsTest : public testing::VillageFixture {
  protected:
    // An item whose three slots are open from level 1, with limits that do not depend on the
    // level (100 for slot 1, 200 for candidate 3, 300 for candidate 2), at level `lv`.
    std::unique_ptr<EquipItemModel> Item(int lv = 1, int rank = 0) {
        EquipItemRecord r;
        r.key = "wp-slots";
        r.lv = lv;
        r._efsRank = rank;
        // Stored before the model is built, so that the constructor takes the loading path with
        // this level and rank; without a record the item would start at level 0 with its slots
        // closed.
        SaveManager::data().Save("wp-slots", r);
        return std::make_unique<EquipItemModel>("wp-slots");
    }
    ItemData& SlotRow() {
        auto& row = AddItem("wp-slots");
        row.Ef1UnlockLv() = row.Ef2UnlockLv() = row.Ef3UnlockLv() = 1;
        row.Ef1Limit() = "100";
        row.Ef2Limit() = "300";
        row.Ef3Limit() = "200";
        return row;
    }
    // Every value a slot takes over many draws of op.
    template <typename Op>
    static std::pair<int, int> Range(EquipItemModel& m, int slot, Op op) {
        // The starting bounds lie outside any value drawn here. The widest range tested, 150 to
        // 300, has 151 values, so with even draws 2000 rounds miss a given end about twice in a
        // million runs.
        int lo = 1 << 30, hi = -1;
        for (int i = 0; i < 2000; ++i) {
            op();
            const int v = slot == 0 ? m.Ef1Value() : slot == 1 ? m.Ef2Value() : m.Ef3Value();
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        return {lo, hi};
    }
    // A spirit stored with these lines, linked to the item both ways, in the collection.
    void LinkSpirit(EquipItemModel& m, std::vector<std::string> lines) {
        // Writes the spirit's record before loading the collection, because the item keeps just
        // the key and looks the spirit up by it whenever its part is needed.
        SpiritRecord s;
        s.status = std::move(lines);
        s.connectId = m.Key();
        SaveManager::data().Save("Spirit/s1", s);
        m.ConnectSpirit("s1");
        SpiritsController::LoadModels();
    }
};

struct RebuildCase {
    const char* name;
    bool crystal;
    int rank;
    std::pair<int, int> slot1, slot2, slot3;
};

class RebuildRangeTest : public EffectSlotsTest,
                         public ::testing::WithParamInterface<RebuildCase> {};

// Compares exact bounds, so it fails when a value leaves the range and also when an end of it
// cannot be reached.
TEST_P(RebuildRangeTest, ValuesStayInTheRankAndCurrencyRange) {
    SlotRow();
    Publish();
    const auto& c = GetParam();
    auto m = Item(1, c.rank);
    auto op = [&] {
        c.crystal ? m->ReBuildCrystal(false, false, false) : m->ReBuild(false, false, false);
    };
    EXPECT_EQ(Range(*m, 0, op), c.slot1);
    EXPECT_EQ(Range(*m, 1, op), c.slot2);
    EXPECT_EQ(Range(*m, 2, op), c.slot3);
}

// Slot 2 holds candidate 3 (limit 200) and slot 3 candidate 2 (limit 300).
INSTANTIATE_TEST_SUITE_P(
    Ranks, RebuildRangeTest,
    ::testing::Values(RebuildCase{"GoldRank0", false, 0, {50, 100}, {100, 200}, {150, 300}},
                      RebuildCase{"CrystalRank0", true, 0, {70, 100}, {130, 200}, {195, 300}},
                      RebuildCase{"GoldRank4", false, 4, {66, 100}, {124, 200}, {186, 300}},
                      RebuildCase{"CrystalRank4", true, 4, {82, 100}, {154, 200}, {231, 300}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EffectSlotsTest, RebuildKeepsKeptAndClosedSlotsButStillReports) {
    auto& row = SlotRow();
    // The item below has level 2, so slot 3 is closed and must stay at 0 even when it is not
    // marked as kept.
    row.Ef3UnlockLv() = 5;
    Publish();
    auto m = Item(2);
    int events = 0;
    // The event is static and outlives this test while the handler refers to a local counter,
    // hence the scoped connection.
    engine::ScopedConnection listening = EquipItemModel::OnRebuilds += [&](ItemType) { ++events; };
    const int v1 = m->Ef1Value(), v2 = m->Ef2Value();
    m->ReBuild(true, false, true);
    EXPECT_EQ(m->Ef1Value(), v1);
    // A draw for slot 2 gives at least 100, half of its limit of 200, so it cannot repeat the
    // starting 0.
    EXPECT_NE(m->Ef2Value(), v2);
    m->ReBuild(false, false, false);
    EXPECT_EQ(m->Ef3Value(), 0);  // closed until level 5
    m->ReBuild(true, true, true);
    EXPECT_EQ(events, 3);
}

// The roll is handed in instead of drawn, and change is the expected return value, the rank after
// clamping minus the rank before.
struct ReRareCase {
    const char* name;
    bool crystal;
    int rank;
    float roll;
    int change;
};

// The rolls sit 0.001 beside the chance, which keeps float rounding from deciding a case. At rank
// 4 a success would lead to 5 and is clamped back, so the change is 0; a gold roll of 0.2 misses
// the chance of 0.15 and drops the rank to 3.
class ReRareTest : public EffectSlotsTest, public ::testing::WithParamInterface<ReRareCase> {};

TEST_P(ReRareTest, RankMovesAroundTheChanceBoundary) {
    // The formula uses the rank so that the last check proves the limits were recomputed: a
    // success at rank 2 must show 100 * (1 + 3) = 400.
    SlotRow().Ef1Limit() = "100*(1+Rare)";
    Publish();
    const auto& c = GetParam();
    auto m = Item(1, c.rank);
    EXPECT_EQ(m->ReRare(c.crystal, c.roll), c.change);
    EXPECT_EQ(m->EfsRank(), c.rank + c.change);
    EXPECT_EQ(m->Ef1Limit(), 100 * (1 + m->EfsRank()));
}

// Chances: gold 0.55 - rank / 10, crystals 0.05 less.
INSTANTIATE_TEST_SUITE_P(Boundaries, ReRareTest,
                         ::testing::Values(ReRareCase{"GoldRank0JustBelow", false, 0, 0.549f, 1},
                                           ReRareCase{"GoldRank0JustAboveStaysAtZero", false, 0,
                                                      0.551f, 0},
                                           ReRareCase{"GoldRank2Below", false, 2, 0.349f, 1},
                                           ReRareCase{"GoldRank2AboveFalls", false, 2, 0.351f, -1},
                                           ReRareCase{"CrystalRank2Below", true, 2, 0.299f, 1},
                                           ReRareCase{"CrystalRank2AboveKeeps", true, 2, 0.301f, 0},
                                           ReRareCase{"GoldRank4SuccessStays", false, 4, 0.0f, 0},
                                           ReRareCase{"GoldRank4FailureFalls", false, 4, 0.2f, -1},
                                           ReRareCase{"CrystalRank4Below", true, 4, 0.099f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// With six candidates slot 2 draws from 3 to 7. Key 3 is taken by the kept slot 3, which leaves 4,
// 5, 6 and 7.
TEST_F(EffectSlotsTest, ReEffectWithSlotThreeKeptDrawsOnlyOtherKeys) {
    SlotRow();
    Publish();
    EquipItemRecord r;
    r.key = "wp-slots";
    r.lv = 1;
    r._ef3Key = 3;  // slot 3 kept on candidate 3 (Pen)
    r._ef2Key = 4;
    SaveManager::data().Save("wp-slots", r);
    EquipItemModel m("wp-slots");
    std::set<int> keys;
    bool emptied = false;
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(m.ReEf(true, false, false, true), "");
        keys.insert(m.Ef2Key());
        // Holds on the rounds that empty slot 2 as well, since slot 3 follows an empty slot 2 just
        // when it is redrawn itself.
        EXPECT_EQ(m.Ef3Type(), EquipEffectType::Pen);
        if (m.Ef2Key() == 0) {
            emptied = true;
            EXPECT_EQ(m.Ef2Type(), EquipEffectType::Null);
            // Key 0 points at the list's Null entry, whose limit is \"0\", so the roll can give
            // nothing but 0.
            EXPECT_EQ(m.Ef2Limit(), 0);
            EXPECT_EQ(m.Ef2Value(), 0);
        }
    }
    EXPECT_EQ(keys, (std::set<int>{0, 4, 5, 6}));  // 7 leaves slot 2 empty
    EXPECT_TRUE(emptied);
}

TEST_F(EffectSlotsTest, ReEffectRefusesWhenTheKeptSlotHoldsTheOnlyKeyLeft) {
    auto& row = SlotRow();
    row.Ef2Type() = "Null";
    row.Ef4Type() = row.Ef5Type() = row.Ef6Type() = "Null";  // two candidates: 1 and 3
    Publish();
    EquipItemRecord r;
    r.key = "wp-slots";
    r.lv = 1;
    r._ef3Key = 3;  // slot 2 may only draw 3
    SaveManager::data().Save("wp-slots", r);
    EquipItemModel m("wp-slots");
    int events = 0;
    engine::ScopedConnection listening = EquipItemModel::OnReEf += [&](ItemType) { ++events; };
    EXPECT_NE(m.ReEf(false, false, false, true), "");
    // A refusal must leave the item as it was: key 3 is the one slot 2 started with.
    EXPECT_EQ(m.Ef2Key(), 3);
    EXPECT_NE(m.ReEf(false, false, true, true), "");  // nothing to draw
    EXPECT_EQ(events, 0);
    // Slot 2 can draw 3 alone. Slot 3 then draws 2, 4 or 5, all Null in this row, and ends empty,
    // which is why the next check compares with -1 instead of a second 0.
    EXPECT_EQ(m.ReEf(false, false, false, false), "");  // both free: always ends
    EXPECT_NE(m.Ef2Key(), m.Ef3Key() == 0 ? -1 : m.Ef3Key());
    EXPECT_EQ(events, 1);
}

// An open slot 2 draws one of the five keys 3 to 7 and 7 empties it, so 300 rounds without an
// empty slot are practically impossible.
TEST_F(EffectSlotsTest, AnEmptySlotTwoEmptiesSlotThree) {
    SlotRow();
    Publish();
    auto m = Item();
    for (int i = 0; i < 300; ++i) {
        m->ReEf(false, false, false, false);
        if (m->Ef2Key() == 0) {
            EXPECT_EQ(m->Ef3Key(), 0);
            EXPECT_EQ(m->Ef3Type(), EquipEffectType::Null);
            return;
        }
    }
    FAIL() << "slot 2 never drew past the candidates";
}

TEST_F(EffectSlotsTest, PreviewsShowTheNextLevelAndTheNextRank) {
    auto& row = SlotRow();
    row.Ef1Limit() = "Lv*10*(1+Rare)";
    row.Ef2UnlockLv() = 3;
    Publish();
    auto m = Item(2, 1);
    // The next level is 3 at rank 1, so slot 1 shows 3 * 10 * 2 = 60 and slot 2, opening at 3,
    // shows its limit. The next rank keeps level 2: 2 * 10 * 3 is 60 again, but slot 2 is still
    // closed.
    EXPECT_EQ(m->UpgradeEfs(), (std::array<std::int32_t, 3>{60, 200, 300}));
    EXPECT_EQ(m->UpRareEfs(), (std::array<std::int32_t, 3>{60, 0, 300}));
}

TEST_F(EffectSlotsTest, TheEffectArrayHoldsTheSlotsWithTheSpiritsPart) {
    auto& row = SlotRow();
    row.Ef3Type() = "Crt";     // slot 2
    row.Ef2Type() = "HuoYao";  // slot 3, an item skill
    AddSpiritTables({{"Crt-A", "10"}, {"ItemSkill-S", "12.5"}, {"HuoYao-S", "90"}});
    Publish();
    EquipItemRecord r;
    r.key = "wp-slots";
    r.lv = 1;
    r.efs = {30, 0, 40};
    SaveManager::data().Save("wp-slots", r);
    EquipItemModel m("wp-slots");
    // The third slot holds an item skill, so it is the ItemSkill line that must feed it, not a
    // line carrying the skill's own name.
    LinkSpirit(m, {"Crt-A", "ItemSkill-S", "Atk-B"});
    ASSERT_NE(m.Spirit(), nullptr);

    auto efs = m.Efs31();
    EXPECT_EQ(efs[static_cast<int>(EquipEffectType::Atk)], 33);  // 30 + 10 % of 30
    EXPECT_EQ(efs[static_cast<int>(EquipEffectType::Crt)], 0);   // slot value 0: no part
    EXPECT_EQ(m.Ef3SpiritValue(), 5);                            // 12.5 % of 40
    EXPECT_EQ(efs[static_cast<int>(EquipEffectType::HuoYao)], 45);
    EXPECT_EQ(std::count_if(efs.begin(), efs.end(), [](int v) { return v != 0; }), 2);

    // A model reads its values when it is constructed, so the changed record needs a second model;
    // starting from ToRecord keeps the spirit's key in it.
    SaveManager::data().Save("wp-slots", [&] {
        auto rec = m.ToRecord();
        rec.efs = {30, 50, 40};
        return rec;
    }());
    EquipItemModel m2("wp-slots");
    EXPECT_EQ(m2.Efs31()[static_cast<int>(EquipEffectType::Crt)], 55);  // 50 + 5
    EXPECT_EQ(m2.Ef3Value(), 40);  // the item skill reads the value without the spirit

    SpiritsController::Remove("s1");  // released: the key stays, the part goes
    EXPECT_EQ(m2.SpiritKey(), "s1");
    EXPECT_EQ(m2.Efs31()[static_cast<int>(EquipEffectType::Atk)], 30);
}

TEST_F(EffectSlotsTest, AfterAReEffectTheOldTypesEntryIsZero) {
    auto& row = SlotRow();
    row.Ef3Type() = "Atk";  // slot 2 starts as Atk, as slot 1 does: the later slot wins
    row.Ef1Type() = "Str";
    Publish();
    EquipItemRecord r;
    r.key = "wp-slots";
    r.lv = 1;
    r.efs = {10, 20, 30};
    SaveManager::data().Save("wp-slots", r);
    EquipItemModel m("wp-slots");
    EXPECT_EQ(m.Efs31()[static_cast<int>(EquipEffectType::Atk)], 20);
    // Redraws slot 2 with slot 3 kept until it shows Def; the count bounds the loop and the
    // assertion after it catches a run that never got there.
    for (int i = 0; i < 200 && m.Ef2Type() != EquipEffectType::Def; ++i) {
        m.ReEf(false, false, false, true);
    }
    ASSERT_EQ(m.Ef2Type(), EquipEffectType::Def);
    // The array is cleared on every call, so the type that slot 2 left behind must not keep its
    // 20.
    EXPECT_EQ(m.Efs31()[static_cast<int>(EquipEffectType::Atk)], 0);
    EXPECT_EQ(m.Efs31()[static_cast<int>(EquipEffectType::Def)], m.Ef2Value());
}

TEST_F(EffectSlotsTest, TheThirdSlotsInfoShowsItsValueWithTheSpiritsPart) {
    SlotRow().Ef2Type() = "HuoYao";  // slot 3's starting candidate
    AddSpiritTables({{"ItemSkill-S", "50"}});
    Publish();
    EquipItemRecord r;
    r.key = "wp-slots";
    r.lv = 1;
    r.efs = {0, 0, 40};
    SaveManager::data().Save("wp-slots", r);
    EquipItemModel m("wp-slots");
    EXPECT_EQ(m.Ef3InfoRaw(), "HuoYao gives Ef3 points");
    LinkSpirit(m, {"ItemSkill-S"});
    // The value 40 plus 50 % of it gives 60. The text is filled in on each call, so linking the
    // spirit after construction is enough.
    EXPECT_NE(m.Ef3Info().find("60"), std::string::npos);
    EXPECT_NE(m.Ef3InfoLock().find("???"), std::string::npos);
}

}  // namespace
}  // namespace ashvale
