#pragma once
// The hero's keys in the save file: writing them, and reading them back with repairs. A
// saved value of the wrong type, out of range, or an array of the wrong length is outside
// input: it is repaired (defaults, clamping, padding) with one warning naming the key,
// never a crash and never the loss of the other keys.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/savefile/save_file.h"

namespace ashvale {

class HeroModel;

class HeroPersistence {
  public:
    static constexpr const char* kStrRate = "Hero/strRate";
    static constexpr const char* kComRate = "Hero/comRate";
    static constexpr const char* kDexRate = "Hero/dexRate";
    static constexpr const char* kIntRate = "Hero/intRate";
    static constexpr const char* kLv = "Hero/Lv";
    static constexpr const char* kSkp = "Hero/Skp";
    static constexpr const char* kExp = "Hero/Exp";
    static constexpr const char* kAutoMee1 = "Hero/isAutoSkillMee1";
    static constexpr const char* kAutoMee2 = "Hero/isAutoSkillMee2";
    static constexpr const char* kAutoBall1 = "Hero/isAutoSkillBall1";
    static constexpr const char* kAutoBall2 = "Hero/isAutoSkillBall2";
    static constexpr const char* kGold = "Hero/Gold";
    static constexpr const char* kCrystal = "Hero/Crystal";
    static constexpr const char* kLeaf = "Hero/Leaf";
    static constexpr const char* kSoul = "Hero/Soul";
    static constexpr const char* kNextLeafTime = "Hero/NextLeafDataTime";
    static constexpr const char* kAdLeafResetTime = "Hero/ResetWatchAdToGetLeafDataTime";
    static constexpr const char* kAdLeafTimes = "Hero/WatchAdToGetLeafTimes";
    static constexpr const char* kMasteredSkills = "Hero/Mastered Skills";
    static constexpr const char* kConflictedSkills = "Hero/Conflicted Skills";
    static constexpr const char* kUnlockedSkills = "Hero/Unlocked Skills";
    static constexpr const char* kMasteredTalents = "Hero/Mastered Talents";
    static constexpr const char* kSkillPower = "Hero/Skill Power";
    static constexpr const char* kWeaponValue = "Hero/Weapon Value";
    static constexpr const char* kArmorValue = "Hero/Armor Value";
    static constexpr const char* kAccessoryValue = "Hero/Accessory Value";

    // The retired talent whose saved level converts into soul.
    static constexpr const char* kRetiredRebornTalent = "tl-reborn";
    static constexpr std::int32_t kRetiredRebornSoul = 2000;
    // Growth rates outside this range are not rolled by any rebirth.
    static constexpr float kMaxRate = 100;

    struct LoadResult {
        // A saved value was converted (the retired talent into soul): the caller writes
        // the converted state back at once, so a crash cannot convert it twice.
        bool converted = false;
        // The keys repaired, each warned about once.
        std::vector<std::string> repairedKeys;
    };

    // Writes the hero's keys in their fixed order. `unlockedSkills` is the derived set of
    // unlocked skills (written, never read).
    static void Save(const HeroModel& hero, engine::SaveFile& file,
                     const engine::OrderedSet<std::string>& unlockedSkills);
    // Reads them back in their fixed order, repairing what is out of range.
    static LoadResult Load(HeroModel& hero, const engine::SaveFile& file);
    // Writes the talents and the soul alone (the write-back after a conversion).
    static void SaveConverted(const HeroModel& hero, engine::SaveFile& file);
};

}  // namespace ashvale
