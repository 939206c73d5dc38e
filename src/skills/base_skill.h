#pragma once
// The logic half of every battle skill, the hero's four and the monsters': the cool-down and
// its readiness, the miss test, the stun a landed hit causes, and the typed hit of each
// concrete skill. The presentation half (ActiveSkillShow) asks it whether it is ready, starts
// its cool-down and hands it the targets its range or bullet found.
#include <cstdint>
#include <string>

#include "battle/character.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/vector.h"
#include "engine/event.h"
#include "engine/pool/object_pool.h"

namespace ashvale {

class Hero;
class Monster;

class BaseSkill : public engine::Component, public engine::IPoolable {
  public:
    BaseSkill() = default;
    BaseSkill(const BaseSkill&) = default;
    BaseSkill& operator=(const BaseSkill&) = delete;

    // The character on the skill object or its nearest parent (found when it starts).
    engine::Ref<Character> Owner;
    float coolDown = 1.5f;
    float CoolDownRemained = 0;
    float slowSkillCoolDown = 0;
    bool isSlowSkill = false;
    bool isHitFirstTarget = false;
    float knockBackProbability = 0;
    engine::Vector2 knockBackForce{0, 0};
    float DizzyProbability = 0;
    float DizzyDuration = 0;

    // Starts a use's cool-down: max(0.5, coolDown - 0.1 x CdRed).
    void CoolDown();
    virtual bool IsReady();
    float CoolDownRemainedPercentage() const;
    // The stun to apply to a landed hit's target, or -1 for none.
    float GetDizzyDuration(Character& target);
    // True when the hit misses.
    bool CheckMiss(Character& target);
    static float GetHitRate(std::int32_t hit, std::int32_t evasion);
    // The miss test, then the hit; true when it landed.
    bool TryHit(Character& target);
    virtual void Hit(Character& target) = 0;

    // Finds the owner (the component's start runs it; tests call it on unstarted objects).
    virtual void Bind();
    // A pooled owner's next life: bound again (no cool-down left, the new row's values), as
    // its start did for the first one.
    void OnSpawn() override;

  protected:
    void Start() override { Bind(); }
    void Update() override;
};

class HeroSkill : public BaseSkill {
  public:
    engine::Ref<Hero> hero;
    void Bind() override;
    void Hit(Character& target) override;
    virtual void Hit(Monster& monster) = 0;

    // The talent bonuses of a hit on a monster: its kind's kill counts, then its race.
    std::int32_t ApplyTalentDamageBonus(std::int32_t damage, Monster& monster);
    // The damage counters of the statistics; achievements listen to the events.
    static void RecordPhysicalDamage(std::int32_t amount);
    static void RecordMagicalDamage(std::int32_t amount);
    static void RecordCriticalDamage(std::int32_t amount);
    static engine::Event<std::int32_t> OnPhysicalDamage;
    static engine::Event<std::int32_t> OnMagicalDamage;
    static engine::Event<std::int32_t> OnCriticalDamage;

  protected:
    // The critical multiplier of the hero now.
    float CritMultiplier();
    // Shared pipeline steps 1 and 2 (base damage and critical), against a defence.
    std::int32_t BaseAndCritical(Monster& monster, float armour, double attack,
                                 std::int32_t defence);
    // Steps 3 and 4 (talent bonus and random spread).
    std::int32_t BonusAndSpread(std::int32_t d, Monster& monster);
    // The heavy-hit roll of a melee skill with the nodes "<prefix>-slow-1..4".
    void RollHeavy(const char* prefix);
    // A heavy hit's longer cool-down and four times the damage.
    std::int32_t ApplyHeavy(std::int32_t d, float extraSeconds);
    // The monster's counter damage on the hero after a melee hit.
    void CounterDamage(Monster& monster);
    bool Mastered(const char* key) const;
    float Talent(const char* key) const;
};

class MonsterSkill : public BaseSkill {
  public:
    engine::Ref<Monster> monster;
    void Bind() override;
    void Hit(Character& target) override;
    virtual void Hit(Hero& hero) = 0;

  protected:
    // The poison a monster's hit leaves on the hero.
    void Poison(Hero& hero);
    // One repeat's damage before the skill's own additions: base, critical (BaoHu), spread,
    // soul-mag.
    std::int32_t RepeatDamage(Hero& hero);
};

class HeroMeleeAttackAsl final : public HeroSkill {
  public:
    bool IsReady() override;
    using HeroSkill::Hit;
    void Hit(Monster& monster) override;
};

class HeroMeleeAttackAsl2 final : public HeroSkill {
  public:
    bool IsReady() override;
    using HeroSkill::Hit;
    void Hit(Monster& monster) override;
};

class HeroMagicBulletAsl final : public HeroSkill {
  public:
    bool IsReady() override;
    using HeroSkill::Hit;
    void Hit(Monster& monster) override;
};

class HeroMagicBulletAsl2 final : public HeroSkill {
  public:
    bool IsReady() override;
    using HeroSkill::Hit;
    void Hit(Monster& monster) override;
};

class MonsterMeleeAttackAsl final : public MonsterSkill {
  public:
    using MonsterSkill::Hit;
    void Hit(Hero& hero) override;
};

class MonsterMagicBulletAsl final : public MonsterSkill {
  public:
    using MonsterSkill::Hit;
    void Hit(Hero& hero) override;
};

}  // namespace ashvale
