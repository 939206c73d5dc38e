// The scripted player on the shipped tables: a short game (the first area, then one rebirth)
// played only through the game's input must keep progressing, must not die in a loop, and must
// never see a currency below zero or a grant that a restart of the game would give again.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/base_stage.h"
#include "battle/hero.h"
#include "battle/hero_talents.h"
#include "battle/hero_events.h"
#include "battle/rebirth.h"
#include "battle/testing/pages_fixture.h"
#include "devtools/cheat_commands.h"
#include "devtools/scripted_player.h"
#include "economy/ad_sprite.h"
#include "economy/ads_manager.h"
#include "economy/crystal_shop.h"
#include "economy/money_tree.h"
#include "engine/frame_hooks.h"
#include "engine/static_state.h"
#include "foundation/config/table_registry.h"
#include "foundation/save/save_manager.h"
#include "foundation/shell/navigation_manager.h"
#include "progression/achievement.h"
#include "progression/login_bonus.h"
#include "progression/lucky_spin.h"
#include "progression/quest.h"
#include "skills/skill_page.h"
#include "skills/talent_tree_model.h"
#include "skills/tap_attack.h"
#include "village/equipment_manager.h"
#include "village/scroll_model.h"
#include "village/spirits_controller.h"
#include "village/spirits_gacha.h"

namespace ashvale {
namespace {

using engine::GameObject;

// What a player owns, as the wallet and the stage list hold it.
struct Holdings {
    std::int32_t gold = 0, crystal = 0, soul = 0, skp = 0, leaf = 0, level = 0;
    std::size_t clearedStages = 0;
    static Holdings Now() {
        const Hero& h = *Hero::Instance;
        return {h.Gold(),  h.Crystal(), h.Soul(),
                h.Skp(),   h.Leaf(),    h.Level(),
                static_cast<std::size_t>(BaseStage::GetClearedStageSet().Size())};
    }
    bool operator==(const Holdings&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Holdings& h) {
    return os << "gold " << h.gold << ", crystal " << h.crystal << ", soul " << h.soul
              << ", skill points " << h.skp << ", leaves " << h.leaf << ", level " << h.level
              << ", cleared stages " << h.clearedStages;
}

class ScriptedPlayerTest : public testing::PagesFixture {
  protected:
    // A fixture for another style names it.
    explicit ScriptedPlayerTest(PlayStyle style = PlayStyle::Idle) : player(style) {}

    // The longest stretch without a new stage that still counts as progress, and the most
    // deaths on one stage without a new one.
    static constexpr double kStalledSeconds = 30 * 60;
    static constexpr int kDeathLoop = 15;

    // The title page as a player finds it at the program's start; the player taps through it.
    void Launch() {
        features = InstalledFeatures(GameFeatures());
        (void)engine::SceneManager::LoadSceneAsync(Scenes::kFirstScene);
        player.Start();
        for (int i = 0; i < 60 * 30 && !GameManager::IsGameStarted; ++i) Frames(1);
        ASSERT_TRUE(GameManager::IsGameStarted) << "the player never got into the game";
    }
    // The game saves and ends as at a quit; the player starts it again from its save.
    void Restart() {
        player.Stop();
        ASSERT_TRUE(SaveManager::Save("test"));
        features = InstalledFeatures();
        engine::StaticState::ResetAll();
        PagesFixture::SetUp();
        Launch();
        // The hero is loaded from the save once the game has started.
        Frames(2);
    }

