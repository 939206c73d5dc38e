#pragma once
// Where the game's sounds live, by what plays them. Paths are for AudioClips::Load (under
// "assets/audio/", without extension). Every one names a file that tools/make_audio.sh
// makes; a test walks the tables and loads them all.
#include <string>
#include <string_view>
#include <vector>

namespace ashvale {

class SoundPaths {
  public:
    static constexpr const char* kTitleBgm = "bgm/title";
    // The timed exception stages share one urgent theme.
    static constexpr const char* kExceptionStageBgm = "bgm/stage_challenge";

    static constexpr const char* kTapHit = "sfx/tap_hit";
    static constexpr const char* kExplosion = "sfx/explosion";
    static constexpr const char* kCoin = "sfx/coin";
    static constexpr const char* kLevelUp = "sfx/level_up";
    static constexpr const char* kRebirth = "sfx/rebirth";
    static constexpr const char* kSkillLearn = "sfx/skill_learn";
    static constexpr const char* kTalentLevelUp = "sfx/talent_level_up";
    static constexpr const char* kWindowOpen = "sfx/window_open";
    static constexpr const char* kWindowClose = "sfx/window_close";
    static constexpr const char* kButtonClick = "sfx/button_click";

    // The music of an area's loop stages. Areas share themes by mood (meadows, ruins,
    // waters, depths); an area the list does not know plays the meadow theme.
    static std::string StageBgm(std::string_view areaKey);
    // Every stage theme, the exception stages' included, once each.
    static std::vector<std::string> StageThemes();
    // The attack sound of a monster kind: "sfx/monster_<key>".
    static std::string MonsterAttack(std::string_view monsterKey);
    // The sound of one of the hero's four attack skills ("mee1", "mee2", "ball1", "ball2"):
    // "sfx/skill_<key>".
    static std::string HeroSkill(std::string_view skillKey);
    // The one-shot effects that belong to no table row (the constants above).
    static const std::vector<std::string>& Effects();
};

}  // namespace ashvale
