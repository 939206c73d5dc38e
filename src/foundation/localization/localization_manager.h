#pragma once
// The game language and the UI texts. The language is chosen once at start (the save key
// "Language", else the device's language, stored at once), lasts for the process and
// changes only through the settings panel.
//
// The manager is a component on a never-destroyed object of the first scene; its Awake loads
// the configuration and calls Initialize, which holds all the logic and serves tests and
// tools without a scene.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/records.h"
#include "engine/core/component.h"
#include "engine/event.h"
#include "foundation/config/table_set.h"
#include "foundation/localization/language_store.h"
#include "foundation/text/device_locale.h"

namespace ashvale {

// Thirteen texts in the order of the language table (Sc, Tc, Jp, En, Kr, Ru, Es, Vi, It, Pt,
// Fr, Th, Ar).
using LanguageTexts = std::array<std::string_view, 13>;

class LocalizationManager : public engine::Component {
  public:
    static constexpr std::string_view SimplifiedChinese = "Simplified Chinese";
    static constexpr std::string_view TraditionalChinese = "Traditional Chinese";
    static constexpr std::string_view Japanese = "Japanese";
    static constexpr std::string_view English = "English";
    static constexpr std::string_view Korean = "Korean";
    static constexpr std::string_view Russian = "Russian";
    static constexpr std::string_view Spanish = "Spanish";
    static constexpr std::string_view Vietnamese = "Vietnamese";
    static constexpr std::string_view Italian = "Italian";
    static constexpr std::string_view Portuguese = "Portuguese";
    static constexpr std::string_view French = "French";
    static constexpr std::string_view Thai = "Thai";
    static constexpr std::string_view Arabic = "Arabic";
    static constexpr std::string_view NoBreakingSpace = "\u00A0";

    // Every language, in the order of per-language argument lists and row columns.
    static constexpr std::array<std::string_view, 13> Languages = {SimplifiedChinese,
                                                                   TraditionalChinese,
                                                                   Japanese,
                                                                   English,
                                                                   Korean,
                                                                   Russian,
                                                                   Spanish,
                                                                   Vietnamese,
                                                                   Italian,
                                                                   Portuguese,
                                                                   French,
                                                                   Thai,
                                                                   Arabic};
    // The languages the player or the device can choose.
    static constexpr std::array<std::string_view, 6> ServedLanguages = {
        SimplifiedChinese, TraditionalChinese, Japanese, English, Korean, Russian};

    // The configuration folder to load; empty for the game's own.
    std::string configPath;
    // The current language name.
    std::string language{SimplifiedChinese};
    // Enables the missing-key warning.
    bool debugMode = false;

    // Raised after the language changed; views that show texts re-read them.
    static inline engine::Event<> OnLanguageChange;

    LocalizationManager() = default;
    LocalizationManager(const LocalizationManager&) = delete;
    LocalizationManager& operator=(const LocalizationManager&) = delete;
    ~LocalizationManager();
    // The one instance is never copied.
    std::unique_ptr<engine::Component> Clone() const override { engine::ThrowNotCopyable(*this); }

    // Indexes the UI texts of the configuration, chooses the language and becomes the
    // instance. Returns false, doing nothing, when another instance exists (the caller
    // destroys this copy). Throws std::invalid_argument on a repeated UI-text key.
    bool Initialize(std::shared_ptr<const TableSet> config, std::shared_ptr<ILanguageStore> store);

    // Where the chosen language is stored: the save system installs its store before the
    // first scene wakes. Without one the language lives in memory for the run (logged).
    static void UseLanguageStore(std::shared_ptr<ILanguageStore> store);
    // An already loaded configuration for Awake to index instead of loading configPath (the
    // start-up shares one load; tests pass small fixtures).
    static void UseConfiguration(std::shared_ptr<const TableSet> config);

    static LocalizationManager* Instance();

    // The UI text of `key` in the current language; the key itself when the table lacks it.
    std::string GetText(std::string_view key) const;
    // The text at the position of the current language; "error" (logged) for a language
    // outside the table.
    std::string ReturnTextByLanguage(const LanguageTexts& texts) const;

    // The settings panel's language switch: stores the name under "Language" in the cached
    // save file, sets it and raises OnLanguageChange. Throws std::invalid_argument for a
    // language the player cannot choose.
    void ChangeLanguage(std::string_view name);

    // The game language for a device language: Japanese, Korean, Russian and the two
    // Chinese ones map to themselves, everything else to English.
    static std::string_view MapSystemLanguage(const LocaleName& device);
    // Position of a language name in Languages, or -1.
    static int LanguageIndex(std::string_view name);
    static bool IsServed(std::string_view name);

    const std::vector<UiTextData>& UiTexts() const;
    const TableSet* Config() const { return config_.get(); }

  protected:
    // A later copy destroys its object at once; the first loads the configuration from
    // configPath, initialises and marks its object never-destroyed.
    void Awake() override;

  private:
    const std::string& Column(const UiTextData& row) const;

    std::shared_ptr<const TableSet> config_;
    std::shared_ptr<ILanguageStore> store_;
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_map<std::string, const UiTextData*, KeyHash, std::equal_to<>> byKey_;
};

}  // namespace ashvale
