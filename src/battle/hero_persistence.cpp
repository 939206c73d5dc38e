/*
 * Writes the hero to the save file and reads it back, repairing what does not fit instead of
 * failing. Load sends each value through a helper that falls back, clamps or drops, and Repairs
 * gathers the affected keys into the LoadResult. The talents and the effect arrays are read as raw
 * JSON, so that one bad entry does not cost the whole list. Save and Load must agree on keys and
 * type names, and within Load the balances have to be set before the talents are merged.
 */
#include "battle/hero_persistence.h"

#include <algorithm>
#include <map>

#include "battle/hero_math.h"
#include "battle/hero_model.h"
#include "engine/log.h"

namespace ashvale {

using engine::DateTime;
using engine::OrderedSet;
using engine::SaveFile;
using engine::SaveJson;
using engine::SaveType;

namespace {

using TalentDictionary = std::map<std::string, std::int32_t>;
using IntList = std::vector<std::int32_t>;

// Collects the repaired keys and warns once per key.
class Repairs {
  public:
    // Keeps a reference, so the result must outlive this object; Load declares it first.
    explicit Repairs(HeroPersistence::LoadResult& result) : result_(result) {}
    void Warn(const std::string& key, const std::string& what) {
        // A second problem with the same key is neither listed nor logged, so the log shows the
        // first reason found.
        if (std::find(result_.repairedKeys.begin(), result_.repairedKeys.end(), key) !=
            result_.repairedKeys.end())
            return;
        result_.repairedKeys.push_back(key);
        engine::Log::Warningf("[Hero](Load) repaired \"{}\": {}", key, what);
    }

  private:
    HeroPersistence::LoadResult& result_;
};

// A typed read: the default (with a warning) when the key holds something else.
template <typename T>
T Read(const SaveFile& file, const char* key, const T& fallback, Repairs& repairs) {
    // Only exceptions derived from std::exception become a repair; anything else passes through to
    // the caller.
    try {
        return file.Load<T>(key, fallback);
    } catch (const std::exception& e) {
        repairs.Warn(key, std::string("unreadable, default used (") + e.what() + ")");
        return fallback;
    }
}

std::int32_t ReadAtLeast(const SaveFile& file, const char* key, std::int32_t fallback,
                         std::int32_t minimum, Repairs& repairs) {
    // When the key is unreadable and the fallback lies below the minimum, both steps warn, but
    // Repairs keeps only the first. A saved balance of -5 with a minimum of 0 comes back as 0.
    const std::int32_t v = Read(file, key, fallback, repairs);
    if (v >= minimum) return v;
    repairs.Warn(key, std::to_string(v) + " raised to " + std::to_string(minimum));
    return minimum;
}

float ReadRate(const SaveFile& file, const char* key, float fallback, Repairs& repairs) {
    const float v = Read(file, key, fallback, repairs);
    // A negative rate becomes 0 and one above kMaxRate becomes kMaxRate.
    const float clamped = std::clamp(v, 0.0f, HeroPersistence::kMaxRate);
    if (clamped != v) repairs.Warn(key, "growth rate " + std::to_string(v) + " clamped");
    return clamped;
}

// A whole number of a raw JSON value, saturated into 32 bits; false when not a number.
bool RawInt(const SaveJson& j, std::int32_t& out, bool& clamped) {
    if (j.is_number_integer()) {
        // Unsigned numbers count as integers too, so they are told apart here. Reading one as a
        // signed 64-bit value could turn a huge number negative and saturate it at the wrong end.
        if (j.is_number_unsigned()) {
            const auto v = j.get<std::uint64_t>();
            out = v > static_cast<std::uint64_t>(battle_math::kInt32Max)
                      ? battle_math::kInt32Max
                      : static_cast<std::int32_t>(v);
            clamped = clamped || v > static_cast<std::uint64_t>(battle_math::kInt32Max);
        } else {
            const auto v = j.get<std::int64_t>();
            out = battle_math::Sat32(v);
            clamped = clamped || out != v;
        }
        return true;
    }
    if (j.is_number_float()) {
        out = battle_math::Trunc32(j.get<double>());
        // A fraction counts as clamped even when nothing is lost, as with 3.0. ReadEffects then
        // keeps the cut value with a warning, while ReadTalents drops the entry.
        clamped = true;
        return true;
    }
    return false;
}

// An effect array: exactly 29 whole numbers; missing entries become 0, extra ones are
// dropped, entries that are no numbers or negative become 0 (no item gives less than nothing).
void ReadEffects(const SaveFile& file, const char* key, HeroEffectArray& out, Repairs& repairs) {
    const SaveJson* raw = file.RawValue(key);
    if (!raw) return;  // keeps the current array
    // Zeros replace the current values here, unlike the missing key above, which leaves them
    // alone.
    if (file.TypeOf(key) != SaveType<IntList>::Name() || !raw->is_array()) {
        repairs.Warn(key, "not a list of whole numbers, zeros used");
        out.fill(0);
        return;
    }
    // Starts as zeros, which is what a short list leaves in its missing places and what an entry
    // that is no number leaves in its own.
    HeroEffectArray values{};
    bool clamped = false, bad = false;
    const std::size_t n = std::min(raw->size(), values.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (!RawInt((*raw)[i], values[i], clamped)) bad = true;
        if (values[i] < 0) {
            values[i] = 0;
            bad = true;
        }
    }
    out = values;
    // A list of 31 values keeps its first 29 and is reported as fitted; values repaired in the
    // same list get no message of their own.
    if (raw->size() != values.size())
        repairs.Warn(key, std::to_string(raw->size()) + " values instead of " +
                              std::to_string(values.size()) + ", fitted");
    else if (bad || clamped)
        repairs.Warn(key, "values out of range repaired");
}

OrderedSet<std::string> ReadSet(const SaveFile& file, const char* key, Repairs& repairs) {
    return Read(file, key, OrderedSet<std::string>{}, repairs);
}

// The saved talents in their saved order; malformed entries are dropped.
std::vector<std::pair<std::string, std::int32_t>> ReadTalents(const SaveFile& file,
                                                              Repairs& repairs) {
    // A vector rather than a TalentDictionary: a std::map would sort by key and merge duplicates,
    // while this keeps the saved order and hands a repeated key on twice.
    std::vector<std::pair<std::string, std::int32_t>> out;
    const SaveJson* raw = file.RawValue(HeroPersistence::kMasteredTalents);
    if (!raw) return out;
    const auto* key = HeroPersistence::kMasteredTalents;
    if (file.TypeOf(key) != SaveType<TalentDictionary>::Name() || !raw->is_array()) {
        repairs.Warn(key, "not a dictionary of talent levels, ignored");
        return out;
    }
    bool bad = false;
    for (const SaveJson& entry : *raw) {
        std::int32_t level = 0;
        bool clamped = false;
        // The checks run left to right, so the two elements are read only once the entry is known
        // to be a pair. A level that had to be clamped drops the entry instead of saturating it.
        if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string() ||
            !RawInt(entry[1], level, clamped) || clamped) {
            bad = true;
            continue;
        }
        out.emplace_back(entry[0].get<std::string>(), level);
    }
    if (bad) repairs.Warn(key, "malformed entries dropped");
    return out;
}

}  // namespace

