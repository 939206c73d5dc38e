#pragma once
// Typed access to the village shop keys of the save file. The record types (shop items,
// spirit entries) belong to the village code; any record declared with
// ASHVALE_SAVE_RECORD fits.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/save/save_manager.h"
#include "foundation/save/store_read.h"

namespace ashvale {

class ShopSaveStore {
  public:
    static constexpr const char* kSpiritInventoryKey = "Shop/SpiritInventory";

    template <typename Spirit>
    static void SaveSpirit(const std::vector<Spirit>& list) {
        SaveManager::data().Save(kSpiritInventoryKey, list);
    }
    // Drops the entries that no longer resolve to a definition and, when it dropped any,
    // stores the shorter list at once.
    template <typename Spirit>
    static std::vector<Spirit> LoadSpirit(const std::function<bool(const Spirit&)>& resolves) {
        auto list = StoreRead(kSpiritInventoryKey, std::vector<Spirit>{});
        auto dropped = std::erase_if(list, [&](const Spirit& s) { return !resolves(s); });
        if (dropped != 0) SaveSpirit(list);
        return list;
    }

    static std::string ShopItemKey(const std::string& key) { return "Shop/" + key; }
    template <typename Record>
    static void SaveShopItem(const std::string& key, const Record& record) {
        SaveManager::data().Save(ShopItemKey(key), record);
    }
    static bool HasShopItemKey(const std::string& key) {
        return SaveManager::data().KeyExists(ShopItemKey(key));
    }
    // All fields zero or false when absent.
    template <typename Record>
    static Record LoadShopItem(const std::string& key) {
        return StoreRead(ShopItemKey(key), Record{});
    }

    static std::map<std::string, bool> PlayerShopTrace();
    static void SetPlayerShopTrace(const std::map<std::string, bool>& trace);
    static std::int32_t ShopLv(const std::string& shop);
    static void SetShopLv(const std::string& shop, std::int32_t lv);
    static std::string UpgradeBeginTime(const std::string& shop);
    static void SetUpgradeBeginTime(const std::string& shop, const std::string& time);
    static std::int32_t CurrentItem(const std::string& shop);  // -1 when absent
    static void SetCurrentItem(const std::string& shop, std::int32_t item);
    static std::int32_t ItemEffect(const std::string& shop, int item, int effect);
    static void SetItemEffect(const std::string& shop, int item, int effect, std::int32_t value);
    static std::int32_t ScrollStatus(const std::string& shop, int scroll);
    static void SetScrollStatus(const std::string& shop, int scroll, std::int32_t status);
    static std::string ScrollReadStartTime(const std::string& shop, int scroll);
    static void SetScrollReadStartTime(const std::string& shop, int scroll, const std::string& t);
};

}  // namespace ashvale
