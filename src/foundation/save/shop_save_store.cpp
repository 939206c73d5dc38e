/*
 * Maps shop state onto flat keys of the cached save file, with the shop name and any item, effect
 * or scroll number formatted into the key. Getters go through StoreRead, so a missing key gives
 * the default and a damaged value is replaced by it; setters write to the cached object. A getter
 * and its setter must build the same key and use the same stored type.
 */
#include "foundation/save/shop_save_store.h"

#include <fmt/format.h>

namespace ashvale {
namespace {
engine::SaveFile& D() {
    return SaveManager::data();
}
}  // namespace

std::map<std::string, bool> ShopSaveStore::PlayerShopTrace() {
    return StoreRead("PlayerShopTrace", std::map<std::string, bool>{});
}
void ShopSaveStore::SetPlayerShopTrace(const std::map<std::string, bool>& trace) {
    D().Save("PlayerShopTrace", trace);
}
std::int32_t ShopSaveStore::ShopLv(const std::string& shop) {
    return StoreRead(fmt::format("Shop/{}_lv", shop), 0);
}
void ShopSaveStore::SetShopLv(const std::string& shop, std::int32_t lv) {
    D().Save(fmt::format("Shop/{}_lv", shop), lv);
}
// The "" default selects the const char* overload of StoreRead, so the value is read as
// std::string, the type the setter stores.
std::string ShopSaveStore::UpgradeBeginTime(const std::string& shop) {
    return StoreRead(fmt::format("Shop/{}_upgradeBeginTime", shop), "");
}
void ShopSaveStore::SetUpgradeBeginTime(const std::string& shop, const std::string& time) {
    D().Save(fmt::format("Shop/{}_upgradeBeginTime", shop), time);
}
// The default is -1, so a shop with nothing stored stays distinct from one whose stored item is 0.
std::int32_t ShopSaveStore::CurrentItem(const std::string& shop) {
    return StoreRead(fmt::format("Shop/{}_currentItem", shop), -1);
}
void ShopSaveStore::SetCurrentItem(const std::string& shop, std::int32_t item) {
    D().Save(fmt::format("Shop/{}_currentItem", shop), item);
}
// For shop "Smith", item 2, effect 1 the key is "Shop/Smith_item_2_effect_1".
std::int32_t ShopSaveStore::ItemEffect(const std::string& shop, int item, int effect) {
    return StoreRead(fmt::format("Shop/{}_item_{}_effect_{}", shop, item, effect), 0);
}
void ShopSaveStore::SetItemEffect(const std::string& shop, int item, int effect,
                                  std::int32_t value) {
    D().Save(fmt::format("Shop/{}_item_{}_effect_{}", shop, item, effect), value);
}
std::int32_t ShopSaveStore::ScrollStatus(const std::string& shop, int scroll) {
    return StoreRead(fmt::format("Shop/{}_scroll_{}_status", shop, scroll), 0);
}
void ShopSaveStore::SetScrollStatus(const std::string& shop, int scroll, std::int32_t status) {
    D().Save(fmt::format("Shop/{}_scroll_{}_status", shop, scroll), status);
}
std::string ShopSaveStore::ScrollReadStartTime(const std::string& shop, int scroll) {
    return StoreRead(fmt::format("Shop/{}_scroll_{}_readStartTime", shop, scroll), "");
}
void ShopSaveStore::SetScrollReadStartTime(const std::string& shop, int scroll,
                                           const std::string& t) {
    D().Save(fmt::format("Shop/{}_scroll_{}_readStartTime", shop, scroll), t);
}

}  // namespace ashvale
