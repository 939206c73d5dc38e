// The main shell of "Home": panel switching, the page left, the current panel, the top bar's
// values and hints, the money-tree badge and the bar heights.
#include "foundation/screens/main_shell.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "battle/hero.h"
#include "engine/render/screen.h"
#include "foundation/localization/localize.h"
#include "foundation/screens/testing/game_fixture.h"
#include "foundation/shell/layout_check.h"
#include "foundation/text/device_locale.h"
#include "foundation/text/math_helper.h"

namespace ashvale {
namespace {
using Panel = UiManager::MainPanel;

// The top bar is looked up only after RunUntilStarted, once Home exists. A failed assert in SetUp
// makes gtest skip the test body, so no test uses a null topBar.
class MainShellTest : public testing::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        EnterHome(true);
        RunUntilStarted();
        topBar = engine::FindObjectOfType<TopBarUiController>();
        ASSERT_NE(topBar, nullptr);
    }
    // Reads the panel's own active flag, the one each tab's listener sets, whatever the state of
    // its parents.
    static bool PanelShown(Panel p) { return UiManager::PanelOf(p)->gameObject()->activeSelf(); }
    TopBarUiController* topBar = nullptr;
};

TEST_F(MainShellTest, OnlyTheBattlePanelShowsAtTheStartAndEachTabShowsItsOwnPanel) {
    for (int i = 0; i < UiManager::kPanelCount; ++i)
        EXPECT_EQ(PanelShown(static_cast<Panel>(i)), i == static_cast<int>(Panel::Battle)) << i;
    for (int i = 0; i < UiManager::kPanelCount; ++i) {
        const auto panel = static_cast<Panel>(i);
        UiManager::SwitchPanel(panel);
        // All panels are checked after each switch, so one left showing by the step before fails
        // too: at i = 1, panel 0 must be off again.
        for (int j = 0; j < UiManager::kPanelCount; ++j)
            EXPECT_EQ(PanelShown(static_cast<Panel>(j)), i == j) << i << " " << j;
        EXPECT_EQ(UiManager::CurrentActivePanel(), UiManager::kPanelNames[i]);
    }
    // The six panels are 0 to 5, so 6 is the first value past the end.
    EXPECT_THROW(UiManager::SwitchPanel(static_cast<Panel>(6)), std::out_of_range);
}

TEST_F(MainShellTest, LeavingAPageReportsItOnceAndTheMapReportsNothing) {
    std::vector<BottomBarPage> left;
    BottomBar::OnPageLeft = [&](BottomBarPage p) { left.push_back(p); };
    UiManager::SwitchPanel(Panel::Village);
    // Coming from Battle may itself report a page, so the list is emptied just before the one
    // switch being measured.
    left.clear();
    UiManager::SwitchPanel(Panel::Battle);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], BottomBarPage::Village);
    UiManager::SwitchPanel(Panel::Map);
    // Emptied again for the same reason: only what leaving the map reports may count.
    left.clear();
    UiManager::SwitchPanel(Panel::Status);
    EXPECT_TRUE(left.empty());
}

TEST_F(MainShellTest, CurrentPanelIsBattleWhenNoOtherTabIsOn) {
    auto* group = UiManager::ToggleOf(Panel::Battle)->group();
    // The group must permit having no tab on before all are turned off; with none lit, the current
    // panel falls back to "Battle".
    group->allowSwitchOff = true;
    group->SetAllTogglesOff();
    EXPECT_EQ(UiManager::CurrentActivePanel(), "Battle");
}

TEST_F(MainShellTest, TabsCarryTheirLocalisedLabels) {
    for (int i = 0; i < BottomBar::kTabCount; ++i) {
        auto* label = BottomBar::Toggles[i]->transform()->Find("Label");
        ASSERT_NE(label, nullptr) << i;
        // One index picks both the tab and its key, so Toggles and kLabelKeys must keep the same
        // order.
        EXPECT_EQ(label->gameObject()->GetComponent<engine::Text>()->text(),
                  Localize::Txt(BottomBar::kLabelKeys[i]));
    }
}

