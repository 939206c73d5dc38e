// The offline bonus on its own: the seeds of its amounts, when a bonus is due, amounts that
// stop at the 32-bit top, the ad double paid once, the window's open flag on every close, and
// the soul shown equal to the soul granted.
#include "progression/offline_bonus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/core/game_object.h"
#include "foundation/game/game_manager.h"
#include "foundation/save/counter_store.h"
#include "foundation/save/general_save_store.h"
#include "foundation/screens/testing/game_fixture.h"
#include "foundation/shell/modal.h"
#include "foundation/trusted_clock.h"
#include "progression/offline_bonus_popup.h"

namespace ashvale {
namespace {

// Top of the 32-bit range, 2,147,483,647, where the overflow test expects the amounts to end.
constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();

// A hero whose talents raise gold by 10 %, experience by 20 % and soul by 50 %.
class FakeHero final : public OfflineBonusHero {
  public:
    std::int32_t level = 25;
    float grow = 2;
    std::int32_t gold = 0, exp = 0, soul = 0;

    std::int32_t Level() const override { return level; }
    // Only "tl-grow" follows the settable field, which the overflow test raises; every other key
    // reads 4.
    float TalentValue(const std::string& key) const override { return key == "tl-grow" ? grow : 4; }
    std::int32_t GoldWithOfflineBuff(std::int32_t x) const override {
        // Integer division drops the fraction: 105 becomes 115 and 9 stays 9. SaturatingAdd keeps
        // a huge x from wrapping.
        return SaturatingAdd(x, x / 10);
    }
    std::int32_t ExpWithOfflineBuff(std::int32_t x) const override {
        return SaturatingAdd(x, x / 5);
    }
    std::int32_t SoulWithBuff(std::int32_t x) const override { return SaturatingAdd(x, x / 2); }
    // Each grant goes through the same function as its query, so a test can compare what the hero
    // received with what the manager reports.
    void AddGoldWithOfflineBuff(std::int32_t x) override { gold += GoldWithOfflineBuff(x); }
    void AddExpWithOfflineBuff(std::int32_t x) override { exp += ExpWithOfflineBuff(x); }
    void AddSoulWithBuff(std::int32_t x, const std::string&) override { soul += SoulWithBuff(x); }
};

// Fixture that replaces the links with fakes: the hero is a member, shown ads are recorded by
// placement, and the ad handler is kept for the test to call. Because the clock stands still, the
// time away is exactly what Away wrote.
class OfflineBonusTest : public testing::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        InitModal();
        OfflineBonusPopup::RegisterTemplates();
        OfflineBonusLinks::hero = [this]() -> OfflineBonusHero* { return &hero; };
        OfflineBonusLinks::showAd = [this](const std::string& p) { shownAds.push_back(p); };
        // The handler is stored and not run, so a test decides which placement finishes, when and
        // how many times.
        OfflineBonusLinks::listenAds = [this](const engine::Object*,
                                              std::function<void(const std::string&)> h) {
            adFinished = std::move(h);
        };
        TrustedClock::Install([] { return engine::DateTime(2026, 3, 1, 9, 0, 0); },
                              [] { return true; });
        GameManager::IsGameStarted = true;
        Frames(1);
    }
    // The player was away for `seconds` before this start.
    static void Away(double seconds) {
        // Start and quit are both set from the same reading. Away(300) gives a start at 09:00:00
        // and a quit at 08:55:00.
        const engine::DateTime now = TrustedClock::UtcNow();
        GeneralSaveStore::SetGameStartTime(now);
        GeneralSaveStore::SetGameQuitTime(now.AddSeconds(-seconds));
    }
    static OfflineBonusPopup* Window() {
        // Inactive popups are passed over, so null means no window is showing, even if a hidden
        // one still exists.
        for (auto* w : engine::FindObjectsOfType<OfflineBonusPopup>())
            if (w->gameObject()->activeInHierarchy()) return w;
        return nullptr;
    }

    FakeHero hero;
    std::vector<std::string> shownAds;
    std::function<void(const std::string&)> adFinished;
};