void HeroPersistence::Save(const HeroModel& hero, SaveFile& file,
                           const OrderedSet<std::string>& unlockedSkills) {
    const HeroStats& s = hero.stats;
    const HeroWallet& w = hero.wallet;
    file.Save(kStrRate, s.strRate);
    file.Save(kComRate, s.comRate);
    file.Save(kDexRate, s.dexRate);
    file.Save(kIntRate, s.intRate);
    file.Save(kLv, hero.experience.Level);
    file.Save(kSkp, w.Skp());
    file.Save(kExp, hero.experience.Exp);
    file.Save(kAutoMee1, hero.isAutoSkillMee1);
    file.Save(kAutoMee2, hero.isAutoSkillMee2);
    file.Save(kAutoBall1, hero.isAutoSkillBall1);
    file.Save(kAutoBall2, hero.isAutoSkillBall2);
    file.Save(kGold, w.Gold());
    file.Save(kCrystal, w.Crystal());
    file.Save(kLeaf, w.Leaf());
    file.Save(kSoul, w.Soul());
    file.Save(kNextLeafTime, w.NextLeafTime);
    file.Save(kAdLeafResetTime, w.WatchAdLeafResetTime);
    file.Save(kAdLeafTimes, w.WatchAdLeafTimes);
    file.Save(kMasteredSkills, hero.skills.Mastered());
    file.Save(kConflictedSkills, hero.skills.Conflicted());
    // Passed in by the caller because the model does not hold this set; Load does not read it
    // back.
    file.Save(kUnlockedSkills, unlockedSkills);
    SaveConverted(hero, file);
    file.Save(kSkillPower, s.SkillPower);
    // Copied into a vector so that the stored type name is the one ReadEffects compares against.
    file.Save(kWeaponValue, IntList(s.WeaponEffectValues.begin(), s.WeaponEffectValues.end()));
    file.Save(kArmorValue, IntList(s.ArmorEffectValues.begin(), s.ArmorEffectValues.end()));
    file.Save(kAccessoryValue,
              IntList(s.AccessoryEffectValues.begin(), s.AccessoryEffectValues.end()));
}

