// The battle's pages in a running game: the boss button and the auto-boss switch through a
// visit, the auto-boss offer, the lose window's actions, the map page's areas, stages, marks
// and taps, and the exception stage's info window and end popups.
#include <gtest/gtest.h>

#include <functional>

#include "battle/boss_challenge.h"
#include "battle/exstage_windows.h"
#include "battle/loop_stage.h"
#include "battle/monster.h"
#include "battle/stage_manager.h"
#include "battle/stage_templates.h"
#include "battle/testing/pages_fixture.h"
#include "economy/ads_manager.h"
#include "economy/bonus_pop_up.h"
#include "engine/ui/canvas.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/save/save_manager.h"
#include "foundation/shell/layout_check.h"
#include "foundation/shell/modal.h"
#include "progression/stats_manager.h"
#include "skills/hero_skill_ui.h"

namespace ashvale {
namespace {
using namespace engine;
using Panel = UiManager::MainPanel;

class BattlePagesTest : public ashvale::testing::PagesFixture {
  protected:
    // Kills the running group's monsters, half a second apart, until `done` (at most a minute).
    void KillUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 120 && !done(); ++i) {
            if (BaseStage* stage = BaseStage::Current.Get())
                for (Monster* m : stage->GetCurAliveEnemies()) m->SetHp(0);
            RunSeconds(0.5);
        }
        ASSERT_TRUE(done());
    }
    std::string RunningGroup() const {
        BaseStage* stage = BaseStage::Current.Get();
        auto* root = stage->SpawnersRoot()->gameObject();
        return root->ChildAt(static_cast<std::size_t>(stage->CurrentGroupIndex))->name;
    }
    static int HintMarks() {
        int n = 0;
        if (Map* map = Map::Instance.Get())
            for (const auto& b : map->stageButtons)
                n += b.hintPoint && b.hintPoint->activeInHierarchy();
        return n;
    }
    std::string ButtonLabel(const Ref<Button>& b) const {
        Transform* t = b->gameObject()->transform()->Find("Text");
        return t ? t->gameObject()->GetComponent<Text>()->text() : "";
    }
    // Enters the forest's exception stage through its info window.
    void EnterForestEx() {
        ClearAreas(1);
        OpenSlot("Forest_Ex");
        Hero::Instance->SetLeaf(5);
        ExStageInfo::Open("Forest");
        Frames(2);
        auto* info = OpenWindow<ExStageInfo>();
        ASSERT_NE(info, nullptr);
        ASSERT_TRUE(info->Enter());
        Frames(2);
        ASSERT_TRUE(ExStage::IsInExStage());
    }
};

TEST_F(BattlePagesTest, TheBossButtonIsOfferedPressedAndStartsTheBossGroup) {
    StartGame();
    EXPECT_FALSE(Shown(page->bossBtn.Get()));
    EXPECT_FALSE(Shown(page->infoArea.Get()));
    EXPECT_FALSE(Shown(page->autoBossBtn.Get())) << "an uncleared stage offers no auto-boss";
    BaseStage::MapProgress = 100;
    KillUntil([&] { return Shown(page->bossBtn.Get()); });
    EXPECT_EQ(ButtonLabel(page->bossBtn), Txt("BattlePageUi_bossBtn_challenge"));
    EXPECT_FALSE(StageManager::IsBossButtonPressed());
    EXPECT_EQ(RunningGroup(), "Staff");

    page->bossBtn->onClick.Invoke();
    EXPECT_FALSE(Shown(page->bossBtn.Get()));
    EXPECT_TRUE(Shown(page->infoArea.Get()));
    EXPECT_EQ(TextOf(page->bossTxt), Txt("BattlePageUi_bossBtn_beginning"));
    EXPECT_TRUE(StageManager::IsBossButtonPressed());
    KillUntil([&] { return RunningGroup() == "Boss"; });
    EXPECT_EQ(TextOf(page->bossTxt), Txt("BattlePageUi_bossBtn_battle"));

    // A stage switch ends it all.
    LoopStage::Enter("Forest_1");
    Frames(1);
    EXPECT_FALSE(Shown(page->infoArea.Get()));
    EXPECT_FALSE(StageManager::IsBossButtonPressed());
}

