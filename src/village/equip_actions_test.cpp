// The rules behind the four item windows: what each payment may buy, that a refused or
// unaffordable tap pays nothing, that a gold shortage is always answered, and that a paid
// change and its payment reach the disk together.
#include "village/equip_actions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/static_state.h"
#include "foundation/shell/testing/recording_notice.h"
#include "foundation/trusted_clock.h"
#include "village/equip_item_model.h"
#include "village/testing/village_fixture.h"

namespace ashvale {
namespace {

using testing::RecordingNotice;
using testing::VillageFixture;

constexpr const char* kItem = "wp-act";

// Runs the actions against the village fixture's hero, whose balances are plain numbers a test
// sets and reads. Tests that loop over cases call ResetAll and SetUp again for each one, so SetUp
// has to assign every hook the reset clears.
class EquipActionsTest : public VillageFixture {
  protected:
    void SetUp() override {
        VillageFixture::SetUp();
        // Reads the member at each call, so a test can switch the card on or off after SetUp.
        EquipActions::rightVipCard = [this] { return vip; };
        // The hero's balances go into the save with the game state, as the hero's own do.
        SaveManager::collectGameState = [this] {
            // The same two keys are read back in KillAndRestart; without this hook a save would
            // hold the item's change but not what was paid for it.
            SaveManager::data().Save("Test/Gold", hero.gold);
            SaveManager::data().Save("Test/Crystal", hero.crystal);
        };
    }
    // The item row every test uses; `edit` changes it before the tables are published.
    void Tables(const std::function<void(ItemData&)>& edit = {}) {
        // The row must be complete before Publish, which is why the edit is passed in instead of
        // being made afterwards.
        ItemData& row = AddItem(kItem);
        if (edit) edit(row);
        if (editRow) editRow(row);
        Publish();
    }
    std::unique_ptr<EquipItemModel> Item(int lv = 0) {
        SaveManager::data().DeleteKey(kItem);  // a fresh record, whatever an earlier one left
        auto m = std::make_unique<EquipItemModel>(kItem);
        while (m->Lv() < lv) m->LvUp();
        return m;
    }
    // The process dies right now: nothing more is saved. Every static state is reset and the
    // game starts again from what is on disk, the hero's balances included.
    std::unique_ptr<EquipItemModel> KillAndRestart() {
        // The order matters: the reset drops what is only in memory, SetUp and Tables bring the
        // game up again, and only then are the balances taken from disk. The item model comes last
        // because it needs both the published row and the loaded save.
        engine::StaticState::ResetAll();
        SetUp();
        Tables();
        engine::SaveFile disk = Disk();
        // -1 is a balance no case expects, so a key that never reached the disk fails the
        // comparison instead of passing as 0.
        hero.gold = disk.Load<std::int32_t>("Test/Gold", -1);
        hero.crystal = disk.Load<std::int32_t>("Test/Crystal", -1);
        return std::make_unique<EquipItemModel>(kItem);
    }
    // The whole record as text, so one string comparison covers every field it encodes and a
    // failure prints both sides.
    static std::string Encoded(const EquipItemModel& m) {
        return engine::SaveType<EquipItemRecord>::Encode(m.ToRecord()).dump();
    }

