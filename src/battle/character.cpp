/*
 * Keeps a character's hit points and applies regeneration and damage over time to them. Update
 * decides when each is due, and both go through SetHp, which holds the value between 0 and the
 * maximum and raises the change and death events. Awake and RestoreFieldsFrom write CurrentHp
 * directly, so they raise nothing.
 */
#include "battle/character.h"

#include <algorithm>

#include "battle/hero_events.h"
#include "battle/hero_math.h"
#include "engine/core/game_object.h"
#include "engine/static_state.h"
#include "engine/time.h"

namespace ashvale {

engine::Event<const std::string&> Character::OnDieString;
engine::Event<std::int32_t> Character::OnGetHpRec;
engine::Event<std::int32_t> Character::OnDotDamage;

namespace {
const engine::StaticReset reset{"Character", [] {
                                    Character::OnDieString.Clear();
                                    Character::OnGetHpRec.Clear();
                                    Character::OnDotDamage.Clear();
                                }};

constexpr const char* kHeroObjectName = "Hero";

float Now() {
    return static_cast<float>(engine::Time::time);
}
}  // namespace

void Character::SetHp(std::int64_t v) {
    // A negative maximum counts as 0, which keeps the clamp bounds in order. The 64-bit input lets
    // callers add or subtract without overflow.
    const std::int64_t maxHp = std::max<std::int32_t>(0, MaxHp());
    v = std::min(v, maxHp);
    // Compared before the lower clamp: lowering hit points already at 0 stores 0 again
    // and reports it, but never dies twice.
    if (v == CurrentHp) return;
    const std::int32_t old = CurrentHp;
    CurrentHp = static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, maxHp));
    HeroEvents::Raise(OnHpUpdate, this, old);
    if (gameObject() && gameObject()->name == kHeroObjectName)
        HeroEvents::Raise(HeroEvents::OnHeroHpChanged);
    // Death needs a drop from at least 1 to 0. OnDieString is raised only if OnDie has a listener.
    if (CurrentHp <= 0 && old >= 1 && OnDie.HasListeners()) {
        OnDie.Invoke(this);
        HeroEvents::Raise(OnDieString, gameObject() ? gameObject()->name : std::string());
    }
}

std::int32_t Character::DecayedDot(std::int32_t dot, std::int32_t res) {
    // Widened before multiplying so the product cannot overflow. A dot of 50 with res 20 gives 80
    // * 50 / 100 = 40; res 0 keeps it at 50, and 100 or more ends it.
    const std::int64_t scaled = (100 - static_cast<std::int64_t>(res)) * dot;
    const float next = static_cast<float>(scaled) / 100.0f;
    return std::max(0, battle_math::Trunc32(next));
}

void Character::DotTick() {
    SetHp(static_cast<std::int64_t>(CurrentHp) - dot);
    if (!gameObject() || gameObject()->name != kHeroObjectName) HeroEvents::Raise(OnDotDamage, dot);
    // Decays after the hit, so the damage taken and reported is the old value, while OnDot
    // listeners see the next one.
    dot = DecayedDot(dot, Res());
    HeroEvents::Raise(OnDot);
}

void Character::Awake() {
    CurrentHp = std::max<std::int32_t>(0, MaxHp());
    LastHpRecTime = lastDotTime = Now();
}

void Character::RestoreFieldsFrom(const Character& t) {
    speed = t.speed;
    hpRecInterval = t.hpRecInterval;
    DotInterval = t.DotInterval;
    dot = t.dot;
    lastDotTime = t.lastDotTime;
    isOnCriticalDamage = t.isOnCriticalDamage;
    isDizzy = t.isDizzy;
    isClickDmg = t.isClickDmg;
    isClickAtk = t.isClickAtk;
    isClickBig = t.isClickBig;
    LastHpRecTime = t.LastHpRecTime;
    CurrentHp = t.CurrentHp;
}

void Character::Update() {
    const float now = Now();
    // An interval of 0 or less turns regeneration off, and the dead do not recover. The timer
    // restarts from now, so a long frame gives one recovery, not several. The event carries the
    // full amount: 95 of 100 plus 10 stores 100 but reports 10.
    if (hpRecInterval > 0 && now - LastHpRecTime >= hpRecInterval && CurrentHp > 0) {
        const std::int32_t rec = HpRec();
        SetHp(static_cast<std::int64_t>(CurrentHp) + rec);
        LastHpRecTime = now;
        HeroEvents::Raise(OnGetHpRec, rec);
    }
    // Runs after regeneration and reads the new hit points: 3 plus 5 recovered survives a dot of 6
    // when the maximum allows 8.
    if (now - lastDotTime >= DotInterval && CurrentHp > 0 && dot > 0) {
        lastDotTime = now;
        DotTick();
    }
}

void Character::OnApplicationQuit() {
    // With no listeners left, SetHp skips both death events.
    OnDie.Clear();
}

}  // namespace ashvale
