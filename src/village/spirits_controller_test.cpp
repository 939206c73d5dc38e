/*
 * Exercises the spirit collection through its static interface: capacity, lookups, draws,
 * exception stages, grants and loading. The fixture adds the tables the draws need, and UseWindow
 * installs a presenter that stores the closing callback instead of running it. A test can so look
 * at the save and the collection while a window is open, then call close and look again. Tests
 * that need their spirits to join at once do not call UseWindow.
 */
#include "village/spirits_controller.h"

#include <gtest/gtest.h>

#include "economy/bonus_pop_up.h"
#include "economy/reward_receivers.h"
#include "engine/static_state.h"
#include "features/game_features.h"
#include "foundation/save/stage_save_store.h"
#include "village/testing/village_fixture.h"

namespace ashvale {
namespace {

class SpiritsControllerTest : public testing::VillageFixture {
  protected:
    void SetUp() override {
        VillageFixture::SetUp();
        AddSpiritTables();
        for (const char* key : {"Gacha-Crystal", "Gacha-CrystalS"}) {
            // Copies an existing row and changes only its key and levels, so the other columns
            // stay usable for creation.
            auto drop = tables->config.spiritDrop.dataArray.front();
            drop.Key() = key;
            // Equal minimum and maximum levels make the result predictable: level 9 shows the
            // guarantee row was used, level 5 the plain one.
            drop.MinLv() = drop.MaxLv() = std::string(key).back() == 'S' ? 9 : 5;
            tables->config.spiritDrop.dataArray.push_back(drop);
        }
        AreaData relic;
        relic.Key() = "Relic";
        relic.NameEn() = "Relic";
        relic.Stages() = {"Relic_1", "Relic_2"};
        tables->config.area.dataArray.push_back(relic);
        // Comes after both tables are changed, so what is published includes the new drop rows and
        // the second area.
        Publish();
    }
    // A reward window that stays open until the test closes it.
    void UseWindow() {
        SpiritsController::SetPresenter([this](SpiritRewardWindow w,
                                               const std::vector<SpiritModel*>& shown,
                                               std::function<void()> closed) {
            window = w;
            shownCount = static_cast<int>(shown.size());
            // Keeping the callback leaves the batch alive and outside the collection until the
            // test calls it.
            close = std::move(closed);
        });
    }
    // The meet areas of the spirits in the cached save, in key order.
    static std::vector<std::string> StoredAreas() {
        // Loads each record into a fresh model, so the areas come from the save and not from
        // models still in memory.
        std::vector<std::string> areas;
        for (const auto& key : SaveManager::data().GetKeys()) {
            if (key.rfind(SpiritModel::kSaveKeyPrefix, 0) != 0) continue;
            SpiritModel m;
            if (m.Load(key)) areas.push_back(m.MeetAreaKey());
        }
        return areas;
    }
    SpiritRewardWindow window{};
    int shownCount = 0;
    std::function<void()> close;
};

TEST_F(SpiritsControllerTest, CapacityComesFromTheTalent) {
    // A fraction shows that the limit is cut and not rounded: 30.9 gives 30, not 31.
    hero.talents["tl-spirit-max"] = 30.9f;
    EXPECT_EQ(SpiritsController::maxAmount(), 30);
    for (int i = 0; i < 30; ++i) SpiritsController::AddCheatSpirit(0, i);
    EXPECT_TRUE(SpiritsController::isFull());
    // Without a window the ten spirits join inside this call: 30 + 10 = 40, past the limit of 30.
    SpiritsController::OpenRandomGetPop(10, "Forest-1", "Forest");  // draws may pass it
    EXPECT_EQ(SpiritsController::hasAmount(), 40);
}

// Covers a hint that has moved, one whose spirit is gone and one outside the list.
TEST_F(SpiritsControllerTest, AHintedLookupFollowsTheListAsItChanges) {
    for (int i = 0; i < 4; ++i) SpiritsController::AddCheatSpirit(0, i);
    auto& models = SpiritsController::models();
    const std::string third = models[2]->Key();
    std::size_t hint = 0;
    EXPECT_EQ(SpiritsController::GetModel(third, hint), models[2].get());
    EXPECT_EQ(hint, 2u);
    models.erase(models.begin());  // released: the spirit moves up one place
    EXPECT_EQ(SpiritsController::GetModel(third, hint), models[1].get());
    EXPECT_EQ(hint, 1u);
    models.erase(models.begin() + 1);  // and is gone
    // Two spirits are left and the hint is 1, so the position exists but holds another key; the
    // scan then finds nothing.
    EXPECT_EQ(SpiritsController::GetModel(third, hint), nullptr);
    // Far past the end, so the lookup must check the hint against the size before it reads there.
    hint = 99;
    EXPECT_EQ(SpiritsController::GetModel(models[0]->Key(), hint), models[0].get());
}

TEST_F(SpiritsControllerTest, NewSpiritsJoinWhenTheirWindowCloses) {
    UseWindow();
    int joined = 0;
    auto listener = SpiritsController::OnNewSpirit += [&] { ++joined; };
    SpiritsController::OpenRandomGetPop(3, "Forest-1", "Forest");
    EXPECT_EQ(window, SpiritRewardWindow::NewSpiritPopup);
    EXPECT_EQ(shownCount, 3);
    EXPECT_EQ(SpiritsController::hasAmount(), 0);  // saved, but not yet in the collection
    int stored = 0;
    // The comparison gives 0 or 1, so the sum counts the keys that start with the prefix.
    for (const auto& k : SaveManager::data().GetKeys()) stored += k.rfind("Spirit/", 0) == 0;
    EXPECT_EQ(stored, 3);
    close();
    close();  // a second report changes nothing
    EXPECT_EQ(SpiritsController::hasAmount(), 3);
    // One event for the whole batch of three, and none for the second close.
    EXPECT_EQ(joined, 1);
}

TEST_F(SpiritsControllerTest, TheGuaranteeRowTakesOverFromTheThirtiethDraw) {
    // The lambdas below hold this count by reference and stand in for the draw code: a level 9
    // spirit sets it to 0, another adds 1.
    int times = 28;
    SpiritsController::SetGacha(
        SpiritGachaSource{[] { return true; }, [&] { return times; },
                          [&](SpiritModel& m) { times = m.Lv() == 9 ? 0 : times + 1; }});
    // The count before each spirit is 28, 29, 0 and 1, so only the second meets 29 + 1 > 29.
    SpiritsController::OpenRandomGetPop(4, "Gacha-Crystal", "Forest");
    std::vector<int> levels;
    for (auto& m : SpiritsController::models()) levels.push_back(m->Lv());
    // 28: plain row; 29: guarantee row, which resets the count; then plain again.
    EXPECT_EQ(levels, (std::vector<int>{5, 9, 5, 5}));
}

TEST_F(SpiritsControllerTest, ExceptionStageSpiritsSkipFailuresAndThenGoOn) {
    UseWindow();
    bool next = false;
    SpiritsController::OpenGetPop(2, "Forest-1", "Forest_Ex", [&] { next = true; });
    EXPECT_EQ(window, SpiritRewardWindow::ExceptionStageWin);
    // The next step must wait for the close while there are spirits to show.
    EXPECT_FALSE(next);
    close();
    EXPECT_TRUE(next);
    EXPECT_EQ(SpiritsController::hasAmount(), 2);

    next = false;
    // A value the presenter cannot store, since it writes a size; -1 afterwards proves it was not
    // called.
    shownCount = -1;
    // Both creations fail and are skipped, which leaves an empty batch, so the next step runs
    // inside this call.
    SpiritsController::OpenGetPop(2, "Nowhere-1", "Forest_Ex", [&] { next = true; });
    EXPECT_EQ(shownCount, -1);  // nothing to show: no window
    EXPECT_TRUE(next);
    EXPECT_EQ(SpiritsController::hasAmount(), 2);
}

// Killed while the exception stage's window shows its spirits: they are on the disk (the win's
// level and rewards were saved before), so the restart has them, once.
TEST_F(SpiritsControllerTest, ExceptionStageSpiritsAreOnTheDiskWhileTheirWindowShows) {
    UseWindow();
    SpiritsController::OpenGetPop(3, "Forest-1", "Forest_Ex");
    ASSERT_EQ(shownCount, 3);
    // Drops the static state with the open batch in it, so the spirits counted below can come only
    // from the stored records.
    engine::StaticState::ResetAll();
    SetUp();
    SpiritsController::LoadModels();
    EXPECT_EQ(SpiritsController::hasAmount(), 3);
}

TEST_F(SpiritsControllerTest, AMissingDropRowEndsADrawAndKeepsWhatWasMade) {
    // The first creation already throws, so no batch reaches the join and the collection stays
    // empty.
    EXPECT_THROW(SpiritsController::OpenRandomGetPop(2, "Nowhere", "Forest"), std::runtime_error);
    EXPECT_EQ(SpiritsController::hasAmount(), 0);
}

TEST_F(SpiritsControllerTest, LoadingReadsEveryStoredSpiritInFileOrder) {
    SpiritRecord r;
    r.nameKey2 = 3;
    r.nameKey3 = 4;
    // Saved as b, then a, so a load that sorted the keys would fail the order check below.
    for (const char* key : {"b", "a"}) {
        r.status = {std::string(key) == "a" ? "Atk-S" : "Def-S"};
        SaveManager::data().Save(std::string("Spirit/") + key, r);
    }
    // Two keys the load must leave out: "Spiritual" lacks the slash of the prefix, and
    // "Spirit/broken" has the prefix but holds a number instead of a spirit record.
    SaveManager::data().Save("Spiritual", 3);
    SaveManager::data().Save("Spirit/broken", 3);
    SpiritsController::LoadModels();
    ASSERT_EQ(SpiritsController::hasAmount(), 2);
    EXPECT_EQ(SpiritsController::models()[0]->Key(), "b");
    EXPECT_EQ(SpiritsController::GetModel("a")->StatusLine(), "Atk-S");
    EXPECT_EQ(SpiritsController::GetModel("c"), nullptr);
}

TEST_F(SpiritsControllerTest, TalentLevelUpsRecomputeTheSpends) {
    SpiritsController::AddCheatSpirit(1, 0);
    // Needed for its listener, which only LoadModels connects. It also rebuilds the list, so the
    // model is fetched after it.
    SpiritsController::LoadModels();
    auto& m = *SpiritsController::models().front();
    m.GetExp(10'000);
    m.CalExpAndSpend();
    const int before = m.BeMixedSpend();
    // A spend above 1 leaves room for the drop that the talent must cause.
    ASSERT_GT(before, 1);
    hero.talents["tl-spirit-crystal"] = 50;
    VillageLinks::OnTalentLevelUp();
    EXPECT_LT(m.BeMixedSpend(), before);
}

TEST_F(SpiritsControllerTest, GrantedSpiritsAreSavedAtOnceAndMetInTheAreaBeingPlayed) {
    struct Case {
        const char* playing;  // "" when no stage is being played
        const char* saved;    // "" when no current stage is stored
        const char* area;
    };
    const Case cases[] = {
        {"Relic_2", "Forest_2", "Relic"},
        {"", "Relic_1", "Relic"},
        {"", "", "Forest"},  // a new game starts in Forest_1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.playing) + " / " + c.saved);
        // Each case starts from fresh static state, so the stage source and window of the case
        // before do not carry over.
        engine::StaticState::ResetAll();
        SetUp();
        if (*c.saved) {
            const std::string saved = c.saved;
            // Set only so that SaveCurrentStage has a stage to write; the source for the case
            // itself replaces it below.
            StageSaveStore::currentStageSource = [saved] { return saved; };
            StageSaveStore::SaveCurrentStage();
        }
        const std::string playing = c.playing;
        // An empty name makes CurrentAreaKey fall back to the saved stage.
        StageSaveStore::currentStageSource = [playing] { return playing; };
        InstallSpiritReceivers();
        UseWindow();
        RewardReceivers::GrantRandomSpirits(2, "Forest-1");
        // In the save that records the grant, before the window closes.
        EXPECT_EQ(StoredAreas(), (std::vector<std::string>{c.area, c.area}));
        EXPECT_EQ(shownCount, 2);
        ASSERT_TRUE(close);
        close();
        EXPECT_EQ(SpiritsController::hasAmount(), 2);
    }
}

TEST_F(SpiritsControllerTest, ABatchShownWhileTheCollectionLoadsJoinsOnce) {
    UseWindow();
    SpiritsController::OpenRandomGetPop(2, "Forest-1", "Forest");
    SpiritsController::LoadModels();  // the stored batch is read while its window is open
    ASSERT_TRUE(close);
    close();
    // Both keys are in the list when the window closes, so the batch's copies are dropped: 2
    // spirits, not 4.
    EXPECT_EQ(SpiritsController::hasAmount(), 2);
}

TEST_F(SpiritsControllerTest, TheRewardPopupsSpiritsAreGrantedToo) {
    InstallSpiritReceivers();
    ASSERT_TRUE(BonusPopUp::openSpiritPopUpWnd);
    BonusPopUp::openSpiritPopUpWnd(3, "Forest-1");
    EXPECT_EQ(SpiritsController::hasAmount(), 3);
    EXPECT_EQ(StoredAreas().size(), 3u);
}

TEST_F(SpiritsControllerTest, AGrantOfAnUnknownDropRowMakesNothing) {
    InstallSpiritReceivers();
    // The row is checked before the first creation, so neither the save nor the collection gains a
    // spirit.
    EXPECT_THROW(RewardReceivers::GrantRandomSpirits(2, "Nowhere-1"), std::runtime_error);
    EXPECT_TRUE(StoredAreas().empty());
    EXPECT_EQ(SpiritsController::hasAmount(), 0);
}

TEST_F(SpiritsControllerTest, TheUnlockedCountIsTheCollectionsSize) {
    EXPECT_EQ(SpiritsController::UnlockedSpiritCount(), 0);
    SpiritsController::OpenRandomGetPop(3, "Forest-1", "Forest");
    // Takes the spirit out of the collection but leaves its record, so 2 are in the list and 3 in
    // the save.
    SpiritsController::Remove(SpiritsController::models().front()->Key());
    // Before the collection loads, the stored spirits count.
    EXPECT_EQ(SpiritsController::UnlockedSpiritCount(), 3);
    SpiritsController::LoadModels();
    // The load reads the removed spirit's record again, which brings the list back to 3.
    EXPECT_EQ(SpiritsController::UnlockedSpiritCount(), 3);
    SpiritsController::Remove(SpiritsController::models().front()->Key());
    // Now the list is counted, so the removal shows although the record remains.
    EXPECT_EQ(SpiritsController::UnlockedSpiritCount(), 2);
}

}  // namespace
}  // namespace ashvale
