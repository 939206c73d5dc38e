// The skill page in the main shell, over the game's own tables: the trees built from the
// tables' cells, the node states, learning and levelling through the info panel, the soul
// skills' lines, the talent reset window, and a screenshot of the battle tree with learned,
// learnable and locked nodes and an open detail panel (skill_page_tree.png, and the
// talent tree in skill_page_talents.png).
#include "skills/skill_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "battle/hero.h"
#include "economy/ads_manager.h"
#include "engine/render/sdl_renderer.h"
#include "engine/testing/sheets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "foundation/screens/main_shell.h"
#include "foundation/screens/scenes.h"
#include "foundation/screens/testing/game_fixture.h"
#include "foundation/shell/layout_check.h"
#include "foundation/text/rich_text_formatter.h"
#include "foundation/trusted_clock.h"
#include "services/service_manager.h"
#include "skills/build_plan_links.h"
#include "skills/build_plan_manager.h"
#include "skills/plan_panel.h"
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
    Rect ViewRect() const {
        return static_cast<RectTransform*>(page->scrollView->viewport.Get())->WorldRect();
    }
    static Rect WorldRectOf(SkillIcon* icon) {
        return static_cast<RectTransform*>(icon->transform())->WorldRect();
    }
    static bool Inside(const Rect& r, const Rect& in) {
        return r.x >= in.x - 1 && r.y >= in.y - 1 && r.xMax() <= in.xMax() + 1 &&
               r.yMax() <= in.yMax() + 1;
    }
    static bool Overlap(const Rect& a, const Rect& b) {
        return std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x) > 1 &&
               std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y) > 1;
    }
    static float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
        const Vector2 d{b.x - a.x, b.y - a.y};
        const float len = d.x * d.x + d.y * d.y;
        const float t =
            len > 0 ? std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / len, 0.0f, 1.0f) : 0;
        return std::hypot(p.x - a.x - t * d.x, p.y - a.y - t * d.y);
    }
    static bool Cross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
        const auto side = [](Vector2 p, Vector2 q, Vector2 r) {
            return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
        };
        const float d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
        return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) &&
               ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
    }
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

// A new player opens the page on the nodes that can be learned now, each marked, with the
// tree's bar (hint, plan button, help) beside the tree rather than over its nodes.
TEST_F(SkillPageTest, ThePageOpensOnTheNodesThatCanBeLearnedNow) {
    SkillManager::openBuildPlan = [] {};
    page->SetTab(SkillManager::SkillPageTab::Battle);
    Canvas::ForceUpdateCanvases();
    const Rect view = ViewRect();
    int open = 0;
    for (auto& icon : page->BattleIcons) {
        const auto& n = SkillManager::BattleTree().Nodes()[icon->index];
        EXPECT_EQ(icon->learnMark->activeSelf(), n.canLearn) << icon->SkillId;
        if (!n.canLearn) continue;
        ++open;
        EXPECT_TRUE(Inside(WorldRectOf(icon.Get()), view)) << icon->SkillId << " is out of view";
    }
    EXPECT_GT(open, 10);
    ASSERT_TRUE(page->buildPlanButton->gameObject()->activeInHierarchy());
    const GameObject* bar[] = {page->hint->gameObject(), page->buildPlanButton->gameObject(),
                               page->skillHelpButton->gameObject()};
    for (const GameObject* widget : bar) {
        const Rect w = static_cast<RectTransform*>(widget->transform())->WorldRect();
        for (auto& icon : page->BattleIcons) {
            const Rect r = WorldRectOf(icon.Get());
            if (!Overlap(r, view)) continue;  // clipped away by the view
            EXPECT_FALSE(Overlap(w, r)) << widget->name << " lies over " << icon->SkillId;
        }
    }
}

// Zoomed out, a node takes the taps of its whole cell, not only of its small picture.
TEST_F(SkillPageTest, ATapAnywhereInANodesCellSelectsIt) {
    const auto& grid = SkillTreeLayout::GridOf(SkillKind::Battle);
    int tapped = 0;
    for (auto& icon : page->BattleIcons) {
        if (icon->size != IconSizeType::Small || !icon->learnMark->activeSelf()) continue;
        page->HideInfo();
        Canvas::ForceUpdateCanvases();
        const Rect view = ViewRect();
        const float cell = grid.size.x / grid.spec.x * page->battleSkillContent->localScale().x;
        const Vector2 at = WorldRectOf(icon.Get()).center();
        if (!view.Contains({at.x - cell, at.y}) || !view.Contains({at.x + cell, at.y})) continue;
        // Beside its picture, still inside its cell.
        Tap(at.x + 0.4f * cell, at.y);
        ASSERT_TRUE(page->info->gameObject()->activeSelf()) << icon->SkillId;
        EXPECT_EQ(SkillManager::CurSkill, icon->SkillId);
        if (++tapped == 3) break;
    }
    EXPECT_EQ(tapped, 3);
}

