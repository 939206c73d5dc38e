/*
 * Resolves a skill's strike on its target and keeps the skill's cooldown. TryHit rolls for a miss
 * and passes a landed strike to Hit, which casts the target to the opposing side's type and runs
 * the typed Hit of the concrete skill. That one works out the damage from stats, mastered nodes
 * and equipment, lowers the hit points, and for hero skills reports to StatsManager and the static
 * events. Bind must have found the owner before a strike. The critical flag lives on the struck
 * character: a roll raises it, recording reads it, and extra hits clear it, so the order of those
 * steps matters.
 */
#include "skills/base_skill.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "battle/character_sprite.h"
#include "battle/character_state.h"
#include "battle/hero.h"
#include "battle/monster.h"
#include "engine/core/game_object.h"
#include "engine/log.h"
#include "engine/random/random.h"
#include "engine/static_state.h"
#include "engine/time.h"
#include "foundation/save/monster_book_store.h"
#include "progression/stats_manager.h"
#include "skills/hit_math.h"
#include "village/equip_effect_type.h"

namespace ashvale {

using engine::Random;
namespace hm = hitmath;

engine::Event<std::int32_t> HeroSkill::OnPhysicalDamage;
engine::Event<std::int32_t> HeroSkill::OnMagicalDamage;
engine::Event<std::int32_t> HeroSkill::OnCriticalDamage;

namespace {
// The events are static, so listeners could outlive the objects that added them; this reset drops
// them.
const engine::StaticReset reset{"HeroSkill", [] {
                                    HeroSkill::OnPhysicalDamage.Clear();
                                    HeroSkill::OnMagicalDamage.Clear();
                                    HeroSkill::OnCriticalDamage.Clear();
                                }};
}  // namespace

namespace {
float Now() {
    return static_cast<float>(engine::Time::time);
}

// An item's third effect, 0 when the kind holds another effect or nothing.
bool Equipped(Hero& hero, ItemType kind, EquipEffectType effect, std::int32_t& ef) {
    // ef is written only when the effect matches. On false it keeps its former value, so callers
    // read it only after a true result.
    if (!hero.IsItemEquipped(kind, effect)) return false;
    ef = hero.GetEquippedItemEf3(kind);
    return true;
}

// The hit-point ratio of the hero, in single precision as the formulas compare it.
float Ratio(Hero& hero) {
    // A maximum of 0 would divide by zero; it counts as ratio 0, which the callers treat as low
    // health.
    const std::int32_t max = hero.MaxHp();
    return max == 0 ? 0.0f : static_cast<float>(hero.Hp()) / static_cast<float>(max);
}

// Subtracts in 64 bits, so a huge amount cannot wrap round into a positive number before SetHp
// gets it.
void Damage(Character& c, std::int64_t amount) {
    c.SetHp(static_cast<std::int64_t>(c.Hp()) - amount);
}

// Varies the damage by up to five percent either way: 200 ends up between about 190 and 210.
std::int32_t Spread(std::int32_t d) {
    return hm::Max1(Random::Range(0.95f, 1.05f) * static_cast<float>(d));
}
}  // namespace

// ---------------------------------------------------------------- BaseSkill

void BaseSkill::Bind() {
    // The search includes inactive parents, so a skill can be bound before its character is
    // switched on.
    Owner = GetComponentInParent<Character>(true);
    CoolDownRemained = 0;
}

void BaseSkill::OnSpawn() {
    // Unbound: the first life, whose start is still to come.
    if (!Owner) return;
    isSlowSkill = false;
    Bind();
}

void BaseSkill::Update() {
    // The wait stands still while the owner is dizzy. The last step may take it slightly below 0,
    // which is why IsReady tests for 0 or less.
    if (CoolDownRemained > 0 && !(Owner && Owner->isDizzy)) {
        CoolDownRemained -= static_cast<float>(engine::Time::deltaTime);
    }
}

void BaseSkill::CoolDown() {
    CoolDownRemained = hm::CoolDownOf(coolDown, Owner ? Owner->CdRed() : 0);
}

bool BaseSkill::IsReady() {
    return CoolDownRemained <= 0;
}

// Divides by the longer of the normal and the heavy wait, so the share does not start above 1
// after a heavy hit. With coolDown 2, a heavy wait of 5 and 2.5 seconds left the result is 0.5. A
// coolDown of practically 0 returns 0 instead of dividing.
float BaseSkill::CoolDownRemainedPercentage() const {
    if (std::fabs(coolDown) <= 0.000001f) return 0;
    return CoolDownRemained / std::max(coolDown, slowSkillCoolDown);
}

float BaseSkill::GetHitRate(std::int32_t hit, std::int32_t evasion) {
    return hm::GetHitRate(hit, evasion);
}

// Returns -1 when the roll brings no stun. Resistance can also use the duration up, as 2 seconds
// against a resistance of 20 give 0, so a caller must take any result of 0 or less as no stun.
float BaseSkill::GetDizzyDuration(Character& target) {
    if (Random::Value() <= DizzyProbability) {
        return DizzyDuration - 0.1f * static_cast<float>(target.Res());
    }
    return -1;
}

// More than a question: a miss may change the monster's evasion or a cooldown of the hero, so call
// it once per strike. A dizzy target is hit without a roll. With a hit rate of 80, a roll of 85
// misses.
bool BaseSkill::CheckMiss(Character& target) {
    if (target.isDizzy) return false;
    const float r = Random::Range(0.0f, 100.0f);
    const bool miss = r > GetHitRate(Owner ? Owner->Hit() : 0, target.Avd());
    if (!miss) return false;
    Hero* hero = Hero::Instance.Get();
    if (!hero) return true;
    std::int32_t ef = 0;
    if (auto* m = dynamic_cast<Monster*>(&target)) {
        // The hero missed a monster: the accessory lowers that monster's evasion for good, so
        // misses add up and make later strikes likelier to land.
        if (Equipped(*hero, ItemType::Accessory, EquipEffectType::ZhuiZong, ef)) {
            m->avd = hm::SatAdd(m->avd, -static_cast<std::int64_t>(ef));
        }
    } else if (&target == hero) {
        // The hero avoided a strike: with a chance of ef percent the second magic bullet's wait is
        // set to 0.2 seconds.
        if (Equipped(*hero, ItemType::Accessory, EquipEffectType::JiZhong, ef) &&
            Random::Range(0.0f, 100.0f) < static_cast<float>(ef)) {
            if (auto* ball2 = hero->GetBaseSkill<BaseSkill>("Magic Bullet Asl 2")) {
                ball2->CoolDownRemained = 0.2f;
            }
        }
    }
    return true;
}

bool BaseSkill::TryHit(Character& target) {
    if (CheckMiss(target)) return false;
    Hit(target);
    return true;
}

// ---------------------------------------------------------------- HeroSkill

void HeroSkill::Bind() {
    BaseSkill::Bind();
    // Null when the owner is not a Hero. Mastered and Talent then answer false and 0, while the
    // typed hits use hero directly and rely on the check in Hit(Character&).
    hero = dynamic_cast<Hero*>(Owner.Get());
}

void HeroSkill::Hit(Character& target) {
    // Ranges deliver only the other side; anything else reaches no typed hit.
    if (auto* m = dynamic_cast<Monster*>(&target); m && hero) Hit(*m);
}

bool HeroSkill::Mastered(const char* key) const {
    return hero && hero->IsSkillMastered(key);
}
float HeroSkill::Talent(const char* key) const {
    return hero ? hero->GetTalentValue(key, 1, 0) : 0.0f;
}

// Does not count the amount as direct damage; the hits call UpdateDirectDamage themselves. The two
// methods below work the same way.
void HeroSkill::RecordPhysicalDamage(std::int32_t amount) {
    StatsManager::UpdatePhysicalDamage(amount);
    if (OnPhysicalDamage.HasListeners()) OnPhysicalDamage(amount);
}
void HeroSkill::RecordMagicalDamage(std::int32_t amount) {
    StatsManager::UpdateMagicalDamage(amount);
    if (OnMagicalDamage.HasListeners()) OnMagicalDamage(amount);
}
void HeroSkill::RecordCriticalDamage(std::int32_t amount) {
    StatsManager::UpdateCriticalDamage(amount);
    if (OnCriticalDamage.HasListeners()) OnCriticalDamage(amount);
}

// Each bonus is taken from the amount already raised by the one before: 200 with two bonuses of 10
// percent becomes 220 and then 242. Changing the order can change the result, because each step is
// cut to a whole number.
std::int32_t HeroSkill::ApplyTalentDamageBonus(std::int32_t d, Monster& monster) {
    std::string name = monster.gameObject() ? monster.gameObject()->name : std::string();
    // Spawned copies carry a suffix, so "Slime(Clone)" is looked up in the monster book as
    // "Slime".
    if (auto pos = name.find("(Clone"); pos != std::string::npos && pos > 0) name.resize(pos);
    const std::int32_t n = MonsterBookStore::GetDefeatedCount(name);
    auto add = [&](const char* key) {
        d = hm::SatAdd(d, hm::Trunc(static_cast<double>(Talent(key)) * d / 100));
    };
    // The thresholds add up rather than exclude each other: 500 defeats bring all three bonuses,
    // 100 the lower two, 20 only the last.
    if (n > 499) add("tl-dmg-big");
    if (n > 99) add("tl-dmg-middle");
    if (n > 19) add("tl-dmg-small");
    const std::string& t = monster.type;
    if (t == "Plant")
        add("tl-dmg-plant");
    else if (t == "Animal")
        add("tl-dmg-animal");
    else if (t == "Matter")
        add("tl-dmg-inorganic");
    else if (t == "Supernatural")
        add("tl-dmg-ghost");
    else if (t == "Humanoid")
        add("tl-dmg-orc");
    return d;
}

float HeroSkill::CritMultiplier() {
    return hm::CritMultiplier(Talent("tl-battle-crt"), Mastered("soul-crt"), hero->Crt());
}

// Only raises the monster's critical flag and does not clear it. The caller must start with the
// flag down, read it before another part of the hit changes it, and clear it afterwards.
std::int32_t HeroSkill::BaseAndCritical(Monster& monster, float armour, double attack,
                                        std::int32_t defence) {
    std::int32_t d = hm::BaseDamage(armour, attack, defence);
    if (Random::Range(0.0f, 100.0f) < hm::CritChance(armour, hero->Crt())) {
        monster.isOnCriticalDamage = true;
        d = hm::Max1(static_cast<double>(CritMultiplier()) * d);
    }
    return d;
}

std::int32_t HeroSkill::BonusAndSpread(std::int32_t d, Monster& monster) {
    return Spread(ApplyTalentDamageBonus(d, monster));
}

// Rolls whether the swing is a heavy one; all four nodes give 0.25 + 3 * 0.15 = 0.7. Only the
// first target's roll counts, since isHitFirstTarget is set afterwards, so all targets of a swing
// share the outcome until IsReady clears it.
void HeroSkill::RollHeavy(const char* prefix) {
    const std::string p(prefix);
    float s = 0;
    const float parts[] = {0.25f, 0.15f, 0.15f, 0.15f};
    for (int i = 0; i < 4; ++i) {
        if (Mastered((p + "-slow-" + std::to_string(i + 1)).c_str())) s += parts[i];
    }
    if (Random::Value() < s && !isHitFirstTarget) isSlowSkill = true;
    isHitFirstTarget = true;
}

// Adds three times the damage on top, so 100 becomes 400. The longer wait is also kept in
// slowSkillCoolDown, which CoolDownRemainedPercentage needs as its divisor.
std::int32_t HeroSkill::ApplyHeavy(std::int32_t d, float extraSeconds) {
    if (!isSlowSkill) return d;
    CoolDownRemained = slowSkillCoolDown = hm::CoolDownOf(coolDown, hero->CdRed()) + extraSeconds;
    return hm::SatAdd(d, hm::Trunc(3.0 * d));
}

// The monster returns hurtReturn percent of its stronger attack, less the hero's matching defence
// and armour. With 50 percent of an attack of 300, a defence of 50 and b at 20, that is 150 - 50 =
// 100 and then 80.
void HeroSkill::CounterDamage(Monster& m) {
    if (m.hurtReturn <= 0) return;
    const std::int32_t b = hm::CounterArmour(hero->Amr(), m.pen);
    // Equal attacks count as magical, as they do in RepeatDamage.
    const bool physical = m.mag < m.atk;
    const std::int64_t base = physical ? m.atk : m.mag;
    const std::int64_t defence = physical ? hero->Def() : hero->Mad();
    const std::int64_t inner = static_cast<std::int64_t>(m.hurtReturn) * base / 100;
    std::int32_t e =
        hm::Max1((100.0f - static_cast<float>(b)) * static_cast<float>(inner - defence) / 100);
    std::int32_t ef = 0;
    if (Random::Range(0.0f, 100.0f) < hm::CritChance(static_cast<float>(b), m.crt)) {
        hero->isOnCriticalDamage = true;
        e = hm::SatAdd(e, e);
        // The armour's effect reduces the doubled amount, and only on a critical: 80 becomes 160,
        // and an ef of 25 brings it to 120.
        if (Equipped(*hero, ItemType::Armor, EquipEffectType::BaoHu, ef)) {
            e = hm::Trunc((1.0f - static_cast<float>(ef) / 100) * static_cast<float>(e));
        }
    }
    e = Spread(e);
    // Comes after the spread, so the lucky 1 is final.
    if (Mastered("soul-mag") && m.mag > 0 && Random::Range(0.0f, 100.0f) < 15) e = 1;
    Damage(*hero, e);
}

// ---------------------------------------------------------------- hero melee 1

bool HeroMeleeAttackAsl::IsReady() {
    if (!BaseSkill::IsReady()) return false;
    // The heavy state of the last swing has to last until its wait is over, because the percentage
    // reads it. It is cleared here, even when automatic use is switched off, so that the next
    // swing rolls anew.
    if (isHitFirstTarget) {
        isSlowSkill = isHitFirstTarget = false;
        slowSkillCoolDown = 0;
    }
    return hero && hero->model().isAutoSkillMee1;
}

void HeroMeleeAttackAsl::Hit(Monster& m) {
    Hero& h = *hero;
    RollHeavy("mee1");
    const float armour = hm::ArmourValue(hm::Diff(m.amr, h.Pen()));
    double p = h.Atk();
    // Above 70 percent health the four nodes add up to 1.4 times Com to the attack, before defence
    // and criticals are applied.
    if (Ratio(h) > 0.7) {
        const float com[] = {0.5f, 0.3f, 0.3f, 0.3f};
        for (int i = 0; i < 4; ++i) {
            if (Mastered(("mee1-com-" + std::to_string(i + 1)).c_str())) p += com[i] * h.Com();
        }
    }
    const float mag[] = {0.2f, 0.2f, 0.3f, 0.2f, 0.2f};
    for (int i = 0; i < 5; ++i) {
        if (Mastered(("mee1-mag-" + std::to_string(i + 1)).c_str())) p += h.Mag() * mag[i];
    }
    if (Mastered("soul-atk") && h.Hp() < m.Hp()) p += hm::Trunc(0.2 * h.Str());

    std::int32_t w = BaseAndCritical(m, armour, p, m.def);
    // The heavy factor comes first, so the talent bonuses and the spread work on the fourfold
    // amount.
    w = ApplyHeavy(w, 3);
    w = BonusAndSpread(w, m);
    // The main hit's amount and critical flag, counted once at the end.
    const std::int32_t mainHit = w;
    // Saved now because the extra hits below clear and roll the same flag for themselves.
    const bool mainCritical = m.isOnCriticalDamage;

    // Runs before the damage is dealt, because the healing is capped by the hit points the monster
    // still has. The nodes give up to 0.09, and another 0.11 while the hero is below 40 percent
    // health.
    if (!m.hpCannotTaken) {
        float f = 0;
        const float blood[] = {0.03f, 0.02f, 0.02f, 0.02f};
        for (int i = 0; i < 4; ++i) {
            if (Mastered(("mee1-blood-" + std::to_string(i + 1)).c_str())) f += blood[i];
        }
        if (Ratio(h) < 0.4) {
            const float low[] = {0.05f, 0.03f, 0.03f};
            for (int i = 0; i < 3; ++i) {
                if (Mastered(("mee1-blood-low-" + std::to_string(i + 1)).c_str())) f += low[i];
            }
        }
        if (f > 0) {
            // With f at 0.2 a hit of 500 heals 100; if the monster has only 60 hit points left,
            // the heal is 60.
            const float fw = f * static_cast<float>(w);
            const std::int32_t heal = fw > static_cast<float>(m.Hp()) ? m.Hp() : hm::Trunc(fw);
            h.SetHp(static_cast<std::int64_t>(h.Hp()) + heal);
            StatsManager::UpdateHpAbsorb(m.Hp());
        }
    }
    Damage(m, w);
    StatsManager::UpdateDirectDamage(w);
    CounterDamage(m);

    std::int32_t ef = 0;
    // A separate strike with ef in place of the hero's attack. It goes through the same armour and
    // defence but rolls its own critical, so the main hit's flag is cleared first.
    if (Equipped(h, ItemType::Weapon, EquipEffectType::HuoYao, ef)) {
        std::int32_t x = hm::Max1((100 - armour) * static_cast<float>(hm::Diff(ef, m.def)) / 100);
        m.isOnCriticalDamage = false;
        if (Random::Range(0.0f, 100.0f) < hm::CritChance(armour, h.Crt())) {
            m.isOnCriticalDamage = true;
            x = hm::Max1(static_cast<double>(CritMultiplier()) * x);
        }
        x = BonusAndSpread(x, m);
        Damage(m, x);
        StatsManager::UpdateDirectDamage(x);
        RecordPhysicalDamage(x);
        if (m.isOnCriticalDamage) RecordCriticalDamage(x);
    }
    const std::int64_t lv = h.Level();
    // Up to 7 times the hero's level, 350 at level 50. It ignores armour and defence, cannot be
    // critical, and is counted as direct damage only.
    std::int64_t levelDamage = 0;
    if (Mastered("mee1-week-1")) levelDamage += 3 * lv;
    if (Mastered("mee1-week-2")) levelDamage += 2 * lv;
    if (Mastered("mee1-week-3")) levelDamage += 2 * lv;
    if (levelDamage > 0) {
        std::int32_t x = ApplyTalentDamageBonus(hm::Sat(levelDamage), m);
        m.isOnCriticalDamage = false;
        x = Spread(x);
        Damage(m, x);
        StatsManager::UpdateDirectDamage(x);
    }
    // Deals ef percent of the dot the monster is already suffering: a dot of 200 and an ef of 30
    // give 60 before talent bonuses. The dot itself is not used up, and no spread is applied.
    if (Equipped(h, ItemType::Weapon, EquipEffectType::DianXue, ef) && m.dot > 0) {
        m.isOnCriticalDamage = false;
        const std::int32_t x =
            ApplyTalentDamageBonus(hm::Sat(static_cast<std::int64_t>(m.dot) * ef / 100), m);
        Damage(m, x);
        StatsManager::UpdateDirectDamage(x);
        RecordPhysicalDamage(x);
    }
    // Each amount was counted as direct damage where it was dealt; the main hit's physical and
    // critical damage are counted here, once.
    RecordPhysicalDamage(mainHit);
    if (mainCritical) RecordCriticalDamage(mainHit);
    m.isOnCriticalDamage = false;
}

// ---------------------------------------------------------------- hero melee 2

bool HeroMeleeAttackAsl2::IsReady() {
    if (!BaseSkill::IsReady()) return false;
    if (isHitFirstTarget) {
        isSlowSkill = isHitFirstTarget = false;
        slowSkillCoolDown = 0;
    }
    return hero && hero->IsSkillMastered("mee2") && hero->model().isAutoSkillMee2;
}

void HeroMeleeAttackAsl2::Hit(Monster& m) {
    Hero& h = *hero;
    RollHeavy("mee2");
    // Set from the base values at each hit, otherwise the additions below would pile up from hit
    // to hit. Both nodes together give {55, 43}.
    knockBackForce = {30, 25};
    if (Mastered("mee2-push-1")) knockBackForce = {knockBackForce.x + 15, knockBackForce.y + 10};
    if (Mastered("mee2-push-2")) knockBackForce = {knockBackForce.x + 10, knockBackForce.y + 8};
    // The stun is worked out afresh at every hit; the later nodes build on the first only.
    if (Mastered("mee2-stun-1")) {
        DizzyProbability = 0.15f;
        DizzyDuration = 2;
        // With all four nodes the probability is 0.45 and the duration 5 seconds.
        for (const char* k : {"mee2-stun-2", "mee2-stun-3", "mee2-stun-4"}) {
            if (Mastered(k)) {
                DizzyProbability += 0.1f;
                DizzyDuration += 1;
            }
        }
    } else {
        DizzyProbability = 0;
        DizzyDuration = 0;
    }
    std::int32_t ef = 0;
    if (Equipped(h, ItemType::Accessory, EquipEffectType::ShouZHua, ef)) {
        const std::int32_t g = ApplyTalentDamageBonus(ef, m);
        // The time is set only when no dot is running; adding to a running one leaves its timing
        // alone. HeroMagicBulletAsl2 and Poison do the same.
        if (m.dot == 0) m.lastDotTime = Now();
        m.dot = hm::SatAdd(m.dot, g);
    }
    const float armour = hm::ArmourValue(hm::Diff(m.amr, h.Pen()));
    const double atk = h.Atk();
    double p = 1.9f * atk;
    if (Mastered("mee2-up-1")) p += 0.3f * atk;
    if (Mastered("mee2-up-2")) p += 0.3f * atk;
    if (Ratio(h) < 0.4) {
        const float low[] = {1.0f, 0.7f, 0.7f, 0.7f};
        for (int i = 0; i < 4; ++i) {
            if (Mastered(("mee2-low-" + std::to_string(i + 1)).c_str())) p += low[i] * h.Com();
        }
    }
    // Each of these nodes trades health for damage: all four add 3.9 times Str and cost the hero 9
    // percent of the damage.
    const float back[] = {1.2f, 0.9f, 0.9f, 0.9f};
    const float recoil[] = {0.03f, 0.02f, 0.02f, 0.02f};
    float f = 0;
    for (int i = 0; i < 4; ++i) {
        if (Mastered(("mee2-back-" + std::to_string(i + 1)).c_str())) {
            p += back[i] * h.Str();
            f += recoil[i];
        }
    }
    std::int32_t w = BaseAndCritical(m, armour, p, m.def);
    w = ApplyHeavy(w, 4);
    w = BonusAndSpread(w, m);
    if (f > 0) {
        // Must come before Damage, since the recoil counts only what the monster can still lose: a
        // hit of 1000 on 400 hit points at 0.09 costs 36, not 90.
        const std::int32_t r = hm::Trunc(f * static_cast<float>(std::min(m.Hp(), w)));
        // The recoil cannot kill the hero; it leaves at least 1 hit point.
        h.SetHp(r < h.Hp() ? static_cast<std::int64_t>(h.Hp()) - r : 1);
    }
    Damage(m, w);
    StatsManager::UpdateDirectDamage(w);
    const bool critical = m.isOnCriticalDamage;
    CounterDamage(m);
    RecordPhysicalDamage(w);
    if (critical) RecordCriticalDamage(w);
    m.isOnCriticalDamage = false;
}

// ---------------------------------------------------------------- hero magic 1

bool HeroMagicBulletAsl::IsReady() {
    return BaseSkill::IsReady() && hero && hero->IsSkillMastered("ball1") &&
           hero->model().isAutoSkillBall1;
}

void HeroMagicBulletAsl::Hit(Monster& m) {
    Hero& h = *hero;
    float armour = hm::ArmourValue(hm::Diff(m.amr, h.Pen()));
    float brk = 0;
    if (Mastered("ball1-dot-1")) brk += 40;
    if (Mastered("ball1-dot-2")) brk += 30;
    if (Mastered("ball1-dot-3")) brk += 30;
    // The three nodes add up to 40 + 30 + 30 = 100 percent. Ignoring the armour helps the main hit
    // and also the attack part further down, which reads the same variable.
    if (Random::Range(0.0f, 100.0f) < brk) {
        engine::Log::Warning("【技能】乘虚而入");
        armour = 0;
    }
    const double mag = h.Mag();
    const double atk = h.Atk();
    int ups = static_cast<int>(Mastered("ball1-up-1")) + static_cast<int>(Mastered("ball1-up-2"));
    double p = 1.9f * mag + 0.3f * mag * ups;
    // True when attack and magic differ by no more than the hero's level: at level 60, 300 against
    // 250 qualifies.
    const bool twoDim = h.Level() >= std::llabs(hm::Diff(h.Atk(), h.Mag()));
    if (twoDim) {
        if (Mastered("ball1-2d-1")) p += 0.4f * mag;
        if (Mastered("ball1-2d-2")) p += 0.3f * mag;
        if (Mastered("ball1-2d-3")) p += 0.3f * mag;
    }
    std::int32_t w = BonusAndSpread(BaseAndCritical(m, armour, p, m.mad), m);
    Damage(m, w);
    // Reads the critical flag at the moment of the call, so it has to run before the flag is
    // cleared for the parts that cannot be critical.
    auto recordMagical = [&](std::int32_t x) {
        StatsManager::UpdateDirectDamage(x);
        RecordMagicalDamage(x);
        if (m.isOnCriticalDamage) RecordCriticalDamage(x);
    };
    recordMagical(w);

    // The attack-based part, up to 3.5 times Atk, goes against the monster's def instead of its
    // mad but is still recorded as magical.
    double q = 0;
    if (Mastered("ball1-2d-1")) q += 1.5f * atk;
    if (Mastered("ball1-2d-2")) q += atk;
    if (Mastered("ball1-2d-3")) q += atk;
    if (q > 0 && twoDim) {
        std::int32_t x = hm::Max1((100 - armour) * static_cast<float>(q - m.def) / 100);
        // Shares the main hit's critical instead of rolling again, which is why the flag is still
        // up here.
        if (m.isOnCriticalDamage) x = hm::Max1(static_cast<double>(CritMultiplier()) * x);
        x = BonusAndSpread(x, m);
        Damage(m, x);
        recordMagical(x);
    }
    const float ints[] = {0.5f, 0.3f, 0.3f, 0.3f};
    // Up to 1.4 times Int, past armour and defence and never critical; it is counted as direct
    // damage only.
    double c = 0;
    for (int i = 0; i < 4; ++i) {
        if (Mastered(("ball1-int-" + std::to_string(i + 1)).c_str())) c += ints[i] * h.Int();
    }
    if (c > 0) {
        std::int32_t x = ApplyTalentDamageBonus(hm::Trunc(c), m);
        m.isOnCriticalDamage = false;
        x = Spread(x);
        Damage(m, x);
        StatsManager::UpdateDirectDamage(x);
    }
    // Up to 0.7 of the monster's running dot is dealt at once, and the dot stays as it is.
    float g = 0;
    if (Mastered("ball1-dot2-1")) g += 0.3f;
    if (Mastered("ball1-dot2-2")) g += 0.2f;
    if (Mastered("ball1-dot2-3")) g += 0.2f;
    if (g > 0 && m.dot > 0) {
        m.isOnCriticalDamage = false;
        const std::int32_t x = ApplyTalentDamageBonus(hm::Trunc(g * static_cast<float>(m.dot)), m);
        Damage(m, x);
        StatsManager::UpdateDirectDamage(x);
    }
    std::int32_t ef = 0;
    // Turns the monster's own magic against it: ef percent of m.mag, so one without magic takes
    // nothing from this.
    if (Equipped(h, ItemType::Weapon, EquipEffectType::FuWen, ef) && m.mag > 0) {
        m.isOnCriticalDamage = false;
        const std::int32_t x =
            ApplyTalentDamageBonus(hm::Sat(static_cast<std::int64_t>(m.mag) * ef / 100), m);
        Damage(m, x);
        StatsManager::UpdateDirectDamage(x);
        RecordMagicalDamage(x);
    }
    m.isOnCriticalDamage = false;
    // The four nodes add up to a 36 percent chance that the skill is ready again after 0.2
    // seconds.
    float dbl = 0;
    const float parts[] = {12, 8, 8, 8};
    for (int i = 0; i < 4; ++i) {
        if (Mastered(("ball1-double-" + std::to_string(i + 1)).c_str())) dbl += parts[i];
    }
    if (Random::Range(0.0f, 100.0f) < dbl) CoolDownRemained = 0.2f;
}

// ---------------------------------------------------------------- hero magic 2

bool HeroMagicBulletAsl2::IsReady() {
    return BaseSkill::IsReady() && hero && hero->IsSkillMastered("ball2") &&
           hero->model().isAutoSkillBall2;
}

void HeroMagicBulletAsl2::Hit(Monster& m) {
    Hero& h = *hero;
    const double in = h.Int();
    int ups = 0;
    for (const char* k : {"ball2-up-1", "ball2-up-2", "ball2-up-3", "ball2-up-4"}) {
        ups += static_cast<int>(Mastered(k));
    }
    // Half of Int, plus a quarter for each node: with all four and an Int of 200 the dot starts
    // from 300.
    float t = static_cast<float>(0.5 * in + 0.25 * in * ups);
    {
        // The talent bonuses in the same order as ApplyTalentDamageBonus, on the float.
        std::string name = m.gameObject() ? m.gameObject()->name : std::string();
        if (auto pos = name.find("(Clone"); pos != std::string::npos && pos > 0) name.resize(pos);
        const std::int32_t n = MonsterBookStore::GetDefeatedCount(name);
        auto add = [&](const char* key) {
            // The added bonus is cut to a whole number while t keeps its fraction until it joins
            // the dot. Thresholds and keys repeat those of ApplyTalentDamageBonus, so change both
            // together.
            t += static_cast<float>(hm::Trunc(t * Talent(key) / 100));
        };
        if (n > 499) add("tl-dmg-big");
        if (n > 99) add("tl-dmg-middle");
        if (n > 19) add("tl-dmg-small");
        if (m.type == "Plant")
            add("tl-dmg-plant");
        else if (m.type == "Animal")
            add("tl-dmg-animal");
        else if (m.type == "Matter")
            add("tl-dmg-inorganic");
        else if (m.type == "Supernatural")
            add("tl-dmg-ghost");
        else if (m.type == "Humanoid")
            add("tl-dmg-orc");
    }
    if (m.dot == 0) m.lastDotTime = Now();
    m.dot = hm::SatAdd(m.dot, hm::Trunc(t));

    const float armour = hm::ArmourValue(hm::Diff(m.amr, h.Pen()));
    const double mag = h.Mag();
    // From 1.8 up to 3 times Mag with all four nodes.
    const double p = 1.8f * mag + 0.3f * mag * ups;
    const std::int32_t w = BonusAndSpread(BaseAndCritical(m, armour, p, m.mad), m);
    Damage(m, w);
    StatsManager::UpdateDirectDamage(w);
    RecordMagicalDamage(w);
    if (m.isOnCriticalDamage) RecordCriticalDamage(w);

    float resistance = static_cast<float>(m.Res());
    std::int32_t ef = 0;
    if (Equipped(h, ItemType::Weapon, EquipEffectType::ShenTou, ef) &&
        Random::Range(0.0f, 100.0f) < static_cast<float>(ef)) {
        resistance = 0;
    }
    // The member pointer lets one loop lower different stats; a new debuff needs only a row in the
    // table.
    struct Debuff {
        const char* key;
        std::int32_t Monster::*stat;
        std::int32_t by;
    };
    static constexpr Debuff kDebuffs[] = {
        {"ball2-crt-1", &Monster::crt, 8},  {"ball2-crt-2", &Monster::crt, 5},
        {"ball2-crt-3", &Monster::crt, 5},  {"ball2-hit-1", &Monster::avd, 8},
        {"ball2-hit-2", &Monster::avd, 5},  {"ball2-hit-3", &Monster::avd, 5},
        {"ball2-def-1", &Monster::def, 80}, {"ball2-def-2", &Monster::def, 50},
        {"ball2-def-3", &Monster::def, 50}, {"ball2-def-4", &Monster::def, 50},
        {"ball2-mad-1", &Monster::mad, 80}, {"ball2-mad-2", &Monster::mad, 50},
        {"ball2-mad-3", &Monster::mad, 50}, {"ball2-mad-4", &Monster::mad, 50},
    };
    for (const Debuff& d : kDebuffs) {
        // Each mastered debuff rolls for itself: a resistance of 30 lets about 70 in 100 through,
        // and one of 100 stops them all. The loss stays on the monster, so repeated hits add up.
        if (Mastered(d.key) && Random::Range(0.0f, 100.0f) > resistance) {
            m.*d.stat = hm::SatAdd(m.*d.stat, -static_cast<std::int64_t>(d.by));
        }
    }
}

// ---------------------------------------------------------------- MonsterSkill

void MonsterSkill::Bind() {
    BaseSkill::Bind();
    monster = dynamic_cast<Monster*>(Owner.Get());
    // Without a Monster as owner the skill keeps its own values, and Hit(Character&) does nothing.
    if (Monster* m = monster.Get()) {
        coolDown = m->cd;
        DizzyProbability = static_cast<float>(m->dizzyProbability);
        knockBackForce = {static_cast<float>(m->knockBackForceX),
                          static_cast<float>(m->knockBackForceY)};
    }
}

void MonsterSkill::Hit(Character& target) {
    if (auto* h = dynamic_cast<Hero*>(&target); h && monster) Hit(*h);
}

// Adds dotAtk percent of the monster's stronger attack to the hero's dot: 20 percent of 150 is 30.
// It stacks with what is there, and the hits call it once per strike, not once per repeat.
void MonsterSkill::Poison(Hero& hero) {
    Monster& m = *monster;
    if (hero.dot == 0) hero.lastDotTime = Now();
    const std::int64_t strongest = std::max(m.atk, m.mag);
    hero.dot = hm::SatAdd(hero.dot, static_cast<std::int64_t>(m.dotAtk) * strongest / 100);
}

// Works out one blow without dealing it, so the caller can still change the amount. A critical
// raises the hero's flag, which the caller has to clear after the blow.
std::int32_t MonsterSkill::RepeatDamage(Hero& hero) {
    Monster& m = *monster;
    const float armour = hm::ArmourValue(hm::Diff(hero.Amr(), m.pen));
    const std::int64_t raw =
        m.mag < m.atk ? hm::Diff(m.atk, hero.Def()) : hm::Diff(m.mag, hero.Mad());
    std::int32_t d = hm::Max1((100 - armour) * static_cast<float>(raw) / 100);
    if (Random::Range(0.0f, 100.0f) < hm::CritChance(armour, m.crt)) {
        hero.isOnCriticalDamage = true;
        d = hm::SatAdd(d, d);
        std::int32_t ef = 0;
        if (Equipped(hero, ItemType::Armor, EquipEffectType::BaoHu, ef)) {
            d = hm::Trunc((1.0f - static_cast<float>(ef) / 100) * static_cast<float>(d));
        }
    }
    std::int32_t g = Spread(d);
    if (hero.IsSkillMastered("soul-mag") && m.mag > 0 && Random::Range(0.0f, 100.0f) < 15) g = 1;
    return g;
}

// ---------------------------------------------------------------- monster melee

void MonsterMeleeAttackAsl::Hit(Hero& hero) {
    Monster& m = *monster;
    // Read again at each hit, so changes to the monster's fields since Bind take effect.
    knockBackForce = {static_cast<float>(m.knockBackForceX), static_cast<float>(m.knockBackForceY)};
    std::int32_t ef = 0;
    // With a chance of ef percent the stun turns on the monster, shortened by its own resistance:
    // 3 seconds at a resistance of 10 become 2. The hero is then spared, and the else branch
    // restores the values at the next hit.
    if (Equipped(hero, ItemType::Armor, EquipEffectType::KangZhen, ef) &&
        Random::Range(0.0f, 100.0f) < static_cast<float>(ef)) {
        // A stun that the monster's resistance brings to nothing is not pushed.
        const float s = m.dizzyDuration - 0.1f * static_cast<float>(m.Res());
        auto* view = m.GetComponent<CharacterSprite>();
        if (view && s > 0) view->PushState<DizzyState>(s);
        DizzyProbability = 0;
        DizzyDuration = 0;
    } else {
        // A percentage on the monster, but GetDizzyDuration compares with a roll between 0 and 1:
        // 25 becomes 0.25.
        DizzyProbability = static_cast<float>(m.dizzyProbability) / 100;
        DizzyDuration = m.dizzyDuration;
    }
    Poison(hero);
    for (std::int32_t i = 0; i < m.attackNum; ++i) {
        std::int32_t g = RepeatDamage(hero);
        // A monster that drains life heals by takeHp percent of the blow, 20 for a blow of 80 at
        // 25 percent. With the TuDu effect it gains nothing and loses ef hit points instead.
        if (m.takeHp > 0) {
            if (Equipped(hero, ItemType::Armor, EquipEffectType::TuDu, ef)) {
                Damage(m, ef);
            } else {
                m.SetHp(static_cast<std::int64_t>(m.Hp()) +
                        hm::Trunc(static_cast<double>(g) * m.takeHp / 100));
            }
        }
        // The thorns strike back at each repeat of the attack, with a critical roll of their own.
        if (Equipped(hero, ItemType::Armor, EquipEffectType::JianCi, ef)) {
            const float armour = hm::ArmourValue(hm::Diff(hero.Amr(), m.pen));
            std::int32_t x =
                hm::Max1((100 - armour) * static_cast<float>(hm::Diff(ef, m.def)) / 100);
            m.isOnCriticalDamage = false;
            if (Random::Range(0.0f, 100.0f) < hm::CritChance(armour, hero.Crt())) {
                m.isOnCriticalDamage = true;
                x = hm::Max1(static_cast<double>(
                                 hm::CritMultiplier(hero.GetTalentValue("tl-battle-crt", 1, 0),
                                                    hero.IsSkillMastered("soul-crt"), hero.Crt())) *
                             x);
            }
            // The thorns take the hero's talent bonuses against this monster.
            if (auto* melee = hero.GetBaseSkill<HeroSkill>("Melee Attack Asl")) {
                // Without that skill among the hero's, the thorns are dealt without talent
                // bonuses.
                x = melee->ApplyTalentDamageBonus(x, m);
            }
            x = Spread(x);
            Damage(m, x);
        }
        int n = 0;
        for (const char* k : {"survive-ne-1", "survive-ne-2", "survive-nw-1", "survive-nw-2"}) {
            n += static_cast<int>(hero.IsSkillMastered(k));
        }
        // Each node adds 25 percent, so all four make it certain. Only a deadly blow is changed:
        // with 40 hit points a blow of 55 becomes 39 and leaves 1. A hero already at 1 is not
        // saved.
        if (Random::Range(0, 100) < 25 * n && hero.Hp() > 1 &&
            static_cast<std::int64_t>(hero.Hp()) - g < 1) {
            engine::Log::Warning("【不屈】发动");
            g = hero.Hp() - 1;
        }
        if (g < 0) engine::Log::Errorf("[EnemyMeleeAttackASL](Hit) dmg = {}", g);
        Damage(hero, g);
        // Cleared after the hit points change, so the flag is still up during SetHp, and before
        // the next repeat makes its own roll.
        hero.isOnCriticalDamage = false;
    }
}

// ---------------------------------------------------------------- monster magic bullet

void MonsterMagicBulletAsl::Hit(Hero& hero) {
    Monster& m = *monster;
    knockBackForce = {static_cast<float>(m.knockBackForceX), static_cast<float>(m.knockBackForceY)};
    std::int32_t ef = 0;
    // Each hit that lands lowers the monster's hit stat for good, so its later strikes miss more
    // often.
    if (Equipped(hero, ItemType::Accessory, EquipEffectType::FanGuang, ef)) {
        m.hit = hm::SatAdd(m.hit, -static_cast<std::int64_t>(ef));
    }
    Poison(hero);
    for (std::int32_t i = 0; i < m.attackNum; ++i) {
        std::int32_t g = RepeatDamage(hero);
        // A direct attack replaces the computed blow with the full stronger attack, with no
        // defence, armour or spread. The flag is cleared because RepeatDamage may just have rolled
        // a critical.
        if (m.isDirect) {
            g = std::max(m.atk, m.mag);
            hero.isOnCriticalDamage = false;
        }
        if (m.takeHp > 0) {
            m.SetHp(static_cast<std::int64_t>(m.Hp()) +
                    hm::Trunc(static_cast<double>(g) * m.takeHp / 100));
        }
        // Works like the rescue in the melee attack but with its own nodes, which reach 65 percent
        // together, so it is never certain.
        int chance = 0;
        if (hero.IsSkillMastered("survive-1")) chance += 25;
        if (hero.IsSkillMastered("survive-2")) chance += 20;
        if (hero.IsSkillMastered("survive-3")) chance += 20;
        if (Random::Range(0, 100) < chance && hero.Hp() > 1 &&
            static_cast<std::int64_t>(hero.Hp()) - g < 1) {
            engine::Log::Warning("【大难不死】发动");
            g = hero.Hp() - 1;
        }
        if (g < 0) engine::Log::Errorf("[EnemyMagicBulletASL](Hit) dmg = {}", g);
        Damage(hero, g);
        hero.isOnCriticalDamage = false;
    }
}

}  // namespace ashvale
