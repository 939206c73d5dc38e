// The red points in the game as the program composes it: a badge goes on when its tab is
// closed and out on the first frame the tab is open; the boss-ready badge lights once per
// stage, across a restart; achievement tiers light the book once each; the shop hands the
// village's new-item marks to its sub-tabs; the stored badges hold names only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/base_stage.h"
#include "battle/hero.h"
#include "battle/loop_stage.h"
#include "battle/testing/pages_fixture.h"
#include "engine/static_state.h"
#include "foundation/save/save_manager.h"
#include "foundation/screens/main_shell.h"
#include "foundation/screens/title_page.h"
#include "foundation/screens/view_manager.h"
#include "progression/achievement.h"
#include "progression/book_manager.h"
#include "progression/red_points.h"
#include "skills/skill_page.h"
#include "village/village_shop.h"

namespace ashvale {
namespace {

using engine::GameObject;
using T = RedPointTarget;

class RedPointsInPlayTest : public testing::PagesFixture {
  protected:
    static RedPointManager* Manager() { return RedPointManager::Instance.Get(); }
    static bool On(T t) { return Manager()->IsOn(t); }
    // Whether the badge is on over its control (which may be on a page not showing).
    static bool Shown(T t) {
        const GameObject* badge = Manager()->Model(t).redPoint.Get();
        return badge && badge->activeSelf();
    }
    void Open(int tab) {
        BottomBar::Toggles[static_cast<std::size_t>(tab)]->SetIsOn(true);
        Frames(2);
    }
    void Start() {
        StartGame();
        Frames(RedPointBindFrames);
        ASSERT_NE(Manager(), nullptr);
        ASSERT_TRUE(Manager()->Listening());
    }
    // The process ends after its last save and the game is continued from the title page.
    void Restart() {
        ASSERT_TRUE(SaveManager::Save("test"));
        features = InstalledFeatures();
        engine::StaticState::ResetAll();
        PagesFixture::SetUp();
        ContinueGame();
        Frames(RedPointBindFrames);
        ASSERT_NE(Manager(), nullptr);
    }
    static constexpr int RedPointBindFrames = 31;
};

TEST_F(RedPointsInPlayTest, ALevelUpLightsTheSkillBadgeOnlyWhileTheSkillPageIsClosed) {
    Start();
    ASSERT_NE(Manager()->Model(T::skill).redPoint.Get(), nullptr);
    Open(BottomBar::Skill);
    const int level = Hero::Instance->Level();
    Hero::Instance->AddExp(50);
    Frames(2);
    ASSERT_GT(Hero::Instance->Level(), level);
    EXPECT_FALSE(On(T::skill));
    EXPECT_FALSE(Shown(T::skill));

    // The same level-up on another page lights it; opening the Skill page clears it on that
    // frame.
    Open(BottomBar::Battle);
    Hero::Instance->AddExp(5000);
    Frames(1);
    EXPECT_TRUE(On(T::skill));
    EXPECT_TRUE(Shown(T::skill));
    BottomBar::Toggles[BottomBar::Skill]->SetIsOn(true);
    Frames(1);
    EXPECT_FALSE(On(T::skill));
    EXPECT_FALSE(Shown(T::skill));
}

TEST_F(RedPointsInPlayTest, BossReadyLightsTheBattleBadgeOncePerStageAcrossRestarts) {
    Start();
    Open(BottomBar::Status);
    const std::string stage = BaseStage::CurrentStageId();
    ASSERT_FALSE(stage.empty());
    LoopStage::OnBossReady.Invoke();
    Frames(1);
    EXPECT_TRUE(On(T::battle));
    EXPECT_TRUE(Shown(T::battle));
    Open(BottomBar::Battle);
    EXPECT_FALSE(On(T::battle));
    Open(BottomBar::Status);
    LoopStage::OnBossReady.Invoke();  // the same stage again
    Frames(1);
    EXPECT_FALSE(On(T::battle));
    EXPECT_EQ(SaveManager::data().Load(RedPointManager::kStageKey, std::vector<std::string>{}),
              std::vector<std::string>{stage});

    Restart();
    ASSERT_EQ(BaseStage::CurrentStageId(), stage);
    Open(BottomBar::Status);
    EXPECT_FALSE(On(T::battle)) << "every start begins with the badges out";
    LoopStage::OnBossReady.Invoke();
    Frames(1);
    EXPECT_FALSE(On(T::battle)) << "the stage's boss was badged before the restart";
    // Another stage's boss lights it again.
    LoopStage::Enter("Forest_2");
    Frames(2);
    Open(BottomBar::Status);
    ASSERT_EQ(BaseStage::CurrentStageId(), "Forest_2");
    LoopStage::OnBossReady.Invoke();
    Frames(1);
    EXPECT_TRUE(On(T::battle));
}

TEST_F(RedPointsInPlayTest, EachAchievementTierLightsTheBookOnce) {
    Start();
    Open(BottomBar::Status);
    Achievement::OnComplete.Invoke("ach-test", 2);
    Frames(1);
    EXPECT_TRUE(On(T::book));
    Open(BottomBar::Book);  // the book opens: its achievement tab shows the news
    Frames(RedPointBindFrames);
    EXPECT_FALSE(On(T::book));
    ASSERT_NE(Manager()->Model(T::achievement).redPoint.Get(), nullptr);
    EXPECT_TRUE(On(T::achievement));
    EXPECT_TRUE(Shown(T::achievement));

    Open(BottomBar::Status);
    Achievement::OnComplete.Invoke("ach-test", 2);  // the same tier: nothing
    Frames(1);
    EXPECT_FALSE(On(T::book));
    // Opening the book with no news since the last opening turns the tab's badge off.
    Open(BottomBar::Book);
    EXPECT_FALSE(On(T::achievement));
    Open(BottomBar::Status);
    Achievement::OnComplete.Invoke("ach-test", 3);
    Frames(1);
    EXPECT_TRUE(On(T::book));
    EXPECT_EQ(SaveManager::data()
                  .Load(RedPointManager::kAchievementKey, std::map<std::string, std::int32_t>{})
                  .at("ach-test"),
              3);
}

// A boss beaten on a stage not cleared before lights the map; the first clear of a stage that
// opens a diary page lights the book and its diary tab; a stage cleared again lights neither.
TEST_F(RedPointsInPlayTest, AFirstClearLightsTheMapAndADiaryPageTheBook) {
    Start();
    Open(BottomBar::Book);  // the book's tabs are built and carry their badges
    Frames(RedPointBindFrames);
    ASSERT_NE(Manager()->Model(T::diary).redPoint.Get(), nullptr);
    Open(BottomBar::Status);
    ASSERT_FALSE(BaseStage::IsStageCleared("Forest_1"));
    BaseStage::OnRedPoint.Invoke("Forest_1");  // the boss group of a stage not cleared yet
    Frames(1);
    EXPECT_TRUE(On(T::map));
    EXPECT_TRUE(Shown(T::map));
    BaseStage::Current->ClearCurrentStage();  // Forest_1 opens the first diary page
    Frames(1);
    EXPECT_TRUE(On(T::book));
    EXPECT_TRUE(On(T::diary));
    EXPECT_TRUE(Shown(T::diary));

    Open(BottomBar::Map);
    Open(BottomBar::Book);
    Open(BottomBar::Status);
    for (T t : {T::map, T::book}) EXPECT_FALSE(On(t)) << RedPointTargetName(t);
    BaseStage::OnRedPoint.Invoke("Forest_1");  // cleared before: nothing
    BaseStage::Current->ClearCurrentStage();
    Frames(1);
    for (T t : {T::map, T::book}) EXPECT_FALSE(On(t)) << RedPointTargetName(t);
}

// The stored badges are their targets' names with every one off, so a start binds the
// controls again and no badge is on before a rule lights it.
TEST_F(RedPointsInPlayTest, TheStoredBadgesAreNamesAllOff) {
    Start();
    Open(BottomBar::Status);
    Hero::Instance->AddExp(50);
    Frames(1);
    ASSERT_TRUE(On(T::skill));
    const auto fix =
        SaveManager::data().Load(RedPointManager::kFixKey, std::map<std::string, bool>{});
    ASSERT_EQ(fix.size(), static_cast<std::size_t>(kRedPointTargetCount));
    for (int i = 0; i < kRedPointTargetCount; ++i) {
        const char* name = RedPointTargetName(static_cast<T>(i));
        ASSERT_TRUE(fix.count(name)) << name;
        EXPECT_FALSE(fix.at(name)) << name;
    }
    Restart();
    // Nothing of the last run is on again by itself (the hero's start may light the skill tab
    // through its own rules).
    for (T t : {T::battle, T::village, T::book, T::map, T::achievement, T::diary})
        EXPECT_FALSE(On(t)) << RedPointTargetName(t);
    // The mail button keeps its own badge; this build gives its target none, and the rest
    // of the badges work without it.
    EXPECT_EQ(Manager()->Model(T::mail).redPoint.Get(), nullptr);
    EXPECT_NE(Manager()->Model(T::skill).redPoint.Get(), nullptr);
}

// A new spirit lights the spirit tab; its flag lights the village tab when the shop raises
// its tab event while the village tab is closed, and stays set while it is open.
TEST_F(RedPointsInPlayTest, ANewSpiritLightsTheVillageTabWhenTheShopNextOpensElsewhere) {
    Start();
    Open(BottomBar::Status);
    Manager()->SetToggle(T::village, false);
    Open(BottomBar::Village);
    Frames(RedPointBindFrames);
    auto* shop = engine::FindObjectOfType<ShopManager>(true);
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(Manager()->Model(T::weapon).redPoint.Get(), nullptr);
    Open(BottomBar::Status);
    Manager()->OnNewSpirit();
    EXPECT_TRUE(On(T::spirit));
    // The village opens on its weapon tab: the spirit's flag lights the village tab only while
    // it is closed, so it stays for the next opening.
    Open(BottomBar::Village);
    ShopManager::OnEnableTabRed.Invoke();
    Frames(1);
    EXPECT_FALSE(On(T::village));
    Open(BottomBar::Status);
    ShopManager::OnEnableTabRed.Invoke();
    Frames(1);
    EXPECT_TRUE(On(T::village));
}

}  // namespace
}  // namespace ashvale
