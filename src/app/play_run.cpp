/*
 * Plays the game headless with a scripted player on clocks that move only with simulated time.
 * Each pass of the loop steps the engine, moves the clock by the same step, prints the progress
 * lines that fell due and, when the player is due to leave, ends the game and starts it again
 * within the same process. The clock, the recorder and the player outlive these restarts, while
 * RunningGame is replaced.
 */
#ifdef ASHVALE_DEVELOPER
#include "app/play_run.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>
#include <memory>

#include "app/startup.h"
#include "battle/base_stage.h"
#include "battle/hero.h"
#include "devtools/cheat_commands.h"
#include "devtools/scripted_player.h"
#include "engine/core/engine.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "engine/time/clock.h"
#include "foundation/game/game_manager.h"

namespace ashvale {

void AddPlayOption(CLI::App& app, std::string& style) {
    auto* play = app.add_option("--play", style,
                                "Play the headless run with the scripted player in a style: " +
                                    PlayStyleNames())
                     ->check(CLI::Validator(
                         [](std::string& text) -> std::string {
                             if (ParsePlayStyle(text)) return {};
                             return "unknown play style \"" + text + "\" (one of " +
                                    PlayStyleNames() + ")";
                         },
                         "STYLE"));
    // Found only when AddOptions has run before on the same app.
    if (auto* headless = app.get_option_no_throw("--headless")) play->needs(headless);
}

namespace {
constexpr double kProgressEverySeconds = 600;

// The device's clocks in a played run: they move with the simulated time, so what the game
// times by the clock (online rewards, the money tree, timers) keeps pace with the play.
struct PlayClock {
    engine::DateTime wallAtStart = engine::Clock::SystemNow();
    double seconds = 0;
    void Install() {
        // Both callbacks hold this object's address, so it must stay in place while the game reads
        // the clocks.
        engine::Clock::SetSteadyClock([this] { return seconds; });
        engine::Clock::SetWallClock([this] { return wallAtStart.AddSeconds(seconds); });
    }
};

std::string ProgressLine(double seconds) {
    const Hero* hero = Hero::Instance.Get();
    const std::string current = BaseStage::CurrentStageId();
    const std::string stage = current.empty() ? "none" : current;
    // 4200 seconds print as 01:10: 4200 / 3600 is 1, and 4200 / 60 is 70, which leaves 10 after
    // the remainder by 60.
    return fmt::format("play {:02}:{:02} stage={} level={} gold={}",
                       static_cast<long long>(seconds) / 3600,
                       static_cast<long long>(seconds) / 60 % 60, stage,
                       hero ? hero->Level() : 0, hero ? hero->Gold() : 0);
}
}  // namespace

int RunPlay(const AppOptions& o, const std::string& styleName, const ProgressFlag& progress) {
    using engine::Engine;
    PlayClock clock;
    clock.Install();
    RunningGame game;
    try {
        game = StartUp(o);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ashvale: start-up failed: %s\n", e.what());
        return 1;
    }
    std::unique_ptr<ProgressRecorder> recorder;
    try {
        recorder = StartProgress(progress);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ashvale: %s\n", e.what());
        return 1;
    }
    // The dereference relies on the --play validator having accepted the name.
    ScriptedPlayer player(*ParsePlayStyle(styleName));
    player.Start();
    // 10 seconds at 1/60 give 600 frames; rounding keeps a quotient just under a whole number from
    // losing a frame.
    const auto frames = std::max<std::int64_t>(0, std::llround(o.seconds / o.step));
    double absentHours = 0, nextProgress = kProgressEverySeconds;
    std::int64_t run = 0;
    for (; run < frames && Engine::IsRunning(); ++run) {
        Engine::Step(o.step);
        clock.seconds += o.step;
        const double played = static_cast<double>(run + 1) * o.step;
        // A step can pass several marks: with a step of 1500, the first frame prints the lines for
        // 600 and 1200.
        for (; played >= nextProgress; nextProgress += kProgressEverySeconds)
            std::printf("%s\n", ProgressLine(nextProgress).c_str());
        if (!player.AbsenceDue() || run + 1 == frames) continue;
        // The player leaves: the game saves and ends; it starts again from its save after the
        // absence, which the trusted clock's developer offset carries.
        player.Stop();
        EndRun();
        // Empties the old game first: StartUp runs before its result is assigned, so the old
        // folder lock would still be held while the new one is taken.
        game = RunningGame{};
        engine::StaticState::ResetAll();
        clock.Install();
        game = StartUp(o);
        if (recorder) recorder->Reattach();
        // The offset is the total so far: the second absence passes twice kAbsenceHours.
        absentHours += ScriptedPlayer::kAbsenceHours;
        (void)CheatCommands::ShiftClock(fmt::format("{}", absentHours));
        engine::Log::Infof("[Play] back after an absence of {} hours", ScriptedPlayer::kAbsenceHours);
        player.AbsenceTaken();
        player.Start();
    }
    const ScriptedPlayer::Counts& c = player.counts();
    // Built before EndRun closes the scene; the simulated time leaves absences out.
    std::string line = fmt::format("frames={} simulated={:.3f} {} rebirths={} deaths={} absences={}",
                                   run, static_cast<double>(run) * o.step, GameStateLine(),
                                   c.rebirths, c.deaths, c.absences);
    if (recorder) recorder->Finish();
    player.Stop();
    EndRun();
    std::printf("%s\n", line.c_str());
    return 0;
}

}  // namespace ashvale
#endif
