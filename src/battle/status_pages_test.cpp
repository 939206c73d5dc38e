// The status page, the settings window and the save list in the running "Home": the values
// they show, what their controls change, and screenshots of each (page_*.png).
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "battle/base_stage.h"
#include "battle/battle_game_link.h"
#include "battle/battle_pages.h"
#include "battle/battle_scene.h"
#include "battle/exception_stages.h"
#include "battle/hero.h"
#include "battle/rebirth.h"
#include "battle/status_page.h"
#include "battle/store_review_manager.h"
#include "economy/sub_bonus.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_renderer.h"
#include "engine/testing/sheets.h"
#include "engine/time.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_system.h"
#include "features/stats_sources.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/save/save_list_manager.h"
#include "foundation/screens/main_shell.h"
#include "foundation/screens/save_list_window.h"
#include "foundation/screens/settings_panel.h"
#include "foundation/screens/testing/game_fixture.h"
#include "foundation/screens/title_page.h"
#include "foundation/shell/audio_manager.h"
#include "foundation/shell/common_confirm_window.h"
#include "foundation/shell/layout_check.h"
#include "foundation/shell/modal.h"
#include "progression/stats_manager.h"
#include "services/device_code.h"
#include "skills/hero_skill_ui.h"
#include "skills/skill_templates.h"

