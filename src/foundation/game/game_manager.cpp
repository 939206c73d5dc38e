/*
 * Runs a play session from waking to quitting. Awake settles which copy is the instance, makes
 * sure the tables are published and gives Save to the save manager as its collection step; Start
 * then launches three coroutines, for the start-up, the one-second tick and the play minutes. The
 * start-up waits for the synced clock, enters a stage, raises OnGameStart, makes the first save
 * and then sets SaveManager::canStart, without which the quit path does not save. The session's
 * state is static and outlives the component, so Reset has to clear it before another run in the
 * same process.
 */
#include "foundation/game/game_manager.h"

#include "engine/analytics/engine_analytics.h"
#include "engine/core/game_object.h"
#include "engine/log.h"
#include "engine/render/screen.h"
#include "engine/settings/paths.h"
#include "engine/static_state.h"
#include "engine/time/clock.h"
#include "engine/ui/camera_fade.h"
#include "foundation/config/config_loader.h"
#include "foundation/config/table_registry.h"
#include "foundation/game/game_stage.h"
#include "foundation/net/time_sync.h"
#include "foundation/save/counter_store.h"
#include "foundation/save/general_save_store.h"
#include "foundation/save/monster_book_store.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/stage_save_store.h"
#include "foundation/save/store_read.h"
#include "foundation/text/rich_text_formatter.h"
#include "services/analytics_manager.h"
#include "services/notification_manager.h"

