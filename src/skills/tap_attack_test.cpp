// Taps on the battle: the curves a tap reads, the target choice, the damage against defence,
// armour, critical hits, races and double hits, the spacing of manual taps, and the automatic
// taps of the Auto value with their pauses.
#include "skills/tap_attack.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/input.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "skills/testing/click_fixture.h"

namespace ashvale {
namespace {
using testing::ClickRow;
using testing::MonsterRow;

// In these rows a click skill's level serves as its value, so SetLevel("pen", 50) gives a
// penetration of 50. Each monster has one special trait: Wall has high defence of both kinds, Soft
// has a race and Shy has evasion, so a test can vary one factor at a time.
class TapAttackTest : public testing::ClickFixture {
  protected:
    void SetUp() override {
        ClickFixture::SetUp();
        MonsterData wall = MonsterRow("Wall", 100000, 0);
        wall.Def() = 1000;
        wall.Mad() = 1000;
        MonsterData soft = MonsterRow("Soft", 100000, 0);
        soft.Type() = "Animal";
        MonsterData shy = MonsterRow("Shy", 100000, 0);
        shy.Avd() = 1000;
        Publish({ClickRow("atk", "Atk", 1, 0, 1000), ClickRow("mag", "Mag", 1, 0, 1000),
                 ClickRow("hit", "Hit", 1, 0, 1000), ClickRow("crt", "Crt", 1, 0, 1000),
                 ClickRow("crtdmg", "CrtDmg", 1, 0, 1000), ClickRow("nodef", "NoDef", 1, 0, 1000),
                 ClickRow("noarm", "NoArm", 1, 0, 1000), ClickRow("double", "Double", 1, 0, 1000),
                 ClickRow("pen", "Pen", 1, 0, 1000), ClickRow("animal", "Animal", 1, 0, 1000),
                 ClickRow("plant", "Plant", 1, 0, 1000), ClickRow("auto", "Auto", 1, 0, 1000)},
                {wall, soft, shy});
        hero = StartHero();
        ASSERT_EQ(hero->Level(), 1);  // 3 of attack and magic come from the hero's level
        SaveManager::data().Save(ClickSkillController::kFeatureKey, true);
    }
    // The attack and magic values (the click levels make up the rest of the hero's 3).
    static void SetAttacks(std::int32_t atk, std::int32_t mag) {
        // Asking for 30 sets level 27, so the arguments should not be below 3.
        SetLevel("atk", atk - 3);
        SetLevel("mag", mag - 3);
    }
    // The one frame lets Start run, which connects the tap event and works out the interval, so
    // set the Auto level before calling this. The buttons stay unset, which the UI component
    // allows.
    ClickController* StartController() {
        auto* go = engine::GameObject::Create("Click");
        auto* c = go->AddComponent<ClickController>();
        go->AddComponent<ClickUiController>();
        Frames(1);
        return c;
    }
    static std::int32_t Lost(Monster* m) { return m->MaxHp() - m->Hp(); }

    Hero* hero = nullptr;
};

// The rate falls from 100 to its lowest value of 10, reached by evasion 200. Adding 7 to both
// armour and penetration shows that only their difference counts: 50 gives 50, 300 and 1000 both
// give 90, and a negative difference gives 0.
TEST_F(TapAttackTest, HitRateAndArmourCurves) {
    const std::pair<std::int32_t, float> hits[] = {{0, 100},       {60, 43.75f}, {100, 25},
                                                   {150, 15.625f}, {200, 10},    {5000, 10}};
    for (auto [evasion, rate] : hits)
        EXPECT_NEAR(ClickController::GetHitRate(0, evasion), rate, 1e-3) << evasion;
    const std::pair<std::int32_t, float> armours[] = {
        {50, 50}, {51, 50.66f}, {100, 73.33f}, {200, 88}, {300, 90}, {1000, 90}, {0, 0}, {-40, 0}};
    for (auto [difference, value] : armours)
        EXPECT_NEAR(ClickController::ArmourOf(difference + 7, 7), value, 0.01) << difference;
}

// Attack and magic are equal, so the draw between a physical and a magic hit cannot change the
// numbers.
TEST_F(TapAttackTest, AttackBelowDefenceDealsItsFloorAndAStunnedMonsterIsAlwaysHit) {
    SetAttacks(30, 30);
    Monster* wall = AddMonster("Wall");
    ClickController::ClickAttack(wall);
    EXPECT_EQ(Lost(wall), 4);  // max(30 x 0.1 + 1, a negative number), physical or magic
    EXPECT_FALSE(wall->isClickDmg);
    EXPECT_FALSE(wall->isClickBig);

    // Evasion 1000 against hit 0 leaves a 10% chance; stunned, every tap lands.
    Monster* shy = AddMonster("Shy");
    shy->isDizzy = true;
    // Calling ClickAttack directly bypasses the spacing and the invincible time, so all 20 taps
    // count in one instant.
    for (int i = 0; i < 20; ++i) ClickController::ClickAttack(shy);
    EXPECT_EQ(Lost(shy), 20 * 30);
}

// The two values differ so that the order shows: 50 physical, then 20 magic.
TEST_F(TapAttackTest, ADoubleHitDealsBothInOrderEachThroughItsOwnChange) {
    SetAttacks(50, 20);
    SetLevel("double", 100);
    Monster* soft = AddMonster("Soft");
    std::vector<std::pair<std::int32_t, bool>> changes;  // (lost, physical)
    // The flags are read inside the callback because ClickAttack clears isClickDmg before it
    // returns.
    listeners += soft->OnHpUpdate.Connect([&](Character* c, std::int32_t old) {
        changes.emplace_back(old - c->Hp(), c->isClickAtk);
        EXPECT_TRUE(c->isClickDmg);
    });
    ClickController::ClickAttack(soft);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0], std::make_pair(50, true));
    EXPECT_EQ(changes[1], std::make_pair(20, false));
}