    // Plays until `done` holds, failing on a stall, a death loop or a negative currency.
    template <typename Done>
    void PlayUntil(Done done, double mostSeconds, const std::string& what) {
        const double end = player.counts().playSeconds + mostSeconds;
        while (!done()) {
            RunSeconds(1);
            const ScriptedPlayer::Counts& c = player.counts();
            const Holdings h = Holdings::Now();
            ASSERT_TRUE(h.gold >= 0 && h.crystal >= 0 && h.soul >= 0 && h.skp >= 0 && h.leaf >= 0)
                << "a currency went below zero at " << c.playSeconds << " s: " << h;
            ASSERT_LT(c.playSeconds - c.lastNewStageAt, kStalledSeconds)
                << "no new stage since " << c.lastNewStage << " at " << c.lastNewStageAt
                << " s (" << what << "), on " << BaseStage::CurrentStageId() << " at level "
                << h.level << " (search " << BaseStage::MapProgress << "%, "
                << NavigationManager::Count() << " windows open, deaths " << c.deaths
                << (ScriptedPlayer::TopModal() ? ", over them " + ScriptedPlayer::TopModal()->name
                                               : std::string())
                << ")";
            ASSERT_LT(c.deathsSinceNewStage, kDeathLoop)
                << "the hero died " << c.deathsSinceNewStage << " times on "
                << BaseStage::CurrentStageId() << " without a new stage (" << what << ")";
            ASSERT_LT(c.playSeconds, end) << what << " took longer than " << mostSeconds << " s";
        }
    }
    // A restart of the game gives back exactly what the player held before it.
    void ExpectRestartKeepsHoldings(const std::string& when) {
        const Holdings before = Holdings::Now();
        Restart();
        EXPECT_EQ(Holdings::Now(), before) << "after a restart " << when;
    }
    static bool AreaCleared(std::size_t index) {
        const auto& area = TableRegistry::Current().AreaDataArray().at(index);
        const auto& stages = area.Stages();
        return std::all_of(stages.begin(), stages.end(),
                           [](const std::string& id) { return BaseStage::IsStageCleared(id); });
    }
    static bool FirstAreaCleared() { return AreaCleared(0); }

