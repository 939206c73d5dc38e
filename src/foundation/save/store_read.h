#pragma once
// How the game reads a value of the save file. A value stored with another type than the
// reader's, or one that cannot be decoded, comes from a damaged or hand-edited save file, not
// from a mistake in the game: the reader uses its default, logs one warning naming the key and
// the default, and writes the default back, so the next read and the next save see a sound
// value and such a file never stops the game. (SaveFile::Load itself keeps throwing
// SaveTypeError for a mistaken read in code that reads a file directly.)
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/savefile/save_errors.h"
#include "engine/savefile/save_file.h"
#include "foundation/save/save_manager.h"

namespace ashvale {

namespace detail {
// Warns and stores `fallback` (already encoded, of type `typeName`) under key.
void RepairDamagedValue(engine::SaveFile& file, std::string_view key, const std::string& reason,
                        const std::string& typeName, engine::SaveJson fallback);
}  // namespace detail

template <typename T>
T StoreRead(engine::SaveFile& file, std::string_view key, const T& fallback) {
    std::string reason;
    try {
        return file.Load<T>(key, fallback);
    } catch (const engine::SaveTypeError& e) {
        reason = e.what();
    } catch (const engine::SaveError& e) {
        reason = e.what();
    }
    detail::RepairDamagedValue(file, key, reason, engine::SaveType<T>::Name(),
                               engine::SaveType<T>::Encode(fallback));
    return fallback;
}
inline std::string StoreRead(engine::SaveFile& file, std::string_view key, const char* fallback) {
    return StoreRead<std::string>(file, key, std::string(fallback));
}

// The same on the cached save file.
template <typename T>
T StoreRead(std::string_view key, const T& fallback) {
    return StoreRead<T>(SaveManager::data(), key, fallback);
}
inline std::string StoreRead(std::string_view key, const char* fallback) {
    return StoreRead<std::string>(SaveManager::data(), key, std::string(fallback));
}

// Counts of the cached save file, which the game never makes negative: a negative stored
// count reads as 0, with the same one warning naming the key, and 0 is written back.
std::int32_t StoreReadCount(std::string_view key);
std::map<std::string, std::int32_t> StoreReadCounts(std::string_view key);

}  // namespace ashvale
