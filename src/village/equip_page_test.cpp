/*
 * Drives the equipment page against real equipment, hero and spirit models set up by the fixture.
 * Tests write saved items with Store first, then OpenPage builds the page and runs one frame so
 * that it starts; later changes are made through the page's buttons or straight on the models and
 * read back from the shown texts and button states. The hero and ad actions are wired unless a
 * test declines them, while window openers are absent until a test sets them.
 */
#include "village/equip_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/testing/sheets.h"
#include "foundation/localization/localize.h"
#include "foundation/shell/layout_check.h"
#include "foundation/shell/modal.h"
#include "village/rank_set.h"
#include "village/spirit_model.h"
#include "village/spirits_controller.h"
#include "village/testing/equip_page_fixture.h"

namespace ashvale {
namespace {

using Status = PayButtonUiView::PayButtonStatus;

// The recording members hold what the page asked of the outside: opened for windows, ads for ad
// placements, and window for the latest window opened.
class EquipPageTest : public testing::EquipPageFixture {
  protected:
    // The page in the shop's boxes, started; the weapon list shown.
    VillageEquipUiView* OpenPage(bool withActions = true) {
        // Some tests have already called Begin in order to connect listeners or link a spirit, so
        // this relies on a second call keeping that state.
        Begin();
        page = std::make_unique<kit::Page>("Village Equipment", canvas->transform());
        Boxes b = ShopBoxes(*page);
        // The shop shows one list at a time. Hiding the other two makes the page skip their icons
        // in its update, as it does in play.
        b.lists[1].go()->SetActive(false);
        b.lists[2].go()->SetActive(false);
        view = VillageEquipUiView::Build(*page, b.lists[0], b.lists[1], b.lists[2], b.details);
        // As the village composes it: equipping through the hero, ads recorded.
        if (withActions) {
            // Set before the first frame, because the page's start re-equips the saved items
            // through the equip action and would skip that if it were empty.
            view->SetActions({[this](EquipItemModel& m) { hero->EquipItem(m); },
                              [this](const std::string& placement) { ads.push_back(placement); }});
        }
        Frames(1);
        return view;
    }
    // Openers that record what they were asked and open a plain window.
    EquipWindowOpeners RecordingOpeners() {
        // The outer function fixes the window's label and the inner one is the opener itself. A
        // press leaves a line such as "upgrade wp-zhihu" followed by the name as shown.
        auto open = [this](const char* which) {
            return [this, which](EquipItemModel& item, const std::string& name) {
                opened.push_back(std::string(which) + " " + item.Key() + " " + name);
                // Kept in a member so that a test can close the window later by deactivating it;
                // each further opening replaces the pointer.
                window = engine::CreateUiObject("Window", canvas->transform());
                return window;
            };
        };
        return {open("upgrade"), open("rebuild"), open("reRarity"), open("reEffect"), open("link")};
    }
    std::string Shown(const engine::Ref<engine::Text>& t) const { return t->text(); }
    // Reads the state within the hierarchy, so an object under a hidden parent counts as off even
    // if its own flag is set.
    static bool On(const engine::Ref<engine::GameObject>& go) { return go->activeInHierarchy(); }