TEST_F(MainShellTest, TopBarWritesTheHerosFiveValues) {
    // The bar keeps its formatted texts while nothing they come from moves: each change below,
    // made after a frame has shown the values, must show on the next frame.
    Hero& hero = *Hero::Instance;
    auto* bar = engine::FindObjectOfType<TopBar>();
    // The expected texts are worked out anew on each call from the hero and the current number
    // culture, so the same check serves after every change, the culture's included.
    const auto expectShown = [&] {
        const NumberCulture& c = DeviceLocale::Numbers();
        EXPECT_EQ(bar->texts[0]->text(), MathHelper::NumToStr(static_cast<float>(hero.Gold()), c));
        EXPECT_EQ(bar->texts[1]->text(),
                  MathHelper::NumToStr(static_cast<float>(hero.Crystal()), c));
        EXPECT_EQ(bar->texts[2]->text(), std::to_string(hero.Skp()));
        EXPECT_EQ(bar->texts[3]->text(), MathHelper::NumToStr(static_cast<float>(hero.Soul()), c));
        EXPECT_EQ(bar->texts[4]->text(),
                  TopBar::LeafText(hero.Leaf(), static_cast<std::int32_t>(
                                                    hero.GetTalentValue("tl-leaf-max", 1, 0))));
    };
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The changes add up, as nothing is undone between cases: the comma culture is set when the
    // souls are already in, and the later check of the souls' text relies on that order. The last
    // case moves no hero value at all, so it passes only if the bar also notices that its text was
    // replaced.
    const Case cases[] = {
        {"gold", [&] { hero.AddGold(123456); }},
        {"crystal", [&] { hero.AddCrystal(42); }},
        {"skill points", [&] { hero.wallet().AddSkp(3); }},
        {"souls", [&] { hero.AddSoul(12345); }},
        {"leaves", [&] { hero.AddLeaf(2); }},
        {"a culture writing a decimal comma", [] { DeviceLocale::Set("en_US", "ru_RU"); }},
        {"another text written over the bar's", [&] { bar->texts[0]->SetText("?"); }},
    };
    Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        Frames(1);
        expectShown();
    }
    // 12345 souls are 12.345 thousand, cut to tenths as 12.3K, and the culture turns the point
    // into a comma.
    EXPECT_EQ(bar->texts[3]->text(), "12,3K") << "the souls in the comma culture";
}

TEST_F(MainShellTest, EveryTopBarBlockFitsItsWidestValueInEveryLanguage) {
    // The number display keeps values up to 9999 whole, so four digits, "999.9K" and the
    // largest "2147.4M" are each a counter's widest text in turn. Skill points grow with the
    // level and are shown whole; leaves reach a capacity of 30 and rewards can pile them past it.
    const std::int32_t counters[] = {9999, 999999, std::numeric_limits<std::int32_t>::max()};
    // 999 leaves over a capacity of 30 stand for rewards piled past the limit, and give the text
    // "999 / 30".
    const std::string skp = std::to_string(9999), leaves = TopBar::LeafText(999, 30);
    auto* bar = engine::FindObjectOfType<TopBar>();
    bar->SetEnabled(false);  // the hero's own values would be written over the ones shown here
    for (std::int32_t value : counters) {
        // Tenths are cut, not rounded: 999999 gives "999.9K" and not "1000.0K". The cast to float
        // turns 2147483647 into 2147483648, which still gives "2147.4M".
        const std::string counter = MathHelper::NumToStr(static_cast<float>(value));
        SCOPED_TRACE(counter);
        // In the order of the bar's texts: gold, crystal, skill points, souls, leaves. The three
        // counters take the same wide value at once.
        const std::string shown[5] = {counter, counter, skp, counter, leaves};
        auto problems = LayoutCheck::InEveryLanguage(bar->gameObject(), "Top Bar", [&] {
            for (int i = 0; i < 5; ++i) bar->texts[i]->SetText(shown[i]);
        });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
    }
}

TEST_F(MainShellTest, TheShellFitsInEveryLanguageWithEachTabChosen) {
    auto* ui = UiManager::Instance->gameObject();
    for (int i = 0; i < UiManager::kPanelCount; ++i) {
        SCOPED_TRACE(UiManager::kPanelNames[i]);
        UiManager::SwitchPanel(static_cast<Panel>(i));
        // Gives the page just switched on a frame to run before its layout is measured.
        Frames(1);
        const auto problems = LayoutCheck::InEveryLanguage(ui, "Main Shell", [this] { Frames(1); });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
    }
}

TEST_F(MainShellTest, EveryHintFitsUnderTheTopBarInEveryLanguage) {
    using R = TopBarUiController::ResourceType;
    for (R type : {R::Gold, R::Crystal, R::Skp, R::Soul, R::Leaf}) {
        const int i = static_cast<int>(type);
        SCOPED_TRACE(i);
        // The hint is opened inside the callback because the controller writes the soul and leaf
        // texts itself; they are not bound to a key that could follow the language.
        const auto problems = LayoutCheck::InEveryLanguage(
            UiManager::Instance->gameObject(), "Main Shell", [&] { topBar->ShowHint(type); });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
    }
}

