#pragma once
// The hero's experience and level: the experience curve, level-ups with their skill point
// and soul reward, the level cap of the "tl-level" talent, and the soul formulas of rebirth.
#include <cstdint>
#include <functional>

namespace ashvale {

class HeroTalents;
class HeroWallet;

class HeroExperience {
  public:
    HeroExperience(const HeroTalents& talents, HeroWallet& wallet)
        : talents_(&talents), wallet_(&wallet) {}
    void Rebind(const HeroTalents& talents, HeroWallet& wallet) {
        talents_ = &talents;
        wallet_ = &wallet;
    }

    std::int32_t Level = 0;
    std::int32_t Exp = 0;

    // Called for each level gained, after the skill point and the soul reward are paid:
    // the hero fills its hit points and raises the level events there.
    std::function<void(std::int32_t newLevel)> onLevelGained;

    // Experience needed to finish level `level`, brought down to the display step.
    static std::int32_t ExpNeededAt(std::int32_t level);
    std::int32_t GetExpNextLv() const { return ExpNeededAt(Level); }

    // Adds experience, gaining every level it pays for (never beyond the cap, where the bar
    // stays full); raises OnExpChanged, then OnAddExpInt(amount). A negative amount is
    // refused with an error.
    void AddExp(std::int32_t amount);
    // "tl-exp": AddExp(x), then AddExp(bonus(x)).
    void AddExpWithBuff(std::int32_t x);
    std::int32_t GetExpWithOfflineBuff(std::int32_t x) const;
    // "tl-offline": AddExp(x), then AddExp(bonus(x)).
    void AddExpWithOfflineBuff(std::int32_t x);

    // Soul paid on reaching a level, before the "tl-soul" buff.
    static std::int32_t LevelSoul(std::int32_t level);
    // The same with the "tl-soul" buff: what AddExp pays on reaching that level.
    std::int32_t CalSoulWithBuff(std::int32_t level) const;
    // Soul paid by a rebirth at the current level (0 below level 10).
    std::int32_t CalRebornSoulWithBuff() const;
    // The lowest level at which rebirth is offered.
    std::int32_t MinRebornLv() const;
    // The second status page's estimate of the rebirth soul.
    std::int32_t GetSoulForReborn() const;

  private:
    const HeroTalents* talents_;
    HeroWallet* wallet_;
};

}  // namespace ashvale