TEST(OfflineBonusSeeds, FollowTheirCurvesWhereTheyJoin) {
    struct Case {
        // The pairs 130 / 130.1 and 210 / 210.01 sit on both sides of a join, so a bound moved to
        // the wrong side shows up as a wrong seed.
        float x, e;
    } cases[] = {{100, 10},       {130, 10},     {130.1f, 0.8025f},
                 {174.3f, 9.98f}, {210, 21.35f}, {210.01f, 23.46f}};
    for (const Case& c : cases)
        EXPECT_NEAR(OfflineBonus::ExpSeed(c.x), c.e, 0.01f * std::max(1.0f, c.e)) << c.x;
    // The square root of 10 over 11 is about 0.287, plus 2.5 is 2.787, so the seed is about 3.587.
    EXPECT_NEAR(OfflineBonus::GoldSeed(10), 10 / (std::sqrt(10.0f) / 11 + 2.5f), 1e-4f);
}

TEST_F(OfflineBonusTest, IsDueAfterFiveMinutesAwayUnlessSomethingHoldsItBack) {
    bool busy = false;
    OfflineBonusLinks::busy = [&busy] { return busy; };
    struct Case {
        const char* name;
        double seconds;
        std::function<void()> before;
        bool due;
    } cases[] = {
        {"299 s away", 299, [] {}, false},
        {"300 s away", 300, [] {}, true},
        {"a new game", 3600, [] { GameManager::IsNewGame = true; }, false},
        {"a purchase or an ad on screen", 3600, [&busy] { busy = true; }, false},
        {"no hero", 3600, [] { OfflineBonusLinks::hero.Reset(); }, false},
    };
    // The hour-long cases are long enough to be due, so only their one blocker can explain a
    // false. Each blocker is undone after its check, or it would hold back the next case too.
    for (const Case& c : cases) {
        Away(c.seconds);
        c.before();
        EXPECT_EQ(OfflineBonusManager::Calculate(), c.due) << c.name;
        GameManager::IsNewGame = false;
        busy = false;
        OfflineBonusLinks::hero = [this]() -> OfflineBonusHero* { return &hero; };
    }
}

TEST_F(OfflineBonusTest, FiveMinutesAwayTellsStoryThirteenOrFourteen) {
    // The story is drawn at random, so one pass could miss a wrong one; fifty draws make that
    // unlikely.
    for (int i = 0; i < 50; ++i) {
        Away(300);
        ASSERT_TRUE(OfflineBonusManager::Calculate());
        const OfflineBonusAmounts& a = OfflineBonusManager::Amounts();
        EXPECT_NEAR(a.hours, 300.0f / 3600, 1e-6f);
        EXPECT_TRUE(a.story == 13 || a.story == 14) << a.story;
        EXPECT_GE(a.goldDelta, 1);
        EXPECT_GE(a.expDelta, 1);
        EXPECT_EQ(a.extraSoul, 0);
    }
}

TEST_F(OfflineBonusTest, AmountsPastTheThirtyTwoBitRangeStopAtTheTop) {
    // A huge talent value together with both pack bonuses pushes the amounts beyond what 32 bits
    // hold.
    hero.grow = 1e6f;
    OfflineBonusLinks::packOfflineExp = [] { return 100; };
    OfflineBonusLinks::packOfflineGold = [] { return 100; };
    // Nine hours away are expected to count as 8, so this also covers the cap on hours.
    Away(9 * 3600);
    ASSERT_TRUE(OfflineBonusManager::Calculate());
    const OfflineBonusAmounts& a = OfflineBonusManager::Amounts();
    EXPECT_EQ(a.hours, 8);
    EXPECT_EQ(a.expDelta, kTop);
    EXPECT_EQ(a.goldDelta, kTop);
    // The talent buff comes on top of an amount already at the limit. A sum that wrapped would
    // turn negative and fail here.
    EXPECT_GE(OfflineBonusManager::getGold(), a.goldDelta);
    EXPECT_GE(OfflineBonusManager::getExp(), a.expDelta);
    EXPECT_FALSE(OfflineBonusManager::GetLimitString().empty());
}

