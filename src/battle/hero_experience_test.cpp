/*
 * Checks the experience curve, level-ups, the level cap and the rebirth formulas against numbers
 * worked out by hand. The curve tests call static functions and need no hero; the others use a
 * fresh model at level 1 with no experience and no skill points, and set talents by key to move a
 * cap or a percentage. Events are observed through listeners and the level hook through a lambda
 * of the test's own.
 */
#include "battle/hero_experience.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "battle/hero_events.h"
#include "battle/hero_model.h"
#include "battle/testing/hero_fixture.h"

namespace ashvale {
namespace {

class HeroExperienceTest : public testing::HeroFixture {
  protected:
    void SetUp() override {
        // The base is set up first, then the talents are initialized, because NewGame reads a
        // talent value through Born.
        HeroFixture::SetUp();
        hero.talents.InitializeTalents();
        hero.NewGame(0);
    }
    HeroModel hero{&talentTable};
    // Refers into hero, so it has to be declared after it.
    HeroExperience& xp = hero.experience;
};

TEST(HeroExperienceCurve, NeededPerLevel) {
    struct Case {
        std::int32_t level, need;
    };
    // b rounds its halves to even (15: 253.5 -> 254); from 16, 21 and 76 the curve adds its
    // terms; every result is brought down to its display step.
    const Case cases[] = {{1, 4},    {2, 5},      {10, 100},   {15, 250},   {16, 310},    {20, 560},
                          {21, 630}, {50, 12800}, {75, 63700}, {76, 67000}, {100, 200000}};
    for (const Case& k : cases) EXPECT_EQ(HeroExperience::ExpNeededAt(k.level), k.need) << k.level;
    // A level far past the curve's 32 bits (a damaged save's) saturates instead of overflowing.
    const std::int32_t top = HeroExperience::ExpNeededAt(5000);
    // The result lies a little under the 32-bit maximum because the display step is applied after
    // saturation. 5000 is inside the bound on the level and 70000 beyond it, yet both must give
    // the same need.
    EXPECT_GT(top, 2000000000);
    for (const std::int32_t level : {70000, std::numeric_limits<std::int32_t>::max()})
        EXPECT_EQ(HeroExperience::ExpNeededAt(level), top) << level;
}

TEST(HeroExperienceCurve, LevelSoul) {
    EXPECT_EQ(HeroExperience::LevelSoul(2), 2);
    EXPECT_EQ(HeroExperience::LevelSoul(20), 3 + 2 + 2);
    EXPECT_EQ(HeroExperience::LevelSoul(131), 114);  // 26 + 85 + 1 + 2
}

TEST_F(HeroExperienceTest, LargeGainLevelsSeveralTimesWithEventsInOrder) {
    std::vector<std::string> events;
    // Assignment operators group from the right: the event takes the lambda first, and what that
    // returns goes into listeners.
    listeners += HeroEvents::OnLevelUp += [&] { events.push_back("up"); };
    listeners += HeroEvents::OnLevelUpInt +=
        [&](std::int32_t l) { events.push_back("lv" + std::to_string(l)); };
    listeners += HeroEvents::OnExpChanged += [&] { events.push_back("exp"); };
    listeners += HeroEvents::OnAddExpInt +=
        [&](std::int32_t a) { events.push_back("add" + std::to_string(a)); };
    std::vector<std::int32_t> gained;
    xp.onLevelGained = [&](std::int32_t l) { gained.push_back(l); };

    // 21 points pay for 4 + 5 + 9 = 18 and leave 3, which is short of the need of level 4.
    xp.AddExp(4 + 5 + 9 + 3);  // levels 1, 2 and 3 need 4, 5 and 9
    EXPECT_EQ(xp.Level, 4);
    EXPECT_EQ(xp.Exp, 3);
    EXPECT_EQ(hero.wallet.Skp(), 3);  // 0 after the new game, one per level
    EXPECT_EQ(hero.wallet.Soul(), 2 + 2 + 2);
    EXPECT_EQ(gained, (std::vector<std::int32_t>{2, 3, 4}));
    // The level events come from the hero component (hero_test); the model calls its hook.
    EXPECT_EQ(events, (std::vector<std::string>{"exp", "add21"}));
}

TEST_F(HeroExperienceTest, TheLevelTalentCapsTheLevelWithAFullBar) {
    hero.talents.SetLevel("tl-level", 7);  // cap 100
    xp.Level = 100;
    // 5 points stay below the need of level 100, so this call never reaches the cap check; the
    // next one does, and its surplus is dropped.
    xp.AddExp(5);
    xp.AddExp(1000000000);
    EXPECT_EQ(xp.Level, 100);
    EXPECT_EQ(xp.Exp, xp.GetExpNextLv());
}

TEST_F(HeroExperienceTest, SoulPerLevelUpFollowsTheSoulTalent) {
    // Lifts the cap above 130, otherwise the level-up below would stop at a full bar.
    hero.talents.SetLevel("tl-level", 20);
    hero.talents.SetLevel("tl-soul", 2);  // 10 %
    xp.Level = 130;
    xp.AddExp(xp.GetExpNextLv());
    EXPECT_EQ(xp.Level, 131);
    // LevelSoul(131) is 114 and 10 % of it is 11.4, rounded to 11. The wallet's payment and
    // CalSoulWithBuff must agree on the sum.
    EXPECT_EQ(hero.wallet.Soul(), 114 + 11);
    EXPECT_EQ(xp.CalSoulWithBuff(131), 125);
}

TEST_F(HeroExperienceTest, BuffedExperienceAddsTwice) {
    hero.talents.SetLevel("tl-exp", 10);  // 50 %
    std::vector<std::int32_t> adds;
    listeners += HeroEvents::OnAddExpInt += [&](std::int32_t a) { adds.push_back(a); };
    xp.AddExpWithBuff(3);
    EXPECT_EQ(adds, (std::vector<std::int32_t>{3, 2}));  // 1.5 -> 2
    hero.talents.SetLevel("tl-offline", 1);              // 10 %
    EXPECT_EQ(xp.GetExpWithOfflineBuff(45), 49);         // 4.5 -> 4
}

TEST_F(HeroExperienceTest, RebirthSoulByLevelAndTalent) {
    // trunc(sqrt(b) x b x 5) + 30 b + 200 with b = CalSoulWithBuff(level).
    hero.talents.SetLevel("tl-soul", 0);
    xp.Level = 9;
    EXPECT_EQ(xp.CalRebornSoulWithBuff(), 0);
    xp.Level = 10;
    // b is 3 here: 9 / 5 = 1, 100 / 200 = 0, plus 2. The root term is 25.98 and gets cut to 25.
    EXPECT_EQ(xp.CalRebornSoulWithBuff(), 25 + 90 + 200);
    xp.Level = 40;
    EXPECT_EQ(xp.CalRebornSoulWithBuff(), 350 + 510 + 200);
    hero.talents.SetLevel("tl-soul", 4);  // 20 %
    // The talent raises b from 17 to 20 (3.4 rounds to 3), and both the root term and the 30 b
    // term grow with it.
    EXPECT_EQ(xp.CalRebornSoulWithBuff(), 447 + 600 + 200);
}

TEST_F(HeroExperienceTest, MinimumRebirthLevelAndEstimate) {
    EXPECT_EQ(xp.MinRebornLv(), 20);  // cap 40
    hero.talents.SetLevel("tl-level", 7);
    EXPECT_EQ(xp.MinRebornLv(), 50);  // cap 100
    xp.Level = 60;
    EXPECT_EQ(xp.GetSoulForReborn(), 720 + 1000 / 170);
}

TEST_F(HeroExperienceTest, NegativeExperienceIsRefused) {
    xp.AddExp(-5);
    EXPECT_EQ(xp.Exp, 0);
    EXPECT_EQ(Errors().size(), 1u);
}

}  // namespace
}  // namespace ashvale
