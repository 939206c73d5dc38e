/*
 * Drives the panel through its own buttons and checks what follows in its texts, the plans, the
 * hero and the save file. A test usually prepares the plans first and opens the panel after,
 * because the panel reads the locks and the plan in use as it starts. Questions are opened by the
 * panel's methods and answered through Apply. The later tests measure the layout in each served
 * language and save pictures of the panel.
 */
#include "skills/plan_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/savefile/save_file.h"
#include "engine/testing/sheets.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/save/save_manager.h"
#include "foundation/shell/layout_check.h"
#include "foundation/shell/navigation_manager.h"
#include "services/service_manager.h"
#include "skills/build_plan.h"
#include "skills/build_plan_manager.h"
#include "skills/plan_tree.h"
#include "skills/testing/skills_ui_fixture.h"

namespace ashvale {
namespace {

// The panel over the game's own battle-skill table, with a new hero and the run's manager.
class PlanPanelTest : public testing::SkillsUiFixture {
  protected:
    // The templates are registered before a test can build a panel. The panel finds the plans
    // through BuildPlanManager::Instance and not through `manager`, so the manager has to exist
    // before the panel opens, or the panel would have no plans to show.
    void SetUp() override {
        SkillsUiFixture::SetUp();
        BuildPlanPanelTemplates::Register();
        hero = MakeHero();
        manager = engine::GameObject::Create("BuildPlanManager")->AddComponent<BuildPlanManager>();
        Frames(1);
    }
    // The panel fills the skill page's area, between the top and the bottom bars.
    MainPanelController* OpenPanel() {
        engine::GameObject* page = Box("2 Skill", canvas->transform(), 0, 170, 1080, 1620, false);
        MainPanelController* panel = MainPanelController::Create(page->transform());
        // The page was added after the modal layer, so the layer is moved back over it.
        canvas->transform()->Find("Modal")->SetAsLastSibling();
        // The panel's Start needs a frame to run; before it no button is wired and no plan is
        // shown.
        Frames(2);
        return panel;
    }
    BuildPlans& Plans() { return manager->plans(); }
    // A question of the panel, shown, answered.
    static void Apply(const PlanQuestion* q) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on after the failure is recorded.
        ASSERT_NE(q, nullptr);
        ASSERT_TRUE(q->window->activeSelf());
        q->applyBtn->onClick.Invoke();
        // Holds for an unlock too: the answered window closes before its action opens the result,
        // which is a different window.
        EXPECT_FALSE(q->window->activeSelf());
    }
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : ""; }

    Hero* hero = nullptr;
    BuildPlanManager* manager = nullptr;
};

// With no plan in use the panel falls back to tab 1, and the summary leaves out its next-skill
// line. The plan holds only the default skill, so the points needed are 1 - 1 = 0.
TEST_F(PlanPanelTest, OpensOnPlanOneWithNoPlanSelected) {
    // The first unlock opens plan 1 and brings the count to 1; the tests below start from this
    // state.
    Plans().UnlockPlan();
    MainPanelController* panel = OpenPanel();
    EXPECT_EQ(panel->ShownPlan(), 1);
    EXPECT_EQ(Plans().showingPlan, 1);
    EXPECT_TRUE(panel->planTgl[0]->isOn());
    const std::string info = TextOf(panel->infoTxt);
    EXPECT_NE(info.find("No plan in use"), std::string::npos) << info;
    EXPECT_EQ(info.find("Next skill"), std::string::npos) << info;
    EXPECT_EQ(TextOf(panel->needSkpTxt), "Skill points needed: 0");
    EXPECT_TRUE(panel->buildPlanTree->Built());
    // The side panel shows the default skill, which can be neither recorded nor undone.
    EXPECT_EQ(BuildPlanTreeController::CurSkill, "mee1");
    EXPECT_TRUE(panel->buildPlanTree->buildPlanInfo->gameObject()->activeSelf());
    EXPECT_FALSE(panel->buildPlanTree->buildPlanInfo->button->activeSelf());
}