    std::function<void(ItemData&)> editRow;
    bool vip = false;  // the right-side VIP card
    RecordingNotice notice;
};

// Each row gives prices, a level and balances, and what must be left of them. Both currencies are
// checked in every row, so a price taken from the wrong one shows.
TEST_F(EquipActionsTest, AnUpgradeIsPaidOnlyWhenItStarts) {
    struct Case {
        const char* name;
        const char* ugGold;
        const char* ugCrystal;
        int lv;
        int gold, crystal;
        bool running, synced, atTop;
        EquipPayResult result;
        int goldAfter, crystalAfter;
    };
    // The level picks the currency: gold at level 1, crystals at level 5. 1500 gold less 1200
    // leaves 300. "1200.5" becomes 1200, the even neighbour, so exactly 1200 gold pays it and
    // leaves 0; rounded up to 1201 it would be a shortage.
    const Case cases[] = {
        {"gold enough", "1200", "30", 1, 1500, 0, false, true, false, EquipPayResult::Done, 300, 0},
        {"gold 200 short", "1200", "30", 1, 1000, 0, false, true, false, EquipPayResult::ShortGold,
         1000, 0},
        {"a half rounds to even", "1200.5", "30", 1, 1200, 0, false, true, false,
         EquipPayResult::Done, 0, 0},
        {"crystals enough at level 5", "1200", "30", 5, 0, 30, false, true, false,
         EquipPayResult::Done, 0, 0},
        {"crystals 10 short at level 5", "1200", "30", 5, 5000, 20, false, true, false,
         EquipPayResult::ShortCrystal, 5000, 20},
        {"one running already", "1200", "30", 1, 5000, 50, true, true, false,
         EquipPayResult::Refused, 5000, 50},
        {"clock not synced", "1200", "30", 1, 5000, 50, false, false, false,
         EquipPayResult::Refused, 5000, 50},
        {"top level", "1200", "30", 30, 5000, 50, false, true, true, EquipPayResult::Refused, 5000,
         50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A full restart per row, or a running upgrade or an unsynced clock would carry over into
        // the next one.
        engine::StaticState::ResetAll();
        SetUp();
        Tables([&](ItemData& row) {
            row.UgGold() = c.ugGold;
            row.UgCrystal() = c.ugCrystal;
        });
        auto m = Item(c.lv);
        // Started on the model directly and before the balances are set, so the numbers checked
        // below belong to the tap alone.
        if (c.running) {
            ASSERT_TRUE(m->Upgrade());
        }
        // The time stays the same; only the synced answer turns false. It is swapped after the
        // item is built, so the tap is what meets the unsynced clock.
        if (!c.synced) TrustedClock::Install([this] { return trustedNow; }, [] { return false; });
        hero.gold = c.gold;
        hero.crystal = c.crystal;
        // Taken before the tap, because a refusal must leave things as they were: a running
        // upgrade goes on, and an idle item stays idle.
        const bool wasRunning = m->IsUpgrading();
        RecordingNotice n;
        EXPECT_EQ(EquipActions::Upgrade(*m, n), c.result);
        EXPECT_EQ(hero.gold, c.goldAfter);
        EXPECT_EQ(hero.crystal, c.crystalAfter);
        EXPECT_EQ(m->IsUpgrading(), c.result == EquipPayResult::Done || wasRunning);
        // Only a gold shortage is answered with a message; the rest show on the button.
        EXPECT_EQ(n.messages.size(), c.result == EquipPayResult::ShortGold ? 1u : 0u);
        (void)c.atTop;
    }
}

// The same shortage of 200 gold is tapped twice, first with no money tree assigned and then with
// one, to see both answers.
TEST_F(EquipActionsTest, AGoldShortageOffersTheMoneyTreeOrSaysSo) {
    Tables([](ItemData& row) { row.UgGold() = "1200"; });
    auto m = Item(1);
    hero.gold = 1000;
    EXPECT_EQ(EquipActions::Upgrade(*m, notice), EquipPayResult::ShortGold);
    ASSERT_EQ(notice.messages, (std::vector<std::string>{"Common_No_Gold"}));
    EXPECT_TRUE(notice.questions.empty());

    int opened = 0;
    // Assigned between the two taps: the choice between message and question is made at each tap,
    // not once.
    EquipActions::openMoneyTree = [&] { ++opened; };
    EXPECT_EQ(EquipActions::Upgrade(*m, notice), EquipPayResult::ShortGold);
    // An ASSERT, because the lines below index into the list.
    ASSERT_EQ(notice.questions.size(), 1u);
    EXPECT_EQ(notice.questions[0].titleKey, "Village_GoToMoneyTree_Title");
    EXPECT_EQ(notice.questions[0].descKey, "Village_GoToMoneyTree_Desc");
    EXPECT_FALSE(notice.questions[0].cancel);
    // Stands in for the player pressing apply. It opens the offer once and nothing more: the
    // upgrade is not started and no gold is taken.
    notice.questions[0].apply();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(m->IsUpgrading());
    EXPECT_EQ(hero.gold, 1000);
}

// `toggles` is what the player set, `keeps` is what may count, and `can` is whether anything is
// left to re-roll. An empty `{}` means all three are false.
TEST_F(EquipActionsTest, ARebuildKeepsOnlyWhatShowsAndRefusesWhenEverythingIsKept) {
    struct Case {
        const char* name;
        int lv;
        bool talent;
        std::array<bool, 3> toggles;
        std::array<bool, 3> keeps;
        bool can;
    };
    // All three slots show at level 10, but only slot 1 at level 1. There, toggles {true, true,
    // true} shrink to {true, false, false}, which keeps everything shown and is refused. Toggles
    // {false, true, true} shrink to none, so slot 1 can still be re-rolled.
    const Case cases[] = {
        {"no talent: toggles count for nothing", 10, false, {true, true, true}, {}, true},
        {"talent, slot 2 kept", 10, true, {false, true, false}, {false, true, false}, true},
        {"talent, all three kept", 10, true, {true, true, true}, {true, true, true}, false},
        // Slots 2 and 3 are locked at level 1: slot 1 is everything shown.
        {"talent, the one shown slot kept",
         1,
         true,
         {true, true, true},
         {true, false, false},
         false},
        {"talent, closed slots' toggles ignored", 1, true, {false, true, true}, {}, true},
    };
    Tables();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written in both directions, since the hero is shared by the rows and a talent from the
        // row before would otherwise stay.
        hero.talents["tl-village-rebuild"] = c.talent ? 1.0f : 0.0f;
        auto m = Item(c.lv);
        EXPECT_EQ(EquipActions::RebuildKeepsOffered(), c.talent);
        EXPECT_EQ(EquipActions::RebuildKeeps(*m, c.toggles), c.keeps);
        EXPECT_EQ(EquipActions::CanRebuild(*m, c.toggles), c.can);
    }
}

TEST_F(EquipActionsTest, ARebuildPaysOnceForARerollAndNothingForARefusal) {
    Tables();
    hero.talents["tl-village-rebuild"] = 1;
    auto m = Item(10);
    // With a crystal price of 0 the balance checks below would prove nothing, and one short of it
    // would be a negative balance.
    ASSERT_GE(m->ReCostCrystal(), 1);
    const int gold = m->ReCostGold();
    const int crystal = m->ReCostCrystal();
    const std::array<bool, 3> all{true, true, true};
    // Three times the price: the refusals cannot be put down to a shortage, and a payment taken
    // twice would leave one price instead of two.
    hero.gold = gold * 3;
    hero.crystal = crystal * 3;
    const std::string before = Encoded(*m);
    EXPECT_EQ(EquipActions::RebuildGold(*m, all, notice), EquipPayResult::Refused);
    EXPECT_EQ(EquipActions::RebuildCrystal(*m, all), EquipPayResult::Refused);
    EXPECT_EQ(Encoded(*m), before);
    EXPECT_EQ(hero.gold, gold * 3);
    EXPECT_EQ(hero.crystal, crystal * 3);

    // Empty toggles keep nothing, so the learned talent does not stand in the way and the re-roll
    // goes ahead.
    EXPECT_EQ(EquipActions::RebuildGold(*m, {}, notice), EquipPayResult::Done);
    EXPECT_EQ(hero.gold, gold * 2);
    EXPECT_EQ(EquipActions::RebuildCrystal(*m, {}), EquipPayResult::Done);
    EXPECT_EQ(hero.crystal, crystal * 2);

    // One short of the gold price: the prompt, no re-roll.
    hero.gold = gold - 1;
    // Taken after both paid re-rolls, as the state that the two unaffordable taps below must leave
    // alone.
    const std::string paid = Encoded(*m);
    EXPECT_EQ(EquipActions::RebuildGold(*m, {}, notice), EquipPayResult::ShortGold);
    EXPECT_EQ(Encoded(*m), paid);
    EXPECT_EQ(hero.gold, gold - 1);
    EXPECT_EQ(notice.messages.size(), 1u);
    // A tap that slips through a disabled crystal button pays nothing either.
    hero.crystal = crystal - 1;
    EXPECT_EQ(EquipActions::RebuildCrystal(*m, {}), EquipPayResult::ShortCrystal);
    EXPECT_EQ(Encoded(*m), paid);
    EXPECT_EQ(hero.crystal, crystal - 1);
}

// The rank moves by chance, so it is driven up with paid tries until it reaches the top; both
// currencies are then tried there.
TEST_F(EquipActionsTest, ASecondReRarityTapAtTheTopRankPaysNothing) {
    Tables();
    auto m = Item(1);
    hero.crystal = 1000000;
    std::int32_t change = 0;
    // The limit of 500 keeps an unlucky run from looping forever; the ASSERT after the loop then
    // reports that the top was not reached.
    for (int i = 0; i < 500 && m->EfsRank() < EquipItemModel::kMaxRank; ++i)
        ASSERT_EQ(EquipActions::ReRareCrystal(*m, change), EquipPayResult::Done);
    ASSERT_EQ(m->EfsRank(), EquipItemModel::kMaxRank);
    const int crystals = hero.crystal;
    hero.gold = 1000000;
    EXPECT_FALSE(EquipActions::CanReRare(*m));
    EXPECT_EQ(EquipActions::ReRareCrystal(*m, change), EquipPayResult::Refused);
    EXPECT_EQ(EquipActions::ReRareGold(*m, notice, change), EquipPayResult::Refused);
    // The try that reached the top had set this to +1, so 0 shows that a refusal clears it.
    EXPECT_EQ(change, 0);
    EXPECT_EQ(hero.crystal, crystals);
    EXPECT_EQ(hero.gold, 1000000);
    EXPECT_EQ(m->EfsRank(), EquipItemModel::kMaxRank);
}

TEST_F(EquipActionsTest, AReRarityPaysTheRankItWasTriedAt) {
    Tables();
    auto m = Item(1);
    const int gold = m->ReRareCostGold();
    hero.gold = gold - 1;
    // 7 is no change a try can give, so the 0 expected below must have been written by the unpaid
    // call.
    std::int32_t change = 7;
    EXPECT_EQ(EquipActions::ReRareGold(*m, notice, change), EquipPayResult::ShortGold);
    EXPECT_EQ(change, 0);
    EXPECT_EQ(hero.gold, gold - 1);
    EXPECT_EQ(m->EfsRank(), 0);
    // Exactly the price at rank 0. Ending at 0 gold shows that this price was charged, whatever
    // rank the try led to.
    hero.gold = gold;
    EXPECT_EQ(EquipActions::ReRareGold(*m, notice, change), EquipPayResult::Done);
    EXPECT_EQ(hero.gold, 0);
    EXPECT_EQ(m->EfsRank(), change);  // from 0: up one, or no lower than 0
}

// The toggles stand for slots 2 and 3. Without the card they count for nothing, so even with both
// on the redraw is allowed and paid.
TEST_F(EquipActionsTest, AReEffectKeepsOnlyWithTheVipCardAndRefusesADrawOfNothing) {
    struct Case {
        const char* name;
        bool vip;
        std::array<bool, 2> toggles;
        std::array<bool, 2> keeps;
        bool can;
    };
    const Case cases[] = {
        {"no card: both redrawn", false, {true, true}, {false, false}, true},
        {"card, slot 3 kept", true, {false, true}, {false, true}, true},
        {"card, both kept", true, {true, true}, {true, true}, false},
    };
    Tables();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vip = c.vip;
        auto m = Item(10);
        EXPECT_EQ(EquipActions::ReEfKeepsOffered(), c.vip);
        EXPECT_EQ(EquipActions::ReEfKeeps(*m, c.toggles), c.keeps);
        EXPECT_EQ(EquipActions::CanReEf(*m, c.toggles), c.can);
        // Enough for exactly one draw, so Done must end at 0. A refusal leaves the item as it was,
        // so its price can be read again below as the expected balance.
        hero.crystal = m->ReEfCostCrystal();
        const std::string before = Encoded(*m);
        EXPECT_EQ(EquipActions::ReEfCrystal(*m, c.toggles),
                  c.can ? EquipPayResult::Done : EquipPayResult::Refused);
        EXPECT_EQ(hero.crystal, c.can ? 0 : m->ReEfCostCrystal());
        if (!c.can) {
            EXPECT_EQ(Encoded(*m), before);
        }
    }
}

// Slot 3 is kept and holds type 3, the only one slot 2 could still draw, so the draw would come
// out empty. The 500 crystals must stay untouched.
TEST_F(EquipActionsTest, AReEffectWhoseKeptSlotHoldsTheOnlyTypeLeftIsRefused) {
    Tables([](ItemData& row) {
        row.Ef2Type() = row.Ef4Type() = row.Ef5Type() = row.Ef6Type() = "Null";
    });
    EquipItemRecord r;
    r.key = kItem;
    r.lv = 10;
    r._ef3Key = 3;  // slot 2 may only draw 3
    // Saved before the model is built, which finds the record under its key.
    SaveManager::data().Save(kItem, r);
    vip = true;
    auto m = std::make_unique<EquipItemModel>(kItem);
    hero.crystal = 500;
    EXPECT_FALSE(EquipActions::CanReEf(*m, {false, true}));
    EXPECT_EQ(EquipActions::ReEfCrystal(*m, {false, true}), EquipPayResult::Refused);
    EXPECT_EQ(hero.crystal, 500);
}

// Pays, kills the game straight after, and compares the restarted item and balances with those
// just before the kill. One saved without the other would show as a free change or a lost payment.
TEST_F(EquipActionsTest, APaidChangeAndItsPaymentSurviveAKillTogether) {
    struct Case {
        const char* name;
        int lv;
        std::function<EquipPayResult(EquipItemModel&, Notice&)> pay;
    };
    // Outside the table because the re-rarity lambdas capture it by reference.
    std::int32_t change = 0;
    const Case cases[] = {
        {"upgrade in gold", 1,
         [](EquipItemModel& m, Notice& n) { return EquipActions::Upgrade(m, n); }},
        {"upgrade in crystals", 5,
         [](EquipItemModel& m, Notice& n) { return EquipActions::Upgrade(m, n); }},
        {"rebuild in gold", 10,
         [](EquipItemModel& m, Notice& n) { return EquipActions::RebuildGold(m, {}, n); }},
        {"rebuild in crystals", 10,
         [](EquipItemModel& m, Notice&) { return EquipActions::RebuildCrystal(m, {}); }},
        {"re-rarity in gold", 10,
         [&](EquipItemModel& m, Notice& n) { return EquipActions::ReRareGold(m, n, change); }},
        {"re-rarity in crystals", 10,
         [&](EquipItemModel& m, Notice&) { return EquipActions::ReRareCrystal(m, change); }},
        {"re-effect", 10,
         [](EquipItemModel& m, Notice&) { return EquipActions::ReEfCrystal(m, {}); }},
        {"refused: all kept", 10,
         [](EquipItemModel& m, Notice&) {
             // Refused because the loop learns the keep talent for every row and all three slots
             // show at level 10. It checks that a tap which buys nothing also brings nothing back
             // changed.
             return EquipActions::RebuildCrystal(m, {true, true, true});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::StaticState::ResetAll();
        SetUp();
        Tables();
        hero.talents["tl-village-rebuild"] = 1;
        auto m = Item(c.lv);
        hero.gold = 1000000;
        hero.crystal = 100000;
        // Puts the unpaid state on disk first. A payment that forgot to save would then come back
        // unpaid and fail, and the refused row, which saves nothing itself, has balances to read
        // back.
        ASSERT_TRUE(SaveManager::Save("before"));
        const std::string unpaid = Encoded(*m);
        const EquipPayResult result = c.pay(*m, notice);
        const std::string paid = Encoded(*m);
        // Copies, because KillAndRestart overwrites the hero's balances with what it finds on
        // disk.
        const int gold = hero.gold;
        const int crystal = hero.crystal;
        // The starting balances are meant to cover any price here, so a difference means that a
        // payment went through.
        const bool tookMoney = gold != 1000000 || crystal != 100000;
        // The re-rarity may fail and leave the rank; its try is still paid for.
        if (std::string(c.name).rfind("re-rarity", 0) != 0) {
            EXPECT_EQ(paid != unpaid, tookMoney);
        }
        EXPECT_EQ(result == EquipPayResult::Done, tookMoney);

        auto again = KillAndRestart();
        // `again` was read from disk by a new model, while `paid` was taken from the one in memory
        // before the kill.
        EXPECT_EQ(Encoded(*again), paid);
        EXPECT_EQ(hero.gold, gold);
        EXPECT_EQ(hero.crystal, crystal);
    }
}

}  // namespace
}  // namespace ashvale
