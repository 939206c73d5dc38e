// Every template the game's features register, shown on the running game's canvas as a player
// would see it, passes the layout check in every served language: texts fit their boxes,
// siblings do not overlap unless meant to, taps are large enough and no picture is a
// placeholder. The templates come from the same feature list the program installs, so a new
// area's windows are checked without being listed here: a window is opened through its
// controller with plausible data where the controller fills it, a row is mounted in a column
// of the page's width, and any other template is shown as it is on the modal layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/battle_windows.h"
#include "battle/boss_challenge.h"
#include "battle/exstage_windows.h"
#include "battle/store_review_manager.h"
#include "battle/testing/pages_fixture.h"
#include "economy/bonus_pop_up.h"
#include "engine/core/resources.h"
#include "engine/ui/rect_transform.h"
#include "foundation/localization/localize.h"
#include "foundation/shell/common_confirm_window.h"
#include "foundation/shell/layout_check.h"
#include "foundation/shell/modal.h"
#include "foundation/shell/page_kit.h"
#include "skills/click_draw.h"
#include "skills/click_draw_view.h"

namespace ashvale {
namespace {
using namespace engine;


// Rows of a page, never shown alone: mounted in a column as wide as the page. (Their pages
// check them in place as well: the awakening page and the save list.) The build plan's icon,
// which its tree places at its own size, is shown as it is; the plan panel checks it in its tree.
const std::vector<std::string> kRows = {"Awaken Info", "Awaken Toggle", "SaveDataInfo"};

class TemplateLayout : public ashvale::testing::PagesFixture {
  protected:
    void SetUp() override {
        PagesFixture::SetUp();
        StartGame();
        OpenExStageWithRewards();
    }

    // A window whose controller fills it, opened through it as the game does; `refill` writes
    // again what its caller wrote once, in the language now shown (a caller's texts).
    struct Opener {
        template <typename Open>
        Opener(Open o, std::function<void(GameObject*)> r = {})
            : open(std::move(o)), refill(std::move(r)) {}
        std::function<GameObject*()> open;
        std::function<void(GameObject*)> refill;
    };
    static void Confirm(GameObject* go, const char* title, const char* desc) {
        auto* window = go->GetComponent<CommonConfirmWindow>();
        window->SetTitle(Localize::Txt(title));
        window->SetDesc(Localize::Txt(desc));
    }

    static GameObject* Bonus(bool mini) {
        const auto create = mini ? &BonusPopUp::CreateMini : &BonusPopUp::Create;
        GameObject* go = create(120, 54321, 1234567, 12345, 250, false, true, "stage_bonus");
        Modal::Open(go, false, true);
        return go;
    }

    std::map<std::string, Opener> Openers() {
        return {
            {"Battle Lose Wnd",
             [this] {
                 page->ShowLoseWindow();
                 return Top<BattleLoseWnd>();
             }},
            {"Auto Boss Wnd",
             [] {
                 AutoBossController::ShowAutoBossInfoWindow();
                 return Top<AutoBossPopup>();
             }},
            {"ExStageInfo",
             [] {
                 ExStageInfo::Open("Forest");
                 return Top<ExStageInfo>();
             }},
            {"Exception Stage Win",
             [] { return ExStageWindows::OpenEndPopup(ExStage::EndPopup::Win); }},
            {"Exception Stage Lose",
             [] { return ExStageWindows::OpenEndPopup(ExStage::EndPopup::Lose); }},
            {"Exception Stage Win Double",
             [] {
                 GameObject* go = Modal::Open(ExStageEndPopupWithBonus::kDoublePath, false, true);
                 go->GetComponent<ExStageEndPopupWithBonus>()->InitUi(true, true);
                 return go;
             }},
            {"Exception Stage Win Complete",
             [] {
                 GameObject* go = ExStageWindows::OpenEndPopup(ExStage::EndPopup::Complete);
                 go->GetComponent<ExStageEndPopupWithoutBonus>()->InitUi(true);
                 return go;
             }},
            // A five-draw in which the first skill came up three times (its count badge shows).
            {"Click Draw PopUp",
             [] {
                 ClickDrawResult result;
                 for (ClickSkillModel* model : ClickDraws::DrawableSkills()) {
                     if (result.picks.size() == ClickDrawPopup::kRows - 2) break;
                     result.picks.push_back({model, result.picks.empty() ? 3 : 1, 4});
                 }
                 ClickDrawPopup* popup = ClickDrawPopup::Create(result);
                 return popup ? popup->gameObject() : nullptr;
             }},
            // A stage's reward in every row, before its ad doubles it.
            {"Bonus PopUp", [] { return Bonus(false); }},
            {"Bonus PopUp Mini", [] { return Bonus(true); }},
            // The ad that is not ready, with a button to close it.
            {"Common Confirm Window",
             {[] {
                  auto* w = CommonConfirmWindow::Create(Localize::Txt("Ad_Title"),
                                                        Localize::Txt("Ad_NotReady"));
                  Modal::Open(w->gameObject(), false, true);
                  return w->gameObject();
              },
              [](GameObject* go) { Confirm(go, "Ad_Title", "Ad_NotReady"); }}},
            // The store review's question with its soul reward and both answers.
            {"ReviewPopup",
             {[] {
                  auto* w = ReviewPopup::Create(
                      Localize::Txt("StoreReview_Title"), Localize::Txt("StoreReview_Desc"), [] {},
                      [] {});
                  w->SetResValueTxt(StoreReviewManager::SatisfiedSoulReward);
                  Modal::Open(w->gameObject(), false, true);
                  return w->gameObject();
              },
              [](GameObject* go) {
                  Confirm(go, "StoreReview_Title", "StoreReview_Desc");
                  go->GetComponent<ReviewPopup>()->SetResValueTxt(
                      StoreReviewManager::SatisfiedSoulReward);
              }}},
        };
    }

