// The store review: when the question is asked, and what each answer does with the soul it
// offers, through a recording notice in place of the windows.
#include "services/store_review_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/hero.h"
#include "battle/testing/hero_fixture.h"
#include "foundation/save/save_manager.h"
#include "foundation/shell/testing/recording_notice.h"

namespace ashvale {
namespace {

// Each test gets its own notice, created with the fixture and shared with the manager, so the
// questions and rewards it records start empty.
class StoreReviewTest : public testing::HeroFixture {
  protected:
    void SetUp() override {
        HeroFixture::SetUp();
        StoreReviewManager::UseNotice(notice);
    }
    std::shared_ptr<testing::RecordingNotice> notice = std::make_shared<testing::RecordingNotice>();
};

// Plays both answers through the same hero and notice. A satisfied first answer leaves one
// question after three rebirths; a so-so one leaves two, because the second rebirth asks again and
// the third never does.
TEST_F(StoreReviewTest, TheReviewIsAskedAtTheFirstRebirthAndAtTheSecondUnlessSatisfied) {
    Hero* hero = MakeHero();
    struct Case {
        bool satisfiedAtFirst;
        std::size_t asksAtSecond;
    };
    for (const Case c : {Case{true, 0}, Case{false, 1}}) {
        // The satisfied answer of the first case is still in the save, so it is deleted here;
        // without that the second case would not be asked at its second rebirth.
        SaveManager::data().DeleteKey(StoreReviewManager::IsSatisfiedKey);
        // Emptied so that the counts below belong to this case alone.
        notice->questions.clear();
        StoreReviewManager::OnRebirthCounted(1);
        ASSERT_EQ(notice->questions.size(), 1u);
        EXPECT_EQ(notice->questions[0].soulOffered, StoreReviewManager::SatisfiedSoulReward);
        // The question's own answers.
        if (c.satisfiedAtFirst)
            notice->questions[0].apply();
        else
            notice->questions[0].cancel();
        StoreReviewManager::OnRebirthCounted(2);
        StoreReviewManager::OnRebirthCounted(3);
        EXPECT_EQ(notice->questions.size(), 1 + c.asksAtSecond);
    }
    // The hero is shared by both cases, yet holds 500: the first case accepts once, and cancelling
    // in the second pays nothing.
    EXPECT_EQ(hero->Soul(), 500);
    EXPECT_FALSE(StoreReviewManager::IsSatisfied()) << "the last answer was so-so";
}

// Calls the answer directly, without a question before it, so the payment, the saved flag and the
// reward notice are checked apart from the asking rule.
TEST_F(StoreReviewTest, ASatisfiedAnswerPaysItsSoulWithItsPopup) {
    Hero* hero = MakeHero();
    StoreReviewManager::OnSatisfied();
    EXPECT_EQ(hero->Soul(), 500);
    EXPECT_TRUE(StoreReviewManager::IsSatisfied());
    ASSERT_EQ(notice->rewards.size(), 1u);
    EXPECT_EQ(notice->rewards[0].soul, 500);
    // The notice must show soul and nothing else, so the other amounts add up to zero.
    EXPECT_EQ(notice->rewards[0].leaf + notice->rewards[0].gold + notice->rewards[0].crystal +
                  notice->rewards[0].skillPoints,
              0);
}

}  // namespace
}  // namespace ashvale
