// The skill logic on a real hero and real monsters: cool-downs and readiness, the miss test and
// the stun against resistance, the kill-count bonus, the damage floors, and the sub-skills and
// item effects that change a hit.
#include "skills/base_skill.h"

#include <gtest/gtest.h>

#include <limits>

#include "battle/hero.h"
#include "battle/monster.h"
#include "battle/testing/battle_fixture.h"
#include "engine/random/random.h"
#include "foundation/save/monster_book_store.h"

namespace ashvale {
namespace {
using testing::MonsterRow;
using testing::TalentRow;

// Fixture shared by the cases below: one hero carrying its four skills as child objects, plus
// helpers that attach a monster skill in the same way. Tests call Hit, CoolDown and IsReady
// directly, so no range check or bullet stands between a case and the logic it measures. The
// tables are published before anything is created from them.
class SkillTest : public testing::BattleFixture {
  protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // The battle talents, each a flat value the cases below can read back.
        for (const char* k : {"tl-battle-crt", "tl-dmg-plant", "tl-dmg-animal", "tl-dmg-inorganic",
                              "tl-dmg-ghost", "tl-dmg-orc"}) {
            talentTable.push_back(TalentRow(k, 10, "0"));
        }
        // The kill-count case reads these three: each bonus it reaches raises the damage by 10 %.
        for (const char* k : {"tl-dmg-big", "tl-dmg-middle", "tl-dmg-small"}) {
            talentTable.push_back(TalentRow(k, 10, "10"));
        }
        MonsterData slime = MonsterRow("Slime", 1000, 5);
        // Keeps the race bonuses out of the kill-count case, where a Slime with an empty book must
        // leave 100 damage at 100.
        slime.Type() = "None";
        PublishMonsters({slime, MonsterRow("Wolf", 1000, 50)});
        // A fixed seed repeats the same rolls on each run, which the cases that count misses or
        // wait for a heavy hit depend on.
        engine::Random::InitState(7);
        hero = MakeHero();
        mee1 = AddHeroSkill<HeroMeleeAttackAsl>("Melee Attack Asl");
        mee2 = AddHeroSkill<HeroMeleeAttackAsl2>("Melee Attack Asl 2");
        ball1 = AddHeroSkill<HeroMagicBulletAsl>("Magic Bullet Asl");
        ball2 = AddHeroSkill<HeroMagicBulletAsl2>("Magic Bullet Asl 2");
    }

    template <typename S>
    S* AddHeroSkill(const std::string& name) {
        // The skill has to sit below the hero in the tree, because binding looks for the Character
        // on the skill's own object or its nearest parent.
        auto* s = engine::GameObject::Create(name, hero->transform())->AddComponent<S>();
        Frames(1);  // started: bound to the hero
        return s;
    }
    Monster* MakeMonster(const std::string& key = "Slime") {
        auto* go = engine::GameObject::Create(key);
        return go->AddComponent<Monster>();
    }
    template <typename S>
    S* AddMonsterSkill(Monster* m) {
        auto* go = engine::GameObject::Create("Skill", m->transform());
        auto* s = go->AddComponent<S>();
        // The skill starts in this frame and Bind takes the monster's values. Whatever a case
        // expects Bind to pick up must be set on the monster before this helper is called.
        Frames(1);
        return s;
    }
    void Full(Character& c) { c.SetHp(std::numeric_limits<std::int32_t>::max()); }

