/*
 * Keeps the game's counters in one shared state, from the save document through play and back to
 * it. The handlers turn game events into AddStat calls, which look up the counter's row in the
 * stats table and combine the value by that row's type. Changes stay in memory under an unsaved
 * flag until StoreStats hands the whole dictionary to the save. Reading works at any time, because
 * the first access loads the counters, but the handlers count nothing until Begin has run. Begin
 * loads again, so it belongs before play and not in the middle of it.
 */
#include "progression/stats_manager.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/log.h"
#include "engine/reactive/observable.h"
#include "engine/savefile/save_types.h"
#include "engine/static_state.h"
#include "foundation/config/table_registry.h"
#include "foundation/game/game_manager.h"
#include "foundation/save/general_save_store.h"
#include "foundation/save/save_manager.h"

namespace ashvale {

// Raised by AddStat once per changed key, so one physical hit raises it three times. The handlers
// that write a counter directly do not raise it.
engine::Event<> StatsManager::OnUpdate;

namespace {
constexpr const char* kStatsKey = "Stats";

struct State {
    StatsManager::Dictionary stats;
    // Set by LoadStats; while false, CurrentStats loads before handing out the dictionary.
    bool loaded = false;
    // Gate for the event handlers, set at the end of Begin. AddStat and Get do not look at it.
    bool started = false;
    // Changed since the counters were last written into the save document.
    bool unsaved = false;
    // The event connections made by Begin, held here and not in the component.
    engine::ConnectionBag sources;
};
// Built on first use, so code that runs during static initialisation can reach it too.
State& S() {
    static State s;
    return s;
}
// Replacing the whole state also turns loaded off, so the next access reads the save again.
// OnUpdate lives outside State and has to be cleared separately.
const engine::StaticReset reset{"StatsManager", [] {
                                    S() = State{};
                                    StatsManager::OnUpdate.Clear();
                                }};

// Takes 64 bits so that callers can add two 32-bit numbers without overflow before the range is
// applied; -5 becomes 0.
std::int32_t Clamp(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, StatsManager::kMaxValue));
}

// The per-kind counter of an equipment event: base for weapons, +1 armour, +2 accessories.
std::string KindKey(int base, ItemType kind) {
    // Relies on the enum order weapon, armour, accessory starting at 0: base 47 with armour gives
    // "Stats_48".
    return "Stats_" + std::to_string(base + static_cast<int>(kind));
}

void Store() {
    GeneralSaveStore::SetStats(S().stats);
    S().unsaved = false;
}
}  // namespace

// Returns the live dictionary. Whoever writes through it must set the unsaved flag, or StoreStats
// will skip the change; LoadStats empties it, so keep no iterator or element reference across a
// load.
StatsManager::Dictionary& StatsManager::CurrentStats() {
    // Loading first means an early change never replaces the stored counters with a few.
    if (!S().loaded) LoadStats();
    return S().stats;
}

std::int32_t StatsManager::Get(const std::string& key) {
    const auto& stats = CurrentStats();
    // Looks up with find, not [], so that asking for an unknown key reads 0 without adding an
    // entry that would then be saved.
    const auto it = stats.find(key);
    return it == stats.end() ? 0 : it->second;
}

bool StatsManager::Started() {
    return S().started;
}

void StatsManager::AddStat(const std::string& key, std::int32_t value) {
    // The table is asked first, so an unknown key throws before the dictionary gains an entry for
    // it.
    const StatsData* row = TableRegistry::Current().StatsDataByKey().Find(key);
    if (row == nullptr) throw std::invalid_argument("没有找到对应的统计Key：" + key);
    auto& stats = CurrentStats();
    auto& counter = stats[key];
    bool changed = false;
    if (row->Type() == "GrandTotal") {
        // A negative value may lower the counter, but not below zero: 10 with -15 ends at 0.
        // Adding 0 still counts as a change and raises OnUpdate.
        counter = Clamp(static_cast<std::int64_t>(counter) + value);
        changed = true;
    } else if (row->Type() == "Biggest") {
        // Keeps the maximum: with 9 stored, 12 replaces it, while 9 or 8 changes nothing and
        // notifies nobody.
        if (counter < value) {
            counter = value;
            changed = true;
        }
    } else {
        throw std::invalid_argument("没有找到Key:" + key + "的对应统计方式");
    }
    // The Biggest branch stores the value as given, so its range is applied here, before listeners
    // can read it.
    counter = Clamp(counter);
    if (changed) {
        // Kept in memory: the save's collection writes the dictionary (StoreStats), so a hit
        // costs no serialisation of every counter.
        S().unsaved = true;
        OnUpdate();
    }
}

