/*
 * Keeps the registrations through which quests and achievements reach the wallet, the ads, the
 * skills, the scrolls and the stages, and answers for the empty ones: a count reads 0 and a yes/no
 * question reads false.
 */
#include "progression/quest_links.h"

#include "engine/log.h"
#include "engine/static_state.h"
#include "foundation/save/save_manager.h"

namespace ashvale {

engine::Slot<bool(QuestRewardType, std::int32_t, const std::string&)> ProgressLinks::pay;
engine::Slot<void(const std::string&)> ProgressLinks::showAd;
engine::Slot<std::int32_t()> ProgressLinks::masteredSkillCount;
engine::Slot<std::int32_t()> ProgressLinks::finishedScrollCount;
engine::Slot<bool(const std::string&)> ProgressLinks::isStageCleared;
std::shared_ptr<Notice> ProgressLinks::notice;

namespace {
// Registered under the class name, so the slots and the notice can be emptied together with the
// other static state.
const engine::StaticReset reset{"ProgressLinks", [] { ProgressLinks::Reset(); }};
}  // namespace

bool ProgressLinks::Pay(QuestRewardType currency, std::int32_t amount, const std::string& reason) {
    // The slot is tested before it is called, and the wallet's own refusal comes back the same way
    // as an empty slot.
    return pay && pay(currency, amount, reason);
}

std::int32_t ProgressLinks::MasteredSkillCount() {
    return masteredSkillCount ? masteredSkillCount() : 0;
}

std::int32_t ProgressLinks::FinishedScrollCount() {
    return finishedScrollCount ? finishedScrollCount() : 0;
}

bool ProgressLinks::IsStageCleared(const std::string& stageId) {
    return isStageCleared && isStageCleared(stageId);
}

void ProgressLinks::SaveNow(const std::string& reason) {
    if (!SaveManager::Save(reason))
        engine::Log::Warningf("[Progress] the {} reward waits for the next save", reason);
}

void ProgressLinks::Reset() {
    pay.Reset();
    showAd.Reset();
    masteredSkillCount.Reset();
    finishedScrollCount.Reset();
    isStageCleared.Reset();
    // Releases only this reference: a notice that someone else still holds lives on.
    notice.reset();
}

}  // namespace ashvale