// The talent wheel opens whole and in the middle of the view, the reset button beside it.
TEST_F(SkillPageTest, TheTalentWheelOpensWholeAndCentred) {
    page->talentToggle->SetIsOn(true);
    Canvas::ForceUpdateCanvases();
    const Rect view = ViewRect();
    Rect wheel = WorldRectOf(page->TalentIcons.front().Get());
    for (auto& icon : page->TalentIcons) {
        const Rect r = WorldRectOf(icon.Get());
        EXPECT_TRUE(Inside(r, view)) << icon->SkillId << " is cut by the view";
        const float x = std::min(wheel.x, r.x), y = std::min(wheel.y, r.y);
        wheel =
            Rect{x, y, std::max(wheel.xMax(), r.xMax()) - x, std::max(wheel.yMax(), r.yMax()) - y};
        EXPECT_FALSE(Overlap(
            static_cast<RectTransform*>(page->talentResetWndButton->transform())->WorldRect(), r))
            << "the reset button lies over " << icon->SkillId;
    }
    EXPECT_NEAR(wheel.center().x, view.center().x, view.width * 0.05f);
    EXPECT_NEAR(wheel.center().y, view.center().y, view.height * 0.05f);
}

// The build-plan panel, another page's, opens stretched over the whole skill page rather than
// as one more row of the page's own column.
TEST_F(SkillPageTest, TheBuildPlanPanelOpensOverTheWholePage) {
    BuildPlanLinks::Install();
    GameObject::Create("BuildPlanManager")->AddComponent<BuildPlanManager>();
    Frames(1);
    ASSERT_EQ(BuildPlanManager::Instance->plans().UnlockPlan(), PlanUnlockResult::Unlocked);
    page->SetTab(SkillManager::SkillPageTab::Battle);
    page->buildPlanButton->onClick.Invoke();
    Frames(2);
    auto* panel = FindObjectOfType<MainPanelController>();
    ASSERT_NE(panel, nullptr);
    Canvas::ForceUpdateCanvases();
    const Rect whole = static_cast<RectTransform*>(page->transform())->WorldRect();
    const Rect shown = static_cast<RectTransform*>(panel->transform())->WorldRect();
    EXPECT_NEAR(shown.x, whole.x, 1);
    EXPECT_NEAR(shown.y, whole.y, 1);
    EXPECT_NEAR(shown.width, whole.width, 1);
    EXPECT_NEAR(shown.height, whole.height, 1);
    BuildPlanLinks::Reset();
}

