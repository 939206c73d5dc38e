// The click page over the models: its lines and their covers, the values, the draw buttons, a
// draw from the press through its animation to the result popup, the unlocks, and pictures of
// the page, the draw and the popup.
#include "skills/click_page.h"

#include <gtest/gtest.h>

#include "economy/ads_manager.h"
#include "economy/sub_bonus.h"
#include "engine/render/sdl_renderer.h"
#include "engine/static_state.h"
#include "engine/testing/sheets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "foundation/shell/canvas_utils.h"
#include "foundation/shell/layout_check.h"
#include "foundation/shell/modal.h"
#include "foundation/shell/page_kit.h"
#include "foundation/shell/ui_kit.h"
#include "foundation/shell/window_templates.h"
#include "skills/click_draw_view.h"
#include "skills/testing/click_fixture.h"

namespace ashvale {
namespace {
using namespace engine;

class ClickPageTest : public ashvale::testing::ClickFixture {
  protected:
    void SetUp() override {
        ClickFixture::SetUp();
        Publish();
        hero = StartHero();
        ShellTemplates::Register();
        ClickDrawTemplates::Register();
        canvas = CreateRootCanvas("Canvas");
        static_cast<RectTransform*>(CreateUiObject("Modal", canvas->transform())->transform())
            ->Stretch();
        // The skill panel as the shell draws it: the kit's window over the battle.
        kit::Page shell("Shell", canvas);
        kit::Box frame = shell.root().Layer("Frame");
        frame.rect()->Stretch(18, 178, 18, 118);
        canvas->transform()->Find("Modal")->SetAsLastSibling();
        UiKit::Panel(frame.go());
        UiKit::Ribbon(frame.Pin("Ribbon", {0.5f, 1}, {0, -76}, {560, 116}).go(), 54)
            ->SetText(Txt("BottomBar_GrowUp"));
        content = frame.Layer("Content", 60).go();
        Modal::Init(canvas->transform());
    }

