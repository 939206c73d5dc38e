#pragma once
// What the spirit tests write to the save and read back: an item's stored record, the
// collection and the equipment loaded from the save, and the models by key.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/save/save_manager.h"
#include "village/equip_item_model.h"
#include "village/equipment_manager.h"
#include "village/spirit_model.h"
#include "village/spirits_controller.h"

namespace ashvale::testing {

struct SpiritStore {
    // An item stored at `lv` with its three slot values, linked to `spirit` when given.
    static void StoreItem(const std::string& key, int lv, std::vector<std::int32_t> efs,
                          const std::string& spirit = "") {
        EquipItemRecord r;
        r.key = key;
        r.lv = lv;
        r.efs = std::move(efs);
        r.spiritKey = spirit;
        SaveManager::data().Save(key, r);
    }
    static void Load() {
        SpiritsController::LoadModels();
        EquipmentManager::Models();
    }
    static SpiritModel& Spirit(const std::string& key) { return *SpiritsController::GetModel(key); }
    static EquipItemModel& Item(const std::string& key) {
        return *EquipmentManager::Instance().GetModels(key);
    }
    static bool Stored(const std::string& key) {
        return SaveManager::data().KeyExists(SpiritModel::kSaveKeyPrefix + key);
    }
};

}  // namespace ashvale::testing
