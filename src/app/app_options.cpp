/*
 * Binds the command line to an AppOptions, runs the game without a window and formats the result
 * line. The numeric options pass through one validator, so a bad value is refused during parsing,
 * before any start-up. A headless run steps the engine first, then formats the state, calls the
 * caller's hook and ends the run, in that order, because the line is read from live scene objects.
 */
#include "app/app_options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cmath>

#include "app/startup.h"
#include "battle/base_stage.h"
#include "battle/hero.h"
#include "engine/core/engine.h"
#include "engine/time.h"
#include "foundation/game/game_manager.h"
#include "foundation/game/game_stage.h"

namespace ashvale {

namespace {
// The stock numeric checks print their bounds as full doubles (hundreds of digits); these say
// the valid range in words.
CLI::Validator Seconds(bool positive) {
    return CLI::Validator(
        [positive](std::string& text) -> std::string {
            double v = 0;
            try {
                std::size_t used = 0;
                v = std::stod(text, &used);
                // stod stops at the first character it cannot use: "10s" gives 10 with used at 2
                // of 3, and is refused here.
                if (used != text.size()) return "must be a number";
            } catch (const std::exception&) {
                // stod throws for text with no number in it, such as an empty one, and for a value
                // out of range such as 1e999.
                return "must be a number";
            }
            // stod also reads "inf" and "nan"; a nan would pass both comparisons below, since each
            // is false for it.
            if (!std::isfinite(v)) return "must be a finite number";
            if (positive && v <= 0) return "must be above zero";
            if (!positive && v < 0) return "must be zero or more";
            return {};
        },
        positive ? "above zero" : "zero or more");
}
}  // namespace

void AddOptions(CLI::App& app, AppOptions& o) {
    app.add_flag("--headless", o.headless,
                 "Run the game without a window, renderer or audio on a fixed time step (a new "
                 "game, or the save in the data folder), then print the frames, the simulated "
                 "seconds and the game's state");
    app.add_option("--seconds", o.seconds, "Simulated seconds of a headless run")
        ->check(Seconds(false))
        ->capture_default_str();
    // Zero is refused because the screenshot and played runs divide by the step to get their frame
    // count.
    app.add_option("--step", o.step, "Fixed frame step in seconds (headless and screenshot)")
        ->check(Seconds(true))
        ->capture_default_str();
    app.add_option("--time-scale", o.timeScale, "Game time scale (1 normal, 0 paused)")
        ->check(Seconds(false))
        ->capture_default_str();
    app.add_option("--data-dir", o.dataDir,
                   "Folder for the player's data (default $XDG_DATA_HOME/ashvale, else "
                   "~/.local/share/ashvale)");
    app.add_option("--assets", o.assetsDir,
                   "Folder of the game's assets (default the source tree's assets/)");
    app.add_option("--seed", o.seed,
                   "Seed of the random generator, to repeat a run (default a seed from the "
                   "clock, written to the log)");
    app.add_flag("--offline", o.offline,
                 "Play without the internet: the device clock is the trusted clock and no "
                 "time server is asked (also the setting \"time.offline\", and the rule when "
                 "no time server is configured)");
}

std::string GameStateLine() {
    // The stage the hero fights on; before one loads, the stage the game entered.
    std::string stage = BaseStage::CurrentStageId();
    if (stage.empty()) stage = GameManager::EnteredStage();
    if (stage.empty()) stage = "none";
    // An unset hook or a missing hero counts as 0, so the line can be made before either exists.
    const long long kills = GameStage::killCount ? GameStage::killCount() : 0;
    const int level = Hero::Instance ? Hero::Instance->Level() : 0;
    const int gold = Hero::Instance ? Hero::Instance->Gold() : 0;
    return fmt::format("stage={} level={} kills={} gold={}", stage, level, kills, gold);
}

std::string RunHeadless(const AppOptions& o, const std::function<void()>& beforeEnd) {
    using engine::Engine;
    using engine::Time;
    const std::int64_t frames = Engine::RunHeadless(o.seconds, o.step);
    // The state is read before the run ends: the end saves and closes the scene.
    std::string line =
        fmt::format("frames={} simulated={:.3f} {}", frames, Time::unscaledTime, GameStateLine());
    // An empty std::function throws when called, and the default argument is empty.
    if (beforeEnd) beforeEnd();
    EndRun();
    return line;
}

}  // namespace ashvale