namespace ashvale {
namespace {
using namespace engine;
using Panel = UiManager::MainPanel;

// Common ground for the tests: SetUp installs the page templates, Enter starts "Home" and finds
// the two controllers, Shot saves a picture. The pointers stay null in a test that doesn't call
// Enter.
class StatusPagesTest : public ashvale::testing::GameFixture {
  protected:
    void SetUp() override {
        // The base fixture goes first, so the installs land in a game that is already set up.
        GameFixture::SetUp();
        StatusPage::Install();
        HeroSkillBarView::Install();
    }
    void TearDown() override {
        // The renderer is a member of the fixture, so the static pointer to it must be gone before
        // the fixture is. The safe area is static too; it goes back to the full screen because the
        // notch test makes it smaller.
        Graphics::SetRenderer(nullptr);
        Screen::SetSafeArea(
            {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
        GameFixture::TearDown();
    }
    // The real battlefield, as the battle's and the skills' features put it into the game.
    static void InstallBattlefield() {
        // The tests that need this call it before Enter(), so that the templates are in place when
        // "Home" is built.
        BattleScene::RegisterTemplates();
        SkillTemplates::Install();
        BattleGameLink::Install();
    }
    void Enter() {
        EnterHome(true);
        RunUntilStarted();
        // Passing true also finds inactive objects; both the page and the settings window may be
        // hidden at this point.
        status = FindObjectOfType<StatusManager>(true);
        settings = FindObjectOfType<SettingsPanelUiController>(true);
        ASSERT_NE(status, nullptr);
        ASSERT_NE(settings, nullptr);
        RunSeconds(1);  // past the fade-in
    }
    // The renderer is attached for a single frame and taken off again, so the other frames of a
    // test run without drawing. The picture is then saved from what that frame left in it.
    void Shot(const std::string& file) {
        Graphics::clearColor = Color::Black();
        Graphics::SetRenderer(&renderer);
        Frames(1);
        Graphics::SetRenderer(nullptr);
        EXPECT_TRUE(engine::testing::SaveSheet(renderer, file));
    }
    StatusManager* status = nullptr;
    SettingsPanelUiController* settings = nullptr;
    SdlRenderer renderer{1080, 1920};
};

// Follows one hero through the whole path: too low for a rebirth, levelled up, the window with its
// offer, the rebirth itself and the review request after it. The steps build on one another, so
// their order matters.
TEST_F(StatusPagesTest, TheStatusPageShowsTheHeroAndLocksRebirthBelowItsLevel) {
    Enter();
    GameObject::Create("StatsManager")->AddComponent<StatsManager>()->sources =
        &ConnectStatsSources;  // counts the rebirths
    Hero* hero = Hero::Instance.Get();
    UiManager::SwitchPanel(Panel::Status);
    Frames(2);
    EXPECT_EQ(status->levelValue->text(), std::to_string(hero->Level()));
    EXPECT_EQ(status->statValues[StatusManager::Hp]->text(), std::to_string(hero->MaxHp()));
    EXPECT_EQ(status->rateValues[0]->text(), "1");
    EXPECT_EQ(status->levelTitle->text(), Txt("StatusPageUi_levelTitle"));
    EXPECT_FALSE(status->rebornWndBtn->interactable());
    // Builds the expected label from the localized template: with a minimum level of 30, say,
    // "{1}" would become "30". A template without "{1}" fails the test as well, since replace()
    // throws on a position of npos.
    std::string lock = Txt("StatusPageUi_rebornWndBtnNameLock");
    lock.replace(lock.find("{1}"), 3, std::to_string(hero->MinRebornLv()));
    EXPECT_EQ(status->rebornWndBtnText->text(), lock);
    Shot("page_status.png");

    // A levelled hero: the button opens the window with the offer of the next life.
    hero->AddExp(50000000);
    Frames(1);
    // An ASSERT, because the rebirth steps below make no sense for a hero still under the level.
    ASSERT_GE(hero->Level(), hero->MinRebornLv());
    EXPECT_TRUE(status->rebornWndBtn->interactable());
    EXPECT_EQ(status->levelValue->text(), std::to_string(hero->Level()));
    // With the VIP card R the locks show beside the rates.
    SubBonus::SetVip(false, true);
    // Leaving the page and coming back shows it anew after the change of card.
    UiManager::SwitchPanel(Panel::Battle);
    UiManager::SwitchPanel(Panel::Status);
    status->OpenRebirthWindow();
    Frames(2);
    EXPECT_TRUE(status->rollLocks[0]->gameObject()->activeInHierarchy());
    EXPECT_TRUE(status->rebornWindow->activeInHierarchy());
    EXPECT_EQ(status->defaltLvValue->text(), std::to_string(Rebirth::KeptLevel(*hero)));
    // The rates are rolled, so the expected texts come from the current offer and not from fixed
    // numbers. The same formatter makes the sum.
    const auto rolled = RolledRates::Current();
    EXPECT_EQ(status->rollValues[0]->text(), GrowthRateRoll::Text(rolled[0]));
    EXPECT_EQ(status->growValue->text(), GrowthRateRoll::Text(GrowthRateRoll::Sum(rolled)));
    Shot("page_rebirth.png");

    // The rebirth returns to the battle with the hero reset.
    status->StartRebirth();
    // Half a second lands in the middle of the effect, where the rebirth is in progress and game
    // time stands still.
    RunSeconds(0.5);
    EXPECT_TRUE(Rebirth::InProgress());
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_NE(GameObject::Find("UI/Rebirth Effect"), nullptr)
        << "the effect shows during the pause";
    Shot("page_rebirth_effect.png");
    // Together with the half second above this makes 3.2 seconds, by which time the effect must be
    // gone and the battle panel back.
    RunSeconds(2.7);
    EXPECT_EQ(GameObject::Find("UI/Rebirth Effect"), nullptr);
    EXPECT_EQ(UiManager::CurrentActivePanel(), "Battle");
    EXPECT_LT(hero->Level(), hero->MinRebornLv());
    // The first rebirth asks for a review, with the soul it would pay.
    EXPECT_EQ(StatsManager::Get("Stats_28"), 1);
    auto* review = FindObjectOfType<ReviewPopup>();
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(review->resValueTxt->text(), "500");
    // Read after the rebirth and before the tap, so the difference below is the review's 500 alone
    // and not the soul the rebirth paid.
    const std::int32_t soul = hero->Soul();
    // (The fixture has no reward popup template: the answer is kept all the same.)
    review->applyButton->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(hero->Soul(), soul + 500);
    EXPECT_TRUE(StoreReviewManager::IsSatisfied());
}

// The status page on each tab and its rebirth window (with the VIP card's locks, its widest
// state) pass the layout check in every served language; so does the page's tab in the bottom
// bar.
TEST_F(StatusPagesTest, TheStatusPageItsTabsAndTheRebirthWindowFitInEveryLanguage) {
    // Only the VIP card is set up: the locks take up width in the roll rows, so a window that fits
    // with them has room without them.
    Enter();
    SubBonus::SetVip(false, true);
    UiManager::SwitchPanel(Panel::Status);
    Frames(2);
    // The functions run one at a time in the loop, not when the table is made, and a state stays
    // as the next one opens: the combat tab is still selected behind the rebirth window.
    const struct {
        const char* state;
        std::function<GameObject*()> open;
    } states[] = {
        {"attributes tab", [&] { return status->gameObject(); }},
        {"combat stats tab",
         [&] {
             // Turning this tab on is enough, since the group turns the other one off.
             status->tabs[StatusManager::BattleTab]->SetIsOn(true);
             return status->gameObject();
         }},
        {"rebirth window",
         [&] {
             status->OpenRebirthWindow();
             return status->rebornWindow.Get();
         }},
        {"status tab of the bottom bar",
         [&] { return GameObject::Find("UI/Main Panel/BottomBar/Status"); }},
    };
    for (const auto& s : states) {
        SCOPED_TRACE(s.state);
        // The state is opened first and given a frame to lay itself out. The check gets a callback
        // for the frames it needs itself.
        GameObject* shown = s.open();
        ASSERT_NE(shown, nullptr);
        Frames(1);
        const auto problems = LayoutCheck::InEveryLanguage(shown, s.state, [this] { Frames(1); });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
    }
    // The tab was chosen in the second state. It must still be open after the window and all the
    // language changes, so a refresh of the texts may not reset it.
    EXPECT_TRUE(status->tabPages[StatusManager::BattleTab]->activeSelf());
    EXPECT_FALSE(status->tabPages[StatusManager::BaseTab]->activeSelf());
}

// The sliders act at once, while the window is still open; the saved value is checked after it
// closes.
TEST_F(StatusPagesTest, VolumesAndBarHeightsFollowTheSliders) {
    Enter();
    settings->OpenWnd();
    Frames(1);
    settings->bgmSlider->SetValue(0.25f);
    settings->seSlider->SetValue(0.8f);
    EXPECT_FLOAT_EQ(AudioManager::BgmVolume(), 0.25f);
    EXPECT_FLOAT_EQ(AudioManager::SoundVolume(), 0.8f);
    auto* bars = UiBarController::Instance();
    // The slider holds the default height minus the bar's height: 100 - 100 = 0. At -50 the bar
    // becomes 100 + 50 = 150, so moving the slider down makes the bar taller.
    EXPECT_EQ(settings->topUi->value(), 0);  // default 100, bar 100
    settings->topUi->SetValue(-50);
    EXPECT_EQ(bars->topValue, 150);
    EXPECT_FLOAT_EQ(bars->topBar->preferredHeightValue, 150);
    settings->Close();
    // Read from the save data and not from the controller, to show that the height was really
    // stored.
    EXPECT_EQ(SaveManager::data().Load<std::int32_t>(UiBarController::SaveKeyTop), 150);
    Shot("page_settings_closed.png");
}

// The safe area has to shrink before Enter(), because the bars take their starting heights from it
// when the game comes up.
TEST_F(StatusPagesTest, ANotchedScreenStartsWithTallerBarsAndTheSliderShowsIt) {
    Screen::SetSafeArea(
        {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()) - 120});
    Enter();
    settings->OpenWnd();
    Frames(1);
    EXPECT_EQ(UiBarController::Instance()->topValue, 215);
    // The same rule as for a bar set by hand: 100 - 215 = -115 at the top and, with a default of
    // 160, 160 - 246 = -86 at the bottom.
    EXPECT_EQ(settings->topUi->value(), 100 - 215);
    EXPECT_EQ(settings->bottomUi->value(), 160 - 246);
}

// The status page lies behind the settings window here, so its title shows that a change reaches
// pages other than the one being used.
TEST_F(StatusPagesTest, ALanguageAppliesWhenItsToggleTurnsOnAndRefreshesThePages) {
    Enter();
    UiManager::SwitchPanel(Panel::Status);
    settings->OpenWnd();
    Frames(1);
    EXPECT_TRUE(settings->englishToggle->isOn());
    settings->japaneseToggle->SetIsOn(true);
    Frames(1);
    EXPECT_EQ(LocalizationManager::Instance()->language, "Japanese");
    EXPECT_EQ(status->levelTitle->text(), localization->GetText("StatusPageUi_levelTitle"));
    EXPECT_EQ(settings->titleText->text(), localization->GetText("Setting_Title"));
    // Comparing with GetText() alone would also pass if the lookup gave back the English word;
    // this rules that out.
    EXPECT_NE(settings->titleText->text(), "Settings");
    // Turning a toggle off changes nothing by itself.
    settings->ChangeLanguage("Korean", false);
    EXPECT_EQ(LocalizationManager::Instance()->language, "Japanese");
    Shot("page_settings_ja.png");
}

// Checks the ribbon titles in two ways: the status page against fixed words, then the other pages
// against the localization table.
TEST_F(StatusPagesTest, ThePageTitleFollowsTheLanguage) {
    Enter();
    UiManager::SwitchPanel(Panel::Status);
    Transform* ribbon = status->transform()->Find("Frame")->Find("Ribbon");
    ASSERT_NE(ribbon, nullptr);
    auto* title = ribbon->Find("Title")->gameObject()->GetComponent<Text>();
    const struct {
        const char* language;
        const char* title;
    } cases[] = {{"Russian", "Статус"}, {"Japanese", "ステータス"}, {"English", "Status"}};
    // English comes last on purpose: the titles collected below are taken as the English ones.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        settings->ChangeLanguage(c.language, true);
        Frames(1);
        EXPECT_EQ(title->text(), c.title);
    }
    // Every other page's title too, shown or not (English now, then Russian).
    const struct {
        const char* path;
        const char* key;
    } pages[] = {{"2 Skill", "BottomBar_GrowUp"},
                 {"4 Village", "BottomBar_Shop"},
                 {"5 Book", "BottomBar_Note"},
                 {"6 Map", "BottomBar_Map"}};
    Transform* contents = status->transform()->parent();
    std::vector<std::string> english;
    // The texts are copied as strings before the switch, since the same objects show Russian
    // afterwards. The index into `english` follows `pages`.
    for (const auto& p : pages) {
        Transform* other = contents->Find(std::string(p.path) + "/Frame/Ribbon/Title");
        ASSERT_NE(other, nullptr) << p.path;
        english.push_back(other->gameObject()->GetComponent<Text>()->text());
    }
    settings->ChangeLanguage("Russian", true);
    Frames(1);
    for (std::size_t i = 0; i < std::size(pages); ++i) {
        SCOPED_TRACE(pages[i].path);
        const std::string shown = contents->Find(std::string(pages[i].path) + "/Frame/Ribbon/Title")
                                      ->gameObject()
                                      ->GetComponent<Text>()
                                      ->text();
        // Two conditions: the title matches the table for the new language, and it differs from
        // the English one. The first alone would pass for an entry left in English.
        EXPECT_EQ(shown, localization->GetText(pages[i].key));
        EXPECT_NE(shown, english[i]);
    }
    settings->ChangeLanguage("Russian", true);
    Frames(1);
    Shot("page_status_ru.png");
}

// The cloud states are set by hand through ShowCloudState, so no upload has to run. The window
// must refuse the back key while saving and allow it once the result is in.
TEST_F(StatusPagesTest, DeviceCodeCloudTimeAndTheSharedCloudWindow) {
    Enter();
    settings->OpenWnd();
    Frames(1);
    EXPECT_EQ(settings->idText->text(), "ID: " + DeviceCode::Create().ToString());
    EXPECT_EQ(settings->lastSaveTimeTxt->text(), "") << "no cloud save yet";
    EXPECT_FALSE(settings->cloudLoadBtn->gameObject()->activeSelf())
        << "the running game offers no load";
    Shot("page_settings.png");

    settings->ShowCloudState(CloudSaveState::Saving);
    Frames(1);
    CommonConfirmWindow* w = settings->CloudWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->IsCanBack()) << "the back key leaves an upload running";
    settings->ShowCloudState(CloudSaveState::SaveSucceed);
    Frames(1);
    // The pointers are compared: the result has to reuse the window opened for the saving state,
    // not put a second one over it.
    EXPECT_EQ(settings->CloudWindow(), w) << "one window, turned into the result";
    EXPECT_TRUE(w->IsCanBack());
    EXPECT_EQ(w->descText->text(), Txt("Cloud_Save_Succeed"));
    // Counts the windows in the scene, which would also catch a second one that CloudWindow()
    // doesn't return.
    int windows = 0;
    for (auto* c : FindObjectsOfType<CommonConfirmWindow>()) windows += c->gameObject() != nullptr;
    EXPECT_EQ(windows, 1);
}

// Runs without Enter(): the list needs only the save data and the fixture's canvas.
TEST_F(StatusPagesTest, TheSaveListShowsEveryTenthSnapshotNewestFirst) {
    SaveListManager::Init();
    DateTime at{2026, 12, 30, 18, 0, 0};
    // The clock reads `at` through a reference, so moving `at` in the loop moves the wall clock
    // with it.
    Clock::SetWallClock([&at] { return at; });
    // The level stored is i + 1, so it tells the snapshots apart: 1 in the first, saved at
    // 18:00:00, and 23 in the last, saved at 18:11:00.
    for (int i = 0; i < 23; ++i) {
        SaveManager::data().Save("Hero/Lv", i + 1);
        SaveManager::data().Save("Time/SaveTime", at.ToString("yyyy/MM/dd HH:mm:ss"));
        SaveManager::data().Save("LevelLimit", 40);
        ASSERT_TRUE(SaveManager::Save("auto"));
        at = at + TimeSpan::FromSeconds(30);
    }
    GameObject* parent = CreateUiObject("Page", canvas->transform());
    SaveListController* list = SaveListController::Build(parent->transform());
    list->gameObject()->SetActive(true);
    Frames(1);
    // One row for each ten saves begun: 23 saves make 3 rows.
    ASSERT_EQ(list->listGo->childCount(), 3);
    auto* newest = list->listGo->GetChild(0)->gameObject()->GetComponent<DataInfoController>();
    // English writes a colon and a space (a full-width colon is for Chinese and Japanese).
    EXPECT_NE(newest->descTxt->text().find(Txt("SaveList_Level") + ": 23"), std::string::npos)
        << newest->descTxt->text();
    Shot("page_save_list.png");
    // The clock function refers to the local `at`, so it must be taken out before the test ends.
    Clock::SetWallClock(nullptr);
}

// Covers one button in three states: cooling down, with its description open, and banned.
TEST_F(StatusPagesTest, SkillButtonsShowTheCoolDownTheBanAndTheDescription) {
    InstallBattlefield();  // the hero with its four skills
    Enter();
    HeroSkillUi* mee1 = nullptr;
    for (auto* ui : FindObjectsOfType<HeroSkillUi>())
        if (ui->gameObject()->name == "Melee Attack Asl") mee1 = ui;
    // The button is looked up by the name of its object, so renaming that object in the
    // battlefield's template ends the test here.
    ASSERT_NE(mee1, nullptr);
    Frames(1);
    ASSERT_NE(mee1->skill(), nullptr);
    Hero* hero = Hero::Instance.Get();
    // The time left runs on during the frame that follows: 1.26 less a sixtieth of a second is
    // about 1.24, which still starts with "1.2". Only three characters are compared, so more
    // digits or a unit after them do no harm.
    mee1->skill()->coolDown = 2;
    mee1->skill()->CoolDownRemained = 1.26f;
    Frames(1);
    EXPECT_TRUE(mee1->skillMask->gameObject()->activeSelf());
    EXPECT_TRUE(mee1->skillText->gameObject()->activeSelf());
    EXPECT_EQ(mee1->skillText->text().substr(0, 3), "1.2") << mee1->skillText->text();

    // The description with the switch; switching it off bans the skill on the button.
    mee1->BuildDescription();
    EXPECT_TRUE(mee1->skillDesc->activeSelf());
    EXPECT_TRUE(mee1->skillAutoToggle->isOn());
    const Text* text = mee1->skillDescText.Get();
    // The description must contain the hero's actual attack, not a fixed number or an unfilled
    // mark.
    EXPECT_NE(text->text().find(std::to_string(hero->Atk())), std::string::npos) << text->text();
    mee1->skillAutoToggle->SetIsOn(false);
    EXPECT_FALSE(hero->model().isAutoSkillMee1);
    EXPECT_TRUE(hero->model().isAutoSkillMee2) << "only this button's flag";
    Frames(1);
    // The cool-down set above is still running, so this also shows that the ban takes the place of
    // the remaining time.
    EXPECT_EQ(mee1->skillText->text(), Txt("StageStatusUi_heroSkillBanned"));
}

// The stage before the exception stage and the one after the rebirth are both "Forest_1", so the
// checks in between are what gives the last one its meaning.
TEST_F(StatusPagesTest, ARebirthInAnExceptionStageReturnsToTheNormalStage) {
    BattlePages::Install();
    InstallBattlefield();
    Enter();
    GameObject::Create("StatsManager")->AddComponent<StatsManager>()->sources =
        &ConnectStatsSources;
    Frames(2);
    ASSERT_EQ(BaseStage::CurrentStageId(), "Forest_1");
    ASSERT_NE(ExStage::NewExStage("Forest"), nullptr);
    ExStage::Enter("Forest");
    Frames(2);
    // Without this ASSERT a failed entry would go unnoticed: the hero would still be in "Forest_1"
    // and the last check would pass.
    ASSERT_TRUE(ExStage::IsInExStage());
    Hero::Instance->AddExp(50000000);
    // Calls the rebirth directly, not through the page, so two frames are enough and there is no
    // effect to wait for.
    Rebirth::Perform(false);
    Frames(2);
    EXPECT_EQ(BaseStage::CurrentStageId(), "Forest_1");
}

// The counterpart of the running game's settings: the same controller on the title page offers the
// cloud load and the save list, and has no bar sliders.
TEST_F(StatusPagesTest, TheTitlePageOffersTheLoadsTheRunningGameDoesNot) {
    // Destroyed at once, not at the end of the frame, so that the title scene finds no second
    // canvas. The pointer is cleared with it, since the object is gone.
    DestroyImmediate(canvas);  // the fixture's own canvas is not part of the game
    canvas = nullptr;
    Scenes::Register();
    (void)SceneManager::LoadSceneAsync(Scenes::kFirstScene);
    // The frames the load takes, plus 30 for the title page to come up.
    Frames(SceneManager::kLoadFrames + 30);
    auto* title = FindObjectOfType<TitlePageUiController>();
    ASSERT_NE(title, nullptr);
    title->settingsBtn->onClick.Invoke();
    Frames(1);
    auto* panel = title->settingsPanel->GetComponent<SettingsPanelUiController>();
    ASSERT_TRUE(panel->IsShown());
    // The running game hides this same button, as the device code test checks.
    EXPECT_TRUE(panel->cloudLoadBtn->gameObject()->activeSelf());
    EXPECT_EQ(panel->topUi.Get(), nullptr) << "no bars on the title page";
    Shot("page_settings_title.png");
    // The button sits in the settings window, but the list it opens is a panel of the title page.
    panel->saveListBtn->onClick.Invoke();
    Frames(1);
    EXPECT_TRUE(title->saveListPanel->activeSelf());
    // Closing the settings leaves the game where it was.
    panel->Close();
    Frames(1);
    EXPECT_FALSE(panel->IsShown());
}

}  // namespace
}  // namespace ashvale
