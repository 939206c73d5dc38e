#pragma once
// Asks the player after the first and second rebirth how they like the game, and rewards a
// satisfied answer with soul. The question and the reward reach the player through a Notice
// (the status page installs the game's windows).
#include <memory>

namespace ashvale {

class Notice;

class StoreReviewManager {
  public:
    static constexpr const char* IsSatisfiedKey = "IsSatisfied";
    static constexpr int SatisfiedSoulReward = 500;
    static constexpr const char* kSatisfiedReason = "评论满意";

    // In the save file; false when absent.
    static bool IsSatisfied();
    static void SetIsSatisfied(bool value);

    // Whether the rebirth that made the counter `rebirths` asks for a review: the first
    // always, the second only while the player has not answered satisfied.
    static bool ShouldRequestReview(int rebirths);
    // Called by the rebirth with the new value of its counter; opens the review when due.
    static void OnRebirthCounted(int rebirths);
    // Asks the question, offering the soul, with the two answers below.
    static void RequestReview();

    // The question's two answers.
    static void OnSatisfied();
    static void OnSoSo();

    // The windows the question and the reward show in.
    static void UseNotice(std::shared_ptr<Notice> notice);

    static void Reset();
};

}  // namespace ashvale
