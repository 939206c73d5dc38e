// Click skills: values by effect levels and hero level, the lines and their thresholds, the
// level-up and its storage, the repair of stored levels and the texts of the values.
#include "skills/click_skill.h"

#include <gtest/gtest.h>

#include "engine/log_base.h"
#include "foundation/save/save_manager.h"
#include "skills/testing/click_fixture.h"

namespace ashvale {
namespace {
using testing::ClickRow;
using T = ClickEffectType;

class ClickSkillTest : public testing::ClickFixture {
  protected:
    static int Warnings(const std::string& text) { return CountWarningsContaining(text); }
    // Writes the best power straight into the save under the hero's key, so a case can set any
    // power without a battle.
    static void SetPower(std::int32_t power) {
        SaveManager::data().Save(Hero::kHighestPowerKey, power);
    }
};

TEST_F(ClickSkillTest, AFreshSaveHasTheDefaultLevelsAndOnlyLineZeroOpen) {
    Publish();
    ClickSkillController::Init();
    const auto& rows = TableRegistry::Current().ClickDataArray();
    const auto& models = ClickSkillController::CurrentClickSkills();
    // An assertion rather than an expectation, because the loop below indexes models by the row
    // count.
    ASSERT_EQ(models.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(models[i]->Key(), rows[i].Key());  // table order
        EXPECT_EQ(models[i]->Lv, rows[i].DefaultLv()) << rows[i].Key();
        // Null here would mean that a published row names a type the parser does not know.
        EXPECT_NE(models[i]->EfType, T::Null) << rows[i].Key();
    }
    EXPECT_EQ(ClickSkillController::GetHighestUnlockRank(), 0);
    EXPECT_TRUE(ClickSkillController::GetRankUnlock(0));
    // The paid line has a flag of its own, which Init leaves closed.
    EXPECT_FALSE(ClickSkillController::GetRankUnlock(-1));
    for (int line = 1; line <= 10; ++line) EXPECT_FALSE(ClickSkillController::GetRankUnlock(line));
    // Reads the literal key, so a change to the key format that would lose stored flags fails
    // here.
    EXPECT_TRUE(SaveManager::data().Load<bool>("Click_Level_0_IsUnlocked"));
}

TEST_F(ClickSkillTest, TheHighestLineAndTheNextUnlockFollowTheLinesInARow) {
    Publish();
    // Without a hero HighestPower answers 0 whatever the save holds, and the cases with a higher
    // power would fail.
    StartHero();
    struct Case {
        std::vector<int> open;
        std::int32_t power;
        int highest;
        bool canUnlock;
    };
    const Case cases[] = {
        {{}, 0, -1, false},          // line 0's threshold 0 is not below a power of 0
        {{}, 1, -1, true},           // ... but below 1
        {{0}, 400, 0, false},        // line 1 needs more than 400
        {{0}, 401, 0, true},         // 401 is enough
        {{0, 1, 3}, 700, 1, false},  // line 2 is the first closed one: 700 against 700
        {{0, 1, 3}, 701, 1, true},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1000000, 10, false},  // nothing left to open
    };
    for (const Case& c : cases) {
        // The cases share one save, so each first closes the lines left open by the one before,
        // the paid line included.
        for (int line = -1; line <= 10; ++line) ClickSkillController::SetRankUnlock(line, false);
        for (int line : c.open) ClickSkillController::SetRankUnlock(line, true);
        SetPower(c.power);
        EXPECT_EQ(ClickSkillController::GetHighestUnlockRank(), c.highest) << c.power;
        EXPECT_EQ(ClickSkillController::IsAnyRankCanUnlock(), c.canUnlock) << c.power;
    }
    // Only the first closed line may be opened, and only above its threshold.
    for (int line = -1; line <= 10; ++line) ClickSkillController::SetRankUnlock(line, false);
    ClickSkillController::SetRankUnlock(0, true);
    ClickSkillController::SetRankUnlock(1, true);
    SetPower(5000);
    EXPECT_TRUE(ClickSkillController::CanUnlockRank(2));
    EXPECT_FALSE(ClickSkillController::CanUnlockRank(3));
    SetPower(700);
    EXPECT_FALSE(ClickSkillController::CanUnlockRank(2));
}

TEST_F(ClickSkillTest, AValueSumsEffectTimesLevelOfEveryLinePlusTheHeroLevelForAttacks) {
    // ClickRow takes the key, type, effect and line, and optionally the maximum and the default
    // level.
    Publish({ClickRow("a", "Atk", 5, 0), ClickRow("b", "Atk", 2, 7),  // line 7 is closed
             ClickRow("m", "Mag", 4, 0), ClickRow("c", "Crt", 3, 1), ClickRow("n", "Auto", 1, 0)});
    Hero* hero = StartHero();
    hero->model().experience.Level = 20;
    SetLevel("a", 3);
    SetLevel("b", 10);
    // At level 0 the skill adds 4 x 0, which leaves only the hero's part of Mag: 3 x 20 = 60.
    SetLevel("m", 0);
    SetLevel("c", 4);
    // Skill a gives 5 x 3, skill b gives 2 x 10 although its line is closed, and the hero gives 3
    // x 20: 95 together.
    EXPECT_EQ(ClickSkillController::GetClickSkillValue(T::Atk), 15 + 20 + 60);
    EXPECT_EQ(ClickSkillController::GetClickSkillValue(T::Mag), 60);  // the hero level alone
    EXPECT_EQ(ClickSkillController::GetClickSkillValue(T::Crt), 12);  // no hero level
    EXPECT_EQ(ClickSkillController::GetClickSkillValue(T::Auto), 0);
    EXPECT_EQ(ClickSkillController::GetClickSkillValue(T::Double), 0);  // no skill of the type
    // A value is read anew at every use.
    SetLevel("c", 5);
    // 3 x 5, up from 3 x 4, with no rebuild of the models in between.
    EXPECT_EQ(ClickSkillController::GetClickSkillValue(T::Crt), 15);
}

TEST_F(ClickSkillTest, ALevelUpStoresTheLevelAndStopsAtTheMaximum) {
    Publish({ClickRow("a", "Atk", 5, 0, 10)});
    ClickSkillModel* a = ClickSkillController::Find("a");
    ASSERT_NE(a, nullptr);
    int updates = 0;
    listeners += a->OnStatusUpdate.Connect([&] { ++updates; });

    // Set in memory only, one below the maximum of 10, so the stored 10 checked below can come
    // only from LevelUp.
    a->Lv = 9;
    EXPECT_TRUE(a->LevelUp(1));
    EXPECT_EQ(a->Lv, 10);
    EXPECT_EQ(SaveManager::data().Load<std::int32_t>("a_Lv"), 10);
    EXPECT_EQ(updates, 1);

    EXPECT_FALSE(a->LevelUp(1));  // at the maximum: nothing, and no event
    EXPECT_EQ(a->Lv, 10);
    EXPECT_EQ(updates, 1);
}

TEST_F(ClickSkillTest, StoredLevelsOutOfRangeAreClampedWithOneWarning) {
    struct Case {
        const char* what;
        std::function<void()> store;
        std::int32_t expected;
    };
    // The first two cases are repaired by the clamp in LoadLevel. The text is handled earlier:
    // StoreRead answers the default 2, which is in range, so LoadLevel itself has nothing to
    // repair and the single warning comes from the read.
    const Case cases[] = {
        {"below 0", [] { SaveManager::data().Save("a_Lv", std::int32_t{-3}); }, 0},
        {"above the maximum", [] { SaveManager::data().Save("a_Lv", std::int32_t{99}); }, 10},
        {"of another type", [] { SaveManager::data().Save("a_Lv", std::string("ten")); }, 2},
    };
    // Maximum 10 and default 2 differ from each other and from 0, so each expected level shows
    // which repair took place.
    Publish({ClickRow("a", "Atk", 5, 0, 10, 2)});
    for (const Case& c : cases) {
        // Drops the built models, so the Find below builds them again and loads the level that
        // this case stored.
        ClickSkillController::Reset();
        c.store();
        // Warnings from earlier cases are still counted, so only the difference is compared. The
        // quotes around the key match the way the message prints it.
        const int before = Warnings("\"a_Lv\"");
        ClickSkillModel* a = ClickSkillController::Find("a");
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->Lv, c.expected) << c.what;
        EXPECT_EQ(Warnings("\"a_Lv\""), before + 1) << c.what;
        // The repair is written back: the next start loads it without a warning.
        a->LoadLevel();
        // Loading again reads the store, not the model's old level, so an unchanged level and
        // count show that the repaired value was saved.
        EXPECT_EQ(a->Lv, c.expected) << c.what;
        EXPECT_EQ(Warnings("\"a_Lv\""), before + 1) << c.what;
    }
    // A level in range loads as it is, silently.
    ClickSkillController::Reset();
    // 7 lies between 0 and the maximum of 10 and differs from the default 2, so it can only come
    // from the save.
    SaveManager::data().Save("a_Lv", std::int32_t{7});
    const int before = Warnings("\"a_Lv\"");
    EXPECT_EQ(ClickSkillController::Find("a")->Lv, 7);
    EXPECT_EQ(Warnings("\"a_Lv\""), before);
}