    ScriptedPlayer player;
};

TEST_F(ScriptedPlayerTest, TheIdleStyleClearsTheFirstAreasAndRebirthsWithoutLoopsOrDoublePays) {
    Launch();
    ASSERT_NO_FATAL_FAILURE(PlayUntil(FirstAreaCleared, 40 * 60, "the first area"));
    const ScriptedPlayer::Counts& c = player.counts();
    std::cout << "[player] first area cleared at " << c.playSeconds << " s, level "
              << Hero::Instance->Level() << ", " << c.deaths << " deaths, " << c.taps
              << " taps\n";
    EXPECT_GE(c.newStages,
              static_cast<int>(TableRegistry::Current().AreaDataArray().front().Stages().size()));
    // The soul went into talents as it came, beyond the two the tutorial shows.
    int raised = 0;
    for (const TalentTree::Node& n : SkillManager::Talents().Nodes())
        raised += Hero::Instance->GetTalentLv(n.key) > (n.key == HeroTalents::kLevel ? 1 : 0);
    EXPECT_GT(raised, 2) << "talents raised on the first area";
    const std::int32_t grownTo = Hero::Instance->Level();
    ExpectRestartKeepsHoldings("the first area");
    // The second area too: its last stages stand below the map's fold, and a hero reborn
    // after it must not walk back through them.
    ASSERT_NO_FATAL_FAILURE(PlayUntil([] { return AreaCleared(1); }, 40 * 60, "the second area"));

    // The rebirth pays the soul its model names for the life it ends, once: the soul and the
    // pay are read on every frame before the game's own work.
    std::int32_t soul = 0, pay = 0;
    std::vector<std::int32_t> paid;
    engine::Connection watch = engine::FrameHooks::Add(
        engine::FramePhase::Update, engine::HookPriority::kGameHooks - 1, [&] {
            // Not in the pause before the new life, nor in the new life after it.
            if (Rebirth::InProgress() || !paid.empty()) return;
            soul = Hero::Instance->Soul();
            pay = Hero::Instance->CalRebornSoulWithBuff();
        });
    engine::Connection reborn =
        Rebirth::OnReborn.Connect([&] { paid.push_back(Hero::Instance->Soul() - soul); });
    player.RebirthSoon();
    ASSERT_NO_FATAL_FAILURE(
        PlayUntil([this] { return player.counts().rebirths >= 1; }, 3 * 3600, "a rebirth"));
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_GT(pay, 0);
    EXPECT_EQ(paid[0], pay) << "the rebirth paid other than its soul";
    watch.Disconnect();
    ExpectRestartKeepsHoldings("the rebirth");
    std::cout << "[player] rebirth at " << c.playSeconds << " s, level "
              << Hero::Instance->Level() << "\n";
    // The new life walks back to stages it can hold and grows again, without dying in a loop
    // on the stages of the life before (PlayUntil fails on a death loop).
    ASSERT_NO_FATAL_FAILURE(
        PlayUntil([grownTo] { return Hero::Instance->Level() >= grownTo; }, 20 * 60,
                  "the new life back at the first area's level"));
    std::cout << "[player] back at level " << grownTo << " at " << c.playSeconds << " s, "
              << c.deaths << " deaths\n";
    std::cout << std::flush;
}

// What the claims have paid out so far, as their models keep it.
struct Claimed {
    std::int64_t quests = 0, achievements = 0, loginDays = 0, spins = 0, treeCollections = 0;
    static Claimed Now() {
        const auto& quests = QuestsManager::Quests();
        const MoneyTreeModel* tree = MoneyTree::Model();
        return {std::count_if(quests.begin(), quests.end(),
                              [](const Quest& q) { return q.GottenReward(); }),
                AchievementManager::ClaimedTotal(), LoginBonusManager::WhichDayGot(),
                ActiveManager::TodayRandomTime(), tree ? tree->allGet : 0};
    }
};

class ActiveStyleTest : public ScriptedPlayerTest {
  protected:
    ActiveStyleTest() : ScriptedPlayerTest(PlayStyle::Active) {}
};

TEST_F(ActiveStyleTest, TapsTheFieldAndTakesTheFreeClaimsThroughTheirPages) {
    Launch();
    // The taps on the battlefield the tap attack accepts (the automatic ones do not count).
    int fieldTaps = 0;
    engine::Connection taps = ClickUiController::OnClickBroadClicked.Connect([&] { ++fieldTaps; });
    ASSERT_NO_FATAL_FAILURE(PlayUntil(FirstAreaCleared, 40 * 60, "the first area"));
    const Claimed c = Claimed::Now();
    std::cout << "[player] active: first area at " << player.counts().playSeconds << " s, "
              << fieldTaps << " field taps, quests " << c.quests << ", achievement tiers "
              << c.achievements << ", login days " << c.loginDays << ", spins " << c.spins
              << ", tree collections " << c.treeCollections << "\n";
    EXPECT_GT(fieldTaps, 0);
    EXPECT_GE(c.quests, 1);
    EXPECT_GE(c.achievements, 1);
    EXPECT_EQ(c.loginDays, 1);
    EXPECT_GE(c.spins, 2) << "the first spins wait 0 and 2 minutes";
    EXPECT_GE(c.treeCollections, 1) << "the first collection of the day is free";
    // Every window a claim opened is closed again (popups take the player a moment).
    RunSeconds(5);
    EXPECT_EQ(NavigationManager::Count(), 0)
        << (NavigationManager::Top() ? dynamic_cast<engine::Component*>(NavigationManager::Top())
                                           ->gameObject()
                                           ->name.str()
                                     : "");
    taps.Disconnect();
    ExpectRestartKeepsHoldings("the claims");
    EXPECT_EQ(Claimed::Now().loginDays, c.loginDays) << "a restart claimed the login day again";
}

class OffersStyleTest : public ScriptedPlayerTest {
  protected:
    OffersStyleTest() : ScriptedPlayerTest(PlayStyle::Offers) {}
};

TEST_F(OffersStyleTest, TakesTheAdsOfTheShopTheDrawsAndTheFlyingBox) {
    Launch();
    // The test world has no ad service: the player holds the pass that skips the ads, whose
    // reward comes back as a watched ad's does.
    AdsManager::SetAdSkipPermission();
    const std::int32_t crystal = Hero::Instance->Crystal();
    ASSERT_NO_FATAL_FAILURE(PlayUntil(
        [] {
            const auto& items = CrystalShopItemModel::CrystalShopItemModels();
            return AdSpriteManager::GotCount() >= 1 && SpiritsGachaController::TodayGet() >= 1 &&
                   std::any_of(items.begin(), items.end(), [](const CrystalShopItemModel& m) {
                       return m.IsAd() && m.TodayGetTime() >= 1;
                   });
        },
        20 * 60, "the shop's, the draws' and the flying box's ads"));
    std::cout << "[player] offers: boxes " << AdSpriteManager::GotCount() << ", ad draws "
              << SpiritsGachaController::TodayGet() << ", crystal " << crystal << " -> "
              << Hero::Instance->Crystal() << " at " << player.counts().playSeconds << " s\n";
    ExpectRestartKeepsHoldings("the ads");
}

class SpenderPlayerTest : public ScriptedPlayerTest {
  protected:
    SpenderPlayerTest() : ScriptedPlayerTest(PlayStyle::Spender) {}

