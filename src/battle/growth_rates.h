#pragma once
// The four growth rates a rebirth gives the next life, in tenths: the roll that draws them,
// and the offer kept between window openings (the "...Tmp" values and their save keys).
//
// A roll starts every rate at 5 tenths, keeps each locked rate at its stored value, then adds
// random steps of 1 to 5 tenths to the unlocked rates until the four sum to G (the value of
// "tl-grow" x 10), never taking a rate above G / 2 by rolling. Only rates that can still grow
// are drawn, so the roll always ends; when locks and the cap leave nothing to draw, it is
// refused with the reason and the offer stays as it was.
#include <array>
#include <cstdint>
#include <string>

namespace ashvale {

class HeroTalents;

class GrowthRateRoll {
  public:
    // The rates by roll index, the order the roll draws in.
    enum Rate { Str = 0, Com = 1, Dex = 2, Int = 3 };
    static constexpr int kRates = 4;
    static constexpr std::int32_t kStart = 5;
    static constexpr std::int32_t kMaxStep = 5;
    static constexpr const char* kGrowTalent = "tl-grow";

    using Tenths = std::array<std::int32_t, kRates>;
    using Locks = std::array<bool, kRates>;

    enum class Outcome {
        Rolled,       // the rates were drawn (the sum is G, or as close as the caps allow)
        AllLocked,    // every rate is locked: nothing to draw
        NothingToGrow // the unlocked rates already stand at the cap, or the sum is reached
    };
    struct Result {
        Tenths rates{};
        Outcome outcome = Outcome::Rolled;
        bool refused() const { return outcome != Outcome::Rolled; }
    };

    // G: "tl-grow" x 10 in single precision, to the nearest whole number (halves to even).
    static std::int32_t TargetSum(float growValue);
    static std::int32_t TargetSum(const HeroTalents& talents);
    static std::int32_t Sum(const Tenths& rates);

    // One roll from the stored offer `stored` with the locks, towards `target`. Draws from the
    // engine's random generator. A refusal returns the stored offer unchanged.
    static Result Roll(const Tenths& stored, const Locks& locks, std::int32_t target);

    // The text of a rate in tenths as the page shows it: 7 -> "0.7", 20 -> "2".
    static std::string Text(std::int32_t tenths);
};

// The offer of the next life: the last rolled rates ("strRateTmp" ... in the page's
// dictionary), 5 each until a roll, and their save keys.
class RolledRates {
  public:
    static constexpr std::array<const char*, GrowthRateRoll::kRates> kNames = {
        "strRateTmp", "comRateTmp", "dexRateTmp", "intRateTmp"};
    static constexpr std::array<const char*, GrowthRateRoll::kRates> kSaveKeys = {
        "Hero/strRateTmp", "Hero/comRateTmp", "Hero/dexRateTmp", "Hero/intRateTmp"};

    static const GrowthRateRoll::Tenths& Current();
    static void Set(const GrowthRateRoll::Tenths& rates);
    // Reads the save keys into the offer; a missing (or unreadable) key keeps the value.
    static void Load();
    // Writes the offer to the save keys.
    static void Save();
    static void Reset();
};

}  // namespace ashvale
