#pragma once
// What the village and the statistics read of the hero, the stages, the skills and the ads.
// Those live in other folders and start on their own schedule, so each one installs its
// side here when it starts (the hero its wallet and talents, the stage host its cleared
// set) and raises the events below from its own ones (the stage host its first clears, the
// skill page its talent level-ups, the ads manager its finished placements). Until a side
// is installed the village reads no talent (0), no balance (0) and no cleared stage.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/event.h"

namespace ashvale {

// The hero's wallet and talents, as the village uses them.
struct VillageHeroSource {
    // Hero.GetTalentValue(key, effect, level offset).
    std::function<float(const std::string& key, int effect, int levelOffset)> getTalentValue;
    std::function<std::int32_t()> gold;
    std::function<std::int32_t()> crystal;
    // Hero.ReduceGold(amount): gold falls by the amount, at most to 0.
    std::function<void(std::int32_t)> reduceGold;
    // Hero.UpdateHighestPowerInHistory, run at the end of every equip.
    std::function<void()> updateHighestPowerInHistory;
    // Hero.SpendGold / SpendCrystal(amount, reason): take the whole amount only when the
    // balance holds it at that moment; false (nothing taken) otherwise.
    std::function<bool(std::int32_t)> spendGold;
    std::function<bool(std::int32_t, const std::string&)> spendCrystal;
};

class VillageLinks {
  public:
    static void InstallHero(VillageHeroSource source);
    static bool HasHero();
    // Hero.GetTalentValue(key, 1, 0); 0 without a hero.
    static float GetTalentValue(const std::string& key);
    static std::int32_t Gold();
    static std::int32_t Crystal();
    static void ReduceGold(std::int32_t amount);
    static void UpdateHighestPowerInHistory();
    // Checked spends; false without a hero, so nothing is bought for free.
    static bool SpendGold(std::int32_t amount);
    static bool SpendCrystal(std::int32_t amount, const std::string& reason);

    // BaseStage.IsStageCleared(stage id).
    static void InstallStages(std::function<bool(const std::string&)> isStageCleared);
    static bool IsStageCleared(const std::string& stageId);

    // BaseStage.OnNewClearStage(stage id): raised by the stage host on a stage's first clear.
    static engine::Event<const std::string&> OnNewClearStage;
    // SkillIcon.OnTalentLevelUp: raised by the skill page after a talent's level changed.
    static engine::Event<> OnTalentLevelUp;
    // AdsManager.onAdsFinish(placement): raised by the ads manager when an ad rewards.
    static engine::Event<const std::string&> OnAdsFinish;
};

}  // namespace ashvale
