#pragma once
// How the save stores read a value. A value stored with another type than the store reads, or
// one that cannot be decoded, comes from a damaged or hand-edited save file, not from a
// mistake in the game: the store uses its default and logs one warning naming the key, so
// such a file never stops the game. (SaveFile::Load itself keeps throwing SaveTypeError for a
// mistaken read in code that reads the file directly.)
#include <string>
#include <string_view>

#include "engine/savefile/save_errors.h"
#include "engine/savefile/save_file.h"
#include "foundation/save/save_manager.h"

namespace ashvale {

namespace detail {
void WarnDamagedValue(std::string_view key, const std::string& reason);
}  // namespace detail

template <typename T>
T StoreRead(const engine::SaveFile& file, std::string_view key, const T& fallback) {
    try {
        return file.Load<T>(key, fallback);
    } catch (const engine::SaveTypeError& e) {
        detail::WarnDamagedValue(key, e.what());
    } catch (const engine::SaveError& e) {
        detail::WarnDamagedValue(key, e.what());
    }
    return fallback;
}
inline std::string StoreRead(const engine::SaveFile& file, std::string_view key,
                             const char* fallback) {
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

}  // namespace ashvale
