// The spirit draws in the running game: the spirit page's summon button opens the offers
// window on the draw tab; a paid draw there takes the hero's crystals, shows the new-spirit
// popup and is on the disk while the popup is open; an ad draw runs on the game's ads; a reward
// popup's spirits reach the collection through the same popup; every area's exception stage
// gives spirits of its own area.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "battle/base_stage.h"
#include "battle/exception_stages.h"
#include "battle/exstage_windows.h"
#include "battle/hero.h"
#include "battle/monster.h"
#include "battle/testing/pages_fixture.h"
#include "economy/ads_manager.h"
#include "economy/bonus_pop_up.h"
#include "economy/sub_bonus_ui.h"
#include "engine/static_state.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/stage_save_store.h"
#include "village/spirit_page.h"
#include "village/spirit_reward_windows.h"
#include "village/spirits_controller.h"
#include "village/spirits_gacha.h"
#include "village/spirits_gacha_panel.h"
#include "village/village_shop.h"

namespace ashvale {
namespace {
using Gacha = SpiritsGachaController;

class SpiritsWiringTest : public testing::PagesFixture {
  protected:
    // The spirit tab of the village shop, as a player opens it.
    SpiritPageUiView* OpenSpiritTab() {
        UiManager::SwitchPanel(UiManager::MainPanel::Village);
        Frames(2);
        auto* shop = engine::FindObjectOfType<ShopManager>();
        EXPECT_NE(shop, nullptr);
        if (!shop) return nullptr;
        shop->OpenSpirit();
        Frames(2);
        return OpenWindow<SpiritPageUiView>();
    }
    // The area's exception stage entered (its slot open) and its monsters felled as they come,
    // the hero kept alive (a later area's blows and burns still in flight must not turn the win
    // into a loss): the win's popup, or null when it never showed.
    ExStageEndPopupWithBonus* WinExStage(const std::string& area) {
        OpenSlot(area + "_Ex");
        ExStage::Enter(area);
        Frames(2);
        EXPECT_TRUE(ExStage::IsInExStage());
        ExStageEndPopupWithBonus* win = nullptr;
        for (int i = 0; i < 3000 && !win; ++i) {
            if (BaseStage::Current)
                for (Monster* m : BaseStage::Current->GetCurAliveEnemies()) m->SetHp(0);
            Hero::Instance->SetHp(Hero::Instance->MaxHp());
            Frames(1);
            win = OpenWindow<ExStageEndPopupWithBonus>();
        }
        return win;
    }
    // The process ends without a last save (killed); a new one continues over the same data
    // folder.
    void Kill() {
        features = InstalledFeatures();
        engine::StaticState::ResetAll();
        PagesFixture::SetUp();
        ContinueGame();
    }
};

TEST_F(SpiritsWiringTest, TheSummonButtonOpensTheDrawTabWhoseDrawIsPaidShownAndKept) {
    StartGame();
    Hero::Instance->AddCrystal(1000, "test");
    ASSERT_TRUE(SaveManager::Save("test"));
    SpiritPageUiView* page = OpenSpiritTab();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->spiritsGachaBtn->gameObject()->activeInHierarchy());
    page->spiritsGachaBtn->onClick.Invoke();
    Frames(2);
    SubBonusUi* offers = SubBonusUi::Instance();
    ASSERT_NE(offers, nullptr);
    EXPECT_TRUE(offers->IsOpen());
    EXPECT_EQ(offers->CurrentTab(), OfferTab::SpiritsGacha);
    auto* tab = OpenWindow<SpiritsGacha>();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->pay1Btn->interactable());

    tab->pay1Btn->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(Hero::Instance->Crystal(), 900);
    auto* popup = OpenWindow<SpiritBonusPopUp>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Cells().size(), 1u);
    const std::string key = popup->Cells()[0]->Key();
    EXPECT_EQ(Gacha::GachaTimes(), 1);

    // Killed with the popup open: the price and the spirit are kept, once.
    Kill();
    EXPECT_EQ(Hero::Instance->Crystal(), 900);
    EXPECT_EQ(SpiritsController::hasAmount(), 1);
    EXPECT_NE(SpiritsController::GetModel(key), nullptr);
    EXPECT_EQ(Gacha::GachaTimes(), 1);
    EXPECT_EQ(OpenWindow<SpiritBonusPopUp>(), nullptr);
}

// The tab's two shop buttons leave the offers for the village: one on the spirit tab.
TEST_F(SpiritsWiringTest, TheShopButtonsLeaveTheOffersForTheVillage) {
    StartGame();
    SubBonusUi* offers = SubBonusUi::Instance();
    ASSERT_NE(offers, nullptr);
    SubBonusUi::OpenSpiritsGacha();
    Frames(2);
    auto* tab = OpenWindow<SpiritsGacha>();
    ASSERT_NE(tab, nullptr);
    tab->spiritsShopBtn->onClick.Invoke();
    Frames(3);
    EXPECT_FALSE(offers->IsOpen());
    EXPECT_NE(OpenWindow<SpiritPageUiView>(), nullptr);

    UiManager::SwitchPanel(UiManager::MainPanel::Battle);
    Frames(2);
    SubBonusUi::OpenSpiritsGacha();
    Frames(2);
    tab = OpenWindow<SpiritsGacha>();
    ASSERT_NE(tab, nullptr);
    tab->equipShopBtn->onClick.Invoke();
    Frames(3);
    EXPECT_FALSE(offers->IsOpen());
    EXPECT_NE(OpenWindow<ShopManager>(), nullptr);
    EXPECT_EQ(OpenWindow<SpiritPageUiView>(), nullptr);
}