// Writes just the two keys that the retired talent's conversion in Load changes. They belong
// together: with the new soul balance but the old talent list, the next load would pay for the
// retired talent again.
void HeroPersistence::SaveConverted(const HeroModel& hero, SaveFile& file) {
    // Written as pairs in the store's own order, so the merge at load sees the order.
    SaveJson pairs = SaveJson::array();
    for (const auto& [key, level] : hero.talents.Levels())
        pairs.push_back(SaveJson::array({key, level}));
    // Stored under the dictionary's type name although the value is built by hand, because
    // ReadTalents ignores the key under another name.
    file.SetRaw(kMasteredTalents, SaveType<TalentDictionary>::Name(), std::move(pairs));
    file.Save(kSoul, hero.wallet.Soul());
}

HeroPersistence::LoadResult HeroPersistence::Load(HeroModel& hero, const SaveFile& file) {
    LoadResult result;
    Repairs repairs(result);
    HeroStats& s = hero.stats;
    HeroWallet& w = hero.wallet;

    s.strRate = ReadRate(file, kStrRate, 0, repairs);
    s.comRate = ReadRate(file, kComRate, 0, repairs);
    s.dexRate = ReadRate(file, kDexRate, 0, repairs);
    s.intRate = ReadRate(file, kIntRate, 0, repairs);
    // The fallback of 0 is below the minimum on purpose of the check: a level that falls back ends
    // at 1 and is listed as repaired.
    hero.experience.Level = ReadAtLeast(file, kLv, 0, 1, repairs);
    w.SetSkp(ReadAtLeast(file, kSkp, 0, 0, repairs));
    hero.experience.Exp = ReadAtLeast(file, kExp, 0, 0, repairs);
    hero.isAutoSkillMee1 = Read(file, kAutoMee1, false, repairs);
    hero.isAutoSkillMee2 = Read(file, kAutoMee2, false, repairs);
    hero.isAutoSkillBall1 = Read(file, kAutoBall1, false, repairs);
    hero.isAutoSkillBall2 = Read(file, kAutoBall2, false, repairs);
    w.SetGold(ReadAtLeast(file, kGold, 0, 0, repairs));
    w.SetCrystal(ReadAtLeast(file, kCrystal, 0, 0, repairs));
    // Has to come before the talent merge, which may add soul; set later, it would overwrite that
    // payment.
    w.SetSoul(ReadAtLeast(file, kSoul, 0, 0, repairs));
    w.SetLeaf(ReadAtLeast(file, kLeaf, 0, 0, repairs));
    w.NextLeafTime = Read(file, kNextLeafTime, DateTime::MinValue, repairs);
    w.WatchAdLeafResetTime = Read(file, kAdLeafResetTime, DateTime::MinValue, repairs);
    const std::int32_t adTimes = Read(file, kAdLeafTimes, 0, repairs);
    w.WatchAdLeafTimes = std::clamp(adTimes, 0, HeroWallet::kDailyAdLeafTimes);
    if (w.WatchAdLeafTimes != adTimes) repairs.Warn(kAdLeafTimes, "count clamped");
    hero.skills.SetMastered(ReadSet(file, kMasteredSkills, repairs));
    hero.skills.SetConflicted(ReadSet(file, kConflictedSkills, repairs));

    // The talent merge over the store just built from the table.
    HeroTalents& talents = hero.talents;
    bool levelClamped = false;
    for (auto& [key, level] : ReadTalents(file, repairs)) {
        bool inTable = false;
        for (const SkillTalentData& row : talents.Table()) {
            if (row.Key() != key) continue;
            inTable = true;
            // std::max keeps the upper bound from dropping below the lower one, for which
            // std::clamp is undefined. With a MaxLv of 10, a saved 15 becomes 10 and a saved -2
            // becomes 0.
            const std::int32_t fitted = std::clamp(level, 0, std::max(0, row.MaxLv()));
            levelClamped = levelClamped || fitted != level;
            level = fitted;
            break;
        }
        // The order of the branches matters: the retired key is paid out only when neither the
        // store nor the table knows it.
        if (talents.IsTalentUnlocked(key) || inTable) {
            talents.SetLevel(key, level);
        } else if (key == kRetiredRebornTalent) {
            // The sum is fixed and does not depend on the saved level. The key is not put into the
            // store, so saving the talents afterwards leaves it out.
            w.AddSoul(kRetiredRebornSoul);
            result.converted = true;
        } else {
            // A key unknown to both store and table is kept, with a negative level raised to 0,
            // since there is no row to give an upper bound.
            talents.SetLevel(key, std::max(0, level));
        }
    }
    // Reported once after the loop, however many levels were clamped.
    if (levelClamped) repairs.Warn(kMasteredTalents, "talent levels clamped to their range");

    s.SkillPower = ReadAtLeast(file, kSkillPower, 0, 0, repairs);
    ReadEffects(file, kWeaponValue, s.WeaponEffectValues, repairs);
    ReadEffects(file, kArmorValue, s.ArmorEffectValues, repairs);
    ReadEffects(file, kAccessoryValue, s.AccessoryEffectValues, repairs);
    return result;
}

}  // namespace ashvale
