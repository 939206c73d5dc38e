#pragma once
// The boss challenge of a loop stage and the auto-boss. The boss group of a loop stage runs
// only after the boss button was pressed once the search progress is full; the auto-boss
// presses it for 180 s after an activation (free once a game day, by ad once a game day, for
// 50 crystals at any time, for good as a VIP).
//
// BossChallenge is the button's state through a stage visit (the battle page shows it and the
// loop stage reads its press through StageManager::isBossBtnBeTouched). AutoBossController
// keeps the activation times in the save file and the one end timer.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/event.h"

namespace ashvale {

class BossChallenge {
  public:
    enum class State { Searching, Ready, Pressed, BossFight };

    State state() const { return state_; }
    bool pressed() const { return pressed_; }

    // The loop stage offers the boss (a group choice with full progress). With the auto-boss
    // switch on and shown the button is pressed at once; true when the button is to be shown.
    bool OnBossReady(bool autoBossOn);
    void Press();
    void OnBossGroupStart();
    // The boss was cleared, the hero recovered or the stage switched.
    void Reset();

  private:
    State state_ = State::Searching;
    bool pressed_ = false;
};

class AutoBossController : public engine::Component {
  public:
    static constexpr double kActiveSeconds = 180;
    static constexpr std::int32_t kCrystalPrice = 50;
    static constexpr const char* kLastActiveKey = "AutoBoss_LastActiveTime";
    static constexpr const char* kLastFreeKey = "AutoBoss_LastFreeActiveTime";
    static constexpr const char* kLastAdKey = "AutoBoss_LastAdActiveTime";
    static constexpr const char* kAdPlacement = "automatic";

    static engine::Event<> onActive;
    static engine::Event<> onActiveOver;

    static bool IsAutoBossBtnActive();
    // 180 minus the whole seconds since the last activation (may be negative once over).
    static std::int32_t GetTimeLeft();
    static bool CanFreeActiveToday();
    static bool CanAdActiveToday();
    static void SetFreeActive();
    // Shows the "automatic" ad; only the reward of an ad asked for here activates.
    static void ShowAd();
    // Pays 50 crystals when the hero holds them at this moment and activates; false otherwise.
    static bool ActiveByCrystal();
    static void Activate();
    // Starts (or restarts) the one end timer for an activation still running; nothing for a VIP.
    static void StartActiveTimer();
    // Seconds of real time until the end timer fires; none while no timer runs.
    static std::optional<double> TimerRemaining();
    static void ShowAutoBossInfoWindow();
    // The offer window's template path (the configuration's, without its extension); empty
    // before the tables are published.
    static std::string OfferWindowPath();

    static void Reset();

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    engine::ConnectionBag connections_;
};

}  // namespace ashvale