// Over the game's own trees: a line runs from node to node and passes over no other node, and
// no two lines cross, so the tree reads as branches rather than a web.
TEST_F(SkillPageTest, NoLinePassesOverANodeOrCrossesAnother) {
    struct Segment {
        Vector2 a, b;
        std::size_t i, j;
    };
    const auto check = [](SkillKind kind, const auto& nodes) {
        std::vector<Segment> lines;
        std::vector<Vector2> at;
        for (const auto& n : nodes) {
            const Vector3 p = SkillTreeLayout::CellToPosition(kind, n.cell);
            at.push_back({p.x, p.y});
        }
        for (std::size_t i = 0; i < nodes.size(); ++i)
            for (std::size_t j : nodes[i].links)
                if (i < j) lines.push_back({at[i], at[j], i, j});
        for (const Segment& s : lines) {
            for (std::size_t k = 0; k < nodes.size(); ++k) {
                if (k == s.i || k == s.j) continue;
                const float radius =
                    SkillPageModel::kNodeSize * SkillTreeLayout::IconScale(kind, nodes[k].size) / 2;
                EXPECT_GT(DistanceToSegment(at[k], s.a, s.b),
                          radius + SkillTreeLayout::kLineThickness / 2)
                    << "the line " << nodes[s.i].key << "-" << nodes[s.j].key << " runs over "
                    << nodes[k].key;
            }
            for (const Segment& t : lines) {
                if (&t <= &s || t.i == s.i || t.i == s.j || t.j == s.i || t.j == s.j) continue;
                EXPECT_FALSE(Cross(s.a, s.b, t.a, t.b))
                    << nodes[s.i].key << "-" << nodes[s.j].key << " crosses " << nodes[t.i].key
                    << "-" << nodes[t.j].key;
            }
        }
    };
    check(SkillKind::Battle, SkillManager::BattleTree().Nodes());
    check(SkillKind::Talent, SkillManager::Talents().Nodes());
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
    // The talent tab looks closed again, so a tap on it opens it.
    EXPECT_FALSE(page->talentToggle->isOn());
    page->talentToggle->SetIsOn(!page->talentToggle->isOn());  // what a tap does
    EXPECT_EQ(SkillManager::Tab, SkillManager::SkillPageTab::Talent);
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

// Each state a player sees, in the six languages: the skill tab, the talent tab, the info panel
// on a learned and an unlearned node (the longest hint: a scroll to read), a talent's panel, and
// the reset window, which opens over the whole screen.
TEST_F(SkillPageTest, EveryStateFitsInEveryLanguage) {
    SkillManager::openBuildPlan = [] {};
    hero->model().talents.SetLevel("tl-exp", 2);
    hero->model().talents.SetLevel("tl-gold", 3);
    const struct {
        const char* name;
        std::function<void()> open;
        bool window;
    } states[] = {
        {"skill tab", [this] { page->skillToggle->SetIsOn(true); }, false},
        {"learned node", [this] { page->Check(Icon("mee1")); }, false},
        {"unlearned node", [this] { page->Check(Icon("ball1")); }, false},
        {"talent tab", [this] { page->talentToggle->SetIsOn(true); }, false},
        {"talent node", [this] { page->Check(Icon("tl-gold")); }, false},
        {"help", [this] { page->talentHelpButton->onClick.Invoke(); }, false},
        {"reset window", [this] { page->OpenTalentResetWnd(); }, true},
        {"reset for crystals",
         [this] {
             page->CloseTalentResetWnd();
             page->ResetAllTalents();
             page->OpenTalentResetWnd();
         },
         true},
    };
    for (const auto& state : states) {
        SCOPED_TRACE(state.name);
        state.open();
        Frames(1);
        GameObject* checked = state.window ? page->talentResetWnd.Get() : page->gameObject();
        auto problems = LayoutCheck::InEveryLanguage(checked, "Skill Page", [this] { Frames(1); });
        // The trees are larger than their view, which clips them: what lies past the screen's
        // edge there is cut by the view, not by the screen.
        std::erase_if(problems, [](const LayoutProblem& p) {
            return p.path.find("/Viewport/Content - ") != std::string::npos &&
                   p.what.find("runs off the screen") != std::string::npos;
        });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
    }
    page->CloseTalentResetWnd();
}

// The page as a player sees it, in English and Russian, for a person to look at
// (contact sheets skill_page_<state>_<language>.png).
TEST_F(SkillPageTest, RendersEachState) {
    SkillManager::openBuildPlan = [] {};
    RunSeconds(2);  // the game's fade-in
    SdlRenderer renderer{1080, 1920};
    Graphics::clearColor = Color::Black();
    const auto shot = [&](const std::string& file) {
        Graphics::SetRenderer(&renderer);
        Frames(1);
        Graphics::SetRenderer(nullptr);
        EXPECT_TRUE(engine::testing::SaveSheet(renderer, file));
    };
    for (const char* language : {"English", "Russian"}) {
        localization->ChangeLanguage(language);
        page->skillToggle->SetIsOn(true);
        page->SetTab(SkillManager::SkillPageTab::Battle);
        const std::string tail = std::string("_") + language + ".png";
        shot("skill_page_battle" + tail);
        page->Check(Icon("mee1"));
        shot("skill_page_learned" + tail);
        page->Check(Icon("ball1"));
        shot("skill_page_unlearned" + tail);
        page->talentToggle->SetIsOn(true);
        shot("skill_page_talents" + tail);
        page->Check(Icon("tl-gold"));
        shot("skill_page_talent_info" + tail);
        page->OpenTalentResetWnd();
        shot("skill_page_reset" + tail);
        page->CloseTalentResetWnd();
    }
}

}  // namespace
}  // namespace ashvale
