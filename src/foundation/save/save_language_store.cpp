#include "foundation/save/save_language_store.h"

#include "foundation/save/save_manager.h"
#include "foundation/save/store_read.h"

namespace ashvale {

std::optional<std::string> SaveLanguageStore::Get() {
    auto& d = SaveManager::data();
    if (!d.KeyExists(kLanguageSaveKey)) return std::nullopt;
    // A damaged value counts as no choice: the device's language is taken.
    if (d.TypeOf(kLanguageSaveKey) != engine::SaveType<std::string>::Name()) {
        detail::WarnDamagedValue(kLanguageSaveKey, "not a text");
        return std::nullopt;
    }
    return StoreRead(d, kLanguageSaveKey, std::string());
}

void SaveLanguageStore::Set(std::string_view language) {
    SaveManager::data().Save(kLanguageSaveKey, std::string(language));
}

}  // namespace ashvale