void StatsManager::StoreStats() {
    if (S().unsaved) Store();
}

// Replaces what is in memory, so changes not yet stored are lost. Damaged entries are repaired one
// by one instead of failing the load.
void StatsManager::LoadStats() {
    auto& s = S();
    s.stats.clear();
    s.loaded = true;
    s.unsaved = false;
    const auto& file = SaveManager::data();
    std::vector<std::string> repairs;
    if (file.KeyExists(kStatsKey)) {
        const std::string want = engine::SaveType<Dictionary>::Name();
        const engine::SaveJson* raw = file.RawValue(kStatsKey);
        // The null test must come before is_array, which dereferences the pointer.
        if (file.TypeOf(kStatsKey) != want || raw == nullptr || !raw->is_array()) {
            repairs.push_back("not a dictionary of counters; counting starts anew");
        } else {
            // Each entry is a two-element array such as ["Stats_9", 12]. If a key occurs twice,
            // the later entry wins.
            for (const auto& pair : *raw) {
                if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string()) {
                    repairs.push_back("an unreadable entry dropped");
                    continue;
                }
                const std::string key = pair[0].get<std::string>();
                // The key is readable, so it is kept at 0 rather than dropped.
                if (!pair[1].is_number_integer()) {
                    repairs.push_back(key + " not a whole number: 0");
                    s.stats[key] = 0;
                    continue;
                }
                // Read as 64 bits so that a number too large for the counter is noticed and
                // clamped instead of wrapping.
                const std::int64_t v = pair[1].get<std::int64_t>();
                if (v < 0 || v > kMaxValue) repairs.push_back(key + " out of range");
                s.stats[key] = Clamp(v);
            }
        }
    }
    // Gives every table row an entry without touching loaded values. These zeros do not set the
    // unsaved flag; they reach the save with the next store. Saved keys that have no row are kept.
    for (const auto& row : TableRegistry::Current().StatsDataArray())
        s.stats.try_emplace(row.Key(), 0);
    // Only a repaired record is written back at once; a sound one causes no write.
    if (!repairs.empty()) {
        std::string text;
        for (const auto& r : repairs) text += (text.empty() ? "" : ", ") + r;
        engine::Log::Warningf("[Stats] saved record '{}' repaired: {}", kStatsKey, text);
        Store();
    }
}

void StatsManager::Begin(const Sources& sources) {
    LoadStats();
    auto& s = S();
    // Empties the bag before connecting again, so that a second Begin does not pile new
    // connections on the old ones.
    s.sources.Clear();
    s.sources += GameManager::OnGameStart.Connect(&StatsManager::OnGameStart);
    if (sources) sources(s.sources);
    // Comes last, so on the first Begin an event raised while the sources connect is not counted.
    s.started = true;
}

void StatsManager::Start() {
    Begin(sources);
    // Lives as long as the scene: the tick ends with the component.
    tick_ = engine::Observable::Interval(1.0).Subscribe([] { OnPlaySecond(); });
}

// Handlers count only once the counters have started.
namespace {
bool Counting() {
    return S().started;
}
}  // namespace

// Physical, magical and critical damage share Stats_13 and Stats_14 and differ in the third key;
// the dot and direct handlers share only Stats_14. An amount reported through two of these
// handlers is passed to Stats_14 twice.
void StatsManager::UpdatePhysicalDamage(std::int32_t amount) {
    if (!Counting()) return;
    for (const char* k : {"Stats_13", "Stats_14", "Stats_15"}) AddStat(k, amount);
}
void StatsManager::UpdateMagicalDamage(std::int32_t amount) {
    if (!Counting()) return;
    for (const char* k : {"Stats_13", "Stats_14", "Stats_16"}) AddStat(k, amount);
}
void StatsManager::UpdateCriticalDamage(std::int32_t amount) {
    if (!Counting()) return;
    for (const char* k : {"Stats_13", "Stats_14", "Stats_17"}) AddStat(k, amount);
}
void StatsManager::UpdateDotDamage(std::int32_t amount) {
    if (!Counting()) return;
    for (const char* k : {"Stats_14", "Stats_57"}) AddStat(k, amount);
}
void StatsManager::UpdateDirectDamage(std::int32_t amount) {
    if (!Counting()) return;
    for (const char* k : {"Stats_14", "Stats_56"}) AddStat(k, amount);
}
void StatsManager::UpdateHpAbsorb(std::int32_t amount) {
    if (!Counting()) return;
    AddStat("Stats_11", amount);
}

