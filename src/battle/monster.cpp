/*
 * Gives a monster its stats and carries it through repeated lives in an object pool. Awake starts
 * the first life and OnSpawn each reused one; both end in BeginLife, which copies the table row,
 * adds the exception level's bonus, starts the timers and then announces the monster. During a
 * life Update applies the per-second growth, and ApplyBossBuff may raise stats and rewards once
 * more. Death, despawn and destruction can overlap, so a flag limits the removal event to one per
 * life, and OnSpawn clears that flag for the next.
 */
#include "battle/monster.h"

#include <cmath>
#include <utility>

#include "battle/hero_events.h"
#include "battle/hero_math.h"
#include "data/records.h"
#include "engine/core/game_object.h"
#include "engine/static_state.h"
#include "engine/time.h"
#include "engine/time/clock.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"

namespace ashvale {

engine::Event<Monster*> Monster::OnMonsterCreated;
engine::Event<Monster*> Monster::OnMonsterRemoved;
engine::Slot<const ExceptionLevelData*()> Monster::currentExceptionLevel;
engine::Slot<const MonsterData*(const std::string&)> Monster::rowSource;

namespace {
// Handlers held by these statics do not belong to any one monster, so they need a reset of their
// own.
const engine::StaticReset reset{"Monster", [] {
                                    Monster::OnMonsterCreated.Clear();
                                    Monster::OnMonsterRemoved.Clear();
                                    Monster::currentExceptionLevel.Reset();
                                    Monster::rowSource.Reset();
                                }};

constexpr std::string_view kCloneSuffix = "(Clone)";

float Now() {
    return static_cast<float>(engine::Time::time);
}

// A set rowSource replaces the table completely: when it returns null, the published registry is
// not tried.
const MonsterData* FindRow(const std::string& key) {
    if (Monster::rowSource) return Monster::rowSource(key);
    if (!TableRegistry::IsPublished()) return nullptr;
    return TableRegistry::Current().MonsterDataByKey().Find(key);
}

// Widens to 64 bits before adding, so a sum past the 32-bit range is clamped by Sat32 instead of
// overflowing: 2147483647 + 10 stays 2147483647.
std::int32_t Add(std::int32_t a, std::int64_t b) {
    return battle_math::Sat32(std::int64_t{a} + b);
}
}  // namespace

// Drops one suffix at most: "Wolf(Clone)" has 11 characters, 7 of them the suffix, which leaves
// "Wolf". A name without it is returned unchanged.
std::string Monster::KeyOf(const std::string& objectName) {
    if (objectName.size() >= kCloneSuffix.size() &&
        objectName.compare(objectName.size() - kCloneSuffix.size(), kCloneSuffix.size(),
                           kCloneSuffix) == 0)
        return objectName.substr(0, objectName.size() - kCloneSuffix.size());
    return objectName;
}

// Overwrites rather than adds, so the growth, bonus and buff of an earlier life do not carry over
// in these fields. The per-second fields and isBuffed are not touched here.
void Monster::CopyRow(const MonsterData& r) {
    hpRec = r.HpRec();
    maxHp = r.MaxHp();
    hit = r.Hit();
    avd = r.Avd();
    res = r.Res();
    cdRed = 0;
    atk = r.Atk();
    mag = r.Mag();
    def = r.Def();
    mad = r.Mad();
    crt = r.Crt();
    amr = r.Amr();
    pen = r.Pen();
    // Halves round to the even second: 2.5 becomes 2 and 3.5 becomes 4.
    cd = static_cast<float>(battle_math::RoundEven32(r.Cd()));
    exp = r.Exp();
    gold = r.Gold();
    coin = r.Coin();
    takeHp = r.TakeHp();
    dotAtk = r.DotAtk();
    dizzyProbability = r.DizzyProbability();
    dizzyDuration = static_cast<float>(r.DizzyDuration());
    hurtReturn = r.HurtReturn();
    ballAvoid = r.BallAvoid();
    attackNum = r.AttackNum();
    hpCannotTaken = r.HpCannotTaken();
    isDirect = r.IsDirect();
    knockBackForceX = r.KnockBackForceX();
    knockBackForceY = r.KnockBackForceY();
    searchPoint = static_cast<float>(r.SearchPoint());
    type = r.Type();
    speed = r.Speed();
    hpRecInterval = static_cast<float>(r.HpRecInterval());
    if (LocalizationManager::Instance()) {
        localName = Localize::SelectName(r);
        story = Localize::SelectStory(r);
    } else {
        // No language chosen yet (a battle without the localisation): the fallback language.
        localName = r.NameEn();
        story = r.StoryEn();
    }
}

// Adds to what CopyRow has just written, so it must run after it and once per life; a second call
// would double the bonus. The per-second rates are assigned, not added.
void Monster::AddLevelBonus(const ExceptionLevelData& l) {
    maxHp = Add(maxHp, l.MaxHp());
    atk = Add(atk, l.Atk());
    mag = Add(mag, l.Mag());
    def = Add(def, l.Def());
    mad = Add(mad, l.Mad());
    crt = Add(crt, l.Crt());
    amr = Add(amr, l.Amr());
    pen = Add(pen, l.Pen());
    hit = Add(hit, l.Hit());
    avd = Add(avd, l.Avd());
    res = Add(res, l.Res());
    hpRec = Add(hpRec, l.HpRec());
    takeHp = Add(takeHp, l.TakeHp());
    dotAtk = Add(dotAtk, l.DotAtk());
    dizzyProbability = Add(dizzyProbability, l.DizzyProbability());
    dizzyDuration += static_cast<float>(l.DizzyDuration());
    hurtReturn = Add(hurtReturn, l.HurtReturn());
    atkPerSecond = l.AtkPerSecond();
    magPerSecond = l.MagPerSecond();
    defPerSecond = l.DefPerSecond();
    madPerSecond = l.MadPerSecond();
    crtPerSecond = l.CrtPerSecond();
    amrPerSecond = l.AmrPerSecond();
    penPerSecond = l.PenPerSecond();
    hitPerSecond = l.HitPerSecond();
    avdPerSecond = l.AvdPerSecond();
    resPerSecond = l.ResPerSecond();
}

void Monster::Awake() {
    key_ = KeyOf(gameObject()->name);
    freshLife_ = true;
    BeginLife();
}

// A missing row throws before any stat is written or OnMonsterCreated is raised. The row and bonus
// come before Character::Awake so that MaxHp() and the other getters already return this life's
// values, and the event comes last so that listeners see a complete monster.
void Monster::BeginLife() {
    const MonsterData* row = FindRow(key_);
    if (!row)
        throw MonsterKeyError("[Monster](Awake) the monster table has no row \"" + key_ + "\"");
    CopyRow(*row);
    if (currentExceptionLevel)
        if (const ExceptionLevelData* level = currentExceptionLevel()) AddLevelBonus(*level);
    lastGrowthTime = Now();
    spawnTime = engine::Clock::Now();
    Character::Awake();
    HeroEvents::Raise(OnMonsterCreated, this);
}

void Monster::Grow() {
    atk = Add(atk, atkPerSecond);
    mag = Add(mag, magPerSecond);
    def = Add(def, defPerSecond);
    mad = Add(mad, madPerSecond);
    crt = Add(crt, crtPerSecond);
    amr = Add(amr, amrPerSecond);
    pen = Add(pen, penPerSecond);
    hit = Add(hit, hitPerSecond);
    avd = Add(avd, avdPerSecond);
    res = Add(res, resPerSecond);
}

void Monster::Update() {
    Character::Update();
    const float now = Now();
    // Takes one step however long the frame was, and counts the next second from now: after a
    // 3-second frame the stats grow once, not three times.
    if (now - lastGrowthTime >= 1.0f) {
        Grow();
        lastGrowthTime = now;
    }
}

bool Monster::IsInInvincibleTime() const {
    const auto elapsed = engine::Clock::Now().Ticks() - spawnTime.Ticks();
    return elapsed <
           static_cast<std::int64_t>(kInvincibleSeconds * engine::TimeSpan::TicksPerSecond);
}

void Monster::ApplyBossBuff() {
    exp = battle_math::Sat32(std::int64_t{exp} * 3);
    gold = battle_math::Sat32(std::int64_t{gold} * 3);
    maxHp = battle_math::Sat32(std::int64_t{maxHp} * 2);
    // Must follow the doubling, so that the refill reaches the new maximum.
    SetHp(maxHp);
    // A stat of zero stays zero; without the test the flat 5 would give it a value. With atk 50
    // the gain is 7.5 + 5 = 12.5, cut to 12, making 62.
    if (atk > 0) atk = Add(atk, battle_math::Trunc32(0.15 * atk + 5));
    if (mag > 0) mag = Add(mag, battle_math::Trunc32(0.15 * mag + 5));
    res = Add(res, 10);
    hit = Add(hit, 10);
    avd = Add(avd, 5);
    coin = Add(coin, 3);
    isBuffed = true;
    HeroEvents::Raise(OnBuffed, this);
}

void Monster::Remove() {
    if (removed_) return;
    // Set before the event, so a listener that calls Remove again returns at once.
    removed_ = true;
    HeroEvents::Raise(OnMonsterRemoved, this);
}

// A new call replaces the previous owner and handler, but the OnDie connection is made only once,
// since a second one would report each kill twice.
void Monster::SetKillListener(engine::Component* owner, KillHandler handler) {
    killOwner_ = owner;
    killHandler_ = handler;
    if (!killForward_.Connected())
        killForward_ = OnDie.Connect(this, [this](Character*) { ForwardKill(); });
}

void Monster::ClearKillListener(const engine::Component* owner) {
    // An owner that has since been replaced cannot drop its successor's listener.
    if (killOwner_.Get() != owner) return;
    killOwner_.Reset();
    killHandler_ = nullptr;
}

void Monster::ForwardKill() {
    engine::Component* owner = killOwner_.Get();
    if (owner && killHandler_) killHandler_(*owner, *this);
}

void Monster::OnSpawn() {
    // Awake has already begun the first life, so the first spawn only clears the flag; going on
    // would raise OnMonsterCreated twice.
    if (std::exchange(freshLife_, false)) return;
    const auto* member = GetComponent<engine::PooledObject>();
    const engine::ObjectPool* pool = member ? member->pool() : nullptr;
    const engine::GameObject* prefab = pool ? pool->prefab() : nullptr;
    // Restores before BeginLife, which writes the rates only when a level exists: a copy that last
    // lived in an exception stage would otherwise keep growing outside one. Without a pool or
    // template the restore is skipped.
    if (const Monster* t = prefab ? prefab->GetComponent<Monster>() : nullptr) {
        RestoreFieldsFrom(*t);
        // What the row and the level bonus leave alone.
        hitPerSecond = t->hitPerSecond, avdPerSecond = t->avdPerSecond;
        resPerSecond = t->resPerSecond, atkPerSecond = t->atkPerSecond;
        magPerSecond = t->magPerSecond, defPerSecond = t->defPerSecond;
        madPerSecond = t->madPerSecond, crtPerSecond = t->crtPerSecond;
        amrPerSecond = t->amrPerSecond, penPerSecond = t->penPerSecond;
        isBuffed = t->isBuffed;
    }
    removed_ = false;
    BeginLife();
}

void Monster::OnDespawn() {
    Remove();
    killOwner_.Reset();
    killHandler_ = nullptr;
}

void Monster::OnDestroy() {
    Remove();
}

}  // namespace ashvale
