/*
 * Runs the scroll page against the fixture's hero wallet, the scroll models and a clock that the
 * tests move with PassTrusted. OpenPage builds the view and runs one frame, after which the first
 * scroll is selected. The tests then select scrolls or invoke the read button and compare texts,
 * gold and model states. Changes made outside the view, to the wallet or the clock, need a further
 * Frames call before the button and balances show them.
 */
#include "village/scroll_page.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/static_state.h"
#include "engine/testing/sheets.h"
#include "foundation/shell/layout_check.h"
#include "foundation/text/math_helper.h"
#include "village/scroll_model.h"
#include "village/testing/equip_page_fixture.h"
#include "village/village_links.h"

namespace ashvale {
namespace {

class ScrollPageTest : public testing::EquipPageFixture {
  protected:
    // The row edit is only stored here and has to be in place before OpenPage calls Begin.
    // 62.083333 minutes are 3724.99998 s, which the tests expect to see as 3725.
    void SetUp() override {
        EquipPageFixture::SetUp();
        // The first scroll reads 3725 s (62 min 5 s) and is found from the start; the
        // second is found at Forest_3.
        items = [](std::vector<ItemData>& rows) { Row(rows, "sc-mee2").UgTime() = "62.083333"; };
    }
    VillageScrollUiView* OpenPage() {
        // Begin comes before Build because the view's Start takes the models once, on the frame
        // run below; the icons are not rebuilt afterwards.
        Begin();
        page = std::make_unique<kit::Page>("Village Scrolls", canvas->transform());
        Boxes b = ShopBoxes(*page);
        b.lists[1].go()->SetActive(false);
        b.lists[2].go()->SetActive(false);
        view = VillageScrollUiView::Build(*page, b.lists[0], b.details);
        Frames(1);
        return view;
    }
    // Throws for an unknown key, so a mistyped one fails the test at once instead of handing back
    // a null.
    static ScrollModel& Scroll(const std::string& key) {
        for (ScrollModel* m : ScrollManager::Models())
            if (m->Key() == key) return *m;
        throw std::out_of_range("no scroll " + key);
    }
    void Clear(const std::string& stage) {
        VillageLinks::InstallStages([stage](const std::string& id) { return id == stage; });
    }

