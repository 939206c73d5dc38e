#include "village/spirits_gacha.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/static_state.h"
#include "foundation/save/counter_store.h"
#include "foundation/save/save_manager.h"
#include "village/spirits_controller.h"
#include "village/testing/spirit_store.h"
#include "village/testing/village_fixture.h"

namespace ashvale {
namespace {
using Gacha = SpiritsGachaController;

// The draws over small drop rows whose spirits tell where they came from: the free row gives
// level 2, the crystal row level 1 and never an S line, the guarantee row level 7 (with an S
// line unless a test says otherwise). The reward window is held open: the spirits wait in it
// until the test closes it.
class SpiritsGachaTest : public testing::VillageFixture, protected testing::SpiritStore {
  protected:
    void SetUp() override {
        VillageFixture::SetUp();
        Tables(true);
        Load();
        Gacha::Install();
    }
    void Tables(bool guaranteeHasS, bool withGuaranteeRow = true) {
        AddSpiritTables();
        AddDrop(SpiritsGachaController::kFreeDrop, 2, false);
        AddDrop(SpiritsGachaController::kCrystalDrop, 1, false);
        if (withGuaranteeRow) AddDrop(SpiritsGachaController::kGuaranteeDrop, 7, guaranteeHasS);
        Publish();
        hero.talents["tl-spirit-max"] = 30;
        guaranteeHasS_ = guaranteeHasS;
        SpiritsController::SetPresenter([this](SpiritRewardWindow,
                                               const std::vector<SpiritModel*>& m,
                                               std::function<void()> closed) {
            shown.assign(m.begin(), m.end());
            close = std::move(closed);
        });
        Gacha::SetLinks(
            {.showAd = [this](const std::string& p) { ads.push_back(p); },
             .vipPackBought = [this] { return vip; },
             .triggerPromotion = [this](const std::string& k) { promotions.push_back(k); }});
    }
    void AddDrop(const std::string& key, int lv, bool s) {
        SpiritDropData d;
        d.Key() = key;
        d.MinLv() = lv;
        d.MaxLv() = lv;
        d.Status1() = 1;
        (s ? d.RankS() : d.RankE()) = 1;
        d.Atk() = 1;
        d.Def() = 1;
        tables->config.spiritDrop.dataArray.push_back(d);
    }
    // The levels of the spirits the last draw showed: which rows they came from.
    std::vector<int> ShownLevels() const {
        std::vector<int> lv;
        for (const SpiritModel* m : shown) lv.push_back(m->Lv());
        return lv;
    }
    void Close() {
        if (close) close();
        close = {};
    }
    // The program stops: only the disk is left.
    void Restart() {
        shown.clear();
        close = {};
        engine::StaticState::ResetAll();
        VillageFixture::SetUp();
        Tables(guaranteeHasS_);
        hero = {};
        hero.crystal = SaveManager::data().Load<std::int32_t>(kCrystalKey, 0);
        hero.talents["tl-spirit-max"] = 30;
        Load();
        Gacha::Install();
    }
    static int StoredSpirits() {
        int n = 0;
        for (const auto& key : SaveManager::data().GetKeys())
            if (key.rfind(SpiritModel::kSaveKeyPrefix, 0) == 0) ++n;
        return n;
    }