TEST_F(OfflineBonusTest, TheAdDoublePaysOnceHoweverOftenTheAdFinishes) {
    Away(2 * 3600);
    OfflineBonusManager::TryObtainOfflineBonus();
    Frames(1);
    OfflineBonusPopup* w = Window();
    ASSERT_NE(w, nullptr);
    // The fake only has a handler once something has subscribed through listenAds.
    ASSERT_TRUE(adFinished);
    // The plain bonus is already in the hero's totals, so these are the single amounts that the
    // doubled totals are measured against.
    const std::int32_t gold = hero.gold, exp = hero.exp;
    ASSERT_GT(gold, 0);
    EXPECT_EQ(gold, OfflineBonusManager::getGold());
    EXPECT_EQ(exp, OfflineBonusManager::getExp());

    w->OnAdsClick();
    EXPECT_EQ(shownAds, std::vector<std::string>{"doubleoffline"});
    // The finish of another placement must pay nothing.
    adFinished("wishtree");
    EXPECT_EQ(hero.gold, gold);
    // The first finish adds the second share. The repeat and the direct ObtainAdBonus call must
    // add nothing, which leaves exactly twice the plain amounts.
    adFinished("doubleoffline");
    adFinished("doubleoffline");
    EXPECT_FALSE(OfflineBonusManager::ObtainAdBonus());
    EXPECT_EQ(hero.gold, 2 * gold);
    EXPECT_EQ(hero.exp, 2 * exp);
    EXPECT_TRUE(w->isDoubled);
    EXPECT_TRUE(w->goldBonusArea->activeSelf());
    EXPECT_FALSE(w->adsButton->gameObject()->activeSelf());
}

TEST_F(OfflineBonusTest, EveryCloseOfTheWindowLetsTheNextReturnPay) {
    struct Case {
        const char* name;
        std::function<void(OfflineBonusPopup*)> close;
    } cases[] = {
        {"OK", [](OfflineBonusPopup* w) { w->OnOkClick(); }},
        {"hidden by the modal layer", [](OfflineBonusPopup* w) { Modal::Close(w); }},
        {"destroyed", [](OfflineBonusPopup* w) { engine::Destroy(w->gameObject()); }},
    };
    for (const Case& c : cases) {
        Away(3600);
        OfflineBonusManager::TryObtainOfflineBonus();
        Frames(1);
        OfflineBonusPopup* w = Window();
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_TRUE(OfflineBonusManager::isWindowPopupNow()) << c.name;
        // A fresh hour away is set while the window is open, so the refusal comes from the open
        // window and not from too short an absence. The same hour must be due after the close.
        Away(3600);
        EXPECT_FALSE(OfflineBonusManager::Calculate()) << c.name << ": blocked while open";
        c.close(w);
        Frames(1);
        EXPECT_FALSE(OfflineBonusManager::isWindowPopupNow()) << c.name;
        EXPECT_TRUE(OfflineBonusManager::Calculate()) << c.name;
    }
}

TEST_F(OfflineBonusTest, TheSoulShownIsTheSoulGranted) {
    // Eight hours away until the draw tells the one story that pays soul.
    bool found = false;
    // The limit of 2000 draws makes the test fail rather than loop forever if story 9 never comes
    // up.
    for (int i = 0; i < 2000 && !found; ++i) {
        Away(8 * 3600);
        ASSERT_TRUE(OfflineBonusManager::Calculate());
        found = OfflineBonusManager::Amounts().story == 9;
    }
    ASSERT_TRUE(found);
    const std::int32_t extra = OfflineBonusManager::Amounts().extraSoul;
    // With 1 the buff adds 1 / 2 = 0 and a missing buff would go unnoticed; from 2 on, buffed and
    // raw differ (2 becomes 3).
    ASSERT_GT(extra, 1);
    OfflineBonusManager::ObtainNonAdBonus();
    EXPECT_EQ(hero.soul, OfflineBonusManager::getSoul());
    EXPECT_EQ(hero.soul, hero.SoulWithBuff(extra));
}

}  // namespace
}  // namespace ashvale
