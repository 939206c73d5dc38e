#pragma once
// The online activity: up to five lucky spins per game day, each after a wait counted in game
// time while the game runs (0, 2, 5, 5 and 10 minutes by the spins already taken). A spin runs
// round the eight slots of the wheel and stops on one; its prize grows with the hero's talent
// score. The model runs the spin, so a closed window never cuts one short: it refuses a spin
// that is not due or while one runs, pays the won slot and counts it in one save when the
// wheel stops, and pays the same once more when the prize popup's ad comes back.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/event.h"
#include "engine/time/datetime.h"
#include "foundation/shell/notice.h"

namespace ashvale {

// The eight slots' prizes at a talent score, and the score of the hero's talents.
class LuckyPrizes {
  public:
    static constexpr int kSlots = 8;
    enum class Currency { Gold, Soul, Crystal, Leaf };
    // The currency each slot pays.
    static Currency SlotCurrency(int slot);
    // 30 × grow + int(1.5 × level) + 0.5 × (str + int + com + dex), in single precision.
    static float TalentScore(float level, float grow, float str, float intel, float com,
                             float dex);
    // The score of the hero's talents (BonusLinks::talentValue).
    static float HeroTalentScore();
    // The base amount b of a score.
    static float Base(float score);
    static std::array<std::int32_t, kSlots> Compute(float score);
    // What one slot's prize pays, as the reward popup shows it.
    static Notice::Reward RewardOf(int slot, std::int32_t amount);
};

class ActiveManager : public engine::Component {
  public:
    static constexpr const char* kLastRandomKey = "Active_LastRandomDateTime";
    static constexpr const char* kTodayCountKey = "Active_TodayRandomTime";
    static constexpr const char* kWaitedKey = "Active_WaitedTime";
    static constexpr const char* kAdPlacement = "onlinereward";
    static constexpr const char* kGrantReason = "在线活跃奖励";
    static constexpr const char* kSaveReason = "GotResByLuckySpin";
    static constexpr std::int32_t kSpinsPerDay = 5;
    static constexpr float kFirstStep = 0.07f;
    static constexpr float kSlowDown = 0.2f;

    // The wait before the next spin by the spins taken today; the lowest float from five on.
    static float WaitFor(std::int32_t spinsTaken);

    static bool IsCanGetToday();
    // The wait is over.
    static bool IsCanRandom();
    static std::int32_t TodayRandomTime();
    static float WaitedTime();
    // Seconds left of the wait.
    static float GetCurrentCountdownTime();

    // Reads the three keys (once per process, or after the save file was replaced).
    static void LoadState();
    // A new game day starts the count again; it runs at every tick and every attempt.
    static void CheckIsDayChange();
    // A frame of game time: the wait, then the wheel's steps.
    static void Tick(float seconds);
    // Whether the start button may start a spin now (due, under five, none running, a wallet).
    static bool CanStartSpin();
    // Starts a spin; false (and nothing changes) unless CanStartSpin.
    static bool StartRandom();
    static bool IsSpinning();
    // The lit slot while a spin runs or after it stopped; none before the first.
    static std::optional<int> LitSlot();
    // The prizes of the running (or last) spin.
    static const std::array<std::int32_t, LuckyPrizes::kSlots>& SpinPrizes();
    // The prize still open to the popup's ad, as paid once; none after the ad or the close.
    static const std::optional<Notice::Reward>& PendingBonus();
    // A rewarded ad's end: the popup's own placement pays the pending prize a second time.
    static void OnAdsFinish(const std::string& placement, bool rewarded);
    static void OnBonusClosed();
    // Stores the wait so far (at quit; the next start goes on from there).
    static void SaveWaitedTime();

    static engine::Event<> OnCountdownOver;
    static engine::Event<> OnFinishRandom;
    // Each step of a running spin (the lit slot moved).
    static engine::Event<> OnSpinStep;

    static void Reset();

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    static void FinishSpin();
    engine::ConnectionBag connections_;
};

}  // namespace ashvale
