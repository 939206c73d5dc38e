// The game's notice: a question opens the common confirm window, or its review form when it
// offers soul, on the modal layer in the player's language; a reward without its popup
// template is logged, never thrown into the rule that granted it.
#include "economy/game_notice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "foundation/shell/common_confirm_window.h"
#include "foundation/shell/testing/shell_fixture.h"

namespace ashvale {
namespace {
using namespace engine;

class GameNoticeTest : public ashvale::testing::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        InitModal();
    }
    GameNotice notice;
};

TEST_F(GameNoticeTest, AQuestionOpensTheConfirmWindowOrItsReviewFormOnTheModalLayer) {
    struct Case {
        std::int32_t soulOffered;
        bool review;
    };
    for (const Case c : {Case{0, false}, Case{500, true}}) {
        SCOPED_TRACE(c.soulOffered);
        std::vector<std::string> seen;
        Notice::Question q;
        q.titleKey = "StoreReview_Title";
        q.descKey = "StoreReview_Desc";
        q.apply = [&] { seen.push_back("apply"); };
        q.soulOffered = c.soulOffered;
        notice.Confirm(q);
        auto* w = FindObjectOfType<CommonConfirmWindow>();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(dynamic_cast<ReviewPopup*>(w) != nullptr, c.review);
        if (auto* review = dynamic_cast<ReviewPopup*>(w)) {
            EXPECT_EQ(review->resValueTxt->text(), std::to_string(c.soulOffered));
        }
        EXPECT_EQ(w->titleText->text(), Txt("StoreReview_Title"));
        EXPECT_EQ(w->descText->text(), Txt("StoreReview_Desc"));
        EXPECT_EQ(w->transform()->parent(), modalLayer->transform());
        w->applyButton->onClick.Invoke();
        EXPECT_EQ(seen, std::vector<std::string>{"apply"});
        Frames(1);
        EXPECT_EQ(FindObjectOfType<CommonConfirmWindow>(), nullptr) << "destroyed when hidden";
    }
}

TEST_F(GameNoticeTest, ARewardWithoutItsPopupIsOnlyLogged) {
    EXPECT_NO_THROW(notice.ShowReward({.leaf = 2}));
}

}  // namespace
}  // namespace ashvale
