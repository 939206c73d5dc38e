#include "features/game_features.h"

#include "battle/base_stage.h"
#include "battle/battle_game_link.h"
#include "battle/battle_page.h"
#include "battle/battle_pages.h"
#include "battle/battle_scene.h"
#include "battle/character_sprite.h"
#include "battle/exstage_windows.h"
#include "battle/hero.h"
#include "battle/loop_stage.h"
#include "battle/monster_portrait.h"
#include "battle/stage_manager.h"
#include "battle/status_page.h"
#include "economy/ads_manager.h"
#include "economy/bonus_pop_up.h"
#include "economy/crystal_shop_panel.h"
#include "economy/daily_pack_panel.h"
#include "economy/limited_pack_window.h"
#include "economy/money_tree.h"
#include "economy/money_tree_panel.h"
#include "economy/pay_manager.h"
#include "economy/promotion.h"
#include "economy/reward_receivers.h"
#include "economy/sub_bonus.h"
#include "economy/sub_bonus_ui.h"
#include "economy/vip_cards.h"
#include "economy/vip_panel.h"
#include "engine/core/game_object.h"
#include "features/bonus_tabs.h"
#include "features/limit_pack_offer.h"
#include "features/offer_sources.h"
#include "features/quest_sources.h"
#include "features/red_point_wiring.h"
#include "features/stats_sources.h"
#include "features/tutorial_wiring.h"
#include "features/village_content.h"
#include "foundation/config/table_registry.h"
#include "foundation/game/game_manager.h"
#include "foundation/game/game_stage.h"
#include "foundation/save/monster_book_store.h"
#include "foundation/screens/main_shell.h"
#include "foundation/screens/scenes.h"
#include "foundation/shell/modal.h"
#include "foundation/shell/navigation_manager.h"
#include "foundation/shell/window_templates.h"
#include "progression/achievement.h"
#include "progression/book_links.h"
#include "progression/book_manager.h"
#include "progression/illustrations.h"
#include "progression/offline_bonus.h"
#include "progression/offline_bonus_popup.h"
#include "progression/quest.h"
#include "progression/stats_manager.h"
#include "progression/story_panel.h"
#include "services/analytics_manager.h"
#include "services/service_interfaces.h"
#include "services/service_manager.h"
#include "skills/awakening.h"
#include "skills/awakening_page.h"
#include "skills/build_plan_links.h"
#include "skills/build_plan_manager.h"
#include "skills/click_draw.h"
#include "skills/click_draw_view.h"
#include "skills/click_skill_links.h"
#include "skills/hero_skill_ui.h"
#include "skills/plan_panel.h"
#include "skills/skill_page.h"
#include "skills/skill_templates.h"
#include "skills/talent_tree_model.h"
#include "village/equip_actions.h"
#include "village/equip_item_model.h"
#include "village/equipment_manager.h"
#include "village/scroll_model.h"
#include "village/spirit_reward_windows.h"
#include "village/spirits_controller.h"
#include "village/spirits_gacha.h"
#include "village/spirits_gacha_panel.h"
#include "village/village_links.h"
#include "village/village_shop.h"