    std::unique_ptr<kit::Page> page;
    VillageScrollUiView* view = nullptr;
};

TEST_F(ScrollPageTest, TheDetailsNameThePlaceTheTimeAndThePrice) {
    OpenPage();
    ScrollModel& first = Scroll("sc-mee2");
    // Nothing was clicked yet: this is the selection Start made from the front of the models.
    ASSERT_EQ(view->Selected(), &first);
    ASSERT_EQ(first.UgTimeAfterTalent(), 3725);
    EXPECT_EQ(view->itemUnlock->text(), "Found from the start, reads in 62min5s");
    EXPECT_EQ(view->scrollCost->text(), "Cost: 1000 Gold");
    EXPECT_EQ(view->scrollState->text(), "Unread");
    EXPECT_EQ(view->itemName->text(), "Scroll of Heavy Blow");
    EXPECT_EQ(view->scrollTitle->text(), "Scroll");

    // Icons follow the order of the models, so index 1 is the second scroll; the click reaches
    // SelectItem through the icon's own button.
    view->Icons()[1]->button->onClick.Invoke();
    ASSERT_EQ(view->Selected(), &Scroll("sc-ball1"));
    // Searching backwards from position 0 can match only at the start, so this is a prefix check
    // that leaves the place name open.
    EXPECT_EQ(view->itemUnlock->text().rfind("Found in ", 0), 0u) << view->itemUnlock->text();
    EXPECT_NE(view->itemUnlock->text().find("reads in 20min0s"), std::string::npos);
}

TEST_F(ScrollPageTest, TheReadButtonSaysWhyItIsOff) {
    struct Case {
        const char* what;
        const char* scroll;
        std::int32_t gold;
        bool read, reading;
        bool on;
        const char* text;
        bool afterRed;
    };
    // The cases share one page and run in order: the last one finishes the reading that "being
    // read" started, so the two must stay together. "Read" is the English label both for a
    // readable and for a finished scroll, and only the button's state tells them apart.
    const Case cases[] = {
        {"readable", "sc-mee2", 1000, false, false, true, "Read", false},
        {"short of gold", "sc-mee2", 999, false, false, false, "Not enough gold", true},
        {"locked with gold enough", "sc-ball1", 5000, false, false, false, "Not found yet", false},
        {"being read", "sc-mee2", 5000, false, true, false, "Reading", false},
        {"read", "sc-mee2", 5000, true, false, false, "Read", false},
    };
    OpenPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScrollModel& m = Scroll(c.scroll);
        view->SelectItem(m);
        // Gold is set here to pay for a reading and again below, because the reading takes its
        // price: 5000 drops to 4000 and is put back to 5000 for the balance check.
        hero->model().wallet.SetGold(c.gold);
        if (c.reading) {
            ASSERT_TRUE(m.StartInterpret());
        }
        if (c.read) {
            // One second past the reading time, so the check does not sit on the exact end.
            PassTrusted(m.UgTimeAfterTalent() + 1);
            m.RemainTime();
            ASSERT_TRUE(m.IsFinished());
        }
        hero->model().wallet.SetGold(c.gold);
        // SelectItem and SetGold leave the button as it was; the view's Update in this frame
        // brings it up to date.
        Frames(1);
        EXPECT_EQ(view->interpretedButton->interactable(), c.on);
        EXPECT_EQ(view->readLabel->text(), c.text);
        EXPECT_EQ(view->afterCash->color() == VillageScrollUiView::kShortColor, c.afterRed);
        EXPECT_EQ(view->currentCash->text(), MathHelper::NumToStr(static_cast<float>(c.gold)));
    }
}

TEST_F(ScrollPageTest, AReadPaysOnceAndARefusedOneSpendsNothing) {
    OpenPage();
    hero->model().wallet.SetGold(5000);
    // Locked: the press is refused and spends nothing.
    view->SelectItem(Scroll("sc-ball1"));
    // OnRead asks the model without looking at the button, so the refusal tested here is the
    // model's own.
    view->interpretedButton->onClick.Invoke();
    EXPECT_EQ(hero->Gold(), 5000);
    EXPECT_FALSE(Scroll("sc-ball1").IsUpgrading());

    view->SelectItem(Scroll("sc-mee2"));
    // Set after SelectItem, which clears the mark itself; the check below then proves that OnRead
    // cleared it.
    Scroll("sc-mee2").SetSomethingNew(true);
    view->interpretedButton->onClick.Invoke();
    EXPECT_EQ(hero->Gold(), 4000);
    EXPECT_TRUE(Scroll("sc-mee2").IsUpgrading());
    EXPECT_FALSE(Scroll("sc-mee2").SomethingNew());
    // A second press while it reads spends nothing more.
    view->interpretedButton->onClick.Invoke();
    EXPECT_EQ(hero->Gold(), 4000);

    // The program ends here: the save holds the reading and the spent gold, once.
    SaveManager::collectGameState = [] {
        if (Hero::Instance) Hero::Instance->Save();
    };
    ASSERT_TRUE(SaveManager::Save("test"));
    // The objects go before the statics are reset, since the view's OnDestroy still has a language
    // connection to drop.
    engine::DestroyImmediate(canvas);
    engine::DestroyImmediate(hero->gameObject());
    engine::StaticState::ResetAll();
    engine::SaveFileSettings settings;
    settings.folder = dir.Path();
    settings.flushToDisk = false;
    engine::SaveFile::SetDefaultSettings(settings);
    // What the reset dropped is installed again before Begin. trustedNow is the fixture's own, so
    // the clock does not jump across the restart.
    TrustedClock::Install([this] { return trustedNow; }, [] { return true; });
    RichTextFormatter::InitEngine();
    RichTextFormatter::SetLevelVariable();
    UseLanguage(std::string(LocalizationManager::English));
    hero = nullptr;
    Begin();
    EXPECT_EQ(hero->Gold(), 4000);
    EXPECT_TRUE(Scroll("sc-mee2").IsUpgrading());
    // The restored reading has to refuse a second start as the live one did, leaving the 4000 gold
    // alone.
    EXPECT_FALSE(Scroll("sc-mee2").StartInterpret());
    EXPECT_EQ(hero->Gold(), 4000);
}

TEST_F(ScrollPageTest, AReadingThatEndsShowsTheNewMark) {
    OpenPage();
    hero->model().wallet.SetGold(1000);
    ScrollModel& m = Scroll("sc-mee2");
    view->interpretedButton->onClick.Invoke();
    ASSERT_TRUE(m.IsUpgrading());
    PassTrusted(60);
    Frames(1);
    TimerIconUiView* icon = view->Icons()[0].Get();
    // 3725 s less the 60 passed leaves 3665 s, which is 1 h 1 min 5 s.
    EXPECT_EQ(icon->timeValue->text(), "01:01:05");
    EXPECT_FALSE(icon->upgradingHint->activeSelf());  // a scroll has no upgrade hammer
    EXPECT_FALSE(icon->isRedOn());
    // The clock now stands 3785 s after the start, 60 s past the end of the reading.
    PassTrusted(3725);
    Frames(1);
    EXPECT_TRUE(m.IsFinished());
    EXPECT_TRUE(icon->isRedOn());
    EXPECT_FALSE(icon->levelUp->activeSelf());
    // Update refreshes the balance and the button but not the details, so this text lags behind
    // the model.
    EXPECT_EQ(view->scrollState->text(), "Unread");  // until the next detail refresh
    view->RefreshDetail();
    EXPECT_EQ(view->scrollState->text(), "Read");
    EXPECT_EQ(view->readLabel->text(), "Read");
    EXPECT_FALSE(view->interpretedButton->interactable());
}

TEST_F(ScrollPageTest, TheStatesFitInEveryLanguage) {
    OpenPage();
    const auto check = [this](const char* state) {
        SCOPED_TRACE(state);
        const auto problems = LayoutCheck::InEveryLanguage(page->root().go(), "Village Scrolls",
                                                           [this] { Frames(1); });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
    };
    // No gold is set before this check, so the state holds only while the fixture starts the hero
    // below the price of 1000.
    check("short of gold");
    hero->model().wallet.SetGold(1500);
    view->interpretedButton->onClick.Invoke();
    Frames(1);
    check("reading");
    view->SelectItem(Scroll("sc-ball2"));
    check("locked");
}

TEST_F(ScrollPageTest, PageRenders) {
    StartRendering();
    OpenPage();
    hero->model().wallet.SetGold(1500);
    view->interpretedButton->onClick.Invoke();
    // 600 s into a reading of 3725 s, so the picture catches it with 3125 s, or 52 min 5 s, to go.
    PassTrusted(600);
    Frames(2);
    ASSERT_TRUE(engine::testing::SaveSheet(renderer, "village_scroll_reading.png"));
    // The view's language connection rewrites its texts on this call; the frames after it let the
    // page settle before the second picture.
    localization->ChangeLanguage("Japanese");
    Frames(2);
    ASSERT_TRUE(engine::testing::SaveSheet(renderer, "village_scroll_reading_jp.png"));
}

}  // namespace
}  // namespace ashvale