    ClickSkillUiControllers* OpenPage() {
        page = ClickPage::BuildInPanel(canvas)->GetComponent<ClickSkillUiControllers>();
        Frames(2);
        return page;
    }
    static SkillLineView* Line(int n) { return ClickSkillUiControllers::LineView(n); }
    static bool Shown(SkillLineView* v) { return v && v->gameObject()->activeSelf(); }
    static bool Grey(SkillLineView* v) { return v && v->grayMaskGo->activeSelf(); }
    void Click(Button* b) {
        ASSERT_TRUE(b->interactable());
        b->onClick.Invoke();
    }
    template <typename T>
    static T* Open() {
        Transform* layer = Modal::ModalCanvasTrans();
        for (int i = layer->childCount() - 1; i >= 0; --i) {
            GameObject* go = layer->GetChild(i)->gameObject();
            if (go->activeSelf())
                if (auto* c = go->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    // Frames until the result popup opens; the game seconds that took.
    double RunToPopup(double limit = 10) {
        const double start = Time::time;
        while (!Open<ClickDrawPopup>() && Time::time - start < limit) Frames(1);
        return Time::time - start;
    }

    Hero* hero = nullptr;
    GameObject* canvas = nullptr;
    GameObject* content = nullptr;
    ClickSkillUiControllers* page = nullptr;
};

TEST_F(ClickPageTest, AFreshGameShowsLineZeroTheNextLineGreyAndTheValues) {
    OpenPage();
    ASSERT_EQ(ClickSkillUiControllers::LineViews.size(), 12u);
    EXPECT_TRUE(Shown(Line(0)));
    EXPECT_FALSE(Grey(Line(0)));
    EXPECT_TRUE(Shown(Line(1)));
    EXPECT_TRUE(Grey(Line(1)));
    EXPECT_FALSE(Line(1)->unlockBtn->interactable());  // a best power of 0 is not above 400
    for (int n = 2; n <= 10; ++n) EXPECT_FALSE(Shown(Line(n))) << n;
    // The paid line waits, grey, just before the first closed line.
    EXPECT_TRUE(Grey(Line(-1)));
    EXPECT_EQ(Line(-1)->transform()->GetSiblingIndex() + 1,
              Line(1)->transform()->GetSiblingIndex());
    // One ball per click skill, on its line.
    std::size_t balls = 0;
    for (auto& [n, v] : ClickSkillUiControllers::LineViews) {
        for (auto& ball : v->SkillBallViews) EXPECT_EQ(ball->Model->UnlockLv(), n);
        balls += v->SkillBallViews.size();
    }
    EXPECT_EQ(balls, ClickSkillController::CurrentClickSkills().size());
    // Attack: the first attack skill's one default level (5) and three for the hero's level.
    EXPECT_EQ(page->valueTexts[0]->text(), "8");
    EXPECT_EQ(page->valueTexts[5]->text(), "0/s");
    EXPECT_EQ(page->valueTitles[0]->text(), Txt("Click_EfType_Atk"));
    EXPECT_EQ(page->sumLvValueTxt->text(), "1/90");
    EXPECT_EQ(page->freeLeftTimesTxt->text(), "Uses left: 5/5");
    EXPECT_FALSE(page->vipLeftTimesTxt->gameObject()->activeSelf());
}

TEST_F(ClickPageTest, TheDrawButtonsFollowTheBalanceAndTheLevelsLeft) {
    hero->model().wallet.SetCrystal(100);
    OpenPage();
    EXPECT_TRUE(page->draw1Btn->interactable());
    EXPECT_EQ(page->draw1CostTxt->color(), ClickSkillUiControllers::kCostWhite);
    EXPECT_FALSE(page->draw5Btn->interactable());
    EXPECT_EQ(page->draw5CostTxt->color(), ClickSkillUiControllers::kCostRed);
    hero->model().wallet.SetCrystal(99);
    page->UpdateUi();
    EXPECT_FALSE(page->draw1Btn->interactable());
    EXPECT_EQ(page->draw1CostTxt->color(), ClickSkillUiControllers::kCostRed);
    // Four levels left: the five-draw is off with a white cost, whatever the balance.
    hero->model().wallet.SetCrystal(5000);
    SetLevel("click-0-atk", 30);
    SetLevel("click-0-mag", 30);
    SetLevel("click-0-hit", 26);
    page->UpdateUi();
    EXPECT_FALSE(page->draw5Btn->interactable());
    EXPECT_EQ(page->draw5CostTxt->color(), ClickSkillUiControllers::kCostWhite);
    EXPECT_TRUE(page->draw1Btn->interactable());
}

TEST_F(ClickPageTest, ADrawIsPaidAndAppliedOnThePressAndThePopupOnlyShowsIt) {
    hero->model().wallet.SetCrystal(450);
    OpenPage();
    GameObject* panel = page->skillLinePanelGo.Get();
    Transform* home = panel->transform()->parent();
    const std::int32_t total = ClickDraws::LevelTotals().first;

    Click(page->draw5Btn.Get());
    // Paid and applied before a single frame of the animation.
    EXPECT_EQ(hero->Crystal(), 0);
    EXPECT_EQ(ClickDraws::LevelTotals().first, total + 5);
    auto* show = Open<ClickDrawController>();
    ASSERT_NE(show, nullptr);
    EXPECT_FALSE(page->draw1Btn->interactable());
    Frames(2);
    EXPECT_EQ(panel->transform()->parent(), show->stageGo.Get());
    EXPECT_FALSE(Shown(Line(1)));  // only the open lines while drawing

    const double seconds = RunToPopup();
    EXPECT_GE(seconds, ClickDrawController::TotalSeconds(30) - 0.05);
    EXPECT_LE(seconds, ClickDrawController::TotalSeconds(39) + 0.05);
    auto* popup = Open<ClickDrawPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(panel->transform()->parent(), home);
    EXPECT_TRUE(Shown(Line(1)));
    // The last pattern lit is the result.
    std::vector<std::string> keys;
    for (const auto& v : popup->clickSkillUpgradeInfoViews)
        if (v->gameObject()->activeSelf()) keys.push_back(v->titleTxt->text());
    EXPECT_EQ(static_cast<int>(keys.size()), popup->ShownRows());
    EXPECT_GE(popup->ShownRows(), 1);
    EXPECT_LE(popup->ShownRows(), 3);

    popup->okBtn->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(Open<ClickDrawPopup>(), nullptr);
    EXPECT_EQ(ClickDraws::LevelTotals().first, total + 5);  // nothing more from the popup
    EXPECT_EQ(page->sumLvValueTxt->text(), std::to_string(total + 5) + "/90");
}

TEST_F(ClickPageTest, QuittingDuringTheAnimationKeepsTheDrawOnceAndItsPriceSpent) {
    hero->model().wallet.SetCrystal(100);
    OpenPage();
    Click(page->draw1Btn.Get());
    RunSeconds(2);
    ASSERT_NE(Open<ClickDrawController>(), nullptr);  // still rolling
    std::vector<std::pair<std::string, std::int32_t>> levels;
    for (auto& m : ClickSkillController::CurrentClickSkills()) levels.emplace_back(m->Key(), m->Lv);

    // The program ends here: the scene and the process's state go, the save file stays.
    DestroyImmediate(canvas);
    engine::StaticState::ResetAll();
    InstallHeroServices();
    engine::Clock::SetWallClock([this] { return wallNow; });
    Publish();
    for (const auto& [key, lv] : levels) EXPECT_EQ(ClickSkillController::Find(key)->Lv, lv) << key;
    EXPECT_EQ(ClickDraws::LevelTotals().first, 1 + 1);  // the default level and the drawn one
    EXPECT_EQ(SaveManager::data().Load("Hero/Crystal", -1), 0);
}

TEST_F(ClickPageTest, TheAnimationTakesItsStepsWhateverTheDrawsCount) {
    EXPECT_NEAR(ClickDrawController::TotalSeconds(30), 31 * 0.07 + 4.2, 1e-4);
    EXPECT_NEAR(ClickDrawController::TotalSeconds(39), 40 * 0.07 + 4.2, 1e-4);
    hero->model().wallet.SetCrystal(1000);
    OpenPage();
    for (Button* b : {page->draw1Btn.Get(), page->draw5Btn.Get()}) {
        Click(b);
        const double seconds = RunToPopup();
        EXPECT_GE(seconds, ClickDrawController::TotalSeconds(30) - 0.05);
        EXPECT_LE(seconds, ClickDrawController::TotalSeconds(39) + 0.05);
        Open<ClickDrawPopup>()->Hide();
        Frames(1);
    }
    // The animation stands still while the time scale is 0.
    Click(page->draw1Btn.Get());
    Time::timeScale = 0;
    Frames(600);
    EXPECT_EQ(Open<ClickDrawPopup>(), nullptr);
    Time::timeScale = 1;
    EXPECT_LT(RunToPopup(), 7.1);
}

TEST_F(ClickPageTest, FreeDrawsComeAfterTheAdFiveADay) {
    AdsManager::SetAdSkipPermission();  // the ad rewards at once
    OpenPage();
    for (int i = 0; i < ClickDraws::FreeDrawsPerDay; ++i) {
        Click(page->freeDrawBtn.Get());
        EXPECT_EQ(ClickDraws::FreeDrawCountEveryDay(), i + 1);
        RunToPopup();
        Open<ClickDrawPopup>()->Hide();
        Frames(1);
    }
    EXPECT_FALSE(page->freeDrawBtn->interactable());
    EXPECT_EQ(page->freeLeftTimesTxt->text(), "Uses left: 0/5");
    // An ad reward that arrives anyway gives nothing more.
    const auto total = ClickDraws::LevelTotals().first;
    AdsManager::Instance()->onAdsFinish.Invoke(ClickDraws::FreeDrawAdPlacement);
    EXPECT_EQ(ClickDraws::LevelTotals().first, total);
    EXPECT_EQ(Open<ClickDrawController>(), nullptr);
    // Another placement's reward is not this page's.
    trustedNow = trustedNow.AddDays(1);
    AdsManager::Instance()->onAdsFinish.Invoke("talentreset");
    EXPECT_EQ(ClickDraws::LevelTotals().first, total);

    // A page left during the half second after the ad plays the draw when it shows again.
    page->UpdateUi();  // the next day's free draws
    Click(page->freeDrawBtn.Get());
    EXPECT_EQ(ClickDraws::LevelTotals().first, total + 1);
    page->gameObject()->SetActive(false);
    Frames(60);
    EXPECT_EQ(Open<ClickDrawController>(), nullptr);
    page->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_NE(Open<ClickDrawController>(), nullptr);
    RunToPopup();
    EXPECT_NE(Open<ClickDrawPopup>(), nullptr);
    EXPECT_EQ(ClickDraws::LevelTotals().first, total + 1);
}

TEST_F(ClickPageTest, LinesOpenInOrderAboveTheirPowerAndThePaidLineWithItsPurchase) {
    SaveManager::data().Save(Hero::kHighestPowerKey, 401);
    OpenPage();
    ASSERT_TRUE(Line(1)->unlockBtn->interactable());
    Line(1)->unlockBtn->onClick.Invoke();
    EXPECT_TRUE(ClickSkillController::GetRankUnlock(1));
    EXPECT_FALSE(Grey(Line(1)));
    EXPECT_TRUE(Shown(Line(2)));
    EXPECT_TRUE(Grey(Line(2)));
    EXPECT_FALSE(Line(2)->unlockBtn->interactable());  // 700 needs more than 401
    EXPECT_FALSE(Shown(Line(3)));
    // A stale press on a line that may not open yet opens nothing.
    Line(2)->unlockBtn->onClick.Invoke();
    EXPECT_FALSE(ClickSkillController::GetRankUnlock(2));

    const PayPackData* pack = SubBonus::ClickSkillData();
    ASSERT_NE(pack, nullptr);
    const std::int64_t left = ClickDraws::RemainingLevels();
    ASSERT_TRUE(SubBonus::PaySucceed(pack->Productid()));
    EXPECT_TRUE(ClickSkillController::GetRankUnlock(-1));
    EXPECT_FALSE(Grey(Line(-1)));
    EXPECT_EQ(Line(-1)->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(ClickDraws::RemainingLevels(), left + 30 + 30 + 10);
}

// Pictures of the page, of a draw in its animation and of the result popup
// (click_page.png, click_page_ja.png, click_page_ru.png, click_draw.png,
// click_draw_popup.png).
TEST_F(ClickPageTest, RendersThePageTheDrawAndThePopup) {
    SdlRenderer renderer{1080, 1920};
    Graphics::clearColor = Color{0.36f, 0.55f, 0.72f, 1};
    // Draws one frame and keeps it (the frames between run without drawing).
    const auto shot = [&](const char* file) {
        Graphics::SetRenderer(&renderer);
        Frames(1);
        Graphics::SetRenderer(nullptr);
        EXPECT_TRUE(engine::testing::SaveSheet(renderer, file)) << file;
        // Renderer space is y down: the page's paper shows in the middle.
        const std::uint32_t centre = renderer.ReadPixels()->PixelRGBA(540, 1000) >> 8;
        EXPECT_GT((centre >> 16) & 0xff, 0x60) << file;
    };
    hero->model().wallet.SetCrystal(1200);
    SaveManager::data().Save(Hero::kHighestPowerKey, 1250);
    for (int line : {1, 2}) ClickSkillController::SetRankUnlock(line, true);
    const std::pair<const char*, std::int32_t> levels[] = {
        {"click-0-atk", 12}, {"click-0-mag", 7},  {"click-0-hit", 30},    {"click-1-crt", 9},
        {"click-1-pen", 4},  {"click-1-auto", 2}, {"click-2-crtdmg", 11}, {"click-2-plant", 1}};
    for (auto [key, lv] : levels) SetLevel(key, lv);
    OpenPage();
    shot("click_page.png");

    UseLanguage(std::string(LocalizationManager::Japanese));
    LocalizationManager::OnLanguageChange.Invoke();
    shot("click_page_ja.png");
    UseLanguage(std::string(LocalizationManager::Russian));
    LocalizationManager::OnLanguageChange.Invoke();
    shot("click_page_ru.png");
    UseLanguage(std::string(LocalizationManager::English));
    LocalizationManager::OnLanguageChange.Invoke();

    Click(page->draw5Btn.Get());
    RunSeconds(1.5);
    shot("click_draw.png");
    RunToPopup();
    Frames(30);
    shot("click_draw_popup.png");
}

// The page, a draw in its animation and the result popup, in the six languages.
TEST_F(ClickPageTest, ThePageTheDrawAndThePopupFitInEveryLanguage) {
    hero->model().wallet.SetCrystal(1200);
    SaveManager::data().Save(Hero::kHighestPowerKey, 1250);
    ClickSkillController::SetRankUnlock(1, true);
    SetLevel("click-0-atk", 12);
    OpenPage();
    const auto check = [this](GameObject* go, const char* name) {
        SCOPED_TRACE(name);
        const auto problems = LayoutCheck::InEveryLanguage(go, name, [this] { Frames(1); });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
    };
    check(page->gameObject(), "Click Page");
    Click(page->draw5Btn.Get());
    RunSeconds(1);
    ASSERT_NE(Open<ClickDrawController>(), nullptr);
    check(Open<ClickDrawController>()->gameObject(), "Click Draw");
    RunToPopup();
    ASSERT_NE(Open<ClickDrawPopup>(), nullptr);
    check(Open<ClickDrawPopup>()->gameObject(), "Click Draw Popup");
}

}  // namespace
}  // namespace ashvale