    Hero* hero = nullptr;
    HeroMeleeAttackAsl* mee1 = nullptr;
    HeroMeleeAttackAsl2* mee2 = nullptr;
    HeroMagicBulletAsl* ball1 = nullptr;
    HeroMagicBulletAsl2* ball2 = nullptr;
};

TEST_F(SkillTest, CoolDownIsReducedWithAFloorAndStandsStillWhileStunned) {
    Monster* m = MakeMonster();
    auto* skill = AddMonsterSkill<MonsterMeleeAttackAsl>(m);
    struct Case {
        std::int32_t cdRed;
        float seconds;
    };
    // Each point of cdRed takes off a tenth of a second: 2 - 0.1 x 10 = 1. At 20 the result would
    // be 0 and at 500 it would be -48, so both end at the 0.5 floor.
    for (const Case c : {Case{0, 2}, Case{10, 1}, Case{20, 0.5f}, Case{500, 0.5f}}) {
        m->cdRed = c.cdRed;
        skill->coolDown = 2;
        skill->CoolDown();
        EXPECT_FLOAT_EQ(skill->CoolDownRemained, c.seconds) << c.cdRed;
        EXPECT_FALSE(skill->IsReady());
    }
    m->cdRed = 0;
    skill->CoolDown();
    m->isDizzy = true;
    // The stun holds the count at its full 2 seconds, so the whole cool-down still has to run once
    // the stun ends.
    Frames(30);
    EXPECT_FLOAT_EQ(skill->CoolDownRemained, 2);
    m->isDizzy = false;
    Frames(121);
    EXPECT_TRUE(skill->IsReady());
    EXPECT_LE(skill->CoolDownRemained, 0);  // not clamped
    // A zero cool-down must give 0 even with 3 seconds remaining, as it cannot serve as the
    // divisor.
    skill->coolDown = 0;
    skill->CoolDownRemained = 3;
    EXPECT_EQ(skill->CoolDownRemainedPercentage(), 0);
    skill->coolDown = 4;
    // A heavy use's longer cool-down replaces coolDown as the divisor: 3 / 6 is 0.5, where 3 / 4
    // would be 0.75.
    skill->slowSkillCoolDown = 6;
    EXPECT_FLOAT_EQ(skill->CoolDownRemainedPercentage(), 0.5f);
}

TEST_F(SkillTest, MonsterSkillsTakeTheirMonstersValues) {
    Monster* m = MakeMonster();
    // Set before the skill is added, since Bind copies these when the skill starts.
    m->cd = 3;
    m->dizzyProbability = 40;
    m->knockBackForceX = 7;
    m->knockBackForceY = 9;
    auto* skill = AddMonsterSkill<MonsterMagicBulletAsl>(m);
    EXPECT_EQ(skill->coolDown, 3);
    EXPECT_EQ(skill->DizzyProbability, 40);  // unscaled
    EXPECT_EQ(skill->knockBackForce.x, 7);
    EXPECT_EQ(skill->knockBackForce.y, 9);
    EXPECT_EQ(skill->monster.Get(), m);
}

// Readiness needs the switch on, the key mastered where there is one, and no cool-down left. Each
// row starts with the switch off and then adds one condition at a time, so every refusal has a
// single cause.
TEST_F(SkillTest, HeroSkillsAreReadyOnlyWithTheirSwitchAndTheirKey) {
    struct Case {
        BaseSkill* skill;
        bool* autoSwitch;
        const char* key;  // null: needs no key
    };
    auto& model = hero->model();
    const Case cases[] = {{mee1, &model.isAutoSkillMee1, nullptr},
                          {mee2, &model.isAutoSkillMee2, "mee2"},
                          {ball1, &model.isAutoSkillBall1, "ball1"},
                          {ball2, &model.isAutoSkillBall2, "ball2"}};
    for (const Case& c : cases) {
        *c.autoSwitch = false;
        EXPECT_FALSE(c.skill->IsReady());
        *c.autoSwitch = true;
        if (c.key) {
            EXPECT_FALSE(c.skill->IsReady()) << c.key;
            hero->MasterSkill(c.key);
        }
        EXPECT_TRUE(c.skill->IsReady());
        // Any positive remainder blocks the skill, however small.
        c.skill->CoolDownRemained = 0.1f;
        EXPECT_FALSE(c.skill->IsReady());
    }
}

// The stun lasts duration - 0.1 x res: 2 - 0.5 = 1.5 at resistance 5, and 3 - 1 = 2 at resistance
// 10. The result is not clamped, so resistance 25 gives 2 - 2.5 = -0.5, a negative value other
// than the -1 that means no stun. A probability of 1 or more always passes the roll.
TEST_F(SkillTest, StunLengthLosesATenthSecondPerResistance) {
    Monster* m = MakeMonster();
    struct Case {
        float probability, duration;
        std::int32_t res;
        float stun;
    };
    const Case cases[] = {
        {1, 2, 0, 2}, {1, 2, 5, 1.5f}, {1, 2, 25, -0.5f}, {5, 3, 10, 2}, {0, 2, 0, -1}};
    for (const Case& c : cases) {
        mee2->DizzyProbability = c.probability;
        mee2->DizzyDuration = c.duration;
        m->res = c.res;
        EXPECT_FLOAT_EQ(mee2->GetDizzyDuration(*m), c.stun) << c.res;
    }
}

TEST_F(SkillTest, MissTestFollowsTheHitRateAndNeverMissesAStunnedTarget) {
    Monster* m = MakeMonster();
    // At a hit rate of 10 about 360 of the 400 tries should miss, so the bound of 300 leaves wide
    // room for chance.
    m->avd = hero->Hit() + 300;  // rate 10
    int misses = 0;
    for (int i = 0; i < 400; ++i) misses += mee1->CheckMiss(*m) ? 1 : 0;
    EXPECT_GT(misses, 300);
    // The evasion stays as high as before, so the stun alone accounts for the change from mostly
    // misses to none.
    m->isDizzy = true;
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(mee1->CheckMiss(*m));
    m->isDizzy = false;
    // Hit equal to evasion is already enough for a certain hit.
    m->avd = hero->Hit();
    for (int i = 0; i < 200; ++i) EXPECT_FALSE(mee1->CheckMiss(*m));
}

TEST_F(SkillTest, KillCountsOfAKindAddTheirBonuses) {
    struct Case {
        int kills;
        std::int32_t damage;
    };
    // 100 with 10 % per bonus, each on the running amount.
    const Case cases[] = {{-1, 100}, {19, 100}, {20, 110}, {99, 110}, {100, 121}, {500, 133}};
    for (const Case& c : cases) {
        MonsterBookStore::Reset();
        // The loop runs kills + 1 times: -1 leaves the book empty, and 20 adds the name 21 times.
        // Bonuses start at 20, 100 and 500 and compound: 100, 110, 121, then 133.1 cut to 133.
        for (int i = 0; i <= c.kills; ++i) MonsterBookStore::AddToDefeatedList("Slime");
        Monster* m = MakeMonster();
        // The book is keyed by "Slime" while the object carries the clone suffix, so the lookup
        // has to match the two.
        m->gameObject()->name = "Slime(Clone)";
        EXPECT_EQ(mee1->ApplyTalentDamageBonus(100, *m), c.damage) << c.kills;
        EXPECT_EQ(mee1->ApplyTalentDamageBonus(0, *m), 0);
    }
}

TEST_F(SkillTest, MonsterHitsDealAtLeastOnePerRepeatAndPoisonEvenWithoutRepeats) {
    Monster* m = MakeMonster();
    auto* melee = AddMonsterSkill<MonsterMeleeAttackAsl>(m);
    m->atk = 0;
    m->mag = 0;
    m->crt = 0;
    Full(*hero);
    struct Case {
        std::int32_t attackNum;
        std::int32_t lost;
    };
    // With all attack stats at zero, each repeat still takes one hit point, so the loss equals
    // attackNum. Zero repeats take nothing.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{3, 3}}) {
        m->attackNum = c.attackNum;
        const std::int32_t before = hero->Hp();
        melee->Hit(*hero);
        EXPECT_EQ(before - hero->Hp(), c.lost) << c.attackNum;
    }
    // No repeat runs now, yet the poison must still land: 50 % of the 200 attack is 100.
    m->attackNum = 0;
    m->atk = 200;
    m->dotAtk = 50;
    m->dizzyProbability = 30;
    m->dizzyDuration = 2;
    hero->dot = 0;
    melee->Hit(*hero);
    EXPECT_EQ(hero->dot, 100);
    // The monster's stun values were changed after Bind, so this also shows that the melee Hit
    // reads them again, turning 30 into 0.3.
    EXPECT_FLOAT_EQ(melee->DizzyProbability, 0.3f);  // scaled for the melee hit
    EXPECT_FLOAT_EQ(melee->DizzyDuration, 2);
}

