#include "foundation/save/store_read.h"

#include <set>

#include "engine/log.h"
#include "engine/static_state.h"

namespace ashvale::detail {
namespace {
std::set<std::string, std::less<>>& Warned() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}
const engine::StaticReset reset{"StoreRead", [] { Warned().clear(); }};
}  // namespace

void WarnDamagedValue(std::string_view key, const std::string& reason) {
    // Once per key: a store read every frame would otherwise fill the log.
    if (Warned().contains(key)) return;
    Warned().emplace(key);
    engine::Log::Warningf("[SAVE] damaged value under \"{}\" ({}); using the default", key, reason);
}

}  // namespace ashvale::detail
