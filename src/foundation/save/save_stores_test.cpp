/*
 * Checks the stores layered over SaveManager's data: counters, general settings, stage progress,
 * shop, monster book, language and the record cache. Several tests write through a store and then
 * look under the raw key, which pins key names and stored types as well as values. Times come from
 * the fixture's trustedNow, which a test moves before the call that should see it. The last test
 * runs damaged values through a table and also reads the log.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/log_base.h"
#include "foundation/save/counter_store.h"
#include "foundation/save/general_save_store.h"
#include "foundation/save/monster_book_store.h"
#include "foundation/save/save_language_store.h"
#include "foundation/save/save_value_cache.h"
#include "foundation/save/shop_save_store.h"
#include "foundation/save/stage_save_store.h"
#include "foundation/save/testing/save_fixture.h"

namespace ashvale {
namespace {
using engine::DateTime;
using engine::SaveFile;
using engine::TimeSpan;

using StoreTest = testing::SaveFixture;

// A day runs from 06:00 to 06:00, not from midnight: a count written at 23:00 is still 3 at 01:00
// the next day, while one written at 05:59 is 0 at 06:00 the same morning.
TEST_F(StoreTest, DailyCountTurnsAtSixOfTheTrustedClock) {
    struct Case {
        DateTime written;
        DateTime read;
        std::int32_t count;
    } cases[] = {
        {DateTime(2026, 12, 30, 5, 59, 0), DateTime(2026, 12, 30, 5, 59, 59), 3},
        {DateTime(2026, 12, 30, 5, 59, 0), DateTime(2026, 12, 30, 6, 0, 0), 0},
        {DateTime(2026, 12, 30, 6, 0, 0), DateTime(2026, 12, 31, 5, 59, 59), 3},
        {DateTime(2026, 12, 30, 6, 0, 0), DateTime(2026, 12, 31, 6, 0, 0), 0},
        {DateTime(2026, 12, 30, 23, 0, 0), DateTime(2026, 12, 31, 1, 0, 0), 3},
        {DateTime(2026, 12, 30, 12, 0, 0), DateTime(2027, 1, 5, 12, 0, 0), 0},
        // A trusted clock set back never resets the count.
        {DateTime(2026, 12, 30, 12, 0, 0), DateTime(2026, 12, 29, 12, 0, 0), 3},
    };
    for (const auto& c : cases) {
        // Without this, the count and write time of one case would carry over into the next.
        SaveManager::data().Clear();
        // SetTodayCount stamps the write time from the trusted clock, so the clock must stand at
        // written for the store and move to read only afterwards.
        trustedNow = c.written;
        DailyCounterStore::SetTodayCount("Click_FreeDrawCount", 3);
        trustedNow = c.read;
        EXPECT_EQ(DailyCounterStore::GetTodayCount("Click_FreeDrawCount"), c.count)
            << c.written.ToString() << " read at " << c.read.ToString();
        // The reset is stored, and the last write time stays.
        EXPECT_EQ(DailyCounterStore::GetCount("Click_FreeDrawCount"), c.count);
        EXPECT_EQ(DailyCounterStore::GetLastActiveTime("Click_FreeDrawCount"), c.written);
    }
}

TEST_F(StoreTest, DailyCountOfAKeyNeverWrittenIsZeroAndWritesNothing) {
    EXPECT_EQ(DailyCounterStore::GetTodayCount("ExStageOpen"), 0);
    // Reading must not create entries, so the save still has size 0 after the lookup.
    EXPECT_EQ(SaveManager::data().Size(), 0u);
    EXPECT_EQ(DailyCounterStore::GetLastActiveTime("ExStageOpen"), DateTime::MinValue);
    EXPECT_EQ(DailyCounterStore::CountKey("ExStageOpen"), "DayCounter_Count_ExStageOpen");
    EXPECT_EQ(DailyCounterStore::LastActiveTimeKey("ExStageOpen"),
              "DayCounter_LastActiveTime_ExStageOpen");
}

TEST_F(StoreTest, DailyCountKeepsItsValueWhileTheClockIsNotSynced) {
    DailyCounterStore::SetTodayCount("k", 2);
    // The date has moved to 2027, which would start a new day, but the second function reports
    // false, so the 2 must stay.
    TrustedClock::Install([] { return DateTime(2027, 1, 1); }, [] { return false; });
    EXPECT_EQ(DailyCounterStore::GetTodayCount("k"), 2);
}

TEST_F(StoreTest, CountersAddAndSaturate) {
    EXPECT_EQ(CounterStore::GetCount("GameDay"), 0);
    EXPECT_EQ(CounterStore::Count("GameDay", 2), 2);
    EXPECT_EQ(CounterStore::Count("GameDay", 3), 5);
    EXPECT_EQ(SaveManager::data().Load<std::int32_t>("Counter_GameDay"), 5);
    CounterStore::SetCount("PurchaseTimes", 2147483600);
    // 2147483600 + 1000 lies beyond the 32-bit maximum, so the result is held at 2147483647
    // instead of wrapping to a negative count.
    EXPECT_EQ(CounterStore::Count("PurchaseTimes", 1000), 2147483647);
    // The minimum is written as -2147483647 - 1 because 2147483648 does not fit a 32-bit int, even
    // with a minus sign in front.
    EXPECT_EQ(SaturatingAdd(-2147483600, -1000), -2147483647 - 1);
}

TEST_F(StoreTest, GeneralDefaultsAndDiaryAsListReadAsSet) {
    EXPECT_EQ(GeneralSaveStore::BgmVolume(), 0.6f);
    EXPECT_EQ(GeneralSaveStore::SfxVolume(), 0.6f);
    EXPECT_EQ(GeneralSaveStore::GameStartTime(), trustedNow);
    EXPECT_EQ(GeneralSaveStore::GameQuitTime(), trustedNow);
    EXPECT_EQ(GeneralSaveStore::SaveTime(), "12/30/2026 18:30:05");  // the device clock
    EXPECT_TRUE(GeneralSaveStore::Stats().empty());
    // None of the default reads above may store what it returned; this has to be checked before
    // the first setter below.
    EXPECT_EQ(SaveManager::data().Size(), 0u);

    GeneralSaveStore::SetGameQuitTime(DateTime(2026, 1, 1, 1, 2, 3));
    EXPECT_EQ(GeneralSaveStore::GameQuitTime(), DateTime(2026, 1, 1, 1, 2, 3));
    GeneralSaveStore::SetDiary({"d3", "d1"});
    EXPECT_EQ(SaveManager::data().TypeOf("Diary"), "List<string>");
    // The order given to SetDiary is kept: "d3" stays ahead of "d1", so reading as a set does not
    // sort.
    EXPECT_EQ(GeneralSaveStore::Diary().Items(), (std::vector<std::string>{"d3", "d1"}));
}

TEST_F(StoreTest, CurrentStageIsStoredOnlyForPlayableIds) {
    std::string current;
    StageSaveStore::currentStageSource = [&] { return current; };
    // With nothing stored yet, the current stage reads as Forest_1.
    EXPECT_EQ(StageSaveStore::LoadCurrentStage(), "Forest_1");
    // The rows share one save and depend on their order. Relic_3 is stored first, the next four
    // ids are refused and leave it in place, and Mine_2 then replaces it.
    struct Case {
        const char* id;
        const char* stored;
    } cases[] = {{"Relic_3", "Relic_3"}, {"Relic_3_Ex", "Relic_3"}, {"F1", "Relic_3"},
                 {"Button", "Relic_3"},  {"", "Relic_3"},           {"Mine_2", "Mine_2"}};
    for (const auto& c : cases) {
        current = c.id;
        StageSaveStore::SaveCurrentStage();
        EXPECT_EQ(StageSaveStore::LoadCurrentStage(), c.stored) << c.id;
    }
}

TEST_F(StoreTest, TraceListsEachStageOnceInVisitingOrder) {
    EXPECT_FALSE(StageSaveStore::HasTrace());
    EXPECT_TRUE(StageSaveStore::LoadTrace().empty());
    StageSaveStore::SaveTrace("Forest_1");
    StageSaveStore::SaveTrace("Forest_2");
    // A repeated visit adds nothing, so the stored text stays "Forest_1,Forest_2,", with a comma
    // after each name.
    StageSaveStore::SaveTrace("Forest_1");
    EXPECT_TRUE(StageSaveStore::HasTrace());
    EXPECT_EQ(SaveManager::data().Load<std::string>("PlayerTrace"), "Forest_1,Forest_2,");
    // Empty pieces are skipped on reading: this text splits into "", Forest_1, "", Relic_1 and "",
    // and only the two names are returned.
    SaveManager::data().Save("PlayerTrace", std::string(",Forest_1,,Relic_1,"));
    EXPECT_EQ(StageSaveStore::LoadTrace(), (std::vector<std::string>{"Forest_1", "Relic_1"}));
}

// The smallest record that the ShopSaveStore templates can store, with its key as the only field.
struct SpiritEntry {
    std::string key;
    ASHVALE_SAVE_RECORD(SpiritEntry, "SpiritData", key)
};

TEST_F(StoreTest, LoadSpiritDropsVanishedDefinitionsAndStoresTheRest) {
    ShopSaveStore::SaveSpirit(std::vector<SpiritEntry>{{"fox"}, {"gone"}, {"owl"}});
    // The predicate decides which entries survive: "gone" is refused, so "owl" moves from index 2
    // to index 1.
    auto known = [](const SpiritEntry& e) { return e.key != "gone"; };
    auto list = ShopSaveStore::LoadSpirit<SpiritEntry>(known);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].key, "owl");
    // Loading the raw key shows that LoadSpirit wrote the filtered list back, 2 entries instead of
    // the 3 saved.
    EXPECT_EQ(SaveManager::data().Load<std::vector<SpiritEntry>>("Shop/SpiritInventory").size(),
              2u);
    EXPECT_EQ(ShopSaveStore::CurrentItem("weapon"), -1);
}

TEST_F(StoreTest, MonsterBookCountsSightingsAndDefeats) {
    std::vector<std::string> red;
    // The connection is declared after red and so is destroyed before it, which matters because
    // the handler holds red by reference.
    engine::ScopedConnection listening = MonsterBookStore::OnRedPoint +=
        [&](const std::string& k) { red.push_back(k); };
    // -1 means the monster was never seen, which differs from 0. The first AddToDefeatedList only
    // records the sighting as 0, and the second raises the count to 1.
    EXPECT_EQ(MonsterBookStore::GetDefeatedCount("slime"), -1);
    MonsterBookStore::AddToDefeatedList("slime");
    EXPECT_EQ(MonsterBookStore::GetDefeatedCount("slime"), 0);
    MonsterBookStore::AddToDefeatedList("slime");
    EXPECT_EQ(MonsterBookStore::GetDefeatedCount("slime"), 1);
    // The red point is raised for a new entry only, so two additions leave a single "slime" here.
    EXPECT_EQ(red, (std::vector<std::string>{"slime"}));
    EXPECT_EQ(MonsterBookStore::newMonster.Items(), (std::vector<std::string>{"slime"}));

    MonsterBookStore::Save();
    EXPECT_EQ(GeneralSaveStore::MonsterStatistics().at("slime"), 1);
    // The book is emptied before Load, so the 1 expected below has to come from the statistics
    // that Save stored.
    MonsterBookStore::Reset();
    MonsterBookStore::Load();
    EXPECT_EQ(MonsterBookStore::GetDefeatedCount("slime"), 1);
}

TEST_F(StoreTest, MonsterStageGroupTakesEveryThirdEntryPerArea) {
    // Counts how often the area list is requested, to show that the map is built once and then
    // reused.
    int built = 0;
    MonsterBookStore::SetStageGroupSource(
        {[&] {
             ++built;
             return std::vector<std::pair<std::string, std::vector<std::string>>>{
                 {"Forest", {"Forest_1", "Forest_2"}}, {"Relic", {}}};
         },
         [](const std::string& stage) {
             // Monsters stand at indexes 0, 3, 6 and so on of each inner list. Here index 0 is
             // slime and index 3 is bat; the entries between are passed over, and empty lists add
             // nothing.
             if (stage == "Forest_1")
                 return std::vector<std::vector<std::string>>{
                     {"slime", "1", "2", "bat", "1", "2"}, {}, {}, {}, {"boss", "1", "1"}};
             // Index 3 is slime again, which the area already has from Forest_1, so this stage
             // adds only wolf, placed after boss.
             if (stage == "Forest_2")
                 return std::vector<std::vector<std::string>>{{"wolf", "3", "1", "slime"}};
             throw std::out_of_range("no stage " + stage);
         }});
    const auto& map = MonsterBookStore::MonsterStageGroup();
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map[0].first, "Forest");
    EXPECT_EQ(map[0].second.Items(), (std::vector<std::string>{"slime", "bat", "boss", "wolf"}));
    // An area without stages still gets its entry in the map, with an empty set.
    EXPECT_TRUE(map[1].second.Empty());
    MonsterBookStore::MonsterStageGroup();
    EXPECT_EQ(built, 1);
}

// Carries one number, so a stale cached copy can be told from the stored value.
struct Item {
    int Level = 0;
    ASHVALE_SAVE_RECORD(Item, "EquipItemModel", Level)
};

TEST_F(StoreTest, ValueCacheServesRepeatsUntilInvalidatedOrTheFileIsReplaced) {
    auto& d = SaveManager::data();
    d.Save("Item/sword", Item{1});
    EXPECT_EQ(SaveValueCache::LoadCached<Item>(d, "Item/sword").Level, 1);
    d.Save("Item/sword", Item{2});
    // The save now holds 2, yet the cache still answers 1. Writing to the save file does not touch
    // the cache, so code that writes a cached key must call InvalidateCache afterwards.
    EXPECT_EQ(SaveValueCache::LoadCached<Item>(d, "Item/sword").Level, 1);
    SaveValueCache::InvalidateCache(d, "Item/sword");
    EXPECT_EQ(SaveValueCache::LoadCached<Item>(d, "Item/sword").Level, 2);
    // The cached value is an Item, so the cast to an integer fails and LoadCached throws instead
    // of decoding the key again.
    EXPECT_THROW(SaveValueCache::LoadCached<std::int32_t>(d, "Item/sword"), engine::SaveTypeError);

    // A replaced save object drops every cached value.
    auto other = SaveFile::CreateEmpty("x");
    other.Save("Item/sword", Item{9});
    SaveManager::LoadSaveData(other);
    EXPECT_EQ(SaveValueCache::LoadCached<Item>(SaveManager::data(), "Item/sword").Level, 9);
}

TEST_F(StoreTest, LanguageLivesInTheCachedSaveUntilTheNextSave) {
    SaveLanguageStore store;
    EXPECT_FALSE(store.Get());
    store.Set("Japanese");
    EXPECT_EQ(store.Get(), "Japanese");
    // The language can be read back at once although the manager still reports no data; it must
    // then survive Save and Reset.
    EXPECT_FALSE(SaveManager::HasData());
    ASSERT_TRUE(SaveManager::Save("x"));
    SaveManager::Reset();
    EXPECT_EQ(SaveLanguageStore().Get(), "Japanese");
}

// A hand-edited or damaged save holds a value of another type than the store reads, or a
// negative count: the store takes its default, names the key and the default once in the log and
// writes the default back, instead of stopping the game.
TEST_F(StoreTest, ADamagedValueReadsAsTheDefaultWithOneWarning) {
    auto& d = SaveManager::data();
    const struct {
        const char* key;
        std::function<void()> store;  // writes a wrong type or value
        std::function<bool()> readsDefault;
        const char* storedAfter;  // the type the key holds after the read; empty: removed
        const char* shownDefault;
    } cases[] = {
        {"Counter_GameDay", [&] { d.Save("Counter_GameDay", std::string("five")); },
         [] { return CounterStore::GetCount("GameDay") == 0; }, "int", "default 0 "},
        {"AudioSetting/BgmVolume", [&] { d.Save("AudioSetting/BgmVolume", std::string("loud")); },
         [] { return GeneralSaveStore::BgmVolume() == 0.6f; }, "float", "default 0.6"},
        {"Time/GameStartTime", [&] { d.Save("Time/GameStartTime", 12); },
         [this] { return GeneralSaveStore::GameStartTime() == trustedNow; }, "DateTime",
         "default "},
        {StageSaveStore::kCurrentKey, [&] { d.Save(StageSaveStore::kCurrentKey, 3); },
         [] { return StageSaveStore::LoadCurrentStage() == "Forest_1"; }, "string",
         "default \"Forest_1\""},
        {"Tutorial/isSkip", [&] { d.Save("Tutorial/isSkip", 1.5f); },
         [] { return !GeneralSaveStore::TutorialIsSkip(); }, "bool", "default false"},
        {"Language", [&] { d.Save("Language", 7); },
         [] { return !SaveLanguageStore().Get().has_value(); }, "", "default \"\""},
        // Counts the game never makes negative read a negative value as 0.
        {"Counter_PurchaseTimes", [&] { d.Save("Counter_PurchaseTimes", -3); },
         [] { return CounterStore::GetCount("PurchaseTimes") == 0; }, "int", "default 0 "},
        {"MonsterStatistics",
         [&] {
             // Only the bad entry is corrected: slime goes from -2 to 0 while wolf keeps 4, and
             // the warning shows the whole repaired map.
             d.Save("MonsterStatistics",
                    std::map<std::string, std::int32_t>{{"slime", -2}, {"wolf", 4}});
         },
         [] {
             // The count is answered from the loaded book, so each read has to call Load first.
             MonsterBookStore::Load();
             return MonsterBookStore::GetDefeatedCount("slime") == 0 &&
                    MonsterBookStore::GetDefeatedCount("wolf") == 4;
         },
         "Dictionary<string,int>", "default [[\"slime\",0],[\"wolf\",4]]"},
    };
    // The log is not cleared between rows, so each row needs a key of its own for its warnings to
    // be counted apart.
    for (const auto& c : cases) {
        c.store();
        EXPECT_TRUE(c.readsDefault()) << c.key;
        EXPECT_TRUE(c.readsDefault()) << c.key;  // read twice, warned once
        EXPECT_EQ(d.TypeOf(c.key), c.storedAfter) << c.key;
        int warnings = 0;
        for (const auto& l : engine::Log::Recent())
            if (l.type == engine::LogType::Warning &&
                l.message.find(std::string("\"") + c.key + "\"") != std::string::npos) {
                // The search includes the quotation marks around the key, so a longer key that
                // merely contains this one is not counted.
                ++warnings;
                EXPECT_NE(l.message.find(c.shownDefault), std::string::npos) << l.message;
            }
        EXPECT_EQ(warnings, 1) << c.key;
    }
}

}  // namespace
}  // namespace ashvale
