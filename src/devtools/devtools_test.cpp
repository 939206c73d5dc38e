// The developer build's tools: the commands, the clock shift, the gesture and the panel.
#include <gtest/gtest.h>

#include "battle/hero.h"
#include "battle/testing/hero_fixture.h"
#include "devtools/cheat_commands.h"
#include "devtools/cheats_panel.h"
#include "engine/core/resources.h"
#include "engine/input/input.h"
#include "engine/render/asset_paths.h"
#include "engine/render/sdl_renderer.h"
#include "engine/testing/sheets.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "foundation/config/config_loader.h"
#include "foundation/localization/language_store.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/net/time_sync.h"
#include "foundation/shell/layout_check.h"
#include "foundation/shell/window_templates.h"
#include "foundation/text/date_format.h"
#include "foundation/save/save_manager.h"
#include "progression/tutorial_manager.h"
#include "source_dir.h"
#include "village/scroll_model.h"

namespace ashvale {
namespace {
using engine::FindObjectsOfType;
using engine::GameObject;
using engine::Input;
using engine::Time;
namespace input_events = engine::input_events;

// Each test starts with the shell templates and the developer tools installed on top of the hero
// fixture, so the panel template can be loaded. No hero, canvas or language is set up by default;
// a test asks for what it needs through MakeHero, a canvas or UseEnglish.
class DevToolsTest : public ashvale::testing::HeroFixture {
  protected:
    void SetUp() override {
        HeroFixture::SetUp();
        ShellTemplates::Register();
        DevTools::Install();
    }
    void TearDown() override {
        // Released before the base fixture is torn down, in the reverse order of creation.
        localization.reset();
        HeroFixture::TearDown();
    }
    // The game's UI texts, for what the panel names through them.
    void UseEnglish() {
        localization = std::make_unique<LocalizationManager>();
        localization->Initialize(ConfigLoader::Load(ConfigLoader::DefaultFolder()),
                                 std::make_shared<MemoryLanguageStore>("English"));
    }
    // Loads the template straight onto a canvas of its own, without the gesture. The frames that
    // follow let the controller's Start run, which writes the labels and adds the listeners the
    // tests rely on.
    CheatsPanelUiController* OpenPanel() {
        GameObject* canvas = engine::CreateRootCanvas("Canvas");
        GameObject* panel = engine::Instantiate(
            engine::Resources::Load(CheatsManager::kPanelTemplate), canvas->transform());
        panel->SetActive(true);
        Frames(2);
        return panel->GetComponent<CheatsPanelUiController>();
    }
    // A component whose game object is gone is left out of the count.
    int Panels() const {
        int n = 0;
        for (auto* p : FindObjectsOfType<CheatsPanelUiController>())
            n += p->gameObject() != nullptr;
        return n;
    }
    std::unique_ptr<LocalizationManager> localization;
    // Down and up fall in separate frames, so the manager sees each call as a new press.
    void Press() {
        Input::Feed(input_events::PointerDown{0, {500, 900}});
        Frames(1);
        Input::Feed(input_events::PointerUp{0, {500, 900}});
        Frames(1);
    }
};

TEST_F(DevToolsTest, CurrencyAndStrengthCommandsReachTheHero) {
    Hero* hero = MakeHero();
    // Each row names the getter to compare and the exact gain expected. A gain of 0 means that the
    // value only has to rise: addExpX1 is checked through the hero's level, which does not grow by
    // the amount of experience added.
    const struct {
        const char* name;
        std::int32_t (Hero::*balance)() const;
        std::int32_t gain;
    } cases[] = {{"addGoldX10", &Hero::Gold, 100000},
                 {"addGoldX1000", &Hero::Gold, 10000000},
                 {"addCrystalX1", &Hero::Crystal, 10000},
                 {"addSoulX100", &Hero::Soul, 1000000},
                 {"addLeaf", &Hero::Leaf, 30},
                 {"addExpX1", &Hero::Level, 0}};
    for (const auto& c : cases) {
        // Read before each run because the rows share one hero: addGoldX1000 starts from the
        // balance addGoldX10 left behind.
        const std::int32_t before = (hero->*c.balance)();
        ASSERT_TRUE(CheatCommands::Run(c.name)) << c.name;
        if (c.gain > 0) {
            EXPECT_EQ((hero->*c.balance)(), before + c.gain) << c.name;
        } else {
            EXPECT_GT((hero->*c.balance)(), before) << c.name;
        }
    }
    ASSERT_TRUE(CheatCommands::Run("beStrong"));
    EXPECT_EQ(hero->SkillPower(), 999);
    EXPECT_FLOAT_EQ(hero->dexRate(), 999.0f);
    ASSERT_TRUE(CheatCommands::Run("timeScaleX100"));
    EXPECT_EQ(Time::timeScale, 100);
    // The command flips the flag, so this also relies on the flag being false when the test
    // starts.
    ASSERT_TRUE(CheatCommands::Run("unlockSkill"));
    EXPECT_TRUE(ScrollManager::CheatUnlockAll);
}

TEST_F(DevToolsTest, SkipTutorialWaitsForTheTutorialAndThenSkipsIt) {
    // Run returns false for two different reasons here: skipTutorial is known but has no
    // TutorialsManager yet, while the second name is not in the list at all.
    EXPECT_FALSE(CheatCommands::Run("skipTutorial"));
    EXPECT_FALSE(CheatCommands::Run("noSuchCommand"));
    auto* go = engine::GameObject::Create("TutorialsManager");
    // Adding the component is enough to make the command available, as the list asks for the
    // instance on each run.
    go->AddComponent<TutorialsManager>();
    EXPECT_TRUE(CheatCommands::Run("skipTutorial"));
    EXPECT_TRUE(TutorialsManager::Instance->Steps().AllDone());
    // The skip has to reach the save data too, not only the steps held in memory.
    EXPECT_TRUE(SaveManager::data().KeyExists("Tutorials"));
}

TEST_F(DevToolsTest, ClockShiftTakesDecimalHoursAndRefusesOtherText) {
    EXPECT_TRUE(CheatCommands::ShiftClock("1.5"));
    // 1.5 hours x 3600 = 5400 seconds.
    EXPECT_EQ(TimeSync::cheatTime, 5400);
    EXPECT_FALSE(CheatCommands::ShiftClock("soon"));
    // Refused text keeps the earlier shift instead of clearing it.
    EXPECT_EQ(TimeSync::cheatTime, 5400);
    CheatCommands::BackToNow();
    EXPECT_EQ(TimeSync::cheatTime, 0);
}

TEST_F(DevToolsTest, FivePressesInABurstOpenThePanelFourDoNot) {
    engine::CreateRootCanvas("Canvas");  // the input goes through the UI's hook
    GameObject* go = GameObject::Create("CheatsManager");
    // The same gap and count that Install uses, on a component made by hand, so no scene has to be
    // loaded.
    go->AddComponent<CheatsManager>()->SubscribeScreenClick(300, 5);
    for (int i = 0; i < 4; ++i) Press();
    // Half a second is longer than the 300 ms gap, so the burst ends and is judged: 4 is below 5.
    // Ending it also clears the count, so the five presses below form a burst of their own and not
    // one of nine.
    RunSeconds(0.5);
    EXPECT_EQ(Panels(), 0);
    for (int i = 0; i < 5; ++i) Press();
    RunSeconds(0.5);
    EXPECT_EQ(Panels(), 1);
}

TEST_F(DevToolsTest, ThePanelClosesAfterACommandOnlyWhenTheCommandSaysSo) {
    // Without a hero, addGoldX10 would be refused and the panel would stay open.
    MakeHero();
    engine::CreateRootCanvas("Canvas");
    auto* panel = CheatsManager::OpenPanel()->GetComponent<CheatsPanelUiController>();
    Frames(1);
    panel->RunCommand("backNow");  // a command that leaves the panel open
    Frames(1);
    EXPECT_EQ(Panels(), 1);
    // This command has its closes flag set, and the template starts with the auto-close switch on;
    // both are needed for the panel to go.
    panel->RunCommand("addGoldX10");
    Frames(1);
    EXPECT_EQ(Panels(), 0);
}

TEST_F(DevToolsTest, ThePanelDrawsEveryCommand) {
    // The asset root is shared by the whole program, so the old value is kept and put back at the
    // end.
    const std::string oldRoot = engine::AssetPaths::Root();
    engine::AssetPaths::SetRoot(std::string(ASHVALE_SOURCE_DIR) + "/assets");
    UseEnglish();
    MakeHero();
    auto* panel = OpenPanel();
    // Each command has its button, named in English; those whose subsystem is missing are greyed.
    const auto& all = CheatCommands::All();
    // A mismatch has to stop the test here, because the loop uses one index for both lists.
    ASSERT_EQ(panel->commands.size(), all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        ASSERT_TRUE(panel->commands[i].button) << all[i].name;
        EXPECT_EQ(panel->commands[i].button->gameObject()->name, all[i].name);
        EXPECT_EQ(panel->commands[i].label->text(), all[i].label);
        EXPECT_EQ(panel->commands[i].button->interactable(), all[i].available()) << all[i].name;
    }
    // No TutorialsManager is created in this test, so Start found the command unavailable. The
    // check also depends on skipTutorial being first in the list.
    EXPECT_FALSE(panel->commands[0].button->interactable());  // skipTutorial
    // A fixed time for the picture. It lasts only while the trusted clock is not synced, since the
    // panel's Update would otherwise write the current time over it.
    panel->cheatNowTime->SetText(DateFormat::General(engine::DateTime(2026, 12, 31, 23, 59, 59)));
    engine::SdlRenderer renderer{1080, 1920};
    for (const char* language : {"English", "Russian"}) {
        localization->ChangeLanguage(language);
        Frames(1);
        // The frame before this lets the texts of the new language settle. The renderer is then
        // attached for a single frame, so the sheet shows one drawing of the panel.
        engine::Graphics::SetRenderer(&renderer);
        Frames(1);
        engine::Graphics::SetRenderer(nullptr);
        // English is saved as page_cheats.png and Russian as page_cheats_ru.png.
        const std::string sheet =
            std::string("page_cheats") + (language == std::string("English") ? "" : "_ru") + ".png";
        EXPECT_TRUE(engine::testing::SaveSheet(renderer, sheet));
    }
    engine::AssetPaths::SetRoot(oldRoot);
}

TEST_F(DevToolsTest, ThePanelFitsInEveryLanguage) {
    UseEnglish();
    MakeHero();
    auto* panel = OpenPanel();
    // The widest time the clock shows.
    panel->cheatNowTime->SetText(DateFormat::General(engine::DateTime(2026, 12, 31, 23, 59, 59)));
    // The callback gives the check a way to advance the fixture by a frame.
    const auto problems =
        LayoutCheck::InEveryLanguage(panel->gameObject(), "Cheats Panel", [this] { Frames(1); });
    EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
}

TEST_F(DevToolsTest, TheClockButtonShiftsByTheTypedHoursAndTheCloseButtonCloses) {
    UseEnglish();
    MakeHero();
    auto* panel = OpenPanel();
    // The field starts with "1", so the 7200 expected below (2 x 3600) shows that the text is read
    // at the click.
    panel->passHours->SetTextWithoutNotify("2");
    panel->toFurture->onClick.Invoke();
    EXPECT_EQ(TimeSync::cheatTime, 7200);
    // The clock button does not go through RunCommand, so the auto-close switch has no effect on
    // it.
    EXPECT_EQ(Panels(), 1);
    panel->closeBtn->onClick.Invoke();
    // Lets the destruction requested by Close take effect before the panels are counted.
    Frames(1);
    EXPECT_EQ(Panels(), 0);
}

}  // namespace
}  // namespace ashvale
