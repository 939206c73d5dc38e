#pragma once
// When the window loop steps the game, whether that frame draws, and how long it then
// waits. A pure rule over the real clock's readings and the window's state, so it is tested
// with made-up times.
//
// Shown (visible, not minimised, focused): one step per frame with the measured frame time
// (a long stall, such as a dragged window, counts as one ordinary long frame), frames start
// on an exact 1/60 s grid (not cut to whole milliseconds) and each one draws.
// In the background (hidden, minimised or unfocused): nothing is drawn and the game is
// stepped a few times a second, each wake-up covering all the real time since the last one
// in steps no longer than a shown frame's longest, so the game's clocks run as they would
// on screen. A gap longer than `longestCatchUp` (the process was stopped) counts as that long.
namespace ashvale::engine {

struct FramePlan {
    int steps = 0;           // Engine::Step calls to run now
    double stepSeconds = 0;  // the time of each of them
    bool draw = false;       // the last step draws a frame
    bool redraw = false;     // what the window showed may be gone: draw it whatever changed
    double wakeAt = 0;       // real time at which to ask for the next plan
};

class FramePacer {
  public:
    struct Settings {
        double frameSeconds = 1.0 / 60;
        double backgroundSeconds = 0.1;
        double longestStep = 0.1;
        double longestCatchUp = 1.0;
    };
    explicit FramePacer(double now) : FramePacer(Settings{}, now) {}
    FramePacer(const Settings& settings, double now)
        : settings_(settings), last_(now), next_(now) {}

    // The plan for a loop pass at real time `now`; `shown` is false for a hidden,
    // minimised or unfocused window.
    FramePlan Next(double now, bool shown);

  private:
    Settings settings_;
    double last_;  // when the game was last stepped
    double next_;  // the grid time of the next shown frame
    bool wasShown_ = true;
};

}  // namespace ashvale::engine
