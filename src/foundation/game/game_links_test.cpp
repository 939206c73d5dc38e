// The subsystems built so far are part of a run: the services in the first scene, the purchase
// and ad managers in "Home", the statistics and the owed purchases told at the game's start,
// and rewards reaching the hero.
#include "foundation/game/game_links.h"

#include <gtest/gtest.h>

#include "battle/hero.h"
#include "economy/ads_manager.h"
#include "economy/pay_manager.h"
#include "economy/reward_receivers.h"
#include "engine/core/scene_manager.h"
#include "foundation/screens/testing/game_fixture.h"
#include "foundation/screens/title_page.h"
#include "progression/stats_manager.h"
#include "services/service_manager.h"
#include "skills/awakening.h"
#include "skills/build_plan_manager.h"

namespace ashvale {
namespace {

class GameLinksTest : public testing::GameFixture {};

TEST_F(GameLinksTest, ARunHasTheServicesThePurchaseAndAdManagersAndTheHerosWallet) {
    GameLinks::Install();
    Scenes::Register();
    (void)engine::SceneManager::LoadSceneAsync(Scenes::kFirstScene);
    Frames(engine::SceneManager::kLoadFrames + 1);
    EXPECT_NE(engine::FindObjectOfType<ServiceManager>(), nullptr);
    engine::FindObjectOfType<TitlePageUiController>()->NewGame();
    for (int i = 0; i < 300 && !GameManager::IsGameStarted; ++i) Frames(1);
    ASSERT_TRUE(GameManager::IsGameStarted);
    EXPECT_NE(engine::FindObjectOfType<PayManager>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<AdsManager>(), nullptr);
    EXPECT_TRUE(PayManager::IsReady());
    EXPECT_TRUE(StatsManager::Started());
    // A reward granted by the economy lands in the hero's wallet.
    IHeroWallet& wallet = RewardReceivers::RequireHeroWallet("test");
    const auto gold = Hero::Instance->Gold();
    wallet.AddGold(250);
    EXPECT_EQ(Hero::Instance->Gold(), gold + 250);
    wallet.AddCrystal(3, "test");
    EXPECT_EQ(Hero::Instance->Crystal(), 3);
    // The build plans are loaded and reachable through the service manager.
    ASSERT_TRUE(ServiceManager::BuildPlanManager);
    EXPECT_EQ(ServiceManager::BuildPlanManager->plans().GetPlanList(1),
              std::vector<std::string>{"mee1"});
    // A rebirth reset takes the awakened abilities with it.
    SaveManager::data().Save(Awakening::kSaveKey, std::map<std::int32_t, std::string>{{50, "x"}});
    Awakening::Load();
    Hero::Instance->Born();
    EXPECT_TRUE(Awakening::MasteredAbilities().empty());
    EXPECT_FALSE(SaveManager::data().KeyExists(Awakening::kSaveKey));
}

}  // namespace
}  // namespace ashvale