TEST_F(BattlePagesTest, WithTheAutoBossOnTheBossIsPressedAtOnceAndTheCountdownRuns) {
    StartGame();
    ClearAreas(1);
    LoopStage::Enter("Forest_1");
    Frames(2);
    ASSERT_TRUE(Shown(page->autoBossBtn.Get()));
    EXPECT_FALSE(page->autoBossBtn->isOn());
    EXPECT_EQ(TextOf(page->autoBossLabel), Txt("BattlePageUi_autoBoss"));
    AutoBossController::SetFreeActive();
    Frames(1);
    EXPECT_TRUE(page->autoBossBtn->isOn());
    ASSERT_TRUE(Shown(page->autoBossTimerTxt.Get()));
    const std::string countdown = TextOf(page->autoBossTimerTxt);
    EXPECT_TRUE(countdown == "03:00" || countdown == "02:59") << countdown;
    EXPECT_EQ(BattlePageUiController::CountdownText(179), "02:59");
    EXPECT_EQ(BattlePageUiController::CountdownText(-3), "00:00");

    BaseStage::MapProgress = 100;
    KillUntil([&] { return Shown(page->infoArea.Get()); });
    EXPECT_FALSE(Shown(page->bossBtn.Get())) << "the auto-boss never shows the button";
    EXPECT_TRUE(StageManager::IsBossButtonPressed());

    // Switched off during the auto-boss: the next ready choice shows the button again.
    LoopStage::Enter("Forest_1");
    Frames(1);
    page->autoBossBtn->SetIsOn(false);
    EXPECT_TRUE(AutoBossController::IsAutoBossBtnActive()) << "the time keeps running";
    BaseStage::MapProgress = 100;
    KillUntil([&] { return Shown(page->bossBtn.Get()); });
}

// The auto-boss goes on pressing, and ends on time, while the player looks at another page.
TEST_F(BattlePagesTest, TheAutoBossPressesAndEndsWhileAnotherPageIsShown) {
    StartGame();
    ClearAreas(1);
    LoopStage::Enter("Forest_1");
    Frames(2);
    AutoBossController::SetFreeActive();
    UiManager::SwitchPanel(Panel::Status);
    Frames(1);
    BaseStage::MapProgress = 100;
    KillUntil([&] { return StageManager::IsBossButtonPressed(); });
    ASSERT_TRUE(AutoBossController::TimerRemaining());
    int over = 0;
    ScopedConnection ended = AutoBossController::onActiveOver.Connect([&] { ++over; });
    AdvanceRealTime(*AutoBossController::TimerRemaining() + 0.1);
    Frames(1);
    EXPECT_EQ(over, 1);
}

TEST_F(BattlePagesTest, SwitchingTheAutoBossOnWhileOffOpensTheOfferWhichActivates) {
    StartGame();
    ClearAreas(1);
    LoopStage::Enter("Forest_1");
    Frames(2);
    page->autoBossBtn->SetIsOn(true);
    Frames(2);
    EXPECT_FALSE(page->autoBossBtn->isOn()) << "off until an activation";
    auto* offer = OpenWindow<AutoBossPopup>();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(Shown(offer->freeBtn.Get()));
    EXPECT_FALSE(Shown(offer->adBtn.Get()));
    EXPECT_EQ(TextOf(offer->leftTimesTxt), "Uses left: 2");
    EXPECT_FALSE(offer->crystalBtn->interactable()) << "fewer than 50 crystals";
    offer->freeBtn->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(OpenWindow<AutoBossPopup>(), nullptr) << "an activation closes the offer";
    EXPECT_TRUE(page->autoBossBtn->isOn());

    // The free activation of today is used: the next offer shows the ad with one use left.
    AutoBossController::ShowAutoBossInfoWindow();
    Frames(2);
    offer = OpenWindow<AutoBossPopup>();
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(Shown(offer->freeBtn.Get()));
    EXPECT_TRUE(Shown(offer->adBtn.Get()));
    EXPECT_EQ(TextOf(offer->leftTimesTxt), "Uses left: 1");
}

