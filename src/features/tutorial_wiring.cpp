// The tutorial in the running game: what its steps read of the hero, the stages, the village
// and the pages, step 12's gift paid to the hero, and the controls its guides point at and its
// covers lie over, found in the built pages.
#include "features/tutorial_wiring.h"

#include <memory>
#include <utility>

#include "battle/base_stage.h"
#include "battle/battle_page.h"
#include "battle/hero.h"
#include "battle/map_page.h"
#include "battle/status_page.h"
#include "engine/core/game_object.h"
#include "engine/ui/widgets.h"
#include "foundation/game/game_manager.h"
#include "foundation/screens/main_shell.h"
#include "foundation/screens/scenes.h"
#include "progression/book_manager.h"
#include "progression/tutorial_manager.h"
#include "skills/click_page.h"
#include "skills/plan_panel.h"
#include "skills/skill_page.h"
#include "village/equip_item_model.h"
#include "village/equip_page.h"
#include "village/equipment_manager.h"
#include "village/spirit_link_window.h"
#include "village/upgrade_window.h"
#include "village/village_shop.h"

namespace ashvale {
namespace {

using engine::GameObject;
using Found = TutorialControls::Found;

GameObject* Tab(int child) {
    engine::Toggle* t = BottomBar::Toggles[static_cast<std::size_t>(child)].Get();
    return t ? t->gameObject() : nullptr;
}

template <typename T>
GameObject* ObjectOf(const engine::Ref<T>& r) {
    return r ? r->gameObject() : nullptr;
}

// A page's controller, found by a walk over the world and kept while it lives: a waiting step
// asks for it every frame, and the walk visits every object.
template <typename T>
class Kept {
  public:
    T* Get() {
        if (!ref_) ref_ = engine::Ref<T>(engine::FindObjectOfType<T>(true));
        return ref_.Get();
    }