    template <typename T>
    static GameObject* Top() {
        T* window = OpenWindow<T>();
        return window ? window->gameObject() : nullptr;
    }

    // A row in a plain column of the page's width on the modal layer; returns the column.
    static GameObject* MountRow(const GameObject* original) {
        kit::Page rows("Rows", Modal::ModalCanvasTrans());
        rows.root().AsColumn(0);
        Instantiate(original, rows.root().go()->transform())->SetActive(true);
        return rows.root().go();
    }

    // What the check finds in every registered template, but those being rebuilt;
    // `registered` names every UI template the features register.
    std::vector<LayoutProblem> CheckAll(std::vector<std::string>* registered = nullptr) {
        std::vector<LayoutProblem> problems;
        for (GameObject* original : Resources::LoadAll("")) {
            if (!AsRect(original->transform())) continue;  // a world object, drawn by the camera
            if (registered) registered->push_back(original->name);
            auto found = Check(original);
            problems.insert(problems.end(), found.begin(), found.end());
        }
        return problems;
    }

    // What the check finds in one template as the game shows it.
    std::vector<LayoutProblem> Check(const GameObject* original) {
        GameObject* shown = nullptr;
        std::function<void(GameObject*)> refill;
        const auto openers = Openers();
        if (auto it = openers.find(original->name); it != openers.end()) {
            shown = it->second.open();
            refill = it->second.refill;
        } else if (std::find(kRows.begin(), kRows.end(), original->name) != kRows.end()) {
            shown = MountRow(original);
        } else {
            // Shown as built: the dim, the toasts and the small windows whose texts are fixed,
            // the build plan's icon and the click draw's view (which its controller lays over
            // the click page; the click page's test checks it there as well).
            shown = Instantiate(original, Modal::ModalCanvasTrans());
            shown->SetActive(true);
        }
        if (!shown) return {{original->name, original->name, {}, {}, "could not be opened"}};
        Frames(2);
        auto problems = LayoutCheck::InEveryLanguage(shown, original->name, [&] {
            if (refill) refill(shown);
            Frames(1);
        });
        DestroyImmediate(shown);
        Frames(1);
        return problems;
    }
};

TEST_F(TemplateLayout, EveryFeaturesTemplateFitsInEveryLanguage) {
    std::vector<std::string> registered;
    const auto problems = CheckAll(&registered);
    // Every window opened through its controller, and every row, is one the features register.
    for (const auto& [name, open] : Openers())
        EXPECT_NE(std::find(registered.begin(), registered.end(), name), registered.end()) << name;
    for (const std::string& row : kRows)
        EXPECT_NE(std::find(registered.begin(), registered.end(), row), registered.end()) << row;
    EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
}

// The walk itself: a feature's template whose text does not fit its box and whose button is
// too small to tap is named, with the widget, the language and the text.
TEST_F(TemplateLayout, AFaultInAFeaturesTemplateIsNamed) {
    const Feature broken{
        .name = "broken", .registerTemplates = [] {
            Resources::Register("Test/Broken", [] {
                GameObject* root = CreateUiObject("Broken", nullptr);
                kit::Page page("Broken", root);
                kit::Box box = page.root().Pin("Box", {0.5f, 0.5f}, {0, 0}, {400, 400});
                box.Pin("Label", {0.5f, 1}, {0, -20}, {120, 40})
                    .Text("Label", {.wrap = false})
                    ->SetText("A text far too long for its box");
                box.Pin("Tap", {0.5f, 0}, {0, 40}, {40, 40}).go()->AddComponent<Button>();
                return root;
            });
        }};
    RegisterFeatureTemplates({broken});
    std::vector<std::string> lines;
    for (const LayoutProblem& p : CheckAll())
        if (p.page == "Broken" && p.language == "English") lines.push_back(p.path + " " + p.text);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Broken(Clone)/Box/Label/Label A text far too long for its box",
                         "Broken(Clone)/Box/Tap "}));
}

}  // namespace
}  // namespace ashvale
