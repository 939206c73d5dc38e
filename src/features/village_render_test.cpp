// The Village tab of a running game as a player sees it: each of the shop's tabs with its own
// page (a weapon upgrading with its timer and rank, the locked items of a list, a scroll being
// read, a few spirits), the keeper talking, laid out in every language and drawn in English and
// Japanese (village_game_<tab>_<en|ja>.png).
#include <gtest/gtest.h>

#include <string>

#include "battle/hero.h"
#include "battle/testing/pages_fixture.h"
#include "engine/render/sdl_renderer.h"
#include "engine/testing/sheets.h"
#include "engine/ui/ui_system.h"
#include "foundation/save/save_manager.h"
#include "foundation/screens/main_shell.h"
#include "foundation/shell/layout_check.h"
#include "village/equip_item_model.h"
#include "village/equipment_manager.h"
#include "village/scroll_model.h"
#include "village/spirits_controller.h"
#include "village/village_shop.h"

namespace ashvale {
namespace {
using namespace engine;

constexpr ItemType kTabs[] = {ItemType::Weapon, ItemType::Armor, ItemType::Accessory,
                              ItemType::Scroll};

class VillageRender : public ashvale::testing::PagesFixture {
  protected:
    void TearDown() override {
        Graphics::SetRenderer(nullptr);
        PagesFixture::TearDown();
    }
    // A game a few stages in: the first weapon made, raised and upgrading, the first scroll
    // being read, three spirits in the collection.
    ShopManager* OpenVillage() {
        StartGame();
        Hero::Instance->AddGold(100000);
        Hero::Instance->AddCrystal(500, "test");
        EquipItemModel* weapon = EquipmentManager::WeaponModels().front();
        for (int i = 0; i < 4; ++i) weapon->LvUp();
        EXPECT_TRUE(weapon->Upgrade());
        for (ScrollModel* scroll : ScrollManager::Models())
            if (!scroll->IsLock()) {
                EXPECT_TRUE(scroll->StartInterpret());
                break;
            }
        for (int i = 0; i < 3; ++i) SpiritsController::AddCheatSpirit(i + 1, i);
        UiManager::SwitchPanel(UiManager::MainPanel::Village);
        RunSeconds(2);  // past the fade that brings the game in
        auto* shop = FindObjectOfType<ShopManager>();
        EXPECT_NE(shop, nullptr);
        return shop;
    }
    void Show(ShopManager* shop, int tab) {
        if (tab < static_cast<int>(std::size(kTabs)))
            shop->ShowTab(kTabs[tab]);
        else
            shop->ShowSpiritTab();
        Frames(2);
    }
    static const char* Name(int tab) {
        static constexpr const char* kNames[] = {"weapon", "armor", "accessory", "scroll",
                                                 "spirit"};
        return kNames[tab];
    }
    SdlRenderer renderer{1080, 1920};
};

TEST_F(VillageRender, EachTabFitsInEveryLanguageAndIsDrawnInEnglishAndJapanese) {
    ShopManager* shop = OpenVillage();
    ASSERT_NE(shop, nullptr);
    for (int tab = 0; tab < 5; ++tab) {
        SCOPED_TRACE(Name(tab));
        Show(shop, tab);
        const auto problems =
            LayoutCheck::InEveryLanguage(shop->gameObject(), Name(tab), [this] { Frames(1); });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
    }
    for (std::string_view language :
         {LocalizationManager::English, LocalizationManager::Japanese}) {
        localization->ChangeLanguage(language);
        for (int tab = 0; tab < 5; ++tab) {
            Show(shop, tab);
            EXPECT_TRUE(shop->shopMaster->IsTalking()) << Name(tab);
            Graphics::SetRenderer(&renderer);
            Frames(1);
            Graphics::SetRenderer(nullptr);
            const std::string file = std::string("village_game_") + Name(tab) + "_" +
                                     (language == LocalizationManager::English ? "en" : "ja") +
                                     ".png";
            EXPECT_TRUE(engine::testing::SaveSheet(renderer, file)) << file;
        }
    }
}

}  // namespace
}  // namespace ashvale
