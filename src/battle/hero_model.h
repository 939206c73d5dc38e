#pragma once
// Everything the hero is, without its scene object: talents, skills, wallet, experience,
// stat sheet and the four auto switches. The hero component owns one; tests build one
// alone. A copy re-binds its parts to each other, never to the original's.
#include <cstdint>
#include <functional>
#include <vector>

#include "battle/hero_experience.h"
#include "battle/hero_skill_set.h"
#include "battle/hero_stats.h"
#include "battle/hero_talents.h"
#include "battle/hero_wallet.h"

namespace ashvale {

class HeroModel {
  public:
    explicit HeroModel(const std::vector<SkillTalentData>* talentTable = nullptr)
        : talents(talentTable),
          wallet(talents),
          experience(talents, wallet),
          stats(talents, skills) {}
    HeroModel(const HeroModel& o)
        : talents(o.talents),
          skills(o.skills),
          wallet(o.wallet),
          experience(o.experience),
          stats(o.stats),
          isAutoSkillMee1(o.isAutoSkillMee1),
          isAutoSkillMee2(o.isAutoSkillMee2),
          isAutoSkillBall1(o.isAutoSkillBall1),
          isAutoSkillBall2(o.isAutoSkillBall2) {
        Rebind();
    }
    HeroModel& operator=(const HeroModel&) = delete;

    HeroTalents talents;
    HeroSkillSet skills;
    HeroWallet wallet;
    HeroExperience experience;
    HeroStats stats;
    // Whether each of the four skills fires by itself.
    bool isAutoSkillMee1 = false;
    bool isAutoSkillMee2 = false;
    bool isAutoSkillBall1 = false;
    bool isAutoSkillBall2 = false;

    std::int32_t Level() const { return experience.Level; }
    StatSheet Sheet(std::int32_t currentHp) const {
        return stats.Compute(experience.Level, currentHp);
    }

    // A new game: rates 1, level 1, then the rebirth reset.
    void NewGame(std::int32_t staySkp);
    // The rebirth reset: the level the "tl-defalt-lv" talent keeps (at least 1), skill
    // points = level + staySkp - 1, no experience, autos on, only the default skill
    // mastered, nothing conflicted. Keeps balances, talents, rates and equipment. Returns
    // nothing. The two hooks run right after the mastered set and the conflicted set are
    // emptied (the hero raises the skill page's events there).
    void Born(std::int32_t staySkp, const std::function<void()>& masteredCleared = {},
              const std::function<void()>& conflictedCleared = {});

  private:
    void Rebind() {
        wallet.Rebind(talents);
        experience.Rebind(talents, wallet);
        stats.Rebind(talents, skills);
    }
};

}  // namespace ashvale