TEST_F(BattlePagesTest, TheLoseWindowOpensOnADeathAndEachChoiceLeadsToItsPage) {
    StartGame();
    Hero::Instance->SetHp(0);
    Frames(2);
    ASSERT_NE(OpenWindow<BattleLoseWnd>(), nullptr);
    EXPECT_EQ(TextOf(OpenWindow<BattleLoseWnd>()->titleTxt), Txt("BattleLose_Title"));
    EXPECT_TRUE(Shown(OpenWindow<BattleLoseWnd>()->packBtn.Get())) << "the offers window opens";
    struct Case {
        const char* what;
        Ref<Button> BattleLoseWnd::*button;
        const char* panel;
    };
    const Case cases[] = {{"grow", &BattleLoseWnd::skillBtn, "Skill"},
                          {"village", &BattleLoseWnd::shopBtn, "Village"},
                          {"map", &BattleLoseWnd::mapBtn, "Map"},
                          {"stay", &BattleLoseWnd::stayBtn, "Battle"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UiManager::SwitchPanel(Panel::Battle);
        Frames(1);
        if (!OpenWindow<BattleLoseWnd>()) page->ShowLoseWindow();
        Frames(1);
        BattleLoseWnd* w = OpenWindow<BattleLoseWnd>();
        ASSERT_NE(w, nullptr);
        (w->*c.button)->onClick.Invoke();
        Frames(2);
        EXPECT_EQ(OpenWindow<BattleLoseWnd>(), nullptr);
        EXPECT_EQ(UiManager::CurrentActivePanel(), c.panel);
    }
    // Away from the battle page no lose window opens.
    UiManager::SwitchPanel(Panel::Status);
    page->ShowLoseWindow();
    Frames(1);
    EXPECT_EQ(OpenWindow<BattleLoseWnd>(), nullptr);
}

TEST_F(BattlePagesTest, TheMapShowsTheOpenAreasTheExceptionStageAndEntersATappedStage) {
    StartGame();
    SaveManager::data().Save(ExStage::kStorySaveKey, true);
    ClearAreas(1);
    OpenSlot("Forest_Ex", false);
    UiManager::SwitchPanel(Panel::Map);
    Frames(3);
    Map* map = Map::Instance.Get();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->areaToggles.size(), 12u);
    auto progress = [&](int i) {
        return map->areaToggles[static_cast<std::size_t>(i)]
            ->gameObject()
            ->transform()
            ->GetChild(4)
            ->gameObject()
            ->GetComponent<Text>()
            ->text();
    };
    EXPECT_EQ(progress(0), Txt("MapPageUi_exHappen"));
    EXPECT_EQ(progress(1), "0 / 5");
    EXPECT_EQ(progress(2), "? / ?");
    EXPECT_FALSE(map->areaToggles[2]->interactable());
    // The exception stage's button: nameless until its window was opened.
    const auto& ex = map->stageButtons[0];
    ASSERT_TRUE(Shown(ex.buttonGo.Get()));
    EXPECT_EQ(TextOf(ex.stageName), Txt("MapPageUi_exStage"));
    EXPECT_TRUE(ex.hintPoint && ex.hintPoint->activeInHierarchy());
    ex.toggle->SetIsOn(true);
    Frames(2);
    EXPECT_TRUE(ExStageInfo::IsOpen());
    EXPECT_EQ(TextOf(ex.stageName), Txt("MapPageUi_exStage") + " Forest-1");
    EXPECT_EQ(TextOf(ex.status), "1/5");
    ExStageInfo::StaticClose();
    Frames(1);
    // The stages of the forest: all cleared; a tap on another one enters it.
    EXPECT_EQ(TextOf(map->stageButtons[1].status), Txt("MapPageUi_finishSearch"));
    EXPECT_EQ(map->stageButtons[1].buttonGo->name, "Forest_1");
    map->stageButtons[2].toggle->SetIsOn(true);
    Frames(2);
    EXPECT_EQ(BaseStage::CurrentStageId(), "Forest_2");
    EXPECT_EQ(UiManager::CurrentActivePanel(), "Battle");
}

