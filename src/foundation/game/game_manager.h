#pragma once
// The root manager of the "Home" scene: waits for the trusted clock, enters the first (or the
// saved) stage, opens the save protocol, then drives the one-second tick, the play-time
// reports and the game days, collects the game state before each save and saves on pause and
// quit. It keeps its object through scene loads; the first copy wins.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/event.h"
#include "engine/time/datetime.h"

namespace ashvale {

class GameManager : public engine::Component {
  public:
    static constexpr const char* RegisterTimeSaveKey = "RegisterTime";
    static constexpr const char* kGameDayUpdateDateKey = "GameDayUpdateDate";
    static constexpr const char* kGameDayCounter = "GameDay";
    static constexpr const char* kLevelLimitKey = "LevelLimit";
    static constexpr const char* kFirstStage = "Forest_1";
    static constexpr double kPlayTimeStepSeconds = 60;

    static engine::Ref<GameManager> Instance;
    // Set by the scene change before "Home" loads; cleared once the game has started.
    static bool IsNewGame;
    // False until the first stage was entered; gates the collection of the game state.
    static bool IsGameStarted;
    static bool InRebornUi;
    static int ScreenWidth, ScreenHeight;
    // Device local time when the manager woke: the origin of the load-time reports.
    static engine::DateTime AppStartTime;
    static float PlayedSecondsPending;
    static engine::DateTime LastPlayTimeTick;

    // Each is raised only when it has listeners.
    static engine::Event<> OnGameStart;
    static engine::Event<> OnGameReturn;
    static engine::Event<> OnGameQuit;
    // Raised first by every Save: an area that keeps its state in memory (the statistics)
    // writes it into the cached save document.
    static engine::Event<> OnSave;

    // True once the hero and the current stage exist.
    static bool IsSceneLoadingComplete();
    // Collects the game state into the cached save file (the save manager's collection step).
    static void Save();
    static std::int32_t GetGameDay();
    // Counts a new calendar day of the trusted clock (midnight, local time).
    static void UpdateGameDay();
    static engine::DateTime RegisterTime();
    // The bucket a load time falls in ("<1", "<3", ... ">30").
    static std::string LoadTimeBucket(double seconds);
    // One "act_gametime" per full minute pending.
    static void ReportPlayMinutes();
    // The stage the start-up enters: the first one for a new game, else the saved one when
    // the stage table has it.
    static std::string ChooseStage(bool newGame);
    // The stage the start-up entered (empty before).
    static const std::string& EnteredStage();

    static void Reset();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    engine::Routine WaitAndStartRoutine();
    engine::Routine PlayTimeRoutine();
    engine::Routine TickRoutine();
    void QuitPath();

    bool isInstance_ = false;
    engine::Connection syncedReport_, syncedTick_;
};

}  // namespace ashvale