// The rows start from 100 of attack and magic. In the race row only the bonus of the monster's own
// type counts: 100 plus 50 percent is 150, and the plant value of 1000 adds nothing.
TEST_F(TapAttackTest, IgnoresAndCriticalsAndRacesShapeTheDamage) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, std::int32_t>> levels;
        const char* monster;
        std::int32_t armour;
        std::int32_t lost;
        bool big;
    };
    const Case cases[] = {
        {"plain", {}, "Soft", 0, 100, false},
        // Armour 100 (value 73.33) leaves 26.67% of 100.
        {"armour", {}, "Soft", 100, 26, false},
        {"armour less penetration", {{"pen", 50}}, "Soft", 100, 50, false},
        {"armour ignored", {{"noarm", 100}}, "Soft", 100, 100, true},
        {"defence ignored", {{"nodef", 100}}, "Wall", 0, 100, true},
        // A critical hit multiplies by the critical damage in 1/200 units.
        {"critical x2", {{"crt", 100}, {"crtdmg", 400}}, "Soft", 0, 200, true},
        // With no critical damage the critical hit keeps the plain damage.
        {"critical without damage", {{"crt", 100}}, "Soft", 0, 100, true},
        {"race", {{"animal", 50}, {"plant", 1000}}, "Soft", 0, 150, false},
    };
    for (const Case& c : cases) {
        // Levels carry over from one row to the next, so they are cleared first.
        for (const char* k : {"pen", "noarm", "nodef", "crt", "crtdmg", "animal", "plant"})
            SetLevel(k, 0);
        SetAttacks(100, 100);
        for (auto [key, lv] : c.levels) SetLevel(key, lv);
        Monster* m = AddMonster(c.monster);
        m->amr = c.armour;
        // Caught during the HP change, since isClickBig is false again once ClickAttack returns.
        bool big = false;
        listeners +=
            m->OnHpUpdate.Connect([&](Character* ch, std::int32_t) { big = ch->isClickBig; });
        ClickController::ClickAttack(m);
        EXPECT_EQ(Lost(m), c.lost) << c.what;
        EXPECT_EQ(big, c.big) << c.what;
    }
}

// A gap of 0.2 s drops the second tap, while exactly 0.25 s already lets it through. The stun
// makes an accepted tap land, so the loss counts the taps.
TEST_F(TapAttackTest, ManualTapsCloserThanAQuarterSecondAreIgnored) {
    SetAttacks(10, 10);
    StartController();
    Monster* soft = AddMonster("Soft");
    soft->isDizzy = true;
    PassInvincibility();
    struct Case {
        double gap;
        std::int32_t taken;
    };
    const Case cases[] = {{0.2, 1}, {0.25, 2}, {1.0, 2}};
    for (const Case& c : cases) {
        soft->SetHp(soft->MaxHp());
        // Moves the clock clear of the previous row's last tap, which would otherwise block this
        // one.
        AdvanceWall(1);
        ClickUiController::OnClickBroadClicked.Invoke();
        AdvanceWall(c.gap);
        ClickUiController::OnClickBroadClicked.Invoke();
        EXPECT_EQ(Lost(soft), 10 * c.taken) << c.gap;
    }
}

TEST_F(TapAttackTest, ATapOnTheBattlefieldThatNoUiTakesHitsAMonster) {
    SetAttacks(10, 10);
    StartController();
    Monster* soft = AddMonster("Soft");
    soft->isDizzy = true;
    PassInvincibility();
    (void)engine::CreateRootCanvas("Canvas");  // the UI routes taps; this one takes none
    // The press and the release are each given a frame; together they make one world tap, which
    // goes through the UI component to a hit.
    engine::Input::Feed(engine::input_events::PointerDown{0, {540, 900}});
    Frames(1);
    engine::Input::Feed(engine::input_events::PointerUp{0, {540, 900}});
    Frames(1);
    EXPECT_EQ(Lost(soft), 10);
}