// Pins the price at its edge: with 100 crystals the unlock fails and takes nothing, with 101 it
// succeeds and leaves 1.
TEST_F(PlanPanelTest, LockedPlansOfferTheirUnlockAtThePrice) {
    Plans().UnlockPlan();
    MainPanelController* panel = OpenPanel();
    for (int n = 2; n <= 5; ++n) {
        EXPECT_FALSE(panel->planTgl[n - 1]->interactable()) << n;
        EXPECT_TRUE(panel->planUnlockBtn[n - 1]->gameObject()->activeSelf()) << n;
    }
    // The fifth tab's button unlocks the next plan in order, plan 2, for more than 100.
    hero->model().wallet.SetCrystal(100);
    Apply(panel->ShowUnlockPlanConfirm());
    EXPECT_EQ(Plans().PlanUnlockCount(), 1);
    EXPECT_TRUE(panel->unlockFailedNote.window->activeSelf());
    // A result window has no action behind its button, so answering it only closes it.
    Apply(&panel->unlockFailedNote);
    EXPECT_EQ(hero->Crystal(), 100);
    hero->model().wallet.SetCrystal(101);
    // Index 4 is the fifth tab. Its button opens the same question as the others, and the checks
    // below find plan 2 open and plan 3 still locked.
    panel->planUnlockBtn[4]->onClick.Invoke();
    const PlanQuestion* ask = &panel->unlockAsk;
    EXPECT_NE(ask->desc->text().find("100"), std::string::npos);
    Apply(ask);
    EXPECT_TRUE(panel->unlockedNote.window->activeSelf());
    EXPECT_EQ(Plans().PlanUnlockCount(), 2);
    EXPECT_EQ(hero->Crystal(), 1);
    EXPECT_TRUE(panel->planTgl[1]->interactable());
    EXPECT_FALSE(panel->planUnlockBtn[1]->gameObject()->activeSelf());
    EXPECT_TRUE(panel->planUnlockBtn[2]->gameObject()->activeSelf());
}

TEST_F(PlanPanelTest, RecordingOnTheTreeAndUndoingTheLastSkill) {
    Plans().UnlockPlan();
    MainPanelController* panel = OpenPanel();
    BuildPlanTreeController* tree = panel->buildPlanTree.Get();
    // The order matters: a skill can be recorded only beside one already in the plan, so each key
    // here prepares the next.
    for (const char* key : {"arm-low-1", "arm-low-2", "arm-low-3"}) {
        tree->Check(key);
        ASSERT_TRUE(tree->buildPlanInfo->button->activeSelf()) << key;
        EXPECT_EQ(TextOf(tree->buildPlanInfo->btnActive), "Record");
        tree->buildPlanInfo->actionButton->onClick.Invoke();
    }
    // The default skill comes first and the rest follow in the order they were recorded.
    EXPECT_EQ(Plans().GetPlanList(1),
              (std::vector<std::string>{"mee1", "arm-low-1", "arm-low-2", "arm-low-3"}));
    EXPECT_EQ(TextOf(panel->needSkpTxt), "Skill points needed: 3");
    // A node shows its place in the plan, counted from the default skill as 0, so the third
    // recorded skill reads 3.
    EXPECT_EQ(TextOf(tree->Icon("arm-low-3")->numText), "3");
    EXPECT_TRUE(tree->Icon("arm-low-2")->numBg->activeSelf());
    EXPECT_FALSE(tree->Icon("arm-low-4")->numBg->activeSelf());
    // The node just recorded is still the checked one and is now the last of the plan, so the same
    // button turns from recording to undoing.
    EXPECT_EQ(TextOf(tree->buildPlanInfo->btnActive), "Undo");

    // Only the last skill offers the undo.
    tree->Check("arm-low-2");
    EXPECT_FALSE(tree->buildPlanInfo->button->activeSelf());
    tree->Check("arm-low-3");
    tree->buildPlanInfo->actionButton->onClick.Invoke();
    // Four entries less the undone one leave 3, and without the default skill 2 points are needed.
    EXPECT_EQ(Plans().GetPlanList(1).size(), 3u);
    EXPECT_EQ(TextOf(panel->needSkpTxt), "Skill points needed: 2");

    // A node with no neighbour in the plan says why it cannot be recorded.
    tree->Check("arm-low-4");
    EXPECT_FALSE(tree->buildPlanInfo->button->activeSelf());
    EXPECT_EQ(TextOf(tree->buildPlanInfo->subText), "Learn a neighbouring skill first");
}