TEST_F(MainShellTest, AHintStaysThreeRealSecondsAndASecondClickHidesTheFirst) {
    using R = TopBarUiController::ResourceType;
    topBar->ShowHint(R::Gold);
    EXPECT_TRUE(topBar->hints[0]->activeSelf());
    RunSeconds(1);
    topBar->ShowHint(R::Crystal);
    EXPECT_FALSE(topBar->hints[0]->activeSelf());
    EXPECT_TRUE(topBar->hints[1]->activeSelf());
    // The crystal hint is now 2.5 s old, but 3.5 s have passed since the gold one opened: the
    // first hint's timer must not close the second.
    RunSeconds(2.5);
    EXPECT_TRUE(topBar->hints[1]->activeSelf());
    // 2.5 + 0.6 = 3.1 s, just past the crystal hint's three seconds.
    RunSeconds(0.6);
    EXPECT_FALSE(topBar->hints[1]->activeSelf());
    // A new game has no "tl-leaf-max" level: the leaf hint says so.
    topBar->ShowHint(R::Leaf);
    EXPECT_EQ(topBar->hints[4]->GetComponentInChildren<engine::Text>()->text(),
              Localize::Txt("TopBarUi_LeafHint_unable"));
    // The resource types are 0 to 4, so 5 is the first value without a hint.
    EXPECT_THROW(topBar->ShowHint(static_cast<R>(5)), std::out_of_range);
}

TEST_F(MainShellTest, MoneyTreeBadgeWaitsFrameByFrameForTheClock) {
    int asked = 0;
    // Counts its calls, so the test can tell a badge that waits for the clock from one that asks
    // and stays hidden.
    TopBarUiController::moneyTreeRemainGet = [&]() -> std::optional<std::int32_t> {
        ++asked;
        return 2;
    };
    TimeSync::Reset();
    // The clock is held before Sync is called, so that the sync begun here stays pending until
    // ReleaseClock.
    HoldClock();
    TimeSync::Sync();
    auto* badge = topBar->moneyTreeButton->transform()->GetChild(1)->gameObject();
    // Child 0 is the button's icon and child 1 the badge. It is hidden first, so that finding it
    // shown at the end can only come from the refresh.
    badge->SetActive(false);
    topBar->RefreshMoneyTreeBadge();
    // Taken after the refresh call, so the comparison covers just the five waiting frames.
    const int before = asked;
    Frames(5);
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_EQ(asked, before);  // nothing is asked while the clock waits
    ReleaseClock();
    Frames(1);
    EXPECT_TRUE(badge->activeSelf());
}

// Home is not entered: the controller sits on a bare object with no bars bound, and its numbers
// alone are tested.
class UiBarTest : public testing::GameFixture {};

TEST_F(UiBarTest, BarHeightsComeFromTheSaveElseFromTheSafeArea) {
    const struct {
        bool notch;
        std::optional<int> savedTop;
        int top, bottom;
    } cases[] = {
        {false, std::nullopt, 100, 160}, {true, std::nullopt, 215, 246}, {true, 180, 180, 246}};
    for (const auto& c : cases) {
        // Each round ends by saving 250 as the top height, so the keys are deleted first or the
        // next round would read that instead of the safe area.
        SaveManager::data().DeleteKey(UiBarController::SaveKeyTop);
        SaveManager::data().DeleteKey(UiBarController::SaveKeyBottom);
        // Only the top is ever saved: in the third case it is 180 while the bottom still comes
        // from the safe area, so each bar chooses its source by itself.
        if (c.savedTop) SaveManager::data().Save(UiBarController::SaveKeyTop, *c.savedTop);
        if (c.notch)
            engine::Screen::SetSafeArea({0, 0, 1080, 1800});
        else
            engine::Screen::ResetSafeArea();
        auto* go = engine::GameObject::Create("Bars");
        auto* bars = go->AddComponent<UiBarController>();
        bars->Init(300, 400);
        EXPECT_EQ(bars->topValue, c.top) << c.notch;
        EXPECT_EQ(bars->bottomValue, c.bottom) << c.notch;
        // The slider runs against the height, from the 300 given to Init: a height of 100 reads as
        // 200, and 215 as 85.
        EXPECT_EQ(bars->SliderTopVaule(), 300 - c.top);
        // The same rule backwards: 300 - 50 = 250.
        bars->SetSliderTopVaule(50);
        EXPECT_EQ(bars->topValue, 250);
        bars->Save();
        EXPECT_EQ(SaveManager::data().Load<std::int32_t>(UiBarController::SaveKeyTop), 250);
        engine::DestroyImmediate(go);
    }
    // The safe area is shared engine state and the last case leaves the notch set, so it is put
    // back for the tests that follow.
    engine::Screen::ResetSafeArea();
}

}  // namespace
}  // namespace ashvale