TEST_F(SkillTest, DirectBulletsDealTheStrongerStatWhole) {
    Monster* m = MakeMonster();
    auto* bullet = AddMonsterSkill<MonsterMagicBulletAsl>(m);
    m->atk = 4;
    m->mag = 6;
    m->crt = 1000;
    m->isDirect = true;
    m->attackNum = 2;
    Full(*hero);
    const std::int32_t before = hero->Hp();
    bullet->Hit(*hero);
    // Two repeats of the larger stat, 2 x 6 = 12. The exact figure leaves no room for a random
    // spread, and a critical rate of 1000 changes nothing for a direct bullet.
    EXPECT_EQ(before - hero->Hp(), 12);
    EXPECT_FALSE(hero->isOnCriticalDamage);
}

TEST_F(SkillTest, LastStandNeverFiresAtOneHitPoint) {
    for (const char* k : {"survive-ne-1", "survive-ne-2", "survive-nw-1", "survive-nw-2"}) {
        hero->MasterSkill(k);
    }
    Monster* m = MakeMonster();
    auto* melee = AddMonsterSkill<MonsterMeleeAttackAsl>(m);
    m->atk = 100000;
    m->attackNum = 1;
    hero->SetHp(50);
    melee->Hit(*hero);  // four nodes: 100 % chance
    EXPECT_EQ(hero->Hp(), 1);
    // The chance is still 100 %, but the hero now starts the hit with one hit point, which rules
    // the rescue out.
    melee->Hit(*hero);
    EXPECT_EQ(hero->Hp(), 0);
}

