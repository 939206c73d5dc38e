/*
 * Exercises the wallet of a freshly started HeroModel, with talent levels set by each test to give
 * known percentages and intervals. Time is driven by assigning trustedNow and synced, so day
 * changes and leaf refills need no waiting. Event listeners collect the amounts raised, Errors()
 * supplies the logged refusals, and the save store is read back to check what was persisted. Many
 * tests run several steps on one wallet, so the order of the statements matters.
 */
#include "battle/hero_wallet.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "battle/hero_events.h"
#include "battle/hero_model.h"
#include "battle/testing/hero_fixture.h"
#include "foundation/save/save_manager.h"

namespace ashvale {
namespace {

using engine::DateTime;
// Upper limit of every balance; the saturation tests start at it or just below.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Gives each test its own hero, so balances and talent levels do not carry over from one test to
// the next.
class HeroWalletTest : public testing::HeroFixture {
  protected:
    // The base fixture is set up first, then the talents, and only then does the new game start.
    void SetUp() override {
        HeroFixture::SetUp();
        hero.talents.InitializeTalents();
        hero.NewGame(0);
    }
    HeroModel hero{&talentTable};
    // A shorthand for the hero's own wallet, declared after hero because it binds to one of its
    // members.
    HeroWallet& w = hero.wallet;
};

// Only 7 of the 10 fit below the maximum. Both negative calls must leave the balance alone and log
// one message each, in call order.
TEST_F(HeroWalletTest, GoldSaturatesAndRefusesNegativeAmounts) {
    w.SetGold(kMax - 7);
    w.AddGold(10);
    EXPECT_EQ(w.Gold(), kMax);
    w.AddGold(-5);
    w.ReduceGold(-5);
    EXPECT_EQ(w.Gold(), kMax);
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "[Player](AddGold) gold = -5");
    EXPECT_EQ(errors[1], "[Player](ReduceGold) gold = -5");
}

TEST_F(HeroWalletTest, ReductionsStopAtZeroAndReportWhatTheyTook) {
    std::vector<std::int32_t> gold, crystal;
    // The += operators group from the right: the lambda is subscribed first, and the result of
    // that is then added to listeners.
    listeners += HeroEvents::OnGoldReduce += [&](std::int32_t a) { gold.push_back(a); };
    listeners += HeroEvents::OnCrystalReduce += [&](std::int32_t a) { crystal.push_back(a); };
    w.SetGold(300);
    EXPECT_EQ(w.ReduceGold(500), 300);
    EXPECT_EQ(w.Gold(), 0);
    w.SetCrystal(20);
    // A reduction of 0 takes nothing but still raises OnCrystalReduce, which is why the expected
    // crystal list starts with 0.
    EXPECT_EQ(w.ReduceCrystal(0, "x"), 0);
    EXPECT_EQ(w.ReduceCrystal(50, "x"), 20);
    EXPECT_EQ(w.Crystal(), 0);
    w.SetSoul(5);
    EXPECT_EQ(w.ReduceSoul(9), 5);
    w.SetLeaf(1);
    EXPECT_EQ(w.ReduceLeaf(3), 1);
    w.SetSkp(2);
    EXPECT_EQ(w.ReduceSkp(4), 2);
    // No balance can be negative, so a sum of 0 proves that all three are 0.
    EXPECT_EQ(w.Soul() + w.Leaf() + w.Skp(), 0);
    EXPECT_EQ(gold, std::vector<std::int32_t>{300});
    EXPECT_EQ(crystal, (std::vector<std::int32_t>{0, 20}));
}

// Each addition would pass the 32-bit limit if done in plain int arithmetic. Soul takes the buffed
// route, and the leaf case adds the maximum to itself, the largest sum two balances can form.
TEST_F(HeroWalletTest, AdditionsOfEveryBalanceSaturate) {
    w.SetCrystal(kMax);
    w.AddCrystal(1);
    w.SetSoul(kMax - 1);
    w.AddSoulWithBuff(100);
    w.SetLeaf(kMax);
    w.AddLeaf(kMax);
    w.SetSkp(kMax);
    w.AddSkp(3);
    EXPECT_EQ(w.Crystal(), kMax);
    EXPECT_EQ(w.Soul(), kMax);
    EXPECT_EQ(w.Leaf(), kMax);
    EXPECT_EQ(w.Skp(), kMax);
}

// A spend one above the balance must fail without touching it or raising OnGoldReduce, while a
// spend of exactly the balance succeeds and leaves 0.
TEST_F(HeroWalletTest, SpendChecksTheBalanceAtTheSpend) {
    int reduced = 0;
    listeners += HeroEvents::OnGoldReduce += [&](std::int32_t) { ++reduced; };
    w.SetGold(99);
    EXPECT_FALSE(w.SpendGold(100));
    EXPECT_EQ(w.Gold(), 99);
    EXPECT_EQ(reduced, 0);
    EXPECT_TRUE(w.SpendGold(99));
    EXPECT_EQ(w.Gold(), 0);
    EXPECT_EQ(reduced, 1);
    w.SetSoul(10);
    EXPECT_FALSE(w.SpendSoul(11));
    EXPECT_TRUE(w.SpendSoul(10));
}

// The change notice carries what actually moved: a saturated add reports the part that fit,
// a take past the balance reports what it took, and a refusal or a move of 0 says nothing.
TEST_F(HeroWalletTest, BalanceChangesReportWhatActuallyMoved) {
    using B = WalletBalance;
    // One recorded OnBalanceChange call, positive for income and negative for a spend.
    struct Move {
        B balance;
        std::int32_t amount;
    };
    std::vector<Move> moves;
    listeners += HeroEvents::OnBalanceChange += [&](B b, std::int32_t amount) {
        moves.push_back({b, amount});
    };
    w.SetGold(kMax - 7);  // setters say nothing
    w.SetCrystal(20);
    w.SetSoul(5);
    // The cases run in order on the same wallet, so each starts from what the earlier ones left.
    // Soul starts at 5: the spend of 2 leaves 3, which is why asking for 9 then reports -3. Moving
    // or removing a case changes the amounts expected later.
    const struct {
        std::function<void()> run;
        std::vector<std::pair<B, std::int32_t>> expected;
    } cases[] = {
        {[&] { w.AddGold(10); }, {{B::Gold, 7}}},
        {[&] { w.AddGold(10); }, {}},  // already full
        {[&] { w.ReduceGold(100); }, {{B::Gold, -100}}},
        {[&] { EXPECT_FALSE(w.SpendGold(kMax)); }, {}},
        {[&] { w.AddGold(-5); }, {}},
        {[&] { w.ReduceCrystal(0, "x"); }, {}},
        {[&] { w.ReduceCrystal(50, "x"); }, {{B::Crystal, -20}}},
        {[&] { w.AddCrystal(3); }, {{B::Crystal, 3}}},
        {[&] { EXPECT_TRUE(w.SpendSoul(2)); }, {{B::Soul, -2}}},
        {[&] { w.ReduceSoul(9); }, {{B::Soul, -3}}},
        {[&] { w.AddSoulWithBuff(40); }, {{B::Soul, 40}}},
        {[&] { hero.talents.SetLevel("tl-gold", 4); }, {}},
        {[&] {
             // The setter gives no notice, so the two expected entries both come from
             // AddGoldWithBuff: 55 and then 20 % of it.
             w.SetGold(0);
             w.AddGoldWithBuff(55);
         },
         {{B::Gold, 55}, {B::Gold, 11}}},  // the amount, then the talent's bonus
        {[&] { w.AddLeaf(4); }, {}},       // leaves are not reported
    };
    int i = 0;
    for (const auto& c : cases) {
        // Drops the notices of the previous case, so the count below covers this case alone.
        moves.clear();
        c.run();
        // A fatal assertion, because the loop below indexes expected by the size of moves and
        // would read past its end if there were too many.
        ASSERT_EQ(moves.size(), c.expected.size()) << "case " << i;
        for (std::size_t k = 0; k < moves.size(); ++k) {
            EXPECT_EQ(moves[k].balance, c.expected[k].first) << "case " << i;
            EXPECT_EQ(moves[k].amount, c.expected[k].second) << "case " << i;
        }
        ++i;
    }
}

// The rows at 0.5 and 1.5 show the tie rule: plain rounding up would turn 10 into 11, and
// truncation would turn 30 into 31. The Get methods only compute, so no balance has to be
// prepared.
TEST_F(HeroWalletTest, TalentBuffsRoundHalvesToEven) {
    struct Case {
        const char* talent;
        std::int32_t level, amount, withBuff;
    };
    // bonus = amount x t / 100, nearest, halves to even.
    const Case cases[] = {
        {"tl-gold", 3, 100, 115},  {"tl-gold", 1, 10, 10},   // 0.5 -> 0
        {"tl-gold", 1, 30, 32},                              // 1.5 -> 2
        {"tl-soul", 2, 114, 125},  {"tl-crystal", 5, 7, 8},  // 0.7 -> 1
        {"tl-offline", 2, 45, 54},
    };
    for (const Case& k : cases) {
        hero.talents.SetLevel(k.talent, k.level);
        // A std::string makes the comparisons below compare text; two const char* values would be
        // compared by address.
        const std::string key = k.talent;
        const std::int32_t got = key == "tl-gold"      ? w.GetGoldWithBuff(k.amount)
                                 : key == "tl-soul"    ? w.GetSoulWithBuff(k.amount)
                                 : key == "tl-crystal" ? w.GetCrystalWithBuff(k.amount)
                                                       : w.GetGoldWithOfflineBuff(k.amount);
        EXPECT_EQ(got, k.withBuff) << k.talent << " " << k.amount;
        // Returns the talent to level 0, so a row depends only on the level it sets itself.
        hero.talents.SetLevel(k.talent, 0);
    }
}

// 20 % of 55 is 11, giving 66. On the spending side 10 % of 40 is 4, so 44 leaves the wallet and
// 56 of the 100 crystals stay.
TEST_F(HeroWalletTest, GoldWithBuffAddsTheAmountThenTheBonus) {
    hero.talents.SetLevel("tl-gold", 4);  // 20 %
    w.AddGoldWithBuff(55);
    EXPECT_EQ(w.Gold(), 66);
    hero.talents.SetLevel("tl-spirit-crystal", 2);  // 10 % surcharge
    w.SetCrystal(100);
    EXPECT_EQ(w.ReduceCrystalWithBuff(40, "spirit"), 44);
    EXPECT_EQ(w.Crystal(), 56);
}

// Follows one soul sum through a day, a restart, a raised trigger and a reload. The first day ends
// at 150, below the default trigger of 300, which is what makes the restart lower it.
TEST_F(HeroWalletTest, SpendsCountTodaysSumsAndRestartOnANewGameDay) {
    w.SetSoul(10000);
    w.ReduceSoul(100);
    w.ReduceSoul(50);
    auto& data = SaveManager::data();
    EXPECT_EQ(data.Load<std::int32_t>(HeroWallet::kSumSoulToday), 150);
    EXPECT_EQ(data.Load<DateTime>(HeroWallet::kLastTimeSumSoul), trustedNow);
    // The next game day begins at 06:00: a day below its trigger lowers the trigger.
    trustedNow = DateTime(2026, 12, 31, 6, 30, 0);
    // This spend triggers the restart and is itself the first of the new day, so the sum is 20,
    // not 170 or 0.
    w.ReduceSoul(20);
    EXPECT_EQ(w.sumSoulToday, 20);
    EXPECT_EQ(w.sumSoulTriger, 225);  // max(0.9 x 150, 0.75 x 300)
    EXPECT_EQ(data.Load<std::int32_t>(HeroWallet::kSumSoulTriger), 225);

    // Writes the sum in memory only. IncreaseSumSoulTriger then stores the trigger but not the
    // sum, so the wallet loaded below sees 20 next to the new trigger 337.
    w.sumSoulToday = 400;
    w.IncreaseSumSoulTriger();
    EXPECT_EQ(w.sumSoulTriger, 337);  // min(1.1 x 400, 1.5 x 225)

    // A second wallet starts with default values, so what it shows after loading comes from the
    // store. No crystals were spent here, so that trigger keeps its default.
    HeroWallet fresh(hero.talents);
    fresh.LoadDailySumTimes();
    EXPECT_EQ(fresh.sumSoulToday, 20);
    EXPECT_EQ(fresh.sumSoulTriger, 337);
    EXPECT_EQ(fresh.sumCrystalTriger, HeroWallet::kDefaultCrystalTriger);
}

TEST_F(HeroWalletTest, LeavesRefillAfterTimeAway) {
    hero.talents.SetLevel("tl-leaf-get", 15);  // 30 minutes
    hero.talents.SetLevel("tl-leaf-max", 5);   // cap 10
    w.SetLeaf(3);
    // Equal to the talent's interval, so UpdateLeafTimer does not shift the due time and the 95
    // minutes stay as set.
    w.LeafInterval = 30;
    w.NextLeafTime = trustedNow.AddMinutes(-95);
    w.UpdateLeafTimer();
    // 95 / 30 rounds down to 3, plus the leaf already due makes 4, on top of the 3 held.
    EXPECT_EQ(w.Leaf(), 7);  // 1 + floor(95 / 30)
    EXPECT_EQ(w.NextLeafTime, trustedNow.AddMinutes(30));
    EXPECT_EQ(w.GetNextLeafTime(), 30);

    // Far away: never above the cap; leaves above it from elsewhere stay.
    trustedNow = trustedNow.AddDays(3);
    // The due time was 30 minutes after the old now, so the timer is 4290 minutes late. That would
    // be 144 leaves, and the cap cuts the total to 10.
    w.UpdateLeafTimer();
    EXPECT_EQ(w.Leaf(), 10);
    // 15 is above the cap of 10, so the refill is skipped and the surplus is neither cut nor
    // increased.
    w.SetLeaf(15);
    trustedNow = trustedNow.AddDays(1);
    w.UpdateLeafTimer();
    EXPECT_EQ(w.Leaf(), 15);
}

// The clock stands still between the two updates, so the move from 60 to 40 minutes comes only
// from the shorter interval, not from time passing.
TEST_F(HeroWalletTest, ShorterLeafIntervalMovesTheDueTimeEarlier) {
    w.UpdateLeafTimer();  // 60 minutes at level 0
    EXPECT_EQ(w.NextLeafTime, trustedNow.AddMinutes(60));
    hero.talents.SetLevel("tl-leaf-get", 10);  // 40 minutes
    w.UpdateLeafTimer();
    EXPECT_EQ(w.NextLeafTime, trustedNow.AddMinutes(40));
    EXPECT_EQ(w.LeafInterval, 40);
}

// An unsynced update must leave the due time unset and log nothing, which the single error counted
// at the end also confirms.
TEST_F(HeroWalletTest, LeafTimerWaitsForTheClockAndRefusesANonPositiveInterval) {
    synced = false;
    w.UpdateLeafTimer();
    EXPECT_EQ(w.NextLeafTime, DateTime::MinValue);
    EXPECT_EQ(w.GetNextLeafTime(), -1);

    synced = true;
    talentTable[11].Ef1() = "0";  // "tl-leaf-get"
    hero.talents.SetTable(&talentTable);
    // Two updates with an interval of 0 must give one error, since the refusal is logged once
    // until a positive interval returns.
    w.UpdateLeafTimer();
    w.UpdateLeafTimer();
    EXPECT_EQ(w.NextLeafTime, DateTime::MinValue);
    EXPECT_EQ(Errors().size(), 1u);
}

// The first query fills the count to 3. Five reductions are more than that, so the last two must
// leave it at 0.
TEST_F(HeroWalletTest, AdLeavesResetOnANewCalendarDateAndNeverGoNegative) {
    EXPECT_EQ(w.GetWatchAdToGetLeafTimes(), 3);
    for (int i = 0; i < 5; ++i) w.ReduceWatchAdToGetLeafTimes();
    EXPECT_EQ(w.GetWatchAdToGetLeafTimes(), 0);
    // The same day of the month a month later is another date.
    trustedNow = trustedNow.AddMonths(1);
    EXPECT_EQ(w.GetWatchAdToGetLeafTimes(), 3);
    w.ReduceWatchAdToGetLeafTimes();
    // Two hours later is still the same date, so the count reduced from 3 to 2 has to survive the
    // query; the following day then brings it back to 3.
    trustedNow = trustedNow.AddHours(2);
    EXPECT_EQ(w.GetWatchAdToGetLeafTimes(), 2);
    trustedNow = trustedNow.AddDays(1);
    EXPECT_EQ(w.GetWatchAdToGetLeafTimes(), 3);
}

}  // namespace
}  // namespace ashvale