// The marks of never-visited stages were destroyed by name at each stage switch while the
// buttons kept pointing at them; they are held by handle and made again when needed.
TEST_F(BattlePagesTest, NeverVisitedMarksComeBackAfterAStageSwitch) {
    StartGame();
    ClearAreas(1);
    UiManager::SwitchPanel(Panel::Map);
    Frames(2);
    // Forest_2 to Forest_5: the trace holds Forest_1 from the first stage load.
    EXPECT_EQ(HintMarks(), 4);
    int traceCleared = 0;
    Map::OnTraceAllClear = [&] { ++traceCleared; };
    for (int button : {3, 4, 5}) {  // Forest_3, Forest_4, Forest_5
        const int before = HintMarks();
        Map::Instance->stageButtons[static_cast<std::size_t>(button)].toggle->SetIsOn(true);
        Frames(2);
        EXPECT_EQ(BaseStage::CurrentStageId(), "Forest_" + std::to_string(button));
        EXPECT_EQ(HintMarks(), 0) << "the marks go with the switch";
        UiManager::SwitchPanel(Panel::Map);
        Frames(2);
        EXPECT_EQ(HintMarks(), before - 1) << "made again for the stages still never visited";
    }
    EXPECT_EQ(traceCleared, 0);
    Map::Instance->stageButtons[2].toggle->SetIsOn(true);  // Forest_2, the last mark
    Frames(2);
    EXPECT_EQ(traceCleared, 1);
}

TEST_F(BattlePagesTest, InsideAnExceptionStageATappedStageAsksBeforeLeaving) {
    StartGame();
    EnterForestEx();
    EXPECT_EQ(Hero::Instance->Leaf(), 4);
    UiManager::SwitchPanel(Panel::Map);
    Frames(2);
    Map::Instance->stageButtons[2].toggle->SetIsOn(true);
    Frames(2);
    auto* dialog = OpenWindow<ExceptionStageCancelUi>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(ExStage::IsInExStage());
    dialog->goBtn->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(BaseStage::CurrentStageId(), "Forest_2");
}

TEST_F(BattlePagesTest, TheInfoWindowChecksTheLeavesAndClosesWhenItsSlotDisappears) {
    StartGame();
    ClearAreas(1);
    ExStageProgress& slot = OpenSlot("Forest_Ex");
    (void)slot;
    Hero::Instance->SetLeaf(0);
    ExStageInfo::Open("Forest");
    Frames(2);
    auto* info = OpenWindow<ExStageInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->enterButton->interactable());
    EXPECT_EQ(TextOf(info->leavesAfter), "-1");
    EXPECT_FALSE(info->Enter()) << "no leaves when paying";
    EXPECT_FALSE(ExStage::IsInExStage());
    EXPECT_TRUE(ExStage::GetProgress("Forest")->clicked);

    // An ad's leaves never pass the maximum.
    const std::int32_t max = ExStage::MaxLeaves();
    Hero::Instance->SetLeaf(max - 1);
    const std::int32_t views = Hero::Instance->GetWatchAdToGetLeafTimes();
    info->GrantAdLeaves(3);
    EXPECT_EQ(Hero::Instance->Leaf(), max);
    EXPECT_EQ(Hero::Instance->GetWatchAdToGetLeafTimes(), views - 1);
    Frames(1);
    EXPECT_FALSE(info->getLeavesBtn->interactable()) << "leaves full";
    EXPECT_EQ(TextOf(info->adToGetLeavesTimesTxt), Txt("ExStageInfo_Limit"));

    // Its slot runs out: the window goes.
    ExStage::ProgressList.back().DisappearTime = TrustedClock::UtcNow().AddSeconds(-1);
    ExStage::UpdateStages();
    Frames(2);
    EXPECT_FALSE(ExStageInfo::IsOpen());
}