    std::unique_ptr<kit::Page> page;
    VillageEquipUiView* view = nullptr;
    std::vector<std::string> opened;
    std::vector<std::string> ads;
    engine::GameObject* window = nullptr;
};

TEST_F(EquipPageTest, StartsOnTheEquippedWeaponAndListsEveryKind) {
    Store("wp-zhihu", {.lv = 12});
    Store("wp-tiejian", {.lv = 3, .equipped = true});
    // Called ahead of OpenPage so that the power-up listener is connected before the page starts;
    // otherwise the call made by the start would be missed.
    Begin();
    int powerUps = 0;
    engine::ConnectionBag bag;
    bag += Hero::OnPowerUp.Connect([&] { ++powerUps; });
    OpenPage();
    // The equipped weapon went through the hero once, so its power is current.
    EXPECT_EQ(powerUps, 1);
    EXPECT_EQ(view->Selected()->Key(), "wp-tiejian");
    std::vector<std::size_t> counts;
    for (std::size_t k = 0; k < 3; ++k) counts.push_back(view->Icons(k).size());
    // The tables hold three weapons, two armours and two accessories. Locked and unmade items get
    // an icon too, as just two weapons were stored.
    EXPECT_EQ(counts, (std::vector<std::size_t>{3, 2, 2}));
    // Only the selected icon of the shown list wears the frame.
    std::vector<bool> frames;
    for (const auto& icon : view->Icons(0)) frames.push_back(On(icon->selected));
    // The iron sword is second in table order, and it is the equipped one.
    EXPECT_EQ(frames, (std::vector<bool>{false, true, false}));
}

TEST_F(EquipPageTest, SelectingTheSelectedItemRefreshesNothingButClearsItsMark) {
    Store("wp-zhihu", {.lv = 3});
    OpenPage();
    EquipItemModel& sword = Model("wp-zhihu");
    ASSERT_EQ(view->Selected(), &sword);
    // A marker text: a refresh would replace it with "3", so finding it unchanged proves that none
    // ran.
    view->itemLevel->SetText("untouched");
    sword.SetSomethingNew(true);
    view->SelectItem(sword);
    EXPECT_EQ(Shown(view->itemLevel), "untouched");
    EXPECT_FALSE(sword.SomethingNew());

    // Another item: the old one loses its mark, the details follow.
    EquipItemModel& iron = Model("wp-tiejian");
    sword.SetSomethingNew(true);
    iron.SetSomethingNew(true);
    // Goes through the icon's own button, which also covers the callback that BuildIcons hands to
    // the list.
    view->Icons(0)[1]->button->onClick.Invoke();
    EXPECT_EQ(view->Selected(), &iron);
    EXPECT_FALSE(sword.SomethingNew());
    EXPECT_FALSE(iron.SomethingNew());
    EXPECT_FALSE(view->Icons(0)[1]->isRedOn());
    // The iron sword needs the paper one at level 10, and that is at level 3 here.
    EXPECT_EQ(Shown(view->itemLevelName), "Locked");
}

// One row of the table: the item's level and rank, the two expected statuses and the text on the
// re-rarity button. The field what names the test case.
struct ReCase {
    const char* what;
    std::int32_t lv, rank;
    Status reRare, reEf;
    const char* reRareName;
};

class EquipPageReButtonsTest : public EquipPageTest,
                               public ::testing::WithParamInterface<ReCase> {};

TEST_P(EquipPageReButtonsTest, ReRarityAndReEffectFollowTheLevelAndTheRank) {
    const ReCase& c = GetParam();
    Store("wp-zhihu", {.lv = c.lv, .rank = c.rank});
    OpenPage();
    // Without openers both buttons would be off whatever their status, and the checks on
    // interactable below would say nothing about the level and rank.
    view->SetWindowOpeners(RecordingOpeners());
    EquipItemModel& m = Model("wp-zhihu");
    EXPECT_EQ(view->reRareButton->status(), c.reRare);
    EXPECT_EQ(view->reEfButton->status(), c.reEf);
    EXPECT_EQ(Shown(view->reRareButton->nameText), c.reRareName);
    EXPECT_EQ(view->reRareButton->button->interactable(), c.reRare == Status::Available);
    EXPECT_EQ(view->reEfButton->button->interactable(), c.reEf == Status::Available);
    // The price is on show just while the button is available; the other statuses hide it.
    EXPECT_EQ(On(view->reRareButton->costGo), c.reRare == Status::Available);
    if (c.reRare == Status::Available) {
        EXPECT_EQ(view->reRareButton->price(), m.ReRareCostGold());
    }
    if (c.reEf == Status::Available) {
        EXPECT_EQ(view->reEfButton->price(), m.ReEfCostCrystal());
        EXPECT_TRUE(view->reEfButton->priceInCrystal());
    }
}

// The rows sit on the two limits. Level 4 is one short of kReLevel, level 5 reaches it, and rank 4
// at level 5 is the highest rank, which closes re-rarity but leaves re-effect open.
INSTANTIATE_TEST_SUITE_P(
    Levels, EquipPageReButtonsTest,
    ::testing::Values(ReCase{"Level4", 4, 0, Status::LevelNotEnough, Status::LevelNotEnough,
                             "Unlocks at level 5"},
                      ReCase{"Level5", 5, 0, Status::Available, Status::Available, "Reroll Rarity"},
                      ReCase{"Rank4", 5, 4, Status::MaxRare, Status::Available,
                             "Rarity is at its best"}),
    [](const ::testing::TestParamInfo<ReCase>& i) { return std::string(i.param.what); });

TEST_F(EquipPageTest, TheLinkPriceIsTheSquareRootOfTheRebuildPrice) {
    // The gold cost is set so that the rebuild price comes to 400, a perfect square. The link
    // price is then exactly 20, with no rounding to account for.
    items = [](std::vector<ItemData>& rows) { Row(rows, "wp-zhihu").UgGold() = "6000"; };
    Store("wp-zhihu", {.lv = 5});
    OpenPage();
    // Fixes the starting number first: if the rebuild price were something else, the 20 below
    // would not test the root.
    ASSERT_EQ(Model("wp-zhihu").ReCostGold(), 400);
    EXPECT_EQ(view->rebuildButton->price(), 400);
    EXPECT_EQ(view->connectButton->price(), 20);
    EXPECT_TRUE(view->connectButton->priceInCrystal());
    EXPECT_EQ(Shown(view->connectButton->costValue), "20");
}

TEST_F(EquipPageTest, NameRankAndSlotsOfAMadeItem) {
    Store("wp-zhihu", {.lv = 5, .rank = 4});
    OpenPage();
    // The expected colour is taken from the rank table rather than written out, so a change of
    // palette does not break the test.
    const RankSet& rank = RankSetOf(4);
    EXPECT_EQ(Shown(view->itemName), "Paper Wooden Sword<size=40><color=#" + ColorHex6(rank.color) +
                                         "> [Legendary]</color></size>");
    EXPECT_EQ(Shown(view->itemLevelName), "Level");
    EXPECT_EQ(Shown(view->itemLevel), "5");
    // Slots open at 1, 5 and 10: the third still shows its level.
    EXPECT_EQ(Shown(view->slots[0].value), "50");
    // Level 5 is exactly the second slot's unlock level, so it has to be open already.
    EXPECT_EQ(Shown(view->slots[1].value), "10");
    EXPECT_FALSE(On(view->slots[1].lock));
    EXPECT_TRUE(On(view->slots[2].lock));
    EXPECT_EQ(Shown(view->slots[2].lockText), "Unlocks at level 10");
    EXPECT_EQ(Shown(view->slots[2].value), "");
    // No spirit: no panel, no bonus.
    EXPECT_FALSE(On(
        engine::Ref<engine::GameObject>(view->spiritImage->transform()->parent()->gameObject())));
    EXPECT_EQ(Shown(view->slots[0].spiritValue), "");
}

TEST_F(EquipPageTest, ALinkedSpiritShowsItsPanelAndBonuses) {
    Store("wp-zhihu", {.lv = 5});
    Begin();
    // A spirit can be added once the models exist, so Begin comes first. The link is made before
    // the page opens, so the very first refresh has to show it.
    SpiritsController::AddCheatSpirit(1, 0);
    SpiritModel* spirit = SpiritsController::models().front().get();
    Model("wp-zhihu").ConnectSpirit(spirit->Key());
    OpenPage();
    EquipItemModel& m = Model("wp-zhihu");
    EXPECT_TRUE(On(
        engine::Ref<engine::GameObject>(view->spiritImage->transform()->parent()->gameObject())));
    EXPECT_EQ(Shown(view->slots[0].spiritValue), "+ " + std::to_string(m.Ef1SpiritValue()));
    // At level 5 the third slot, which opens at 10, has no value text for a bonus to stand beside.
    EXPECT_EQ(Shown(view->slots[2].spiritValue), "");  // a closed slot shows no bonus
}

TEST_F(EquipPageTest, LockedAndNotMadeItems) {
    Store("wp-zhihu", {.lv = 3});
    OpenPage();
    // Openers are set so that the buttons found off below are off because of the lock, not for
    // want of a window.
    view->SetWindowOpeners(RecordingOpeners());
    // Locked because its needed item, the paper sword, is at level 3 and has to reach 10.
    view->SelectItem(Model("wp-tiejian"));
    for (PayButtonUiView* b :
         {view->upgradeButton.Get(), view->rebuildButton.Get(), view->reRareButton.Get(),
          view->reEfButton.Get(), view->connectButton.Get()}) {
        EXPECT_EQ(b->status(), Status::Lock);
        EXPECT_FALSE(b->button->interactable());
    }
    EXPECT_FALSE(view->equipButton->interactable());
    EXPECT_EQ(Shown(view->equipLabel), "Locked");
    EXPECT_EQ(Shown(view->itemLevelName), "Locked");
    EXPECT_EQ(view->itemLevelName->color(), VillageEquipUiView::kNotMadeColor);
    EXPECT_EQ(view->itemImage->color(), VillageEquipUiView::kLockedTint);
    EXPECT_EQ(Shown(view->itemDesc), Localize::AutoFormat("Needs Paper Wooden Sword at level 10"));
    EXPECT_EQ(Shown(view->slots[0].lockText), "Locked");

    // The first armour is neither locked nor made.
    view->ChangeCategory("Armor");
    EquipItemModel& armour = Model("am-hujia");
    // No armour is equipped, so the category falls back to the first one in the table.
    ASSERT_EQ(view->Selected(), &armour);
    EXPECT_EQ(Shown(view->itemLevelName), "Not made");
    EXPECT_EQ(view->upgradeButton->status(), Status::Available);
    EXPECT_EQ(view->upgradeButton->price(), armour.UgCost());
    // Making the item is the one step open at this stage; the other four stay undeveloped until it
    // has a level.
    for (PayButtonUiView* b : {view->rebuildButton.Get(), view->reRareButton.Get(),
                               view->reEfButton.Get(), view->connectButton.Get()})
        EXPECT_EQ(b->status(), Status::Undeveloped);
    EXPECT_EQ(Shown(view->equipLabel), "Not made");
    EXPECT_FALSE(view->equipButton->interactable());
}

TEST_F(EquipPageTest, ChangeCategorySelectsTheEquippedItemOfTheKindElseItsFirst) {
    Store("as-jiezhi", {.lv = 2, .equipped = true});
    OpenPage();
    struct Case {
        const char* category;
        const char* selected;
    };
    // The order matters. "Scroll" is no known category and follows "Armor", so the armour has to
    // stay selected. "Weapon" has nothing equipped and falls back to the first weapon.
    const Case cases[] = {
        {"Accessory", "as-jiezhi"},
        {"Armor", "am-hujia"},
        {"Scroll", "am-hujia"},
        {"Weapon", "wp-zhihu"},
    };
    for (const Case& c : cases) {
        view->ChangeCategory(c.category);
        EXPECT_EQ(view->Selected()->Key(), c.selected) << c.category;
    }
}

TEST_F(EquipPageTest, EquippingThroughTheHeroTurnsTheButtonOff) {
    // The iron sword opens once the paper one reaches level 10.
    Store("wp-zhihu", {.lv = 10, .equipped = true});
    // Stored at level 1, so once unlocked it counts as made and can be equipped.
    Store("wp-tiejian", {.lv = 1});
    OpenPage();
    int powerUps = 0;
    engine::ConnectionBag bag;
    // Connected after the page has started, so the re-equip at the start is not counted and the 1
    // below comes from the press alone.
    bag += Hero::OnPowerUp.Connect([&] { ++powerUps; });
    view->SelectItem(Model("wp-tiejian"));
    ASSERT_TRUE(view->equipButton->interactable());
    EXPECT_EQ(Shown(view->equipLabel), "Equip");
    view->equipButton->onClick.Invoke();
    EXPECT_EQ(EquipmentManager::EquipedWeapon(), &Model("wp-tiejian"));
    // Equipping one weapon takes the other off, as there is one place for each kind.
    EXPECT_FALSE(Model("wp-zhihu").IsEquiped());
    EXPECT_EQ(powerUps, 1);
    EXPECT_FALSE(view->equipButton->interactable());
    EXPECT_EQ(Shown(view->equipLabel), "Equipped");
    // Each kind has its own equip sound.
    for (const char* path : {"sfx/equip_weapon", "sfx/equip_armor", "sfx/equip_accessory"})
        EXPECT_NE(engine::AudioClips::Load(path), nullptr) << path;
}

TEST_F(EquipPageTest, ButtonsOpenTheirWindowsAndTheDetailsFollowTheirClose) {
    Store("wp-zhihu", {.lv = 5});
    OpenPage();
    EquipItemModel& m = Model("wp-zhihu");
    // Nobody fills the openers yet: every window button is off and a press does nothing.
    for (PayButtonUiView* b :
         {view->upgradeButton.Get(), view->rebuildButton.Get(), view->reRareButton.Get(),
          view->reEfButton.Get(), view->connectButton.Get()}) {
        EXPECT_FALSE(b->button->interactable());
        // Invoke runs the handler even though the button is off, so this covers the check for an
        // empty opener in Open, not just the disabled look.
        b->button->onClick.Invoke();
    }
    view->SetWindowOpeners(RecordingOpeners());
    EXPECT_TRUE(view->rebuildButton->button->interactable());
    m.SetSomethingNew(true);
    // The page notices the mark in its update, so a frame has to pass before the refresh that
    // shows the red point.
    Frames(1);
    EXPECT_TRUE(view->rebuildButton->redPointShown());
    // Taken once for the whole loop: levelling up changes neither the name nor the rank.
    const std::string shownName = Shown(view->itemName);
    struct Case {
        PayButtonUiView* button;
        const char* window;
        bool clearsMark;
    };
    // The upgrade and link buttons leave the item's new mark alone; the other three clear it.
    const Case cases[] = {{view->upgradeButton.Get(), "upgrade", false},
                          {view->rebuildButton.Get(), "rebuild", true},
                          {view->reRareButton.Get(), "reRarity", true},
                          {view->reEfButton.Get(), "reEffect", true},
                          {view->connectButton.Get(), "link", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        m.SetSomethingNew(true);
        // Emptied on each round so that the comparison below sees this press alone.
        opened.clear();
        c.button->button->onClick.Invoke();
        EXPECT_EQ(opened,
                  (std::vector<std::string>{std::string(c.window) + " wp-zhihu " + shownName}));
        EXPECT_EQ(m.SomethingNew(), !c.clearsMark);
        // Upgrade and link leave the mark set. It is removed by hand, or the next frame could
        // refresh the details and hide whether the close did it.
        m.SetSomethingNew(false);
        // The window changes the item; its close shows the change.
        m.LvUp();
        Frames(1);
        // The first round goes from 5 to 6 with the page still showing 5, which proves that the
        // frame did not repaint it. The check after the close is then down to the close.
        EXPECT_NE(Shown(view->itemLevel), std::to_string(m.Lv()));
        // Deactivating the window counts as its close and the listener fires at once, so no frame
        // is needed before the next check.
        window->SetActive(false);
        EXPECT_EQ(Shown(view->itemLevel), std::to_string(m.Lv()));
    }
}

TEST_F(EquipPageTest, WithoutTheHerosEquipAndTheAdsTheirButtonsStayOff) {
    Store("wp-zhihu", {.lv = 3});
    Store("wp-tiejian", {.lv = 3, .equipped = true});
    OpenPage(false);
    view->SelectItem(Model("wp-zhihu"));
    EXPECT_FALSE(view->equipButton->interactable());
    // The press reaches OnEquip, which returns as it has no equip action, so the iron sword
    // remains equipped.
    view->equipButton->onClick.Invoke();
    EXPECT_EQ(EquipmentManager::EquipedWeapon(), &Model("wp-tiejian"));
    // The ad button belongs to an upgrading item, so an upgrade has to be running for its state to
    // mean anything here.
    ASSERT_TRUE(Model("wp-zhihu").Upgrade());
    view->RefreshDetail();
    EXPECT_FALSE(view->adsUpgradeButton->button->interactable());
    // With no ad action the handler does nothing; the press just has to pass without a call to an
    // empty function.
    view->adsUpgradeButton->button->onClick.Invoke();
}

TEST_F(EquipPageTest, AnUpgradingItemShowsTheAdButtonWithItsOwnMinutes) {
    // An hour or more left gives one minute off per two minutes left; less, 30 minutes.
    items = [](std::vector<ItemData>& rows) { Row(rows, "wp-tiejian").UgTime() = "120"; };
    // At level 20 the paper sword both meets the iron sword's need of level 10 and has an upgrade
    // time of its own, unlike the one set above.
    Store("wp-zhihu", {.lv = 20, .equipped = true});
    Store("wp-tiejian", {.lv = 1});
    OpenPage();
    EquipItemModel& first = Model("wp-zhihu");
    EquipItemModel& second = Model("wp-tiejian");
    ASSERT_TRUE(first.Upgrade());
    ASSERT_TRUE(second.Upgrade());
    // The upgrades were started on the models and not through a window, so the page has to be told
    // to repaint.
    view->RefreshDetail();
    EXPECT_TRUE(On(engine::Ref<engine::GameObject>(view->adsUpgradeButton->gameObject())));
    // The two buttons swap by their parent panels, so the state has to be read through the
    // hierarchy.
    EXPECT_FALSE(On(engine::Ref<engine::GameObject>(view->upgradeButton->gameObject())));
    view->SelectItem(second);
    // If both items gave the same minutes, the text below could not tell whose were used.
    ASSERT_NE(first.GetReduceUpgradeTimeByMinutes(), second.GetReduceUpgradeTimeByMinutes());
    EXPECT_EQ(Shown(view->adsUpgradeButton->descTxt),
              kit::FillIn(Txt("Village_Ads_Upgrade_Desc"), "30",
                          "<color=#FDECB5>" +
                              std::to_string(second.GetReduceUpgradeTimeByMinutes()) + "</color>"));
    EXPECT_EQ(Shown(view->adsUpgradeButton->titleTxt), "Ad speed-up");
    view->adsUpgradeButton->button->onClick.Invoke();
    // The placement carries the key of the item selected at the press, not that of the one shown
    // first.
    EXPECT_EQ(ads, (std::vector<std::string>{"speedup:wp-tiejian"}));
}

TEST_F(EquipPageTest, TheIconCountsDownTheUpgradeAndSparklesAtItsEnd) {
    Store("wp-zhihu", {.lv = 2});
    OpenPage();
    EquipItemModel& m = Model("wp-zhihu");
    ASSERT_TRUE(m.Upgrade());
    // Leaves 90 seconds of the upgrade, which the icon shows as 00:01:30.
    PassTrusted(m.UgTimeAfterTalent() - 90);
    Frames(1);
    TimerIconUiView* icon = view->Icons(0)[0].Get();
    EXPECT_TRUE(On(icon->levelUp));
    EXPECT_EQ(Shown(icon->timeValue), "00:01:30");
    EXPECT_TRUE(On(icon->upgradingHint));
    EXPECT_FALSE(On(icon->undevIcon));

    // One second more than the 90 left, so the end is passed and not just reached.
    PassTrusted(91);
    // A single frame has to be enough for the level, the icon and the details to follow.
    Frames(1);
    EXPECT_EQ(m.Lv(), 3);
    EXPECT_FALSE(On(icon->levelUp));
    EXPECT_TRUE(On(icon->particle));
    EXPECT_TRUE(icon->isRedOn());
    // The details show the new level as the finished upgrade marks the item new.
    EXPECT_EQ(Shown(view->itemLevel), "3");
    // Runs a little past the particle's set time, so that it is over by the check.
    RunSeconds(TimerIconUiView::kParticleSeconds + 0.1);
    EXPECT_FALSE(On(icon->particle));
}

TEST_F(EquipPageTest, ThePriceTurnsRedWhileTheBalanceIsShort) {
    Store("wp-zhihu", {.lv = 2});
    OpenPage();
    const std::int32_t price = view->upgradeButton->price();
    ASSERT_GT(price, 0);
    ASSERT_FALSE(view->upgradeButton->priceInCrystal());
    struct Case {
        std::int32_t gold;
        engine::Color color;
    };
    // The two balances lie on either side of the limit: one gold short shows the short colour, and
    // exactly the price already counts as enough.
    for (const Case& c :
         {Case{price - 1, PayButtonUiView::kShortColor}, Case{price, theme::Ink::Light}}) {
        hero->model().wallet.SetGold(c.gold);
        Frames(2);
        EXPECT_EQ(view->upgradeButton->costValue->color(), c.color) << c.gold;
    }
}

// The states worth seeing: a made, ranked weapon upgrading (the ad button, the count-down),
// one below level 5, a locked one, a not-made armour, in the six languages.
TEST_F(EquipPageTest, TheStatesFitInEveryLanguage) {
    Store("wp-zhihu", {.lv = 4, .rank = 3, .equipped = true});
    OpenPage();
    // Set so that the open buttons are checked in their enabled form, with their prices showing.
    view->SetWindowOpeners(RecordingOpeners());
    const auto check = [this](const char* state) {
        SCOPED_TRACE(state);
        // The frame run for each language lets the page's changed texts settle into the layout
        // before it is measured.
        const auto problems = LayoutCheck::InEveryLanguage(page->root().go(), "Village Equipment",
                                                           [this] { Frames(1); });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
    };
    // Checked before the upgrade starts, as the upgrade panel and the ad panel are never shown
    // together.
    check("level 4");
    ASSERT_TRUE(Model("wp-zhihu").Upgrade());
    Frames(1);
    view->RefreshDetail();
    check("upgrading");
    // The paper sword is at level 4, short of the 10 needed, so the description carries the long
    // text about the needed item.
    view->SelectItem(Model("wp-tiejian"));
    check("locked");
    view->ChangeCategory("Armor");
    check("not made");
}

TEST_F(EquipPageTest, PageRenders) {
    // Comes first so that rendering is on before the page is built.
    StartRendering();
    Store("wp-zhihu", {.lv = 12, .rank = 4, .equipped = true});
    // The paper sword at level 12 meets its need, so at level 0 this one is unlocked but not made,
    // which gives the list a third kind of icon.
    Store("wp-tiejian", {.lv = 0});
    OpenPage();
    view->SetWindowOpeners(RecordingOpeners());
    ASSERT_TRUE(Model("wp-zhihu").Upgrade());
    PassTrusted(30);
    // Set on an item that is not selected, so its icon keeps the red point in the picture;
    // selecting it would clear the mark.
    Model("wp-tiejian").SetSomethingNew(true);
    view->RefreshDetail();  // as the upgrade window's close does
    Frames(2);
    // The test passes when each sheet is saved; nothing here compares the pictures.
    ASSERT_TRUE(engine::testing::SaveSheet(renderer, "village_equip_weapon.png"));
    // Nothing calls RefreshDetail here: the page repaints itself through the language event it
    // connected to when it woke.
    localization->ChangeLanguage("Japanese");
    Frames(2);
    ASSERT_TRUE(engine::testing::SaveSheet(renderer, "village_equip_weapon_jp.png"));
    localization->ChangeLanguage("English");
    view->SelectItem(Model("wp-longya"));
    Frames(2);
    ASSERT_TRUE(engine::testing::SaveSheet(renderer, "village_equip_locked.png"));
    localization->ChangeLanguage("Japanese");
    Frames(2);
    ASSERT_TRUE(engine::testing::SaveSheet(renderer, "village_equip_locked_jp.png"));
}

}  // namespace
}  // namespace ashvale