TEST_F(PlanPanelTest, UsingAPlanLearnsAtOnceAndStoppingEndsIt) {
    Plans().UnlockPlan();
    for (const char* k : {"arm-low-1", "arm-low-2", "arm-low-3"}) Plans().AddSkillTtoPlan(k, 1);
    // Two points for three planned skills: the first two are learned and the points end at 0,
    // which leaves "arm-low-3" as the next skill, the one outlined below.
    hero->SetSkp(2);
    MainPanelController* panel = OpenPanel();
    EXPECT_EQ(TextOf(panel->useBtn->GetComponentInChildren<engine::Text>(true)), "Use");
    Apply(panel->ConfirmUseOrStopPlan());
    EXPECT_EQ(Plans().GetSelectPlan(), 1);
    EXPECT_TRUE(hero->IsSkillMastered("arm-low-1"));
    EXPECT_TRUE(hero->IsSkillMastered("arm-low-2"));
    EXPECT_EQ(hero->Skp(), 0);
    EXPECT_NE(TextOf(panel->infoTxt).find("Next skill:"), std::string::npos);
    EXPECT_EQ(TextOf(panel->useBtn->GetComponentInChildren<engine::Text>(true)), "Stop");
    EXPECT_TRUE(panel->buildPlanTree->Icon("arm-low-3")->outline->gameObject()->activeSelf());

    // The same call now opens the stop question, because the shown plan is the one in use.
    Apply(panel->ConfirmUseOrStopPlan());
    EXPECT_EQ(Plans().GetSelectPlan(), 0);

    // Clearing leaves the default skill.
    Apply(panel->ConfirmClearPlan());
    EXPECT_EQ(Plans().GetPlanList(1), std::vector<std::string>{"mee1"});
}

TEST_F(PlanPanelTest, TheBackKeyClosesThePanelAndSavesThroughTheSaveManager) {
    std::vector<std::string> reasons;
    engine::ConnectionBag bag;
    // The inner += yields the connection and the outer one puts it in the bag. The lambda writes
    // to `reasons`, which is declared before the bag and so outlives it.
    bag += SaveManager::OnSaveSucceeded += [&](const std::string& r) { reasons.push_back(r); };
    Plans().UnlockPlan();
    MainPanelController* panel = OpenPanel();
    Plans().AddSkillTtoPlan("arm-low-1", 1);
    ASSERT_EQ(NavigationManager::Top(), panel);
    // Back reaches the panel as the top window and closes it, which raises onClose and with it the
    // manager's save. The list compared below has one entry, so a second save would fail the test.
    NavigationManager::Back();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(reasons, std::vector<std::string>{BuildPlanManager::kSaveReason});
    // Read from a file object of its own, so the check sees what was written and not the plans in
    // memory. Plan 1 is stored under the index 0.
    engine::SaveFile disk(SaveManager::kSaveFileName);
    EXPECT_EQ(disk.Load<std::vector<std::string>>("BuildPlan_0"),
              (std::vector<std::string>{"mee1", "arm-low-1"}));
}

TEST_F(PlanPanelTest, ThePlanTreeWithARecordedPlanRenders) {
    StartRendering();
    // The second unlock has a price, so the wallet is filled before it.
    hero->model().wallet.SetCrystal(600);
    Plans().UnlockPlan();
    Plans().UnlockPlan();
    for (const char* k : {"arm-low-1", "arm-low-2", "arm-low-3", "arm-low-4"})
        Plans().AddSkillTtoPlan(k, 2);
    // The points come before the selection, because using a plan spends them at once. Selecting
    // plan 2 before the panel opens is also what makes it open on tab 2.
    hero->SetSkp(2);
    Plans().SetSelectPlan(2);
    MainPanelController* panel = OpenPanel();
    BuildPlanTreeController* tree = panel->buildPlanTree.Get();
    tree->Check("arm-low-4");
    tree->CenterOn("arm-low-2");
    Frames(3);
    ASSERT_TRUE(engine::testing::SaveSheet(renderer, "plan_tree.png"));
    EXPECT_EQ(panel->ShownPlan(), 2);
    EXPECT_EQ(TextOf(tree->buildPlanInfo->btnActive), "Undo");
    EXPECT_TRUE(tree->Icon("arm-low-4")->chosenMark->activeSelf());
}

// The board opens on the plan's nodes, not on an empty stretch of itself that has to be
// dragged away.
TEST_F(PlanPanelTest, TheTreeOpensOnTheChosenNode) {
    Plans().UnlockPlan();
    MainPanelController* panel = OpenPanel();
    BuildPlanTreeController* tree = panel->buildPlanTree.Get();
    // A node counts as in view when its centre lies in the viewport, so one cut by the edge may
    // still pass. Both rectangles are in world space, which makes them comparable.
    const auto inView = [tree](const std::string& key) {
        const engine::Rect view =
            static_cast<engine::RectTransform*>(tree->scrollView->viewport->transform())
                ->WorldRect();
        const engine::Rect node =
            static_cast<engine::RectTransform*>(tree->Icon(key)->transform())->WorldRect();
        return view.Contains(node.center());
    };
    EXPECT_TRUE(inView(BuildPlanTreeController::CurSkill)) << BuildPlanTreeController::CurSkill;
    // Opened again after a node far away was chosen, it shows that node.
    tree->Check("soul-atk");
    panel->Close();
    Frames(1);
    // Closing only hides the panel, so this is the same panel and tree. OnEnable syncs the tabs
    // again, and that redraws the tree around the checked node.
    panel->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_TRUE(inView("soul-atk"));
}

