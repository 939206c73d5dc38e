#include "foundation/save/store_read.h"

#include <fmt/format.h>

#include <string>

#include "engine/log.h"

namespace ashvale::detail {
namespace {
// The default as the log shows it: its stored form, cut short for long lists.
std::string Shown(const engine::SaveJson& value) {
    constexpr std::size_t kMaxShown = 80;
    // A float default shows as written in the code (0.6), not as its double (0.60000002...).
    std::string text = value.is_number_float()
                           ? fmt::format("{}", static_cast<float>(value.get<double>()))
                           : value.dump();
    if (text.size() > kMaxShown) text = text.substr(0, kMaxShown) + "...";
    return text;
}
}  // namespace

void RepairDamagedValue(engine::SaveFile& file, std::string_view key, const std::string& reason,
                        const std::string& typeName, engine::SaveJson fallback) {
    // Written back so that the value is sound from now on: the next read finds it (one
    // warning, not one a frame) and the next save writes it instead of the damage.
    engine::Log::Warningf(
        "[SAVE] damaged value under \"{}\" ({}); the default {} is used and "
        "written back",
        key, reason, Shown(fallback));
    file.SetRaw(key, typeName, std::move(fallback));
}

}  // namespace ashvale::detail

namespace ashvale {

std::int32_t StoreReadCount(std::string_view key) {
    const std::int32_t count = StoreRead<std::int32_t>(key, 0);
    if (count >= 0) return count;
    detail::RepairDamagedValue(SaveManager::data(), key, "negative count " + std::to_string(count),
                               engine::SaveType<std::int32_t>::Name(),
                               engine::SaveType<std::int32_t>::Encode(0));
    return 0;
}

std::map<std::string, std::int32_t> StoreReadCounts(std::string_view key) {
    using Counts = std::map<std::string, std::int32_t>;
    auto counts = StoreRead(key, Counts{});
    std::string negative;
    for (auto& [name, count] : counts) {
        if (count >= 0) continue;
        negative += (negative.empty() ? "" : ", ") + name + " " + std::to_string(count);
        count = 0;
    }
    if (!negative.empty())
        detail::RepairDamagedValue(SaveManager::data(), key, "negative counts: " + negative,
                                   engine::SaveType<Counts>::Name(),
                                   engine::SaveType<Counts>::Encode(counts));
    return counts;
}

}  // namespace ashvale