    std::vector<SpiritModel*> shown;
    std::function<void()> close;
    std::vector<std::string> ads, promotions;
    bool vip = false;
    bool guaranteeHasS_ = true;
};

TEST_F(SpiritsGachaTest, TenAdDrawsADayThenNoneUntilSixInTheMorning) {
    for (int i = 1; i <= 10; ++i) {
        ASSERT_EQ(Gacha::GachaByAd(), Gacha::Outcome::Drawn) << i;
        EXPECT_EQ(ShownLevels(), std::vector<int>{2});
        Close();
    }
    EXPECT_EQ(Gacha::TodayGet(), 10);
    EXPECT_FALSE(Gacha::CanAdGetToday());
    EXPECT_EQ(Gacha::GachaByAd(), Gacha::Outcome::NoAdDrawLeft);
    EXPECT_EQ(SpiritsController::hasAmount(), 10);
    // Ad draws never move the guarantee counter.
    EXPECT_EQ(Gacha::GachaTimes(), 0);

    trustedNow = engine::DateTime(2026, 12, 31, 5, 59, 0);  // still the same game day
    EXPECT_EQ(Gacha::GachaByAd(), Gacha::Outcome::NoAdDrawLeft);
    trustedNow = engine::DateTime(2026, 12, 31, 6, 0, 0);
    EXPECT_TRUE(Gacha::CanAdGetToday());
    EXPECT_EQ(Gacha::GachaByAd(), Gacha::Outcome::Drawn);
    EXPECT_EQ(Gacha::TodayGet(), 1);
    Close();
    EXPECT_EQ(SpiritsController::hasAmount(), 11);
}

// One listener for the game: installing again (a panel started twice, a new "Home") still
// draws once per finished ad, and only for the draws' placement.
TEST_F(SpiritsGachaTest, AFinishedAdDrawsOnceAndOnlyForItsPlacement) {
    Gacha::Install();
    Gacha::ShowAd();
    EXPECT_EQ(ads, std::vector<std::string>{"draw"});
    VillageLinks::OnAdsFinish("crystal");
    EXPECT_EQ(Gacha::TodayGet(), 0);
    VillageLinks::OnAdsFinish("draw");
    EXPECT_EQ(Gacha::TodayGet(), 1);
    EXPECT_EQ(shown.size(), 1u);
}

// The buttons and the draw share one rule: exactly the price is enough, one crystal less is
// not; a refused press takes nothing, makes nothing and is not counted.
TEST_F(SpiritsGachaTest, ExactlyThePriceIsEnoughOneLessRefuses) {
    struct Case {
        std::int32_t count, crystals;
        bool drawn;
        const char* counter;
    };
    for (const Case& c :
         {Case{1, 100, true, "act_elf_draw1"}, Case{1, 99, false, "act_elf_draw1"},
          Case{10, 900, true, "act_elf_draw10"}, Case{10, 899, false, "act_elf_draw10"}}) {
        SCOPED_TRACE(std::to_string(c.count) + " for " + std::to_string(c.crystals));
        hero.crystal = c.crystals;
        const int before = SpiritsController::hasAmount() + static_cast<int>(shown.size());
        const std::int32_t counted = CounterStore::GetCount(c.counter);
        EXPECT_EQ(Gacha::CanPay(c.count), c.drawn);
        const Gacha::Outcome o = Gacha::PayDraw(c.count);
        EXPECT_EQ(o == Gacha::Outcome::Drawn, c.drawn);
        EXPECT_EQ(hero.crystal, c.drawn ? 0 : c.crystals);
        EXPECT_EQ(static_cast<int>(shown.size()), c.drawn ? c.count : 0);
        EXPECT_EQ(CounterStore::GetCount(c.counter), counted + (c.drawn ? 1 : 0));
        EXPECT_FALSE(Gacha::IsGachaing());
        Close();
        shown.clear();
        EXPECT_EQ(SpiritsController::hasAmount(), before + (c.drawn ? c.count : 0));
    }
}

TEST_F(SpiritsGachaTest, TheVipsFreeTenDrawComesOnceADay) {
    vip = true;
    hero.crystal = 1000;
    EXPECT_EQ(Gacha::Price(10), 0);
    // A one-draw on a VIP day costs 100 and keeps the free ten-draw.
    EXPECT_EQ(Gacha::GachaByCrystal(1), Gacha::Outcome::Drawn);
    EXPECT_EQ(hero.crystal, 900);
    EXPECT_EQ(Gacha::VipDrawCountEveryDay(), 0);
    EXPECT_EQ(Gacha::GachaByCrystal(10), Gacha::Outcome::Drawn);
    EXPECT_EQ(hero.crystal, 900);
    EXPECT_EQ(shown.size(), 10u);
    EXPECT_EQ(Gacha::VipDrawCountEveryDay(), 1);
    EXPECT_EQ(Gacha::Price(10), 900);
    // Only the paid ten-draw arms the gacha-VIP promotion.
    EXPECT_TRUE(promotions.empty());
    EXPECT_EQ(Gacha::GachaByCrystal(10), Gacha::Outcome::Drawn);
    EXPECT_EQ(hero.crystal, 0);
    EXPECT_EQ(promotions, std::vector<std::string>{"Pr_GachaVip"});
    EXPECT_EQ(Gacha::GachaByCrystal(10), Gacha::Outcome::NotEnoughCrystals);
    EXPECT_EQ(promotions.size(), 1u);
    trustedNow = engine::DateTime(2026, 12, 31, 6, 0, 0);
    EXPECT_EQ(Gacha::Price(10), 0);
}

TEST_F(SpiritsGachaTest, TheGuaranteeRowComesFromTheThirtiethSpiritOn) {
    hero.crystal = 100000;
    // 29 before a one-draw: that spirit comes from the guarantee row and, with an S line,
    // sets the counter to 0.
    Gacha::SetGachaTimes(29);
    ASSERT_EQ(Gacha::GachaByCrystal(1), Gacha::Outcome::Drawn);
    EXPECT_EQ(ShownLevels(), std::vector<int>{7});
    EXPECT_EQ(Gacha::GachaTimes(), 0);
    // 25 before a ten-draw: four from the crystal row (26 to 29), the fifth from the
    // guarantee row with its S line, and the counter ends the draw at 0.
    Gacha::SetGachaTimes(25);
    ASSERT_EQ(Gacha::GachaByCrystal(10), Gacha::Outcome::Drawn);
    EXPECT_EQ(ShownLevels(), (std::vector<int>{1, 1, 1, 1, 7, 1, 1, 1, 1, 1}));
    EXPECT_EQ(Gacha::GachaTimes(), 0);
    // Below it, every paid spirit counts.
    Gacha::SetGachaTimes(3);
    ASSERT_EQ(Gacha::GachaByCrystal(1), Gacha::Outcome::Drawn);
    EXPECT_EQ(ShownLevels(), std::vector<int>{1});
    EXPECT_EQ(Gacha::GachaTimes(), 4);
}

TEST_F(SpiritsGachaTest, WithoutAnSLineTheCounterPassesThirtyAndTheRowStays) {
    engine::StaticState::ResetAll();
    VillageFixture::SetUp();
    Tables(false);
    Load();
    Gacha::Install();
    hero.crystal = 1000;
    Gacha::SetGachaTimes(29);
    ASSERT_EQ(Gacha::GachaByCrystal(1), Gacha::Outcome::Drawn);
    EXPECT_EQ(ShownLevels(), std::vector<int>{7});
    EXPECT_EQ(Gacha::GachaTimes(), 30);
    ASSERT_EQ(Gacha::GachaByCrystal(1), Gacha::Outcome::Drawn);
    EXPECT_EQ(ShownLevels(), std::vector<int>{7});
    EXPECT_EQ(Gacha::GachaTimes(), 31);
}

// A missing row is found before anything is paid.
TEST_F(SpiritsGachaTest, AMissingDropRowPaysNothing) {
    engine::StaticState::ResetAll();
    VillageFixture::SetUp();
    Tables(true, false);
    Load();
    Gacha::Install();
    hero.crystal = 900;
    EXPECT_EQ(Gacha::PayDraw(10), Gacha::Outcome::NoDropRow);
    EXPECT_EQ(hero.crystal, 900);
    EXPECT_EQ(StoredSpirits(), 0);
    EXPECT_EQ(CounterStore::GetCount("act_elf_draw10"), 0);
}

// A window that fails to open leaves the flag down and the draw kept.
TEST_F(SpiritsGachaTest, AFailingWindowLeavesTheDrawKeptAndTheFlagDown) {
    SpiritsController::SetPresenter(
        [](SpiritRewardWindow, const std::vector<SpiritModel*>&, std::function<void()>) {
            throw std::runtime_error("no window");
        });
    hero.crystal = 100;
    EXPECT_THROW((void)Gacha::GachaByCrystal(1), std::runtime_error);
    EXPECT_FALSE(Gacha::IsGachaing());
    EXPECT_EQ(hero.crystal, 0);
    EXPECT_EQ(StoredSpirits(), 1);
}

// Killed while the draw's window is open: the price and the spirits are both on the disk,
// with the counters; nothing is drawn again at the restart.
TEST_F(SpiritsGachaTest, AStopWhileTheDrawIsShownKeepsThePaymentAndTheSpirits) {
    hero.crystal = 950;
    Gacha::SetGachaTimes(2);
    ASSERT_TRUE(SaveManager::Save("before"));
    ASSERT_EQ(Gacha::GachaByCrystal(10), Gacha::Outcome::Drawn);
    ASSERT_EQ(Gacha::GachaByAd(), Gacha::Outcome::Drawn);
    ASSERT_TRUE(close);
    Restart();
    EXPECT_EQ(hero.crystal, 50);
    EXPECT_EQ(SpiritsController::hasAmount(), 11);
    EXPECT_EQ(Gacha::GachaTimes(), 12);
    EXPECT_EQ(Gacha::TodayGet(), 1);
    EXPECT_TRUE(shown.empty());
}

}  // namespace
}  // namespace ashvale
