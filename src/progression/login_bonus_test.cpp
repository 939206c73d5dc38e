#include "progression/login_bonus.h"

#include <gtest/gtest.h>

#include "progression/testing/online_fixture.h"

namespace ashvale {
namespace {

using engine::DateTime;
using Claim = LoginBonusManager::Claim;

// Calendar rows pay day × 10 gold; the extra rows -1, -2, -3 pay 1, 2, 3 crystals; day 7 also
// brings a spirit.
class LoginBonusTest : public testing::OnlineFixture {
  protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        for (int day = 1; day <= 28; ++day) Add(day, day * 10, 0);
        for (int extra = 1; extra <= 3; ++extra) Add(-extra, 0, extra);
        Publish();
    }
    LoginBonusData& Add(int day, int gold, int crystal) {
        LoginBonusData row;
        row.Day() = day;
        row.Gold() = gold;
        row.Crystal() = crystal;
        if (day == 7) {
            row.Spirit() = 1;
            row.Spiritrare() = "A";
        }
        tables->config.loginBonus.dataArray.push_back(row);
        return tables->config.loginBonus.dataArray.back();
    }
    // `claimed` days claimed, the last one a day ago.
    void Claimed(int claimed) {
        SaveManager::data().Save(LoginBonusManager::kLastDayKey, claimed);
        SaveManager::data().Save(LoginBonusManager::kLastTimeKey, now.AddDays(-1));
    }
};

// Which rows a login day pays: the calendar's own up to day 28, then the fourth week again,
// the extra row on the 2nd, 5th and 7th day of every week.
TEST_F(LoginBonusTest, EachLoginDayPaysItsRowAndItsWeekdaysExtra) {
    const struct {
        int day;
        int gold;     // row × 10
        int crystal;  // the extra row
    } cases[] = {{1, 10, 0},   {2, 20, 1},   {5, 50, 2},   {7, 70, 3},   {9, 90, 1},
                 {29, 220, 0}, {30, 230, 1}, {35, 280, 3}, {36, 220, 0}, {44, 230, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        SaveManager::data().Clear();
        Claimed(c.day - 1);
        ASSERT_EQ(LoginBonusManager::GetBonus(false), Claim::Claimed);
        EXPECT_EQ(Gold(), c.gold);
        EXPECT_EQ(Crystal(), c.crystal);
        EXPECT_EQ(LoginBonusManager::WhichDayGot(), c.day);
    }
}

// The day turns at 06:00: 05:59 and 06:00 of one date are two game days, 07:00 and 05:00 of the
// next date one.
TEST_F(LoginBonusTest, TheGameDayTurnsAtSix) {
    const struct {
        DateTime first, second;
        bool allowed;
    } cases[] = {{{2026, 12, 30, 5, 59, 0}, {2026, 12, 30, 6, 0, 0}, true},
                 {{2026, 12, 30, 7, 0, 0}, {2026, 12, 31, 5, 0, 0}, false},
                 {{2026, 12, 30, 7, 0, 0}, {2026, 12, 31, 6, 0, 0}, true}};
    for (const auto& c : cases) {
        SaveManager::data().Clear();
        now = c.first;
        ASSERT_EQ(LoginBonusManager::GetBonus(false), Claim::Claimed);
        now = c.second;
        EXPECT_EQ(LoginBonusManager::IsCanGetBonus(), c.allowed) << c.second.ToString();
        EXPECT_EQ(LoginBonusManager::GetBonus(false) == Claim::Claimed, c.allowed);
        EXPECT_EQ(LoginBonusManager::WhichDayGot(), c.allowed ? 2 : 1);
    }
}

// The ad doubles every currency of both rows; the spirit comes once, in the claim itself.
TEST_F(LoginBonusTest, ADoubledClaimDoublesTheCurrenciesNotTheSpirit) {
    Claimed(6);
    ASSERT_EQ(LoginBonusManager::GetBonus(true), Claim::Claimed);
    EXPECT_EQ(Gold(), 140);
    EXPECT_EQ(Crystal(), 6);
    EXPECT_EQ(spirits, std::vector<std::string>{"1A"});
    // The extra row's popup first, the day's on top.
    ASSERT_EQ(notice->rewards.size(), 2u);
    EXPECT_EQ(notice->rewards[0].crystal, 6);
    EXPECT_EQ(notice->rewards[1].gold, 140);
}

// Without a wallet, or without anything to receive the day's spirit, the day is not marked: it
// stays open for a later claim and nothing is paid.
TEST_F(LoginBonusTest, AClaimWithNothingToPayIntoIsRefusedAndStaysOpen) {
    walletThere = false;
    EXPECT_EQ(LoginBonusManager::GetBonus(false), Claim::NoReceiver);
    walletThere = true;
    Claimed(6);
    BonusLinks::grantSpirits.Reset();
    EXPECT_EQ(LoginBonusManager::GetBonus(false), Claim::NoReceiver);
    EXPECT_EQ(LoginBonusManager::WhichDayGot(), 6);
    EXPECT_TRUE(LoginBonusManager::IsCanGetBonus());
    EXPECT_EQ(Gold(), 0);
    EXPECT_TRUE(notice->rewards.empty());
    // A second claim on one day is refused with the warning.
    Links();
    ASSERT_EQ(LoginBonusManager::GetBonus(false), Claim::Claimed);
    EXPECT_EQ(LoginBonusManager::GetBonus(false), Claim::NotClaimable);
    EXPECT_TRUE(Logged(LoginBonusManager::kRefusedWarning));
    EXPECT_EQ(Gold(), 70);
}

// A process killed once the popup shows: the claim, its pay and its day are on the disk, and
// the same day cannot be claimed again.
TEST_F(LoginBonusTest, AClaimIsOnTheDiskBeforeItsPopupAndIsNotPaidTwice) {
    Claimed(1);
    notice->onReward = [this](const Notice::Reward&) {
        EXPECT_EQ(OnDisk(QuestRewardType::Gold), 20);
        EXPECT_EQ(Disk().Load(LoginBonusManager::kLastDayKey, 0), 2);
    };
    ASSERT_EQ(LoginBonusManager::GetBonus(false), Claim::Claimed);
    Restart();
    EXPECT_FALSE(LoginBonusManager::IsCanGetBonus());
    EXPECT_EQ(LoginBonusManager::GetBonus(false), Claim::NotClaimable);
    EXPECT_EQ(Gold(), 20);
    EXPECT_EQ(Crystal(), 1);
}

// A row without currencies opens no popup.
TEST_F(LoginBonusTest, ARowOfNothingShowsNoPopup) {
    tables->config.loginBonus.dataArray[0].Gold() = 0;
    ASSERT_EQ(LoginBonusManager::GetBonus(false), Claim::Claimed);
    EXPECT_TRUE(notice->rewards.empty());
}

// The week the calendar shows and its count of claimed days.
TEST_F(LoginBonusTest, TheShownWeekFollowsTheDayToday) {
    const struct {
        int claimed;
        bool open;
        int count, weekStart, shownClaimed;
    } cases[] = {{0, true, 1, 0, 0},    {6, true, 7, 0, 6},    {13, true, 14, 7, 6},
                 {14, true, 15, 14, 0}, {14, false, 14, 7, 7}, {29, false, 29, 28, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.claimed);
        SaveManager::data().Clear();
        if (c.claimed > 0) {
            SaveManager::data().Save(LoginBonusManager::kLastDayKey, c.claimed);
            SaveManager::data().Save(LoginBonusManager::kLastTimeKey,
                                     c.open ? now.AddDays(-1) : now);
        }
        EXPECT_EQ(LoginBonusManager::GetDayCount(), c.count);
        EXPECT_EQ(LoginBonusManager::ShownWeekStart(), c.weekStart);
        EXPECT_EQ(LoginBonusManager::ClaimedInShownWeek(), c.shownClaimed);
    }
}

}  // namespace
}  // namespace ashvale
