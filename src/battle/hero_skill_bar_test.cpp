// The skill buttons' cool-down display and the descriptions built from the hero's stats and
// mastered sub-skills, in the game's English texts.
#include "battle/hero_skill_bar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "battle/hero_model.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/shell/testing/shell_fixture.h"

namespace ashvale {
namespace {
using Bar = HeroSkillBar;

struct ShowCase {
    const char* name;
    bool ready;
    float remained, share;
    bool autoOn;
    bool mask;
    float fill;
    bool text, banned;
    const char* seconds;
};

class SkillButtonShow : public ::testing::TestWithParam<ShowCase> {};

TEST_P(SkillButtonShow, MaskAndText) {
    const auto& c = GetParam();
    const auto d = Bar::Show(c.ready, c.remained, c.share, c.autoOn);
    EXPECT_EQ(d.maskShown, c.mask);
    EXPECT_FLOAT_EQ(d.maskFill, c.fill);
    EXPECT_EQ(d.textShown, c.text);
    EXPECT_EQ(d.banned, c.banned);
    EXPECT_EQ(d.seconds, c.seconds);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SkillButtonShow,
    ::testing::Values(
        ShowCase{"Ready", true, 0, 0, true, false, 0, false, false, ""},
        ShowCase{"CoolingDown", false, 1.26f, 0.4f, true, true, 0.4f, true, false, "1.3s"},
        // Not learned yet: never ready, no cool-down running, so a full mask and no seconds.
        ShowCase{"WaitsForSomethingElse", false, 0, 0, true, true, 1, false, false, ""},
        // Switched off: the banned text even while the cool-down runs.
        ShowCase{"BannedWhileCoolingDown", false, 2, 0.5f, false, true, 0.5f, true, true, "2.0s"},
        ShowCase{"BannedWhenReady", true, 0, 0, false, false, 0, true, true, ""},
        // One decimal rounded from the float's exact value, halves to even: 0.25 is exact,
        // 0.95f lies just under 0.95 and 0.05f just over 0.05.
        ShowCase{"HalfRoundsToEven", false, 0.25f, 0.1f, true, true, 0.1f, true, false, "0.2s"},
        ShowCase{"JustUnderAHalf", false, 0.95f, 0.1f, true, true, 0.1f, true, false, "0.9s"},
        ShowCase{"JustOverAHalf", false, 0.05f, 0.1f, true, true, 0.1f, true, false, "0.1s"},
        ShowCase{"LongCoolDown", false, 123.96f, 1, true, true, 1, true, false, "124.0s"}),
    [](const auto& info) { return std::string(info.param.name); });

// The count-down writes what printf's "%.1f" writes, for every float a cool-down can hold:
// ties (multiples of 0.25), their neighbours, and a sweep over ten minutes.
TEST(HeroSkillBarTest, SecondsWriteWhatPrintfWrites) {
    std::vector<float> values{0.0f, -0.0f, -0.04f, -1.25f, 1e9f, 3e12f};
    for (int k = 0; k <= 600000; ++k) values.push_back(static_cast<float>(k) / 1000);
    for (int k = 0; k <= 2400; ++k) {
        const float tie = static_cast<float>(k) / 4;
        values.insert(values.end(), {tie, std::nextafter(tie, 0.0f), std::nextafter(tie, 1e6f)});
    }
    for (float v : values) {
        char want[64];
        std::snprintf(want, sizeof want, "%.1fs", static_cast<double>(v));
        ASSERT_EQ(Bar::SecondsText(v), want) << "for " << v;
    }
}

TEST(HeroSkillBarTest, DescriptionCoolDownNeverGoesBelowHalfASecond) {
    EXPECT_FLOAT_EQ(Bar::DescriptionCoolDown(1.5f, 20), 0.5f);
    EXPECT_FLOAT_EQ(Bar::DescriptionCoolDown(4.0f, 5), 3.5f);
    EXPECT_FLOAT_EQ(Bar::DescriptionCoolDown(4.5f, 0), 4.5f);
}

TEST(HeroSkillBarTest, TheSwitchSetsOnlyItsOwnFlag) {
    HeroModel hero;
    hero.isAutoSkillMee1 = hero.isAutoSkillMee2 = hero.isAutoSkillBall1 = hero.isAutoSkillBall2 =
        true;
    Bar::SetAutoFlag(hero, "Magic Bullet Asl 2", false);
    EXPECT_FALSE(hero.isAutoSkillBall2);
    EXPECT_TRUE(hero.isAutoSkillBall1 && hero.isAutoSkillMee1 && hero.isAutoSkillMee2);
    Bar::SetAutoFlag(hero, "Tap Attack", false);
    EXPECT_TRUE(hero.isAutoSkillBall1 && hero.isAutoSkillMee1 && hero.isAutoSkillMee2);
}

class SkillDescriptionTest : public testing::ShellFixture {
  protected:
    std::string Describe(const std::string& name) {
        return Bar::BuildDescription(name, stats, &mastered, [](const void* m, std::string_view k) {
            return static_cast<const std::set<std::string, std::less<>>*>(m)->contains(k);
        });
    }
    static int Lines(const std::string& text) {
        return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    }
    Bar::Stats stats{
        .atk = 120, .mag = 80, .com = 30, .intel = 40, .str = 50, .level = 12, .cdRed = 5};
    std::set<std::string, std::less<>> mastered{"mee1"};
};

TEST_F(SkillDescriptionTest, FirstMeleeShowsItsCoolDownDamageAndMasteredLines) {
    const std::string base = Describe("Melee Attack Asl");
    EXPECT_EQ(Lines(base), 2) << base;  // the template's two lines, nothing mastered
    EXPECT_NE(base.find("Cooldown: 1s"), std::string::npos) << base;  // 1.5 - 5 / 10
    EXPECT_NE(base.find("120"), std::string::npos) << base;
    mastered.insert({"mee1-mag-1", "mee1-mag-3", "mee1-week-1"});
    const std::string more = Describe("Melee Attack Asl");
    // 80 x (0.2 + 0.35) = 44; level 12 x 3 = 36.
    EXPECT_NE(more.find("Extra magic damage: 44"), std::string::npos) << more;
    EXPECT_NE(more.find("Extra damage from level: 36"), std::string::npos) << more;
    EXPECT_EQ(Lines(more), 4);
    stats.cdRed = 20;
    EXPECT_NE(Describe("Melee Attack Asl").find("Cooldown: 0.5s"), std::string::npos);
}

TEST_F(SkillDescriptionTest, MasteringOnlyLowNodesAddsOneLineToTheSecondMelee) {
    const int before = Lines(Describe("Melee Attack Asl 2"));
    mastered.insert({"mee2-low-1", "mee2-low-2"});
    const std::string text = Describe("Melee Attack Asl 2");
    EXPECT_EQ(Lines(text), before + 1);
    // 30 x (1 + 0.7) = 51
    EXPECT_NE(text.find("Extra damage from Constitution: 51"), std::string::npos) << text;
}

TEST_F(SkillDescriptionTest, MagicBulletsWithTheirMasteredForms) {
    mastered.insert({"ball1", "ball1-up-1", "ball1-2d-1"});
    const std::string ball1 = Describe("Magic Bullet Asl");
    // 80 x (1.9 + 0.3) = 176; twin: 80 x 0.4 = 32 and 120 x 1.5 = 180.
    EXPECT_NE(ball1.find("176"), std::string::npos) << ball1;
    EXPECT_NE(ball1.find("Twin damage (magic): 32"), std::string::npos) << ball1;
    EXPECT_NE(ball1.find("Twin damage (physical): 180"), std::string::npos) << ball1;
    mastered.insert({"ball2", "ball2-up-1", "ball2-up-2", "ball2-crt-1"});
    const std::string ball2 = Describe("Magic Bullet Asl 2");
    // 80 x (1.8 + 0.6) = 192; 40 x (0.5 + 0.5) = 40.
    EXPECT_NE(ball2.find("192"), std::string::npos) << ball2;
    EXPECT_NE(ball2.find("Critical up: 8"), std::string::npos) << ball2;
}

// A skill not learned yet shows its cool-down and says so, with no value left blank, in every
// served language.
TEST_F(SkillDescriptionTest, ASkillNotLearnedYetLeavesNoPlaceholder) {
    mastered.clear();
    for (std::string_view language : LocalizationManager::ServedLanguages) {
        LocalizationManager::Instance()->ChangeLanguage(language);
        for (const char* name : {"Melee Attack Asl 2", "Magic Bullet Asl", "Magic Bullet Asl 2"}) {
            SCOPED_TRACE(std::string(language) + " " + name);
            const std::string text = Describe(name);
            EXPECT_EQ(text.find('{'), std::string::npos) << text;
            EXPECT_EQ(Lines(text), 2) << text;
        }
    }
}

TEST_F(SkillDescriptionTest, AnUnknownNameGivesNoText) {
    EXPECT_EQ(Describe("Tap Attack"), "");
    EXPECT_FALSE(Errors().empty());
}

}  // namespace
}  // namespace ashvale
