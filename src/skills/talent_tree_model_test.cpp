// Talents: node states from the hero's levels, raising a level for soul with the cost by the
// table's formula and the display rounding, the reset prices by count, and the reset's refund
// of what was paid.
#include "skills/talent_tree_model.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/testing/hero_fixture.h"
#include "foundation/save/save_manager.h"

namespace ashvale {
namespace {

using ashvale::testing::TalentRow;

SkillTalentData Talent(const std::string& key, std::vector<std::string> link, std::int32_t maxLv,
                       std::int32_t preTalentLv = 1, const std::string& preTalent = "tl-level") {
    SkillTalentData r = TalentRow(key, maxLv, "5*Lv", "ROUND(5*POWER(1.18,Lv),0)");
    r.Link() = std::move(link);
    r.PreTalent() = preTalent;
    r.PreTalentLv() = preTalentLv;
    r.Coordinate() = {5, 7};
    r.ICONSIZETYPE() = IconSizeType::Medium;
    return r;
}

class TalentTreeTest : public ashvale::testing::HeroFixture {
  protected:
    void SetUp() override {
        HeroFixture::SetUp();
        std::vector<SkillTalentData> rows = {
            Talent("tl-level", {"tl-gold", "tl-exp"}, 100, 0, ""),
            Talent("tl-gold", {"tl-level", "tl-deep"}, 3),
            Talent("tl-exp", {"tl-level"}, 50),
            // Opens once tl-gold reaches level 2.
            Talent("tl-deep", {"tl-gold"}, 10, 2, "tl-gold"),
            // Its required talent is one the table does not hold.
            Talent("tl-stray", {"tl-level"}, 10, 1, "tl-nowhere"),
        };
        // The rest of the talents the hero reads, without links.
        for (const SkillTalentData& row : ashvale::testing::HeroTalentTable()) {
            // Rows defined above win over the fixture's rows of the same key, so the links and top
            // levels set here stay in force and no key appears twice.
            const bool mine = std::any_of(rows.begin(), rows.end(),
                                          [&](const auto& t) { return t.Key() == row.Key(); });
            if (!mine) rows.push_back(row);
        }
        // The order matters: the table must be in place before MakeHero, as the hero reads its
        // talents from it, and the tree takes its node states from the hero, so Refresh comes
        // last.
        talentTable = rows;
        hero = MakeHero();
        tree = TalentTree(talentTable);
        tree.Refresh(*hero);
    }
    // The key must be one the table holds, since what Find returns is dereferenced at once.
    const TalentTree::Node& N(const char* key) { return *tree.Find(key); }
    Hero* hero = nullptr;
    TalentTree tree;
};

// A node's state and look can differ. tl-deep needs tl-gold at 2 and finds it at 0: its state is
// Learnable, but it looks Locked and cannot be learnt. tl-stray is Locked in both, since its
// required talent has no row.
TEST_F(TalentTreeTest, AFreshHeroHoldsTheRootAndItsNeighboursOpen) {
    const struct {
        const char* key;
        SkillIconState state, look;
        bool canLearn;
    } cases[] = {
        {"tl-level", SkillIconState::Activated, SkillIconState::Activated, true},
        {"tl-gold", SkillIconState::Learnable, SkillIconState::Learnable, true},
        {"tl-deep", SkillIconState::Learnable, SkillIconState::Locked, false},
        {"tl-stray", SkillIconState::Locked, SkillIconState::Locked, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(N(c.key).state, c.state) << c.key;
        EXPECT_EQ(N(c.key).look, c.look) << c.key;
        EXPECT_EQ(N(c.key).canLearn, c.canLearn) << c.key;
    }
    EXPECT_EQ(N("tl-level").level, 1);
    // Learnable counts whether or not the hero can pay.
    EXPECT_EQ(hero->Soul(), 0);
    EXPECT_TRUE(tree.IsAnyTalentCanLearn());
}

// The cost is first rounded to a whole number, then brought down: at level 4, 9.69 becomes 10 and
// stays; at level 5, 11.44 becomes 11 and then 10; at level 20, 136.9 becomes 137 and then 130.
TEST_F(TalentTreeTest, TheNextLevelCostsTheFormulaAtTheCurrentLevelRoundedForDisplay) {
    // ROUND(5 * 1.18^Lv): 5, 5.9, 6.96, 8.2, 9.7, 11.4 ... and 136.9 at 20, brought down to
    // steps of 5 from 10 and of 10 from 100.
    const struct {
        std::int32_t level, cost;
    } cases[] = {{0, 5}, {1, 6}, {2, 7}, {3, 8}, {4, 10}, {5, 10}, {20, 130}};
    for (const auto& c : cases) {
        hero->model().talents.SetLevel("tl-exp", c.level);
        EXPECT_EQ(hero->GetTalentCost("tl-exp"), c.cost) << c.level;
    }
    hero->model().talents.SetLevel("tl-exp", 0);
    // Despite the name, the sum starts at level 0: it adds the costs at levels 0 to 4, which is
    // the whole price of reaching level 5, and leaves out the cost at 5 itself.
    EXPECT_EQ(hero->GetTalentCostFromLv1("tl-exp", 5), 5 + 6 + 7 + 8 + 10);
}

TEST_F(TalentTreeTest, RaisingPaysTheCostInSoulAndStopsAtTheTop) {
    std::vector<std::string> raised;
    listeners +=
        TalentTree::OnTalentLevelUp.Connect([&](const std::string& k) { raised.push_back(k); });
    std::vector<std::int32_t> paid;
    listeners += Hero::OnSoulReduce.Connect([&](std::int32_t n) { paid.push_back(n); });

    hero->AddSoul(4);  // one short of the first level's 5
    EXPECT_EQ(tree.LevelUp("tl-gold", *hero), TalentOutcome::NoSoul);
    EXPECT_EQ(hero->GetTalentLv("tl-gold"), 0);
    EXPECT_EQ(hero->Soul(), 4);
    hero->AddSoul(1);  // exactly the cost
    EXPECT_EQ(tree.LevelUp("tl-gold", *hero), TalentOutcome::Raised);
    EXPECT_EQ(hero->Soul(), 0);
    EXPECT_EQ(N("tl-gold").state, SkillIconState::Activated);
    EXPECT_EQ(N("tl-gold").level, 1);

    // tl-deep opens at tl-gold's level 2, not before.
    EXPECT_EQ(tree.LevelUp("tl-deep", *hero), TalentOutcome::NeedNeighbour);
    // The refusal above came with a balance of 0, so the requirement is checked before the soul.
    // The 13 added here pays for exactly two more levels of tl-gold.
    hero->AddSoul(6 + 7);
    EXPECT_EQ(tree.LevelUp("tl-gold", *hero), TalentOutcome::Raised);
    // No Refresh is called in between, so LevelUp itself has to bring the other nodes up to date:
    // tl-gold reaching 2 opens tl-deep.
    EXPECT_TRUE(N("tl-deep").canLearn);
    EXPECT_EQ(N("tl-deep").look, SkillIconState::Learnable);
    EXPECT_EQ(tree.LevelUp("tl-gold", *hero), TalentOutcome::Raised);
    EXPECT_EQ(N("tl-gold").level, 3);
    EXPECT_FALSE(N("tl-gold").canLearn);
    hero->AddSoul(1000);
    EXPECT_EQ(tree.LevelUp("tl-gold", *hero), TalentOutcome::MaxLevel);
    EXPECT_EQ(tree.LevelUp("tl-stray", *hero), TalentOutcome::NeedNeighbour);
    EXPECT_EQ(tree.LevelUp("tl-none", *hero), TalentOutcome::UnknownTalent);
    // Five raises were refused on the way, and none of them may reach either event.
    EXPECT_EQ(raised, (std::vector<std::string>{"tl-gold", "tl-gold", "tl-gold"}));
    EXPECT_EQ(paid, (std::vector<std::int32_t>{5, 6, 7}));
}

// Count 0 still has a price of 2000 though it goes by ad, and counts outside the steps, such as 99
// or -1, cost 2000 crystals and are not by ad.
TEST(TalentResetPrice, TheFirstResetIsByAdThenCrystalsRise) {
    const struct {
        std::int32_t count;
        bool byAd;
        std::int32_t price;
    } cases[] = {{0, true, 2000},  {1, false, 100},  {2, false, 300},   {3, false, 500},
                 {4, false, 1000}, {5, false, 2000}, {99, false, 2000}, {-1, false, 2000}};
    for (const auto& c : cases) {
        EXPECT_EQ(TalentReset::IsByAd(c.count), c.byAd) << c.count;
        EXPECT_EQ(TalentReset::GetTalentResetCost(c.count), c.price) << c.count;
    }
}

// The levels are set directly and nothing is paid, so the refund must be worked out from the
// levels through the cost formula, not from a record of spending.
TEST_F(TalentTreeTest, AResetRefundsWhatWasPaidAndGivesTheFreeLevelsBack) {
    hero->model().talents.SetLevel("tl-gold", 3);
    hero->model().talents.SetLevel("tl-exp", 5);
    hero->model().talents.SetLevel("tl-level", 4);  // levels 2 to 4 bought, 1 was free
    hero->AddSoul(100);
    TalentReset::ResetAllTalents(*hero);
    // tl-gold: Lv 0..2 = 5+6+7; tl-exp: Lv 0..4 = 5+6+7+8+10; tl-level: Lv 1..3 = 6+7+8.
    EXPECT_EQ(hero->Soul(), 100 + 18 + 36 + 21);
    for (const auto& [key, level] : hero->model().talents.Levels())
        EXPECT_EQ(level, key == "tl-level" ? 1 : 0) << key;
    EXPECT_EQ(TalentReset::Count(), 1);
    EXPECT_EQ(SaveManager::data().Load(TalentReset::kCountKey, 0), 1);
}

// Each round buys levels 2 to 6 of tl-level for 6+7+8+10+10 = 41 and stops with 9 left, one short
// of the next cost of 10. The reset returns 41, so the balance is 50 again; refunding the free
// first level too would add 5 every round.
TEST_F(TalentTreeTest, ResettingAndRelevellingNeverMakesSoul) {
    hero->AddSoul(50);
    for (int round = 0; round < 3; ++round) {
        while (tree.LevelUp("tl-level", *hero) == TalentOutcome::Raised) {
        }
        TalentReset::ResetAllTalents(*hero);
        tree.Refresh(*hero);
        EXPECT_EQ(hero->Soul(), 50) << round;
        EXPECT_EQ(hero->GetTalentLv("tl-level"), 1) << round;
    }
}

TEST_F(TalentTreeTest, TheCrystalResetChecksTheBalanceWhenItPays) {
    hero->model().talents.SetLevel("tl-gold", 2);
    // The balance is 0 here, yet the answer is AdOnly: the count is looked at before the crystals.
    EXPECT_EQ(TalentReset::ResetWithCrystal(*hero), TalentReset::Outcome::AdOnly);
    EXPECT_EQ(hero->GetTalentLv("tl-gold"), 2);

    // Writing the saved count directly stands for one reset already done, which makes the price
    // 100; the 99 crystals are one short.
    SaveManager::data().Save(TalentReset::kCountKey, 1);
    hero->AddCrystal(99);
    EXPECT_EQ(TalentReset::ResetWithCrystal(*hero), TalentReset::Outcome::NotEnoughCrystals);
    EXPECT_EQ(hero->Crystal(), 99);
    EXPECT_EQ(hero->GetTalentLv("tl-gold"), 2);
    EXPECT_EQ(TalentReset::Count(), 1);

    hero->AddCrystal(1);  // exactly the price
    EXPECT_EQ(TalentReset::ResetWithCrystal(*hero), TalentReset::Outcome::Reset);
    EXPECT_EQ(hero->Crystal(), 0);
    EXPECT_EQ(hero->GetTalentLv("tl-gold"), 0);
    EXPECT_EQ(hero->Soul(), 5 + 6);
    EXPECT_EQ(TalentReset::Count(), 2);
    EXPECT_EQ(TalentReset::GetTalentResetCost(TalentReset::Count()), 300);
}

}  // namespace
}  // namespace ashvale
