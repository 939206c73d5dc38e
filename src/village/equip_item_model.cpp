/*
 * Runs one equipment item: its level and timed upgrade, its rank, three effect slots and a linked
 * spirit. Construction finds the table row, loads or starts the record, lists the row's six
 * candidates and then computes costs and limits. A slot stores a key into that list, where entry 0
 * means empty, next to a rolled value and a limit. Level-ups, rebuilds and re-rolls change the
 * state, save it and then raise a static event and the item's own one. No timer ends an upgrade
 * here: RemainTime completes it when somebody asks after the time has run out.
 */
#include "village/equip_item_model.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/log_base.h"
#include "engine/random/random.h"
#include "engine/static_state.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localize.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/save_value_cache.h"
#include "foundation/text/replace_all.h"
#include "foundation/trusted_clock.h"
#include "village/equipment_manager.h"
#include "village/saved_record.h"
#include "village/spirits_controller.h"
#include "village/village_links.h"
#include "village/village_numbers.h"
#include "village/village_text.h"

namespace ashvale {

// Shared by all items and raised with the item's type, after the item has been saved, so a handler
// that reads the save file finds the new state.
engine::Event<ItemType> EquipItemModel::OnLvUp;
engine::Event<ItemType> EquipItemModel::OnDevelop;
engine::Event<ItemType> EquipItemModel::OnRebuilds;
engine::Event<ItemType> EquipItemModel::OnReRare;
engine::Event<ItemType> EquipItemModel::OnReEf;

namespace {
// The events live as long as the program, so a reset has to drop their handlers; a further static
// event needs its own line here.
const engine::StaticReset reset{"EquipItemModel", [] {
                                    EquipItemModel::OnLvUp.Clear();
                                    EquipItemModel::OnDevelop.Clear();
                                    EquipItemModel::OnRebuilds.Clear();
                                    EquipItemModel::OnReRare.Clear();
                                    EquipItemModel::OnReEf.Clear();
                                }};

// Items that are put on automatically when they reach level 1.
constexpr std::string_view kStarterItems[] = {"wp-zhihu", "am-hujia", "as-diaozhui"};
// The starting candidate of each slot, crossed for the last two: slot 2 starts on candidate 3 and
// slot 3 on candidate 2. It also replaces stored keys that are out of range.
constexpr std::int32_t kFirstKeys[3] = {1, 3, 2};

}  // namespace

// With an unknown key the constructor logs and stops, leaving the row pointer null and the lists
// and costs unset.
EquipItemModel::EquipItemModel(const std::string& k) : key(k) {
    itemData = TableRegistry::Current().ItemDataByKey().Find(key);
    if (itemData == nullptr) {
        engine::Log::Error("[Equip] The given key '" + key +
                           "' was not present in the dictionary. , key : " + key);
        return;
    }
    auto& file = SaveManager::data();
    if (file.KeyExists(key)) {
        LoadStored(file);
    } else {
        InitialData();
    }

    const std::string* types[6] = {&itemData->Ef1Type(), &itemData->Ef2Type(),
                                   &itemData->Ef3Type(), &itemData->Ef4Type(),
                                   &itemData->Ef5Type(), &itemData->Ef6Type()};
    const std::string* limits[6] = {&itemData->Ef1Limit(), &itemData->Ef2Limit(),
                                    &itemData->Ef3Limit(), &itemData->Ef4Limit(),
                                    &itemData->Ef5Limit(), &itemData->Ef6Limit()};
    // The empty entry has a type and a formula like the others, so a slot with key 0 gets type
    // Null and limit 0 without a special case.
    efTypeList[0] = EquipEffectType::Null;
    efLimitList[0] = "0";
    for (int i = 0; i < 6; ++i) {
        if (auto t = ParseEquipEffectType(*types[i])) {
            efTypeList[i + 1] = *t;
        } else {
            engine::Log::Error("[ShopItem](InitialData) Invalid EfType '" + *types[i] + "'");
            // An unknown name becomes Str, not Null, so it still counts as a candidate when
            // effects are drawn.
            efTypeList[i + 1] = EquipEffectType::Str;
        }
        efLimitList[i + 1] = *limits[i];
    }
    // An empty name means no prerequisite. If both columns name the same item, the second level
    // replaces the first.
    if (!itemData->PreItem1().empty()) _preItems[itemData->PreItem1()] = itemData->PreItem1Lv();
    if (!itemData->PreItem2().empty()) _preItems[itemData->PreItem2()] = itemData->PreItem2Lv();
    // Has to follow the lists and the loaded keys, because the limits are evaluated from the
    // formula each slot's key selects.
    CalCostsAndLimits();
    SetSomethingNew(false);
}

// Also used when a stored record is unusable, in which case the Save at the end replaces that
// record. The latest possible date in beginTime stands for no known start.
void EquipItemModel::InitialData() {
    itemType = itemData->ITEMTYPE();
    _ef1Key = kFirstKeys[0];
    _ef2Key = kFirstKeys[1];
    _ef3Key = kFirstKeys[2];
    SetUpgrading(false);
    isEquiped = false;
    lv = 0;
    _efsRank = 0;
    beginTime = engine::DateTime::MaxValue;
    efs = {0, 0, 0};
    spiritKey.clear();
    Save();
}

// Takes each field with a default, brings bad values into range and notes the repair; the record
// is written back just when something was repaired. Limits, types and formulas are stored too but
// not read here, since they are derived from the table again.
void EquipItemModel::LoadStored(const engine::SaveFile& file) {
    village::SavedRecord rec(file, key, EquipItemRecord::kSaveType);
    if (!rec.Usable()) {
        rec.WarnDropped("[Equip]", "not an item record; the item starts anew");
        InitialData();
        return;
    }
    itemType = itemData->ITEMTYPE();
    const auto storedType = rec.Get<std::int32_t>("itemType", static_cast<std::int32_t>(itemType));
    if (storedType != static_cast<std::int32_t>(itemType)) {
        rec.Note("itemType " + std::to_string(storedType) + " taken from the table");
    }
    SetUpgrading(rec.Get<bool>("isUpgrading", false));
    beginTime = rec.Get<engine::DateTime>("beginTime", engine::DateTime::MaxValue);
    if (IsUpgrading() && beginTime == engine::DateTime::MaxValue) {
        // The start is lost: run the upgrade from now once the clock is known, else let it
        // end at the first read (the price was paid).
        beginTime = TrustedClock::Synced() ? TrustedClock::UtcNow() : engine::DateTime::MinValue;
        rec.Note("beginTime of the running upgrade restored");
    }
    isEquiped = rec.Get<bool>("isEquiped", false);
    lv = rec.Get<std::int32_t>("lv", 0);
    if (lv < 0 || lv > itemData->MaxLv()) {
        rec.Note("lv " + std::to_string(lv) + " outside 0.." + std::to_string(itemData->MaxLv()));
        // The inner max keeps the upper bound from falling below 0, as std::clamp is undefined
        // when its bounds are inverted.
        lv = std::clamp(lv, 0, std::max(0, itemData->MaxLv()));
    }
    auto storedEfs = rec.Get<std::vector<std::int32_t>>("efs", {0, 0, 0});
    if (storedEfs.size() != 3) {
        rec.Note("efs holds " + std::to_string(storedEfs.size()) + " values");
        // Keeps the leading values and fills up with zeros: {7} becomes {7, 0, 0} and a fourth
        // value is cut off.
        storedEfs.resize(3, 0);
    }
    for (int i = 0; i < 3; ++i) {
        if (storedEfs[i] < 0) {
            rec.Note("efs[" + std::to_string(i) + "] negative");
            storedEfs[i] = 0;
        }
        efs[i] = storedEfs[i];
    }
    spiritKey = rec.Get<std::string>("spiritKey", "");
    _efsRank = rec.Get<std::int32_t>("_efsRank", 0);
    if (_efsRank < 0 || _efsRank > kMaxRank) {
        rec.Note("_efsRank " + std::to_string(_efsRank) + " outside 0..4");
        _efsRank = std::clamp(_efsRank, 0, kMaxRank);
    }
    std::int32_t* keys[3] = {&_ef1Key, &_ef2Key, &_ef3Key};
    const char* names[3] = {"_ef1Key", "_ef2Key", "_ef3Key"};
    for (int i = 0; i < 3; ++i) {
        *keys[i] = rec.Get<std::int32_t>(names[i], kFirstKeys[i]);
        // 0 is valid and means an empty slot. A key out of range goes back to the slot's first
        // candidate instead of being clamped, so a 9 in slot 2 becomes 3, not 6.
        if (*keys[i] < 0 || *keys[i] > 6) {
            rec.Note(std::string(names[i]) + " " + std::to_string(*keys[i]) + " outside 0..6");
            *keys[i] = kFirstKeys[i];
        }
    }
    if (rec.Repaired()) {
        rec.WarnIfRepaired("[Equip]");
        Save();
    }
}

std::int32_t EquipItemModel::MaxLv() const {
    return itemData ? itemData->MaxLv() : 0;
}
// Reads the row without a check, as do the two getters below, so it needs an item with a known
// key; MaxLv answers 0 without one.
std::int32_t EquipItemModel::Ef1UnlockLv() const {
    return itemData->Ef1UnlockLv();
}
std::int32_t EquipItemModel::Ef2UnlockLv() const {
    return itemData->Ef2UnlockLv();
}
std::int32_t EquipItemModel::Ef3UnlockLv() const {
    return itemData->Ef3UnlockLv();
}

// Slots count from 0 in the code and from 1 in the names; any number other than 0 and 1 selects
// the third.
std::int32_t EquipItemModel::SlotUnlockLv(int slot) const {
    return slot == 0 ? Ef1UnlockLv() : slot == 1 ? Ef2UnlockLv() : Ef3UnlockLv();
}
std::int32_t& EquipItemModel::SlotKey(int slot) {
    return slot == 0 ? _ef1Key : slot == 1 ? _ef2Key : _ef3Key;
}
std::int32_t EquipItemModel::SlotKey(int slot) const {
    return slot == 0 ? _ef1Key : slot == 1 ? _ef2Key : _ef3Key;
}
std::int32_t& EquipItemModel::SlotLimit(int slot) {
    return slot == 0 ? _ef1LimitMax : slot == 1 ? _ef2LimitMax : _ef3LimitMax;
}

std::string EquipItemModel::IconPath() const {
    return ReplaceAll(iconPathF, "{0}", key);
}

// Level and rank are parameters, not read from the item, so that the previews can evaluate the
// same formulas one step ahead without changing anything.
void EquipItemModel::BindVariables(engine::FormulaEngine& f, std::int32_t level,
                                   std::int32_t rank) const {
    f.SetVariable("Lv", level);
    f.SetVariable("Ef1UnlockLv", itemData->Ef1UnlockLv());
    f.SetVariable("Ef2UnlockLv", itemData->Ef2UnlockLv());
    f.SetVariable("Ef3UnlockLv", itemData->Ef3UnlockLv());
    f.SetVariable("Rare", rank);
}

// Must run after each change of level or rank, because the prices, the upgrade time and the limits
// are kept as computed values and not evaluated on reading.
void EquipItemModel::CalCostsAndLimits() {
    engine::FormulaEngine f;
    BindVariables(f, lv, _efsRank);
    // Upgrades from levels 5, 10, 15 and so on cost crystals; the second test keeps level 0, also
    // divisible by 5, on gold.
    _ugCostCrystal = lv % 5 == 0 && lv > 0;
    _ugGold = f.EvaluateInt(itemData->UgGold());
    _ugCrystal = f.EvaluateInt(itemData->UgCrystal());
    _reRareCostGold = f.EvaluateInt(itemData->ReRareGold());
    _reRareCostCrystal = f.EvaluateInt(itemData->ReRareCrystal());
    _reEfCostGold = f.EvaluateInt(itemData->ReEfGold());
    _reEfCostCrystal = f.EvaluateInt(itemData->ReEfCrystal());
    // Multiplied before the fraction is cut, so a table value of 1.5 gives 90 and not 60.
    ugTime = village::TruncToInt32(f.Evaluate(itemData->UgTime()) * 60.0);
    UpdateEf3Info();
    for (int slot = 0; slot < 3; ++slot) {
        SlotLimit(slot) = lv < SlotUnlockLv(slot) ? 0 : f.EvaluateInt(efLimitList[SlotKey(slot)]);
    }
}

// The talent is a percentage taken off the price in the currency that applies at this level: 20 on
// a base of 500 leaves 400.
std::int32_t EquipItemModel::UgCost() const {
    const float t =
        VillageLinks::GetTalentValue(_ugCostCrystal ? "tl-spirit-crystal" : "tl-village-gold");
    const float base = static_cast<float>(_ugCostCrystal ? _ugCrystal : _ugGold);
    return village::TruncToInt32((100.0f - t) * base / 100.0f);
}

// The fixed 1000 keeps the divisor above zero at level 0, where the result is a tenth of the
// upgrade's gold. At level 10 with 20000 gold and no talent it is 100 * 20000 / 2000 = 1000.
std::int32_t EquipItemModel::ReCostGold() const {
    const float t = VillageLinks::GetTalentValue("tl-village-gold");
    return village::TruncToInt32((100.0f - t) * static_cast<float>(_ugGold) /
                                 (100.0f * static_cast<float>(lv) + 1000.0f));
}

// Grows with the square root of the gold price and drops the fraction: 1000 gold gives 31.
std::int32_t EquipItemModel::ConnectCostCrystal() const {
    return village::TruncToInt32(std::sqrt(static_cast<float>(ReCostGold())));
}

std::int32_t EquipItemModel::ReCostCrystal() const {
    const float t = VillageLinks::GetTalentValue("tl-spirit-crystal");
    return village::TruncToInt32((100.0f - t) * static_cast<float>(_ugCrystal) /
                                 (80.0f * static_cast<float>(lv) + 800.0f));
}

// Starts the time and nothing more; the price is not taken here. CanUpgrade demands a synced clock
// because the start is read from it.
bool EquipItemModel::Upgrade() {
    if (!CanUpgrade()) return false;
    SetUpgrading(true);
    beginTime = TrustedClock::UtcNow();
    Save();
    return true;
}

// Not a plain getter: when the time is up it completes the upgrade, level-up events included. It
// returns -1 when no upgrade is running.
std::int32_t EquipItemModel::RemainTime() {
    if (!IsUpgrading()) return -1;
    // Before the clock syncs nothing can end: the time counts from the sync.
    const std::int64_t elapsed = TrustedClock::Synced() ? ElapsedSeconds() : 0;
    bool due = false;
    const std::int32_t left = Remaining(elapsed, due);
    if (due && TrustedClock::Synced()) {
        // Cleared before LvUp, so that a handler asking for the remaining time gets -1 and does
        // not complete the same upgrade a second time.
        SetUpgrading(false);
        SetSomethingNew(true);
        LvUp();
        // LvUp saves by itself, but returns early at the top level; this call makes sure the ended
        // upgrade is stored then too.
        Save();
    }
    return left;
}

std::int32_t EquipItemModel::GetReduceUpgradeTimeByMinutes() const {
    const std::int64_t elapsed = TrustedClock::Synced() ? ElapsedSeconds() : 0;
    const std::int64_t remaining = static_cast<std::int64_t>(UgTimeAfterTalent()) - elapsed;
    // Gives half of the remaining seconds as minutes, at least 30: 7200 seconds left give 60. The
    // two branches meet at the limit, where 3660 / 120 is cut to 30.
    if (remaining < 3660) return 30;
    return static_cast<std::int32_t>(remaining / 120);
}

// Expects the timer key, a colon and the item's key, optionally followed by another colon and more
// text. Anything else, or an item that is not upgrading, is ignored.
void EquipItemModel::AdsUpgrade(const std::string& placement) {
    const auto colon = placement.find(':');
    if (colon == std::string::npos) return;
    if (std::string_view(placement).substr(0, colon) != TimerItemKey) return;
    const auto rest = std::string_view(placement).substr(colon + 1);
    if (rest.substr(0, rest.find(':')) != key || !IsUpgrading()) return;
    const std::int64_t back = static_cast<std::int64_t>(GetReduceUpgradeTimeByMinutes()) *
                              engine::TimeSpan::TicksPerMinute;
    const std::int64_t ticks = beginTime.Ticks();
    // Shortens the wait by moving the start back. The result stops at the earliest date, which a
    // restored upgrade may already carry; the level-up itself comes with the next RemainTime.
    beginTime = engine::DateTime::FromTicks(ticks - back < engine::DateTime::MinValue.Ticks()
                                                ? engine::DateTime::MinValue.Ticks()
                                                : ticks - back);
    Save();
}

void EquipItemModel::LvUp() {
    if (!HasRow() || lv >= MaxLv()) return;
    ++lv;
    RaiseLvUpEvents();
}

// Jumps to the top with a single round of events, so OnDevelop is raised only if the top level is
// 1.
void EquipItemModel::CheatLvMax() {
    if (!HasRow()) return;
    lv = MaxLv();
    RaiseLvUpEvents();
}

void EquipItemModel::RaiseLvUpEvents() {
    // Comes first, since a slot that opens at the new level still has limit 0 from before.
    CalCostsAndLimits();
    for (int slot = 0; slot < 3; ++slot) {
        // A slot that already has a value keeps it; levelling raises its limit but does not roll
        // again. A fresh slot with limit 100 gets 50 to 99.
        if (lv < SlotUnlockLv(slot) || efs[slot] >= 1) continue;
        const std::int32_t max = SlotLimit(slot);
        // The first roll's upper end is exclusive, so a limit of 0 or 1 rolls 0.
        efs[slot] = engine::Random::Range(village::RoundToInt32(max * 0.5), max);
    }
    // Tests for exactly level 1, so a starter item taken off later is not put on again by further
    // levels.
    if (lv == 1 && std::find(std::begin(kStarterItems), std::end(kStarterItems), key) !=
                       std::end(kStarterItems)) {
        EquipmentManager::Equip(*this);
    }
    Save();
    if (lv == 1) {
        OnDevelop(itemType);
        OnDevelopSelf();
    }
    OnLvUp(itemType);
    OnLvUpSelf();
}

// Changes the required levels in memory alone: they are not saved, and a newly built model takes
// them from the table again.
void EquipItemModel::CheatUnlock() {
    for (auto& [k, required] : _preItems) required = 0;
}

void EquipItemModel::Equip() {
    isEquiped = true;
    Save();
}
void EquipItemModel::Unequip() {
    isEquiped = false;
    Save();
}

// Sets the item's side of the link; the spirit's own record is not touched here.
void EquipItemModel::ConnectSpirit(const std::string& k) {
    spiritKey = k;
    Save();
}
void EquipItemModel::DisconnectSpirit() {
    spiritKey.clear();
    Save();
}

bool EquipItemModel::CheckSomethingNew() {
    if (SomethingNew()) return true;
    // Called for its side effect: a finished upgrade is completed here and sets the mark that the
    // next line returns.
    if (IsUpgrading()) RemainTime();
    return SomethingNew();
}

bool EquipItemModel::IsLock() const {
    const auto& file = SaveManager::data();
    for (const auto& [k, required] : _preItems) {
        // A prerequisite without a record is passed over and does not lock the item.
        if (!file.KeyExists(k)) continue;
        std::int32_t stored = 0;
        try {
            stored = SaveValueCache::LoadCached<EquipItemRecord>(file, k).lv;
        } catch (const std::exception&) {
            stored = 0;  // an unreadable prerequisite counts as not made
        }
        if (stored < required) return true;
    }
    return false;
}

// Looked up by key on each call, so a spirit that has been released yields null even though the
// item still holds its key.
SpiritModel* EquipItemModel::Spirit() const {
    if (spiritKey.empty()) return nullptr;
    return SpiritsController::GetModel(spiritKey, spiritHint_);
}

// The spirit's part is a percentage of the slot's value, from the first line whose type matches:
// 12.5 on a value of 40 adds 5. An empty value gets no part.
std::int32_t EquipItemModel::SpiritValue(int slot) const {
    const std::int32_t value = efs[slot];
    if (value == 0) return 0;
    const SpiritModel* spirit = Spirit();
    if (spirit == nullptr) return 0;
    const EquipEffectType type = efTypeList[SlotKey(slot)];
    // Just the third slot maps the twelve skills to the common ItemSkill line; in the other slots,
    // and for NoArm, the type's own name has to match.
    const std::string_view want = slot == 2 && IsItemSkillType(type) ? std::string_view("ItemSkill")
                                                                     : EquipEffectTypeName(type);
    for (const auto& line : spirit->EfsRef()) {
        if (line.type == want) {
            return village::TruncToInt32(line.value * static_cast<float>(value) / 100.0f);
        }
    }
    return 0;
}

// Returns a reference to one array that is refilled on every call, so copy it to compare two
// states.
const std::array<std::int32_t, kEquipEffectTypeCount>& EquipItemModel::Efs31() const {
    _efs31.fill(0);
    for (int slot = 0; slot < 3; ++slot) {
        const auto type = static_cast<std::size_t>(efTypeList[SlotKey(slot)]);
        // Added in 64 bits, because two large 32-bit values could overflow before the conversion.
        const std::int64_t sum = static_cast<std::int64_t>(efs[slot]) + SpiritValue(slot);
        // Assigned, not added: when two slots share a type, the later one is what remains. Empty
        // slots write to the Null entry.
        _efs31[type] = village::TruncToInt32(static_cast<double>(sum));
    }
    return _efs31;
}

void EquipItemModel::UpdateEf3Info() {
    _ef3Info.clear();
    // Candidate 2 is the one with a description; with another key in slot 3 the text stays empty.
    if (_ef3Key != 2) return;
    const auto* row = TableRegistry::Current().EfTypeDataByKey().Find(
        std::string(EquipEffectTypeName(Ef3Type())));
    if (row != nullptr) _ef3Info = village::DescOf(*row);
}

// The description is kept as text in the language it was read in, so a change of language has to
// fetch it again.
void EquipItemModel::UpdateLocalizeData() {
    UpdateEf3Info();
}

std::string EquipItemModel::Ef3Info() const {
    return Localize::AutoFormat(ReplaceAll(
        _ef3Info, "Ef3", std::to_string(static_cast<std::int64_t>(Ef3Value()) + Ef3SpiritValue())));
}

std::string EquipItemModel::Ef3InfoLock() const {
    return Localize::AutoFormat(ReplaceAll(_ef3Info, "Ef3", "???"));
}

// Rolls from (rank * K + B) of the limit up to the limit itself. With the factors used below the
// share stays under 1 even at rank 4, so the lower end does not pass the upper one.
void EquipItemModel::Rebuild(double slot1K, double slot1B, double otherK, double otherB, bool keep1,
                             bool keep2, bool keep3) {
    const bool keep[3] = {keep1, keep2, keep3};
    for (int slot = 0; slot < 3; ++slot) {
        if (keep[slot] || SlotUnlockLv(slot) > lv) continue;
        const double k = slot == 0 ? slot1K : otherK;
        const double b = slot == 0 ? slot1B : otherB;
        const std::int32_t max = SlotLimit(slot);
        efs[slot] = village::UniformInclusive(village::RoundToInt32((_efsRank * k + b) * max), max);
    }
    Save();
    OnRebuilds(itemType);
    OnRebuildsSelf();
}

void EquipItemModel::ReBuild(bool keep1, bool keep2, bool keep3) {
    Rebuild(0.04, 0.5, 0.03, 0.5, keep1, keep2, keep3);
}

void EquipItemModel::ReBuildCrystal(bool keep1, bool keep2, bool keep3) {
    Rebuild(0.03, 0.7, 0.03, 0.65, keep1, keep2, keep3);
}

std::int32_t EquipItemModel::ReRare(bool crystal) {
    return ReRare(crystal, engine::Random::Value());
}

// At rank 2 the chance is 0.35 with gold and 0.30 with crystals. A failure costs a rank with gold
// and nothing with crystals.
std::int32_t EquipItemModel::ReRare(bool crystal, float r) {
    float chance = 0.55f - static_cast<float>(_efsRank) / 10.0f;
    if (crystal) chance -= 0.05f;
    const std::int32_t old = _efsRank;
    if (r < chance) {
        ++_efsRank;
    } else if (!crystal) {
        --_efsRank;
    }
    _efsRank = std::clamp(_efsRank, 0, kMaxRank);
    // The limits follow the new rank, while the values already in the slots are not rolled again.
    CalCostsAndLimits();
    Save();
    OnReRare(itemType);
    OnReRareSelf();
    return _efsRank - old;
}

// Returns an empty string on success, otherwise the reason for refusing. Both keys are drawn into
// locals first, so a refusal leaves the item unchanged.
std::string EquipItemModel::ReEf(bool crystal, bool keep1, bool keep2, bool keep3) {
    (void)crystal;  // both prices re-draw alike
    (void)keep1;    // slot 1 always holds its first candidate
    if (std::string refusal = ReEfRefusal(keep2, keep3); !refusal.empty()) return refusal;
    engine::FormulaEngine f;
    BindVariables(f, lv, _efsRank);
    std::int32_t count = 0;
    for (int i = 1; i <= 6; ++i) {
        if (efTypeList[i] != EquipEffectType::Null) ++count;
    }
    // The keys a slot may draw: its range (an inverted one is its lower end) less the key
    // the other, kept slot holds, so the draw always ends.
    auto allowed = [](std::int32_t low, std::int32_t high, std::int32_t taken) {
        std::vector<std::int32_t> keys;
        for (std::int32_t k = low; k <= std::max(low, high); ++k) {
            if (k != taken) keys.push_back(k);
        }
        return keys;
    };
    auto drawFrom = [](const std::vector<std::int32_t>& keys) {
        return keys[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(keys.size())))];
    };
    std::int32_t key2 = _ef2Key;
    std::int32_t key3 = _ef3Key;
    if (!keep2) {
        // Goes one past the candidates: with six of them the keys are 3 to 7, and 7 leaves the
        // slot empty.
        const auto keys2 = allowed(3, count + 1, keep3 ? key3 : -1);
        if (keys2.empty()) {
            return "no effect type left for slot 2: the kept slot 3 holds the only one";
        }
        key2 = drawFrom(keys2);
    }
    if (!keep3) {
        // The range is longer here, 2 to 9 with six candidates, so slot 3 comes up empty more
        // often. Slot 2's key is left out whether it was kept or just drawn.
        const auto keys3 = allowed(2, count + 3, key2);
        if (keys3.empty()) {
            return "no effect type left for slot 3: the kept slot 2 holds the only one";
        }
        key3 = drawFrom(keys3);
    }
    auto roll = [&](int slot) {
        // Reads the slot's key, so the new key must be stored before the roll.
        const std::int32_t max = f.EvaluateInt(efLimitList[SlotKey(slot)]);
        SlotLimit(slot) = max;
        efs[slot] =
            village::UniformInclusive(village::RoundToInt32((_efsRank * 0.03 + 0.5) * max), max);
    };
    if (!keep2) {
        // The range test stands first to keep a key such as 7 from indexing past the list. Slot 2
        // is settled before slot 3 because an empty slot 2 forces a redrawn slot 3 to be empty.
        _ef2Key = key2 > 6 || efTypeList[key2] == EquipEffectType::Null ? 0 : key2;
        roll(1);
    }
    if (!keep3) {
        _ef3Key = key3 > 6 || _ef2Key == 0 || efTypeList[key3] == EquipEffectType::Null ? 0 : key3;
        roll(2);
        UpdateEf3Info();
    }
    Save();
    OnReEf(itemType);
    OnReEfSelf();
    return {};
}

