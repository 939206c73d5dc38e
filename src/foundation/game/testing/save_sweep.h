#pragma once
// Plays the whole game over the save file in a data folder, as the program does without a
// player (the title page, Continue or New Game, the stage, the quit save), and plants damage
// under one key of a save first. Shared by the sweep test and the fuzz harness of damaged saves;
// needs no test framework.
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/log_base.h"
#include "engine/random/random.h"
#include "engine/savefile/save_file.h"
#include "engine/settings/paths.h"
#include "engine/static_state.h"
#include "engine/time/clock.h"
#include "features/game_features.h"
#include "foundation/config/config_loader.h"
#include "foundation/config/table_registry.h"
#include "foundation/game/game_manager.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/net/time_sync.h"
#include "foundation/save/save_language_store.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/save_version.h"
#include "foundation/screens/scenes.h"
#include "foundation/screens/title_page.h"

namespace ashvale::testing {

// The kinds of damage planted under a key.
enum class Damage { Text, Number, Boolean, List, Null, Huge, Negative };
inline constexpr Damage kAllDamages[] = {Damage::Text,    Damage::Number, Damage::Boolean,
                                         Damage::List,    Damage::Null,   Damage::Huge,
                                         Damage::Negative};

inline const char* DamageName(Damage d) {
    switch (d) {
        case Damage::Text:
            return "Text";
        case Damage::Number:
            return "Number";
        case Damage::Boolean:
            return "Boolean";
        case Damage::List:
            return "List";
        case Damage::Null:
            return "Null";
        case Damage::Huge:
            return "Huge";
        case Damage::Negative:
            return "Negative";
    }
    return "?";
}

// Replaces the value under key. Text, number, boolean and list store a value of that type;
// null, huge and negative keep the key's stored type and give it a null, the largest or the
// most negative value of the type (a number past every range where the type holds no number).
inline void PlantDamage(engine::SaveFile& file, const std::string& key, Damage d) {
    using engine::SaveJson;
    using engine::SaveType;
    const std::string type = file.TypeOf(key);
    const bool isInt = type == SaveType<std::int32_t>::Name();
    const bool isFloat = type == SaveType<float>::Name();
    const bool isTime = type == SaveType<engine::DateTime>::Name();
    switch (d) {
        case Damage::Text:
            file.Save(key, std::string("damaged"));
            return;
        case Damage::Number:
            file.Save(key, 7);
            return;
        case Damage::Boolean:
            file.Save(key, true);
            return;
        case Damage::List:
            file.Save(key, std::vector<std::string>{"a", "b"});
            return;
        case Damage::Null:
            file.SetRaw(key, type, SaveJson());
            return;
        case Damage::Huge:
            if (isInt)
                file.Save(key, std::numeric_limits<std::int32_t>::max());
            else if (isFloat)
                file.Save(key, std::numeric_limits<float>::max());
            else if (isTime)
                file.Save(key, engine::DateTime::MaxValue);
            else
                file.SetRaw(key, type, SaveJson(1e300));
            return;
        case Damage::Negative:
            if (isInt)
                file.Save(key, std::numeric_limits<std::int32_t>::min());
            else if (isFloat)
                file.Save(key, -std::numeric_limits<float>::max());
            else
                file.SetRaw(key, type, SaveJson(-1));
            return;
    }
}

// One run of the program's composition (without the desktop platform) over a data folder.
class GameRun {
  public:
    static constexpr double kStep = 1.0 / 20.0;
    static constexpr double kTitleSeconds = 1.0;

    explicit GameRun(std::filesystem::path folder) : folder_(std::move(folder)) {}
    ~GameRun() {
        engine::Log::RemoveListener(listener_);
        engine::Clock::SetSteadyClock(nullptr);
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // A fresh process: every static state reset, then the start-up of the program.
    void Start() {
        engine::StaticState::ResetAll();
        engine::Random::InitState(20261230);
        engine::Clock::SetSteadyClock([this] { return realNow_; });
        listener_ = engine::Log::AddListener([this](const engine::LogLine& l) {
            if (l.type == engine::LogType::Error) errors.push_back(l.message);
        });
        engine::Paths::SetDataDir(folder_);
        engine::SaveFileSettings s;
        s.folder = folder_;
        s.flushToDisk = false;
        engine::SaveFile::SetDefaultSettings(s);
        TimeSync::SetOfflineMode(true);
        TableRegistry::Publish(Tables());
        LocalizationManager::UseConfiguration(Tables());
        LocalizationManager::UseLanguageStore(std::make_shared<SaveLanguageStore>());
        SaveManager::DataCheck();
        (void)SaveManager::data();
        features_ = InstalledFeatures(GameFeatures());
        saved_ = SaveManager::OnSaveSucceeded.Connect(
            [this](const std::string& reason) { savedReasons.push_back(reason); });
        (void)engine::SceneManager::LoadSceneAsync(Scenes::kFirstScene);
    }
    // Frames until the title page shows, then Continue (a playable save) or New Game, then
    // frames until the game has started; false when it does not start within `seconds`.
    bool EnterGame(double seconds = 30) {
        TitlePageUiController* title = nullptr;
        for (int i = 0; i < FrameCount(seconds) && !title; ++i) {
            Step(1);
            title = engine::FindObjectOfType<TitlePageUiController>();
        }
        if (!title) return false;
        Step(FrameCount(kTitleSeconds));  // as the program without a player waits
        continued = SaveManager::HasData() && SaveVersion::IsCurVersion();
        if (continued)
            title->Continue();
        else
            title->NewGame();
        for (int i = 0; i < FrameCount(seconds) && !GameManager::IsGameStarted; ++i) Step(1);
        return GameManager::IsGameStarted;
    }
    void Play(double seconds) { Step(FrameCount(seconds)); }
    // The end of the process: the quit path saves.
    void Quit() {
        engine::Engine::Shutdown();
        saved_.Disconnect();
    }

    // Error lines of a component, routine, scene builder or queued work that threw.
    std::vector<std::string> Thrown() const {
        std::vector<std::string> out;
        for (const auto& e : errors)
            if (e.find("failed on '") != std::string::npos || e.starts_with("[Routine]") ||
                e.starts_with("[SceneManager]") || e.starts_with("[Dispatcher]") ||
                e.starts_with("[GameManager]("))
                out.push_back(e);
        return out;
    }

    // Whether the title page offered the save (Continue) rather than a new game.
    bool continued = false;
    std::vector<std::string> savedReasons;
    std::vector<std::string> errors;

  private:
    static int FrameCount(double seconds) { return static_cast<int>(seconds / kStep + 0.5); }
    void Step(int n) {
        for (int i = 0; i < n; ++i) {
            realNow_ += kStep;
            engine::Engine::Step(kStep);
        }
    }
    static std::shared_ptr<const TableSet> Tables() {
        static std::shared_ptr<const TableSet> set =
            ConfigLoader::Load(ConfigLoader::DefaultFolder());
        return set;
    }

    std::filesystem::path folder_;
    double realNow_ = 0;
    int listener_ = -1;
    engine::Connection saved_;
    InstalledFeatures features_;
};

}  // namespace ashvale::testing
