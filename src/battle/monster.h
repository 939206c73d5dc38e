#pragma once
// The model of every enemy: a Character whose stats come from its row of the monster table,
// found by the name of its scene object, plus the current exception-stage level's bonus and
// per-second growth, the boss buff a stage gives a buffed group, and its kill rewards. It knows
// nothing of sprites: its view (MonsterSprite) listens to its events.
#include <cstdint>
#include <string>

#include "battle/character.h"
#include "engine/event.h"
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

class Monster : public Character {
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

    // Tells listeners the monster leaves the battle (once; later calls do nothing).
    void Remove();

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void CopyRow(const MonsterData& row);
    void AddLevelBonus(const ExceptionLevelData& level);
    void Grow();

    std::string key_;
    bool removed_ = false;
};

}  // namespace ashvale
