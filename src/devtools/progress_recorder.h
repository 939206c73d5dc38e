#pragma once
// Writes how a run progresses into a CSV file, for the progression report (tools/progress).
// It only listens: the stages' first clears, the hero's deaths, rebirths, the wallet's change
// notices, and per frame the hero's level and power and the balances. It adds no rule and
// changes nothing in the game.
//
// One header line, then one row per moment, every row carrying the whole state:
//   kind,seconds,stage,area,level,power,deaths,rebirths,gold,crystal,soul,
//   gold_earned,gold_spent,crystal_earned,crystal_spent,soul_earned,soul_spent
// Kinds: "sample" every kSampleSeconds; "clear" at a stage's first clear (the stage cleared,
// written once the clear's bonus is paid);
// "death" when the hero dies; "rebirth" after a rebirth; "wait" once per stretch of
// kWaitSeconds without a new map stage (exception stages do not count as progress), written
// when the stretch reaches that length; "end" when the run ends (Finish).
// `seconds` is the unscaled game time since the recorder started, so a simulated absence
// (the clock moved, no frames run) does not count; across a restart of the game within the
// run (Reattach) it goes on from where it stood. `stage` is the stage the hero is in (for a
// clear, the stage cleared) and `area` the area that lists it. deaths and rebirths count from
// the start; the earned and spent sums are the wallet's moves in and out since the start.
//
// Every row is flushed as it is written, so a run that is killed leaves what it recorded.
// Every row but the samples is also logged ("[Progress] h:mm:ss kind stage").
#include <array>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "battle/hero_events.h"
#include "engine/event.h"

namespace ashvale {

class ProgressRecorder {
  public:
    static constexpr double kSampleSeconds = 60;
    static constexpr double kWaitSeconds = 600;
    static constexpr const char* kHeader =
        "kind,seconds,stage,area,level,power,deaths,rebirths,gold,crystal,soul,gold_earned,"
        "gold_spent,crystal_earned,crystal_spent,soul_earned,soul_spent";

    // Creates (or empties) the file and writes the header; throws std::runtime_error naming
    // the file when it cannot be written.
    explicit ProgressRecorder(const std::string& path);
    ~ProgressRecorder();
    ProgressRecorder(const ProgressRecorder&) = delete;
    ProgressRecorder& operator=(const ProgressRecorder&) = delete;

    // After the game was ended and started again within the run (its static state reset,
    // which drops every listener): listens again, and the time goes on from the last frame
    // recorded. The counts and sums carry on.
    void Reattach();

    // Writes the "end" row and closes the file; nothing is recorded afterwards. Once only.
    void Finish();
    // False once finished (or after the file failed to take a row).
    bool Recording() const { return file_ != nullptr; }

    // The area whose stage list holds the stage; for a stage no area lists, its id up to the
    // last "_".
    static std::string AreaOf(const std::string& stageId);

  private:
    struct Flow {
        std::int64_t earned = 0;
        std::int64_t spent = 0;
    };

    void Connect();
    void OnFrame();
    void OnBalanceChange(WalletBalance balance, std::int32_t amount);
    void WritePendingClear();
    double Seconds() const;
    void Write(const char* kind, double seconds, const std::string& stage);

    std::string path_;
    std::FILE* file_ = nullptr;
    engine::ConnectionBag connections_;
    double start_ = 0;        // the unscaled time at the start or at the last Reattach
    double carried_ = 0;      // the seconds recorded before the last Reattach
    double lastSeconds_ = 0;  // at the last frame recorded
    double nextSample_ = kSampleSeconds;
    double lastProgress_ = 0;  // the last new map stage (or the start)
    bool waitWritten_ = false;
    std::string pendingClear_;  // a first clear whose bonus may still come
    std::int32_t deaths_ = 0;
    std::int32_t rebirths_ = 0;
    std::array<Flow, 3> flows_{};  // by WalletBalance
};

}  // namespace ashvale