TEST_F(BattlePagesTest, AWonLevelsPopupPaysAndTheDoubledOnePaysTwice) {
    StartGame();
    EnterForestEx();
    KillUntil([&] { return OpenWindow<ExStageEndPopupWithBonus>() != nullptr; });
    auto* win = OpenWindow<ExStageEndPopupWithBonus>();
    EXPECT_EQ(TextOf(win->titleTxt), Txt("ExStagePopup_Completed_Title"));
    ASSERT_TRUE(Shown(win->adsBtn.Get()));
    const std::int32_t crystal = Hero::Instance->Crystal();
    const std::int32_t bonus = Hero::Instance->GetCrystalWithBuff(2 * ExStage::BonusCrystal);
    // The ad replaces the popup by the doubled one, which grants every amount twice.
    AdsManager::SetAdSkipPermission();
    win->adsBtn->onClick.Invoke();
    Frames(2);
    auto* doubled = OpenWindow<ExStageEndPopupWithBonus>();
    ASSERT_NE(doubled, nullptr);
    EXPECT_NE(doubled, win);
    EXPECT_EQ(TextOf(doubled->resultTxt), Txt("ExStagePopup_Result_Double"));
    EXPECT_FALSE(Shown(doubled->adsBtn.Get()));
    doubled->returnBtn->onClick.Invoke();
    Frames(3);
    EXPECT_EQ(Hero::Instance->Crystal(), crystal + bonus);
    // Levels remain: back on the loop stage, the slot a level further.
    EXPECT_FALSE(ExStage::IsInExStage());
    EXPECT_EQ(ExStage::GetProgress("Forest")->clearedLevel, 1);
}

TEST_F(BattlePagesTest, ALostLevelsPopupPaysItsShareAndReturns) {
    StartGame();
    EnterForestEx();
    Hero::Instance->SetHp(0);
    Frames(2);
    auto* lose = OpenWindow<ExStageEndPopupWithBonus>();
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(TextOf(lose->titleTxt), Txt("ExStagePopup_Failed_Title"));
    EXPECT_FALSE(Shown(lose->adsBtn.Get()));
    EXPECT_EQ(OpenWindow<BattleLoseWnd>(), nullptr) << "the exception stage has its own popup";
    // A tap beside the popup does not drop the rewards.
    Modal::OnBackgroundClicked();
    Frames(1);
    ASSERT_EQ(OpenWindow<ExStageEndPopupWithBonus>(), lose);
    const std::int32_t gold = Hero::Instance->Gold();
    const std::int32_t share = Hero::Instance->GetGoldWithBuff(ExStage::BonusGold);
    lose->returnBtn->onClick.Invoke();
    Frames(3);
    EXPECT_EQ(Hero::Instance->Gold(), gold + share);
    EXPECT_EQ(BaseStage::CurrentStageId(), "Forest_1");
    EXPECT_EQ(ExStage::GetProgress("Forest")->clearedLevel, 0);
}

// The stage status part in each served language: the map button's label follows the language,
// the title names the stage once with its cleared mark, and all of it fits on its plate. The
// first stage and the one with the longest name.
TEST_F(BattlePagesTest, TheStageStatusTextsFollowTheLanguageAndFitTheirBoxes) {
    StartGame();
    ClearAreas(static_cast<int>(TableRegistry::Current().AreaDataArray().size()));
    auto* status = FindObjectOfType<StageStatusUi>();
    ASSERT_NE(status, nullptr);
    LocalizationManager* localization = LocalizationManager::Instance();
    const std::string first = localization->language;
    for (const char* stageId : {"Forest_1", "Village_1"}) {
        SCOPED_TRACE(stageId);
        StageManager::LoadStage(StageTemplates::LoopStagePath(stageId));
        Frames(1);
        const StageData* stage = TableRegistry::Current().StageDataByKey().Find(stageId);
        ASSERT_NE(stage, nullptr);
        for (std::string_view language : LocalizationManager::ServedLanguages) {
            SCOPED_TRACE(std::string(language));
            localization->ChangeLanguage(language);
            Frames(1);
            EXPECT_EQ(ButtonLabel(status->mapButton), Localize::Txt("BottomBar_Map"));
            EXPECT_EQ(TextOf(status->stageTitle),
                      Localize::Select(*stage) + " " + Localize::Txt("StageStatusUi_cleared"));
        }
        localization->ChangeLanguage(first);
        const auto problems = LayoutCheck::InEveryLanguage(status->gameObject(), "Stage Status",
                                                           [this] { Frames(1); });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
    }
}