TEST_F(PlanPanelTest, TheSkillPointsNeededReadOnOneLineInEveryLanguage) {
    Plans().UnlockPlan();
    MainPanelController* panel = OpenPanel();
    for (std::string_view language : LocalizationManager::ServedLanguages) {
        SCOPED_TRACE(language);
        localization->ChangeLanguage(language);
        Frames(1);
        const engine::Text* t = panel->needSkpTxt.Get();
        // The layout turns wrapping off for this text, so a long translation would stay on one
        // line and run past its box; the width check below is the one that catches it.
        EXPECT_EQ(t->Layout().lines.size(), 1u) << t->text();
        EXPECT_LE(t->preferredWidth(), t->rectTransform()->rect().width) << t->text();
    }
}

// The panel, and each of its questions open over it, in the six languages: titles on their
// ribbons, labels in their buttons. The tree's nodes scrolled out of its view are clipped by
// it, so those alone may lie past the screen's edge.
TEST_F(PlanPanelTest, ThePanelAndEachQuestionFitInEveryLanguage) {
    hero->model().wallet.SetCrystal(600);
    Plans().UnlockPlan();
    MainPanelController* panel = OpenPanel();
    const auto check = [&](const char* state) {
        SCOPED_TRACE(state);
        auto problems = LayoutCheck::InEveryLanguage(panel->gameObject(), "Build Plan Panel",
                                                     [this] { Frames(1); });
        // Both conditions have to hold: another problem inside the tree, or a node outside the
        // tree that runs off the screen, still fails the check.
        std::erase_if(problems, [](const LayoutProblem& p) {
            return p.path.find(BuildPlanTreeController::kContentName) != std::string::npos &&
                   p.what.starts_with("runs off the screen");
        });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
    };
    check("the panel");
    const struct {
        const char* name;
        const PlanQuestion* (MainPanelController::*open)();
    } questions[] = {{"clear", &MainPanelController::ConfirmClearPlan},
                     {"use", &MainPanelController::ConfirmUseOrStopPlan},
                     {"unlock", &MainPanelController::ShowUnlockPlanConfirm}};
    // No plan is in use yet, so the second entry opens the use question and not the stop one. Each
    // window is hidden again before the next, so a check sees one question at a time.
    for (const auto& q : questions) {
        const PlanQuestion* shown = (panel->*q.open)();
        Frames(1);
        check(q.name);
        shown->window->SetActive(false);
    }
    // The 600 crystals cover the price, so this answer opens the success window.
    Apply(panel->ShowUnlockPlanConfirm());
    Frames(1);
    check("unlocked");
    panel->unlockedNote.window->SetActive(false);
    // Answering the use question puts plan 1 in use, and only then does the next call open the
    // stop question.
    Apply(panel->ConfirmUseOrStopPlan());
    panel->ConfirmUseOrStopPlan();
    Frames(1);
    check("stop");
}

// Pictures of the panel, its unlock question and its use question, in English and Russian
// (contact sheets plan_panel_<language>.png, plan_unlock_<language>.png, plan_use_<language>.png).
TEST_F(PlanPanelTest, ThePanelAndItsUnlockQuestionRender) {
    StartRendering();
    hero->model().wallet.SetCrystal(600);
    Plans().UnlockPlan();
    MainPanelController* panel = OpenPanel();
    for (const char* language : {"English", "Russian"}) {
        localization->ChangeLanguage(language);
        Frames(2);
        ASSERT_TRUE(
            engine::testing::SaveSheet(renderer, std::string("plan_panel_") + language + ".png"));
        const PlanQuestion* q = panel->ShowUnlockPlanConfirm();
        Frames(2);
        ASSERT_TRUE(
            engine::testing::SaveSheet(renderer, std::string("plan_unlock_") + language + ".png"));
        // Hidden without an answer, so no plan is unlocked or used and the second language is
        // pictured in the same state as the first.
        q->window->SetActive(false);
        q = panel->ConfirmUseOrStopPlan();
        Frames(2);
        ASSERT_TRUE(
            engine::testing::SaveSheet(renderer, std::string("plan_use_") + language + ".png"));
        q->window->SetActive(false);
    }
}

}  // namespace
}  // namespace ashvale
