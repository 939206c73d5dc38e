/*
 * Points the read and write hooks of MailListStore at SaveManager's data, so the list is JSON text
 * on the store's side and a parsed value in the save.
 */
#include "foundation/save/save_seams.h"

#include <optional>
#include <string>

#include "engine/log.h"
#include "foundation/net/web_server_manager.h"
#include "foundation/save/save_manager.h"

namespace ashvale {

void InstallSaveBackedStores() {
    MailListStore::read = []() -> std::optional<std::string> {
        const auto* value = SaveManager::data().RawValue(WebServerManager::MailListKey);
        if (!value) return std::nullopt;
        return value->dump();
    };
    MailListStore::write = [](const std::string& json) {
        engine::SaveJson value;
        try {
            // Parsing comes before SetRaw, so text that is not JSON is logged and replaces nothing
            // in the save.
            value = engine::SaveJson::parse(json);
        } catch (const engine::SaveJson::exception& e) {
            engine::Log::Errorf("[SAVE] mail list is not JSON: {}", e.what());
            return;
        }
        SaveManager::data().SetRaw(WebServerManager::MailListKey, "ServerMailList",
                                   std::move(value));
    };
}

}  // namespace ashvale
