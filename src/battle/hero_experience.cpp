/*
 * Turns gained experience into levels and computes the rewards tied to a level. AddExp is the one
 * place here that changes Exp and Level; the buffed variants go through it, and it pays skill
 * points and soul into the wallet. The caps and percentages come from the talents at the moment of
 * the call, so a talent bought later applies from the next call on.
 */
#include "battle/hero_experience.h"

#include <algorithm>
#include <cmath>

#include "battle/hero_events.h"
#include "battle/hero_math.h"
#include "battle/hero_talents.h"
#include "battle/hero_wallet.h"
#include "engine/log.h"
#include "foundation/text/math_helper.h"

namespace ashvale {

using battle_math::Sat32;

std::int32_t HeroExperience::ExpNeededAt(std::int32_t level) {
    // Past a few thousand levels the need is already above what 32 bits hold (and saturates);
    // the bound keeps the cubes inside 64 bits for any level a damaged save may hold.
    constexpr std::int64_t kBeyondSaturation = 1 << 16;
    const std::int64_t L = std::clamp<std::int64_t>(level, -kBeyondSaturation, kBeyondSaturation);
    const std::int64_t cubes = L * L * L - (L - 1) * (L - 1) * (L - 1) + 5;
    const float b0 = static_cast<float>(cubes) + static_cast<float>(L * L) * -1.7f;
    const std::int64_t b = battle_math::RoundEven32(b0);
    std::int64_t need = b;
    // The terms stack up. Level 76 has b = 7287, c = 7287 + 1520 - 300 = 8507, e = 8507 + 56 cubed
    // / 3 = 67045 and a need of 67046, which the display step brings down to 67000.
    if (L >= 16) {
        const std::int64_t c = b + 20 * L - 300;
        need = c;
        if (L >= 21) {
            const std::int64_t e = (L - 20) * (L - 20) * (L - 20) / 3 + c;
            need = L < 76 ? e : (L - 75) * (L - 75) * (L - 75) + e;
        }
    }
    return MathHelper::NumberRounding(Sat32(need));
}

void HeroExperience::AddExp(std::int32_t amount) {
    if (amount < 0) {
        engine::Log::Errorf("[Player](AddExp) exp = {}", amount);
        return;
    }
    Exp = Sat32(static_cast<std::int64_t>(Exp) + amount);
    while (Exp >= GetExpNextLv()) {
        const std::int32_t need = GetExpNextLv();
        // A need of 0 or less would take nothing from Exp, and the loop would not end.
        if (need < 1) break;
        if (!(static_cast<double>(talents_->GetTalentValue(HeroTalents::kLevel, 1, 0)) > Level)) {
            Exp = need;  // the cap: the bar stays full
            break;
        }
        Exp -= need;
        // Level rises before the soul is worked out, so the reward is that of the level just
        // reached. The hook may run while Exp still covers further levels.
        Level = Sat32(static_cast<std::int64_t>(Level) + 1);
        wallet_->AddSkp(1);
        wallet_->AddSoulWithBuff(LevelSoul(Level), "升级");
        if (onLevelGained) onLevelGained(Level);
    }
    HeroEvents::Raise(HeroEvents::OnExpChanged);
    HeroEvents::Raise(HeroEvents::OnAddExpInt, amount);
}

void HeroExperience::AddExpWithBuff(std::int32_t x) {
    // Two calls, so listeners get two amounts; a bonus of 0 still raises both events.
    AddExp(x);
    AddExp(talents_->Bonus(HeroTalents::kExp, x));
}

std::int32_t HeroExperience::GetExpWithOfflineBuff(std::int32_t x) const {
    return Sat32(static_cast<std::int64_t>(x) + talents_->Bonus(HeroTalents::kOffline, x));
}

void HeroExperience::AddExpWithOfflineBuff(std::int32_t x) {
    AddExp(x);
    AddExp(talents_->Bonus(HeroTalents::kOffline, x));
}

std::int32_t HeroExperience::LevelSoul(std::int32_t level) {
    const std::int64_t N = level;
    return Sat32((N - 1) / 5 + N * N / 200 + (N > 130 ? N - 130 : 0) + 2);
}

std::int32_t HeroExperience::CalSoulWithBuff(std::int32_t level) const {
    const std::int32_t base = LevelSoul(level);
    return Sat32(static_cast<std::int64_t>(base) + talents_->Bonus(HeroTalents::kSoul, base));
}

std::int32_t HeroExperience::CalRebornSoulWithBuff() const {
    if (Level < 10) return 0;
    const std::int64_t b = CalSoulWithBuff(Level);
    const float fb = static_cast<float>(b);
    return Sat32(battle_math::Trunc32(std::sqrt(fb) * fb * 5.0f) + 30 * b + 200);
}

std::int32_t HeroExperience::MinRebornLv() const {
    // The whole-number division comes first, giving steps of 10: caps of 100 and 110 both yield
    // 50.
    return battle_math::Trunc32(talents_->GetTalentValue(HeroTalents::kLevel, 1, 0)) / 20 * 10;
}

std::int32_t HeroExperience::GetSoulForReborn() const {
    const std::int64_t L = Level;
    return Sat32(L * L / 5 + (L > 50 ? (L - 50) * (L - 50) * (L - 50) / 170 : 0));
}

}  // namespace ashvale
