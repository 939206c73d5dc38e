/*
 * Checks the equipment manager against a small published item table: lazy building, one equipped
 * item per kind, upgrade affordability, new marks, levels and finished ads. The tests set the
 * hero's balances, move time or raise models directly, then ask the static questions. Models are
 * not built in SetUp, so a test can still store save records or look at the unbuilt state first.
 */
#include "village/equipment_manager.h"

#include <gtest/gtest.h>

#include "village/testing/village_fixture.h"

namespace ashvale {
namespace {

// Two armours give the per-kind tests something to choose between, and the scroll is there to be
// left out: five rows make four models. Row order matters, because am-a standing before am-b is
// relied on below.
class EquipmentManagerTest : public testing::VillageFixture {
  protected:
    void SetUp() override {
        VillageFixture::SetUp();
        AddItem("wp-a");
        AddItem("am-a", ItemType::Armor);
        AddItem("am-b", ItemType::Armor);
        AddItem("sc-a", ItemType::Scroll);
        AddItem("as-a", ItemType::Accessory);
        Publish();
    }
    // Reads Models() first because GetModels does not build. The result is dereferenced unchecked,
    // so the key must belong to an equipment row; "sc-a" would give a null pointer.
    static EquipItemModel& Model(const std::string& key) {
        EquipmentManager::Models();
        return *EquipmentManager::Instance().GetModels(key);
    }
};

TEST_F(EquipmentManagerTest, GetModelsBeforeTheModelsAreBuiltIsNone) {
    EXPECT_FALSE(EquipmentManager::IsBuilt());
    EXPECT_EQ(EquipmentManager::Instance().GetModels("wp-a"), nullptr);
    EquipmentManager::Models();
    EXPECT_NE(EquipmentManager::Instance().GetModels("wp-a"), nullptr);
    EXPECT_EQ(EquipmentManager::Instance().GetModels("sc-a"),
              nullptr);  // scrolls are not equipment
}

TEST_F(EquipmentManagerTest, ModelsAreBuiltOnceByKindInTableOrder) {
    ASSERT_EQ(EquipmentManager::Models().size(), 4u);
    ASSERT_EQ(EquipmentManager::ArmorModels().size(), 2u);
    EXPECT_EQ(EquipmentManager::ArmorModels()[0]->Key(), "am-a");
    EXPECT_EQ(EquipmentManager::WeaponModels()[0]->Key(), "wp-a");
    EXPECT_EQ(EquipmentManager::AccessoryModels()[0]->Key(), "as-a");
    EXPECT_EQ(EquipmentManager::ModelsOf(ItemType::Scroll).size(), 0u);
}

TEST_F(EquipmentManagerTest, NothingEquippedReadsAsNone) {
    EXPECT_EQ(EquipmentManager::EquipedWeapon(), nullptr);
    EXPECT_EQ(EquipmentManager::EquipedModel(ItemType::Spirit), nullptr);
    // With plenty of gold, the refusal below can come just from there being no equipped weapon,
    // not from the price.
    hero.gold = 1'000'000;
    EXPECT_FALSE(EquipmentManager::IsCurrentWeaponCanUpgrade());
}

TEST_F(EquipmentManagerTest, EquipKeepsOneItemPerKind) {
    EquipmentManager::Equip(Model("am-a"));
    EquipmentManager::Equip(Model("am-b"));
    EXPECT_EQ(EquipmentManager::EquipedArmor(), &Model("am-b"));
    EXPECT_FALSE(Model("am-a").IsEquiped());
    EquipmentManager::Equip(Model("am-b"));  // again: still the one
    EXPECT_EQ(EquipmentManager::EquipedArmor(), &Model("am-b"));
    EXPECT_TRUE(EquipmentManager::IsEquipedItem(&Model("am-b")));
    EXPECT_EQ(EquipmentManager::EquipedWeapon(), nullptr);
    // One power update for each Equip call, including the repeated one that changed nothing.
    EXPECT_EQ(hero.powerUpdates, 3);
    // The save data is read as well as the models, so unequipping am-a has to be stored too, not
    // just changed in memory.
    EXPECT_TRUE(SaveManager::data().Load<EquipItemRecord>("am-b").isEquiped);
    EXPECT_FALSE(SaveManager::data().Load<EquipItemRecord>("am-a").isEquiped);
}

TEST_F(EquipmentManagerTest, TwoStoredEquippedItemsOfAKindReadAsTheEarlierRow) {
    // Both records are stored before anything builds the models. Equip could not produce this
    // state, as it clears the rest of the kind first.
    for (const char* key : {"am-a", "am-b"}) {
        EquipItemRecord r;
        r.key = key;
        r.itemType = 1;
        r.isEquiped = true;
        SaveManager::data().Save(key, r);
    }
    EXPECT_EQ(EquipmentManager::EquipedArmor()->Key(), "am-a");
}

TEST_F(EquipmentManagerTest, CanUpgradeComparesTheRightBalance) {
    auto& w = Model("wp-a");
    hero.gold = w.UgCost();
    EXPECT_TRUE(EquipmentManager::CanUpgrade(w));
    hero.gold = w.UgCost() - 1;
    EXPECT_FALSE(EquipmentManager::CanUpgrade(w));
    while (w.Lv() < 5) w.LvUp();
    // The rest of the test makes sense just when the price has moved from gold to crystals, which
    // is so at level 5 in this table.
    ASSERT_TRUE(w.UgCostCrystal());
    hero.gold = 1'000'000;
    hero.crystal = w.UgCost() - 1;
    EXPECT_FALSE(EquipmentManager::CanUpgrade(w));  // crystals, not gold
    hero.crystal = w.UgCost();
    EXPECT_TRUE(EquipmentManager::CanUpgrade(w));
    w.CheatLvMax();
    // Both balances are huge, though still within 32 bits, so the top level is the reason for the
    // refusal.
    hero.gold = hero.crystal = 2'000'000'000;
    EXPECT_FALSE(EquipmentManager::CanUpgrade(w));
}

TEST_F(EquipmentManagerTest, UnmadeAffordableItemsAreMarkedNew) {
    // At level 1 am-a fails the level 0 condition, which leaves am-b as the one armour to be
    // marked.
    Model("am-a").LvUp();
    hero.gold = 1'000'000;
    EXPECT_TRUE(EquipmentManager::IsSomethingNewAnyCanUpgrade());
    EXPECT_TRUE(Model("wp-a").SomethingNew());
    EXPECT_TRUE(Model("am-b").SomethingNew());
    EXPECT_TRUE(Model("as-a").SomethingNew());
    EXPECT_FALSE(Model("am-a").SomethingNew());  // already made
    hero.gold = 0;
    // Clears the marks left by the first call, since the question itself does not remove them.
    for (auto* m : EquipmentManager::Models()) m->SetSomethingNew(false);
    EXPECT_FALSE(EquipmentManager::IsSomethingNewAnyCanUpgrade());
}

TEST_F(EquipmentManagerTest, TheNewMarkQuestionsFollowEveryChangeBetweenTheirAnswers) {
    // The manager keeps its answers until a model changes; each step is asked twice, so a kept
    // answer that missed a change shows.
    struct Answers {
        bool weapon, armor, accessory;
        bool operator==(const Answers&) const = default;
    };
    // The first round may compute the answers and the second may use the kept ones, so the two
    // must agree whatever changed before.
    const auto asked = [] {
        const Answers first{EquipmentManager::HasWeaponSomethingNew(),
                            EquipmentManager::HasArmorSomethingNew(),
                            EquipmentManager::HasAccessorySomethingNew()};
        const Answers again{EquipmentManager::HasWeaponSomethingNew(),
                            EquipmentManager::HasArmorSomethingNew(),
                            EquipmentManager::HasAccessorySomethingNew()};
        EXPECT_TRUE(first == again);
        return first;
    };
    EXPECT_TRUE(asked() == (Answers{false, false, false}));
    // Changing one armour must turn the armour answer and leave the other two as they were.
    Model("am-b").SetSomethingNew(true);
    EXPECT_TRUE(asked() == (Answers{false, true, false}));
    Model("am-b").SetSomethingNew(false);
    EXPECT_TRUE(asked() == (Answers{false, false, false}));
    hero.gold = 1'000'000;
    EXPECT_TRUE(EquipmentManager::IsSomethingNewAnyCanUpgrade());  // marks the unmade ones
    EXPECT_TRUE(asked() == (Answers{true, true, true}));
    for (auto* m : EquipmentManager::Models()) m->SetSomethingNew(false);
    EXPECT_TRUE(asked() == (Answers{false, false, false}));
    auto& w = Model("wp-a");
    // Starting the upgrade must not set the mark; it appears when the upgrade ends.
    ASSERT_TRUE(w.Upgrade());
    EXPECT_TRUE(asked() == (Answers{false, false, false}));
    PassTrusted(w.UgTimeAfterTalent());  // the upgrade ends at the question, nothing else reads it
    EXPECT_TRUE(asked() == (Answers{true, false, false}));
    // The level is read after the new-mark question on purpose. Read earlier, it might be what
    // completes the upgrade, and the question would no longer be tested on its own.
    EXPECT_EQ(w.Lv(), 1);
    EXPECT_FALSE(w.IsUpgrading());
}

TEST_F(EquipmentManagerTest, LevelsAndCountsByKind) {
    Model("am-b").LvUp();
    Model("am-b").LvUp();
    Model("am-a").LvUp();
    // The armours stand at levels 1 and 2, so the highest is 2, not their sum of 3, while both
    // count as unlocked.
    EXPECT_EQ(EquipmentManager::ArmorMaxLv(), 2);
    EXPECT_EQ(EquipmentManager::WeaponMaxLv(), 0);
    EXPECT_EQ(EquipmentManager::GetUnlockedCount(EquipmentManager::ArmorModels()), 2);
    EquipmentManager::MaxAllItem();
    EXPECT_EQ(EquipmentManager::WeaponMaxLv(), 30);
}

TEST_F(EquipmentManagerTest, FinishedAdsReachTheUpgradingItem) {
    auto& w = Model("wp-a");
    ASSERT_TRUE(w.Upgrade());
    EXPECT_TRUE(EquipmentManager::HasUpdateWeapon());
    EXPECT_FALSE(EquipmentManager::HasUpdateArmor());
    // The placement carries the item's key. Taking 30 minutes off leaves nothing of the upgrade,
    // so it finishes, which sets the new mark and brings the weapon from level 0 to 1.
    VillageLinks::OnAdsFinish("speedup:wp-a");  // 30 minutes off a one-minute upgrade
    EXPECT_TRUE(EquipmentManager::HasWeaponSomethingNew());
    EXPECT_EQ(w.Lv(), 1);
}

}  // namespace
}  // namespace ashvale
