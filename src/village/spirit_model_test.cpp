/*
 * Checks the spirit model through the save store: a record is written under "Spirit/" + key, read
 * back with Load, and then both the model's values and the stored record are compared with what is
 * expected. Stored is the usual way in and leaves Load's result in `loaded`; the creation tests go
 * through Create or CreateBySubBonus and draw from the "Forest-1" drop row instead. Expected
 * numbers rest on the fixture's tables, so a change to a table row there moves results here. Tests
 * of damaged records also count the warnings that name the key.
 */
#include "village/spirit_model.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/log_base.h"
#include "village/equip_item_model.h"
#include "village/spirits_controller.h"
#include "village/testing/village_fixture.h"

namespace ashvale {
namespace {

class SpiritModelTest : public testing::VillageFixture {
  protected:
    // The base SetUp runs first because the added row and Publish build on it. The row gives the
    // line "Atk-S" the formula "Lv*2", which the tests below read as 8 at level 4.
    void SetUp() override {
        VillageFixture::SetUp();
        AddSpiritTables({{"Atk-S", "Lv*2"}});
        Publish();
    }
    // A stored spirit read back, as the collection reads it.
    std::unique_ptr<SpiritModel> Stored(const std::string& key, SpiritRecord r) {
        // Load takes the full key with its prefix. The model is returned even when Load refuses
        // the record, so a test that expects a refusal must look at `loaded`, which holds the
        // result of the latest call only.
        SaveManager::data().Save("Spirit/" + key, r);
        auto m = std::make_unique<SpiritModel>();
        loaded = m->Load("Spirit/" + key);
        return m;
    }
    // Builds a record that needs no repair when given one to three known, distinct lines and a
    // level from 1 to 20. The icon's last digit is the line count, so two lines give
    // "Spirit-C2-2". The count is read from r.status because `lines` has been moved from by then.
    static SpiritRecord Lines(std::vector<std::string> lines, int lv = 1) {
        SpiritRecord r;
        r.status = std::move(lines);
        r.lv = lv;
        r.nameKey2 = 3;  // the name parts' first rows
        r.nameKey3 = 4;
        r.iconId = "Spirit-C2-" + std::to_string(r.status.size());
        return r;
    }
    // Counts logged warnings that hold the key in single quotes. The quotes make the match exact:
    // a search for 'Spirit/icon1' does not hit a message about 'Spirit/icon10'.
    int WarningsNaming(const std::string& key) const {
        int n = 0;
        for (const auto& l : engine::Log::Recent()) {
            if (l.type == engine::LogType::Warning &&
                l.message.find("'" + key + "'") != std::string::npos)
                ++n;
        }
        return n;
    }
    bool loaded = false;
};

TEST_F(SpiritModelTest, ExperienceValuesFollowTheLinesAndTheLevel) {
    // Two lines of basic experience 10 each: base 20.
    auto m = Stored("a", Lines({"Atk-S", "Def-A"}, 4));
    EXPECT_EQ(m->BaseExp(), 20);
    // The next level costs 5 * lv^2 + base * (lv + 3), here 80 + 140 = 220.
    EXPECT_EQ(m->MaxExp(), 5 * 16 + 20 * 7);
    // trunc(sqrt(20) * 4 * 0.25 + 80 / 20) = trunc(4.47 + 4) = 8
    EXPECT_EQ(m->BeMixedSpend(), 8);
    EXPECT_EQ(m->MixSpend(), 8);
    // trunc(sqrt(4) * 80 * sqrt(20)) + 70 * 16 = trunc(715.5) + 1120
    EXPECT_EQ(m->BeMixedExp(), 715 + 1120);
    // trunc(sqrt(20) * 4 + 20 / 4) = trunc(17.9 + 5)
    EXPECT_EQ(m->ConnectSpend(), 22);
    EXPECT_FLOAT_EQ(m->EfsRef()[0].value, 8.0f);  // "Lv*2" at level 4
    // The talent is a percentage taken off the spend before truncation: 8.47 * 0.5 = 4.24, which
    // gives 4. The derived values are kept in the model, so CalExpAndSpend must run again before
    // the change shows.
    hero.talents["tl-spirit-crystal"] = 50;
    m->CalExpAndSpend();
    EXPECT_EQ(m->BeMixedSpend(), 4);  // half of 8.47
}

TEST_F(SpiritModelTest, ExperienceLevelsUpAcrossSeveralLevels) {
    auto m = Stored("a", Lines({"Atk-S"}, 1));  // base 10: level L needs 5 L^2 + 10 (L + 3)
    m->GetExp(30);
    EXPECT_EQ(m->Lv(), 1);
    EXPECT_EQ(m->Exp(), 30);
    // With the 30 already held this makes 230 in total; 45 + 70 + 105 = 220 is used up by three
    // levels and 10 stays as experience towards level 5.
    m->GetExp(15 + 70 + 105 + 10);  // level 1 (45), level 2 (70), level 3 (105), 10 over
    EXPECT_EQ(m->Lv(), 4);
    EXPECT_EQ(m->Exp(), 10);
    EXPECT_EQ(m->MaxExp(), 5 * 16 + 10 * 7);
    // The line value follows the level as part of GetExp: "Lv*2" has gone from 2 at level 1 to 8
    // at level 4, with no separate call to evaluate it.
    EXPECT_FLOAT_EQ(m->EfsRef()[0].value, 8.0f);
}

TEST_F(SpiritModelTest, ALevel19SpiritPassingTwentyStopsThere) {
    auto m = Stored("a", Lines({"Atk-S"}, 19));
    // t19 is 1805 + 220 = 2025 and t20 is 2000 + 230 = 2230.
    const int t19 = 5 * 19 * 19 + 10 * 22, t20 = 5 * 20 * 20 + 10 * 23;
    m->GetExp(t19 + t20 + 7);
    EXPECT_EQ(m->Lv(), 20);
    // The cost of level 20 is taken off as well although the level cannot rise, so only the 7
    // beyond both thresholds remains.
    EXPECT_EQ(m->Exp(), 7);
    EXPECT_EQ(m->MaxExp(), t20);
    EXPECT_FALSE(m->CanLevelUp());
    // Two of these add up to 4,000,000,000, beyond the 2,147,483,647 a 32-bit integer holds, so
    // plain addition would overflow.
    m->GetExp(2'000'000'000);
    m->GetExp(2'000'000'000);  // no overflow
    EXPECT_EQ(m->Lv(), 20);
    EXPECT_GE(m->Exp(), 0);
}

TEST_F(SpiritModelTest, IntensifyAndEvolvePreviewWithoutSaving) {
    auto target = Stored("t", Lines({"Atk-S"}, 3));
    auto food = Stored("f", Lines({"Def-A", "Crt-S"}, 2));
    std::int32_t cost = 0;
    auto up = target->IntensityWith(*food, cost);
    EXPECT_EQ(cost, food->BeMixedSpend());
    // The preview carries the target's own key, so saving it would replace the stored target. It
    // must stay unsaved until the player's choice is applied.
    EXPECT_EQ(up->Key(), "t");
    EXPECT_GT(up->Lv(), 3);

    auto evolved = target->EvoluteWith(*food, cost);
    // Evolution charges for both spirits and triples the sum, while strengthening charges the
    // material's spend alone.
    EXPECT_EQ(cost, (food->BeMixedSpend() + target->MixSpend()) * 3);
    EXPECT_EQ(evolved->StatusLine(), "Atk-S,Def-A,Crt-S");
    // The target started as "Spirit-C2-1"; evolution keeps the letter and line and sets the last
    // digit to the new line count of three.
    EXPECT_EQ(evolved->IconId(), "Spirit-C2-3");
    // The stored target still has its single line, which shows that neither preview wrote
    // anything. SetPreToModel below is the step that does.
    EXPECT_EQ(SaveManager::data().Load<SpiritRecord>("Spirit/t").status.size(), 1u);

    target->SetPreToModel(*evolved);
    EXPECT_EQ(SaveManager::data().Load<SpiritRecord>("Spirit/t").status.size(), 3u);
}

// Each case is the material and `target`, with two lines, is the spirit that would evolve. "Atk-C"
// fails because the attribute is already there, whatever its rank; "Crt-C" with "Hp-A" fails
// because 2 + 2 lines exceed three. The last two cases repeat the accepted line but are linked or
// locked.
TEST_F(SpiritModelTest, EvolutionNeedsDistinctFreeLinesWithinThree) {
    auto target = Stored("t", Lines({"Atk-S", "Def-A"}));
    struct Case {
        std::vector<std::string> lines;
        bool linked, locked, can;
    };
    int i = 0;
    for (const Case& c :
         {Case{{"Atk-C"}, false, false, false}, Case{{"Crt-C", "Hp-A"}, false, false, false},
          Case{{"Crt-C"}, false, false, true}, Case{{"Crt-C"}, true, false, false},
          Case{{"Crt-C"}, false, true, false}}) {
        SpiritRecord r = Lines(c.lines);
        if (c.linked) r.connectId = "wp-x";
        r.isLock = c.locked;
        auto m = Stored("c" + std::to_string(i++), r);
        EXPECT_EQ(m->CanEvoluteCompromiseTo(*target), c.can) << m->StatusLine();
    }
    EXPECT_FALSE(target->CanEvoluteCompromiseTo(*target));
}

TEST_F(SpiritModelTest, CreationDrawsFromTheDropRow) {
    std::set<int> levels, lineCounts, first;
    int events = 0;
    // OnCreateNew is static and outlives the test, while the handler writes to a local. The result
    // is kept in a variable declared after `events`, so it is destroyed first.
    auto listener = SpiritModel::OnCreateNew += [&](std::int32_t) { ++events; };
    // The draws are random; 60 rounds make it very unlikely that a permitted level, line count or
    // name row fails to turn up in the sets checked below.
    for (int i = 0; i < 60; ++i) {
        auto m = SpiritModel::Create("Forest-1", "Forest_Ex", i);
        levels.insert(m->Lv());
        lineCounts.insert(static_cast<int>(m->repairStatus().size()));
        first.insert(m->NameKey1());
        EXPECT_GE(m->NameKey2(), 3);
        EXPECT_EQ(m->NameKey2(), 3);  // a part of one row always gives that row
        std::set<std::string> types;
        for (const auto& ef : m->EfsRef()) types.insert(ef.type);
        EXPECT_EQ(types.size(), m->EfsRef().size());  // distinct attributes
        EXPECT_EQ(m->MeetAreaKey(), "Forest");
        EXPECT_EQ(m->MeetStage(), "Forest_Ex");
        EXPECT_TRUE(m->IsNew());
        EXPECT_TRUE(SaveManager::data().KeyExists("Spirit/" + m->Key()));
    }
    EXPECT_EQ(levels, (std::set<int>{1, 2}));  // maxLv 3 is never drawn
    EXPECT_EQ(lineCounts, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(first, (std::set<int>{0, 1}));  // the group's third row is never drawn
    EXPECT_EQ(events, 60);
    // Create leaves this flag alone and only the CreateBySubBonus call after it stores it, so the
    // order of these checks matters.
    EXPECT_FALSE(SaveManager::data().KeyExists("HasBuySpirit"));
    SpiritModel::CreateBySubBonus("Forest-1", "Forest", 0);
    EXPECT_TRUE(SaveManager::data().Load<bool>("HasBuySpirit"));
}

TEST_F(SpiritModelTest, AMissingDropRowMakesNothing) {
    // The entry count is taken before the throw, so a half-made spirit left in the store would
    // show as a difference.
    const auto keys = SaveManager::data().Size();
    EXPECT_THROW(SpiritModel::Create("Nowhere-1", "", 0), std::runtime_error);
    EXPECT_EQ(SaveManager::data().Size(), keys);
}

TEST_F(SpiritModelTest, TwoBatchesInOneSecondGetDistinctKeys) {
    std::set<std::string> keys;
    for (int batch = 0; batch < 2; ++batch) {
        // Both batches use indexes 0 to 2 with the same time stamp, so the second must move on to
        // free keys. The key is copied into the set before the temporary model is destroyed at the
        // end of the statement.
        for (int i = 0; i < 3; ++i) keys.insert(SpiritModel::Create("Forest-1", "", i)->Key());
    }
    EXPECT_EQ(keys.size(), 6u);
    const std::string stamp = clock.Now().ToString("yyMMddHHmmss");
    EXPECT_TRUE(keys.count(stamp + "_0"));
    // A stored spirit under the next key is never overwritten, even if the clock is set back.
    SaveManager::data().Save("Spirit/" + stamp + "_6", Lines({"Hp-E"}));
    auto m = SpiritModel::Create("Forest-1", "", 6);
    EXPECT_EQ(m->Key(), stamp + "_7");
    EXPECT_EQ(SaveManager::data().Load<SpiritRecord>("Spirit/" + stamp + "_6").status,
              std::vector<std::string>{"Hp-E"});
}

TEST_F(SpiritModelTest, EnglishNamesSkipTheMiddlePart) {
    auto m = Stored("a", [] {
        SpiritRecord r = Lines({"Atk-S"});
        r.nameKey1 = 1;
        r.nameKey2 = 3;
        r.nameKey3 = 5;
        return r;
    }());
    // Row 1 gives "P11" and row 5 gives "P31"; row 3, the middle part, is stored but leaves no
    // trace in the English name.
    EXPECT_EQ(m->Name(), "P11 P31");
}

TEST_F(SpiritModelTest, TheOldItemSkillSpellingIsMendedAndStored) {
    auto m = Stored("a", Lines({"ItemSKill-A", "Atk-S"}));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(m->StatusLine(), "ItemSkill-A,Atk-S");
    EXPECT_EQ(SaveManager::data().Load<SpiritRecord>("Spirit/a").status[0], "ItemSkill-A");
    // Unlike the repairs below, this spelling is an accepted old form, so it is rewritten without
    // a warning.
    EXPECT_EQ(WarningsNaming("Spirit/a"), 0);
}

struct SpiritRepairCase {
    const char* name;
    SpiritRecord record;
    bool loads;
    std::string lines;
    int lv;
};

class SpiritRepairTest : public SpiritModelTest,
                         public ::testing::WithParamInterface<SpiritRepairCase> {};

TEST_P(SpiritRepairTest, ABadStoredSpiritIsRepairedOrRefusedWithOneWarning) {
    const auto& c = GetParam();
    // An unrelated entry, to show that mending or refusing one spirit leaves the rest of the store
    // alone.
    SaveManager::data().Save("Other", 5);
    auto m = Stored("bad", c.record);
    EXPECT_EQ(loaded, c.loads);
    EXPECT_EQ(WarningsNaming("Spirit/bad"), 1);
    EXPECT_EQ(SaveManager::data().Load<std::int32_t>("Other"), 5);
    // A refused model has no lines or level worth checking, so the last two fields of such a case
    // are placeholders.
    if (!c.loads) return;
    EXPECT_EQ(m->StatusLine(), c.lines);
    EXPECT_EQ(m->Lv(), c.lv);
    EXPECT_EQ(SaveManager::data().Load<SpiritRecord>("Spirit/bad").lv, c.lv);  // written back
}

// Unlike Lines, this leaves the icon id empty, which is itself repaired. A loaded case therefore
// has two things to mend and must still log a single warning.
SpiritRecord With(std::vector<std::string> lines, int lv, int exp = 0, int name1 = 0) {
    SpiritRecord r;
    r.status = std::move(lines);
    r.lv = lv;
    r.exp = exp;
    r.nameKey1 = name1;
    r.nameKey2 = 3;
    r.nameKey3 = 4;
    return r;
}

// Levels are clamped to 1 and 20, unknown lines are dropped, the first of two lines with one
// attribute wins, and lines past the third are cut. The case name becomes part of the test name,
// so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Records, SpiritRepairTest,
    ::testing::Values(
        SpiritRepairCase{"LevelAboveTwenty", With({"Atk-S"}, 35), true, "Atk-S", 20},
        SpiritRepairCase{"LevelZero", With({"Atk-S"}, 0), true, "Atk-S", 1},
        SpiritRepairCase{"NegativeExperience", With({"Atk-S"}, 3, -50), true, "Atk-S", 3},
        SpiritRepairCase{"UnknownLine", With({"Fly-S", "Def-A"}, 2), true, "Def-A", 2},
        SpiritRepairCase{"RepeatedAttribute", With({"Def-S", "Def-A"}, 2), true, "Def-S", 2},
        SpiritRepairCase{"FourLines", With({"Atk-S", "Def-A", "Crt-B", "Hp-C"}, 2), true,
                         "Atk-S,Def-A,Crt-B", 2},
        SpiritRepairCase{"NameOutOfRange", With({"Atk-S"}, 2, 0, 44), true, "Atk-S", 2},
        SpiritRepairCase{"NoUsableLine", With({"Fly-S"}, 2), false, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A stored icon id becomes a picture path: only the table's icon form is kept; anything else
// (a path out of the assets, another folder, a form no picture has) is repaired to the
// plain icon of as many lines, with one warning, and written back.
TEST_F(SpiritModelTest, OnlyTheTablesIconFormIsKept) {
    // Kept ids need only the right form: "Spirit-C4-3" stays although the record has two lines.
    // The match covers the whole string, so a valid id with anything before or after it is
    // replaced by "Spirit-A1-2", whose last digit is the line count.
    const struct {
        const char* id;
        bool kept;
    } cases[] = {
        {"Spirit-A1-1", true},          {"Spirit-C4-3", true},
        {"Spirit-B2-2", true},          {"", false},
        {"../../../etc/passwd", false}, {"Spirit-A1-1/../../x", false},
        {"Spirit-D1-1", false},         {"Spirit-A5-1", false},
        {"Spirit-A1-4", false},         {"Spirit-A1-1.svg", false},
        {"/Spirit-A1-1", false},        {"UI/ItemIcon/Spirit-A1-1", false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string key = "icon" + std::to_string(n++);
        SpiritRecord r = Lines({"Atk-S", "Def-A"});
        r.iconId = c.id;
        auto m = Stored(key, r);
        ASSERT_TRUE(loaded);
        const std::string want = c.kept ? c.id : "Spirit-A1-2";
        EXPECT_EQ(m->IconId(), want);
        EXPECT_EQ(m->IconPath(), "UI/ItemIcon/" + want);
        EXPECT_EQ(WarningsNaming("Spirit/" + key), c.kept ? 0 : 1);
        EXPECT_EQ(SaveManager::data().Load<SpiritRecord>("Spirit/" + key).iconId, want);
    }
}

TEST_F(SpiritModelTest, ARecordOfAnotherTypeIsNotLoaded) {
    SaveManager::data().Save("Spirit/x", std::string("junk"));
    SpiritModel m;
    EXPECT_FALSE(m.Load("Spirit/x"));
    EXPECT_EQ(WarningsNaming("Spirit/x"), 1);
    EXPECT_TRUE(SaveManager::data().KeyExists("Spirit/x"));  // nothing destroyed
    // Nothing is stored under this key, and it also lacks the "Spirit/" prefix.
    EXPECT_FALSE(m.Load("Shop/x"));
}

TEST_F(SpiritModelTest, ALinkTheItemDoesNotConfirmIsCleared) {
    EquipItemRecord item;
    item.key = "wp-x";
    // The item names another spirit while spirit "a" claims the item. A link counts only when both
    // sides agree, so the spirit's side is cleared and written back.
    item.spiritKey = "other";
    SaveManager::data().Save("wp-x", item);
    SpiritRecord r = Lines({"Atk-S"});
    r.connectId = "wp-x";
    auto m = Stored("a", r);
    EXPECT_EQ(m->GetConnect(), "");
    EXPECT_EQ(SaveManager::data().Load<SpiritRecord>("Spirit/a").connectId, "");
}

TEST_F(SpiritModelTest, ASaveReloadsIdentically) {
    auto made = SpiritModel::CreateBySubBonus("Forest-1", "Forest", 0);
    made->SetLock();
    made->GetExp(40);
    made->Save();
    // Encoded before the store is reset and compared with the reloaded model's encoding, so a
    // field that changes on the way through the save shows up. The lock and the 40 experience give
    // it values other than the defaults.
    const auto before = engine::SaveType<SpiritRecord>::Encode(made->ToRecord());
    SaveManager::Save("test");
    SaveManager::Reset();
    SpiritModel again;
    ASSERT_TRUE(again.Load("Spirit/" + made->Key()));
    EXPECT_EQ(engine::SaveType<SpiritRecord>::Encode(again.ToRecord()), before);
    EXPECT_EQ(again.MeetPlace(), "Forest");
}

}  // namespace
}  // namespace ashvale
