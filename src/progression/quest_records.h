#pragma once
// What the achievements and the quests share about their saved records: counts that stay
// within 0 .. the 32-bit limit, and a record read back from the cached save.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <string>

#include "engine/log.h"
#include "foundation/save/save_manager.h"

namespace ashvale::progress_records {

inline std::int32_t Saturate(std::int64_t v) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(v, 0, std::numeric_limits<std::int32_t>::max()));
}

// The record stored under `key`, read into `record`; false when there is none or it cannot be
// read (another type, a damaged value: logged with `tag`), `record` then as it was.
template <typename Record>
bool Load(const char* tag, const std::string& key, Record& record) {
    const auto& file = SaveManager::data();
    if (!file.KeyExists(key)) return false;
    Record read = record;
    try {
        file.LoadInto(key, read);
    } catch (const std::exception& e) {
        engine::Log::Warningf("[{}] saved record '{}' unreadable, starts anew: {}", tag, key,
                              e.what());
        return false;
    }
    record = read;
    return true;
}

}  // namespace ashvale::progress_records
