#pragma once
// The model of everything that fights: current hit points behind one clamping setter that
// raises the change and death events, regeneration on an interval, and damage over time
// in ticks that decay by resistance. Every timer runs on scaled game time, so a time scale
// of 0 freezes them. Damage and heal amounts are 64-bit and saturate into the hit points.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/event.h"

namespace ashvale {

class Character : public engine::Component {
  public:
    Character() = default;
    // A copy (Instantiate) takes the field values; its event lists start empty.
    Character(const Character& o)
        : Component(o),
          speed(o.speed),
          hpRecInterval(o.hpRecInterval),
          DotInterval(o.DotInterval),
          dot(o.dot),
          lastDotTime(o.lastDotTime),
          isOnCriticalDamage(o.isOnCriticalDamage),
          isDizzy(o.isDizzy),
          isClickDmg(o.isClickDmg),
          isClickAtk(o.isClickAtk),
          isClickBig(o.isClickBig),
          LastHpRecTime(o.LastHpRecTime),
          CurrentHp(o.CurrentHp) {}
    Character& operator=(const Character&) = delete;

    float speed = 20;
    // Seconds between two regenerations; 0 or less switches regeneration off.
    float hpRecInterval = 5;
    // Seconds between two damage-over-time ticks.
    float DotInterval = 3;
    // Damage of the next damage-over-time tick; skills set it.
    std::int32_t dot = 0;
    float lastDotTime = 0;
    bool isOnCriticalDamage = false;
    bool isDizzy = false;
    bool isClickDmg = false;
    bool isClickAtk = false;
    bool isClickBig = false;
    float LastHpRecTime = 0;

    // Raised by every accepted change of the hit points, after the new value is stored.
    engine::Event<Character*, std::int32_t> OnHpUpdate;  // (character, old hit points)
    // Raised once on the step from 1 or more to 0 or less.
    engine::Event<Character*> OnDie;
    engine::Event<> OnDot;
    // Right after OnDie (only when OnDie had listeners), with the scene object's name.
    static engine::Event<const std::string&> OnDieString;
    // After every regeneration step, with the regeneration getter's value.
    static engine::Event<std::int32_t> OnGetHpRec;
    // After every damage-over-time tick on a character other than the hero, with the
    // tick's damage: the statistics and achievement counters of damage over time.
    static engine::Event<std::int32_t> OnDotDamage;

    std::int32_t Hp() const { return CurrentHp; }
    // The clamping setter: limits v to 0 .. MaxHp and raises the events. Takes 64 bits so
    // `Hp() - damage` and `Hp() + heal` never overflow on the way in.
    void SetHp(std::int64_t v);
    bool IsDead() const { return CurrentHp < 1; }

    virtual std::int32_t HpRec() = 0;
    virtual std::int32_t MaxHp() = 0;
    virtual std::int32_t Hit() = 0;
    virtual std::int32_t Avd() = 0;
    virtual std::int32_t CdRed() = 0;
    virtual std::int32_t Res() = 0;

    // One tick of damage over time.
    virtual void DotTick();

    // The damage of the tick after one of `dot` at resistance `res`: (100 - res) percent,
    // cut to a whole number, never below 0 (a resistance of 100 or more ends it at once,
    // a negative one makes it grow, saturating).
    static std::int32_t DecayedDot(std::int32_t dot, std::int32_t res);

  protected:
    // The base initialisation: full hit points, both timers from now.
    void Awake() override;
    // A pooled copy's next life: the field values of the template `t` again (what a fresh copy
    // takes), before its own initialisation runs.
    void RestoreFieldsFrom(const Character& t);
    // Regeneration, then damage over time.
    void Update() override;
    void OnApplicationQuit() override;

    std::int32_t CurrentHp = 0;
};

}  // namespace ashvale
