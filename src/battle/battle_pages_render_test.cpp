// The battle's pages rendered offscreen in a running game: the battle page with its HUD during
// a fight with a limited offer's shortcut counting down (battle_page.png, and with the auto-boss
// running, battle_page_auto.png), the map page with an open exception stage (map_page.png), the
// exception stage's info window (exstage_info.png), its win popup (exstage_win.png) and the lose
// window (battle_lose.png).
#include <gtest/gtest.h>

#include <set>

#include "battle/boss_challenge.h"
#include "battle/exstage_windows.h"
#include "battle/loop_stage.h"
#include "battle/testing/pages_fixture.h"
#include "engine/render/sdl_renderer.h"
#include "engine/testing/sheets.h"
#include "engine/ui/ui_system.h"
#include "foundation/save/save_manager.h"
#include "foundation/shell/modal.h"

namespace ashvale {
namespace {
using namespace engine;

class BattlePagesRender : public ashvale::testing::PagesFixture {
  protected:
    void TearDown() override {
        Graphics::SetRenderer(nullptr);
        PagesFixture::TearDown();
    }
    std::shared_ptr<Bitmap> Shot(const std::string& file) {
        Graphics::SetRenderer(&renderer);
        Frames(1);
        Graphics::SetRenderer(nullptr);
        EXPECT_TRUE(engine::testing::SaveSheet(renderer, file));
        return renderer.ReadPixels();
    }
    int Colours(const Bitmap& b, int top, int bottom) const {
        std::set<std::uint32_t> seen;
        for (int y = top; y < bottom; y += 37)
            for (int x = 5; x < b.Width(); x += 41) seen.insert(b.PixelRGBA(x, y));
        return static_cast<int>(seen.size());
    }
    SdlRenderer renderer{1080, 1920};
};

TEST_F(BattlePagesRender, TheBattlePageTheMapPageAndTheExceptionStageWindows) {
    Graphics::clearColor = Color::Black();
    // The shortcuts and the mail button shown, as in the game.
    BattlePageUiController::openOffer = [](const std::string&, const std::string&) {};
    BattlePageUiController::openMail = [] {};
    StartGame();
    RunSeconds(6);
    // The boss is ready: the boss button over the battle, the auto-boss switch on a cleared
    // stage.
    BaseStage::MapProgress = 100;
    ClearAreas(1);
    page->ShowAutoBossBtn();
    page->ShowBossBtn();
    Hero::Instance->AddGold(12345);
    Hero::Instance->AddCrystal(320);
    // A limited offer running: its shortcut counts it down.
    BattlePageUiController::limitPackCountdown = [] { return std::optional<std::string>("29:59"); };
    BattlePageUiController::openLimitPack = [] {};
    RunSeconds(1);
    auto battle = Shot("battle_page.png");
    EXPECT_GT(Colours(*battle, 100, 1760), 30);
    EXPECT_TRUE(Shown(page->bossBtn.Get()));
    EXPECT_TRUE(Shown(page->limitPackBtn.Get()));
    EXPECT_EQ(page->limitPackTimeTxt->text(), "29:59");

    // The auto-boss running: the switch on with its countdown, the boss coming.
    AutoBossController::SetFreeActive();
    page->HideBossBtn();
    page->ShowBossBtn();
    RunSeconds(1.5);
    (void)Shot("battle_page_auto.png");
    EXPECT_TRUE(Shown(page->infoArea.Get()));

    // The map with the forest's exception stage open.
    SaveManager::data().Save(ExStage::kStorySaveKey, true);
    OpenSlot("Forest_Ex");
    UiManager::SwitchPanel(UiManager::MainPanel::Map);
    RunSeconds(1.5);
    auto map = Shot("map_page.png");
    EXPECT_GT(Colours(*map, 100, 1760), 30);
    // The map page covers the battle between the bars: most of that band is drawn anew.
    int changed = 0, sampled = 0;
    for (int y = 300; y < 1600; y += 23)
        for (int x = 7; x < map->Width(); x += 29, ++sampled)
            changed += map->PixelRGBA(x, y) != battle->PixelRGBA(x, y);
    EXPECT_GT(changed * 100, sampled * 60);

    ExStageInfo::Open("Forest");
    RunSeconds(0.5);
    (void)Shot("exstage_info.png");
    ASSERT_TRUE(ExStageInfo::IsOpen());
    ExStageInfo::StaticClose();

    ExStage::BonusCrystal = 11;
    ExStage::BonusGold = 540;
    ExStage::BonusSoul = 22;
    ExStage::BonusSpiritNum = 1;
    UiManager::SwitchPanel(UiManager::MainPanel::Battle);
    ASSERT_NE(ExStageWindows::OpenEndPopup(ExStage::EndPopup::Win), nullptr);
    RunSeconds(0.5);
    (void)Shot("exstage_win.png");
    for (auto* p : FindObjectsOfType<ExStageEndPopupWithBonus>()) Destroy(p->gameObject());
    Frames(1);

    page->ShowLoseWindow();
    RunSeconds(0.5);
    (void)Shot("battle_lose.png");
    EXPECT_NE(OpenWindow<BattleLoseWnd>(), nullptr);
}

}  // namespace
}  // namespace ashvale
