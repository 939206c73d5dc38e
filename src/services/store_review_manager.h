#pragma once
// Asks the player after the first and second rebirth how they like the game, and rewards a
// satisfied answer. The popup and the soul reward come from the screens and the hero, which
// assign the two handlers below.
#include "engine/event.h"

namespace ashvale {

class StoreReviewManager {
  public:
    static constexpr const char* IsSatisfiedKey = "IsSatisfied";
    static constexpr int SatisfiedSoulReward = 500;

    // In the save file; false when absent.
    static bool IsSatisfied();
    static void SetIsSatisfied(bool value);

    // Whether the rebirth that made the counter `rebirths` asks for a review: the first
    // always, the second only while the player has not answered satisfied.
    static bool ShouldRequestReview(int rebirths);
    // Called by the rebirth with the new value of its counter; opens the review when due.
    static void OnRebirthCounted(int rebirths);
    // Opens the review popup through `openReviewPopup`.
    static void RequestReview();

    // The popup's two answers.
    static void OnSatisfied();
    static void OnSoSo();

    // Opens the review popup with the two answers (the modal layer's screens assign it).
    static engine::Slot<void()> openReviewPopup;
    // Grants the 500 soul with its popup (the hero assigns it).
    static engine::Slot<void(int soul)> grantSatisfiedReward;

    static void Reset();
};

}  // namespace ashvale
