/*
 * Checks how a character's hit points clamp, tick down under damage over time, regenerate and
 * raise events, using a minimal subclass whose stats are plain fields. Make creates the character
 * first and hooks its update and death events afterwards, so the shared log holds only what the
 * test causes and can be compared as an ordered list. The timed tests advance the fixture's clock
 * and then read the hit points.
 */
#include "battle/character.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/world_fixture.h"
#include "engine/time.h"

namespace ashvale {
namespace {

using engine::GameObject;

class Dummy : public Character {
  public:
    std::int32_t maxHp = 100;
    std::int32_t res = 0;
    std::int32_t rec = 7;
    std::int32_t HpRec() override { return rec; }
    std::int32_t MaxHp() override { return maxHp; }
    std::int32_t Hit() override { return 0; }
    std::int32_t Avd() override { return 0; }
    std::int32_t CdRed() override { return 0; }
    std::int32_t Res() override { return res; }
};

class CharacterTest : public engine::testing::WorldFixture {
  protected:
    Dummy* Make(const std::string& name = "slime") {
        auto* c = GameObject::Create(name)->AddComponent<Dummy>();
        log.clear();
        listeners += c->OnHpUpdate +=
            [this](Character*, std::int32_t old) { log.push_back("hp " + std::to_string(old)); };
        listeners += c->OnDie += [this](Character*) { log.push_back("die"); };
        return c;
    }
    std::vector<std::string> log;
    // Holds the connections to one character's events as well as those to the static Character
    // events, which are shared by all characters.
    engine::ConnectionBag listeners;
};

TEST_F(CharacterTest, CreationFillsHitPointsAndSameValueRaisesNothing) {
    auto* c = Make();
    EXPECT_EQ(c->Hp(), 100);
    c->SetHp(100);
    c->SetHp(500);  // above the maximum while at the maximum
    EXPECT_TRUE(log.empty());
}

TEST_F(CharacterTest, KillingBlowStoresZeroThenRaisesUpdateDieAndName) {
    auto* c = Make("goblin");
    std::vector<std::string> names;
    listeners += Character::OnDieString += [&](const std::string& n) {
        names.push_back(n);
        log.push_back("name");
    };
    c->SetHp(1);
    log.clear();
    c->SetHp(-50);
    EXPECT_EQ(c->Hp(), 0);
    EXPECT_TRUE(c->IsDead());
    EXPECT_EQ(log, (std::vector<std::string>{"hp 1", "die", "name"}));
    EXPECT_EQ(names, std::vector<std::string>{"goblin"});

    // After death: another hit reports the change from 0 again, never a second death.
    log.clear();
    // The value stays 0 after clamping, yet the update is still raised, unlike the repeated
    // maximum above, which raises nothing.
    c->SetHp(-10);
    EXPECT_EQ(log, std::vector<std::string>{"hp 0"});
}

TEST_F(CharacterTest, DeathNameNeedsDeathListeners) {
    // Built without Make, because Make would add the OnDie listener whose absence is tested here.
    auto* c = GameObject::Create("bat")->AddComponent<Dummy>();
    int names = 0;
    listeners += Character::OnDieString += [&](const std::string&) { ++names; };
    c->SetHp(0);
    EXPECT_EQ(names, 0);
}

TEST_F(CharacterTest, HugeDamageAndHealSaturateIntoHitPoints) {
    auto* c = Make();
    c->maxHp = std::numeric_limits<std::int32_t>::max();
    c->SetHp(std::int64_t{c->Hp()} + std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(c->Hp(), std::numeric_limits<std::int32_t>::max());
    // The sum is done in 64 bits: max - 3 * max is about -4.29 billion, below the 32-bit range,
    // and has to clamp to 0 instead of wrapping.
    c->SetHp(std::int64_t{c->Hp()} - 3 * std::int64_t{std::numeric_limits<std::int32_t>::max()});
    EXPECT_EQ(c->Hp(), 0);
}

TEST_F(CharacterTest, DotTicksDecayByResistanceUntilTheyEnd) {
    auto* c = Make();
    c->res = 25;
    c->dot = 10;
    std::vector<std::int32_t> dealt;
    std::vector<std::int32_t> recorded;
    listeners += Character::OnDotDamage += [&](std::int32_t d) { recorded.push_back(d); };
    // Regeneration is off, so the difference in hit points is the tick's damage alone.
    c->hpRecInterval = 0;
    for (int i = 0; i < 8; ++i) {
        const std::int32_t before = c->Hp();
        RunSeconds(3.05);
        dealt.push_back(before - c->Hp());
    }
    // At 25 resistance three quarters remain, rounded down: 10, 7.5 to 7, 5.25 to 5, 3.75 to 3,
    // and so on. Ticks of 0 are not reported, hence six recorded entries for eight passes.
    EXPECT_EQ(dealt, (std::vector<std::int32_t>{10, 7, 5, 3, 2, 1, 0, 0}));
    EXPECT_EQ(recorded, (std::vector<std::int32_t>{10, 7, 5, 3, 2, 1}));
    EXPECT_EQ(c->dot, 0);
}

TEST_F(CharacterTest, DecayTable) {
    struct Case {
        std::int32_t dot, res, next;
    };
    // Resistance of 100 or more ends the effect, and 250 does not turn it negative. Negative
    // resistance makes it grow: 10 at -50 gives 15, and the largest value saturates.
    const Case cases[] = {
        {10, 0, 10},
        {10, 100, 0},
        {10, 250, 0},
        {1, 25, 0},
        {10, -50, 15},
        {std::numeric_limits<std::int32_t>::max(), -100, std::numeric_limits<std::int32_t>::max()},
    };
    for (const Case& k : cases)
        EXPECT_EQ(Character::DecayedDot(k.dot, k.res), k.next) << k.dot << " at " << k.res;
}

TEST_F(CharacterTest, RegenerationOnItsIntervalAndNeverWhenDeadOrOff) {
    auto* c = Make();
    int events = 0;
    listeners += Character::OnGetHpRec += [&](std::int32_t amount) {
        EXPECT_EQ(amount, 7);
        ++events;
    };
    c->SetHp(50);
    // Long enough for one regeneration of 7, too short for a second: 50 becomes 57.
    RunSeconds(5.1);
    EXPECT_EQ(c->Hp(), 57);
    EXPECT_EQ(events, 1);

    c->SetHp(0);
    RunSeconds(11);
    EXPECT_EQ(c->Hp(), 0);

    c->SetHp(10);
    c->hpRecInterval = 0;
    RunSeconds(11);
    EXPECT_EQ(c->Hp(), 10);
}

TEST_F(CharacterTest, TimeScaleZeroFreezesRegenerationAndDot) {
    auto* c = Make();
    c->SetHp(50);
    c->dot = 5;
    engine::Time::timeScale = 0;
    RunSeconds(20);
    EXPECT_EQ(c->Hp(), 50);
    // The scale is static, so it is put back for whatever runs next.
    engine::Time::timeScale = 1;
}

}  // namespace
}  // namespace ashvale
