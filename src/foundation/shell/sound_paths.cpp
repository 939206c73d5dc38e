/*
 * Turns game keys into sound paths: stage music is looked up in an area table, while monster and
 * skill sounds are a prefix plus the key. Two lists gather the stage themes and the common
 * effects.
 */
#include "foundation/shell/sound_paths.h"

#include <algorithm>
#include <array>
#include <utility>

namespace ashvale {

namespace {

constexpr const char* kMeadow = "bgm/stage_meadow";
constexpr const char* kRuins = "bgm/stage_ruins";
constexpr const char* kWaters = "bgm/stage_waters";
constexpr const char* kDepths = "bgm/stage_depths";

// The size is written out, so a new area also needs the 12 raised; a count above the rows would
// leave an entry with a null path.
constexpr std::array<std::pair<std::string_view, const char*>, 12> kAreaThemes{{
    {"Forest", kMeadow},
    {"Relic", kRuins},
    {"Bridge", kWaters},
    {"Village", kWaters},
    {"Mine", kDepths},
    {"Hill", kMeadow},
    {"Planum", kMeadow},
    {"Oasis", kWaters},
    {"Swamp", kRuins},
    {"Island", kWaters},
    {"IceCave", kDepths},
    {"DragonCave", kDepths},
}};

}  // namespace

std::string SoundPaths::StageBgm(std::string_view areaKey) {
    for (const auto& [area, theme] : kAreaThemes) {
        if (area == areaKey) return theme;
    }
    // An area not in the table, such as "forest" in lower case, gets the meadow theme.
    return kMeadow;
}

std::vector<std::string> SoundPaths::StageThemes() {
    // Kept by hand: a theme added to the table must be added here too.
    return {kMeadow, kRuins, kWaters, kDepths, kExceptionStageBgm};
}

std::string SoundPaths::MonsterAttack(std::string_view monsterKey) {
    return "sfx/monster_" + std::string(monsterKey);
}

std::string SoundPaths::HeroSkill(std::string_view skillKey) {
    return "sfx/skill_" + std::string(skillKey);
}

const std::vector<std::string>& SoundPaths::Effects() {
    static const std::vector<std::string> effects{
        kTapHit,     kExplosion,     kCoin,       kLevelUp,     kRebirth,
        kSkillLearn, kTalentLevelUp, kWindowOpen, kWindowClose, kButtonClick};
    return effects;
}

}  // namespace ashvale
