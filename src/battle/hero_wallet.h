#pragma once
// The hero's wallet: gold, crystals, soul, leaves and skill points, with the talent buffs on
// income, the daily spend sums that drive the limited-pack offers, and the leaf timer.
// Every balance stays within 0 .. 2147483647: additions saturate, a reduction larger than
// the balance takes it to 0 and reports what it actually took, and a negative amount is
// refused with an error. Callers that must not overdraw use the Spend operations, which
// check the balance at the moment of the spend.
#include <cstdint>
#include <string>

#include "engine/time/datetime.h"

namespace ashvale {

class HeroTalents;

class HeroWallet {
  public:
    // Save keys of the daily spend sums, written at every spend.
    static constexpr const char* kLastTimeSumSoul = "LastTimeSumSoul";
    static constexpr const char* kLastTimeSumCrystal = "LastTimeSumCrystal";
    static constexpr const char* kSumSoulToday = "SumSoulToday";
    static constexpr const char* kSumCrystalToday = "SumCrystalToday";
    static constexpr const char* kSumSoulTriger = "SumSoulTriger";
    static constexpr const char* kSumCrystalTriger = "SumCrystalTriger";
    static constexpr std::int32_t kDefaultSoulTriger = 300;
    static constexpr std::int32_t kDefaultCrystalTriger = 50;
    static constexpr std::int32_t kDailyAdLeafTimes = 3;

    explicit HeroWallet(const HeroTalents& talents) : talents_(&talents) {}
    void Rebind(const HeroTalents& talents) { talents_ = &talents; }

    std::int32_t Gold() const { return gold_; }
    std::int32_t Crystal() const { return crystal_; }
    std::int32_t Soul() const { return soul_; }
    std::int32_t Leaf() const { return leaf_; }
    std::int32_t Skp() const { return skp_; }
    // Plain setters (a negative value is stored as 0).
    void SetGold(std::int32_t v);
    void SetCrystal(std::int32_t v);
    void SetSoul(std::int32_t v);
    void SetLeaf(std::int32_t v);
    void SetSkp(std::int32_t v);

    void AddGold(std::int32_t amount);
    // Returns the gold taken and raises OnGoldReduce with it.
    std::int32_t ReduceGold(std::int32_t amount);
    void AddCrystal(std::int32_t amount, const std::string& reason = {});
    // Raises OnCrystalReduce (also for 0); a non-zero spend is reported to analytics
    // ("act_diamond_use") and counted in today's crystal sum.
    std::int32_t ReduceCrystal(std::int32_t amount, const std::string& reason = {});
    void AddSoul(std::int32_t amount, const std::string& reason = {});
    // Raises nothing; a non-zero spend is counted in today's soul sum.
    std::int32_t ReduceSoul(std::int32_t amount, const std::string& reason = {});
    void AddLeaf(std::int32_t amount, const std::string& reason = {});
    std::int32_t ReduceLeaf(std::int32_t amount, const std::string& reason = {});
    void AddSkp(std::int32_t amount);
    std::int32_t ReduceSkp(std::int32_t amount, const std::string& reason = {});

    // Take the whole amount only when the balance holds it now; false (and nothing changes)
    // otherwise.
    bool SpendGold(std::int32_t amount);
    bool SpendCrystal(std::int32_t amount, const std::string& reason = {});
    bool SpendSoul(std::int32_t amount, const std::string& reason = {});
    bool SpendLeaf(std::int32_t amount, const std::string& reason = {});

    // Talent buffs: bonus(x) = x * t / 100 in single precision, nearest, halves to even.
    std::int32_t GetGoldWithBuff(std::int32_t x) const;
    void AddGoldWithBuff(std::int32_t x);
    std::int32_t GetSoulWithBuff(std::int32_t x) const;
    void AddSoulWithBuff(std::int32_t x, const std::string& reason = {});
    std::int32_t GetCrystalWithBuff(std::int32_t x) const;
    void AddCrystalWithBuff(std::int32_t x, const std::string& reason = {});
    std::int32_t GetGoldWithOfflineBuff(std::int32_t x) const;
    void AddGoldWithOfflineBuff(std::int32_t x);
    // The surcharge of spirit operations: spends x + bonus(x) of crystals.
    std::int32_t ReduceCrystalWithBuff(std::int32_t x, const std::string& reason = {});

    // Daily spend sums.
    std::int32_t sumSoulToday = 0;
    std::int32_t sumCrystalToday = 0;
    std::int32_t sumSoulTriger = kDefaultSoulTriger;
    std::int32_t sumCrystalTriger = kDefaultCrystalTriger;
    engine::DateTime LastSoulSpendTime = engine::DateTime::MinValue;
    engine::DateTime LastCrystalSpendTime = engine::DateTime::MinValue;
    // Reads the sums, times and triggers from the save file (defaults when absent).
    void LoadDailySumTimes();
    // The trigger grows to min(1.1 x today's sum, 1.5 x the trigger) and is stored.
    void IncreaseSumSoulTriger();
    void IncreaseSumCrystalTriger();

    // Leaves: one falls due every "tl-leaf-get" minutes of the trusted clock, up to
    // "tl-leaf-max".
    engine::DateTime NextLeafTime = engine::DateTime::MinValue;  // MinValue: not set
    float LeafInterval = 0;                                      // 0: not known yet
    engine::DateTime WatchAdLeafResetTime = engine::DateTime::MinValue;
    std::int32_t WatchAdLeafTimes = 0;
    // Per frame, while the trusted clock is synced.
    void UpdateLeafTimer();
    // Minutes to the next leaf (negative once overdue); -1 while the clock is not synced.
    std::int32_t GetNextLeafTime() const;
    // The ad leaf grants left today: 3 again on a new calendar date of the trusted clock.
    std::int32_t GetWatchAdToGetLeafTimes();
    void ReduceWatchAdToGetLeafTimes();

  private:
    struct DailySum {
        std::int32_t& sum;
        std::int32_t& trigger;
        engine::DateTime& last;
        const char* sumKey;
        const char* triggerKey;
        const char* timeKey;
        double keepShare;  // of the trigger at a new game day
    };
    DailySum SoulSum();
    DailySum CrystalSum();
    static void CountSpend(const DailySum& d, std::int32_t amount);
    static void IncreaseTrigger(const DailySum& d);
    float Talent(const char* key) const;
    std::int32_t WithBonus(const char* key, std::int32_t x) const;

    const HeroTalents* talents_;
    std::int32_t gold_ = 0;
    std::int32_t crystal_ = 0;
    std::int32_t soul_ = 0;
    std::int32_t leaf_ = 0;
    std::int32_t skp_ = 0;
    bool leafIntervalRefused_ = false;
};

}  // namespace ashvale
