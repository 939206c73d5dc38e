/*
 * Holds the cache's shared state, one file id and its decoded values, and empties it by key or
 * completely.
 */
#include "foundation/save/save_value_cache.h"

#include "engine/static_state.h"

namespace ashvale {
namespace {
const engine::StaticReset reset{"SaveValueCache", [] { SaveValueCache::InvalidateAll(); }};
}  // namespace

std::uint64_t& SaveValueCache::FileId() {
    static std::uint64_t id = 0;  // 0: no file (ids start at 1)
    return id;
}
std::map<std::string, std::any>& SaveValueCache::Values() {
    static std::map<std::string, std::any> values;
    return values;
}

void SaveValueCache::InvalidateCache(const engine::SaveFile& file, const std::string& key) {
    // Values of another file are not cached here, so its key is ignored.
    if (file.Id() == FileId()) Values().erase(key);
}

void SaveValueCache::InvalidateAll() {
    Values().clear();
    FileId() = 0;
}

}  // namespace ashvale
