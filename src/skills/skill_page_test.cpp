// The skill page in the main shell, over the game's own tables: the trees built from the
// tables' cells, the node states, learning and levelling through the info panel, the soul
// skills' lines, the talent reset window, and a screenshot of the battle tree with learned,
// learnable and locked nodes and an open detail panel (skill_page_tree.png, and the
// talent tree in skill_page_talents.png).
#include "skills/skill_page.h"

#include <gtest/gtest.h>

#include "battle/hero.h"
#include "economy/ads_manager.h"
#include "engine/render/sdl_renderer.h"
#include "engine/testing/sheets.h"
#include "engine/ui/ui_system.h"
#include "foundation/screens/main_shell.h"
#include "foundation/screens/scenes.h"
#include "foundation/screens/testing/game_fixture.h"
#include "foundation/text/rich_text_formatter.h"
#include "foundation/trusted_clock.h"
#include "skills/skill_tree_zoom.h"

namespace ashvale {
namespace {
using namespace engine;

class SkillPageTest : public ashvale::testing::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        RichTextFormatter::InitEngine();
        RichTextFormatter::SetLevelVariable();
        TrustedClock::Install([] { return DateTime{2026, 12, 30, 12, 0, 0}; }, [] { return true; });
        DestroyImmediate(canvas);
        canvas = nullptr;
        SkillManager::Install();
        EnterHome(true);
        // The display battle area brings its hero; otherwise the page has one of its own.
        if (!Hero::Instance) GameObject::Create(Hero::kObjectName)->AddComponent<Hero>();
        Frames(2);
        hero = Hero::Instance.Get();
        ASSERT_NE(hero, nullptr);
        UiManager::SwitchPanel(UiManager::MainPanel::Skill);
        Frames(2);
        page = SkillManager::Instance.Get();
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override {
        Graphics::SetRenderer(nullptr);
        TrustedClock::Uninstall();
        GameFixture::TearDown();
    }
    SkillIcon* Icon(const std::string& key) {
        for (auto& i : page->BattleIcons)
            if (i && i->SkillId == key) return i.Get();
        for (auto& i : page->TalentIcons)
            if (i && i->SkillId == key) return i.Get();
        return nullptr;
    }
    Line* LineBetween(const std::string& a, const std::string& b) {
        for (auto& e : page->lineManager->battleLines)
            if ((e.line->skill1 == a && e.line->skill2 == b) ||
                (e.line->skill1 == b && e.line->skill2 == a))
                return e.line.Get();
        return nullptr;
    }
    Color ColourOf(const std::string& key) { return Icon(key)->image->color(); }
    void Press() {
        ASSERT_TRUE(page->info->action->interactable());
        page->info->action->onClick.Invoke();
    }