void StatsManager::UpdateSpirit(std::int32_t one, std::int32_t two, std::int32_t three) {
    if (!Counting()) return;

    const std::pair<const char*, std::int32_t> totals[] = {
        {"Stats_51", one}, {"Stats_52", two}, {"Stats_53", three}};
    for (const auto& [key, total] : totals) {
        // The arguments are totals, not increments, so the difference is added: 5 stored and a
        // total of 3 gives -2, which ends at 3. This needs rows of type GrandTotal.
        const std::int64_t delta = static_cast<std::int64_t>(total) - Get(key);
        AddStat(key, static_cast<std::int32_t>(
                         std::clamp<std::int64_t>(delta, std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max())));
    }
}

void StatsManager::OnPlaySecond() {
    if (!Counting()) return;
    AddStat("Stats_1", 1);
}
void StatsManager::OnGameStart() {
    if (!Counting()) return;
    AddStat("Stats_2", 1);
}
void StatsManager::OnGetReward(std::int32_t total) {
    // A direct write: no range check, no OnUpdate.
    if (!Counting()) return;
    CurrentStats()["Stats_3"] = total;
    // AddStat is bypassed, so the flag is set by hand; without it StoreStats would not write this
    // value.
    S().unsaved = true;
}
void StatsManager::OnGoldReduce(std::int32_t amount) {
    if (!Counting()) return;
    AddStat("Stats_4", amount);
}
void StatsManager::OnSoulReduce(std::int32_t amount) {
    if (!Counting()) return;
    AddStat("Stats_5", amount);
}
void StatsManager::OnCrystalReduce(std::int32_t amount) {
    if (!Counting()) return;
    AddStat("Stats_6", amount);
}
void StatsManager::OnLeavesUsed(std::int32_t amount) {
    if (!Counting()) return;
    AddStat("Stats_7", amount);
}
void StatsManager::OnSkillLearned() {
    if (!Counting()) return;
    AddStat("Stats_8", 1);
    AddStat("Stats_29", 1);
}
void StatsManager::OnEnemyDieAction(const std::string&, const std::string&) {
    if (!Counting()) return;
    AddStat("Stats_9", 1);
}
void StatsManager::OnMiss(const std::string& targetName) {
    if (!Counting()) return;
    // Compares the exact name; a miss on another target counts nothing.
    if (targetName == "Hero") AddStat("Stats_10", 1);
}
void StatsManager::OnDieString(const std::string& name) {
    if (!Counting()) return;
    if (name == "Hero") AddStat("Stats_12", 1);
}
void StatsManager::OnSkillUsed(const std::string& skillName) {
    if (!Counting()) return;

    // Full names are compared, so "Melee Attack Asl 2" does not also count for "Melee Attack Asl".
    // Other skills have no counter here.
    const std::pair<const char*, const char*> shows[] = {{"Melee Attack Asl", "Stats_18"},
                                                         {"Melee Attack Asl 2", "Stats_19"},
                                                         {"Magic Bullet Asl", "Stats_20"},
                                                         {"Magic Bullet Asl 2", "Stats_21"}};
    for (const auto& [show, key] : shows) {
        if (skillName == show) AddStat(key, 1);
    }
}
void StatsManager::OnExStageEnter() {
    if (!Counting()) return;
    AddStat("Stats_22", 1);
}
void StatsManager::OnExStageWin(const std::string& levelKey) {
    if (!Counting()) return;

    // Counted before the lookup, so a win still counts when the stage is not in the table or its
    // name gives no level.
    AddStat("Stats_23", 1);
    for (const auto& row : TableRegistry::Current().ExceptionStageDataArray()) {
        if (row.ExceptionStageKey() != levelKey) continue;
        // The stage's name is "<name>-<level>": only that form gives a level.
        const std::string& name = row.ExceptionStageName();
        const auto dash = name.find('-');
        // Exactly one dash is accepted: "Cave-12" goes on, "Cave" and "Cave-1-2" stop here. A
        // negative level is therefore impossible.
        if (dash == std::string::npos || name.find('-', dash + 1) != std::string::npos) return;
        std::int32_t level = 0;
        const char* first = name.data() + dash + 1;
        const char* last = name.data() + name.size();
        const auto [end, ec] = std::from_chars(first, last, level);
        // Requires the whole rest to be digits that fit: "Cave-12" adds 12, while "Cave-",
        // "Cave-12a" and an overflowing number add nothing.
        if (ec == std::errc() && end == last) AddStat("Stats_25", level);
        return;
    }
}
void StatsManager::OnExStageLose() {
    if (!Counting()) return;
    AddStat("Stats_24", 1);
}
void StatsManager::OnLevelUpInt(std::int32_t level) {
    if (!Counting()) return;
    // Passes the level itself, not 1, so the row's type decides whether the counter keeps the
    // highest level or a sum. The attribute handlers below pass their values the same way.
    AddStat("Stats_26", level);
}
void StatsManager::OnAddExpInt(std::int32_t amount) {
    if (!Counting()) return;
    AddStat("Stats_27", amount);
}
void StatsManager::OnReborn() {
    if (!Counting()) return;
    AddStat("Stats_28", 1);
}
void StatsManager::OnGetAtk(std::int32_t v) {
    if (!Counting()) return;
    AddStat("Stats_30", v);
}
void StatsManager::OnGetMag(std::int32_t v) {
    if (!Counting()) return;
    AddStat("Stats_31", v);
}
void StatsManager::OnGetDef(std::int32_t v) {
    if (!Counting()) return;
    AddStat("Stats_32", v);
}
void StatsManager::OnGetMad(std::int32_t v) {
    if (!Counting()) return;
    AddStat("Stats_33", v);
}
void StatsManager::OnGetCrt(std::int32_t v) {
    if (!Counting()) return;
    AddStat("Stats_34", v);
}
void StatsManager::OnGetAmr(std::int32_t v) {
    if (!Counting()) return;
    AddStat("Stats_35", v);
}
void StatsManager::OnGetPen(std::int32_t v) {
    if (!Counting()) return;
    AddStat("Stats_36", v);
}
void StatsManager::OnGetHit(std::int32_t v) {
    if (!Counting()) return;
    AddStat("Stats_37", v);
}
void StatsManager::OnGetAvd(std::int32_t v) {
    if (!Counting()) return;
    AddStat("Stats_38", v);
}
void StatsManager::OnGetRes(std::int32_t v) {
    if (!Counting()) return;
    AddStat("Stats_39", v);
}
void StatsManager::OnGetHpRec(std::int32_t amount) {
    if (!Counting()) return;
    AddStat("Stats_40", amount);
}
void StatsManager::OnGetCdRed(std::int32_t v) {
    if (!Counting()) return;
    AddStat("Stats_41", v);
}
void StatsManager::OnCompromise(CompromiseMode mode) {
    if (!Counting()) return;
    // Every mode other than Intensify lands in Stats_55.
    AddStat(mode == CompromiseMode::Intensify ? "Stats_54" : "Stats_55", 1);
}

