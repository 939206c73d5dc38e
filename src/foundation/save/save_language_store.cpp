#include "foundation/save/save_language_store.h"

#include "foundation/save/save_manager.h"
#include "foundation/save/store_read.h"

namespace ashvale {

std::optional<std::string> SaveLanguageStore::Get() {
    auto& d = SaveManager::data();
    if (!d.KeyExists(kLanguageSaveKey)) return std::nullopt;
    // A damaged value (read as the empty text) counts as no choice: the device's language is
    // taken, and the key goes so that the file says so too.
    std::string language = StoreRead(d, kLanguageSaveKey, std::string());
    if (language.empty()) {
        d.DeleteKey(kLanguageSaveKey);
        return std::nullopt;
    }
    return language;
}

void SaveLanguageStore::Set(std::string_view language) {
    SaveManager::data().Save(kLanguageSaveKey, std::string(language));
}

}  // namespace ashvale
