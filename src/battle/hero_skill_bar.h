#pragma once
// The model behind the battle page's four skill buttons: which skill and automatic-use flag a
// button's object name stands for, what its mask and text show for the skill's cool-down, and
// the description built from the hero's stats and mastered sub-skills.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ashvale {

class Hero;
class HeroModel;

class HeroSkillBar {
  public:
    static constexpr const char* kBannedKey = "StageStatusUi_heroSkillBanned";
    static constexpr const char* kUnknownSkillLog = "没有找到对应的技能，请检查技能ID是否正确";

    enum class Slot { Mee1, Mee2, Ball1, Ball2 };
    struct SlotInfo {
        Slot slot;
        const char* objectName;
        const char* skillKey;
        float descriptionCoolDown;  // the base of the description's cool-down line
    };
    // The slot of a button's object name, or none.
    static std::optional<SlotInfo> Find(std::string_view objectName);
    static const SlotInfo& Info(Slot slot);

    static bool AutoFlag(const HeroModel& hero, Slot slot);
    static void SetAutoFlag(HeroModel& hero, Slot slot, bool on);
    // The button's switch: the flag of this object name takes the state; other names change
    // nothing.
    static void SetAutoFlag(HeroModel& hero, std::string_view objectName, bool on);

    // What a button shows this frame.
    struct Display {
        bool maskShown = false;
        float maskFill = 0;  // 0 .. 1 of the radial fill
        bool textShown = false;
        bool banned = false;  // the text is the localised banned text
        std::string seconds;  // "{0:F1}s" while the cool-down runs
    };
    // `remained` is the cool-down left, `share` its share of the whole (CoolDownRemainedPercentage).
    static Display Show(bool ready, float remained, float share, bool autoOn);
    // "1.2s": one decimal, the device's decimal separator.
    static std::string SecondsText(float remained);

    // The cool-down of the description: max(0.5, base - CdRed / 10).
    static float DescriptionCoolDown(float base, std::int32_t cdRed);
    // The description of the button's skill for the hero now; empty (logged) for a name
    // that is no skill's.
    static std::string BuildDescription(std::string_view objectName, Hero& hero);
    // The same from a stat sheet, the level, the cool-down reduction and a mastery test.
    struct Stats {
        std::int32_t atk = 0, mag = 0, com = 0, intel = 0, str = 0, level = 0, cdRed = 0;
    };
    using Mastered = bool (*)(const void* context, std::string_view key);
    static std::string BuildDescription(std::string_view objectName, const Stats& stats,
                                        const void* context, Mastered mastered);
};

}  // namespace ashvale