  private:
    engine::Ref<T> ref_;
};

// The controllers the steps read, shared by the controls and the world of one tutorial.
struct Pages {
    Kept<ShopManager> shop;
    Kept<StatusManager> status;
};

bool ActiveWindow(const engine::Component* c) {
    return c && c->gameObject()->activeInHierarchy();
}

// A lock set's control group. Null while its page is not built yet; no value for a name this
// build does not know.
Found SetRoot(Pages& pages, const std::string& set) {
    if (set == "grow") return Tab(BottomBar::Skill);
    if (set == "map") return Tab(BottomBar::Map);
    if (set == "shop") return Tab(BottomBar::Village);
    if (set == "scroll" || set == "spirit") {
        ShopManager* shop = pages.shop.Get();
        if (!shop) return nullptr;
        return ObjectOf(shop->toggles[static_cast<std::size_t>(
            set == "scroll" ? ItemType::Scroll : ItemType::Spirit)]);
    }
    SkillManager* skills = SkillManager::Instance.Get();
    if (set == "talent") return skills ? ObjectOf(skills->talentToggle) : nullptr;
    if (set == "click") return skills ? ObjectOf(skills->clickToggle) : nullptr;
    if (set == "buildPlan") return skills ? ObjectOf(skills->buildPlanButton) : nullptr;
    if (set == "reborn") {
        StatusManager* status = pages.status.Get();
        return status ? ObjectOf(status->rebornWndBtn) : nullptr;
    }
    if (set == "equipConnect") {
        auto* equip = engine::FindObjectOfType<VillageEquipUiView>(true);
        return equip ? ObjectOf(equip->connectButton) : nullptr;
    }
    if (set == "clickBtn") {
        // The free draw on the click page (with its label), what a new player can press.
        auto* click = engine::FindObjectOfType<ClickSkillUiControllers>(true);
        if (!click || !click->freeDrawBtn) return nullptr;
        engine::Transform* column = click->freeDrawBtn->transform()->parent();
        return column ? column->gameObject() : click->freeDrawBtn->gameObject();
    }
    return std::nullopt;
}

Found Target(Pages& pages, TutorialTarget t) {
    switch (t) {
        case TutorialTarget::StatusTab: return Tab(BottomBar::Status);
        case TutorialTarget::SkillIcon: {
            SkillManager* skills = SkillManager::Instance.Get();
            if (!skills || !skills->battleSkillContent) return nullptr;
            engine::Transform* icon = skills->battleSkillContent->Find("soul-atk");
            return icon ? icon->gameObject() : nullptr;
        }
        case TutorialTarget::EquipUpBtn: {
            auto* equip = engine::FindObjectOfType<VillageEquipUiView>(true);
            return equip ? ObjectOf(equip->upgradeButton) : nullptr;
        }
        case TutorialTarget::RefreshBtn: {
            StatusManager* status = pages.status.Get();
            return status ? ObjectOf(status->refreshBtn) : nullptr;
        }
        case TutorialTarget::AreaContent: {
            Map* map = Map::Instance.Get();
            return map ? map->areaContent.Get() : nullptr;
        }
        case TutorialTarget::BattleUpper: {
            auto* battle = engine::FindObjectOfType<BattlePageUiController>(true);
            if (!battle) return nullptr;
            engine::Transform* field = battle->transform()->Find("Field");
            return field ? field->gameObject() : battle->gameObject();
        }
        case TutorialTarget::BookUpper: {
            // The book's upper part is its row of tabs (the achievements among them), built
            // the first time the book opens.
            auto* book = engine::FindObjectOfType<BookManager>(true);
            if (!book || !book->toggles[0]) return nullptr;
            engine::Transform* row = book->toggles[0]->transform()->parent();
            return row ? row->gameObject() : nullptr;
        }
        case TutorialTarget::Set:
            break;
    }
    return std::nullopt;  // a set's control is found by its name
}

class GameTutorialWorld final : public TutorialWorld {
  public:
    explicit GameTutorialWorld(std::shared_ptr<Pages> pages) : pages_(std::move(pages)) {}
    int HeroLevel() const override { return Hero::Instance ? Hero::Instance->Level() : 0; }
    float TalentLevel() const override {
        return Hero::Instance ? Hero::Instance->GetTalentValue("tl-level", 1, 0) : 0;
    }
    bool StageCleared(const std::string& id) const override {
        return BaseStage::IsStageCleared(id);
    }
    std::string CurrentStage() const override { return BaseStage::CurrentStageId(); }
    bool AnyItemUpgraded() const override {
        for (const EquipItemModel* m : EquipmentManager::Models())
            if (m && m->Lv() > 0) return true;
        return false;
    }
    bool TabOn(const std::string& name) const override {
        // The bottom bar's tabs are its toggles (asked every frame a step waits on one).
        static constexpr std::pair<const char*, int> kTabs[] = {
            {"status", BottomBar::Status}, {"battle", BottomBar::Battle},
            {"book", BottomBar::Book},     {"grow", BottomBar::Skill},
            {"map", BottomBar::Map},       {"shop", BottomBar::Village}};
        engine::Toggle* toggle = nullptr;
        bool tab = false;
        for (const auto& [tabName, child] : kTabs)
            if (name == tabName) {
                toggle = BottomBar::Toggles[static_cast<std::size_t>(child)].Get();
                tab = true;
            }
        if (!tab) {
            GameObject* go = SetRoot(*pages_, name).value_or(nullptr);
            toggle = go ? go->GetComponent<engine::Toggle>() : nullptr;
        }
        return toggle && toggle->isOn();
    }
    bool WindowOpen(TutorialWindow w) const override {
        switch (w) {
            case TutorialWindow::Upgrade:
                return ActiveWindow(engine::FindObjectOfType<UpgradeWindow>());
            case TutorialWindow::SpiritLink:
                return ActiveWindow(engine::FindObjectOfType<SpiritConnectUiView>());
            case TutorialWindow::BuildPlan:
                return ActiveWindow(engine::FindObjectOfType<MainPanelController>());
            case TutorialWindow::Rebirth: {
                StatusManager* status = pages_->status.Get();
                return status && status->rebornWindow && status->rebornWindow->activeInHierarchy();
            }
        }
        return false;
    }
    void GrantGift() override {
        if (!Hero::Instance) return;
        Hero::Instance->AddSoul(TutorialSteps::kGiftSoul, TutorialSteps::kGiftReason);
        (void)Hero::Instance->UpgradeTalentLv("tl-leaf-max");
        Hero::Instance->AddLeaf(TutorialSteps::kGiftLeaf, TutorialSteps::kGiftReason);
    }

  private:
    std::shared_ptr<Pages> pages_;
};

void AddTutorial() {
    auto* m = GameObject::Create("TutorialsManager")->AddComponent<TutorialsManager>();
    auto pages = std::make_shared<Pages>();
    m->world = std::make_shared<GameTutorialWorld>(pages);
    m->controls = {[pages](const std::string& set) { return SetRoot(*pages, set); },
                   [pages](TutorialTarget t) { return Target(*pages, t); }};
    if (GameManager::IsGameStarted) m->StartTur();
}

}  // namespace

Feature TutorialFeature() {
    return {.name = "tutorial",
            .registerTemplates = [] { TutorialsManager::RegisterTemplates(); },
            .install =
                [](engine::ConnectionBag& c) {
                    // The watcher starts once the main pages are built and the game has begun.
                    c += GameManager::OnGameStart.Connect([] {
                        if (TutorialsManager::Instance) TutorialsManager::Instance->StartTur();
                    });
                },
            .sceneBuilt =
                [](const engine::Scene& scene) {
                    if (scene.name == Scenes::kHomeScene) AddTutorial();
                }};
}

}  // namespace ashvale