    // What the spending bought: the worn items' levels (by kind) and the scrolls read or
    // being read.
    struct Bought {
        std::array<std::int32_t, 3> worn{};
        std::int32_t scrolls = 0;
        static Bought Now() {
            Bought b;
            for (ItemType kind : {ItemType::Weapon, ItemType::Armor, ItemType::Accessory})
                if (const EquipItemModel* m = EquipmentManager::EquipedModel(kind))
                    b.worn[static_cast<std::size_t>(kind)] = m->Lv();
            for (const ScrollModel* m : ScrollManager::Models())
                b.scrolls += m->IsFinished() || m->IsUpgrading();
            return b;
        }
        bool operator==(const Bought&) const = default;
    };
    static std::int32_t TopSpiritLevel() {
        std::int32_t top = 0;
        for (const auto& s : SpiritsController::models()) top = std::max(top, s->Lv());
        return top;
    }
    void PlayFor(double seconds, const std::string& what) {
        const double end = player.counts().playSeconds + seconds;
        PlayUntil([&] { return player.counts().playSeconds >= end; }, seconds + 60, what);
    }
};

TEST_F(SpenderPlayerTest, TheSpenderStyleBuysItemsScrollsSpiritsAndDrawsAsTheBalanceAllows) {
    // The first minutes: the gold goes into the three kinds of equipment, worn, and scrolls.
    Launch();
    std::int64_t goldSpent = 0;
    engine::Connection gold =
        HeroEvents::OnGoldReduce.Connect([&](std::int32_t n) { goldSpent += n; });
    ASSERT_NO_FATAL_FAILURE(PlayFor(15 * 60, "the first minutes"));
    const Bought bought = Bought::Now();
    std::cout << "[player] spender: worn levels " << bought.worn[0] << "/" << bought.worn[1] << "/"
              << bought.worn[2] << ", scrolls " << bought.scrolls << ", gold spent " << goldSpent
              << "\n";
    for (std::int32_t level : bought.worn) EXPECT_GE(level, 2) << "an item kind was not levelled";
    EXPECT_GE(bought.scrolls, 1);
    EXPECT_GT(goldSpent, 0);
    ExpectRestartKeepsHoldings("the equipment and scrolls were bought");
    EXPECT_EQ(Bought::Now(), bought) << "a restart lost or repeated a purchase";

    // With crystals and spirits to spend (and the spirit tab open, which a spirit won in an
    // exception stage opens later), the worn weapon gets a spirit, the strongest spirit eats
    // others and new ones are drawn.
    ASSERT_TRUE(CheatCommands::Run("skipTutorial"));
    ASSERT_TRUE(CheatCommands::Run("addSpirit12"));
    ASSERT_TRUE(CheatCommands::Run("addCrystalX1"));
    const std::int32_t crystals = Hero::Instance->Crystal(), topLevel = TopSpiritLevel();
    int draws = 0;
    engine::Connection drawn = SpiritsGachaController::OnGachaFinish.Connect([&] { ++draws; });
    ASSERT_NO_FATAL_FAILURE(PlayFor(8 * 60, "the spirits"));
    std::cout << "[player] spender: top spirit level " << TopSpiritLevel() << ", " << draws
              << " draws, crystals " << crystals << " -> " << Hero::Instance->Crystal() << "\n";
    EXPECT_GT(TopSpiritLevel(), topLevel) << "no spirit was strengthened";
    EXPECT_FALSE(EquipmentManager::EquipedWeapon()->SpiritKey().empty()) << "no spirit was linked";
    EXPECT_GT(draws, 0) << "no spirit was drawn";
    EXPECT_LT(Hero::Instance->Crystal(), crystals);
    ExpectRestartKeepsHoldings("the spirits were bought");
    std::cout << std::flush;
}

}  // namespace
}  // namespace ashvale
