// The red points in the running game: the controls that carry the badges, found in the built
// pages, what the rules read of the hero, the stages, the village and the skills, and the
// events of those parts that light the badges.
#include "features/red_point_wiring.h"

#include "battle/base_stage.h"
#include "battle/battle_page.h"
#include "battle/exception_stages.h"
#include "battle/hero.h"
#include "battle/loop_stage.h"
#include "battle/stage_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/widgets.h"
#include "foundation/game/game_manager.h"
#include "foundation/screens/main_shell.h"
#include "foundation/screens/scenes.h"
#include "progression/book_manager.h"
#include "progression/red_points.h"
#include "skills/click_skill.h"
#include "skills/skill_page.h"
#include "village/equipment_manager.h"
#include "village/scroll_model.h"
#include "village/spirits_controller.h"
#include "village/village_shop.h"

namespace ashvale {
namespace {

using engine::GameObject;
using T = RedPointTarget;
using Found = std::optional<GameObject*>;

// Turns an empty reference into a null object instead of reaching through it, so the lookups below
// can pass on a control that isn't there.
template <typename C>
GameObject* ObjectOf(const engine::Ref<C>& r) {
    return r ? r->gameObject() : nullptr;
}

GameObject* Tab(int child) {
    return ObjectOf(BottomBar::Toggles[static_cast<std::size_t>(child)]);
}

// Searches for the shop on each call, so it gives null until one exists and picks up one built
// later. The kind's enum value is the index, which ties the order of the shop's toggles to
// ItemType.
GameObject* ShopTab(ItemType kind) {
    auto* shop = engine::FindObjectOfType<ShopManager>(true);
    return shop ? ObjectOf(shop->toggles[static_cast<std::size_t>(kind)]) : nullptr;
}

GameObject* BookTab(BookManager::Tab tab) {
    auto* book = engine::FindObjectOfType<BookManager>(true);
    return book ? ObjectOf(book->toggles[static_cast<std::size_t>(tab)]) : nullptr;
}

// Takes a pointer to a member, so one null check on the skill page serves its three toggles;
// &SkillManager::talentToggle, for example, reads that toggle of the current instance.
GameObject* SkillTab(engine::Ref<engine::Toggle> SkillManager::*toggle) {
    SkillManager* skills = SkillManager::Instance.Get();
    return skills ? ObjectOf(skills->*toggle) : nullptr;
}

// Holds no state of its own: the questions are passed to the game's classes when asked, so an
// answer is as fresh as theirs.
class GameRedPointWorld final : public RedPointWorld {
  public:
    // Two kinds of nothing can come back: an optional holding null says the target has a control
    // that can't be found now, such as a shop tab before the shop exists, while nullopt says this
    // world offers no control for the target at all.
    Found Aim(T t) const override {
        switch (t) {
            case T::skill:
                return Tab(BottomBar::Skill);
            case T::battle:
                return Tab(BottomBar::Battle);
            case T::village:
                return Tab(BottomBar::Village);
            case T::book:
                return Tab(BottomBar::Book);
            case T::map:
                return Tab(BottomBar::Map);
            case T::weapon:
                return ShopTab(ItemType::Weapon);
            case T::armor:
                return ShopTab(ItemType::Armor);
            case T::accessory:
                return ShopTab(ItemType::Accessory);
            case T::scroll:
                return ShopTab(ItemType::Scroll);
            case T::spirit:
                return ShopTab(ItemType::Spirit);
            case T::illustration:
                return BookTab(BookManager::Illustration);
            case T::achievement:
                return BookTab(BookManager::Achievement);
            case T::diary:
                return BookTab(BookManager::Diary);
            case T::skillTag:
                return SkillTab(&SkillManager::skillToggle);
            case T::talentTag:
                return SkillTab(&SkillManager::talentToggle);
            case T::clickTag:
                return SkillTab(&SkillManager::clickToggle);
            case T::mail:
                break;  // the mail button keeps its own badge, and no rule lights this one
        }
        return std::nullopt;
    }
    std::string CurrentStageId() const override { return BaseStage::CurrentStageId(); }
    bool StageCleared(const std::string& id) const override {
        return BaseStage::IsStageCleared(id);
    }
    // Only the four shop tabs below have an answer here. The spirit tab falls to false; a new
    // spirit reaches the manager through the OnNewSpirit event instead.
    bool HasSomethingNew(T tab) const override {
        switch (tab) {
            case T::weapon:
                return EquipmentManager::HasWeaponSomethingNew();
            case T::armor:
                return EquipmentManager::HasArmorSomethingNew();
            case T::accessory:
                return EquipmentManager::HasAccessorySomethingNew();
            case T::scroll:
                return ScrollManager::HasSomethingNew();
            default:
                return false;
        }
    }
    // Both must hold: a rank that could be unlocked doesn't count while the click skill itself is
    // locked.
    bool ClickRankCanUnlock() const override {
        return ClickSkillController::IsAnyRankCanUnlock() && ClickSkillController::IsUnlocked();
    }
    bool AnyTalentCanLearn() const override { return SkillManager::IsAnyTalentCanLearn(); }
    bool AnyNewItemCanUpgrade() const override {
        return EquipmentManager::IsSomethingNewAnyCanUpgrade();
    }
    // No hero counts as no points, so this can be asked before one exists.
    bool HasSkillPoints() const override { return Hero::Instance && Hero::Instance->Skp() > 0; }
    bool AnyScrollCanUpgrade() const override { return ScrollManager::IsAnyCanUpgrade(); }
    bool CurrentCanUpgrade(T tab) const override {
        switch (tab) {
            case T::weapon:
                return EquipmentManager::IsCurrentWeaponCanUpgrade();
            case T::armor:
                return EquipmentManager::IsCurrentArmorCanUpgrade();
            case T::accessory:
                return EquipmentManager::IsCurrentAccessoryCanUpgrade();
            default:
                return false;
        }
    }
    bool AnyStageNeverGo() const override { return StageManager::IsAnyStageNeverGo(); }
};

// The hero's best-power event, once the hero of the game exists.
void FollowHero(RedPointManager* m) {
    // Called both when the manager is built and when the game starts, so either side may still be
    // missing; then nothing is connected.
    if (!m || !Hero::Instance) return;
    // This event is reached through the hero object, not the class, so it can't be connected along
    // with the static ones before a hero exists.
    m->Keep(Hero::Instance->OnHighestPowerUpdate.Connect(m, [m] { m->OnHighestPowerUpdate(); }));
}

void AddRedPoints() {
    auto* m = GameObject::Create("RedPointManager")->AddComponent<RedPointManager>();
    // The world is set before the first connection, so a handler finds it when an event fires.
    m->world = std::make_shared<GameRedPointWorld>();
    m->Keep(Hero::OnLevelUp.Connect(m, [m] { m->OnLevelUp(); }));
    m->Keep(LoopStage::OnBossReady.Connect(m, [m] { m->OnBossReady(); }));
    m->Keep(
        BaseStage::OnRedPoint.Connect(m, [m](const std::string& id) { m->OnBossGroupBeaten(id); }));
    m->Keep(ExStage::OnExStageAppear.Connect(m, [m](ExStage::Progress&) { m->OnExStageAppear(); }));
    m->Keep(SpiritsController::OnNewSpirit.Connect(m, [m] { m->OnNewSpirit(); }));
    m->Keep(ShopManager::OnEnableTabRed.Connect(m, [m] { m->OnShopTabEnabled(); }));
    m->Keep(BaseStage::OnNewClearStage.Connect(
        m, [m](const std::string& id) { m->OnNewClearStage(id); }));
    // When the game is already running as the scene is built, the OnGameStart listener has missed
    // that start, so the hero is connected here.
    if (GameManager::IsGameStarted) FollowHero(m);
}

}  // namespace

// The start listener goes into the feature's bag and looks the manager up only when the event
// fires, so it can be installed before any manager exists. The manager is made when the home scene
// is built; other scenes add none.
Feature RedPointFeature() {
    return {.name = "redPoints",
            .install =
                [](engine::ConnectionBag& c) {
                    c += GameManager::OnGameStart.Connect(
                        [] { FollowHero(RedPointManager::Instance.Get()); });
                },
            .sceneBuilt =
                [](const engine::Scene& scene) {
                    if (scene.name == Scenes::kHomeScene) AddRedPoints();
                }};
}

}  // namespace ashvale