TEST_F(TapAttackTest, AMonsterInItsFirstQuarterSecondIsNeverTheTarget) {
    SetAttacks(10, 10);
    StartController();
    Monster* young = AddMonster("Soft");
    AdvanceWall(0.1);
    const engine::DateTime before = ClickController::LastClickTime;
    EXPECT_EQ(ClickController::PickUpTarget(), nullptr);
    ClickUiController::OnClickBroadClicked.Invoke();
    EXPECT_EQ(Lost(young), 0);
    EXPECT_EQ(ClickController::LastClickTime, before);  // a tap at nothing changes nothing

    Monster* old = AddMonster("Soft");
    AdvanceWall(0.2);  // the first is now 0.3 s old, the second 0.2 s
    // By now young is the older of the two and the only one past its quarter second. The target is
    // drawn at random, so ten picks are made: with both monsters eligible, the check would pass by
    // luck only once in 1024.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(ClickController::PickUpTarget(), young);
    (void)old;
}

// The same component stays silent and then raises, so the unlock is asked for at each press, not
// once at Start.
TEST_F(TapAttackTest, TheTapButtonsRaiseNothingBeforeTheFeatureIsOpen) {
    SaveManager::data().Save(ClickSkillController::kFeatureKey, false);
    ClickSkillController::Reset();
    int raised = 0;
    listeners += ClickUiController::OnClickBroadClicked.Connect([&] { ++raised; });
    auto* ui = engine::GameObject::Create("Tap")->AddComponent<ClickUiController>();
    ui->OnBroadButtonClicked();
    EXPECT_EQ(raised, 0);
    SaveManager::data().Save(ClickSkillController::kFeatureKey, true);
    ui->OnBroadButtonClicked();
    EXPECT_EQ(raised, 1);
}

TEST_F(TapAttackTest, AutomaticTapsComeValueTimesASecond) {
    SetAttacks(10, 10);
    struct Case {
        std::int32_t autoValue;
        float interval;
        std::int32_t tapsInTwoSeconds;
    };
    const Case cases[] = {{0, 1, 0}, {1, 1, 2}, {4, 0.25f, 8}};
    for (const Case& c : cases) {
        SetLevel("auto", c.autoValue);
        ClickController* controller = StartController();
        EXPECT_FLOAT_EQ(ClickController::AutoClickInterval, c.interval) << c.autoValue;
        Monster* soft = AddMonster("Soft");
        soft->isDizzy = true;
        PassInvincibility();
        // The half step takes the run just past the turn that ends at 2 s, so rounding cannot lose
        // that tap, and well short of the next one.
        RunSeconds(2.0 + step / 2);
        EXPECT_EQ(Lost(soft), 10 * c.tapsInTwoSeconds) << c.autoValue;
        // The old loop and monsters must go, or the next row would get extra taps and spread them
        // over two targets.
        engine::DestroyImmediate(controller->gameObject());
        StageManager::RemoveAllMonsters();
    }
}

TEST_F(TapAttackTest, AnAutoLevelUpChangesTheIntervalAndAManualTapRightAfterAnAutoOneIsIgnored) {
    SetAttacks(10, 10);
    SetLevel("auto", 1);
    StartController();
    Monster* soft = AddMonster("Soft");
    soft->isDizzy = true;
    PassInvincibility();
    ASSERT_FLOAT_EQ(ClickController::AutoClickInterval, 1);
    ASSERT_TRUE(ClickSkillController::Find("auto")->LevelUp(1));
    // Raising Auto from 1 to 2 halves the static interval at once, but the running turn keeps its
    // 1 s, so the first automatic tap still comes after a full second.
    EXPECT_FLOAT_EQ(ClickController::AutoClickInterval, 0.5f);

    // Run to just after an automatic tap, then tap by hand.
    RunSeconds(1.0 + step / 2);
    const std::int32_t afterAuto = Lost(soft);
    ASSERT_GT(afterAuto, 0);
    // Only 0.1 s after the automatic tap, so the spacing rule refuses the manual one.
    AdvanceWall(0.1);
    ClickUiController::OnClickBroadClicked.Invoke();
    EXPECT_EQ(Lost(soft), afterAuto);
}

TEST_F(TapAttackTest, AutomaticTapsStandStillAtTimeScaleZeroAndUnderAWindow) {
    SetAttacks(10, 10);
    SetLevel("auto", 4);
    StartController();
    Monster* soft = AddMonster("Soft");
    soft->isDizzy = true;
    PassInvincibility();

    // With no game time passing, turnElapsed_ does not grow and no turn ends.
    engine::Time::timeScale = 0;
    RunSeconds(2);
    EXPECT_EQ(Lost(soft), 0);
    engine::Time::timeScale = 1;

    bool covered = true;
    ClickController::battleCovered = [&] { return covered; };
    // Eight turns go by under the cover and are lost. After it lifts, one second gives 4 taps of
    // 10, which is 40; saved-up turns would make it 120.
    RunSeconds(2);
    EXPECT_EQ(Lost(soft), 0);
    covered = false;
    RunSeconds(1.0 + step / 2);
    EXPECT_EQ(Lost(soft), 40);
}

}  // namespace
}  // namespace ashvale
