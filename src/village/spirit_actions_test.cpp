/*
 * Tests the spirit rules against real models and the save store, with "hero" standing for the
 * wallet and the talents. A test stores item and spirit records, calls Load to build the models
 * from them, sets the balance and then acts through the same calls the windows use. Checks look at
 * both sides of a link, at the balance and at what is still stored. Records stored after a Load do
 * not show until the next one.
 */
#include "village/spirit_actions.h"

#include <gtest/gtest.h>

#include "engine/static_state.h"
#include "foundation/save/save_manager.h"
#include "village/equip_item_model.h"
#include "village/equipment_manager.h"
#include "village/spirits_controller.h"
#include "village/testing/spirit_store.h"
#include "village/testing/village_fixture.h"

namespace ashvale {
namespace {

class SpiritActionsTest : public testing::VillageFixture, protected testing::SpiritStore {
  protected:
    void SetUp() override {
        VillageFixture::SetUp();
        // Kept apart from SetUp because Restart has to publish the same tables again.
        Tables();
    }
    // Two weapons, and the spirit tables with Atk-S worth 12.5 %.
    void Tables() {
        AddItem("wp-a").UgGold() = "4000";
        AddItem("wp-b").UgGold() = "4000";
        // 12.5 % of a slot of 40 is exactly 5, so truncation cannot turn the expected value into
        // 4.
        AddSpiritTables({{"Atk-S", "12.5"}});
        Publish();
        // The count texts below expect this as the capacity, as in "0/20".
        hero.talents["tl-spirit-max"] = 20;
    }
    // An item stored at `lv` with slot values 40, 8 and 6 (Atk, Pen, Crt).
    static void StoreItem(const std::string& key, int lv, const std::string& spirit = "") {
        SpiritStore::StoreItem(key, lv, {40, 8, 6}, spirit);
    }
    // Writes only the record. The defaults give a free, unlocked spirit of level 1.
    static void StoreSpirit(const std::string& key, std::vector<std::string> lines, int lv = 1,
                            const std::string& connect = "", bool lock = false) {
        SpiritRecord r;
        r.status = std::move(lines);
        r.lv = lv;
        r.nameKey2 = 3;
        r.nameKey3 = 4;
        // The icon id ends in the number of lines, so two lines give "Spirit-B2-2". It is counted
        // from r.status because "lines" has been moved from by now.
        r.iconId = "Spirit-B2-" + std::to_string(r.status.size());
        r.connectId = connect;
        r.isLock = lock;
        SaveManager::data().Save(SpiritModel::kSaveKeyPrefix + key, r);
    }
    // The program stops: only the disk is left. The next start reads it back, the wallet
    // included.
    void Restart() {
        // The state in memory goes first, so what the tests find afterwards can only have come
        // from the save.
        engine::StaticState::ResetAll();
        VillageFixture::SetUp();
        Tables();
        // This also wipes the talent that Tables has just set, which is why it is set again below.
        hero = {};
        // The balance is read from the save, not carried over, so a spend that was never written
        // would show up as the old amount.
        hero.crystal = SaveManager::data().Load<std::int32_t>(kCrystalKey, 0);
        hero.talents["tl-spirit-max"] = 20;
        Load();
    }
};

TEST_F(SpiritActionsTest, TheExperienceBarIsFullWhenThereIsNothingToGain) {
    SpiritModel empty;  // a maximum of 0
    EXPECT_FLOAT_EQ(SpiritExp::Fill(empty), 1.0f);
    StoreSpirit("a", {"Atk-S"}, 3);
    Load();
    SpiritModel& a = Spirit("a");
    ASSERT_GT(a.MaxExp(), 0);
    EXPECT_FLOAT_EQ(SpiritExp::Fill(a), 0.0f);
    // Half of the maximum keeps the spirit below its next level, so the bar must show a part of
    // the whole.
    a.GetExp(a.MaxExp() / 2);
    EXPECT_FLOAT_EQ(SpiritExp::Fill(a), static_cast<float>(a.Exp()) / a.MaxExp());
    EXPECT_EQ(SpiritExp::Text(a), std::to_string(a.Exp()) + "/" + std::to_string(a.MaxExp()));

    StoreSpirit("top", {"Atk-S"}, SpiritModel::MaxLv);
    Load();
    SpiritModel& top = Spirit("top");
    // Three times the maximum would give "3x/x" if the leftover counted; the bar must stay at 1
    // and the text at "max/max".
    top.GetExp(top.MaxExp() * 3);  // left over at the top level
    EXPECT_FLOAT_EQ(SpiritExp::Fill(top), 1.0f);
    EXPECT_EQ(SpiritExp::Text(top),
              std::to_string(top.MaxExp()) + "/" + std::to_string(top.MaxExp()));
}

TEST_F(SpiritActionsTest, TheSelectionIsKeptByKeyElseTheFirstSpirit) {
    SpiritSelection sel;
    Load();
    // An empty collection gives null and not a stale spirit.
    EXPECT_EQ(sel.Current(), nullptr);
    EXPECT_EQ(SpiritSelection::CountText(), "0/20");

    // The order of storing is the order of the collection here, so "a" is the first one the
    // fallback finds.
    for (const char* k : {"a", "b", "c"}) StoreSpirit(k, {"Def-A"});
    Load();
    EXPECT_EQ(sel.Current()->Key(), "a");  // none chosen: the first
    sel.Select("c");
    EXPECT_EQ(sel.Current()->Key(), "c");
    SpiritsController::LoadModels();  // the list is built anew: the key still finds it
    EXPECT_EQ(sel.Current()->Key(), "c");
    // The selection still holds "c" at this point; nothing tells it of the release, and the next
    // Current finds the key gone.
    ASSERT_EQ(ReleaseSpirit("c"), SpiritReleaseOutcome::Released);
    EXPECT_EQ(sel.Current()->Key(), "a");  // gone: the first
    // Select takes any key unchecked, and Current replaces one that names no spirit.
    sel.Select("nobody");
    EXPECT_EQ(sel.Current()->Key(), "a");
    EXPECT_EQ(SpiritSelection::CountText(), "2/20");
}

TEST_F(SpiritActionsTest, ALinkedSpiritAddsItsShareOfEachOpenSlot) {
    // Level 12 opens all three slots of this item, while level 2 leaves "wp-b" with the first one
    // only.
    StoreItem("wp-a", 12);
    StoreItem("wp-b", 2);  // slots 2 and 3 open at levels 5 and 10
    StoreSpirit("s", {"Atk-S", "Pen-A", "Hp-B"});
    Load();
    const SpiritModel& s = Spirit("s");
    struct Case {
        const char* item;
        int slot;
        // An expected 0 and an expected nullopt are different answers: the first has a matching
        // line worth less than 1, the second has no line or a closed slot.
        std::optional<std::int32_t> added;
    } cases[] = {
        {"wp-a", 0, 5},             // Atk 12.5 % of 40
        {"wp-a", 1, 0},             // Pen 10 % of 8, truncated
        {"wp-a", 2, std::nullopt},  // no Crt line
        {"wp-b", 0, 5},
        {"wp-b", 1, std::nullopt},  // not open yet
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " slot " + std::to_string(c.slot));
        EXPECT_EQ(SpiritLink::Added(Item(c.item), c.slot, s), c.added);
    }
    hero.crystal = 20;
    ASSERT_EQ(SpiritLink::Apply(Item("wp-a"), Spirit("s")), SpiritLink::Outcome::Linked);
    // After the link the item's own figure must equal what Added promised beforehand.
    EXPECT_EQ(Item("wp-a").Ef1SpiritValue(), 5);
}

TEST_F(SpiritActionsTest, ALinkPaysFirstWithACheckedSpendAndIsRefusedWithoutIt) {
    StoreItem("wp-a", 1);
    StoreSpirit("s", {"Atk-S"});
    Load();
    EquipItemModel& item = Item("wp-a");
    const std::int32_t price = SpiritLink::Price(item);
    ASSERT_EQ(price, item.ConnectCostCrystal());
    // A price above 0 is needed for the refusal below to mean anything, since it is tried with one
    // crystal less.
    ASSERT_GT(price, 0);
    hero.crystal = price - 1;
    EXPECT_FALSE(SpiritLink::CanPress(item));
    EXPECT_EQ(SpiritLink::Apply(item, Spirit("s")), SpiritLink::Outcome::NotEnoughCrystals);
    EXPECT_EQ(item.SpiritKey(), "");
    EXPECT_EQ(Spirit("s").GetConnect(), "");
    // A refused link takes nothing, and neither side of the link has changed.
    EXPECT_EQ(hero.crystal, price - 1);

    // Exactly the price is enough, and it leaves a balance of 0 for the unlink further down.
    hero.crystal = price;
    EXPECT_TRUE(SpiritLink::CanPress(item));
    EXPECT_EQ(SpiritLink::Apply(item, Spirit("s")), SpiritLink::Outcome::Linked);
    EXPECT_EQ(item.SpiritKey(), "s");
    EXPECT_EQ(Spirit("s").GetConnect(), "wp-a");
    EXPECT_EQ(hero.crystal, 0);
    // One entry in the list shows that the link was paid once and under its own reason.
    EXPECT_EQ(hero.spends, std::vector<std::string>{SpiritLink::kSpendReason});

    // Undoing it is free, but the button still asks for the link price.
    EXPECT_FALSE(SpiritLink::CanPress(item));
    EXPECT_TRUE(SpiritLink::Unlinks(item, Spirit("s")));
    // Apply has no balance test on the unlink path, so it works at 0 crystals even though CanPress
    // has just said no.
    EXPECT_EQ(SpiritLink::Apply(item, Spirit("s")), SpiritLink::Outcome::Unlinked);
    EXPECT_EQ(item.SpiritKey(), "");
    EXPECT_EQ(Spirit("s").GetConnect(), "");
    EXPECT_EQ(hero.crystal, 0);
}

TEST_F(SpiritActionsTest, ALinkMovesTheSpiritAndFreesTheItemsFormerOne) {
    // Both sides of each link are stored, the item naming the spirit and the spirit naming the
    // item, as Apply leaves them.
    StoreItem("wp-a", 1, "old");
    StoreItem("wp-b", 1, "s");
    StoreSpirit("old", {"Def-A"}, 1, "wp-a");
    StoreSpirit("s", {"Atk-S"}, 1, "wp-b");
    StoreSpirit("lost", {"Crt-A"}, 1, "wp-gone");  // its item left the tables
    Load();
    hero.crystal = 100;
    const std::int32_t price = SpiritLink::Price(Item("wp-a"));
    // Equal prices let the last check count both links as twice the same amount.
    ASSERT_EQ(SpiritLink::Price(Item("wp-b")), price);
    // One call changes four ends: "s" leaves "wp-b" for "wp-a", and "old" loses its item.
    ASSERT_EQ(SpiritLink::Apply(Item("wp-a"), Spirit("s")), SpiritLink::Outcome::Linked);
    EXPECT_EQ(Item("wp-a").SpiritKey(), "s");
    EXPECT_EQ(Item("wp-b").SpiritKey(), "");
    EXPECT_EQ(Spirit("old").GetConnect(), "");
    EXPECT_EQ(Spirit("s").GetConnect(), "wp-a");

    // Loading must have left the dead link in place, or the next call would not meet an item that
    // cannot be found.
    ASSERT_EQ(Spirit("lost").GetConnect(), "wp-gone");
    // "wp-b" was freed by the move above, so there is no former spirit to unlink this time.
    EXPECT_EQ(SpiritLink::Apply(Item("wp-b"), Spirit("lost")), SpiritLink::Outcome::Linked);
    EXPECT_EQ(Item("wp-b").SpiritKey(), "lost");
    EXPECT_EQ(Spirit("lost").GetConnect(), "wp-b");
    EXPECT_EQ(hero.crystal, 100 - 2 * price);
}

TEST_F(SpiritActionsTest, AStopAfterALinkKeepsThePriceAndTheLinkTogether) {
    StoreItem("wp-a", 1);
    StoreSpirit("s", {"Atk-S"});
    Load();
    const std::int32_t price = SpiritLink::Price(Item("wp-a"));
    hero.crystal = price + 5;
    // The balance before the link goes to the save first. If the link were saved without its
    // payment, the restart would read price + 5 here and not 5.
    SaveManager::data().Save(kCrystalKey, hero.crystal);
    ASSERT_TRUE(SaveManager::Save("test"));
    ASSERT_EQ(SpiritLink::Apply(Item("wp-a"), Spirit("s")), SpiritLink::Outcome::Linked);

    Restart();
    EXPECT_EQ(hero.crystal, 5);
    // Item and Spirit are asked again after the restart, because the models from before it are
    // gone.
    EXPECT_EQ(Item("wp-a").SpiritKey(), "s");
    EXPECT_EQ(Spirit("s").GetConnect(), "wp-a");
    // Pressing again after the restart unlinks; nothing is paid twice.
    EXPECT_TRUE(SpiritLink::Unlinks(Item("wp-a"), Spirit("s")));
}

TEST_F(SpiritActionsTest, StrengtheningOffersOnlyFreeSpiritsAndStopsAtLevelTwenty) {
    StoreItem("wp-a", 1, "linked");
    StoreSpirit("t", {"Atk-S"}, 3);
    StoreSpirit("free", {"Atk-S"});
    StoreSpirit("linked", {"Def-A"}, 1, "wp-a");
    StoreSpirit("locked", {"Def-A"}, 1, "", true);
    StoreSpirit("max", {"Crt-A"}, SpiritModel::MaxLv);
    Load();
    SpiritMerge feed("t", CompromiseMode::Intensify);
    std::vector<std::string> keys;
    for (auto* m : feed.Candidates()) keys.push_back(m->Key());
    // "max" is offered although it is at the top level: the level limits the target, not the
    // material. The target, the linked and the locked spirit are left out.
    EXPECT_EQ(keys, (std::vector<std::string>{"free", "max"}));

    SpiritMerge full("max", CompromiseMode::Intensify);
    EXPECT_FALSE(full.TargetCanTake());
    full.Choose(&Spirit("free"));
    // Plenty of crystals, so that the refusal can only come from the target's level.
    hero.crystal = 1'000'000;
    EXPECT_EQ(full.Merge(), SpiritMerge::Outcome::TargetDone);
    EXPECT_TRUE(Stored("free"));

    SpiritMerge evolve("t", CompromiseMode::Evolution);
    keys.clear();
    for (auto* m : evolve.Candidates()) keys.push_back(m->Key());
    // The linked and the locked spirit are not offered for an evolution either.
    EXPECT_EQ(keys, std::vector<std::string>{"max"});  // "free" shares Atk
}

// The merge takes the price and the talent's share of it: exactly that much allows it, one
// crystal less refuses it, and the handler checks again when the balance fell after the
// price was shown.
TEST_F(SpiritActionsTest, AMergeChecksAndTakesTheFullAmount) {
    hero.talents["tl-spirit-crystal"] = 50;
    StoreSpirit("t", {"Atk-S"}, 3);
    StoreSpirit("m", {"Def-A"}, 4);
    Load();
    const std::int32_t base = Spirit("m").BeMixedSpend();
    // With a base of 1 the share of 0.5 would round to 0 and the full price would equal the base.
    // From 2 on the share is at least 1, so a balance of only the base must be refused.
    ASSERT_GT(base, 1);
    // A half rounds to the even neighbour: a base of 25 gives a share of 12.5, so 12, and 37 in
    // all.
    const std::int32_t full = base + static_cast<std::int32_t>(std::nearbyint(base * 0.5));

    SpiritMerge merge("t", CompromiseMode::Intensify);
    merge.Choose(&Spirit("m"));
    EXPECT_EQ(merge.Price(), full);
    const std::int32_t expBefore = Spirit("t").Exp();
    const std::int32_t lvBefore = Spirit("t").Lv();

    // The first balance is one crystal short. The second would pass if the talent's share were
    // left out of the check.
    for (std::int32_t balance : {full - 1, base}) {
        SCOPED_TRACE(balance);
        hero.crystal = balance;
        EXPECT_FALSE(merge.CanAfford());
        EXPECT_EQ(merge.Merge(), SpiritMerge::Outcome::NotEnoughCrystals);
        EXPECT_EQ(hero.crystal, balance);
        EXPECT_TRUE(Stored("m"));
        EXPECT_EQ(Spirit("t").Exp(), expBefore);
    }
    hero.crystal = full;
    EXPECT_TRUE(merge.CanAfford());
    // The refusals kept the choice and its preview, so the merge goes through without another
    // Choose.
    EXPECT_EQ(merge.Merge(), SpiritMerge::Outcome::Merged);
    EXPECT_EQ(hero.crystal, 0);
    EXPECT_FALSE(Stored("m"));
    EXPECT_EQ(SpiritsController::GetModel("m"), nullptr);
    // A level gained may leave less experience than before, so either of the two growing is
    // enough.
    EXPECT_TRUE(Spirit("t").Lv() > lvBefore || Spirit("t").Exp() > expBefore);
    EXPECT_EQ(merge.Material(), nullptr);  // no candidate left
}

TEST_F(SpiritActionsTest, AnEvolutionAddsTheLinesAndDropsWhatNoLongerFits) {
    StoreSpirit("t", {"Atk-S"}, 5);
    StoreSpirit("two", {"Def-A", "Crt-B"});
    StoreSpirit("one", {"Hp-A"});
    Load();
    SpiritMerge evolve("t", CompromiseMode::Evolution);
    // Neither material shares an effect with the target's Atk line, so both fit at first.
    ASSERT_EQ(evolve.Candidates().size(), 2u);
    evolve.Choose(&Spirit("two"));
    // The exact price is given, so a merge that took more than it showed would be refused.
    hero.crystal = evolve.Price();
    ASSERT_EQ(evolve.Merge(), SpiritMerge::Outcome::Merged);
    // The target's own line stays in front and the material's lines follow in their order.
    EXPECT_EQ(Spirit("t").StatusLine(), "Atk-S,Def-A,Crt-B");
    EXPECT_LT(Spirit("t").Lv(), 5);  // starts again from level 1 with the material's experience
    EXPECT_EQ(Spirit("t").IconId(), "Spirit-B2-3");
    EXPECT_FALSE(evolve.TargetCanTake());
    // "one" is still owned, but a target with three lines has no room for its line.
    EXPECT_TRUE(evolve.Candidates().empty());
}

TEST_F(SpiritActionsTest, AStopAfterAMergeKeepsThePriceAndTheResultTogether) {
    StoreSpirit("t", {"Atk-S"}, 3);
    StoreSpirit("m", {"Def-A"}, 4);
    Load();
    SpiritMerge merge("t", CompromiseMode::Intensify);
    merge.Choose(&Spirit("m"));
    const std::int32_t price = merge.Price();
    hero.crystal = price + 7;
    ASSERT_EQ(merge.Merge(), SpiritMerge::Outcome::Merged);
    // These are copies, since Restart replaces the model they come from.
    const std::string line = Spirit("t").StatusLine();
    const std::int32_t lv = Spirit("t").Lv(), exp = Spirit("t").Exp();

    Restart();
    EXPECT_EQ(hero.crystal, 7);
    // Two spirits went in and one was eaten, so one is left on disk as well.
    EXPECT_EQ(SpiritsController::hasAmount(), 1);
    EXPECT_EQ(SpiritsController::GetModel("m"), nullptr);
    EXPECT_EQ(Spirit("t").StatusLine(), line);
    EXPECT_EQ(Spirit("t").Lv(), lv);
    EXPECT_EQ(Spirit("t").Exp(), exp);
}

TEST_F(SpiritActionsTest, AReleaseRefusesALockedSpiritAndUnlinksALinkedOne) {
    StoreItem("wp-a", 1, "linked");
    StoreSpirit("linked", {"Atk-S"}, 1, "wp-a");
    StoreSpirit("locked", {"Def-A"}, 1, "", true);
    Load();
    // The refusal must leave the record in place, which the next check confirms.
    EXPECT_EQ(ReleaseSpirit("locked"), SpiritReleaseOutcome::Locked);
    EXPECT_TRUE(Stored("locked"));
    EXPECT_EQ(ReleaseSpirit("nobody"), SpiritReleaseOutcome::NoSuchSpirit);

    EXPECT_EQ(ReleaseSpirit("linked"), SpiritReleaseOutcome::Released);
    EXPECT_EQ(Item("wp-a").SpiritKey(), "");
    // The item is checked by key and by lookup, so neither way still leads to the released spirit.
    EXPECT_EQ(Item("wp-a").Spirit(), nullptr);
    EXPECT_FALSE(Stored("linked"));
    EXPECT_EQ(SpiritsController::hasAmount(), 1);

    // The same key is tried again, which shows that the lock alone had stopped the release.
    Spirit("locked").SetLock();  // unlocked: now it may go
    EXPECT_EQ(ReleaseSpirit("locked"), SpiritReleaseOutcome::Released);
    EXPECT_EQ(SpiritsController::hasAmount(), 0);
    EXPECT_EQ(SpiritSelection::CountText(), "0/20");
    EXPECT_EQ(hero.crystal, 0);  // nothing is refunded
}

}  // namespace
}  // namespace ashvale
