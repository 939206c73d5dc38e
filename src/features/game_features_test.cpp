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
#include "battle/rebirth.h"
#include "economy/ad_sprite.h"
#include "economy/ads_manager.h"
#include "economy/first_pay.h"
#include "economy/limited_pack.h"
#include "economy/limited_pack_window.h"
#include "economy/money_tree.h"
#include "economy/pay_manager.h"
#include "economy/promotion.h"
#include "economy/reward_receivers.h"
#include "economy/sub_bonus_ui.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/render/sdl_renderer.h"
#include "engine/testing/sheets.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_system.h"
#include "features/quest_sources.h"
#include "foundation/save/save_manager.h"
#include "foundation/screens/main_shell.h"
#include "foundation/screens/testing/game_fixture.h"
#include "foundation/screens/title_page.h"
#include "progression/quest.h"
#include "foundation/trusted_clock.h"
#include "progression/stats_manager.h"
#include "progression/story_panel.h"
#include "services/service_manager.h"
#include "skills/awakening.h"
#include "skills/build_plan_manager.h"
#include "skills/click_draw.h"
#include "village/equip_actions.h"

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
    const struct {
        const char* name;
        std::function<void()> open;
        OfferTab tab;
    } openers[] = {
        {"battle page VIP", [] { BattlePageUiController::openOffer("Vip", "Pack"); },
         OfferTab::Vip},
        // No limited offer runs and no pack was bought today: the daily packs.
        {"lose window packs", [] { BattlePageUiController::openOffer("Pack", "BattleLose"); },
         OfferTab::DailyPack},
        {"top bar money tree", [] { TopBarUiController::openMoneyTree("Popup"); }, OfferTab::Tree},
        {"no-gold prompt", [] { EquipActions::openMoneyTree(); }, OfferTab::Tree},
        {"top bar crystal shop", [] { TopBarUiController::openCrystalShop("Popup"); },
         OfferTab::CrystalShop},
    };
    for (const auto& o : openers) {
        o.open();
        EXPECT_TRUE(ui->IsOpen()) << o.name;
        EXPECT_EQ(ui->CurrentTab(), o.tab) << o.name;
        ui->Close();
        EXPECT_FALSE(ui->IsOpen()) << o.name;
    }
    // A click-skill draw arms the promotion; a tap on the battle tab shows it.
    ClickDraws::promotionTrigger(PrController::kGachaVip);
    ASSERT_TRUE(BottomBar::Toggles[BottomBar::Status]);
    BottomBar::Toggles[BottomBar::Status]->SetIsOn(true);
    BottomBar::Toggles[BottomBar::Battle]->SetIsOn(true);
    EXPECT_TRUE(ui->IsOpen());
    EXPECT_EQ(ui->CurrentTab(), OfferTab::CrystalShop);
}

// The first top-up and the fund have their tabs in a run, the first rebirth's opener reaches
// the first top-up, the ad sprite waits hidden over the battle, and a box taken counts for
// the quest that waits for it.
TEST_F(GameFeaturesTest, TheFirstTopUpTheFundAndTheAdSpriteAreInTheGame) {
    const InstalledFeatures features(GameFeatures());
    PlayNewGame();
    Frames(2);
    SubBonusUi* ui = SubBonusUi::Instance();
    ASSERT_NE(ui, nullptr);
    for (OfferTab tab : {OfferTab::FirstPay, OfferTab::Fund}) {
        SubBonusUi::Open(tab, "Test");
        EXPECT_EQ(ui->CurrentTab(), tab);
        EXPECT_TRUE(ui->toggles[static_cast<std::size_t>(tab)]->gameObject()->activeSelf());
        ui->Close();
    }
    BattlePageUiController::openOffer("FirstPay", "MainMenu");
    EXPECT_EQ(ui->CurrentTab(), OfferTab::FirstPay) << "the main screen's shortcut";
    ui->Close();
    ASSERT_TRUE(Rebirth::openFirstPay);
    Rebirth::openFirstPay("Reborn");
    EXPECT_EQ(ui->CurrentTab(), OfferTab::FirstPay);
    EXPECT_NE(ui->panels[static_cast<std::size_t>(OfferTab::FirstPay)]
                  ->GetComponentInChildren<FirstPayCtrl>(),
              nullptr);
    ui->Close();

    ASSERT_TRUE(AdSprite::Instance);
    EXPECT_FALSE(AdSprite::Instance->Flying());
    Quest* current = QuestsManager::GetCurrentQuest();
    ASSERT_NE(current, nullptr);
    // The quest of the first box, made current.
    SaveManager::data().Save(QuestsManager::kCurrentQuestSaveKey, std::string("Quest_28"));
    QuestsManager::Begin(&ConnectQuestSources);
    ASSERT_NE(QuestsManager::GetCurrentQuest(), nullptr);
    ASSERT_EQ(QuestsManager::GetCurrentQuest()->Key(), "Quest_28");
    AdSpriteManager::GetBonus({.Gold = 10}, false, nullptr);
    EXPECT_EQ(QuestsManager::GetCurrentQuest()->Progress(), 1);
}