// The lose window (with and without the packs' choice) and the auto-boss offer (its free and
// its ad form) in every served language.
TEST_F(BattlePagesTest, TheLoseWindowAndTheAutoBossOfferFitInEveryLanguage) {
    StartGame();
    const auto check = [&](const char* state, GameObject* window) {
        SCOPED_TRACE(state);
        ASSERT_NE(window, nullptr);
        Frames(1);
        const auto problems = LayoutCheck::InEveryLanguage(window, state, [this] { Frames(1); });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
        Destroy(window);
        Frames(1);
    };
    page->ShowLoseWindow();
    Frames(1);
    check("lose window", OpenWindow<BattleLoseWnd>()->gameObject());
    BattlePageUiController::openOffer = [](const std::string&, const std::string&) {};
    page->ShowLoseWindow();
    Frames(1);
    ASSERT_TRUE(Shown(OpenWindow<BattleLoseWnd>()->packBtn.Get()));
    check("lose window with the packs", OpenWindow<BattleLoseWnd>()->gameObject());
    AutoBossController::ShowAutoBossInfoWindow();
    Frames(1);
    check("auto-boss offer, free", OpenWindow<AutoBossPopup>()->gameObject());
    AutoBossController::SetFreeActive();
    AutoBossController::ShowAutoBossInfoWindow();
    Frames(1);
    check("auto-boss offer, by ad", OpenWindow<AutoBossPopup>()->gameObject());
}

// The offer's descriptions and prices read on one line in every language ("Бесплатно" and
// "VIP-карты" used to break inside the word on their pills).
TEST_F(BattlePagesTest, TheAutoBossOffersPricesAndDescriptionsStayOnOneLine) {
    StartGame();
    BattlePageUiController::openOffer = [](const std::string&, const std::string&) {};
    LocalizationManager* localization = LocalizationManager::Instance();
    const std::string first = localization->language;
    for (std::string_view language : LocalizationManager::ServedLanguages) {
        localization->ChangeLanguage(language);
        AutoBossController::ShowAutoBossInfoWindow();
        Frames(1);
        Canvas::ForceUpdateCanvases();
        AutoBossPopup* offer = OpenWindow<AutoBossPopup>();
        ASSERT_NE(offer, nullptr);
        for (const Ref<Text>* t :
             {&offer->freeDescTxt, &offer->freeCostTxt, &offer->crystalDescTxt,
              &offer->crystalCostTxt, &offer->vipDescTxt, &offer->vipCostTxt}) {
            SCOPED_TRACE(std::string(language) + ": " + (*t)->text());
            ASSERT_TRUE(Shown(t->Get()));
            const auto* rt = static_cast<const RectTransform*>((*t)->gameObject()->transform());
            EXPECT_LE((*t)->preferredWidth(), rt->rect().width + 0.5f);
        }
        Destroy(offer->gameObject());
        Frames(1);
    }
    localization->ChangeLanguage(first);
}

// The battle page in each state a player sees, in every served language: the boss button on a
// cleared stage beside the auto-boss switch, the auto-boss running with its countdown and the
// info area, and each skill's description with its switch open over the board.
TEST_F(BattlePagesTest, TheBattlePageFitsInEveryLanguageInEachState) {
    StartGame();
    ClearAreas(1);
    LoopStage::Enter("Forest_1");
    RunSeconds(1);
    GameObject* battle = page->gameObject();
    const auto check = [&](const char* state) {
        SCOPED_TRACE(state);
        Frames(1);
        const auto problems = LayoutCheck::InEveryLanguage(battle, state, [this] { Frames(1); });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
    };
    BaseStage::MapProgress = 100;
    page->ShowBossBtn();
    ASSERT_TRUE(Shown(page->bossBtn.Get()));
    ASSERT_TRUE(Shown(page->autoBossBtn.Get()));
    check("boss button");

    page->HideBossBtn();
    AutoBossController::SetFreeActive();
    page->ShowBossBtn();
    page->BossGroupStart();
    ASSERT_TRUE(Shown(page->infoArea.Get()));
    ASSERT_TRUE(Shown(page->autoBossTimerTxt.Get()));
    check("auto-boss running");

    for (auto* skill : FindObjectsOfType<HeroSkillUi>()) {
        skill->BuildDescription();
        ASSERT_TRUE(Shown(skill->skillDesc.Get()));
        check(skill->gameObject()->name.c_str());
        skill->HideDescription();
    }
}

}  // namespace
}  // namespace ashvale
