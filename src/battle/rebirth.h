#pragma once
// Rebirth: the soul paid for the life that ends, the hero reset (Hero::Born), the rolled
// growth rates of the next life, the analytics, the way back to the battle and the offers
// that follow the first rebirths. The status page starts it; a 3-second pause of real time
// with the battle stopped (time scale 0) and the music silent comes first.
//
// A rebirth is requested once: a second request while one is pausing is ignored. A failure of
// its analytics is reported and never stops it half-way (the soul is paid, then the hero must
// be reset).
#include <array>
#include <cstdint>
#include <string>

#include "battle/growth_rates.h"
#include "engine/core/routine.h"
#include "engine/event.h"
#include "foundation/shell/singleton.h"

namespace ashvale {

class Hero;

class Rebirth {
  public:
    static constexpr double kPauseSeconds = 3.0;
    static constexpr std::int32_t kAdSkillPoints = 3;
    static constexpr const char* kAdPlacement = "resurrectplus";
    static constexpr const char* kRebornCountStat = "Stats_28";
    static constexpr const char* kFirstPaySource = "MainMenu";
    // The awakening choices of the ended life.
    static constexpr const char* kAwakenKey = "Awaken";
    static constexpr const char* kAwakenSelectedKey = "Awaken/Selected Abilities";

    // Raised after every rebirth, once the statistics counted it (quests and achievements
    // follow it; the awakening panel empties its chosen abilities on it).
    static engine::Event<> OnReborn;
    // The status page's refresh while it is shown (assigned).
    static engine::Slot<void()> RefreshAction;

    // ---- what the rebirth needs of its neighbours (each filled by the one that owns it) ----
    // The first top-up offer (the offers).
    static engine::Slot<void(const std::string& source)> openFirstPay;
    // Shows the battle page (the status page, through the bottom bar).
    static engine::Slot<void()> showBattlePage;
    // The rebirth effect and its end (the status page).
    static engine::Slot<void()> beginEffect;
    static engine::Slot<void()> endEffect;

    // The lock switches of the next life's rates, by roll index. They count only while the
    // VIP card R is active.
    static GrowthRateRoll::Locks& LockSwitches();
    static GrowthRateRoll::Locks EffectiveLocks();

    // Opening the rebirth window: the stored offer is read, and rolled again when the
    // "tl-grow" talent has raised the sum since.
    static void OpenOffer();
    // A roll of the offer with the effective locks: stored and written to the save (once the
    // hero is initialised). A refusal leaves the offer as it was.
    static GrowthRateRoll::Result RollRates();

    // The level a rebirth now keeps: max(1, trunc("tl-defalt-lv" x level / 100)).
    static std::int32_t KeptLevel(const Hero& hero);

    static bool InProgress();
    // Starts the pause, then the rebirth. False, and nothing happens, while one runs or
    // without a hero.
    static bool Start(bool adRebirth);
    // The rebirth itself, in its order (what the pause ends with).
    static void Perform(bool adRebirth);

    static void Reset();
};

// Runs the rebirth's pause. Lives on the never-destroyed "Singletons", so switching pages
// during the pause never stops it; should it go anyway, the battle and the music come back.
class RebirthRunner : public Singleton<RebirthRunner> {
  public:
    bool Run(bool adRebirth);
    bool running() const { return running_; }

  protected:
    void OnDisable() override;
    void OnDestroy() override;

  private:
    engine::Routine Pause(bool adRebirth);
    void Resume();
    bool running_ = false;
    float music_ = 0;
    bool hadMusic_ = false;
    double timeScale_ = 1;
};

}  // namespace ashvale
