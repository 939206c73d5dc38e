#pragma once
// Serves repeated reads of the same stored record without decoding it again. The cache
// belongs to one file object; reading through another (a replaced save file) drops it.
#include <any>
#include <cstdint>
#include <map>
#include <string>

#include "engine/savefile/save_file.h"

namespace ashvale {

class SaveValueCache {
  public:
    // The value of key as T (the key must exist: callers test first). A cached value of
    // another type than T is an error.
    template <typename T>
    static T LoadCached(const engine::SaveFile& file, const std::string& key) {
        if (FileId() != file.Id()) {
            InvalidateAll();
            FileId() = file.Id();
        }
        auto& values = Values();
        auto it = values.find(key);
        if (it == values.end()) it = values.emplace(key, file.Load<T>(key)).first;
        if (const T* v = std::any_cast<T>(&it->second)) return *v;
        throw engine::SaveTypeError("SaveValueCache: key \"" + key +
                                    "\" is cached as another type");
    }
    static void InvalidateCache(const engine::SaveFile& file, const std::string& key);
    static void InvalidateAll();

  private:
    static std::uint64_t& FileId();
    static std::map<std::string, std::any>& Values();
};

}  // namespace ashvale
