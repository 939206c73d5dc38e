// The village shop in the running game: the Village tab of a new game shows the shop window on
// its weapons with the smith talking and has its Spirit tab, and leaving the tab is reported.
#include <gtest/gtest.h>

#include "battle/testing/pages_fixture.h"
#include "engine/render/sdl_renderer.h"
#include "engine/testing/sheets.h"
#include "engine/ui/ui_system.h"
#include "foundation/screens/main_shell.h"
#include "village/village_shop.h"

namespace ashvale {
namespace {
using namespace engine;

class VillageShopPlayTest : public ashvale::testing::PagesFixture {};

TEST_F(VillageShopPlayTest, TheVillageTabShowsTheShopOnItsWeapons) {
    StartGame();
    int left = 0;
    Connection c = ShopManager::OnVillageLeft.Connect([&] { ++left; });
    SdlRenderer renderer{1080, 1920};
    UiManager::SwitchPanel(UiManager::MainPanel::Village);
    Frames(2);
    auto* shop = FindObjectOfType<ShopManager>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(Shown(shop));
    EXPECT_EQ(shop->CurrentTab(), ItemType::Weapon);
    EXPECT_TRUE(shop->shopMaster->IsTalking());
    EXPECT_TRUE(shop->HasSpiritTab());
    // Past the fade that brings the game in.
    RunSeconds(2);
    ASSERT_TRUE(shop->shopMaster->IsTalking());
    Graphics::SetRenderer(&renderer);
    Frames(1);
    Graphics::SetRenderer(nullptr);
    EXPECT_TRUE(engine::testing::SaveSheet(renderer, "village_shop_in_game.png"));

    UiManager::SwitchPanel(UiManager::MainPanel::Battle);
    Frames(1);
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(Shown(shop));
}

}  // namespace
}  // namespace ashvale
