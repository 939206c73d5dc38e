#pragma once
// Owns the equipment item models: builds them once from the item table (on the first read of
// Models), keeps them by kind, knows which item of each kind is equipped, equips an item, and
// answers what the badges, statistics, tutorials, shopkeeper, spirit views, battle and
// developer tools ask about equipment. The state is static; Instance() carries none and
// serves the callers that go through an object.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/enums.h"
#include "village/equip_item_model.h"

namespace ashvale {

class EquipmentManager {
  public:
    using ModelList = std::vector<EquipItemModel*>;

    static EquipmentManager& Instance();
    // The model with that key, or none; none also before the models are built.
    EquipItemModel* GetModels(const std::string& key) const;

    // Every model (weapons, armours and accessories, in table order); the first read builds
    // them and connects each one's ad speed-up. Empty while no tables are published.
    static const ModelList& Models();
    static bool IsBuilt();
    static const ModelList& WeaponModels();
    static const ModelList& ArmorModels();
    static const ModelList& AccessoryModels();
    static const ModelList& ModelsOf(ItemType kind);

    // The first model of the kind marked equipped (table order), or none.
    static EquipItemModel* EquipedWeapon();
    static EquipItemModel* EquipedArmor();
    static EquipItemModel* EquipedAccessory();
    static EquipItemModel* EquipedModel(ItemType kind);
    static bool IsEquipedItem(const EquipItemModel* model);
    static std::int32_t GetUnlockedCount(const ModelList& models);
    static std::int32_t WeaponMaxLv();
    static std::int32_t ArmorMaxLv();
    static std::int32_t AccessoryMaxLv();

    // Unequips every model of the kind, equips this one, then updates the hero's highest
    // power. The hero's EquipItem calls it and raises its power-up event afterwards.
    static void Equip(EquipItemModel& model);

    static bool CanUpgrade(EquipItemModel& model);
    static bool IsEquipCanUpgrade(EquipItemModel* model);
    static bool IsCurrentWeaponCanUpgrade();
    static bool IsCurrentArmorCanUpgrade();
    static bool IsCurrentAccessoryCanUpgrade();
    static bool IsAnyCanUpgrade(const ModelList& models);
    static bool HasWeaponCanUpgrade();
    static bool HasArmorCanUpgrade();
    static bool HasAccessoryCanUpgrade();
    static bool HasEquipCanUpgrade();
    static bool HasUpdateWeapon();
    static bool HasUpdateArmor();
    static bool HasUpdateAccess();
    static bool HasWeaponSomethingNew();
    static bool HasArmorSomethingNew();
    static bool HasAccessorySomethingNew();
    // Marks every unmade, unlocked, affordable item new (in memory); whether any was found.
    static bool IsSomethingNewAnyCanUpgrade();

    // Developer tools, over the weapons, then the accessories, then the armours.
    static void UnlockAllItem();
    static void LvUpAllItem();
    static void MaxAllItem();
};

}  // namespace ashvale
