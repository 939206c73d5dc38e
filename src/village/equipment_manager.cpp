/*
 * Builds the equipment models on demand and answers questions about them from one static state.
 * The per-kind list getters call Build first, and nearly every other query goes through those
 * getters, so callers need no setup beyond published tables; GetModels and IsBuilt read the state
 * as it stands. Models report changes by moving a shared counter, which the new-mark caches
 * compare to decide whether a kept answer still holds. Finished ads are passed on to each model.
 * Equipping goes through Equip, which keeps a single equipped item per kind.
 */
#include "village/equipment_manager.h"

#include <algorithm>

#include "engine/static_state.h"
#include "foundation/config/table_registry.h"
#include "village/village_links.h"

namespace ashvale {

namespace {
// The owned list holds the models, and the other lists are plain pointers into it. Holding them by
// unique_ptr keeps those addresses fixed while the vector grows.
struct State {
    bool built = false;
    std::vector<std::unique_ptr<EquipItemModel>> owned;
    EquipmentManager::ModelList all, weapons, armours, accessories;
    engine::ConnectionBag adListeners;
    // Moved by the models' new marks and running upgrades (and by building them).
    std::uint64_t markChanges = 0;
    // The three caches share one counter, so a change to a weapon also makes the armour and
    // accessory answers stale.
    NewMarkCache<EquipItemModel> newWeapons, newArmours, newAccessories;
};
State& S() {
    static State s;
    return s;
}
// Replaces the whole state, which clears built, so the next reader builds again from the tables.
// Model pointers obtained before a reset must not be used after it.
const engine::StaticReset reset{"EquipmentManager", [] { S() = State{}; }};

bool IsEquipmentKind(ItemType t) {
    return t == ItemType::Weapon || t == ItemType::Armor || t == ItemType::Accessory;
}

// Without published tables it returns with built still false, so a later read tries again. The
// flag is set before any model is created, so a call back into the manager during construction
// returns at once and does not build twice.
void Build() {
    auto& s = S();
    if (s.built || !TableRegistry::IsPublished()) return;
    s.built = true;
    for (const auto& row : TableRegistry::Current().ItemDataArray()) {
        if (!IsEquipmentKind(row.ITEMTYPE())) continue;
        s.owned.push_back(std::make_unique<EquipItemModel>(row.Key()));
    }
    // Makes answers kept before the build stale. A new-mark question asked without tables is
    // answered from an empty list at count 0; after the build the count is at least 1, so it is
    // worked out afresh.
    ++s.markChanges;
    for (auto& m : s.owned) {
        EquipItemModel* model = m.get();
        model->NotifyChangesTo(&s.markChanges);
        s.all.push_back(model);
        switch (model->ItemType()) {
            case ItemType::Weapon:
                s.weapons.push_back(model);
                break;
            case ItemType::Armor:
                s.armours.push_back(model);
                break;
            // The filter above lets three kinds through, so what remains here is an accessory. A
            // kind added to IsEquipmentKind needs its own case, or it lands in this list.
            default:
                s.accessories.push_back(model);
                break;
        }
        // Each model hears of every finished ad and gets the placement to judge for itself. The
        // lambda holds a bare pointer, so the connections are kept in the same state as the
        // models.
        s.adListeners += VillageLinks::OnAdsFinish.Connect(
            [model](const std::string& placement) { model->AdsUpgrade(placement); });
    }
}

EquipItemModel* FirstEquipped(const EquipmentManager::ModelList& models) {
    for (auto* m : models) {
        if (m->IsEquiped()) return m;
    }
    return nullptr;
}

std::int32_t MaxLvOf(const EquipmentManager::ModelList& models) {
    std::int32_t best = 0;
    for (auto* m : models) best = std::max(best, m->Lv());
    return best;
}

bool AnyUpgrading(const EquipmentManager::ModelList& models) {
    return std::any_of(models.begin(), models.end(), [](auto* m) { return m->IsUpgrading(); });
}

}  // namespace

EquipmentManager& EquipmentManager::Instance() {
    static EquipmentManager instance;
    return instance;
}

EquipItemModel* EquipmentManager::GetModels(const std::string& key) const {
    for (auto* m : S().all) {
        if (m->Key() == key) return m;
    }
    return nullptr;
}

const EquipmentManager::ModelList& EquipmentManager::Models() {
    Build();
    return S().all;
}
bool EquipmentManager::IsBuilt() {
    return S().built;
}
const EquipmentManager::ModelList& EquipmentManager::WeaponModels() {
    Build();
    return S().weapons;
}
const EquipmentManager::ModelList& EquipmentManager::ArmorModels() {
    Build();
    return S().armours;
}
const EquipmentManager::ModelList& EquipmentManager::AccessoryModels() {
    Build();
    return S().accessories;
}
// Other kinds get a shared empty list, so the returned reference is valid for any argument and
// loops over it do nothing.
const EquipmentManager::ModelList& EquipmentManager::ModelsOf(ItemType kind) {
    static const ModelList none;
    switch (kind) {
        case ItemType::Weapon:
            return WeaponModels();
        case ItemType::Armor:
            return ArmorModels();
        case ItemType::Accessory:
            return AccessoryModels();
        default:
            return none;
    }
}

EquipItemModel* EquipmentManager::EquipedWeapon() {
    return FirstEquipped(WeaponModels());
}
EquipItemModel* EquipmentManager::EquipedArmor() {
    return FirstEquipped(ArmorModels());
}
EquipItemModel* EquipmentManager::EquipedAccessory() {
    return FirstEquipped(AccessoryModels());
}
EquipItemModel* EquipmentManager::EquipedModel(ItemType kind) {
    return IsEquipmentKind(kind) ? FirstEquipped(ModelsOf(kind)) : nullptr;
}

// The null test is needed because a kind with nothing equipped yields nullptr, which would
// otherwise compare equal to a null model.
bool EquipmentManager::IsEquipedItem(const EquipItemModel* model) {
    return model != nullptr &&
           (model == EquipedWeapon() || model == EquipedArmor() || model == EquipedAccessory());
}

// Unlocked here means a level above 0, not the opposite of IsLock(). An item that may be made but
// is still at level 0 is not counted.
std::int32_t EquipmentManager::GetUnlockedCount(const ModelList& models) {
    return static_cast<std::int32_t>(
        std::count_if(models.begin(), models.end(), [](auto* m) { return m->Lv() > 0; }));
}
std::int32_t EquipmentManager::WeaponMaxLv() {
    return MaxLvOf(WeaponModels());
}
std::int32_t EquipmentManager::ArmorMaxLv() {
    return MaxLvOf(ArmorModels());
}
std::int32_t EquipmentManager::AccessoryMaxLv() {
    return MaxLvOf(AccessoryModels());
}

// The loop also unequips the model being equipped, so it must run before model.Equip(). The power
// update comes last, so that it sees the final equipment.
void EquipmentManager::Equip(EquipItemModel& model) {
    for (auto* m : ModelsOf(model.ItemType())) m->Unequip();
    model.Equip();
    VillageLinks::UpdateHighestPowerInHistory();
}

// Compares the cost with a single balance, crystals or gold as the item asks, and spends nothing.
// An exact match is enough: a cost of 100 passes with 100 and fails with 99.
bool EquipmentManager::CanUpgrade(EquipItemModel& model) {
    if (model.IsLock() || model.IsUpgrading() || model.Lv() == model.MaxLv()) return false;
    const std::int32_t balance =
        model.UgCostCrystal() ? VillageLinks::Crystal() : VillageLinks::Gold();
    return balance >= model.UgCost();
}
bool EquipmentManager::IsEquipCanUpgrade(EquipItemModel* model) {
    return model != nullptr && CanUpgrade(*model);
}
bool EquipmentManager::IsCurrentWeaponCanUpgrade() {
    return IsEquipCanUpgrade(EquipedWeapon());
}
bool EquipmentManager::IsCurrentArmorCanUpgrade() {
    return IsEquipCanUpgrade(EquipedArmor());
}
bool EquipmentManager::IsCurrentAccessoryCanUpgrade() {
    return IsEquipCanUpgrade(EquipedAccessory());
}
bool EquipmentManager::IsAnyCanUpgrade(const ModelList& models) {
    return std::any_of(models.begin(), models.end(), [](auto* m) { return CanUpgrade(*m); });
}
bool EquipmentManager::HasWeaponCanUpgrade() {
    return IsAnyCanUpgrade(WeaponModels());
}
bool EquipmentManager::HasArmorCanUpgrade() {
    return IsAnyCanUpgrade(ArmorModels());
}
bool EquipmentManager::HasAccessoryCanUpgrade() {
    return IsAnyCanUpgrade(AccessoryModels());
}
bool EquipmentManager::HasEquipCanUpgrade() {
    return HasWeaponCanUpgrade() || HasAccessoryCanUpgrade() || HasArmorCanUpgrade();
}
bool EquipmentManager::HasUpdateWeapon() {
    return AnyUpgrading(WeaponModels());
}
bool EquipmentManager::HasUpdateArmor() {
    return AnyUpgrading(ArmorModels());
}
bool EquipmentManager::HasUpdateAccess() {
    return AnyUpgrading(AccessoryModels());
}
// The list is fetched in its own statement because that may build the models and move the counter.
// Inside one call the order of the two arguments would be open, and the count could be read before
// the build.
bool EquipmentManager::HasWeaponSomethingNew() {
    const ModelList& models = WeaponModels();
    return S().newWeapons.Any(models, S().markChanges);
}
bool EquipmentManager::HasArmorSomethingNew() {
    const ModelList& models = ArmorModels();
    return S().newArmours.Any(models, S().markChanges);
}
bool EquipmentManager::HasAccessorySomethingNew() {
    const ModelList& models = AccessoryModels();
    return S().newAccessories.Any(models, S().markChanges);
}

// Runs through all the lists without stopping at the first hit, since marking is part of the job
// and an early return would leave later items unmarked. It sets marks but clears none.
bool EquipmentManager::IsSomethingNewAnyCanUpgrade() {
    bool any = false;
    for (const ModelList* list : {&WeaponModels(), &ArmorModels(), &AccessoryModels()}) {
        for (auto* m : *list) {
            if (m->Lv() == 0 && CanUpgrade(*m)) {
                m->SetSomethingNew(true);
                any = true;
            }
        }
    }
    return any;
}

namespace {
template <typename F>
void ForDeveloperOrder(F&& f) {
    for (const auto* list :
         {&EquipmentManager::WeaponModels(), &EquipmentManager::AccessoryModels(),
          &EquipmentManager::ArmorModels()}) {
        for (auto* m : *list) f(*m);
    }
}
}  // namespace

void EquipmentManager::UnlockAllItem() {
    ForDeveloperOrder([](EquipItemModel& m) { m.CheatUnlock(); });
}
// Calls LvUp directly, with no CanUpgrade test and no payment here.
void EquipmentManager::LvUpAllItem() {
    ForDeveloperOrder([](EquipItemModel& m) { m.LvUp(); });
}
void EquipmentManager::MaxAllItem() {
    ForDeveloperOrder([](EquipItemModel& m) { m.CheatLvMax(); });
}

}  // namespace ashvale
