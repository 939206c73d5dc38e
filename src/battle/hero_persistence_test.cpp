/*
 * Saves a hero, loads the file into a different hero and compares the two, then repeats this with
 * damaged, retired and missing values. The heroes come from two builders: Played sets many values
 * by hand and is what gets saved, while Fresh has only its talents initialised and is what gets
 * loaded into, so a played value seen after Load has come from the file. GoogleTest builds a new
 * fixture object for each test, so the shared file member starts empty every time. The repair
 * cases run as one parameterised test: it saves a complete hero, lets the case overwrite a single
 * key, loads, and expects that key alone to be reported.
 */
#include "battle/hero_persistence.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/hero_model.h"
#include "battle/testing/hero_fixture.h"

namespace ashvale {
namespace {

using engine::SaveFile;
using engine::SaveJson;
using P = HeroPersistence;
using IntList = std::vector<std::int32_t>;

class HeroPersistenceTest : public testing::HeroFixture {
  protected:
    // Talents are initialised before the model is handed out, so a hero about to be loaded into
    // and one about to be played on start from the same state. It is also the base of Played.
    HeroModel Fresh() {
        HeroModel h{&talentTable};
        h.talents.InitializeTalents();
        return h;
    }
    // A played hero: levels, rates, talents, skills, balances and equipment.
    HeroModel Played() {
        // Starts from Fresh and then changes values one by one. The numbers differ from each other
        // on purpose of the comparison: with gold 12345, crystal 77, soul 900 and leaf 4, a
        // balance read from another balance's key shows up as a wrong number.
        HeroModel h = Fresh();
        h.NewGame(2);
        h.talents.SetLevel("tl-basic-str", 4);
        h.talents.SetLevel("tl-gold", 2);
        h.experience.Level = 23;
        h.experience.Exp = 17;
        h.stats.strRate = 1.3f;
        h.stats.dexRate = 0.8f;
        h.stats.SkillPower = 40;
        h.skills.Master("soul-atk");
        h.skills.Master("crt-n-1");
        h.skills.ConflictSkill("mee2", true);
        h.isAutoSkillBall2 = false;
        h.wallet.SetGold(12345);
        h.wallet.SetCrystal(77);
        h.wallet.SetSoul(900);
        h.wallet.SetLeaf(4);
        h.wallet.WatchAdLeafTimes = 2;
        // Taken relative to the fixture's clock, so the test compares it with the saved hero's
        // value and not with a fixed time.
        h.wallet.NextLeafTime = trustedNow.AddMinutes(12);
        // One slot is set in each of two arrays, at different positions, so that an array loaded
        // into the wrong member or shifted by an index does not compare equal.
        h.stats.WeaponEffectValues[4] = 25;
        h.stats.AccessoryEffectValues[16] = 300;
        return h;
    }
    SaveFile file = SaveFile::CreateEmpty("hero.es3");
};

// The round trip must be silent as well as exact: a valid save that reports a repaired key or a
// conversion fails here even if the values match.
TEST_F(HeroPersistenceTest, SaveAndLoadGiveTheSameStatsAndWallet) {
    const HeroModel saved = Played();
    P::Save(saved, file, {"mee1", "mee2"});
    HeroModel loaded = Fresh();
    const auto result = P::Load(loaded, file);
    EXPECT_TRUE(result.repairedKeys.empty());
    EXPECT_FALSE(result.converted);

    // Both sheets are asked for with the same argument, so a difference between them can only come
    // from the state that was loaded.
    const StatSheet a = saved.Sheet(500), b = loaded.Sheet(500);
    EXPECT_EQ(std::vector<std::int32_t>({a.Str, a.Atk, a.Crt, a.MaxHp, a.Power}),
              std::vector<std::int32_t>({b.Str, b.Atk, b.Crt, b.MaxHp, b.Power}));
    EXPECT_EQ(loaded.wallet.Gold(), 12345);
    EXPECT_EQ(loaded.wallet.Crystal(), 77);
    EXPECT_EQ(loaded.wallet.Soul(), 900);
    EXPECT_EQ(loaded.wallet.Leaf(), 4);
    // Compared with the saved hero and not with a literal, because Played never sets this balance
    // itself.
    EXPECT_EQ(loaded.wallet.Skp(), saved.wallet.Skp());
    EXPECT_EQ(loaded.wallet.WatchAdLeafTimes, 2);
    EXPECT_EQ(loaded.wallet.NextLeafTime, saved.wallet.NextLeafTime);
    EXPECT_EQ(loaded.experience.Exp, 17);
    EXPECT_EQ(loaded.talents.Levels(), saved.talents.Levels());
    EXPECT_TRUE(loaded.skills.Has(StatNode::SoulAtk));
    EXPECT_TRUE(loaded.skills.IsSkillConflicted("mee2"));
    // Played switches off this flag and leaves the Mee1 one alone, so this line and the next
    // together catch a flag read from the other's key.
    EXPECT_FALSE(loaded.isAutoSkillBall2);
    EXPECT_TRUE(loaded.isAutoSkillMee1);
    EXPECT_EQ(loaded.stats.AccessoryEffectValues, saved.stats.AccessoryEffectValues);
    // The type names stored beside the values are part of the format too; the repair cases below
    // pass the same two names to SetRaw.
    EXPECT_EQ(file.TypeOf(P::kWeaponValue), "List<int>");
    EXPECT_EQ(file.TypeOf(P::kMasteredTalents), "Dictionary<string,int>");
}

// The set of unlocked skills is empty here, yet its key is still expected: an empty collection is
// written, not left out.
TEST_F(HeroPersistenceTest, KeysAreWrittenInTheirFixedOrder) {
    P::Save(Played(), file, {});
    const std::vector<std::string> expected{P::kStrRate,
                                            P::kComRate,
                                            P::kDexRate,
                                            P::kIntRate,
                                            P::kLv,
                                            P::kSkp,
                                            P::kExp,
                                            P::kAutoMee1,
                                            P::kAutoMee2,
                                            P::kAutoBall1,
                                            P::kAutoBall2,
                                            P::kGold,
                                            P::kCrystal,
                                            P::kLeaf,
                                            P::kSoul,
                                            P::kNextLeafTime,
                                            P::kAdLeafResetTime,
                                            P::kAdLeafTimes,
                                            P::kMasteredSkills,
                                            P::kConflictedSkills,
                                            P::kUnlockedSkills,
                                            P::kMasteredTalents,
                                            P::kSkillPower,
                                            P::kWeaponValue,
                                            P::kArmorValue,
                                            P::kAccessoryValue};
    // Comparing vectors checks length and position together, so a key that is added, dropped or
    // moved fails the test. A new key has to be entered in the list above at the place where Save
    // writes it.
    EXPECT_EQ(file.GetKeys(), expected);
}

// One damaged value and what must come of it. The key serves twice: it is the one `write` is meant
// to damage and the only one the report may name. `name` becomes part of the test's name, so it
// has to be unique and made of letters and digits.
struct RepairCase {
    const char* name;
    const char* key;
    std::function<void(SaveFile&)> write;
    std::function<void(const HeroModel&)> check;
};

// Adds the parameter to the existing fixture, so the cases reuse Played, Fresh and file while the
// plain tests on the base class stay without a parameter.
class HeroPersistenceRepair : public HeroPersistenceTest,
                              public ::testing::WithParamInterface<RepairCase> {};

// The complete save has to come before the damage. On an empty file the level would be reported as
// well, as the test for missing keys shows, and the list would no longer hold just the case's key.
TEST_P(HeroPersistenceRepair, RepairsWithOneWarningNamingTheKey) {
    const RepairCase& c = GetParam();
    P::Save(Played(), file, {});
    c.write(file);
    HeroModel h = Fresh();
    const auto result = P::Load(h, file);
    // A value with several bad elements still yields a single entry, since the list must equal
    // exactly one key.
    EXPECT_EQ(result.repairedKeys, std::vector<std::string>{c.key});
    // The quotation marks are part of the search text, so the whole key has to appear in the
    // warning and not merely a longer name containing it.
    EXPECT_EQ(CountWarningsContaining("\"" + std::string(c.key) + "\""), 1);
    c.check(h);
    // Gold stands for the keys that were not touched: it must keep 12345 in every case except the
    // one that damages gold itself, where -50 becomes 0.
    EXPECT_EQ(h.wallet.Gold() + 0, std::string(c.key) == P::kGold ? 0 : 12345);
}

// Takes 64-bit values so that a case can write numbers that do not fit the hero's 32-bit fields,
// such as 6000000000.
SaveJson Ints(std::initializer_list<std::int64_t> values) {
    SaveJson j = SaveJson::array();
    for (auto v : values) j.push_back(v);
    return j;
}

// The lower limits differ by key: level 0 is raised to 1, while gold -50, skill power -400 and
// growth rate -2 become 0. A growth rate of 1e9 stops at kMaxRate, 100. Text is not converted even
// if it spells a number: soul saved as "900" loads as 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeroPersistenceRepair,
    ::testing::Values(
        RepairCase{"ShortEffectArray", P::kWeaponValue,
                   [](SaveFile& f) {
                       f.SetRaw(P::kWeaponValue, "List<int>", Ints({1, 2, 3}));
                   },
                   [](const HeroModel& h) {
                       // The braces zero the array, so the three saved numbers are kept and the
                       // rest must be padded with 0.
                       HeroEffectArray want{};
                       want[0] = 1, want[1] = 2, want[2] = 3;
                       EXPECT_EQ(h.stats.WeaponEffectValues, want);
                   }},
        RepairCase{"LongEffectArrayWithBadValues", P::kArmorValue,
                   [](SaveFile& f) {
                       // Builds 44 elements: three numbers, a text and forty ones. The second
                       // number is above the 32-bit maximum and is cut to 2147483647; the third is
                       // negative and becomes 0.
                       SaveJson j = Ints({5, 6000000000, -7000000000});
                       j.push_back("x");
                       for (int i = 0; i < 40; ++i) j.push_back(1);
                       f.SetRaw(P::kArmorValue, "List<int>", j);
                   },
                   [](const HeroModel& h) {
                       EXPECT_EQ(h.stats.ArmorEffectValues[0], 5);
                       EXPECT_EQ(h.stats.ArmorEffectValues[1], 2147483647);
                       EXPECT_EQ(h.stats.ArmorEffectValues[2], 0);
                       // The text becomes 0 in its own place. Were it skipped, the ones would move
                       // up and this element would be 1.
                       EXPECT_EQ(h.stats.ArmorEffectValues[3], 0);
                       EXPECT_EQ(h.stats.ArmorEffectValues[28], 1);
                   }},
        RepairCase{"NegativeEffectValue", P::kWeaponValue,
                   [](SaveFile& f) {
                       // The length is taken from the array type, so the negative element is the
                       // only thing wrong with the value.
                       IntList values(HeroEffectArray{}.size(), 2);
                       values[4] = -30;
                       f.Save(P::kWeaponValue, values);
                   },
                   [](const HeroModel& h) {
                       EXPECT_EQ(h.stats.WeaponEffectValues[3], 2);
                       EXPECT_EQ(h.stats.WeaponEffectValues[4], 0);
                   }},
        RepairCase{"NegativeSkillPower", P::kSkillPower,
                   [](SaveFile& f) { f.Save(P::kSkillPower, -400); },
                   [](const HeroModel& h) { EXPECT_EQ(h.stats.SkillPower, 0); }},
        RepairCase{"EffectArrayOfAnotherType", P::kAccessoryValue,
                   [](SaveFile& f) { f.Save(P::kAccessoryValue, std::string("lots")); },
                   [](const HeroModel& h) {
                       EXPECT_EQ(h.stats.AccessoryEffectValues, HeroEffectArray{});
                   }},
        RepairCase{"NegativeGold", P::kGold, [](SaveFile& f) { f.Save(P::kGold, -50); },
                   [](const HeroModel& h) { EXPECT_EQ(h.wallet.Gold(), 0); }},
        RepairCase{"SoulOfAnotherType", P::kSoul,
                   [](SaveFile& f) { f.Save(P::kSoul, std::string("900")); },
                   [](const HeroModel& h) { EXPECT_EQ(h.wallet.Soul(), 0); }},
        RepairCase{"LevelZero", P::kLv, [](SaveFile& f) { f.Save(P::kLv, 0); },
                   [](const HeroModel& h) { EXPECT_EQ(h.experience.Level, 1); }},
        RepairCase{"HugeGrowthRate", P::kStrRate, [](SaveFile& f) { f.Save(P::kStrRate, 1e9f); },
                   [](const HeroModel& h) { EXPECT_EQ(h.stats.strRate, P::kMaxRate); }},
        RepairCase{"NegativeGrowthRate", P::kDexRate,
                   [](SaveFile& f) { f.Save(P::kDexRate, -2.0f); },
                   [](const HeroModel& h) { EXPECT_EQ(h.stats.dexRate, 0.0f); }},
        RepairCase{"AdLeavesOutOfRange", P::kAdLeafTimes,
                   [](SaveFile& f) { f.Save(P::kAdLeafTimes, -4); },
                   [](const HeroModel& h) { EXPECT_EQ(h.wallet.WatchAdLeafTimes, 0); }},
        RepairCase{"TalentLevelsOutOfRange", P::kMasteredTalents,
                   [](SaveFile& f) {
                       f.SetRaw(P::kMasteredTalents, "Dictionary<string,int>",
                                SaveJson::parse(R"([["tl-gold", 999], ["tl-exp", -3],
                                                    ["tl-unknown", 4]])"));
                   },
                   [](const HeroModel& h) {
                       // A known talent is held to its range, 999 down to 50 and -3 up to 0, while
                       // the unknown one keeps its 4.
                       EXPECT_EQ(h.talents.GetTalentLv("tl-gold"), 50);
                       EXPECT_EQ(h.talents.GetTalentLv("tl-exp"), 0);
                       EXPECT_EQ(h.talents.GetTalentLv("tl-unknown"), 4);
                   }},
        RepairCase{"MalformedTalentEntries", P::kMasteredTalents,
                   [](SaveFile& f) {
                       // Mixes one good pair with a key that is no string, a pair without a level,
                       // a level that is text and a level too large for 32 bits. The good pair
                       // must survive its neighbours: gold loads as 3, not the 2 that Played
                       // saved.
                       f.SetRaw(P::kMasteredTalents, "Dictionary<string,int>",
                                SaveJson::parse(R"([["tl-gold", 3], [7, 1], ["tl-exp"],
                                                    ["tl-soul", "x"], ["tl-crystal", 1e12]])"));
                   },
                   [](const HeroModel& h) {
                       EXPECT_EQ(h.talents.GetTalentLv("tl-gold"), 3);
                       EXPECT_EQ(h.talents.GetTalentLv("tl-soul"), 0);
                   }},
        RepairCase{"MasteredSkillsOfAnotherType", P::kMasteredSkills,
                   [](SaveFile& f) { f.Save(P::kMasteredSkills, 3); },
                   [](const HeroModel& h) { EXPECT_EQ(h.skills.Mastered().Size(), 0u); }}),
    [](const ::testing::TestParamInfo<RepairCase>& info) { return info.param.name; });

TEST_F(HeroPersistenceTest, RetiredTalentBecomesSoulAndUnknownTalentsStay) {
    HeroModel saved = Played();
    saved.talents.SetLevel("tl-reborn", 3);
    saved.talents.SetLevel("tl-future", 2);
    P::Save(saved, file, {});
    HeroModel h = Fresh();
    const auto result = P::Load(h, file);
    EXPECT_TRUE(result.converted);
    // The amount is flat: the retired talent was saved at level 3 and still gives 2000 once, not
    // once per level.
    EXPECT_EQ(h.wallet.Soul(), 900 + 2000);
    EXPECT_FALSE(h.talents.IsTalentUnlocked("tl-reborn"));
    EXPECT_EQ(h.talents.GetTalentLv("tl-future"), 2);

    // Once written back, loading again converts nothing.
    P::SaveConverted(h, file);
    // Loads the rewritten file into another new hero, since reusing the converted one would not
    // show what the file holds. Soul stays at 2900 and does not grow to 4900.
    HeroModel again = Fresh();
    EXPECT_FALSE(P::Load(again, file).converted);
    EXPECT_EQ(again.wallet.Soul(), 2900);
}

// Nothing is saved first, so every key is missing. Absence alone is not reported as a repair: the
// level is the only key listed.
TEST_F(HeroPersistenceTest, MissingKeysKeepTheLoadDefaults) {
    HeroModel h = Fresh();
    h.stats.ArmorEffectValues[3] = 9;
    const auto result = P::Load(h, file);
    EXPECT_EQ(h.stats.ArmorEffectValues[3], 9);  // the current array stays
    EXPECT_EQ(h.stats.strRate, 0.0f);
    EXPECT_EQ(h.experience.Level, 1);  // repaired: a hero has a level
    EXPECT_EQ(result.repairedKeys, std::vector<std::string>{P::kLv});
}

}  // namespace
}  // namespace ashvale
