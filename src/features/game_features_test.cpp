// The game's features make a run: the services in the first scene, the purchase and ad
// managers in "Home", the statistics and the owed purchases told at the game's start, and
// rewards reaching the hero; each template is registered once; and the scene steps follow
// the list for as long as the installed features live.
#include "features/game_features.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/battle_page.h"
#include "battle/hero.h"
#include "economy/ads_manager.h"
#include "economy/pay_manager.h"
#include "economy/promotion.h"
#include "economy/reward_receivers.h"
#include "economy/sub_bonus_ui.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "foundation/screens/main_shell.h"
#include "foundation/screens/testing/game_fixture.h"
#include "foundation/screens/title_page.h"
#include "progression/stats_manager.h"
#include "services/service_manager.h"
#include "skills/awakening.h"
#include "skills/build_plan_manager.h"
#include "skills/click_draw.h"

namespace ashvale {
namespace {

class GameFeaturesTest : public testing::GameFixture {
  protected:
    // New Game from the title page, until the game has started in "Home".
    void PlayNewGame() {
        (void)engine::SceneManager::LoadSceneAsync(Scenes::kFirstScene);
        Frames(engine::SceneManager::kLoadFrames + 1);
        auto* title = engine::FindObjectOfType<TitlePageUiController>();
        ASSERT_NE(title, nullptr);
        title->NewGame();
        RunUntilStarted();
    }
    static std::set<engine::GameObject*> LoadedTemplates() {
        const auto all = engine::Resources::LoadAll("");
        return {all.begin(), all.end()};
    }
    // Registering a path again drops its built template, so the next load builds a new
    // object: the names of the templates in `before` that are not loaded any more.
    static std::vector<std::string> BuiltAgain(const std::set<engine::GameObject*>& before) {
        const auto now = LoadedTemplates();
        std::vector<std::string> names;
        for (engine::GameObject* t : before)
            if (!now.contains(t)) names.push_back(t->name);
        return names;
    }
};

TEST_F(GameFeaturesTest, ARunHasTheServicesThePurchaseAndAdManagersAndTheHerosWallet) {
    const InstalledFeatures features(GameFeatures());
    (void)engine::SceneManager::LoadSceneAsync(Scenes::kFirstScene);
    Frames(engine::SceneManager::kLoadFrames + 1);
    EXPECT_NE(engine::FindObjectOfType<ServiceManager>(), nullptr);
    engine::FindObjectOfType<TitlePageUiController>()->NewGame();
    for (int i = 0; i < 300 && !GameManager::IsGameStarted; ++i) Frames(1);
    ASSERT_TRUE(GameManager::IsGameStarted);
    EXPECT_NE(engine::FindObjectOfType<PayManager>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<AdsManager>(), nullptr);
    EXPECT_TRUE(PayManager::IsReady());
    EXPECT_TRUE(StatsManager::Started());
    // A reward granted by the economy lands in the hero's wallet.
    IHeroWallet& wallet = RewardReceivers::RequireHeroWallet("test");
    const auto gold = Hero::Instance->Gold();
    wallet.AddGold(250);
    EXPECT_EQ(Hero::Instance->Gold(), gold + 250);
    wallet.AddCrystal(3, "test");
    EXPECT_EQ(Hero::Instance->Crystal(), 3);
    // The build plans are loaded and reachable through the service manager.
    ASSERT_TRUE(BuildPlanManager::Instance);
    EXPECT_EQ(BuildPlanManager::Instance->plans().GetPlanList(1), std::vector<std::string>{"mee1"});
    // A rebirth reset takes the awakened abilities with it.
    SaveManager::data().Save(Awakening::kSaveKey, std::map<std::int32_t, std::string>{{50, "x"}});
    Awakening::Load();
    Hero::Instance->Born();
    EXPECT_TRUE(Awakening::MasteredAbilities().empty());
    EXPECT_FALSE(SaveManager::data().KeyExists(Awakening::kSaveKey));
}

TEST_F(GameFeaturesTest, NoTemplateIsRegisteredTwice) {
    engine::Resources::Reset();  // the fixture's own shell templates
    std::set<engine::GameObject*> loaded;
    std::vector<std::string> again;
    auto note = [&](const std::string& who) {
        for (const std::string& name : BuiltAgain(loaded))
            again.push_back(who + " registers \"" + name + "\" again");
        loaded = LoadedTemplates();
    };
    // Each feature's registration checked against the ones before it; then the whole run.
    std::vector<Feature> list = GameFeatures();
    for (Feature& f : list)
        f.registerTemplates = [&note, name = std::string(f.name), r = f.registerTemplates] {
            if (r) r();
            note(name);
        };
    const InstalledFeatures features(list);
    PlayNewGame();
    Frames(2);
    note("the run");
    EXPECT_FALSE(loaded.empty());
    EXPECT_EQ(again, std::vector<std::string>{});
}

TEST_F(GameFeaturesTest, SceneStepsRunInListOrderWhileTheFeaturesLive) {
    std::vector<std::string> calls;
    auto step = [&calls](const char* name) {
        return [&calls, name](const engine::Scene& scene) {
            calls.push_back(std::string(name) + " " + scene.name);
        };
    };
    engine::SceneManager::Register("Probe", [] {});
    {
        const InstalledFeatures features({Feature{.name = "b", .sceneBuilt = step("b")},
                                          Feature{.name = "a", .sceneBuilt = step("a")}});
        (void)engine::SceneManager::LoadSceneAsync("Probe");
        Frames(engine::SceneManager::kLoadFrames + 1);
    }
    (void)engine::SceneManager::LoadSceneAsync("Probe");
    Frames(engine::SceneManager::kLoadFrames + 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"b Probe", "a Probe"}));
}

// The offers window is in "Home" and every screen that offers it reaches it.
TEST_F(GameFeaturesTest, TheOffersWindowOpensFromItsShortcutsAndThePromotion) {
    const InstalledFeatures features(GameFeatures());
    PlayNewGame();
    Frames(2);
    SubBonusUi* ui = SubBonusUi::Instance();
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ui->IsOpen());
    const std::pair<const char*, std::function<void()>> openers[] = {
        {"battle page VIP", [] { BattlePageUiController::openOffer("Vip", "Pack"); }},
        {"lose window packs", [] { BattlePageUiController::openOffer("Pack", "BattleLose"); }},
        {"top bar money tree", [] { TopBarUiController::openMoneyTree("Popup"); }},
        {"top bar crystal shop", [] { TopBarUiController::openCrystalShop("Popup"); }},
    };
    for (const auto& [name, open] : openers) {
        open();
        EXPECT_TRUE(ui->IsOpen()) << name;
        EXPECT_EQ(ui->CurrentTab(), OfferTab::CrystalShop) << name;
        ui->Close();
        EXPECT_FALSE(ui->IsOpen()) << name;
    }
    // A click-skill draw arms the promotion; a tap on the battle tab shows it.
    ClickDraws::promotionTrigger(PrController::kGachaVip);
    ASSERT_TRUE(BottomBar::Toggles[BottomBar::Status]);
    BottomBar::Toggles[BottomBar::Status]->SetIsOn(true);
    BottomBar::Toggles[BottomBar::Battle]->SetIsOn(true);
    EXPECT_TRUE(ui->IsOpen());
    EXPECT_EQ(ui->CurrentTab(), OfferTab::CrystalShop);
}

}  // namespace
}  // namespace ashvale
