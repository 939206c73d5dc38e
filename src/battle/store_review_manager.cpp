/*
 * Decides after a rebirth whether to ask for the player's opinion, and pays soul for a satisfied
 * answer. The count goes through OnRebirthCounted to RequestReview, whose question carries the two
 * answers back as callbacks. Two pieces of state steer this: the notice, held only in this
 * process, and the satisfied flag in the save data. UseNotice has to run before a question can
 * open.
 */
#include "battle/store_review_manager.h"

#include <utility>

#include "battle/hero.h"
#include "engine/log_base.h"
#include "engine/static_state.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/store_read.h"
#include "foundation/shell/notice.h"
#include "services/analytics_manager.h"

namespace ashvale {
namespace {
std::shared_ptr<Notice> notice;
const engine::StaticReset reset{"StoreReviewManager", [] { StoreReviewManager::Reset(); }};
}  // namespace

bool StoreReviewManager::IsSatisfied() {
    return StoreRead(IsSatisfiedKey, false);
}

void StoreReviewManager::SetIsSatisfied(bool value) {
    SaveManager::data().Save(IsSatisfiedKey, value);
}

bool StoreReviewManager::ShouldRequestReview(int rebirths) {
    // Count 1 asks whatever the flag says, count 2 only while it is false; 0, 3 and above do not
    // ask.
    return rebirths == 1 || (rebirths == 2 && !IsSatisfied());
}

void StoreReviewManager::OnRebirthCounted(int rebirths) {
    if (ShouldRequestReview(rebirths)) RequestReview();
}

void StoreReviewManager::RequestReview() {
    if (!notice) {
        engine::Log::Warning("[StoreReviewManager](RequestReview) no review popup available");
        return;
    }
    Notice::Question q;
    q.titleKey = "StoreReview_Title";
    q.descKey = "StoreReview_Desc";
    q.apply = [] { OnSatisfied(); };
    q.cancel = [] { OnSoSo(); };
    q.soulOffered = SatisfiedSoulReward;
    notice->Confirm(std::move(q));
}

void StoreReviewManager::OnSatisfied() {
    // The reward is the answer's, once: a second question left open pays nothing more.
    if (IsSatisfied()) return;
    Hero* hero = Hero::Instance.Get();
    // Leaving before the flag is set keeps the reward open for a later satisfied answer.
    if (!hero) {
        engine::Log::Warning("[StoreReviewManager](OnSatisfied) no hero to reward");
        return;
    }
    hero->AddSoul(SatisfiedSoulReward, kSatisfiedReason);
    SetIsSatisfied(true);
    // The soul and the answer that paid it reach the disk together, before the popup.
    hero->Save();
    // A failed write is only logged; the popup still shows, since the soul was already added.
    if (!SaveManager::Save("StoreReview"))
        engine::Log::Warning(
            "[StoreReviewManager](OnSatisfied) the reward waits for the next save");
    if (notice) notice->ShowReward({.soul = SatisfiedSoulReward});
    AnalyticsManager::Track("act_evaluation_satisfied");
}

void StoreReviewManager::OnSoSo() {
    AnalyticsManager::Track("act_evaluation_soso");
}

void StoreReviewManager::UseNotice(std::shared_ptr<Notice> n) {
    notice = std::move(n);
}

void StoreReviewManager::Reset() {
    // Drops only the notice; the satisfied flag stays in the save data.
    notice.reset();
}

}  // namespace ashvale
