#pragma once
// The model of every enemy: a Character whose stats come from its row of the monster table,
// found by the name of its scene object, plus the current exception-stage level's bonus and
// per-second growth, the boss buff a stage gives a buffed group, and its kill rewards. It knows
// nothing of sprites: its view (MonsterSprite) listens to its events.
#include <cstdint>
#include <string>

#include "battle/character.h"
#include "engine/event.h"
#include "engine/pool/object_pool.h"
#include "engine/time/datetime.h"

namespace ashvale {

class ExceptionLevelData;
class MonsterData;

// A monster whose scene object names no row of the monster table: a fault of the templates or
// the tables, reported with the key.
class MonsterKeyError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// Monsters come from a pool per template (MonsterSpawn): a copy whose death has played out goes
// back and its next spawn starts a new life, as a fresh copy of the template would.
class Monster : public Character, public engine::IPoolable {
  public:
    // How long after its creation (device clock) a monster is not chosen by taps.
    static constexpr double kInvincibleSeconds = 0.25;

    Monster() = default;
    Monster(const Monster& o) = default;
    Monster& operator=(const Monster&) = delete;

    // ---- the table's columns (field names are the column names) ----
    std::int32_t hpRec = 0;
    std::int32_t maxHp = 0;
    std::int32_t hit = 0;
    std::int32_t avd = 0;
    std::int32_t res = 0;
    std::int32_t cdRed = 0;
    std::int32_t hitPerSecond = 0, avdPerSecond = 0, resPerSecond = 0;
    std::int32_t atk = 0, atkPerSecond = 0;
    std::int32_t mag = 0, magPerSecond = 0;
    std::int32_t def = 0, defPerSecond = 0;
    std::int32_t mad = 0, madPerSecond = 0;
    std::int32_t crt = 0, crtPerSecond = 0;
    std::int32_t amr = 0, amrPerSecond = 0;
    std::int32_t pen = 0, penPerSecond = 0;
    // Cool-down of the monster's skill, a whole number of seconds.
    float cd = 0;
    std::int32_t exp = 0, gold = 0, coin = 0;
    std::int32_t takeHp = 0, dotAtk = 0, dizzyProbability = 0;
    float dizzyDuration = 0;
    std::int32_t hurtReturn = 0, ballAvoid = 0, attackNum = 0;
    bool hpCannotTaken = false, isDirect = false;
    std::int32_t knockBackForceX = 0, knockBackForceY = 0;
    float searchPoint = 0;
    std::string type;
    std::string localName, story;
    bool isBuffed = false;
    float lastGrowthTime = 0;    // game seconds
    engine::DateTime spawnTime;  // device clock

    // ---- events ----
    // A monster woke (its stats are set): the stage host adds it to its live list.
    static engine::Event<Monster*> OnMonsterCreated;
    // A monster leaves the battle: its death played out, or its object is destroyed, whichever
    // comes first; raised once per monster. The stage host removes it from its live list.
    static engine::Event<Monster*> OnMonsterRemoved;
    // The boss buff was applied; the view shows its look.
    engine::Event<Monster*> OnBuffed;

    // ---- registrations ----
    // The level row of the exception stage the battle runs in, or null outside one (the
    // exception stages fill it). Without it a monster gets no bonus and no growth.
    static engine::Slot<const ExceptionLevelData*()> currentExceptionLevel;
    // The monster row of a key, or null (default: the published table registry).
    static engine::Slot<const MonsterData*(const std::string&)> rowSource;

    // The row key of an object name: "(Clone)" at the end is dropped.
    static std::string KeyOf(const std::string& objectName);
    const std::string& Key() const { return key_; }

    std::int32_t HpRec() override { return hpRec; }
    std::int32_t MaxHp() override { return maxHp; }
    std::int32_t Hit() override { return hit; }
    std::int32_t Avd() override { return avd; }
    std::int32_t CdRed() override { return cdRed; }
    std::int32_t Res() override { return res; }

    // Less than a quarter second (device clock) since it was created.
    bool IsInInvincibleTime() const;

    // The boss buff of a buffed group: rewards tripled, hit points doubled and refilled,
    // attack and magic raised, resistance, hit, avoidance and coins up; then OnBuffed.
    void ApplyBossBuff();

    // Tells listeners the monster leaves the battle (once per life; later calls do nothing).
    void Remove();

    // The one listener of this life's death that counts the kill (the stage that spawned it):
    // called before the view's death listener, skipped once `owner` is gone, and dropped when
    // the monster leaves the battle, so a reused copy never reports to an earlier life's stage.
    using KillHandler = void (*)(engine::Component& owner, Monster& monster);
    void SetKillListener(engine::Component* owner, KillHandler handler);
    // Drops the kill listener when `owner` holds it.
    void ClearKillListener(const engine::Component* owner);

    // ---- the pool ----
    // A reused copy's new life: the template's field values, its row again, the level bonus,
    // full hit points, fresh timers, and OnMonsterCreated (the first life's Awake did it all).
    void OnSpawn() override;
    // Back to the pool: it leaves the battle (OnMonsterRemoved, once) and drops its kill listener.
    void OnDespawn() override;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // The start of a life: row, level bonus, timers, hit points, OnMonsterCreated.
    void BeginLife();
    void ForwardKill();
    void CopyRow(const MonsterData& row);
    void AddLevelBonus(const ExceptionLevelData& level);
    void Grow();

    std::string key_;
    bool removed_ = false;
    bool freshLife_ = false;  // Awake began this life; the pool's first OnSpawn must not again
    engine::Ref<engine::Component> killOwner_;
    KillHandler killHandler_ = nullptr;
    // Connected at the first kill listener, and kept for every later life of the copy: it stays
    // ahead of the view's own death listener, as the stage's listener of a fresh copy is.
    engine::ScopedConnection killForward_;
};

}  // namespace ashvale