    Hero* hero = nullptr;
    SkillManager* page = nullptr;
};

TEST_F(SkillPageTest, TheTreesAreBuiltFromTheTablesCells) {
    const auto& battle = TableRegistry::Current().SkillBattleDataArray();
    const auto& talents = TableRegistry::Current().SkillTalentDataArray();
    ASSERT_EQ(page->BattleIcons.size(), battle.size());
    ASSERT_EQ(page->TalentIcons.size(), talents.size());
    for (std::size_t i = 0; i < battle.size(); ++i) {
        SkillIcon* icon = page->BattleIcons[i].Get();
        EXPECT_EQ(icon->gameObject()->name, battle[i].Key());
        const Vector3 p = SkillTreeLayout::CellToPosition(
            SkillKind::Battle, SkillTreeLayout::CellOf(battle[i].Coordinate()));
        const Vector2 at = static_cast<RectTransform*>(icon->transform())->anchoredPosition();
        EXPECT_FLOAT_EQ(at.x, p.x) << battle[i].Key();
        EXPECT_FLOAT_EQ(at.y, p.y) << battle[i].Key();
        EXPECT_FLOAT_EQ(icon->transform()->localScale().x,
                        SkillTreeLayout::IconScale(SkillKind::Battle, battle[i].ICONSIZETYPE()));
    }
    // Lines lie under every node of their tree.
    Transform* content = page->battleSkillContent.Get();
    int firstNode = content->childCount();
    for (int i = 0; i < content->childCount(); ++i)
        if (content->GetChild(i)->gameObject()->GetComponent<SkillIcon>()) {
            firstNode = std::min(firstNode, i);
        }
    for (auto& e : page->lineManager->battleLines)
        EXPECT_LT(e.line->transform()->GetSiblingIndex(), firstNode);
    EXPECT_FALSE(page->lineManager->battleLines.empty());
    EXPECT_EQ(page->lineManager->talentLines.size(), talents.size() - 1);
}

TEST_F(SkillPageTest, ThePageOpensZoomedOutOnTheFirstSkill) {
    EXPECT_FLOAT_EQ(page->battleSkillContent->localScale().x, SkillManager::kStartBattleScale);
    auto* view = static_cast<RectTransform*>(page->scrollView->viewport.Get());
    auto* node = static_cast<RectTransform*>(Icon("mee1")->transform());
    EXPECT_NEAR(node->WorldRect().center().x, view->WorldRect().center().x, 2);
    EXPECT_NEAR(node->WorldRect().center().y, view->WorldRect().center().y, 2);
}

TEST_F(SkillPageTest, AFreshHeroSeesItsFirstSkillLearnedItsNeighboursOpenAndScrollsLocked) {
    EXPECT_EQ(Icon("mee1")->State(), SkillIconState::Activated);
    EXPECT_TRUE(Icon("mee1")->ring->activeSelf());
    // Behind unread scrolls: shown with the padlock.
    EXPECT_EQ(Icon("mee2")->State(), SkillIconState::Visible);
    EXPECT_TRUE(Icon("mee2")->lockMark->activeSelf());
    // A neighbour of mee1 is open, one further out is only learnable.
    EXPECT_EQ(ColourOf("arm-w-1"), SkillIcon::openColor);
    EXPECT_EQ(ColourOf("arm-low-2"), SkillIcon::learnableColor);
    EXPECT_FALSE(Icon("arm-w-1")->lockMark->activeSelf());
}

TEST_F(SkillPageTest, LearningThroughTheInfoPanelSpendsAPointAndOpensTheNext) {
    hero->SetSkp(1);
    page->Check(Icon("arm-low-1"));
    EXPECT_EQ(page->info->btnActive->text(), Txt("SkillIcon_btnTxt_learn"));
    EXPECT_EQ(page->info->btnCostValue->text(), "1");
    Press();
    EXPECT_TRUE(hero->IsSkillMastered("arm-low-1"));
    EXPECT_EQ(hero->Skp(), 0);
    EXPECT_EQ(Icon("arm-low-1")->State(), SkillIconState::Activated);
    EXPECT_EQ(LineBetween("mee1", "arm-low-1")->color(), SkillTreeLayout::kLineLitColor);
    // Its neighbour opened without being selected.
    EXPECT_EQ(ColourOf("arm-low-2"), SkillIcon::openColor);
    EXPECT_EQ(page->info->btnActive->text(), Txt("SkillIcon_btnTxt_learned"));
    EXPECT_FALSE(page->info->action->interactable());

    // Without a point: the learn label, no press, the cost in red.
    page->Check(Icon("arm-low-2"));
    EXPECT_TRUE(page->info->button->activeSelf());
    EXPECT_FALSE(page->info->action->interactable());
    EXPECT_EQ(page->info->btnCostValue->color(), (Color{1, 0.3f, 0.3f, 1}));
    // A point gained while it is selected brings the button alive the next frame.
    hero->SetSkp(1);
    Frames(1);
    EXPECT_TRUE(page->info->action->interactable());

    // A node without a learned neighbour says so and offers nothing.
    page->Check(Icon("arm-low-4"));
    EXPECT_FALSE(page->info->button->activeSelf());
    EXPECT_EQ(page->info->subText->text(), Txt("SkillIcon_subTxt_needNeighborSkill"));
    // Behind its scroll: the scroll named.
    page->Check(Icon("ball1"));
    EXPECT_NE(page->info->subText->text().find(Txt("SkillIcon_subTxt_needScroll")),
              std::string::npos);
}

TEST_F(SkillPageTest, ALearnedSoulSkillHidesTheOthersAndTheirLines) {
    hero->SetSkp(3);
    EXPECT_EQ(SkillManager::LearnSkillById("soul-atk"), LearnOutcome::Learned);
    hero->MasterSkill("mee2");  // soul-crt's own neighbour
    EXPECT_EQ(SkillManager::LearnSkillById("soul-crt"), LearnOutcome::Conflicted);
    EXPECT_EQ(SkillManager::LearnSkillById("no-such-skill"), LearnOutcome::UnknownSkill);
    EXPECT_EQ(hero->Skp(), 2);
    EXPECT_EQ(Icon("soul-atk")->State(), SkillIconState::Activated);
    for (const char* other : {"soul-int", "soul-crt", "soul-mag"}) {
        EXPECT_EQ(ColourOf(other), SkillIcon::visiableColor) << other;
    }
    EXPECT_EQ(LineBetween("mee1", "soul-atk")->color(), SkillTreeLayout::kLineLitColor);
    ASSERT_NE(LineBetween("ball1", "soul-int"), nullptr);
    EXPECT_EQ(LineBetween("ball1", "soul-int")->color().a, 0);
    page->Check(Icon("soul-crt"));
    EXPECT_FALSE(page->info->button->activeSelf());
}

TEST_F(SkillPageTest, TalentsLevelForSoulAndShowTheirValues) {
    page->talentToggle->SetIsOn(true);
    EXPECT_EQ(SkillManager::Tab, SkillManager::SkillPageTab::Talent);
    EXPECT_TRUE(page->talentSkillContent->gameObject()->activeSelf());
    EXPECT_FALSE(page->battleSkillContent->gameObject()->activeSelf());
    SkillIcon* gold = Icon("tl-gold");
    page->Check(gold);
    EXPECT_EQ(page->info->name->text(), "Gold Bonus Lv.0");
    EXPECT_NE(page->info->desc->text().find("5%"), std::string::npos);  // the next level's value
    EXPECT_FALSE(page->info->action->interactable());
    hero->AddSoul(hero->GetTalentCost("tl-gold"));
    Frames(1);
    Press();
    EXPECT_EQ(hero->GetTalentLv("tl-gold"), 1);
    EXPECT_EQ(hero->Soul(), 0);
    EXPECT_TRUE(gold->badge->activeSelf());
    EXPECT_EQ(gold->lv->text(), "1");
    EXPECT_EQ(page->info->name->text(), "Gold Bonus Lv.1");

    // At the top level the next-level part goes and the max-level mark is added once.
    hero->model().talents.SetLevel("tl-gold", hero->GetTalentMaxLv("tl-gold"));
    SkillManager::OnTalentIconsRefresh.Invoke();
    const std::string desc = page->info->desc->text();
    EXPECT_EQ(desc.find("⇒"), std::string::npos);
    const std::string maxText = Txt("SkillIcon_Talent_MaxLv");
    ASSERT_NE(desc.find(maxText), std::string::npos);
    EXPECT_EQ(desc.find(maxText), desc.rfind(maxText));
    EXPECT_FALSE(page->info->button->activeSelf());
}

TEST_F(SkillPageTest, TheResetWindowOffersTheAdFirstThenCrystals) {
    page->talentToggle->SetIsOn(true);
    hero->model().talents.SetLevel("tl-exp", 2);
    page->OpenTalentResetWnd();
    EXPECT_TRUE(page->talentResetWnd->activeSelf());
    EXPECT_TRUE(page->talentResetAdBtn->gameObject()->activeSelf());
    EXPECT_FALSE(page->talentResetCrystalBtn->gameObject()->activeSelf());
    AdsManager::SetAdSkipPermission();  // the ad rewards at once
    page->talentResetAdBtn->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(hero->GetTalentLv("tl-exp"), 0);
    EXPECT_EQ(SkillManager::TalentResetCount(), 1);
    EXPECT_FALSE(page->talentResetWnd->activeSelf());

    hero->AddCrystal(99);
    page->OpenTalentResetWnd();
    EXPECT_FALSE(page->talentResetAdBtn->gameObject()->activeSelf());
    EXPECT_EQ(page->talentResetCrystalCostTxt->text(), "100");
    EXPECT_FALSE(page->talentResetCrystalBtn->interactable());
    EXPECT_EQ(page->talentResetCrystalCostTxt->color(), (Color{1, 0, 0, 1}));
    page->CloseTalentResetWnd();
    hero->AddCrystal(1);
    page->OpenTalentResetWnd();
    EXPECT_TRUE(page->talentResetCrystalBtn->interactable());
    page->talentResetCrystalBtn->onClick.Invoke();
    EXPECT_EQ(hero->Crystal(), 0);
    EXPECT_EQ(SkillManager::TalentResetCount(), 2);
    EXPECT_FALSE(page->talentResetWnd->activeSelf());
    // Another placement's ad changes nothing.
    page->OnTalentResetAdFinished("wishtree");
    EXPECT_EQ(SkillManager::TalentResetCount(), 2);
}

TEST_F(SkillPageTest, ShownAgainThePageReturnsToTheBattleTab) {
    page->talentToggle->SetIsOn(true);
    page->Check(Icon("tl-gold"));
    UiManager::SwitchPanel(UiManager::MainPanel::Battle);
    Frames(1);
    UiManager::SwitchPanel(UiManager::MainPanel::Skill);
    Frames(1);
    EXPECT_EQ(SkillManager::Tab, SkillManager::SkillPageTab::Battle);
    EXPECT_TRUE(page->skillToggle->isOn());
    EXPECT_FALSE(page->info->gameObject()->activeSelf());
}

TEST_F(SkillPageTest, TheInfoButtonsShowTheOpenTreesHelp) {
    EXPECT_TRUE(page->skillHelpButton->gameObject()->activeSelf());
    EXPECT_FALSE(page->talentHelpButton->gameObject()->activeSelf());
    EXPECT_FALSE(page->helpCard->activeSelf());
    page->skillHelpButton->onClick.Invoke();
    EXPECT_TRUE(page->helpCard->activeSelf());
    EXPECT_EQ(page->helpTitle->text(), "Skill Tree");
    page->helpCard->GetComponentInChildren<Button>()->onClick.Invoke();
    EXPECT_FALSE(page->helpCard->activeSelf());
    page->talentToggle->SetIsOn(true);
    EXPECT_TRUE(page->talentHelpButton->gameObject()->activeSelf());
    page->talentHelpButton->onClick.Invoke();
    EXPECT_TRUE(page->helpCard->activeSelf());
    EXPECT_EQ(page->helpTitle->text(), "Talents");
    // A tab change puts the help away.
    page->skillToggle->SetIsOn(true);
    EXPECT_FALSE(page->helpCard->activeSelf());
}

TEST_F(SkillPageTest, Screenshot) {
    hero->SetSkp(12);
    for (const char* key : {"arm-low-1", "arm-low-2", "hit-low-1", "mee1-blood-low-1",
                            "mee1-blood-low-2", "def-s-1", "mee1-mag-1", "soul-atk"})
        EXPECT_EQ(SkillManager::LearnSkillById(key), LearnOutcome::Learned) << key;
    page->Check(Icon("arm-w-1"));
    // Zoomed out to show the first skill with its learned branches and the second skill still
    // behind its scroll.
    page->GetComponent<SkillTreeScale>()->SetScales(0.42f, 0.5f);
    page->CenterOn(Icon("soul-atk"));
    RunSeconds(2);  // the game's fade-in
    SdlRenderer renderer{1080, 1920};
    Graphics::clearColor = Color::Black();
    Graphics::SetRenderer(&renderer);
    Frames(1);
    EXPECT_TRUE(engine::testing::SaveSheet(renderer, "skill_page_tree.png"));

    page->talentToggle->SetIsOn(true);
    hero->model().talents.SetLevel("tl-gold", 12);
    hero->model().talents.SetLevel("tl-exp", 4);
    hero->AddSoul(500);
    SkillManager::OnTalentIconsRefresh.Invoke();
    page->Check(Icon("tl-soul"));
    Frames(1);
    EXPECT_TRUE(engine::testing::SaveSheet(renderer, "skill_page_talents.png"));

    page->clickToggle->SetIsOn(true);
    Frames(2);
    EXPECT_TRUE(page->clickUiGo->activeSelf());
    EXPECT_FALSE(page->treeArea->activeSelf());
    EXPECT_TRUE(engine::testing::SaveSheet(renderer, "skill_page_clicks.png"));
    Graphics::SetRenderer(nullptr);
}

}  // namespace
}  // namespace ashvale