void StatsManager::OnEquipLevelUp(ItemType kind, std::int32_t highestLevel) {
    if (!Counting()) return;
    switch (kind) {
        case ItemType::Weapon:
            AddStat("Stats_42", highestLevel);
            break;
        case ItemType::Armor:
            AddStat("Stats_43", highestLevel);
            break;
        case ItemType::Accessory:
            AddStat("Stats_44", highestLevel);
            break;
        default:
            break;
    }
}

void StatsManager::OnScrollsFinished(std::int32_t finished) {
    if (!Counting()) return;
    CurrentStats()["Stats_45"] = finished;  // a direct write: no range check, no OnUpdate
    S().unsaved = true;
}

namespace {
// An equipment event counted in total and per kind (weapons, armour, accessories).
void CountPerKind(int totalKey, int firstKindKey, ItemType kind) {
    if (!Counting()) return;
    // Keeps other kinds away from KindKey, whose result would run into a neighbouring counter:
    // base 47 plus 3 is Stats_50, the one for created spirits.
    if (kind == ItemType::Weapon || kind == ItemType::Armor || kind == ItemType::Accessory)
        StatsManager::AddStat(KindKey(firstKindKey, kind), 1);
    // Outside the condition, so kinds without a counter of their own still enter the total.
    StatsManager::AddStat("Stats_" + std::to_string(totalKey), 1);
}
}  // namespace

void StatsManager::OnEquipRebuild(ItemType kind) {
    // Total in Stats_46, kinds in Stats_47 to Stats_49; the next two handlers use the same layout
    // from 58 and 62.
    CountPerKind(46, 47, kind);
}
void StatsManager::OnEquipReRare(ItemType kind) {
    CountPerKind(58, 59, kind);
}
void StatsManager::OnEquipReEffect(ItemType kind) {
    CountPerKind(62, 63, kind);
}

void StatsManager::OnSpiritCreated(std::int32_t lines) {
    if (!Counting()) return;
    AddStat("Stats_50", 1);
    // Two lines give Stats_52; a count outside 1 to 3 enters only Stats_50. UpdateSpirit later
    // sets these same three counters to the totals it is given.
    if (lines >= 1 && lines <= 3) AddStat("Stats_" + std::to_string(50 + lines), 1);
}

}  // namespace ashvale
