#pragma once
// The hero's static events. `Hero` derives from this, so they read as Hero::OnLevelUp and
// so on; the wallet, experience and stat classes raise them without knowing the component.
// Every event is raised only when it has listeners.
#include <cstdint>

#include "engine/event.h"

namespace ashvale {

// The balances whose every move the wallet reports.
enum class WalletBalance { Gold, Crystal, Soul };

struct HeroEvents {
    // Experience and level.
    static engine::Event<> OnLevelUp;
    static engine::Event<std::int32_t> OnLevelUpInt;  // the new level, once per level gained
    static engine::Event<> OnExpChanged;
    static engine::Event<std::int32_t> OnAddExpInt;  // the amount of one AddExp call

    // Spending: the amount actually taken from the balance.
    static engine::Event<std::int32_t> OnGoldReduce;
    static engine::Event<std::int32_t> OnSoulReduce;
    static engine::Event<std::int32_t> OnCrystalReduce;
    // Every add to and take from the gold, crystal or soul balance, with the amount that
    // actually moved (after saturation or the stop at 0): positive in, negative out. Loading
    // the save and the plain setters move nothing and say nothing; a move of 0 is not raised.
    static engine::Event<WalletBalance, std::int32_t> OnBalanceChange;

    // Each derived-stat getter raises its event with the value it returns.
    static engine::Event<std::int32_t> OnGetAtk;
    static engine::Event<std::int32_t> OnGetMag;
    static engine::Event<std::int32_t> OnGetDef;
    static engine::Event<std::int32_t> OnGetMad;
    static engine::Event<std::int32_t> OnGetCrt;
    static engine::Event<std::int32_t> OnGetAmr;
    static engine::Event<std::int32_t> OnGetPen;
    static engine::Event<std::int32_t> OnGetHit;
    static engine::Event<std::int32_t> OnGetAvd;
    static engine::Event<std::int32_t> OnGetRes;
    static engine::Event<std::int32_t> OnGetCdRed;

    // After an item is equipped and after a talent level is bought.
    static engine::Event<> OnPowerUp;
    // Whenever the object named "Hero" changes its hit points.
    static engine::Event<> OnHeroHpChanged;

    // Raised by a rebirth when it empties the mastered and the conflicted skills; the skill
    // page rebuilds its battle icons and refreshes its skill icons on them.
    static engine::Event<> OnBattleIconsReset;
    static engine::Event<> OnSkillIconsRefresh;

    template <typename... Args, typename... Values>
    static void Raise(engine::Event<Args...>& event, Values&&... values) {
        if (event.HasListeners()) event.Invoke(static_cast<Args>(values)...);
    }
};

}  // namespace ashvale
