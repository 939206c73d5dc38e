// The start-up order of the game: the clock wait, the first or saved stage, "First Save", the
// game days, the play time and the saves on pause and quit.
#include "foundation/game/game_manager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <stdexcept>

#include "battle/hero.h"
#include "engine/analytics/engine_analytics.h"
#include "engine/core/engine.h"
#include "engine/time.h"
#include "engine/time/clock.h"
#include "foundation/game/game_stage.h"
#include "foundation/save/counter_store.h"
#include "foundation/save/save_version.h"
#include "foundation/save/stage_save_store.h"
#include "foundation/screens/testing/game_fixture.h"

namespace ashvale {
namespace {
using engine::DateTime;

// Every TEST_F here gets a new fixture object, and the base supplies the controls used below:
// holding the clock, entering the scene, running frames or seconds, and the recorded saves, errors
// and analytics. EnterHome takes true for a new game and false to continue, and the test then runs
// the frames that carry the start-up forward.
class GameManagerTest : public testing::GameFixture {};

TEST_F(GameManagerTest, NewGameEntersTheFirstStageSavesFirstAndCountsDayOne) {
    SaveVersion::NewData();
    EnterHome(true);
    RunUntilStarted();
    EXPECT_EQ(GameManager::EnteredStage(), "Forest_1");
    EXPECT_TRUE(SaveManager::data().KeyExists(GameManager::RegisterTimeSaveKey));
    // An ASSERT, because front() on an empty vector is undefined behaviour; the test has to stop
    // here if nothing was saved.
    ASSERT_FALSE(savedReasons->empty());
    EXPECT_EQ(savedReasons->front(), "First Save");
    EXPECT_TRUE(SaveManager::canStart);
    EXPECT_FALSE(GameManager::IsNewGame);
    EXPECT_EQ(GameManager::GetGameDay(), 1);
    EXPECT_EQ(analytics->Count("act_login_first"), 1);
    EXPECT_TRUE(GameManager::IsSceneLoadingComplete());
    // The collection wrote the state a save needs.
    EXPECT_TRUE(SaveManager::data().KeyExists(GameManager::kLevelLimitKey));
    EXPECT_TRUE(SaveManager::data().KeyExists("Time/SaveTime"));
    EXPECT_EQ(StageSaveStore::LoadCurrentStage(), "Forest_1");
}

// The table first checks the choice alone. With "Mine_3" saved, ChooseStage(false) gives "Mine_3";
// with "Nowhere_9" it falls back to "Forest_1". ChooseStage(true) gives "Forest_1" in both rows,
// so a new game ignores the saved stage.
TEST_F(GameManagerTest, ContinueEntersTheSavedStageWhenTheTableHasIt) {
    const struct {
        const char* saved;
        const char* entered;
    } cases[] = {{"Mine_3", "Mine_3"}, {"Nowhere_9", "Forest_1"}};
    for (const auto& c : cases) {
        SaveManager::data().Save(StageSaveStore::kCurrentKey, std::string(c.saved));
        EXPECT_EQ(GameManager::ChooseStage(false), c.entered) << c.saved;
        EXPECT_EQ(GameManager::ChooseStage(true), "Forest_1") << c.saved;
    }
    // The loop leaves "Nowhere_9" under the key, so a valid stage is stored again before the
    // continued run; otherwise the run would enter "Forest_1".
    SaveManager::data().Save(StageSaveStore::kCurrentKey, std::string("Mine_3"));
    ASSERT_TRUE(SaveManager::Save("setup"));
    EnterHome(false);
    RunUntilStarted();
    EXPECT_EQ(GameManager::EnteredStage(), "Mine_3");
}

// Holding the clock for 120 frames must leave the game not started, the scene change incomplete
// and the save list empty. Once it is released the same routine goes on to "First Save", which
// shows that it was waiting and had not given up.
TEST_F(GameManagerTest, WaitsForTheClockBeforeAnythingStarts) {
    HoldClock();
    EnterHome(true);
    Frames(120);
    EXPECT_FALSE(GameManager::IsGameStarted);
    EXPECT_FALSE(GameManager::IsSceneLoadingComplete());
    EXPECT_TRUE(savedReasons->empty());
    EXPECT_FALSE(SaveManager::canStart);
    ReleaseClock();
    RunUntilStarted();
    EXPECT_EQ(savedReasons->front(), "First Save");
}

// The pending seconds are set by hand so that the rounding can be checked without playing. 59 s
// holds no whole minute and reports nothing, while 130 s reports 2 and leaves 130 - 2 * 60 = 10 s
// for the next report.
TEST_F(GameManagerTest, PauseReportsWholeMinutesOnlyAndSavesThroughTheQuitPath) {
    EnterHome(true);
    RunUntilStarted();
    int quits = 0;
    auto c = GameManager::OnGameQuit.Connect([&] { ++quits; });
    GameManager::PlayedSecondsPending = 59;
    // Drops the saves of the start-up, so the size check below counts only what the pause itself
    // wrote.
    savedReasons->clear();
    engine::Application::SetPaused(true);
    EXPECT_EQ(analytics->Count("act_gametime"), 0);
    EXPECT_EQ(quits, 1);
    ASSERT_EQ(savedReasons->size(), 1u);
    EXPECT_EQ(savedReasons->front(), "On Quit/Pause");
    EXPECT_TRUE(SaveManager::data().KeyExists("Time/GameQuitTime"));
    GameManager::PlayedSecondsPending = 130;
    GameManager::ReportPlayMinutes();
    EXPECT_EQ(analytics->Count("act_gametime"), 2);
    EXPECT_FLOAT_EQ(GameManager::PlayedSecondsPending, 10);
}

// Both resumes raise OnGameReturn, but only the one after a change of date raises the game day.
// The counts therefore go from 1 to 2 for the returns and, separately, from 1 to 2 for the day.
TEST_F(GameManagerTest, ResumeOnANewDayCountsItAndRaisesTheReturn) {
    EnterHome(true);
    RunUntilStarted();
    ASSERT_EQ(GameManager::GetGameDay(), 1);
    int returns = 0;
    auto c = GameManager::OnGameReturn.Connect([&] { ++returns; });
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    EXPECT_EQ(GameManager::GetGameDay(), 1);  // the same day
    EXPECT_EQ(returns, 1);
    // A full 24 hours moves the date on by one whatever hour the fixture's clock shows, so the
    // test does not depend on its start time.
    AdvanceRealTime(24 * 3600);
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    EXPECT_EQ(GameManager::GetGameDay(), 2);
    EXPECT_EQ(returns, 2);
}

// A step of the start-up that throws (on data it did not expect, say) is logged, and the game
// still starts and saves: before, the routine ended there and the game played on without ever
// saving again.
TEST_F(GameManagerTest, AFailingStartUpStepIsLoggedAndSavingStillStarts) {
    // One row fails in a new game and one in a continued game, because the offline bonus is tried
    // only when a game continues. The step text is also the wording expected in the error line.
    const struct {
        const char* step;
        bool newGame;
        std::function<void()> breakIt;
    } cases[] = {
        {"entering the stage", true,
         [] { GameStage::enter = [](const std::string&) { throw std::runtime_error("boom"); }; }},
        {"the offline bonus", false,
         [] { GameStage::tryOfflineBonus = [] { throw std::runtime_error("boom"); }; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // The framework calls SetUp and TearDown once around the whole body, so each row renews
        // the fixture by hand. Tearing down first and setting up second keeps the pairs balanced
        // with the framework's own calls.
        TearDown();
        SetUp();
        if (!c.newGame) {
            ASSERT_TRUE(SaveManager::Save("setup"));
        }
        // The exact comparison below allows only "First Save", so the reason "setup" of the
        // prepared save must not be left in the list.
        savedReasons->clear();
        EnterHome(c.newGame);
        // The slot is replaced after EnterHome and before the frames of RunUntilStarted, so the
        // start-up routine meets the throwing version.
        c.breakIt();
        RunUntilStarted();
        EXPECT_TRUE(SaveManager::canStart);
        EXPECT_EQ(*savedReasons, std::vector<std::string>{"First Save"});
        EXPECT_EQ(GameManager::GetGameDay(), 1);
        // Comparing the whole list also proves that no later step failed as a result. The first
        // row expects "[GameManager](WaitAndStartRoutine) entering the stage failed: boom".
        EXPECT_EQ(Errors(),
                  std::vector<std::string>{std::string("[GameManager](WaitAndStartRoutine) ") +
                                           c.step + " failed: boom"});
    }
}

// The counterpart of the pause test above: the same SetPaused(true) that saves "On Quit/Pause" in
// a started game must write nothing while the clock is still held.
TEST_F(GameManagerTest, QuitBeforeTheClockSyncedNeitherSavesNorStoresTheQuitTime) {
    HoldClock();
    EnterHome(true);
    Frames(10);
    engine::Application::SetPaused(true);
    EXPECT_TRUE(savedReasons->empty());
    EXPECT_FALSE(SaveManager::data().KeyExists("Time/GameQuitTime"));
}

// The two runs add up to 59 + 66 = 125 s, past the ticks at 60 s and 120 s but well short of the
// one at 180 s.
TEST_F(GameManagerTest, PlayTimeIsReportedOncePerFullMinuteOfGameTime) {
    EnterHome(true);
    RunUntilStarted();
    RunSeconds(59);
    EXPECT_EQ(analytics->Count("act_gametime"), 0);
    RunSeconds(66);  // two ticks of 60 s have passed
    EXPECT_EQ(analytics->Count("act_gametime"), 2);
    // Paused game time stands still: no tick, no report.
    engine::Time::timeScale = 0;
    // At normal speed these 120 s would bring two more reports, so an unchanged count shows that
    // the tick follows scaled time.
    RunSeconds(120);
    EXPECT_EQ(analytics->Count("act_gametime"), 2);
    // timeScale is static and not part of the fixture object, so it is set back before the test
    // ends.
    engine::Time::timeScale = 1;
}

TEST_F(GameManagerTest, TheClockWaitIsReportedInItsBucket) {
    const DateTime start(2026, 12, 30, 9, 0, 0);
    // The wall clock follows realNow, so the seconds the test runs also pass on it. The lambda
    // captures this, which is why the clock is taken out again below, before the fixture is
    // destroyed.
    engine::Clock::SetWallClock([this, start] { return start.AddSeconds(realNow); });
    HoldClock();
    EnterHome(true);
    RunSeconds(4.2);
    ReleaseClock();
    RunUntilStarted();
    engine::Clock::SetWallClock(nullptr);
    std::ifstream journal(engine::EngineAnalytics::JournalPath());
    std::string line, found;
    // Keeps the last matching line. If none matches, found stays empty and the check below fails.
    while (std::getline(journal, line))
        if (line.find("TimeSyncTime") != std::string::npos) found = line;
    // The quotes belong to the search, so only the complete bucket name matches. The wait of 4.2 s
    // lies between 3 and 5 and gives "<5".
    EXPECT_NE(found.find("\"<5\""), std::string::npos) << found;
}

// A plain TEST, since LoadTimeBucket is called without a manager or scene. The upper bounds are
// exclusive: 1 s is already "<3", and exactly 30 s falls in ">30".
TEST(GameManagerBuckets, LoadTimesFallInTheFirstBucketThatHolds) {
    const struct {
        double seconds;
        const char* bucket;
    } cases[] = {{0, "<1"},   {0.99, "<1"},  {1, "<3"},   {4.2, "<5"}, {9.9, "<10"},
                 {14, "<15"}, {29.9, "<30"}, {30, ">30"}, {500, ">30"}};
    for (const auto& c : cases)
        EXPECT_EQ(GameManager::LoadTimeBucket(c.seconds), c.bucket) << c.seconds;
}

// The first manager is read from Instance before the second is created, so the last check compares
// against the original. The frame in between gives the second one time to wake and remove itself.
TEST_F(GameManagerTest, ASecondManagerDestroysItselfAndTheFirstStays) {
    EnterHome(true);
    Frames(2);
    auto* first = GameManager::Instance.Get();
    auto* go = engine::GameObject::Create("Another");
    go->AddComponent<GameManager>();
    Frames(1);
    EXPECT_EQ(GameManager::Instance.Get(), first);
}

}  // namespace
}  // namespace ashvale
