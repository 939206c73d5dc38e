/*
 * Checks the awakening rules from slot counts and offers through confirming a choice to saving,
 * repairing and rebirth. The tests go through Awakening's static functions and look into
 * SaveManager's data under its two keys, one for the kept abilities by slot level and one for the
 * current offer. That state is shared, so the fixture seeds the random generator and loads
 * Awakening before each of its tests. An offer is stored as soon as it is rolled; a test that
 * wants a new roll has to delete its key first.
 */
#include "skills/awakening.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/testing/hero_fixture.h"
#include "engine/random/random.h"
#include "foundation/save/save_manager.h"

namespace ashvale {
namespace {

AwakenData Row(const std::string& key, std::int32_t minLv, std::int32_t maxLv) {
    AwakenData row;
    row.Key() = key;
    row.Name() = "Name of " + key;
    row.Desc() = "Desc of " + key;
    row.Icon() = key;
    row.MinLv() = minLv;
    row.MaxLv() = maxLv;
    return row;
}

// A set drops order and duplicates, so comparing its size with the offer's shows that the
// abilities are distinct.
std::set<std::string> Keys(const std::vector<AwakenAbility>& offer) {
    std::set<std::string> out;
    for (const auto& a : offer) out.insert(a.key);
    return out;
}

class AwakeningTest : public testing::HeroFixture {
  protected:
    void SetUp() override {
        HeroFixture::SetUp();
        // A fixed seed makes the random offers repeat from run to run.
        engine::Random::InitState(7);
        Awakening::Load();
    }
    // The highest minLv is 60 and the highest maxLv is 90, so at level 61 and cap 100 all six rows
    // are eligible. That is more than an offer holds, which makes each offer a real pick.
    std::vector<AwakenData> table{Row("a", 20, 40), Row("b", 20, 40), Row("c", 30, 50),
                                  Row("d", 40, 60), Row("e", 50, 80), Row("f", 60, 90)};
};

TEST(AwakeningSlots, OneSlotPerTenLevelsAboveFifty) {
    struct Case {
        std::int32_t level, slots, next;
    };
    // A slot opens one level after a multiple of ten: level 60 has one slot and still waits for
    // 60, level 61 has two and waits for 70.
    const Case cases[] = {{1, 0, 50},  {50, 0, 50}, {51, 1, 60}, {60, 1, 60},
                          {61, 2, 70}, {70, 2, 70}, {71, 3, 80}, {150, 10, 150}};
    for (const Case& c : cases) {
        EXPECT_EQ(Awakening::GetAwakenSlotCount(c.level), c.slots) << c.level;
        EXPECT_EQ(Awakening::NextAwakenLevel(c.level), c.next) << c.level;
    }
    // A slot is named by the level that was passed, not by its index; Confirm and MasteredAt take
    // the same number.
    EXPECT_EQ(Awakening::SlotLevels(61), (std::vector<std::int32_t>{50, 60}));
    EXPECT_TRUE(Awakening::SlotLevels(50).empty());
}

TEST_F(AwakeningTest, OffersFollowTheLevelAndTheLevelCap) {
    struct Case {
        std::int32_t level;
        float cap;
        std::set<std::string> eligible;
    };
    const std::vector<AwakenData> titan{Row("titan", 80, 120), Row("might", 20, 40)};
    const Case cases[] = {
        {90, 100, {"might"}},           // maxLv 120 is above the cap
        {90, 120, {"titan", "might"}},  // raising the cap makes it eligible
        {70, 120, {"might"}},           // minLv 80 is above the level
    };
    for (const Case& c : cases) {
        // The first case's offer is stored, and without this the next case would get it back
        // instead of a roll for its own level and cap.
        SaveManager::data().DeleteKey(Awakening::kSelectedAbilitiesKey);
        EXPECT_EQ(Keys(Awakening::GetOffer(titan, c.level, c.cap)), c.eligible) << c.level;
    }
}

TEST_F(AwakeningTest, AnOfferHoldsAtMostFourDistinctAbilitiesAndStaysTheSame) {
    const auto offer = Awakening::GetOffer(table, 100, 100);
    ASSERT_EQ(offer.size(), 4u);
    EXPECT_EQ(Keys(offer).size(), 4u);
    // Closing the window and opening it again shows the same offer, also after a restart.
    Awakening::Reset();
    // Reset clears what is in memory, so the equal offer below comes from the saved data. Vectors
    // compare in order, so the order of the abilities has to survive too.
    Awakening::Load();
    EXPECT_EQ(Awakening::GetOffer(table, 100, 100), offer);
    EXPECT_EQ(
        SaveManager::data().Load<std::vector<AwakenAbility>>(Awakening::kSelectedAbilitiesKey),
        offer);

    // With nothing eligible the window shows nothing.
    SaveManager::data().DeleteKey(Awakening::kSelectedAbilitiesKey);
    // Level 51 is high enough for five of the rows, but the smallest maxLv is 40, above the cap of
    // 30, so none is left.
    EXPECT_TRUE(Awakening::GetOffer(table, 51, 30).empty());
}

TEST_F(AwakeningTest, ConfirmKeepsTheChoiceOnceAndRefusesTheRest) {
    const auto offer = Awakening::GetOffer(table, 61, 100);
    ASSERT_FALSE(offer.empty());
    const AwakenAbility chosen = offer.front();
    AwakenAbility stranger = AwakenAbility::FromRow(Row("zzz", 1, 1));

    struct Case {
        std::int32_t slot;
        std::optional<AwakenAbility> selected;
        AwakenConfirmResult want;
    };
    const Case refused[] = {
        {50, std::nullopt, AwakenConfirmResult::NothingSelected},
        {70, chosen, AwakenConfirmResult::SlotNotOpen},  // level 61 has passed 50 and 60 only
        {55, chosen, AwakenConfirmResult::SlotNotOpen},
        {50, stranger, AwakenConfirmResult::NotOffered},
    };
    // A refused confirm must change nothing: no ability is kept and the save key is not even
    // created.
    for (const Case& c : refused) EXPECT_EQ(Awakening::Confirm(c.slot, c.selected, 61), c.want);
    EXPECT_TRUE(Awakening::MasteredAbilities().empty());
    EXPECT_FALSE(SaveManager::data().KeyExists(Awakening::kSaveKey));

    EXPECT_EQ(Awakening::Confirm(50, chosen, 61), AwakenConfirmResult::Mastered);
    EXPECT_EQ(Awakening::MasteredAt(50), chosen.key);
    // The slot is taken and the ability is already kept, so this result shows that the slot is
    // checked first. In the next line slot 60 is free, and the kept ability is reported although
    // the offer is gone.
    EXPECT_EQ(Awakening::Confirm(50, chosen, 61), AwakenConfirmResult::SlotTaken);
    EXPECT_EQ(Awakening::Confirm(60, chosen, 61), AwakenConfirmResult::AlreadyMastered);

    // The used offer is gone; the next slot's offer cannot hold the kept ability.
    EXPECT_FALSE(SaveManager::data().KeyExists(Awakening::kSelectedAbilitiesKey));
    const auto next = Awakening::GetOffer(table, 61, 100);
    EXPECT_FALSE(Keys(next).contains(chosen.key));
    EXPECT_EQ(Awakening::Confirm(60, next.front(), 61), AwakenConfirmResult::Mastered);
    EXPECT_EQ(Awakening::MasteredAbilities().size(), 2u);
}

TEST_F(AwakeningTest, AStoredOfferNeverOffersAKeptAbility) {
    // A save written while a confirm kept the offer: the kept ability is left out of it.
    SaveManager::data().Save(Awakening::kSaveKey, std::map<std::int32_t, std::string>{{50, "a"}});
    SaveManager::data().Save(Awakening::kSelectedAbilitiesKey,
                             std::vector<AwakenAbility>{AwakenAbility::FromRow(table[0]),
                                                        AwakenAbility::FromRow(table[1])});
    Awakening::Load();
    // The stored offer shrinks from two abilities to one; it is not filled up again from the
    // table.
    EXPECT_EQ(Keys(Awakening::GetOffer(table, 61, 100)), std::set<std::string>{"b"});
}

TEST_F(AwakeningTest, KeptChoicesComeBackFromTheSaveFile) {
    const auto offer = Awakening::GetOffer(table, 75, 100);
    // Slot 60 is filled while slot 50 is still empty, so slots need not be filled in order.
    ASSERT_EQ(Awakening::Confirm(60, offer[1], 75), AwakenConfirmResult::Mastered);
    ASSERT_TRUE(SaveManager::Save("test"));

    Awakening::Reset();
    // Proves that memory is empty, so that the values compared below can only have come from the
    // file.
    EXPECT_TRUE(Awakening::MasteredAbilities().empty());
    SaveManager::Reset();  // a new process reads the file from disk
    Awakening::Load();
    EXPECT_EQ(Awakening::MasteredAbilities(),
              (std::map<std::int32_t, std::string>{{60, offer[1].key}}));
    EXPECT_TRUE(Awakening::IsMastered(offer[1].key));
}

TEST_F(AwakeningTest, DamagedKeptChoicesAreDroppedWithOneWarning) {
    // 45 and 55 are not slot levels, 60 repeats the ability kept at 50, and 70 holds no ability.
    // Only 50 and 80 survive, and the four dropped entries share one warning.
    SaveManager::data().Save(Awakening::kSaveKey,
                             std::map<std::int32_t, std::string>{
                                 {45, "a"}, {50, "b"}, {55, "c"}, {60, "b"}, {70, ""}, {80, "d"}});
    Awakening::Load();
    EXPECT_EQ(Awakening::MasteredAbilities(),
              (std::map<std::int32_t, std::string>{{50, "b"}, {80, "d"}}));
    EXPECT_EQ(CountWarningsContaining("are dropped"), 1);
    using Kept = std::map<std::int32_t, std::string>;
    // The repaired map is also written back, so the saved data no longer holds the dropped
    // entries.
    EXPECT_EQ(SaveManager::data().Load<Kept>(Awakening::kSaveKey), Awakening::MasteredAbilities());
}

TEST_F(AwakeningTest, RebirthEmptiesTheSlotsAndRollsNewOffers) {
    const auto offer = Awakening::GetOffer(table, 61, 100);
    ASSERT_EQ(Awakening::Confirm(50, offer[0], 61), AwakenConfirmResult::Mastered);
    Awakening::GetOffer(table, 61, 100);  // a pending offer for the next slot
    Awakening::ResetForRebirth();
    EXPECT_TRUE(Awakening::MasteredAbilities().empty());
    EXPECT_FALSE(SaveManager::data().KeyExists(Awakening::kSaveKey));
    EXPECT_FALSE(SaveManager::data().KeyExists(Awakening::kSelectedAbilitiesKey));
    // The ability kept before may be offered again.
    std::set<std::string> seen;
    // One offer takes four of the six abilities and may miss the one looked for, so the test
    // gathers the keys of twenty separate rolls.
    for (int i = 0; i < 20; ++i) {
        SaveManager::data().DeleteKey(Awakening::kSelectedAbilitiesKey);
        for (const auto& k : Keys(Awakening::GetOffer(table, 61, 100))) seen.insert(k);
    }
    EXPECT_TRUE(seen.contains(offer[0].key));
}

}  // namespace
}  // namespace ashvale
