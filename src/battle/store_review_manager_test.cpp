// The store review: when the question is asked, and what each answer does with the soul it
// offers, through a recording notice in place of the windows.
#include "battle/store_review_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/hero.h"
#include "battle/hero_persistence.h"
#include "battle/testing/hero_fixture.h"
#include "engine/savefile/save_file.h"
#include "foundation/save/save_manager.h"
#include "foundation/shell/testing/recording_notice.h"

namespace ashvale {
namespace {

class StoreReviewTest : public testing::HeroFixture {
  protected:
    void SetUp() override {
        HeroFixture::SetUp();
        StoreReviewManager::UseNotice(notice);
    }
    std::shared_ptr<testing::RecordingNotice> notice = std::make_shared<testing::RecordingNotice>();
};

TEST_F(StoreReviewTest, TheReviewIsAskedAtTheFirstRebirthAndAtTheSecondUnlessSatisfied) {
    Hero* hero = MakeHero();
    struct Case {
        bool satisfiedAtFirst;
        std::size_t asksAtSecond;
    };
    for (const Case c : {Case{true, 0}, Case{false, 1}}) {
        SaveManager::data().DeleteKey(StoreReviewManager::IsSatisfiedKey);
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
    EXPECT_EQ(hero->Soul(), 500);
    EXPECT_FALSE(StoreReviewManager::IsSatisfied()) << "the last answer was so-so";
}

TEST_F(StoreReviewTest, ASatisfiedAnswerIsPaidOnceAndSavedBeforeItsPopup) {
    Hero* hero = MakeHero();
    const std::int32_t soul = hero->Soul();
    // What the file on disk holds when the popup shows.
    std::int32_t savedSoul = -1;
    bool savedSatisfied = false;
    notice->onReward = [&](const Notice::Reward&) {
        engine::SaveFile onDisk(SaveManager::kSaveFileName);
        savedSoul = onDisk.Load<std::int32_t>(HeroPersistence::kSoul, -1);
        savedSatisfied = onDisk.Load<bool>(StoreReviewManager::IsSatisfiedKey, false);
    };
    StoreReviewManager::OnSatisfied();
    ASSERT_EQ(notice->rewards.size(), 1u);
    const Notice::Reward& r = notice->rewards[0];
    EXPECT_EQ(r.soul, 500);
    EXPECT_EQ(r.leaf + r.gold + r.crystal + r.skillPoints, 0);
    EXPECT_EQ(savedSoul, soul + 500);
    EXPECT_TRUE(savedSatisfied);
    // A second satisfied answer (the second rebirth's question was already open) pays nothing.
    StoreReviewManager::OnSatisfied();
    EXPECT_EQ(hero->Soul(), soul + 500);
    EXPECT_EQ(notice->rewards.size(), 1u);
}

TEST_F(StoreReviewTest, ASatisfiedAnswerWithoutAHeroRecordsNothing) {
    StoreReviewManager::OnSatisfied();
    EXPECT_TRUE(notice->rewards.empty());
    EXPECT_FALSE(StoreReviewManager::IsSatisfied()) << "the soul was never paid";
}

}  // namespace
}  // namespace ashvale
