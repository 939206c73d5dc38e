/*
 * Draws four rates in whole tenths and holds one offer of them for the whole process. Roll works
 * only from its arguments and the random generator and leaves the held offer alone, so its result
 * counts only once it is passed to Set. Set in turn changes memory alone; Save and Load carry the
 * offer to and from the save keys.
 */
#include "battle/growth_rates.h"

#include <algorithm>
#include <vector>

#include "battle/hero_math.h"
#include "battle/hero_talents.h"
#include "engine/random/random.h"
#include "engine/static_state.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/store_read.h"
#include "foundation/text/number_format.h"

namespace ashvale {
namespace {

// A static inside the function is built on first use, so the offer is ready whatever order static
// objects are initialised in.
GrowthRateRoll::Tenths& Offer() {
    static GrowthRateRoll::Tenths offer{GrowthRateRoll::kStart, GrowthRateRoll::kStart,
                                        GrowthRateRoll::kStart, GrowthRateRoll::kStart};
    return offer;
}
const engine::StaticReset reset{"RolledRates", [] { RolledRates::Reset(); }};

}  // namespace

std::int32_t GrowthRateRoll::TargetSum(float growValue) {
    return battle_math::RoundEven32(static_cast<double>(growValue * 10.0f));
}

std::int32_t GrowthRateRoll::TargetSum(const HeroTalents& talents) {
    return TargetSum(talents.GetTalentValue(kGrowTalent, 1, 0));
}

std::int32_t GrowthRateRoll::Sum(const Tenths& rates) {
    // Added in 64 bits, because rates read from a save can be large enough to overflow 32.
    std::int64_t sum = 0;
    for (auto r : rates) sum += r;
    return battle_math::Sat32(sum);
}

GrowthRateRoll::Result GrowthRateRoll::Roll(const Tenths& stored, const Locks& locks,
                                            std::int32_t target) {
    Result result;
    result.rates = stored;
    if (std::all_of(locks.begin(), locks.end(), [](bool l) { return l; })) {
        result.outcome = Outcome::AllLocked;
        return result;
    }
    // Each locked rate keeps its stored value; the others start again at 5.
    Tenths rates{};
    for (int i = 0; i < kRates; ++i) rates[i] = locks[i] ? stored[i] : kStart;
    // Integer division rounds an odd target down: 25 gives a cap of 12.
    const std::int32_t cap = target / 2;
    std::int32_t sum = Sum(rates);
    auto growable = [&] {
        std::vector<int> g;
        for (int i = 0; i < kRates; ++i)
            if (!locks[i] && rates[i] < cap) g.push_back(i);
        return g;
    };
    // Locks and the cap leave nothing to draw, and the start is the offer already made.
    if (sum < target && growable().empty() && rates == stored) {
        result.outcome = Outcome::NothingToGrow;
        return result;
    }
    while (sum < target) {
        const auto g = growable();
        if (g.empty()) break;  // the caps keep the sum below G: as close as it gets
        const int pick =
            g[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(g.size())))];
        std::int32_t d = engine::Random::Range(1, kMaxStep + 1);
        // The last step is cut to land on the target: with target 25 and sum 24, a step of 3
        // becomes 1.
        if (sum + d >= target) d = target - sum;
        const std::int32_t grown = std::min(rates[pick] + d, cap);
        // Counts what the rate really gained, not d: a rate of 11 under a cap of 12 gains 1 from a
        // step of 3. A drawn rate is below the cap, so each pass adds at least 1 and the loop
        // ends.
        sum += grown - rates[pick];
        rates[pick] = grown;
    }
    result.rates = rates;
    return result;
}

std::string GrowthRateRoll::Text(std::int32_t tenths) {
    return NumberFormat::General(static_cast<float>(tenths) / 10.0f, NumberCulture::Invariant());
}

const GrowthRateRoll::Tenths& RolledRates::Current() {
    return Offer();
}

void RolledRates::Set(const GrowthRateRoll::Tenths& rates) {
    Offer() = rates;
}

void RolledRates::Load() {
    auto& offer = Offer();
    for (int i = 0; i < GrowthRateRoll::kRates; ++i)
        offer[i] = StoreRead<std::int32_t>(kSaveKeys[i], offer[i]);
}

void RolledRates::Save() {
    auto& data = SaveManager::data();
    for (int i = 0; i < GrowthRateRoll::kRates; ++i) (void)data.Save(kSaveKeys[i], Offer()[i]);
}

void RolledRates::Reset() {
    Offer().fill(GrowthRateRoll::kStart);
}

}  // namespace ashvale
