/*
 * Decides when a rebirth leads to the review question and handles the two answers. The rebirth
 * counter enters through OnRebirthCounted, passes the rule in ShouldRequestReview and reaches the
 * popup through a slot that other code fills. A satisfied answer is written to the save, which is
 * what silences the question at the second rebirth.
 */
#include "services/store_review_manager.h"

#include "engine/log.h"
#include "engine/static_state.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/store_read.h"
#include "services/analytics_manager.h"

namespace ashvale {
namespace {
// Registers Reset with the engine's static resets, since the slots are static and would otherwise
// keep their handlers.
const engine::StaticReset reset{"StoreReviewManager", [] { StoreReviewManager::Reset(); }};
}  // namespace

engine::Slot<void()> StoreReviewManager::openReviewPopup;
engine::Slot<void(int)> StoreReviewManager::grantSatisfiedReward;

bool StoreReviewManager::IsSatisfied() {
    return StoreRead(IsSatisfiedKey, false);
}

void StoreReviewManager::SetIsSatisfied(bool value) {
    SaveManager::data().Save(IsSatisfiedKey, value);
}

bool StoreReviewManager::ShouldRequestReview(int rebirths) {
    // With no satisfied answer saved, counters 1, 2, 3 give true, true, false; with one saved,
    // only 1 does.
    return rebirths == 1 || (rebirths == 2 && !IsSatisfied());
}

void StoreReviewManager::OnRebirthCounted(int rebirths) {
    if (ShouldRequestReview(rebirths)) RequestReview();
}

void StoreReviewManager::RequestReview() {
    // An unassigned slot drops the request with a warning; nothing is queued for later.
    if (!openReviewPopup) {
        engine::Log::Warning("[StoreReviewManager](RequestReview) no review popup available");
        return;
    }
    openReviewPopup();
}

void StoreReviewManager::OnSatisfied() {
    if (grantSatisfiedReward)
        grantSatisfiedReward(SatisfiedSoulReward);
    else
        engine::Log::Warning("[StoreReviewManager](OnSatisfied) no hero to reward");
    AnalyticsManager::Track("act_evaluation_satisfied");
    // Saved even when no hero took the reward, so the second rebirth stays quiet either way.
    SetIsSatisfied(true);
}

void StoreReviewManager::OnSoSo() {
    AnalyticsManager::Track("act_evaluation_soso");
}

void StoreReviewManager::Reset() {
    openReviewPopup.Reset();
    grantSatisfiedReward.Reset();
}

}  // namespace ashvale
