/*
 * Starts a new game and performs the rebirth reset, with the first built on the second. NewGame
 * must set the level before calling Born, which derives the kept level from the current one.
 */
#include "battle/hero_model.h"

#include <algorithm>

#include "battle/hero_math.h"

namespace ashvale {

void HeroModel::NewGame(std::int32_t staySkp) {
    stats.strRate = stats.comRate = stats.dexRate = stats.intRate = 1;
    experience.Level = 1;
    Born(staySkp);
}

void HeroModel::Born(std::int32_t staySkp, const std::function<void()>& masteredCleared,
                     const std::function<void()>& conflictedCleared) {
    const float kept = talents.GetTalentValue(HeroTalents::kDefaultLv, 1, 0) *
                       static_cast<float>(experience.Level) / 100.0f;
    // At level 61 a talent value of 50 keeps 30.5, cut to 30; with staySkp 4 that leaves 33 skill
    // points.
    experience.Level = std::max(1, battle_math::Trunc32(kept));
    wallet.SetSkp(battle_math::Sat32(static_cast<std::int64_t>(experience.Level) + staySkp - 1));
    experience.Exp = 0;
    isAutoSkillMee1 = isAutoSkillMee2 = isAutoSkillBall1 = isAutoSkillBall2 = true;
    skills.ClearMastered();
    if (masteredCleared) masteredCleared();
    skills.Master(HeroSkillSet::kDefaultSkill);
    skills.ClearConflicted();
    if (conflictedCleared) conflictedCleared();
}

}  // namespace ashvale
