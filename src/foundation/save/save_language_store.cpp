#include "foundation/save/save_language_store.h"

#include "foundation/save/save_manager.h"

namespace ashvale {

std::optional<std::string> SaveLanguageStore::Get() {
    auto& d = SaveManager::data();
    if (!d.KeyExists(kLanguageSaveKey)) return std::nullopt;
    return d.Load<std::string>(kLanguageSaveKey);
}

void SaveLanguageStore::Set(std::string_view language) {
    SaveManager::data().Save(kLanguageSaveKey, std::string(language));
}

}  // namespace ashvale