// Pictures of the sprite flying over the battle of a new game and of the window its tap opens
// (ad_sprite_in_battle*.png).
TEST_F(GameFeaturesTest, RendersTheAdSpriteOverTheBattle) {
    const InstalledFeatures features(GameFeatures());
    PlayNewGame();
    Frames(2);
    // The opening story read to its end, so the battle shows.
    for (int page = 0; page < 10; ++page) {
        auto* story = engine::FindObjectOfType<StoryPanelUiController>();
        if (!story || !story->gameObject()->activeInHierarchy()) break;
        story->Close();
        Frames(2);
    }
    ASSERT_TRUE(AdSprite::Instance);
    AdSprite::Instance->FlyAnimLeftToRight();
    // Until it is over the battlefield's left third.
    auto* rt = static_cast<engine::RectTransform*>(AdSprite::Instance->transform());
    // A third of the way across the screen, at a tenth of the 10 s flight for every 159 units.
    int frames = 0;
    for (; frames < 1200 && rt->anchoredPosition().x < 330; ++frames) Frames(1);
    EXPECT_NEAR(frames, (330 + 256) / (1080 + 512.0) * 600, 3) << "the whole screen in 10 s";
    engine::SdlRenderer renderer{1080, 1920};
    const auto shot = [&](const std::string& file) {
        engine::Graphics::SetRenderer(&renderer);
        Frames(1);
        engine::Graphics::SetRenderer(nullptr);
        EXPECT_TRUE(engine::testing::SaveSheet(renderer, file)) << file;
    };
    shot("ad_sprite_in_battle.png");
    ASSERT_TRUE(AdSprite::Instance->Flying());
    AdSprite::Instance->btn->onClick.Invoke();
    Frames(1);
    engine::Tween::KillAll(true);
    ASSERT_NE(engine::FindObjectOfType<AdBonusWnd>(), nullptr);
    shot("ad_sprite_in_battle_box.png");
    const std::uint32_t centre = renderer.ReadPixels()->PixelRGBA(540, 1000) >> 8;
    EXPECT_GT((centre >> 16) & 0xff, 0x90) << "the window's parchment";
}

// A spend that leaves the hero a last few soul opens the day's soul pack: its window shows,
// the battle page's shortcut counts it down, and the lose window's packs lead to it. A
// second spend the same day opens nothing new.
TEST_F(GameFeaturesTest, ASpendOpensTheLimitedPackAndTheBattlePageCountsItDown) {
    const InstalledFeatures features(GameFeatures());
    PlayNewGame();
    Frames(2);
    ASSERT_TRUE(TrustedClock::Synced());
    auto* page = engine::FindObjectOfType<BattlePageUiController>();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->limitPackBtn->gameObject()->activeSelf());
    LimitPackWnd* wnd = LimitPackWnd::Instance();
    ASSERT_NE(wnd, nullptr);
    EXPECT_FALSE(wnd->gameObject()->activeSelf());

    Hero* hero = Hero::Instance.Get();
    (void)hero->ReduceSoul(hero->Soul());
    Hero::OnSoulReduce.Invoke(10);
    EXPECT_EQ(LimitPack::TodayPack(), 0);
    EXPECT_TRUE(wnd->gameObject()->activeSelf());
    Frames(80);
    EXPECT_TRUE(page->limitPackBtn->gameObject()->activeSelf());
    const std::string shown = page->limitPackTimeTxt->text();
    EXPECT_TRUE(shown == "30:0" || shown.starts_with("29:")) << shown;

    wnd->Close();
    BattlePageUiController::openOffer("Pack", "BattleLose");
    EXPECT_TRUE(wnd->gameObject()->activeSelf());
    EXPECT_FALSE(SubBonusUi::Instance()->IsOpen());
    wnd->Close();

    const auto opened = LimitPack::ActiveTime();
    Hero::OnCrystalReduce.Invoke(0);
    (void)hero->ReduceCrystal(hero->Crystal());
    Hero::OnCrystalReduce.Invoke(5);
    EXPECT_EQ(LimitPack::TodayPack(), 0) << "one offer a day";
    EXPECT_EQ(LimitPack::ActiveTime(), opened);
}

// The top bar's money-tree badge shows while collections remain and goes when the day's last
// one is made.
TEST_F(GameFeaturesTest, TheMoneyTreeBadgeFollowsTheCollections) {
    const InstalledFeatures features(GameFeatures());
    PlayNewGame();
    Frames(2);
    auto* bar = engine::FindObjectOfType<TopBarUiController>();
    ASSERT_NE(bar, nullptr);
    ASSERT_GE(bar->moneyTreeButton->transform()->childCount(), 2u);
    engine::GameObject* badge = bar->moneyTreeButton->transform()->GetChild(1)->gameObject();
    bar->RefreshMoneyTreeBadge();
    Frames(2);
    EXPECT_TRUE(badge->activeSelf());
    MoneyTreeModel* tree = MoneyTree::Model();
    ASSERT_NE(tree, nullptr);
    const std::int32_t gold = Hero::Instance->Gold();
    std::int32_t collected = 0;
    while (tree->RemainGet() > 0) {
        const std::int32_t amount = tree->CurMoney();
        ASSERT_TRUE(MoneyTree::Collect(amount));
        collected += amount;
        Frames(2);
        EXPECT_EQ(badge->activeSelf(), tree->RemainGet() > 0);
    }
    EXPECT_EQ(Hero::Instance->Gold(), gold + collected);
    EXPECT_FALSE(MoneyTree::Collect(tree->CurMoney())) << "the day's collections are used up";
}

}  // namespace
}  // namespace ashvale
