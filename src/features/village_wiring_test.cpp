// The village in the running game: first clears unlock and mark scrolls, talent level-ups
// reach the spirits, the stored spirits load in "Home" (so a linked item's spirit bonus reaches
// the hero after a restart; a "Home" built again has one live collection), and every stage event
// carries the village's numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/base_stage.h"
#include "battle/hero.h"
#include "battle/loop_stage.h"
#include "battle/testing/pages_fixture.h"
#include "engine/static_state.h"
#include "engine/testing/fake_clock.h"
#include "engine/ui/widgets.h"
#include "foundation/save/save_manager.h"
#include "services/service_interfaces.h"
#include "skills/talent_tree_model.h"
#include "village/equip_effect_type.h"
#include "village/equip_item_model.h"
#include "village/equip_page.h"
#include "village/pay_button.h"
#include "village/upgrade_window.h"
#include "village/equipment_manager.h"
#include "village/scroll_model.h"
#include "village/spirit_model.h"
#include "village/spirits_controller.h"
#include "village/village_links.h"

namespace ashvale {
namespace {

// The fixture plays the whole game rather than single classes: a test starts it, acts through the
// battle, the talent tree or the village page, runs frames, and reads the result from the village
// models or the hero. Its helpers find a scroll, clear a stage and restart the game over the same
// save.
class VillageWiringTest : public testing::PagesFixture {
  protected:
    // Gives nullptr when no model has the key, so a test asserts the result before using it.
    static ScrollModel* Scroll(const std::string& key) {
        for (ScrollModel* m : ScrollManager::Models())
            if (m->Key() == key) return m;
        return nullptr;
    }
    // The clear goes to whatever BaseStage::Current is, so the stage is entered and given a frame
    // first.
    void Clear(const std::string& stage) {
        LoopStage::Enter(stage);
        Frames(1);
        BaseStage::Current->ClearCurrentStage();
    }
    // The process ends with the save on disk; a new one starts the game from the title page's
    // Continue over the same data folder.
    void Restart() {
        ASSERT_TRUE(SaveManager::Save("test"));
        // The installed features are replaced by a default object before the static state is
        // reset, and installed again only after SetUp has run. From here on, model pointers taken
        // before the restart must not be used; look them up again.
        features = InstalledFeatures();
        engine::StaticState::ResetAll();
        PagesFixture::SetUp();
        features = InstalledFeatures(GameFeatures());
        (void)engine::SceneManager::LoadSceneAsync(Scenes::kFirstScene);
        Frames(engine::SceneManager::kLoadFrames + 1);
        engine::FindObjectOfType<TitlePageUiController>()->Continue();
        // Runs at most 600 frames but stops as soon as the scene change is done; the assertion
        // below turns a change that never ends into a failure.
        for (int i = 0; i < 600 && !ViewManager::SceneChangeDone(); ++i) Frames(1);
        ASSERT_TRUE(ViewManager::SceneChangeDone());
        ASSERT_TRUE(GameManager::IsGameStarted);
        Frames(2);
    }
};

TEST_F(VillageWiringTest, AStagesFirstClearUnlocksAndMarksItsScrollOnly) {
    StartGame();
    ScrollModel* forest = Scroll("sc-ball1");
    ScrollModel* relic = Scroll("sc-ball2");
    ASSERT_NE(forest, nullptr);
    ASSERT_NE(relic, nullptr);
    // Ties the test to the game data: Forest_3 has to be the stage that opens this scroll, or the
    // three clears below would prove nothing.
    ASSERT_EQ(forest->PreStage(), "Forest_3");
    EXPECT_TRUE(forest->IsLock());
    for (const char* stage : {"Forest_1", "Forest_2", "Forest_3"}) Clear(stage);
    EXPECT_FALSE(forest->IsLock());
    EXPECT_TRUE(forest->CheckSomethingNew());
    // The second scroll stays locked and unmarked, which shows that the clears touch only the
    // scroll waiting for one of these stages.
    EXPECT_TRUE(relic->IsLock());
    EXPECT_FALSE(relic->CheckSomethingNew());
}

TEST_F(VillageWiringTest, TheBattleAndTheTalentTreeRaiseTheVillagesEvents) {
    StartGame();
    std::vector<std::string> heard;
    // Declared after the vector, so the connections are destroyed before the list their handlers
    // write to.
    engine::ConnectionBag c;
    c += VillageLinks::OnNewClearStage.Connect(
        [&](const std::string& id) { heard.push_back("clear " + id); });
    c += VillageLinks::OnTalentLevelUp.Connect([&] { heard.push_back("talent"); });
    Clear("Forest_1");
    Clear("Forest_1");  // a second clear is no first clear
    // Calls the talent tree's hook directly, so no talent has to be bought. The village event
    // passes no key on, hence the bare "talent" in the list.
    TalentTree::OnTalentLevelUp("tl-spirit-crystal");
    // Comparing the whole list checks the order too, and that the second clear added nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{"clear Forest_1", "talent"}));
}

TEST_F(VillageWiringTest, AnItemUpgradeStartedFromTheVillageTabIsPaidAndEndsOnTheTrustedClock) {
    // Made before the game starts, so that the start and the upgrade both run on the test's clock.
    engine::testing::FakeClock clock(engine::DateTime(2026, 12, 31, 12, 0, 0));
    StartGame();
    EquipItemModel* weapon = EquipmentManager::WeaponModels().front();
    // Level 0 and a price in gold are what the sums below rest on; a price in crystals would leave
    // the gold as it was.
    ASSERT_EQ(weapon->Lv(), 0);
    ASSERT_FALSE(weapon->UgCostCrystal());
    const std::int32_t price = weapon->UgCost();
    // Seven more than the price: a rest of exactly 7 shows that the price was taken once, and that
    // the hero began with no gold.
    Hero::Instance->AddGold(price + 7);
    UiManager::SwitchPanel(UiManager::MainPanel::Village);
    Frames(2);
    auto* view = engine::FindObjectOfType<VillageEquipUiView>();
    ASSERT_NE(view, nullptr);
    // The page's button opens the game's upgrade window, whose button pays and starts.
    view->upgradeButton->button->onClick.Invoke();
    Frames(1);
    auto* window = OpenWindow<UpgradeWindow>();
    ASSERT_NE(window, nullptr);
    window->OnClickUpgrade();
    EXPECT_EQ(Hero::Instance->Gold(), 7);
    ASSERT_TRUE(weapon->IsUpgrading());
    const std::int32_t remain = weapon->RemainTime();
    ASSERT_GT(remain, 0);
    // Frames alone must not finish the upgrade; the level stays 0 until the clock moves.
    Frames(2);
    EXPECT_EQ(weapon->Lv(), 0);
    // One second past the remaining time, so the test does not depend on how the exact end is
    // rounded.
    clock.AdvanceSeconds(remain + 1);
    Frames(2);
    EXPECT_FALSE(weapon->IsUpgrading());
    EXPECT_EQ(weapon->Lv(), 1);
    // Finishing the upgrade costs nothing further.
    EXPECT_EQ(Hero::Instance->Gold(), 7);
}

TEST_F(VillageWiringTest, StoredSpiritsLoadAfterARestartAndTheLinkedItemsBonusReachesTheHero) {
    StartGame();
    // The first weapon, made (its first level equips it) and raised to its top level at once, so
    // its second slot opens with a roll large enough for a spirit's part to show.
    ASSERT_FALSE(EquipmentManager::WeaponModels().empty());
    EquipItemModel* weapon = EquipmentManager::WeaponModels().front();
    weapon->LvUp();
    ASSERT_EQ(EquipmentManager::EquipedWeapon(), weapon);
    weapon->CheatLvMax();
    ASSERT_GT(weapon->Ef2Value(), 0);
    const EquipEffectType type = weapon->Ef2Type();
    // A spirit whose one line raises that slot, linked to the weapon.
    auto spirit = SpiritModel::CreateTest(0, 0);
    // The line's name is the effect type's name with "-S" added, built from the slot's own type
    // because that type is rolled and differs between runs.
    spirit->SetRepairStatus({std::string(EquipEffectTypeName(type)) + "-S"});
    const std::string key = spirit->Key();
    // The level is raised in the record and not in the spirit object, so only a spirit read back
    // from the save can have it.
    SpiritRecord record = spirit->ToRecord();
    record.lv = SpiritModel::MaxLv;  // a strong line, so a small slot shows its part
    SaveManager::data().Save(std::string(SpiritModel::kSaveKeyPrefix) + key, record);
    weapon->ConnectSpirit(key);

    Restart();
    ASSERT_NE(SpiritsController::Instance(), nullptr);
    const SpiritModel* loaded = SpiritsController::GetModel(key);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->EfsRef().size(), 1u);
    // The weapon is looked up again, since the pointer from before the restart belongs to models
    // that were reset.
    weapon = EquipmentManager::EquipedWeapon();
    ASSERT_NE(weapon, nullptr);
    ASSERT_EQ(weapon->SpiritKey(), key);
    const auto base = weapon->Ef2Value();
    // The spirit's value is a percentage of the slot, cut to a whole number: 25 on a slot of 10
    // gives 2.5, which counts as 2.
    const auto bonus =
        static_cast<std::int32_t>(loaded->EfsRef()[0].value * static_cast<float>(base) / 100.0f);
    // With a bonus of 0 the comparison below would hold even if the link were lost.
    ASSERT_GT(bonus, 0);
    Frames(1);
    EXPECT_EQ(Hero::Instance->stats().WeaponEffectValues[static_cast<std::size_t>(type)],
              base + bonus);
    // The record was written under the spirit's own key, so there is still one spirit and not two.
    EXPECT_EQ(SpiritsController::UnlockedSpiritCount(), 1);
}

// Loads "Home" while the game is already in it. The earlier collection must be gone and Instance
// must point to the one that is left, not to the destroyed one.
TEST_F(VillageWiringTest, AHomeBuiltAgainHasOneLiveSpiritCollection) {
    StartGame();
    ASSERT_NE(SpiritsController::Instance(), nullptr);
    (void)engine::SceneManager::LoadSceneAsync(Scenes::kHomeScene);
    Frames(engine::SceneManager::kLoadFrames + 2);
    const auto live = engine::FindObjectsOfType<SpiritsController>();
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(SpiritsController::Instance(), live.front());
}

TEST_F(VillageWiringTest, StageEventsCarryTheVillagesNumbersInTheirPlace) {
    StartGame();
    (void)SpiritModel::CreateTest(0, 0);  // stored, not yet in the collection
    // This spirit does join the collection, so the count expected at the end is 1 although two
    // were created.
    SpiritsController::AddCheatSpirit(0, 1);
    const ServiceData d = BaseStage::BuildAnalyticsParams(1);
    std::vector<std::string> keys;
    for (const auto& [k, v] : d) keys.push_back(k);
    // The names are compared as an ordered list, so adding, dropping or moving a parameter fails
    // here.
    EXPECT_EQ(keys, (std::vector<std::string>{"times",
                                              "reborn",
                                              "lv",
                                              "firstSkill",
                                              "skillCount",
                                              "currentWeapon",
                                              "currentWeaponLv",
                                              "unlockedWeaponCount",
                                              "currentArmor",
                                              "currentArmorLv",
                                              "unlockedArmorCount",
                                              "currentAccessory",
                                              "currentAccessoryLv",
                                              "unlockedAccessoryCount",
                                              "unlockedScrollCount",
                                              "unlockedSpiritCount",
                                              "gold",
                                              "crystal",
                                              "soul",
                                              "skp",
                                              "leaf",
                                              "day"}));
    const EquipItemModel* weapon = EquipmentManager::EquipedWeapon();
    // Dereferences what Find returns, so ask only for names from the list above.
    const auto value = [&d](const char* k) { return *d.Find(k); };
    // With no weapon worn, the event is expected to carry an empty string instead of leaving the
    // parameter out.
    EXPECT_EQ(value("currentWeapon"), ServiceValue(weapon ? weapon->Key() : std::string()));
    EXPECT_EQ(value("unlockedScrollCount"), ServiceValue(ScrollManager::GetUnlockedCount()));
    EXPECT_EQ(value("unlockedSpiritCount"), ServiceValue(std::int32_t{1}));
}

}  // namespace
}  // namespace ashvale
