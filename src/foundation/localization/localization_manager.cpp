/*
 * Picks the game language and looks up UI texts in it, for one manager at a time. The store and
 * configuration installed beforehand are held in statics until Awake hands them to Initialize,
 * which indexes the rows by key, settles the language and only then publishes the instance.
 * Lookups afterwards read the index and the current language, and a language switch writes to the
 * store before it tells the listeners. Install both before the manager wakes, because an
 * initialised manager keeps the ones it was given.
 */
#include "foundation/localization/localization_manager.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "foundation/config/config_loader.h"

namespace ashvale {
namespace {

// Returns a reference to the pointer, so callers assign through it. The pointer does not own the
// manager; the destructor clears it.
LocalizationManager*& TheInstance() {
    static LocalizationManager* instance = nullptr;
    return instance;
}

std::shared_ptr<ILanguageStore>& InstalledStore() {
    static std::shared_ptr<ILanguageStore> store;
    return store;
}

std::shared_ptr<const TableSet>& InstalledConfig() {
    static std::shared_ptr<const TableSet> config;
    return config;
}

// Forgets the instance without deleting it, since its game object owns it. Clearing the listeners
// keeps callbacks from an earlier run from being called in the next one.
const engine::StaticReset reset{"LocalizationManager", [] {
                                    TheInstance() = nullptr;
                                    InstalledStore().reset();
                                    InstalledConfig().reset();
                                    LocalizationManager::OnLanguageChange.Clear();
                                }};

// UiTexts returns a reference, so the empty result needs static lifetime; a local vector would
// dangle.
const std::vector<UiTextData>& NoRows() {
    static const std::vector<UiTextData> none;
    return none;
}

}  // namespace

// The comparison matters when Awake destroys a second copy: that copy must not clear the pointer
// to the first manager.
LocalizationManager::~LocalizationManager() {
    if (TheInstance() == this) TheInstance() = nullptr;
}

LocalizationManager* LocalizationManager::Instance() {
    return TheInstance();
}

void LocalizationManager::UseLanguageStore(std::shared_ptr<ILanguageStore> store) {
    InstalledStore() = std::move(store);
}

void LocalizationManager::UseConfiguration(std::shared_ptr<const TableSet> config) {
    InstalledConfig() = std::move(config);
}

void LocalizationManager::Awake() {
    if (TheInstance() != nullptr && TheInstance() != this) {
        // Returns straight after the destruction, because this component goes with its object and
        // its members must not be used any more.
        engine::DestroyImmediate(gameObject());
        return;
    }
    // A copy of the shared pointer, so moving it into Initialize leaves the installed
    // configuration in place for a later manager.
    auto config = InstalledConfig();
    if (!config) {
        config = ConfigLoader::Load(configPath.empty() ? ConfigLoader::DefaultFolder()
                                                       : std::filesystem::path(configPath));
    }
    auto store = InstalledStore();
    if (!store) {
        engine::Log::Warning(
            "[LocalizationManager](Awake) no language store installed; the language is not saved");
        store = std::make_shared<MemoryLanguageStore>();
    }
    // The result can be ignored: the check at the top has already ruled out another instance, the
    // only case that returns false.
    Initialize(std::move(config), std::move(store));
    engine::DontDestroyOnLoad(gameObject());
}

bool LocalizationManager::Initialize(std::shared_ptr<const TableSet> config,
                                     std::shared_ptr<ILanguageStore> store) {
    if (TheInstance() != nullptr && TheInstance() != this) return false;
    if (!config)
        throw std::invalid_argument("LocalizationManager::Initialize needs the configuration");
    if (!store)
        throw std::invalid_argument("LocalizationManager::Initialize needs a language store");

    // The index is built in a local map, so a repeated key throws before any member has changed.
    // Its values point into the rows of the configuration; they stay valid because config_ shares
    // ownership of the table set, and moving the shared pointer does not move the rows.
    std::unordered_map<std::string, const UiTextData*, KeyHash, std::equal_to<>> byKey;
    for (const auto& row : config->config.uiText.dataArray) {
        if (!byKey.emplace(row.Key(), &row).second)
            throw std::invalid_argument("UI-text key repeated: " + row.Key());
    }
    config_ = std::move(config);
    store_ = std::move(store);
    byKey_ = std::move(byKey);

    try {
        // A stored name is taken as it is, without asking IsServed; Column and
        // ReturnTextByLanguage deal with names they do not know.
        if (auto stored = store_->Get()) {
            language = *stored;
        } else {
            language = std::string(MapSystemLanguage(DeviceLocale::Language()));
            store_->Set(language);
        }
    } catch (const std::exception& e) {
        // Reached when reading fails and also when the first Set fails. Either way the device's
        // language is used and storing it is tried once more; a second failure is only logged, so
        // the game still gets a language.
        engine::Log::Errorf("Savefile has broken:{}", e.what());
        language = std::string(MapSystemLanguage(DeviceLocale::Language()));
        try {
            store_->Set(language);
        } catch (const std::exception& again) {
            engine::Log::Errorf("[LocalizationManager](Initialize) language not stored: {}",
                                again.what());
        }
    }
    // Set last, so code that finds a newly published instance also finds its index and language
    // ready.
    TheInstance() = this;
    return true;
}

const std::vector<UiTextData>& LocalizationManager::UiTexts() const {
    return config_ ? config_->config.uiText.dataArray : NoRows();
}

std::string LocalizationManager::GetText(std::string_view key) const {
    // KeyHash and std::equal_to<> are transparent, so the view is looked up without building a
    // std::string. Before Initialize the map is empty and each key comes back unchanged.
    auto it = byKey_.find(key);
    if (it == byKey_.end()) {
        if (debugMode) engine::Log::Warningf("没有在多语言文件中找到该Key：{}", key);
        return std::string(key);
    }
    return Column(*it->second);
}

// The reference points into the row and lives as long as the configuration.
const std::string& LocalizationManager::Column(const UiTextData& row) const {
    if (language == SimplifiedChinese) return row.SimplifiedChinese();
    if (language == TraditionalChinese) return row.TraditionalChinese();
    if (language == Japanese) return row.Japanese();
    if (language == Korean) return row.Korean();
    if (language == Russian) return row.Russian();
    return row.English();  // English, the table-only languages and anything unknown
}

std::string LocalizationManager::ReturnTextByLanguage(const LanguageTexts& texts) const {
    // Unlike Column, this covers all thirteen languages: "Spanish" gives index 6 and its own text
    // here, while GetText shows the English one.
    int i = LanguageIndex(language);
    if (i < 0) {
        engine::Log::Errorf("没有找到该语言的对应数据：{}", language);
        return "error";
    }
    return std::string(texts[static_cast<std::size_t>(i)]);
}

void LocalizationManager::ChangeLanguage(std::string_view name) {
    if (!IsServed(name))
        throw std::invalid_argument("not a language the player can choose: " + std::string(name));
    // The store comes before the member, so if Set throws, the language stays as it was and no
    // listener is called. Without a store, before Initialize, only the member changes.
    if (store_) store_->Set(name);
    language = std::string(name);
    if (OnLanguageChange.HasListeners()) OnLanguageChange();
}

std::string_view LocalizationManager::MapSystemLanguage(const LocaleName& device) {
    const auto& l = device.language;
    if (l == "ja") return Japanese;
    if (l == "ko") return Korean;
    if (l == "ru") return Russian;
    if (l == "zh") {
        const auto& r = device.region;
        // The script decides when it is given, and the region only when it is empty. "zh" with
        // region "TW" and no script is Traditional, "zh" with "Hans" and "HK" is Simplified, and
        // "zh" alone is Simplified.
        bool traditional = device.script == "Hant" ||
                           (device.script.empty() && (r == "TW" || r == "HK" || r == "MO"));
        return traditional ? TraditionalChinese : SimplifiedChinese;
    }
    return English;
}

int LocalizationManager::LanguageIndex(std::string_view name) {
    auto it = std::find(Languages.begin(), Languages.end(), name);
    return it == Languages.end() ? -1 : static_cast<int>(it - Languages.begin());
}

// Narrower than LanguageIndex: "Thai" has index 11 there but is not served, so ChangeLanguage
// rejects it.
bool LocalizationManager::IsServed(std::string_view name) {
    return std::find(ServedLanguages.begin(), ServedLanguages.end(), name) != ServedLanguages.end();
}

}  // namespace ashvale
