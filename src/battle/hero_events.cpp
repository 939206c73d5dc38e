/*
 * Gives the hero's static events their storage and hands engine::StaticReset a function that
 * clears them. Code that raises an event and code that listens to it share these objects through
 * HeroEvents and need not know each other. A new event takes three edits that belong together: the
 * declaration in the struct, a definition here and a Clear line in the reset. Without the
 * definition, using the event fails to link; without the Clear line, nothing complains at build
 * time.
 */
#include "battle/hero_events.h"

#include "engine/static_state.h"

namespace ashvale {

engine::Event<> HeroEvents::OnLevelUp;
engine::Event<std::int32_t> HeroEvents::OnLevelUpInt;
engine::Event<> HeroEvents::OnExpChanged;
engine::Event<std::int32_t> HeroEvents::OnAddExpInt;
engine::Event<std::int32_t> HeroEvents::OnGoldReduce;
engine::Event<std::int32_t> HeroEvents::OnSoulReduce;
engine::Event<std::int32_t> HeroEvents::OnCrystalReduce;
engine::Event<WalletBalance, std::int32_t> HeroEvents::OnBalanceChange;
engine::Event<std::int32_t> HeroEvents::OnGetAtk;
engine::Event<std::int32_t> HeroEvents::OnGetMag;
engine::Event<std::int32_t> HeroEvents::OnGetDef;
engine::Event<std::int32_t> HeroEvents::OnGetMad;
engine::Event<std::int32_t> HeroEvents::OnGetCrt;
engine::Event<std::int32_t> HeroEvents::OnGetAmr;
engine::Event<std::int32_t> HeroEvents::OnGetPen;
engine::Event<std::int32_t> HeroEvents::OnGetHit;
engine::Event<std::int32_t> HeroEvents::OnGetAvd;
engine::Event<std::int32_t> HeroEvents::OnGetRes;
engine::Event<std::int32_t> HeroEvents::OnGetCdRed;
engine::Event<> HeroEvents::OnPowerUp;
engine::Event<> HeroEvents::OnHeroHpChanged;
engine::Event<> HeroEvents::OnBattleIconsReset;
engine::Event<> HeroEvents::OnSkillIconsRefresh;

namespace {
// Must stay below the definitions: objects of one source file are initialized in the order they
// are written, so the events are built before reset and destroyed after it. The lambda needs no
// capture because the events are static members. An event left out of this list would keep its
// listeners, and whatever their lambdas captured, through a reset.
const engine::StaticReset reset{"HeroEvents", [] {
                                    HeroEvents::OnLevelUp.Clear();
                                    HeroEvents::OnLevelUpInt.Clear();
                                    HeroEvents::OnExpChanged.Clear();
                                    HeroEvents::OnAddExpInt.Clear();
                                    HeroEvents::OnGoldReduce.Clear();
                                    HeroEvents::OnSoulReduce.Clear();
                                    HeroEvents::OnCrystalReduce.Clear();
                                    HeroEvents::OnBalanceChange.Clear();
                                    HeroEvents::OnGetAtk.Clear();
                                    HeroEvents::OnGetMag.Clear();
                                    HeroEvents::OnGetDef.Clear();
                                    HeroEvents::OnGetMad.Clear();
                                    HeroEvents::OnGetCrt.Clear();
                                    HeroEvents::OnGetAmr.Clear();
                                    HeroEvents::OnGetPen.Clear();
                                    HeroEvents::OnGetHit.Clear();
                                    HeroEvents::OnGetAvd.Clear();
                                    HeroEvents::OnGetRes.Clear();
                                    HeroEvents::OnGetCdRed.Clear();
                                    HeroEvents::OnPowerUp.Clear();
                                    HeroEvents::OnHeroHpChanged.Clear();
                                    HeroEvents::OnBattleIconsReset.Clear();
                                    HeroEvents::OnSkillIconsRefresh.Clear();
                                }};
}  // namespace

}  // namespace ashvale