TEST_F(ClickSkillTest, AnUnknownEffectTypeLeavesTheSkillWithoutEffect) {
    // "Fire" is not among the type names, while the second row is valid and has default level 1.
    Publish({ClickRow("odd", "Fire", 5, 0), ClickRow("a", "Atk", 1, 0, 10, 1)});
    ClickSkillModel* odd = ClickSkillController::Find("odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->EfType, T::Null);
    const auto& lines = engine::Log::Recent();
    // Searches all recent messages, since the error need not be the last one logged.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& l) {
        return l.message.find("[ClickSkill](InitialData) Invalid EfType 'Fire'") !=
               std::string::npos;
    }));
    // Effect 1 at level 1, with no hero started to add three per level.
    EXPECT_EQ(ClickSkillController::GetClickSkillValue(T::Atk), 1);
}

TEST_F(ClickSkillTest, ValueTextsNamesAndIconsByType) {
    Publish();
    struct Case {
        T type;
        std::int64_t value;
        const char* text;
        const char* icon;
    };
    // The cases cover the three text forms (plain, per second, percent), the special icon name of
    // Mag, a two-part name put in lower case, and Null, whose value 5 is ignored.
    const Case cases[] = {
        {T::Auto, 3, "3/s", "UI/ClickIcon/auto"},
        {T::Double, 12, "12%", "UI/ClickIcon/double"},
        {T::Crt, 7, "7", "UI/ClickIcon/crt"},
        {T::Mag, 40, "40", "UI/ClickIcon/mag2"},
        {T::CrtDmg, 250, "250%", "UI/ClickIcon/crtdmg"},
        {T::Null, 5, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClickSkillController::GetEfString(c.type, c.value), c.text);
        const std::string name = ClickSkillController::EfTypeIconName(c.type);
        // IconPath would turn an empty name into a bare folder path, so Null is compared as an
        // empty string instead.
        EXPECT_EQ(name.empty() ? std::string() : ClickSkillController::IconPath(name), c.icon);
    }
    EXPECT_EQ(ClickSkillController::GetEfTypeName(T::Atk), Txt("Click_EfType_Atk"));
    EXPECT_EQ(ClickSkillController::GetEfTypeName(T::Null), "");
    EXPECT_EQ(ClickSkillController::GetEfTypeIconSprite(T::Null), nullptr);
    // Needs a sprite that really loads from "UI/ClickIcon/hit", not just a well-formed path.
    EXPECT_NE(ClickSkillController::GetEfTypeIconSprite(T::Hit), nullptr);
    // Caught by hand so that the message can be checked as well as the exception type; 16 is one
    // past Null, the last enumerator.
    try {
        (void)ClickSkillController::GetEfString(static_cast<T>(16), 1);
        ADD_FAILURE() << "no error for a type outside the enumeration";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "efType");
    }
}

TEST_F(ClickSkillTest, TheTapFeatureOpensOnceTheStoryFlagIsSetAndStaysOpen) {
    Publish();
    // This first read finds no flag, and the false must not be remembered or the next check would
    // fail.
    EXPECT_FALSE(ClickSkillController::IsUnlocked());
    SaveManager::data().Save(ClickSkillController::kFeatureKey, true);
    EXPECT_TRUE(ClickSkillController::IsUnlocked());
    // The save now says false, so the true below can come only from the remembered state.
    SaveManager::data().Save(ClickSkillController::kFeatureKey, false);
    EXPECT_TRUE(ClickSkillController::IsUnlocked());
}

}  // namespace
}  // namespace ashvale