std::array<std::int32_t, 3> EquipItemModel::UpgradeEfs() const {
    engine::FormulaEngine f;
    BindVariables(f, lv + 1, _efsRank);
    std::array<std::int32_t, 3> out{};
    for (int slot = 0; slot < 3; ++slot) {
        // Compares with the next level, so a slot that opens on the coming level-up already shows
        // its limit.
        out[slot] = lv + 1 < SlotUnlockLv(slot) ? 0 : f.EvaluateInt(efLimitList[SlotKey(slot)]);
    }
    return out;
}

std::array<std::int32_t, 3> EquipItemModel::UpRareEfs() const {
    engine::FormulaEngine f;
    BindVariables(f, lv, _efsRank + 1);
    std::array<std::int32_t, 3> out{};
    for (int slot = 0; slot < 3; ++slot) {
        // The level does not change with the rank, so a closed slot stays at 0 in this preview.
        out[slot] = SlotUnlockLv(slot) > lv ? 0 : f.EvaluateInt(efLimitList[SlotKey(slot)]);
    }
    return out;
}

std::string EquipItemModel::GetItemName(const std::string& key) {
    const auto* row = TableRegistry::Current().ItemDataByKey().Find(key);
    return row ? village::NameOf(*row) : key;
}

EquipItemRecord EquipItemModel::ToRecord() const {
    EquipItemRecord r;
    r.isUpgrading = IsUpgrading();
    r.beginTime = beginTime;
    r.someThingNew = SomethingNew();
    r.key = key;
    r.itemType = static_cast<std::int32_t>(itemType);
    r.isEquiped = isEquiped;
    r.lv = lv;
    r.efs = {efs[0], efs[1], efs[2]};
    r.spiritKey = spiritKey;
    r._ef1LimitMax = _ef1LimitMax;
    r._ef2LimitMax = _ef2LimitMax;
    r._ef3LimitMax = _ef3LimitMax;
    r._efsRank = _efsRank;
    r._ef1Key = _ef1Key;
    r._ef2Key = _ef2Key;
    r._ef3Key = _ef3Key;
    // Emptied first, so that the list holds exactly the empty entry and the six candidates, stored
    // by name.
    r.efTypeList.clear();
    for (auto t : efTypeList) r.efTypeList.emplace_back(EquipEffectTypeName(t));
    r.efLimitList.assign(efLimitList.begin(), efLimitList.end());
    return r;
}

void EquipItemModel::Save() const {
    if (!HasRow()) return;
    auto& file = SaveManager::data();
    file.Save(key, ToRecord());
    // Other items read this level through the cache in IsLock; dropping the entry after the write
    // makes their next check see the new one.
    SaveValueCache::InvalidateCache(file, key);
}

bool EquipItemModel::CanUpgrade() const {
    return HasRow() && !IsUpgrading() && lv < MaxLv() && TrustedClock::Synced();
}

// Slot 3 needs no such test: its range has at least the two keys 2 and 3, even without candidates,
// so leaving out slot 2's key still leaves one.
std::string EquipItemModel::ReEfRefusal(bool keep2, bool keep3) const {
    if (keep2 && keep3) return "slots 2 and 3 are both kept: nothing to draw";
    // Slot 2 draws from 3 up to the candidate count + 1; with at most two candidates that is
    // key 3 alone, which a kept slot 3 may already hold.
    std::int32_t count = 0;
    for (int i = 1; i <= 6; ++i) count += efTypeList[i] != EquipEffectType::Null;
    if (!keep2 && keep3 && count + 1 <= 3 && _ef3Key == 3)
        return "no effect type left for slot 2: the kept slot 3 holds the only one";
    return {};
}

}  // namespace ashvale
