// The exception-stage windows as a player sees them: each one open (the info window with a
// level's boosts and with the spirits full, the leaving dialog, the won, lost and doubled end
// popups, the completion popup with and without a next level) fits in every language.
#include "battle/exstage_windows.h"

#include <gtest/gtest.h>

#include "battle/testing/pages_fixture.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/shell/layout_check.h"
#include "foundation/shell/modal.h"

namespace ashvale {
namespace {
using namespace engine;

class ExStageWindowsTest : public ashvale::testing::PagesFixture {
  protected:
    void SetUp() override {
        PagesFixture::SetUp();
        StartGame();
        OpenExStageWithRewards();
    }
    void ExpectFits(GameObject* window, const std::string& name) {
        ASSERT_NE(window, nullptr) << name;
        Frames(2);
        const auto problems = LayoutCheck::InEveryLanguage(window, name, [this] { Frames(1); });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
        DestroyImmediate(window);
        Frames(1);
    }
};

// The leaving dialog wrote its texts once, in the language it was first shown in.
TEST_F(ExStageWindowsTest, TheLeavingDialogFollowsTheLanguage) {
    GameObject* go = Modal::Open(ExceptionStageCancelUi::kPath, false, true);
    ASSERT_NE(go, nullptr);
    Frames(2);
    auto* dialog = go->GetComponent<ExceptionStageCancelUi>();
    for (const char* language : {"Russian", "Korean", "English"}) {
        SCOPED_TRACE(language);
        LocalizationManager::Instance()->ChangeLanguage(language);
        Frames(1);
        EXPECT_EQ(dialog->titleTxt->text(), Localize::Txt("MapPageUi_Cancel_Title"));
        EXPECT_EQ(dialog->descTxt->text(), Localize::Txt("MapPageUi_Cancel_Desc"));
        EXPECT_EQ(dialog->goBtnTxt->text(), Localize::Txt("MapPageUi_Cancel_Go_Btn"));
    }
}

TEST_F(ExStageWindowsTest, TheInfoWindowFitsInEveryLanguage) {
    ExStageInfo::Open("Forest");
    Frames(2);
    auto* info = OpenWindow<ExStageInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->propertyRows.front()->activeSelf()) << "the level boosts its monsters";
    // The full spirits' hint shown too, as the longest form of the window.
    info->spiritMaxHint->gameObject()->SetActive(true);
    ExpectFits(info->gameObject(), "ExStageInfo");
}

TEST_F(ExStageWindowsTest, TheLeavingDialogAndTheEndPopupsFitInEveryLanguage) {
    ExpectFits(Modal::Open(ExceptionStageCancelUi::kPath, false, true), "Exception Stage Cancel");
    const struct {
        const char* name;
        std::function<GameObject*()> open;
    } cases[] = {
        {"won", [] { return ExStageWindows::OpenEndPopup(ExStage::EndPopup::Win); }},
        {"lost", [] { return ExStageWindows::OpenEndPopup(ExStage::EndPopup::Lose); }},
        {"doubled",
         [] {
             GameObject* go = Modal::Open(ExStageEndPopupWithBonus::kDoublePath, false, true);
             go->GetComponent<ExStageEndPopupWithBonus>()->InitUi(true, true);
             return go;
         }},
        {"all levels done",
         [] { return ExStageWindows::OpenEndPopup(ExStage::EndPopup::Complete); }},
        {"a next level",
         [] {
             GameObject* go = ExStageWindows::OpenEndPopup(ExStage::EndPopup::Complete);
             go->GetComponent<ExStageEndPopupWithoutBonus>()->InitUi(true);
             return go;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectFits(c.open(), c.name);
    }
}

}  // namespace
}  // namespace ashvale
