/*
 * Drives the awakening page as a player would, by opening windows, switching toggles and
 * confirming, then checks the widgets and the store behind them. Each test starts from the
 * fixture's hero, whose level decides which slots are open, and runs frames after opening or
 * closing a window before looking at the result. The later tests also save rendered sheets and
 * check that the layout fits in each language.
 */
#include "skills/awakening_page.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/random/random.h"
#include "engine/testing/sheets.h"
#include "foundation/save/save_manager.h"
#include "foundation/shell/layout_check.h"
#include "skills/awakening.h"
#include "skills/testing/skills_ui_fixture.h"

namespace ashvale {
namespace {

class AwakeningPageTest : public testing::SkillsUiFixture {
  protected:
    void SetUp() override {
        SkillsUiFixture::SetUp();
        // The page loads its rows and toggles by template path, so the templates must be
        // registered before a window opens.
        AwakeningTemplates::Register();
        // A fixed seed makes the drawn offers repeat from run to run.
        engine::Random::InitState(11);
        hero = MakeHero();
        // Level cap 80 (the talent's 30 + 10 per level), level 75: slots 50, 60 and 70.
        hero->model().talents.SetLevel("tl-level", 5);
        hero->model().experience.Level = 75;
    }
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : ""; }

    Hero* hero = nullptr;
};

TEST_F(AwakeningPageTest, RowsAndFiguresFollowTheLevel) {
    struct Case {
        std::int32_t level;
        std::vector<std::int32_t> slots;
        const char* next;
        bool hint;
    };
    // Level 50 is the edge: its slot opens only once 50 is passed, so there is no row and the next
    // level is still 50. One level more opens the slot and moves the next level to 60.
    const Case cases[] = {
        {50, {}, "50", true}, {51, {50}, "60", false}, {75, {50, 60, 70}, "80", false}};
    for (const Case& c : cases) {
        hero->model().experience.Level = c.level;
        // A new page per case, because the level is written straight into the model and the rows
        // are built on opening.
        AwakenPanelController* page = AwakenPanelController::Open();
        ASSERT_NE(page, nullptr);
        Frames(1);
        std::vector<std::int32_t> slots;
        for (auto* row : page->Rows()) slots.push_back(row->lv);
        EXPECT_EQ(slots, c.slots) << c.level;
        EXPECT_EQ(TextOf(page->level), std::to_string(c.level));
        EXPECT_EQ(TextOf(page->maxLevel), "80");
        EXPECT_EQ(TextOf(page->nextAwakenLevel), c.next);
        // Nothing is kept in this test, so this pins the figure to open slots, not filled ones.
        EXPECT_EQ(TextOf(page->masteredAbilitiesCount), std::to_string(c.slots.size()));
        EXPECT_EQ(page->emptyHint->gameObject()->activeSelf(), c.hint);
        if (!c.slots.empty()) {
            EXPECT_EQ(TextOf(page->Rows()[0]->selectLabel), "Awaken at Lv.50");
        }
        page->Close();
        Frames(1);
    }
}

TEST_F(AwakeningPageTest, ChoosingAnAbilityKeepsItInItsSlot) {
    AwakenPanelController* page = AwakenPanelController::Open();
    Frames(1);
    AwakenSelectController* window = page->Rows()[0]->OpenSelect();
    ASSERT_NE(window, nullptr);
    Frames(1);
    const auto toggles = window->Toggles();
    // Needs at least four table rows that fit level 75 and cap 80.
    ASSERT_EQ(toggles.size(), 4u);
    // Nothing chosen: the button is greyed and a confirm does nothing.
    EXPECT_FALSE(window->confirm->interactable());
    // Called directly, past the greyed button, to show that the store refuses an empty choice too.
    EXPECT_EQ(window->ConfirmSelection(), AwakenConfirmResult::NothingSelected);
    EXPECT_TRUE(window->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Awakening::MasteredAbilities().empty());

    // Raises the change event, which reaches the window's selection as a tap would.
    toggles[2]->toggle->SetIsOn(true);
    // Stops the test here if nothing is selected, since the next lines read through the optional.
    ASSERT_TRUE(window->SelectedAbility());
    const std::string chosen = window->SelectedAbility()->key;
    const std::string chosenName = window->SelectedAbility()->name;
    EXPECT_TRUE(window->confirm->interactable());
    // Goes through the listener that OnSetup attached, so the wiring of the button is covered as
    // well.
    window->confirm->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(Awakening::MasteredAt(50), chosen);
    AwakenInfoController* row = page->Rows()[0];
    EXPECT_TRUE(row->IsMastered());
    EXPECT_FALSE(row->selection->activeSelf());
    EXPECT_EQ(TextOf(row->name), chosenName);
    EXPECT_EQ(row->OpenSelect(), nullptr);  // a kept slot offers no choice

    // The next slot's offer does not hold the kept ability.
    AwakenSelectController* next = page->Rows()[1]->OpenSelect();
    Frames(1);
    // The confirm deleted the first offer, so this one is a new draw that must skip the kept key.
    for (const auto& a : next->OfferedAbilities()) EXPECT_NE(a.key, chosen);
    next->Close();
    page->Close();
    Frames(1);

    // Opened again, the page shows the kept ability.
    page = AwakenPanelController::Open();
    Frames(1);
    // The new page has reloaded the store from the save data, so this also covers storing and
    // reading back.
    EXPECT_TRUE(page->Rows()[0]->IsMastered());
    EXPECT_FALSE(page->Rows()[1]->IsMastered());
}

TEST_F(AwakeningPageTest, ClosingWithoutChoosingKeepsTheOffer) {
    AwakenPanelController* page = AwakenPanelController::Open();
    Frames(1);
    AwakenSelectController* window = page->Rows()[1]->OpenSelect();
    Frames(1);
    // A copy, because the window it comes from is closed before the comparison.
    const auto offer = window->OfferedAbilities();
    window->Close();
    Frames(1);
    window = page->Rows()[1]->OpenSelect();
    Frames(1);
    // Compares all six fields and the order, so the offer must come back from the save data
    // unchanged.
    EXPECT_EQ(window->OfferedAbilities(), offer);
}

TEST_F(AwakeningPageTest, PageAndSelectionWindowRender) {
    StartRendering();
    AwakenPanelController* page = AwakenPanelController::Open();
    Frames(1);
    AwakenSelectController* w = page->Rows()[0]->OpenSelect();
    Frames(1);
    w->Toggles()[0]->toggle->SetIsOn(true);
    ASSERT_EQ(w->ConfirmSelection(), AwakenConfirmResult::Mastered);
    Frames(2);
    ASSERT_TRUE(engine::testing::SaveSheet(renderer, "awakening_page.png"));
    // The parchment of the page fills its middle.
    const std::uint32_t paper = renderer.ReadPixels()->PixelRGBA(540, 1500) >> 8;
    // Reads the top byte of the pixel value: 0xF0E0C0FF becomes 0xF0E0C0 after the first shift and
    // 0xF0, or 240, after the second, which passes.
    EXPECT_GT(static_cast<int>((paper >> 16) & 0xff), 200);

    w = page->Rows()[1]->OpenSelect();
    Frames(1);
    // Left unconfirmed so that the sheets show a chosen ability with the confirm button active.
    w->Toggles()[1]->toggle->SetIsOn(true);
    Frames(2);
    ASSERT_TRUE(engine::testing::SaveSheet(renderer, "awakening_select.png"));
    // The language changes while both windows are open, so the sheets show texts that were already
    // on screen.
    localization->ChangeLanguage("Russian");
    Frames(2);
    ASSERT_TRUE(engine::testing::SaveSheet(renderer, "awakening_select_ru.png"));
    w->Close();
    Frames(2);
    ASSERT_TRUE(engine::testing::SaveSheet(renderer, "awakening_page_ru.png"));
}

// The page with no slot yet, with open and kept slots, and the selection window, in the six
// languages.
TEST_F(AwakeningPageTest, ThePageAndTheSelectionWindowFitInEveryLanguage) {
    const auto check = [this](engine::GameObject* go, const char* state) {
        // Names the state in any failure message, since three states share this check.
        SCOPED_TRACE(state);
        const auto problems = LayoutCheck::InEveryLanguage(go, "Awakening", [this] { Frames(1); });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
    };
    hero->model().experience.Level = 50;
    AwakenPanelController* page = AwakenPanelController::Open();
    Frames(1);
    check(page->gameObject(), "no slot");
    page->Close();
    Frames(1);
    // Set before the page is opened again, because opening builds the rows for the level of that
    // moment.
    hero->model().experience.Level = 75;
    page = AwakenPanelController::Open();
    Frames(1);
    AwakenSelectController* w = page->Rows()[0]->OpenSelect();
    Frames(1);
    check(w->gameObject(), "selection");
    w->Toggles()[0]->toggle->SetIsOn(true);
    // The confirm also closes the window and fills the first row, so the last check sees one kept
    // slot and two open ones.
    ASSERT_EQ(w->ConfirmSelection(), AwakenConfirmResult::Mastered);
    Frames(1);
    check(page->gameObject(), "slots");
}

}  // namespace
}  // namespace ashvale