namespace ashvale {
namespace {

using engine::GameObject;

template <typename T>
T* Manager(const char* name) {
    return GameObject::Create(name)->AddComponent<T>();
}

bool IsHome(const engine::Scene& scene) {
    return scene.name == Scenes::kHomeScene;
}

// The shell's windows and both scenes; the services start before the title page, as the
// managers of both scenes do.
Feature Shell() {
    return {.name = "shell",
            .registerTemplates = [] { ShellTemplates::Register(); },
            .install = [](engine::ConnectionBag&) { Scenes::Register(); },
            .sceneBuilt =
                [](const engine::Scene& scene) {
                    if (scene.name != Scenes::kFirstScene) return;
                    Manager<ServiceManager>("ServiceManager");
                    Manager<AnalyticsManager>("AnalyticsManager");
                }};
}

// The spirit draws reach the ads, the gacha-VIP pack, its promotion and the offers window.
void InstallSpiritsGacha() {
    SpiritsGachaController::SetLinks(
        {.showAd =
             [](const std::string& placement) {
                 if (AdsManager* ads = AdsManager::Instance()) ads->ShowAds(placement);
             },
         .vipPackBought =
             [] {
                 const PayPackData* pack = SubBonus::GachaVipData();
                 return pack && SubBonus::IsPaid(pack->Key());
             },
         .triggerPromotion = [](const std::string& key) { PrController::Trigger(key); },
         .closeOffers =
             [] {
                 if (SubBonusUi* offers = SubBonusUi::Instance()) offers->Close();
             }});
    SpiritsGachaController::Install();
}

// The offers window's tabs (the login calendar and the lucky spin through InstallBonusTabs)
// and the screens that open it: the battle page's shortcuts and the lose window's packs, the
// top bar's money tree and crystal shop, the gacha-VIP promotion armed by the click skills'
// draws; the exchange pays with the hero's checked spend.
void InstallOffers(engine::ConnectionBag& c) {
    SubBonusUi::RegisterPanel(OfferTab::CrystalShop,
                              [](kit::Box& panel) { (void)CrystalShopCtrl::Build(panel); });
    SubBonusUi::RegisterPanel(OfferTab::SpiritsGacha,
                              [](kit::Box& panel) { (void)SpiritsGacha::Build(panel); });
    SubBonusUi::RegisterPanel(OfferTab::Tree,
                              [](kit::Box& panel) { (void)MoneyTreeCtrl::Build(panel); });
    SubBonusUi::RegisterPanel(OfferTab::DailyPack,
                              [](kit::Box& panel) { (void)DailyPackCtrl::Build(panel); });
    SubBonusUi::RegisterPanel(OfferTab::Vip, [](kit::Box& panel) { (void)VipCtrl::Build(panel); });
    InstallBonusTabs();
    BattlePageUiController::openOffer = [](const std::string& tab, const std::string& entrance) {
        // The lose window's packs: the running limited offer, else the day's packs.
        if (tab == "Pack") {
            OpenPackWnd(entrance);
            return;
        }
        SubBonusUi::Open(OfferTabNamed(tab).value_or(OfferTab::CrystalShop), entrance);
    };
    TopBarUiController::openMoneyTree = [](const std::string& e) { SubBonusUi::OpenTree(e); };
    TopBarUiController::moneyTreeRemainGet = []() -> std::optional<std::int32_t> {
        if (MoneyTreeModel* m = MoneyTree::Model()) return m->RemainGet();
        return std::nullopt;
    };
    c += MoneyTree::onGotMoney.Connect([] {
        if (auto* bar = engine::FindObjectOfType<TopBarUiController>())
            bar->RefreshMoneyTreeBadge();
    });
    // The equipment page's no-gold prompt leads to the tree.
    EquipActions::openMoneyTree = [] { SubBonusUi::OpenTree("NoGold"); };
    LimitPackOffer::Install(c);
    TopBarUiController::openCrystalShop = [](const std::string& e) {
        SubBonusUi::OpenCrystalShop(e);
    };
    ClickDraws::promotionTrigger = [](const std::string& key) { PrController::Trigger(key); };
    PrController::showGachaVip = [] { SubBonusUi::OpenCrystalShop(); };
    ResExchange::spendCrystal = [](std::int32_t amount, const std::string& reason) {
        if (!Hero::Instance) throw NoRewardReceiverError("the hero is gone");
        return Hero::Instance->SpendCrystal(amount, reason);
    };
    InstallSpiritsGacha();
}

// The offers window over the main shell, under its modal layer (the reward popups show above
// it); a tap on the battle tab lets the gacha-VIP promotion show.
void BuildOffersWindow() {
    GameObject* ui = GameObject::Find("UI");
    if (!ui) return;
    SubBonusUi* offers = SubBonusUi::Build(ui->transform());
    LimitPackWnd* limit = LimitPackWnd::Build(ui->transform());
    if (engine::Transform* modal = ui->transform()->Find("Modal")) {
        offers->transform()->parent()->SetSiblingIndex(modal->GetSiblingIndex());
        limit->transform()->parent()->SetSiblingIndex(modal->GetSiblingIndex());
    }

    if (engine::Toggle* battle = BottomBar::Toggles[BottomBar::Battle].Get())
        (void)battle->onValueChanged.AddListener([](bool on) {
            if (on) PrController::IsShouldShow(PrController::kGachaVip);
        });
}

// The purchase registry, the purchase and ad managers in "Home", and the purchases still
// owed delivered when the game starts. (The hero registers itself as the receiver of rewards
// while it is the hero.)
Feature Economy() {
    return {.name = "economy",
            .registerTemplates =
                [] {
                    EconomyTemplates::Register();
                    RegisterAdSpriteTemplates();
                },
            .install =
                [](engine::ConnectionBag& c) {
                    c += GameManager::OnGameStart.Connect(
                        [] { PayManager::RestorePendingPurchases(); });
                    InstallOffers(c);
                    InstallFirstPayAndFund(c);
                },
            .sceneBuilt =
                [](const engine::Scene& scene) {
                    if (!IsHome(scene)) return;
                    SubBonus::Init();
                    Manager<PayManager>("PayManager");
                    Manager<AdsManager>("AdsManager");
                    // A card's flag goes off on the day it lapses.
                    Manager<VipDayWatch>("VipDayWatch");
                    BuildOffersWindow();
                    AddAdSprite();
                }};
}

// The hero as the offline bonus pays it; it holds nothing and reads the hero of the moment.
class OfflineBonusHeroLink final : public OfflineBonusHero {
  public:
    static OfflineBonusHero* Get() {
        static OfflineBonusHeroLink link;
        return Hero::Instance ? &link : nullptr;
    }
    std::int32_t Level() const override { return Hero::Instance->Level(); }
    float TalentValue(const std::string& key) const override {
        return Hero::Instance->GetTalentValue(key, 1, 0);
    }
    std::int32_t GoldWithOfflineBuff(std::int32_t x) const override {
        return Hero::Instance->GetGoldWithOfflineBuff(x);
    }
    std::int32_t ExpWithOfflineBuff(std::int32_t x) const override {
        return Hero::Instance->GetExpWithOfflineBuff(x);
    }
    std::int32_t SoulWithBuff(std::int32_t x) const override {
        return Hero::Instance->GetSoulWithBuff(x);
    }
    void AddGoldWithOfflineBuff(std::int32_t x) override {
        Hero::Instance->AddGoldWithOfflineBuff(x);
    }
    void AddExpWithOfflineBuff(std::int32_t x) override {
        Hero::Instance->AddExpWithOfflineBuff(x);
    }
    void AddSoulWithBuff(std::int32_t x, const std::string& reason) override {
        Hero::Instance->AddSoulWithBuff(x, reason);
    }
};

// The offline bonus at a continued start and at each return, paid to the hero, doubled by the
// ads, waiting while a purchase or an ad is on screen. The story panel in "Home" hears the
// stage entries and clears, the rebirth tutorial and the spirits' story.
void InstallStoryAndOfflineBonus() {
    GameStage::tryOfflineBonus = [] { OfflineBonusManager::TryObtainOfflineBonus(); };
    OfflineBonusLinks::hero = &OfflineBonusHeroLink::Get;
    OfflineBonusLinks::busy = [] { return PayManager::isPaying() || AdsManager::isShowingAd(); };
    OfflineBonusLinks::packOfflineExp = &SubBonus::OfflineExp;
    OfflineBonusLinks::packOfflineGold = &SubBonus::OfflineGold;
    OfflineBonusLinks::showAd = [](const std::string& p) { AdsManager::Instance()->ShowAds(p); };
    OfflineBonusLinks::listenAds = [](const engine::Object* owner,
                                      std::function<void(const std::string&)> h) {
        (void)AdsManager::Instance()->onAdsFinish.Connect(owner, std::move(h));
    };
}

void AddStoryPanel() {
    StoryPanelUiController* story = StoryPanelUiController::Create();
    engine::Ref<StoryPanelUiController> s(story);
    (void)LoopStage::OnEnter.Connect(story,
                                     [s](const std::string& id) { s->EnterStageAction(id); });
    (void)BaseStage::OnStageClearEverytime.Connect(
        story, [s](const std::string& id) { s->ClearStageAction(id); });
    (void)BottomBarToggleClick::OnBattlePageClick.Connect(story,
                                                          [s] { s->TutorialRebornAction(); });
    (void)LoopStage::OnSpiritStoryDue.Connect(story, [s] { s->TutorialSpiritAction(); });
}

// The statistics in "Home", fed by the areas above them; every save of the game takes the
// counters kept in memory.
Feature Progression() {
    return {.name = "progression",
            .registerTemplates =
                [] {
                    StoryPanelUiController::RegisterTemplates();
                    OfflineBonusPopup::RegisterTemplates();
                },
            .install =
                [](engine::ConnectionBag& c) {
                    c += GameManager::OnSave.Connect([] { StatsManager::StoreStats(); });
                    // The achievements and the quest chain: paid from the hero's wallet, their
                    // progress kept in memory until the game saves.
                    InstallProgressLinks();
                    c += GameManager::OnSave.Connect([] { AchievementManager::StoreProgress(); });
                    InstallStoryAndOfflineBonus();
                },
            .sceneBuilt =
                [](const engine::Scene& scene) {
                    if (!IsHome(scene)) return;
                    Manager<StatsManager>("StatsManager")->sources = &ConnectStatsSources;
                    // The achievements and the quest chain, fed by the areas above them.
                    Manager<AchievementManager>("AchievementManager")->sources =
                        &ConnectAchievementSources;
                    Manager<QuestsManager>("QuestsManager")->sources = &ConnectQuestSources;
                    AddStoryPanel();
                    AddBonusManagers(scene);
                }};
}

// The village's numbers in every stage event, after the skills' and before the wallet's.
void AddVillageAnalyticsValues(ServiceData& d) {
    const auto item = [&d](const char* kind, const EquipItemModel* equipped,
                           const EquipmentManager::ModelList& models) {
        const std::string name(kind);
        d.Set("current" + name, equipped ? equipped->Key() : std::string());
        d.Set("current" + name + "Lv", equipped ? equipped->Lv() : 0);
        d.Set("unlocked" + name + "Count", EquipmentManager::GetUnlockedCount(models));
    };
    item("Weapon", EquipmentManager::EquipedWeapon(), EquipmentManager::WeaponModels());
    item("Armor", EquipmentManager::EquipedArmor(), EquipmentManager::ArmorModels());
    item("Accessory", EquipmentManager::EquipedAccessory(), EquipmentManager::AccessoryModels());
    d.Set("unlockedScrollCount", ScrollManager::GetUnlockedCount());
    d.Set("unlockedSpiritCount", SpiritsController::UnlockedSpiritCount());
}

// The village receives the economy's spirit grants, reads the stage host's cleared set and
// hears its first clears and the talent tree's level-ups; the spirit collection loads in
// "Home" and the Village tab is the shop window. The hero fills its wallet link when it wakes.
Feature Village() {
    return {.name = "village",
            .install =
                [](engine::ConnectionBag& c) {
                    InstallSpiritReceivers();
                    // New spirits show in their reward windows before they join.
                    SpiritsController::SetPresenter([](SpiritRewardWindow which,
                                                       const std::vector<SpiritModel*>& models,
                                                       std::function<void()> closed) {
                        (void)SpiritRewardView::Present(which, models, std::move(closed));
                    });
                    VillageLinks::InstallStages(&BaseStage::IsStageCleared);
                    c += BaseStage::OnNewClearStage.Connect(
                        [](const std::string& id) { VillageLinks::OnNewClearStage(id); });
                    c += TalentTree::OnTalentLevelUp.Connect(
                        [](const std::string&) { VillageLinks::OnTalentLevelUp(); });
                    BaseStage::analyticsValuesSource = &AddVillageAnalyticsValues;
                    // The shop's tabs: the equipment, scroll and spirit pages.
                    ShopManager::Install(VillageShopContent());
                },
            .sceneBuilt =
                [](const engine::Scene& scene) {
                    if (IsHome(scene)) Manager<SpiritsController>("SpiritsController");
                }};
}

// The skill page, its build plans, awakening, the click skills and the battle panel's skill
// buttons; the skills of the hero's and the monsters' templates. The hero's reset (a rebirth, or a
// new game) empties the mastered skills and raises OnBattleIconsReset; the awakened abilities go
// with them.
Feature Skills() {
    return {.name = "skills",
            .registerTemplates =
                [] {
                    AwakeningTemplates::Register();
                    BuildPlanPanelTemplates::Register();
                    ClickDrawTemplates::Register();
                },
            .install =
                [](engine::ConnectionBag& c) {
                    SkillTemplates::Install();
                    SkillManager::Install();
                    BuildPlanLinks::Install();
                    ClickSkillLinks::Install();
                    HeroSkillBarView::Install();
                    c += Hero::OnBattleIconsReset.Connect([] { Awakening::ResetForRebirth(); });
                },
            .sceneBuilt =
                [](const engine::Scene& scene) {
                    if (IsHome(scene)) Manager<BuildPlanManager>("BuildPlanManager");
                }};
}

// The battlefield and its stages, the battle, map and status pages and the exception-stage
// windows.
Feature Battle() {
    return {.name = "battle",
            .registerTemplates =
                [] {
                    BattleScene::RegisterTemplates();
                    BattlePage::RegisterTemplates();
                    ExStageWindows::RegisterTemplates();
                },
            .install =
                [](engine::ConnectionBag&) {
                    BattleGameLink::Install();
                    BattlePages::Install();
                    StatusPage::Install();
                }};
}

// Whether a tap on a monster may open the compendium: the battle page shows and no window
// (on the modal layer or the back stack) lies over it.
bool CompendiumTapAllowed() {
    if (UiManager::CurrentActivePanel() != "Battle") return false;
    if (NavigationManager::Count() != 0) return false;
    const GameObject* dim = Modal::IsInitialized() ? Modal::Background() : nullptr;
    return !(dim && dim->activeInHierarchy());
}

// The compendium's areas and the monster lists of their stages, read from the tables when it
// first asks.
MonsterBookStore::StageGroupSource CompendiumStageGroups() {
    using Areas = std::vector<std::pair<std::string, std::vector<std::string>>>;
    return {
        .areas =
            [] {
                Areas areas;
                for (const AreaData& a : TableRegistry::Current().AreaDataArray())
                    areas.emplace_back(
                        a.Key(), std::vector<std::string>(a.Stages().begin(), a.Stages().end()));
                return areas;
            },
        .stage =
            [](const std::string& id) {
                const StageData* s = TableRegistry::Current().StageDataByKey().Find(id);
                if (!s) throw std::out_of_range("[MonsterBookStore] no stage '" + id + "'");
                std::vector<std::vector<std::string>> groups;
                for (const auto* g : {&s->MonsterGroup1(), &s->MonsterGroup2(), &s->MonsterGroup3(),
                                      &s->MonsterGroup4(), &s->BossGroup()})
                    groups.emplace_back(g->begin(), g->end());
                return groups;
            }};
}

// The book on its panel, its monster pictures put together from their rigs; a tap on a monster
// opens the compendium on it.
Feature Book() {
    return {.name = "book", .install = [](engine::ConnectionBag&) {
                BookManager::Install();
                MonsterBookStore::SetStageGroupSource(CompendiumStageGroups());
                BookLinks::monsterPicture = &MonsterPortrait::Build;
                BookLinks::currentStage = [] {
                    const GameObject* stage = StageManager::CurrentStage.Get();
                    return stage ? stage->name : std::string();
                };
                BookLinks::isAreaUnlocked = [](const std::string& area) {
                    return LoopStage::IsAreaUnlocked(area);
                };
                MonsterSprite::compendiumTapAllowed = &CompendiumTapAllowed;
                MonsterSprite::openCompendium = [](const std::string& key) {
                    Illustrations::OpenOn(key);
                };
            }};
}

}  // namespace

void InstallSpiritReceivers() {
    const auto grant = [](std::int32_t count, const std::string& dropKey) {
        SpiritsController::GrantRandomSpirits(count, dropKey);
    };
    RewardReceivers::grantRandomSpirits = grant;
    BonusPopUp::openSpiritPopUpWnd = grant;
}

std::vector<Feature> GameFeatures() {
    return {Shell(),  Economy(), Progression(), Village(),
            Skills(), Battle(),  Book(),        TutorialFeature(), RedPointFeature()};
}

}  // namespace ashvale
