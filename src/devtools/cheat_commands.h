#pragma once
// The developer panel's commands: currencies, experience, items, stages, exception stages,
// tutorials, quests, game speed and the clock shift. Each command calls the subsystem that
// owns what it changes; a command whose subsystem is not in the game yet is unavailable (its
// button is greyed) until that subsystem fills its registration below.
//
// This folder is a library of its own that only a developer build links into the program.
#include <functional>
#include <string>
#include <vector>

#include "engine/event.h"

namespace ashvale {

class CheatCommands {
  public:
    static constexpr const char* kReason = "作弊器";

    struct Command {
        std::string name;   // the button's name on the panel
        std::string label;  // what the button reads (developers only; not a player text)
        bool closes;        // closes the panel afterwards when its auto-close switch is on
        std::function<bool()> available;
        std::function<void()> run;
    };
    // Every command in the panel's order.
    static const std::vector<Command>& All();
    static const Command* Find(const std::string& name);
    // Runs a command; false (nothing happens) when it is unknown or unavailable.
    static bool Run(const std::string& name);

    // The clock shift: the typed hours (a decimal number) x 3600, cut to whole seconds, into
    // the trusted clock's developer offset, then the game day. False, and nothing changes,
    // for text that is not a number.
    static bool ShiftClock(const std::string& hoursText);
    static void BackToNow();

    // ---- registrations ----
    // Shows the log viewer (the developer tools' installation fills it).
    static engine::Slot<void()> showDebugViewer;

    static void Reset();
};

}  // namespace ashvale
