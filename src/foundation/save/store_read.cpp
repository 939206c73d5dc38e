#include "foundation/save/store_read.h"

#include <set>
#include <string>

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

namespace ashvale {

std::int32_t StoreReadCount(std::string_view key) {
    const std::int32_t count = StoreRead<std::int32_t>(key, 0);
    if (count >= 0) return count;
    detail::WarnDamagedValue(key, "negative count " + std::to_string(count));
    return 0;
}

std::map<std::string, std::int32_t> StoreReadCounts(std::string_view key) {
    auto counts = StoreRead(key, std::map<std::string, std::int32_t>{});
    std::string negative;
    for (auto& [name, count] : counts) {
        if (count >= 0) continue;
        negative += (negative.empty() ? "" : ", ") + name + " " + std::to_string(count);
        count = 0;
    }
    if (!negative.empty()) detail::WarnDamagedValue(key, "negative counts: " + negative);
    return counts;
}

}  // namespace ashvale