namespace ashvale {
using engine::DateTime;
using engine::Log;

engine::Ref<GameManager> GameManager::Instance;
bool GameManager::IsNewGame = false;
bool GameManager::IsGameStarted = false;
bool GameManager::InRebornUi = false;
int GameManager::ScreenWidth = 0;
int GameManager::ScreenHeight = 0;
DateTime GameManager::AppStartTime;
float GameManager::PlayedSecondsPending = 0;
DateTime GameManager::LastPlayTimeTick;
engine::Event<> GameManager::OnGameStart;
engine::Event<> GameManager::OnGameReturn;
engine::Event<> GameManager::OnGameQuit;
engine::Event<> GameManager::OnSave;

namespace {
// Empty until the start-up has chosen a stage; IsSceneLoadingComplete relies on that when no stage
// host answers for it.
std::string& Entered() {
    static std::string id;
    return id;
}

const engine::StaticReset reset{"GameManager", [] { GameManager::Reset(); }};
const engine::StaticReset stageReset{"GameStage", [] { GameStage::Reset(); }};

void Raise(engine::Event<>& e) {
    if (e.HasListeners()) e.Invoke();
}

// The argument must come from engine::Clock::Now(), not from TimeSync::UtcNow(), or the gap
// between the two clocks would end up in the result.
double SecondsSince(DateTime t) {
    return (engine::Clock::Now() - t).TotalSeconds();
}

// The fade that opens the game; the screen is covered from the scene change until then.
constexpr float kFadeInSeconds = 0.6f;

// Runs one step of the start-up, of collecting the game state or of the quit path. A step that
// throws (say, on data it did not expect) is logged and the steps after it still run: above
// all the start-up must reach the point where saving is allowed, or the game would play on and
// never save again.
template <typename F>
void Step(const char* where, const char* step, F&& f) {
    // The step has to finish its work inside this call: an exception thrown later, from a
    // coroutine it started, would not be caught here.
    try {
        f();
    } catch (const std::exception& e) {
        Log::Errorf("[GameManager]({}) {} failed: {}", where, step, e.what());
    }
}
}  // namespace

void GameStage::Reset() {
    buildBattleArea.Reset();
    enter.Reset();
    hasCurrentStage.Reset();
    updateExStages.Reset();
    tryOfflineBonus.Reset();
    startTutorials.Reset();
    killCount.Reset();
    hero.Reset();
    updateStageSize.Reset();
}

// SaveManager's canStart and collectGameState are not touched here; OnDestroy takes the collection
// hook away.
void GameManager::Reset() {
    Instance = {};
    IsNewGame = IsGameStarted = InRebornUi = false;
    ScreenWidth = ScreenHeight = 0;
    AppStartTime = {};
    PlayedSecondsPending = 0;
    LastPlayTimeTick = {};
    OnGameStart.Clear();
    OnGameReturn.Clear();
    OnGameQuit.Clear();
    OnSave.Clear();
    Entered().clear();
}

std::string GameManager::LoadTimeBucket(double s) {
    // The bounds must stay in ascending order, because the first one above the time wins. A time
    // equal to a bound falls in the next bucket: 3.0 gives "<5", and 30.0 passes them all and
    // gives ">30".
    static constexpr struct {
        double below;
        const char* name;
    } kBuckets[] = {{1, "<1"},   {3, "<3"},   {5, "<5"},   {10, "<10"},
                    {15, "<15"}, {20, "<20"}, {25, "<25"}, {30, "<30"}};
    for (const auto& b : kBuckets)
        if (s < b.below) return b.name;
    return ">30";
}

// A registered hasCurrentStage decides alone once there is a hero; the entered stage's name is
// used only without that hook.
bool GameManager::IsSceneLoadingComplete() {
    if (!GameStage::CurrentHero()) return false;
    if (GameStage::hasCurrentStage) return GameStage::hasCurrentStage();
    return !Entered().empty();
}

const std::string& GameManager::EnteredStage() {
    return Entered();
}

std::int32_t GameManager::GetGameDay() {
    return CounterStore::GetCount(kGameDayCounter);
}

DateTime GameManager::RegisterTime() {
    return StoreRead(RegisterTimeSaveKey, DateTime::MinValue);
}

void GameManager::UpdateGameDay() {
    const DateTime today = TimeSync::UtcNow().Date();
    const DateTime last = StoreRead(kGameDayUpdateDateKey, DateTime::MinValue).Date();
    // At most one day is counted per call, however long the gap: last played on the 3rd and back
    // on the 7th adds 1, not 4. Further calls on the same date add nothing, and neither does a
    // clock that has gone back, so start-up and every return from a pause can both call this.
    if (last < today) {
        CounterStore::Count(kGameDayCounter, 1);
        SaveManager::data().Save(kGameDayUpdateDateKey, today);
    }
}

std::string GameManager::ChooseStage(bool newGame) {
    if (newGame) return kFirstStage;
    // A saved key can name a stage that the current tables do not have, so it is looked up before
    // use. Without a match, or without published tables, the player starts in "Forest_1" and a
    // warning is logged.
    const std::string saved = StageSaveStore::LoadCurrentStage();
    if (TableRegistry::IsPublished() &&
        TableRegistry::Current().StageDataByKey().ContainsKey(saved))
        return saved;
    Log::Warningf(
        "[GameManager](ChooseStage) stage \"{}\" is not in the stage table; starting in {}", saved,
        kFirstStage);
    return kFirstStage;
}

void GameManager::Save() {
    // The counters are kept in memory while playing; every save takes them.
    Raise(OnSave);
    GameHero* hero = GameStage::CurrentHero();
    // OnSave has been raised by now, so the listeners' state is written even before the game
    // starts. The rest waits for an initialized hero, so that a hero still without its level and
    // model is not written over the saved one.
    if (!IsGameStarted || !hero || !hero->IsInitialized()) return;
    constexpr const char* where = "Save";
    Step(where, "the current stage", [] { StageSaveStore::SaveCurrentStage(); });
    Step(where, "the hero", [hero] { hero->Save(); });
    Step(where, "the monster book", [] { MonsterBookStore::Save(); });
    Step(where, "the save time", [] { GeneralSaveStore::SetSaveTime(engine::Clock::Now()); });
    Step(where, "the level limit", [hero] {
        SaveManager::data().Save(kLevelLimitKey, hero->GetTalentValue("tl-level", 1, 0));
    });
}

void GameManager::ReportPlayMinutes() {
    // The remainder is carried over: 150 pending seconds give two reports and leave 30.
    while (PlayedSecondsPending >= 60) {
        AnalyticsManager::Track("act_gametime");
        PlayedSecondsPending -= 60;
    }
}

void GameManager::Awake() {
    // A later copy destroys itself with isInstance_ still false. Its other callbacks test that
    // flag and return; otherwise its OnDestroy would clear Instance and the collection hook that
    // belong to the first copy.
    if (Instance && Instance.Get() != this) {
        engine::DestroyImmediate(gameObject());
        return;
    }
    Instance = engine::Ref<GameManager>(this);
    isInstance_ = true;
    engine::DontDestroyOnLoad(gameObject());
    AppStartTime = engine::Clock::Now();
    syncedReport_ = TimeSync::onSynced.Connect(this, [] {
        const double s = SecondsSince(AppStartTime);
        engine::EngineAnalytics::CustomEvent("TimeSyncTime", {{"Time", LoadTimeBucket(s)}});
        AnalyticsManager::AddLoadTimeTrack("TimeSync", s);
    });
    // Tables that were published earlier are kept, not loaded again.
    if (!TableRegistry::IsPublished())
        TableRegistry::Publish(ConfigLoader::Load(engine::Paths::AssetsDir() / "config"));
    ScreenWidth = engine::Screen::width();
    ScreenHeight = engine::Screen::height();
    SaveManager::collectGameState = [] { Save(); };
    // Added after the onSynced handler is connected and AppStartTime is set, so that even an
    // immediate sync is reported with the right time.
    gameObject()->AddComponent<TimeSync>();
    RichTextFormatter::InitEngine();
    RichTextFormatter::SetLevelVariable();
}

void GameManager::Start() {
    if (!isInstance_) return;
    AnalyticsManager::AddLoadTimeTrack("IllustrationIcon", 0);
    InRebornUi = false;
    IsGameStarted = false;
    // Loaded before the start-up routine begins, because that routine's first save writes the
    // monster book back.
    Step("Start", "the monster book", [] { MonsterBookStore::Load(); });
    StartCoroutine(WaitAndStartRoutine());
    StartCoroutine(TickRoutine());
    PlayedSecondsPending = 0;
    // The play time is measured from this tick, so it needs a synced time as its base. If the
    // clock is not synced yet, the handler sets the tick as soon as it is.
    if (TimeSync::Synced()) {
        LastPlayTimeTick = TimeSync::UtcNow();
    } else {
        syncedTick_ =
            TimeSync::onSynced.Connect(this, [] { LastPlayTimeTick = TimeSync::UtcNow(); });
    }
    StartCoroutine(PlayTimeRoutine());
}

void GameManager::OnDestroy() {
    if (!isInstance_) return;
    syncedReport_.Disconnect();
    syncedTick_.Disconnect();
    if (SaveManager::collectGameState) SaveManager::collectGameState.Reset();
    Instance = {};
}

engine::Routine GameManager::WaitAndStartRoutine() {
    while (!TimeSync::Synced()) co_await engine::NextFrame{};
    constexpr const char* where = "WaitAndStartRoutine";
    // Written only while there is no save data, so a returning player keeps the first date. It
    // stays ahead of the other steps, since data written by them could make a new player look like
    // a returning one.
    Step(where, "the register time", [] {
        if (!SaveManager::HasData())
            SaveManager::data().Save(RegisterTimeSaveKey, TimeSync::UtcNow());
    });
    DateTime t = engine::Clock::Now();
    Step(where, "the start time", [] { GeneralSaveStore::SetGameStartTime(TimeSync::UtcNow()); });
    Step(where, "the offline bonus", [] {
        if (!IsNewGame && GameStage::tryOfflineBonus) GameStage::tryOfflineBonus();
    });
    co_await engine::NextFrame{};
    AnalyticsManager::AddLoadTimeTrack("OfflineBonus", SecondsSince(t));
    t = engine::Clock::Now();
    engine::CameraFade::FadeIn(kFadeInSeconds);
    // Set beforehand, so that the start-up still has a stage to enter if ChooseStage throws.
    std::string stage = kFirstStage;
    Step(where, "choosing the stage", [&] { stage = ChooseStage(IsNewGame); });
    // Recorded before the stage host runs, so code called from enter can already read
    // EnteredStage, and the name stands even if entering fails.
    Entered() = stage;
    Step(where, "entering the stage", [&] {
        if (GameStage::enter) {
            GameStage::enter(stage);
        } else {
            Log::Warningf("[GameManager] no stage host is registered; {} shows without monsters",
                          stage);
        }
    });
    // Must come before the first save, or Save would stop at its guard and leave out the stage and
    // the hero. IsNewGame is cleared only now because the offline bonus and the choice of stage
    // read it above.
    IsGameStarted = true;
    IsNewGame = false;
    Step(where, "the game start", [] { Raise(OnGameStart); });
    Step(where, "the first save", [] { SaveManager::Save("First Save"); });
    // Reached even if a step above failed with a standard exception, since Step logs it and goes
    // on. A pause or quit before this point skips the quit save.
    SaveManager::canStart = true;
    AnalyticsManager::AddLoadTimeTrack("LoadStage", SecondsSince(t));
    AnalyticsManager::Track("act_login_first");
    Step(where, "the game day", [] { UpdateGameDay(); });
    engine::EngineAnalytics::CustomEvent("LoadTime",
                                         {{"Time", LoadTimeBucket(SecondsSince(AppStartTime))}});
}

engine::Routine GameManager::TickRoutine() {
    for (;;) {
        co_await engine::WaitForSeconds(1);
        // The hook is tested on every tick, so a host that registers late is picked up at the next
        // one.
        if (TimeSync::Synced() && GameStage::updateExStages) GameStage::updateExStages();
    }
}

engine::Routine GameManager::PlayTimeRoutine() {
    for (;;) {
        co_await engine::WaitForSeconds(kPlayTimeStepSeconds);
        // Until the clock is synced, LastPlayTimeTick has no valid base to measure from.
        if (!TimeSync::Synced()) continue;
        const DateTime now = TimeSync::UtcNow();
        PlayedSecondsPending += static_cast<float>((now - LastPlayTimeTick).TotalSeconds());
        if (PlayedSecondsPending >= 60) {
            ReportPlayMinutes();
            LastPlayTimeTick = now;
        }
    }
}

void GameManager::OnApplicationPause(bool paused) {
    if (!isInstance_) return;
    // A platform may end a paused app without a quit call, so a pause already takes the whole quit
    // path. OnGameQuit can therefore be raised several times in one session, and its listeners
    // must allow for play going on afterwards.
    if (paused) {
        ReportPlayMinutes();
        QuitPath();
        return;
    }
    // The steps below stamp and compare synced times, so a return before the sync does none of
    // them and does not raise OnGameReturn.
    if (!TimeSync::Synced()) return;
    constexpr const char* where = "OnApplicationPause";
    Step(where, "the game day", [] { UpdateGameDay(); });
    Step(where, "the start time", [] { GeneralSaveStore::SetGameStartTime(TimeSync::UtcNow()); });
    Step(where, "the offline bonus", [] {
        if (GameStage::tryOfflineBonus) GameStage::tryOfflineBonus();
    });
    Step(where, "the game return", [] { Raise(OnGameReturn); });
}

void GameManager::OnApplicationQuit() {
    if (!isInstance_) return;
    QuitPath();
}

void GameManager::QuitPath() {
    // Each step on its own, so that nothing before it can cost the player the quit save.
    constexpr const char* where = "QuitPath";
    // The listeners and the quit time come before the save, so that what they write is part of it.
    Step(where, "the game quit", [] { Raise(OnGameQuit); });
    Step(where, "the quit time", [] {
        if (TimeSync::Synced()) GeneralSaveStore::SetGameQuitTime(TimeSync::UtcNow());
    });
    Step(where, "the come-back notification", [] {
        if (auto* n = engine::FindObjectOfType<NotificationManager>()) n->SetComeBackNotification();
    });
    if (SaveManager::canStart) SaveManager::Save("On Quit/Pause");
}

}  // namespace ashvale
