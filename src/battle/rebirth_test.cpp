// The growth-rate roll, the rebirth's order and its pause, and the offers that follow the
// first rebirths.
#include <gtest/gtest.h>

#include <set>

#include "battle/growth_rates.h"
#include "battle/hero.h"
#include "battle/rebirth.h"
#include "battle/status_values.h"
#include "battle/store_review_manager.h"
#include "battle/testing/hero_fixture.h"
#include "economy/sub_bonus.h"
#include "engine/analytics/engine_analytics.h"
#include "engine/random/random.h"
#include "engine/time.h"
#include "features/stats_sources.h"
#include "foundation/game/game_manager.h"
#include "foundation/shell/testing/recording_notice.h"
#include "progression/stats_manager.h"

namespace ashvale {
namespace {
using Roll = GrowthRateRoll;

// ---- the roll ----------------------------------------------------------------------------

TEST(GrowthRateRollTest, WithoutLocksTheRatesSumToGAndNoneGoesBeyondHalf) {
    // A fixed seed makes the draws repeatable, so a failure shows up again on the next run.
    engine::Random::InitState(7);
    for (int i = 0; i < 300; ++i) {
        // A talent of 4.0 gives a target of 40 tenths, so the cap of half is 20 and the floor is
        // 5. The stored 3 and 2 lie below that floor and must not survive an unlocked roll.
        const auto r = Roll::Roll({9, 3, 14, 2}, {}, Roll::TargetSum(4.0f));
        ASSERT_FALSE(r.refused());
        EXPECT_EQ(Roll::Sum(r.rates), 40);
        for (auto v : r.rates) {
            EXPECT_GE(v, 5);
            EXPECT_LE(v, 20);
        }
    }
    // Text takes tenths and drops a zero decimal: 20 prints as 2, not 2.0.
    EXPECT_EQ(Roll::Text(5), "0.5");
    EXPECT_EQ(Roll::Text(20), "2");
    EXPECT_EQ(Roll::Text(7), "0.7");
}

// One roll and what must come out of it. The arrays run in the order strength, com, dex, int, and
// the same index addresses a rate, its lock and its expected value.
struct LockCase {
    const char* name;
    Roll::Tenths stored;
    Roll::Locks locks;
    float grow;
    Roll::Outcome outcome;
    Roll::Tenths kept;  // -1: drawn
    std::int32_t sum;   // -1: any
};

class GrowthRateLocks : public ::testing::TestWithParam<LockCase> {};

TEST_P(GrowthRateLocks, EndsWithTheLockedRatesKept) {
    const auto& c = GetParam();
    engine::Random::InitState(11);
    // Each case is drawn many times, since a single draw could meet the expectations by luck.
    for (int i = 0; i < 50; ++i) {
        const auto r = Roll::Roll(c.stored, c.locks, Roll::TargetSum(c.grow));
        ASSERT_EQ(r.outcome, c.outcome);
        // Drawn rates differ between rounds, so only entries of 0 or more are compared; the sum
        // below covers the rest.
        for (int k = 0; k < Roll::kRates; ++k)
            if (c.kept[k] >= 0) {
                EXPECT_EQ(r.rates[k], c.kept[k]) << "rate " << k;
            }
        if (c.sum >= 0) {
            EXPECT_EQ(Roll::Sum(r.rates), c.sum);
        }
    }
}

// The sums follow from the locks. With strength held at 18, the other three share 22 to reach 40;
// with 15 and 9 held, the two free rates share 16. With all four locked the stored 38 stays as it
// is, short of 40. In the last case the target is 10, so the cap is 5, where the free rate already
// stands. The final argument names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, GrowthRateLocks,
    ::testing::Values(
        LockCase{"StrengthLockKeepsItsRoll", {18, 9, 9, 4}, {true, false, false, false}, 4.0f,
                 Roll::Outcome::Rolled, {18, -1, -1, -1}, 40},
        // Too small a talent: the start already passes G and every rate stays at 5.
        LockCase{"SmallTalent", {9, 9, 9, 9}, {}, 1.5f, Roll::Outcome::Rolled, {5, 5, 5, 5}, 20},
        // Three locks: the one free rate reaches only half of G, and the roll still ends.
        LockCase{"ThreeLocksEndBelowG", {5, 5, 9, 5}, {true, true, false, true}, 4.0f,
                 Roll::Outcome::Rolled, {5, 5, 20, 5}, 35},
        LockCase{"TwoLocksBothKept", {15, 6, 9, 9}, {true, false, false, true}, 4.0f,
                 Roll::Outcome::Rolled, {15, -1, -1, 9}, 40},
        LockCase{"EveryRateLocked", {8, 9, 10, 11}, {true, true, true, true}, 4.0f,
                 Roll::Outcome::AllLocked, {8, 9, 10, 11}, 38},
        // The free rate stands at the cap and the locked ones hold the rest: nothing to draw.
        LockCase{"NothingCanGrow", {0, 0, 0, 5}, {true, true, true, false}, 1.0f,
                 Roll::Outcome::NothingToGrow, {0, 0, 0, 5}, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// The value 4.25 is exact in binary, so its product is a true tie at 42.5 and tests the rounding
// rule, while 4.36 gives 43.6 and simply rounds up.
TEST(GrowthRateRollTest, TargetIsTheTalentTimesTenToTheNearest) {
    EXPECT_EQ(Roll::TargetSum(4.0f), 40);
    EXPECT_EQ(Roll::TargetSum(1.5f), 15);
    EXPECT_EQ(Roll::TargetSum(4.25f), 42);  // 42.5 to the even neighbour
    EXPECT_EQ(Roll::TargetSum(4.36f), 44);
}

// ---- the rebirth -------------------------------------------------------------------------

class RebirthTest : public testing::HeroFixture {
  protected:
    // The base SetUp runs first because the rows below are added to tables it prepares.
    void SetUp() override {
        HeroFixture::SetUp();
        // At level 0 the formula gives 4.0, hence the target of 40 in these tests; at level 5 it
        // gives 5.0, a target of 50.
        talentTable.push_back(testing::TalentRow("tl-grow", 30, "4+0.2*Lv"));
        // Fills the statistics table from Stats_1 to Stats_65, which includes the rebirth counter
        // Stats_28.
        for (int i = 1; i <= 65; ++i) {
            StatsData row;
            row.Key() = "Stats_" + std::to_string(i);
            row.Type() = "GrandTotal";
            tables->config.stats.dataArray.push_back(row);
        }
        // The recording notice keeps the questions it is asked, which lets Reviews count them
        // without any dialog.
        StoreReviewManager::UseNotice(notice);
        Rebirth::openFirstPay = [this](const std::string& source) { firstPay.push_back(source); };
        Rebirth::showBattlePage = [this] { ++battlePage; };
    }
    // Returns a hero at the given level who keeps a tenth of it, so the default 40 comes out of a
    // rebirth as 4.
    Hero* RebirthReadyHero(std::int32_t level = 40) {
        Hero* hero = MakeHero();
        // Connects the statistics to their sources, so that raising OnReborn counts in Stats_28.
        // The first top-up and the review both depend on that count.
        StatsManager::Begin(&ConnectStatsSources);
        hero->model().experience.Level = level;
        hero->model().talents.SetLevel("tl-defalt-lv", 5);  // keeps 10 %
        return hero;
    }
    // The review questions asked.
    std::size_t Reviews() const { return notice->questions.size(); }
    std::shared_ptr<testing::RecordingNotice> notice = std::make_shared<testing::RecordingNotice>();
    int battlePage = 0;
    std::vector<std::string> firstPay;
};

TEST_F(RebirthTest, ResetsTheHeroPaysSoulAndAppliesTheRolledRates) {
    Hero* hero = RebirthReadyHero();
    // A learned skill and a switched-off auto skill are set up as traces of the old life; the
    // checks below expect both to be undone.
    hero->MasterSkill("mee2");
    hero->model().isAutoSkillBall1 = false;
    hero->model().wallet.SetSkp(0);
    // Taken before Perform, because afterwards the hero is at level 4 and the same call would
    // describe the new life.
    const std::int32_t soul = hero->CalRebornSoulWithBuff();
    // Guards the later comparison: with a soul of 0 it would pass even if nothing were paid.
    ASSERT_GT(soul, 0);
    const std::int32_t soulBefore = hero->Soul();
    // Four different values, so a rate assigned to the wrong attribute would be noticed. They add
    // up to 40 like a real offer.
    RolledRates::Set({12, 8, 15, 5});
    int reborn = 0;
    listeners += Rebirth::OnReborn.Connect([&] { ++reborn; });

    Rebirth::Perform(false);

    EXPECT_EQ(hero->Level(), 4);  // trunc(10 x 40 / 100)
    EXPECT_EQ(hero->Skp(), 4 + SubBonus::StaySkp() - 1);
    EXPECT_EQ(hero->Exp(), 0);
    EXPECT_EQ(hero->Soul(), soulBefore + soul);
    EXPECT_TRUE(hero->IsSkillMastered("mee1"));
    EXPECT_FALSE(hero->IsSkillMastered("mee2"));
    EXPECT_TRUE(hero->model().isAutoSkillBall1);
    EXPECT_FLOAT_EQ(hero->strRate(), 1.2f);
    EXPECT_FLOAT_EQ(hero->comRate(), 0.8f);
    EXPECT_FLOAT_EQ(hero->dexRate(), 1.5f);
    EXPECT_FLOAT_EQ(hero->intRate(), 0.5f);
    EXPECT_EQ(reborn, 1);
    EXPECT_EQ(StatsManager::Get("Stats_28"), 1);
    EXPECT_EQ(battlePage, 1);
    // The next life's offer is rolled at once and stored.
    EXPECT_EQ(Roll::Sum(RolledRates::Current()), 40);
    // Comparing the saved strength rate with the one in memory shows that the new offer was
    // written to the save as well as held.
    EXPECT_EQ(SaveManager::data().Load<std::int32_t>("Hero/strRateTmp"), RolledRates::Current()[0]);
}

TEST_F(RebirthTest, AnAdRebirthAddsThreeSkillPointsAfterTheReset) {
    Hero* hero = RebirthReadyHero();
    Rebirth::Perform(true);
    // The sum of the plain rebirth plus 3. Had the bonus been added before the reset, it would be
    // lost and this would fail.
    EXPECT_EQ(hero->Skp(), 4 + SubBonus::StaySkp() - 1 + 3);
}

TEST_F(RebirthTest, FirstRebirthsOpenTheFirstTopUpAndTheReview) {
    Hero* hero = RebirthReadyHero();
    // Both awakening keys are planted first, since the checks for their absence would otherwise
    // prove nothing.
    SaveManager::data().Save("Awaken", std::string("x"));
    SaveManager::data().Save("Awaken/Selected Abilities", std::vector<std::string>{"a"});
    Rebirth::Perform(false);
    EXPECT_EQ(firstPay, std::vector<std::string>{"MainMenu"});
    EXPECT_EQ(Reviews(), 1u);
    EXPECT_FALSE(SaveManager::data().KeyExists("Awaken"));
    EXPECT_FALSE(SaveManager::data().KeyExists("Awaken/Selected Abilities"));

    // The second asks again only while the player has not answered satisfied.
    hero->model().experience.Level = 40;
    // The counter now reads 2, so the top-up offer stays at one call while the review is asked
    // once more.
    Rebirth::Perform(false);
    EXPECT_EQ(Reviews(), 2u);
    EXPECT_EQ(firstPay.size(), 1u);
    // From here on two reasons speak against a question, the satisfied answer and the third
    // rebirth, so the count must stay at 2.
    StoreReviewManager::SetIsSatisfied(true);
    hero->model().experience.Level = 40;
    Rebirth::Perform(false);
    EXPECT_EQ(Reviews(), 2u) << "the third rebirth never asks";
}

TEST_F(RebirthTest, SatisfiedAtTheFirstMeansNoReviewAtTheSecond) {
    Hero* hero = RebirthReadyHero();
    Rebirth::Perform(false);
    // Answered between the two rebirths, so the only difference from the test above is the answer,
    // and the second question must not come.
    StoreReviewManager::SetIsSatisfied(true);
    hero->model().experience.Level = 40;
    Rebirth::Perform(false);
    EXPECT_EQ(Reviews(), 1u);
}

TEST_F(RebirthTest, AFailingReportNeverStopsTheRebirthHalfWay) {
    // A talent table without the level cap makes the report's values fail to read.
    std::erase_if(talentTable, [](const auto& r) { return r.Key() == "tl-level"; });
    Hero* hero = RebirthReadyHero();
    // The expected total is worked out in advance, as the rebirth changes both the soul and the
    // level it depends on.
    const std::int32_t soul = hero->Soul() + hero->CalRebornSoulWithBuff();
    Rebirth::Perform(false);
    EXPECT_EQ(hero->Soul(), soul);
    EXPECT_EQ(hero->Level(), 4) << "the hero is reset although the report failed";
    bool reported = false;
    // Other events may share the journal, so the whole of it is searched for one error entry with
    // the rebirth's message.
    for (const auto& line : engine::EngineAnalytics::ReadJournal())
        reported = reported || (line["event"] == "Error" && line["values"]["MSG"] == "RebornError");
    EXPECT_TRUE(reported);
}

TEST_F(RebirthTest, ThePauseStopsTheBattleForThreeRealSecondsAndIgnoresASecondRequest) {
    Hero* hero = RebirthReadyHero();
    ASSERT_TRUE(Rebirth::Start(false));
    EXPECT_TRUE(Rebirth::InProgress());
    EXPECT_EQ(engine::Time::timeScale, 0);
    // Asks for the ad variant on purpose: if it got through, the three extra skill points would
    // show in the final check.
    EXPECT_FALSE(Rebirth::Start(true)) << "a second request during the pause is ignored";
    // 2.9 seconds stay just inside the 3-second pause, and the further 0.2 pass its end at 3.1.
    // Between the two the hero must still be at level 40.
    RunSeconds(2.9);
    EXPECT_EQ(hero->Level(), 40);
    EXPECT_EQ(engine::Time::timeScale, 0);
    RunSeconds(0.2);
    EXPECT_FALSE(Rebirth::InProgress());
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_EQ(hero->Level(), 4);
    EXPECT_EQ(hero->Skp(), 4 + SubBonus::StaySkp() - 1) << "the ignored ad request paid nothing";
    EXPECT_EQ(StatsManager::Get("Stats_28"), 1);
}

TEST_F(RebirthTest, OpeningTheOfferRollsAgainOnlyWhenTheTalentRaisedTheSum) {
    Hero* hero = RebirthReadyHero();
    // Written straight to the save because OpenOffer loads the offer from there. The four tens add
    // up to 40, exactly the target at talent level 0, so nothing is rolled.
    SaveManager::data().Save("Hero/strRateTmp", 10);
    SaveManager::data().Save("Hero/comRateTmp", 10);
    SaveManager::data().Save("Hero/dexRateTmp", 10);
    SaveManager::data().Save("Hero/intRateTmp", 10);
    Rebirth::OpenOffer();
    EXPECT_TRUE(GameManager::InRebornUi);
    EXPECT_EQ(RolledRates::Current(), (Roll::Tenths{10, 10, 10, 10}));
    // The target rises to 50 while the stored sum is still 40, which is what triggers the new
    // roll.
    hero->model().talents.SetLevel("tl-grow", 5);  // 5 tenths more
    Rebirth::OpenOffer();
    EXPECT_EQ(Roll::Sum(RolledRates::Current()), 50);
}

TEST_F(RebirthTest, LocksCountOnlyWithTheVipCard) {
    RebirthReadyHero();
    // The locked 18 lies under the cap of 20, and the offer already adds up to 40.
    RolledRates::Set({18, 5, 5, 12});
    Rebirth::LockSwitches() = {true, false, false, false};
    SubBonus::SetVip(false, false);
    // The switches themselves are still set; without the card they just count as empty.
    EXPECT_EQ(Rebirth::EffectiveLocks(), (Roll::Locks{}));
    SubBonus::SetVip(false, true);
    const auto r = Rebirth::RollRates();
    EXPECT_EQ(r.rates[0], 18);
    Rebirth::LockSwitches() = {true, true, true, true};
    // With all four locked there is nothing to draw, so the offer must equal the result of the
    // previous roll.
    const auto refused = Rebirth::RollRates();
    EXPECT_EQ(refused.outcome, Roll::Outcome::AllLocked);
    EXPECT_EQ(RolledRates::Current(), r.rates) << "a refused roll keeps the offer";
}

TEST_F(RebirthTest, StatusValuesOfTheHero) {
    // Level 9 is one short of the level 10 that opens a rebirth, so the closed state and a soul of
    // 0 are expected. The kept tenth of 9 is 0.9, which truncates to 0 and is raised to 1.
    Hero* hero = RebirthReadyHero(9);
    hero->strRate() = 0.7f;
    hero->model().talents.SetLevel("tl-level", 0);  // cap 30: rebirth from level 10
    const auto v = StatusValues::Read(*hero);
    EXPECT_EQ(v.level, "9");
    EXPECT_EQ(v.strRate, "0.7");
    EXPECT_EQ(v.comRate, "1");
    EXPECT_EQ(v.maxLevel, "30");
    EXPECT_EQ(v.maxGrow, "4");
    EXPECT_FALSE(v.rebirthOpen);
    EXPECT_EQ(v.minRebornLevel, 10);
    EXPECT_EQ(v.rebornSoul, "0");
    EXPECT_EQ(v.keptLevel, "1");
    EXPECT_EQ(v.hp, std::to_string(hero->MaxHp()));
    EXPECT_EQ(v.exp, "0 / " + std::to_string(hero->GetExpNextLv()));
}

}  // namespace
}  // namespace ashvale