// Each stat sits at an int32 limit, where sums, differences and products made in 32 bits would
// overflow. A damage that wrapped to a negative number would add hit points, so results must stop
// at the limit instead.
TEST_F(SkillTest, ExtremeStatsSaturateInsteadOfHealingTheTarget) {
    Monster* m = MakeMonster();
    auto* melee = AddMonsterSkill<MonsterMeleeAttackAsl>(m);
    m->atk = std::numeric_limits<std::int32_t>::max();
    m->pen = std::numeric_limits<std::int32_t>::min();
    m->dotAtk = std::numeric_limits<std::int32_t>::max();
    m->takeHp = std::numeric_limits<std::int32_t>::max();
    m->attackNum = 1;
    Full(*hero);
    hero->dot = 0;
    melee->Hit(*hero);
    EXPECT_EQ(hero->Hp(), 0);
    EXPECT_EQ(hero->dot, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(m->Hp(), m->maxHp);  // the life steal saturated into full health
}

TEST_F(SkillTest, HeavyMeleeUseQuadruplesEveryTargetAndLengthensTheCoolDown) {
    for (const char* k : {"mee1-slow-1", "mee1-slow-2", "mee1-slow-3", "mee1-slow-4"}) {
        hero->MasterSkill(k);  // 70 %
    }
    // Hit does not ask for this switch, but the IsReady check that ends the case does.
    hero->model().isAutoSkillMee1 = true;
    // Find a use that rolls heavy, then check its later targets.
    bool seen = false;
    for (int tries = 0; tries < 50 && !seen; ++tries) {
        // Clearing both flags makes the next hit the first target of a new use, and only that hit
        // rolls for heavy. At 70 % a try, fifty tries without one are practically impossible.
        mee1->isHitFirstTarget = false;
        mee1->isSlowSkill = false;
        Monster* a = MakeMonster();
        mee1->Hit(*a);
        if (!mee1->isSlowSkill) continue;
        seen = true;
        // The extra 3 seconds come on top of the already reduced and floored cool-down, so they
        // are not shortened by cdRed.
        EXPECT_FLOAT_EQ(mee1->slowSkillCoolDown,
                        std::max(0.5f, mee1->coolDown - 0.1f * hero->CdRed()) + 3);
        EXPECT_FLOAT_EQ(mee1->CoolDownRemained, mee1->slowSkillCoolDown);
        Monster* b = MakeMonster();
        mee1->Hit(*b);  // a later target of the same use
        EXPECT_TRUE(mee1->isSlowSkill);
        // The smallest damage is 1, and a heavy hit multiplies it by four for later targets too.
        EXPECT_GE(b->maxHp - b->Hp(), 4 * 1);
        // The next readiness ends the use.
        mee1->CoolDownRemained = 0;
        // IsReady also changes state: when it answers true it clears the finished use's flags and
        // its longer cool-down, so the next first target can roll again.
        EXPECT_TRUE(mee1->IsReady());
        EXPECT_FALSE(mee1->isSlowSkill);
        EXPECT_FALSE(mee1->isHitFirstTarget);
        EXPECT_EQ(mee1->slowSkillCoolDown, 0);
    }
    EXPECT_TRUE(seen);
}

TEST_F(SkillTest, MagicTwoDebuffsNeverBeatFullResistance) {
    hero->MasterSkill("ball2");
    hero->MasterSkill("ball2-def-1");
    hero->MasterSkill("ball2-crt-1");
    Monster* m = MakeMonster();
    m->res = 100;
    m->def = 500;
    m->crt = 20;
    // Many hits, because one could pass by luck: no draw may ever exceed a resistance of 100.
    for (int i = 0; i < 50; ++i) ball2->Hit(*m);
    EXPECT_EQ(m->def, 500);
    EXPECT_EQ(m->crt, 20);
    m->res = -1;  // every draw is above it
    ball2->Hit(*m);
    EXPECT_EQ(m->def, 420);
    EXPECT_EQ(m->crt, 12);
}

TEST_F(SkillTest, MeleeTwoRecoilNeverKillsTheHero) {
    hero->MasterSkill("mee2");
    for (const char* k : {"mee2-back-1", "mee2-back-2", "mee2-back-3", "mee2-back-4"}) {
        hero->MasterSkill(k);
    }
    hero->SetHp(1);
    Monster* m = MakeMonster();
    for (int i = 0; i < 5; ++i) {
        // Refilled on each pass so the monster survives and every hit has damage to recoil from.
        m->SetHp(1000);
        mee2->Hit(*m);
        EXPECT_EQ(hero->Hp(), 1);
    }
}

TEST_F(SkillTest, MeleeTwoStunNodesBuildOnTheFirstAndDoNotPileUp) {
    hero->MasterSkill("mee2");
    Monster* m = MakeMonster();
    hero->MasterSkill("mee2-stun-2");
    mee2->Hit(*m);
    EXPECT_EQ(mee2->DizzyProbability, 0);  // without the first node there is no stun
    hero->MasterSkill("mee2-stun-1");
    hero->MasterSkill("mee2-stun-3");
    // Three identical hits must leave the same values. Hit works the stun out from the mastered
    // nodes each time, and adding to the previous result would make it grow.
    for (int i = 0; i < 3; ++i) {
        mee2->Hit(*m);
        EXPECT_FLOAT_EQ(mee2->DizzyProbability, 0.35f);
        EXPECT_FLOAT_EQ(mee2->DizzyDuration, 4);
    }
    EXPECT_FLOAT_EQ(mee2->knockBackForce.x, 30);
    // Mastered between two hits, the node shows its effect at the very next one without a new
    // Bind.
    hero->MasterSkill("mee2-push-1");
    mee2->Hit(*m);
    EXPECT_FLOAT_EQ(mee2->knockBackForce.x, 45);
    EXPECT_FLOAT_EQ(mee2->knockBackForce.y, 35);
}

TEST_F(SkillTest, MeleeOneCountsItsDamageOnce) {
    std::int64_t physical = 0;
    // The event is static and shared by all hero skills; mee1 is the only one that hits in this
    // case, so the sum is its alone.
    listeners += HeroSkill::OnPhysicalDamage.Connect([&](std::int32_t x) { physical += x; });
    hero->MasterSkill("mee1-week-1");  // an extra level hit: direct damage only
    Monster* m = MakeMonster();
    const std::int32_t before = m->Hp();
    mee1->Hit(*m);
    const std::int32_t dealt = before - m->Hp();
    // The extra hit is worth three times the hero's level and is left out of the counter, so dealt
    // - levelHit should match it. The 6 % and the 1 in the tolerance allow for random spread and
    // rounding.
    const std::int32_t levelHit = 3 * hero->Level();
    EXPECT_GE(dealt, 1);
    // The physical counter holds the main hit alone, counted once.
    EXPECT_NEAR(static_cast<double>(physical), dealt - levelHit, levelHit * 0.06 + 1);
    EXPECT_LT(physical, dealt);
}

TEST_F(SkillTest, SoulCritNodeAddsTheSurplusRateToTheMultiplier) {
    hero->dexRate() = 100000;  // a critical rate far above 100: every hit is critical
    ASSERT_GT(hero->Crt(), 150);
    // Measures one hit on a fresh monster without defence or armour. Its huge health keeps a large
    // critical from being cut off at the target's remaining hit points, which would spoil the
    // ratio.
    auto dealt = [&] {
        Monster* m = MakeMonster();
        m->def = m->amr = 0;
        m->maxHp = std::numeric_limits<std::int32_t>::max();
        Full(*m);
        mee1->isHitFirstTarget = false;
        mee1->Hit(*m);
        return static_cast<double>(m->maxHp - m->Hp());
    };
    const double plain = dealt();
    // The node the tables spell "soul-crt" is the one the multiplier reads.
    hero->MasterSkill("soul-crt");
    const double withNode = dealt();
    // The plain critical multiplies by 2, and the node adds each point of rate above 100 to that.
    // A rate of 150 would give (2 + 50) / 2, or 26 times the plain hit.
    const double expected = (2.0 + hero->Crt() - 100) / 2.0;
    // Both hits carry their own random spread, so the ratio needs a wider tolerance than a single
    // hit would.
    EXPECT_NEAR(withNode / plain, expected, expected * 0.12);
}

}  // namespace
}  // namespace ashvale