TEST_F(SpiritsWiringTest, AnAdDrawRunsOnTheGamesAdsAndJoinsWhenThePopupCloses) {
    StartGame();
    AdsManager::SetAdSkipPermission();  // the ad is rewarded at once
    SubBonusUi::OpenSpiritsGacha();
    Frames(2);
    auto* tab = OpenWindow<SpiritsGacha>();
    ASSERT_NE(tab, nullptr);
    tab->adGachaBtn->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(Gacha::TodayGet(), 1);
    auto* popup = OpenWindow<SpiritBonusPopUp>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Cells().size(), 1u);
    EXPECT_EQ(SpiritsController::hasAmount(), 0);
    popup->closeBtn->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(OpenWindow<SpiritBonusPopUp>(), nullptr);
    EXPECT_EQ(SpiritsController::hasAmount(), 1);
    // Ad draws never move the guarantee counter.
    EXPECT_EQ(Gacha::GachaTimes(), 0);
}

TEST_F(SpiritsWiringTest, AnOffersSpiritRewardShowsInTheNewSpiritPopup) {
    StartGame();
    ASSERT_TRUE(BonusPopUp::openSpiritPopUpWnd);
    BonusPopUp::openSpiritPopUpWnd(3, "Gacha-Crystal");
    Frames(1);
    auto* popup = OpenWindow<SpiritBonusPopUp>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Cells().size(), 3u);
    popup->closeBtn->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(SpiritsController::hasAmount(), 3);
}

// An exception stage won and collected: the rewards, the level and the spirits are on the disk
// while the spirit window shows them; killed then, the restart has each once and the level is
// not there to win again.
TEST_F(SpiritsWiringTest, AnExceptionWinKilledWithItsSpiritWindowOpenKeepsLevelRewardsAndSpirits) {
    StartGame();
    ClearAreas(1);
    ExStageEndPopupWithBonus* win = WinExStage("Forest");
    ASSERT_NE(win, nullptr);
    ASSERT_GE(ExStage::BonusSpiritNum, 1);
    Hero* hero = Hero::Instance.Get();
    const std::int32_t crystal = hero->Crystal() + hero->GetCrystalWithBuff(ExStage::BonusCrystal);
    win->returnBtn->onClick.Invoke();
    Frames(1);
    auto* spirits = OpenWindow<ExceptionStageWinSpiritUiView>();
    ASSERT_NE(spirits, nullptr);
    const auto shown = static_cast<std::int32_t>(spirits->Cells().size());
    ASSERT_GE(shown, 1);
    EXPECT_EQ(hero->Crystal(), crystal);

    Kill();
    EXPECT_EQ(Hero::Instance->Crystal(), crystal);
    EXPECT_EQ(SpiritsController::hasAmount(), shown);
    const auto slots = StageSaveStore::LoadExStages<ExStageProgress>();
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0].clearedLevel, 1);
    EXPECT_EQ(OpenWindow<ExceptionStageWinSpiritUiView>(), nullptr);
}

// The first level of every area's exception stage won and collected on the game's tables: each
// gives spirits met in its own area, at levels of its drop row that a spirit can have, and a
// restart reads every one of them back at the same level.
TEST_F(SpiritsWiringTest, EveryAreasFirstExceptionWinGivesSpiritsOfItsAreaThatKeepTheirLevels) {
    StartGame();
    const auto& tables = TableRegistry::Current();
    ClearAreas(static_cast<int>(tables.AreaDataArray().size()));
    for (const AreaData& area : tables.AreaDataArray()) {
        SCOPED_TRACE(area.Key());
        const std::int32_t before = SpiritsController::hasAmount();
        ExStageEndPopupWithBonus* win = WinExStage(area.Key());
        ASSERT_NE(win, nullptr);
        ASSERT_GE(ExStage::BonusSpiritNum, 1);  // a win pays at least what its level shows
        EXPECT_EQ(ExStage::BonusSpiritDrop, area.Key() + "-1");
        win->returnBtn->onClick.Invoke();
        Frames(1);
        auto* spirits = OpenWindow<ExceptionStageWinSpiritUiView>();
        ASSERT_NE(spirits, nullptr);
        spirits->closeBtn->onClick.Invoke();
        Frames(2);
        EXPECT_FALSE(ExStage::IsInExStage());
        EXPECT_GT(SpiritsController::hasAmount(), before);
    }
    std::map<std::string, std::int32_t> levels;
    for (const auto& m : SpiritsController::models()) {
        SCOPED_TRACE(m->MeetAreaKey());
        const SpiritDropData* drop = tables.SpiritDropDataByKey().Find(m->MeetAreaKey() + "-1");
        ASSERT_NE(drop, nullptr);
        EXPECT_GE(m->Lv(), drop->MinLv());
        EXPECT_LE(m->Lv(), std::max(drop->MinLv(), drop->MaxLv() - 1));
        EXPECT_LE(m->Lv(), SpiritModel::MaxLv);
        levels[m->Key()] = m->Lv();
    }
    EXPECT_EQ(levels.size(), tables.AreaDataArray().size());
    ASSERT_TRUE(SaveManager::Save("test"));
    Kill();
    std::map<std::string, std::int32_t> read;
    for (const auto& m : SpiritsController::models()) read[m->Key()] = m->Lv();
    EXPECT_EQ(read, levels);
}

}  // namespace
}  // namespace ashvale
