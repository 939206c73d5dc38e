// A save damaged under any one of its keys, by a value of any wrong kind, still lets the game
// start, play and save: every key of a real save (made by playing a new game) is swept through
// each kind of damage.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/hero.h"
#include "battle/store_review_manager.h"
#include "economy/ads_manager.h"
#include "economy/offer_records.h"
#include "economy/pay_manager.h"
#include "economy/sub_bonus.h"
#include "engine/savefile/testing/temp_folder.h"
#include "foundation/game/testing/save_sweep.h"
#include "services/notification_manager.h"
#include "skills/click_skill.h"
#include "skills/talent_tree_model.h"

namespace ashvale {
namespace {

using engine::SaveFile;
using testing::Damage;
using testing::GameRun;

void EmptyFolder(const std::filesystem::path& dir) {
    for (const auto& e : std::filesystem::directory_iterator(dir))
        std::filesystem::remove_all(e.path());
}

bool Has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Keys that a longer game writes (the tap feature, purchases, offers, the store review, the
// talent reset...) and a new game of two minutes has not, each with a sound value.
void AddLaterKeys(SaveFile& file) {
    const auto add = [&file](const std::string& key, const auto& value) {
        if (!file.KeyExists(key)) file.Save(key, value);
    };
    add(Hero::kFirstMasteredSkillKey, std::string("mee1"));
    add(ClickSkillController::kFeatureKey, true);
    add(ClickSkillController::RankUnlockKey(1), false);
    add(NotificationManager::ComeBackRequestIdKey, std::string("0"));
    add(StoreReviewManager::IsSatisfiedKey, false);
    add(AdsManager::kAdSkipPermissionKey, false);
    add(SubBonus::kPaidDicKey, std::map<std::string, engine::DateTime>{});
    add(SubBonus::kIsVipLKey, false);
    add(SubBonus::kIsVipRKey, false);
    add(PayManager::kLegacyTotalKey, 0.0f);
    add(DailyPack::BuyTimeKey(0), engine::DateTime::MinValue);
    add(FirstPay::DayKey(1), false);
    add(TalentReset::kCountKey, 0);
}

class DamagedSaveTest : public ::testing::TestWithParam<Damage> {
  protected:
    // A new game played for a while and quit: the save file it leaves, read back from disk.
    SaveFile RealSave() {
        EmptyFolder(dir.Path());
        GameRun run(dir.Path());
        run.Start();
        EXPECT_TRUE(run.EnterGame());
        run.Play(120);
        run.Quit();
        EXPECT_EQ(run.Thrown(), std::vector<std::string>{});
        SaveFile file(dir / SaveFile::DefaultSaveFileName);
        AddLaterKeys(file);
        return file;
    }

    engine::testing::TempFolder dir;
};

TEST_P(DamagedSaveTest, UnderAnyKeyTheGameStartsPlaysAndSaves) {
    const SaveFile real = RealSave();
    ASSERT_GT(real.Size(), 50u) << "a played game keeps many keys";
    for (const std::string& key : real.GetKeys()) {
        SCOPED_TRACE(key);
        EmptyFolder(dir.Path());
        SaveFile planted = real;
        testing::PlantDamage(planted, key, GetParam());
        planted.Sync();

        GameRun run(dir.Path());
        run.Start();
        EXPECT_TRUE(run.EnterGame());
        // Only a damaged version makes the title page set the save aside.
        EXPECT_EQ(run.continued, key != SaveVersion::kKey);
        run.Play(3);
        run.Quit();
        EXPECT_TRUE(SaveManager::canStart) << "saving was kept off";
        EXPECT_TRUE(Has(run.savedReasons, "First Save"));
        EXPECT_TRUE(Has(run.savedReasons, "On Quit/Pause"));
        EXPECT_EQ(run.Thrown(), std::vector<std::string>{});
        EXPECT_NO_THROW(SaveFile(dir / SaveFile::DefaultSaveFileName)) << "written unreadable";
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedSaveTest, ::testing::ValuesIn(testing::kAllDamages),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                             return std::string(testing::DamageName(info.param));
                         });

}  // namespace
}  // namespace ashvale
