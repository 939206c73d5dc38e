#pragma once
// What the achievements and the quests reach through registrations. They stand below the hero's
// wallet, the stages, the village and the ads, which fill these when the game is composed
// (src/features); tests fill them with fakes. A registration left empty reads as "not there":
// a claim without a wallet pays nothing and changes nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "data/enums.h"
#include "engine/event.h"
#include "foundation/shell/notice.h"

namespace ashvale {

class ProgressLinks {
  public:
    // Pays an amount of a currency into the hero's wallet, with a reason for the reports.
    // False when nothing was paid (no hero).
    static engine::Slot<bool(QuestRewardType currency, std::int32_t amount,
                             const std::string& reason)>
        pay;
    // Asks for a rewarded ad with a placement; its reward comes back through the ads' finish
    // event (AchievementManager::AdsFinish).
    static engine::Slot<void(const std::string& placement)> showAd;
    // The hero's mastered skills, the finished scrolls and whether a stage is cleared: the
    // re-counts of the state-based goals.
    static engine::Slot<std::int32_t()> masteredSkillCount;
    static engine::Slot<std::int32_t()> finishedScrollCount;
    static engine::Slot<bool(const std::string& stageId)> isStageCleared;
    // Shows what a claim paid (the small reward popup), once it is saved.
    static std::shared_ptr<Notice> notice;

    // Pays through `pay`; false when it is empty or refuses.
    static bool Pay(QuestRewardType currency, std::int32_t amount, const std::string& reason);
    static std::int32_t MasteredSkillCount();
    static std::int32_t FinishedScrollCount();
    static bool IsStageCleared(const std::string& stageId);
    // Writes the cached save to the disk, logging (not throwing) when it cannot: the grant is
    // in the cached save and goes with the next save.
    static void SaveNow(const std::string& reason);

    static void Reset();
};

}  // namespace ashvale
