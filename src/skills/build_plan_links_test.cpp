// The skill page's plan button: the first plan for a rewarded ad, then the plan panel over the
// page, which gives the page its tree back when it closes.
#include "skills/build_plan_links.h"

#include <gtest/gtest.h>

#include "battle/hero.h"
#include "economy/ads_manager.h"
#include "engine/core/game_object.h"
#include "foundation/screens/main_shell.h"
#include "foundation/screens/testing/game_fixture.h"
#include "foundation/shell/common_confirm_window.h"
#include "foundation/text/rich_text_formatter.h"
#include "foundation/trusted_clock.h"
#include "services/service_manager.h"
#include "skills/build_plan_manager.h"
#include "skills/plan_panel.h"
#include "skills/plan_tree.h"
#include "skills/skill_page.h"

namespace ashvale {
namespace {
using namespace engine;

// Brings up the real home screen with hero, ads and plan managers, then opens the skill page, so
// the tests run through the same connections as the game.
class BuildPlanLinksTest : public ashvale::testing::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        RichTextFormatter::InitEngine();
        RichTextFormatter::SetLevelVariable();
        // A fixed clock keeps the tests independent of the day they run.
        TrustedClock::Install([] { return DateTime{2026, 12, 30, 12, 0, 0}; }, [] { return true; });
        DestroyImmediate(canvas);
        // Cleared because the canvas was just destroyed and the pointer would dangle.
        canvas = nullptr;
        // The panel templates and both installs come before the home screen, so they are in place
        // when its objects appear.
        BuildPlanPanelTemplates::Register();
        SkillManager::Install();
        BuildPlanLinks::Install();
        EnterHome(true);
        // Adds a hero only if entering the home screen has not already produced one.
        if (!Hero::Instance) GameObject::Create(Hero::kObjectName)->AddComponent<Hero>();
        GameObject::Create("AdsManager")->AddComponent<AdsManager>();
        GameObject::Create("BuildPlanManager")->AddComponent<BuildPlanManager>();
        Frames(2);
        UiManager::SwitchPanel(UiManager::MainPanel::Skill);
        Frames(2);
        page = SkillManager::Instance.Get();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may use page
        // without checking it.
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override {
        TrustedClock::Uninstall();
        GameFixture::TearDown();
    }
    // Takes the last window the search returns, or null when there is none.
    static CommonConfirmWindow* TopConfirm() {
        CommonConfirmWindow* top = nullptr;
        for (auto* w : FindObjectsOfType<CommonConfirmWindow>()) top = w;
        return top;
    }
    SkillManager* page = nullptr;
};

TEST_F(BuildPlanLinksTest, TheFirstPlanComesWithAnAdThenThePanelOpensOverThePage) {
    ASSERT_TRUE(page->buildPlanButton->gameObject()->activeInHierarchy());
    page->buildPlanButton->onClick.Invoke();
    CommonConfirmWindow* ask = TopConfirm();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->descText->text(), "Watch an ad to unlock build plans.");
    // Another placement's reward unlocks nothing.
    BuildPlanLinks::OnBuildPlanUnlockAdFinished("wishtree");
    // Still 0, because the handler returns on a foreign placement before it reaches UnlockPlan.
    EXPECT_EQ(BuildPlanManager::Instance->plans().PlanUnlockCount(), 0);
    AdsManager::SetAdSkipPermission();  // the ad rewards at once
    // Confirming connects the listener and shows the ad, whose reward unlocks the plan and opens
    // the second window.
    ask->applyButton->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(BuildPlanManager::Instance->plans().PlanUnlockCount(), 1);
    EXPECT_EQ(TopConfirm()->descText->text(), "Build plans unlocked!");

    // The same button now takes the other branch, as the unlock count is 1.
    page->buildPlanButton->onClick.Invoke();
    Frames(2);
    auto* panel = FindObjectOfType<MainPanelController>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
    EXPECT_FALSE(page->treeArea->activeSelf());
    EXPECT_TRUE(panel->buildPlanTree->Built());

    std::vector<std::string> reasons;
    ConnectionBag bag;
    // The inner += connects the listener and the outer one puts the connection in the bag, which
    // holds it for the rest of the test.
    bag += SaveManager::OnSaveSucceeded += [&](const std::string& r) { reasons.push_back(r); };
    panel->returnBtn->onClick.Invoke();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // One close event has two listeners: the link brings the tree back and the manager writes the
    // save.
    EXPECT_TRUE(page->treeArea->activeSelf());
    // Comparing whole vectors also proves that closing saved exactly once.
    EXPECT_EQ(reasons, std::vector<std::string>{BuildPlanManager::kSaveReason});
}

// No fake is assigned to learnSkill, so learning runs through SkillManager::LearnSkillById.
TEST_F(BuildPlanLinksTest, AutomaticLearningGoesThroughTheSkillPage) {
    BuildPlans& plans = BuildPlanManager::Instance->plans();
    // The first unlock is free, so no crystals have to be set up.
    plans.UnlockPlan();
    plans.AddSkillTtoPlan("arm-low-1", 1);
    plans.AddSkillTtoPlan("arm-low-2", 1);
    // One point for two planned skills: the first uses it up and the second stays next in line.
    // This relies on the default skill being mastered already, as it comes earlier in the plan.
    Hero::Instance->SetSkp(1);
    // Learning happens inside this call, so no frames need to pass before the checks.
    ASSERT_TRUE(plans.SetSelectPlan(1));
    EXPECT_TRUE(Hero::Instance->IsSkillMastered("arm-low-1"));
    EXPECT_EQ(Hero::Instance->Skp(), 0);
    EXPECT_EQ(plans.GetNextAutoLearnSkillKey(), "arm-low-2");
}

}  // namespace
}  // namespace ashvale
