// Draws of click-skill levels: who may draw and for what, the roll over the open lines, and the
// result paid, applied and saved once, in the moment the draw is taken.
#include "skills/click_draw.h"

#include <gtest/gtest.h>

#include "economy/sub_bonus.h"
#include "engine/log_base.h"
#include "engine/savefile/save_file.h"
#include "engine/static_state.h"
#include "foundation/save/counter_store.h"
#include "skills/testing/click_fixture.h"

namespace ashvale {
namespace {
using testing::ClickRow;

class ClickDrawTest : public testing::ClickFixture {
  protected:
    void SetUp() override {
        ClickFixture::SetUp();
        Publish({ClickRow("a", "Atk", 5, 0, 30, 1), ClickRow("b", "Mag", 5, 0, 30),
                 ClickRow("c", "Hit", 2, 0, 30), ClickRow("d", "Crt", 1, 1, 40),
                 ClickRow("p", "Auto", 2, -1, 10)});
        hero = StartHero();
        ClickSkillController::Init();
    }
    void SetCrystals(std::int32_t n) { hero->model().wallet.SetCrystal(n); }
    static std::int32_t Lv(const std::string& key) { return ClickSkillController::Find(key)->Lv; }
    static std::int32_t LevelSum() {
        std::int32_t sum = 0;
        for (auto& m : ClickSkillController::CurrentClickSkills()) sum += m->Lv;
        return sum;
    }
    // Leaves exactly `left` levels to draw, on skill "a".
    static void LeaveLevels(std::int32_t left) {
        for (const char* k : {"b", "c"}) SetLevel(k, 30);
        SetLevel("a", 30 - left);
    }
    static engine::SaveFile Disk() { return engine::SaveFile(SaveManager::kSaveFileName); }

    Hero* hero = nullptr;
};

TEST_F(ClickDrawTest, TheCrystalDrawsNeedTheirPriceAndLevelsLeft) {
    struct Case {
        std::int32_t crystals, left;
        bool one, five;
    };
    const Case cases[] = {
        {100, 89, true, false},  {99, 89, false, false}, {450, 89, true, true},
        {449, 89, true, false},  {450, 4, true, false},  {450, 5, true, true},
        {1000, 0, false, false},
    };
    for (const Case& c : cases) {
        SetCrystals(c.crystals);
        LeaveLevels(std::min(c.left, 29));
        if (c.left == 0) SetLevel("a", 30);
        if (c.left == 89) {
            for (const char* k : {"a", "b", "c"}) SetLevel(k, 0);
            SetLevel("a", 1);
        }
        EXPECT_EQ(ClickDraws::RemainingLevels(), c.left);
        EXPECT_EQ(ClickDraws::CanDrawOne(), c.one) << c.crystals << " " << c.left;
        EXPECT_EQ(ClickDraws::CanDrawFive(), c.five) << c.crystals << " " << c.left;
        // The draws themselves check the same, and a refused one spends nothing.
        const std::int32_t before = LevelSum();
        EXPECT_EQ(ClickDraws::DrawFive().has_value(), c.five);
        if (!c.five) {
            EXPECT_EQ(hero->Crystal(), c.crystals);
            EXPECT_EQ(LevelSum(), before);
        }
    }
}

TEST_F(ClickDrawTest, APaidDrawIsSpentRolledAppliedAndSavedAtOnce) {
    SetCrystals(550);
    const std::int32_t before = LevelSum();
    auto one = ClickDraws::DrawOneWithCrystal();
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(one->Total(), 1);
    EXPECT_EQ(hero->Crystal(), 450);
    EXPECT_EQ(LevelSum(), before + 1);
    EXPECT_EQ(CounterStore::GetCount(ClickDraws::kDraw1Counter), 1);
    ASSERT_EQ(one->picks.size(), 1u);
    EXPECT_EQ(one->picks[0].model->Lv, one->picks[0].lvBefore + 1);

    std::vector<std::string> promotions;
    ClickDraws::promotionTrigger = [&](const std::string& p) { promotions.push_back(p); };
    auto five = ClickDraws::DrawFive();
    ASSERT_TRUE(five.has_value());
    EXPECT_EQ(five->Total(), 5);
    EXPECT_EQ(hero->Crystal(), 0);
    EXPECT_EQ(LevelSum(), before + 6);
    EXPECT_EQ(CounterStore::GetCount(ClickDraws::kDraw5Counter), 1);
    EXPECT_EQ(promotions, std::vector<std::string>{"Pr_GachaVip"});

    // The disk already holds the price and every level.
    engine::SaveFile disk = Disk();
    EXPECT_EQ(disk.Load("Hero/Crystal", -1), 0);
    for (auto& m : ClickSkillController::CurrentClickSkills())
        EXPECT_EQ(disk.Load(m->SaveKey(), m->DefaultLv()), m->Lv) << m->Key();
}

TEST_F(ClickDrawTest, AProgramStoppedAfterTheDrawKeepsItsLevelsOnceAndItsPriceSpent) {
    SetCrystals(100);
    auto one = ClickDraws::DrawOneWithCrystal();
    ASSERT_TRUE(one.has_value());
    const std::string key = one->picks.at(0).model->Key();
    const std::int32_t drawn = one->picks[0].model->Lv;

    // The process ends here (during the animation); the save file stays.
    engine::StaticState::ResetAll();
    InstallHeroServices();
    engine::Clock::SetWallClock([this] { return wallNow; });
    Publish({ClickRow("a", "Atk", 5, 0, 30, 1), ClickRow("b", "Mag", 5, 0, 30),
             ClickRow("c", "Hit", 2, 0, 30), ClickRow("d", "Crt", 1, 1, 40),
             ClickRow("p", "Auto", 2, -1, 10)});
    EXPECT_EQ(ClickSkillController::Find(key)->Lv, drawn);
    EXPECT_EQ(LevelSum(), 1 + 1);  // the default level of "a" and the drawn one
    EXPECT_EQ(SaveManager::data().Load("Hero/Crystal", -1), 0);
}

TEST_F(ClickDrawTest, FiveFreeDrawsADayCheckedWhenTheDrawIsTaken) {
    for (int i = 0; i < ClickDraws::FreeDrawsPerDay; ++i) {
        EXPECT_EQ(ClickDraws::FreeDrawsLeft(), 5 - i);
        EXPECT_TRUE(ClickDraws::CanFreeDraw());
        ASSERT_TRUE(ClickDraws::TakeFreeDraw().has_value()) << i;
    }
    EXPECT_EQ(ClickDraws::FreeDrawsLeft(), 0);
    EXPECT_FALSE(ClickDraws::CanFreeDraw());
    // An ad that finishes after the day's last free draw was taken gives nothing.
    const std::int32_t before = LevelSum();
    EXPECT_FALSE(ClickDraws::TakeFreeDraw().has_value());
    EXPECT_EQ(LevelSum(), before);
    EXPECT_EQ(ClickDraws::FreeDrawCountEveryDay(), 5);
    // The day turns at 06:00 of the trusted clock.
    trustedNow = engine::DateTime(2026, 12, 31, 5, 59, 0);
    EXPECT_EQ(ClickDraws::FreeDrawsLeft(), 5 - 5);
    trustedNow = engine::DateTime(2026, 12, 31, 6, 0, 0);
    EXPECT_EQ(ClickDraws::FreeDrawsLeft(), 5);
    EXPECT_TRUE(ClickDraws::CanFreeDraw());
    // No levels left: no free draw either.
    LeaveLevels(0);
    SetLevel("a", 30);
    EXPECT_FALSE(ClickDraws::CanFreeDraw());
    EXPECT_FALSE(ClickDraws::TakeFreeDraw().has_value());
}

TEST_F(ClickDrawTest, AGachaVipHolderDrawsFiveTwiceADayForNothing) {
    const PayPackData* vip = SubBonus::GachaVipData();
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(ClickDraws::Draw5Price(), 450);
    ASSERT_TRUE(SubBonus::PayPack(vip->Key()));
    SetCrystals(0);
    for (int i = 0; i < ClickDraws::VipDrawsPerDay; ++i) {
        EXPECT_EQ(ClickDraws::Draw5Price(), 0);
        EXPECT_EQ(ClickDraws::VipDrawsLeft(), 2 - i);
        EXPECT_TRUE(ClickDraws::CanDrawFive());
        auto r = ClickDraws::DrawFive();
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->Total(), 5);
    }
    EXPECT_EQ(hero->Crystal(), 0);
    EXPECT_EQ(ClickDraws::Draw5Price(), 450);
    EXPECT_FALSE(ClickDraws::CanDrawFive());
    EXPECT_FALSE(ClickDraws::DrawFive().has_value());
    trustedNow = trustedNow.AddDays(1);
    EXPECT_EQ(ClickDraws::VipDrawsLeft(), 2);
}

TEST_F(ClickDrawTest, TheRollStaysOnOpenLinesAndBelowEachMaximum) {
    // Only "a" has levels left: all five go to it.
    LeaveLevels(5);
    ClickDrawResult r = ClickDraws::RollDraws(5);
    ASSERT_EQ(r.picks.size(), 1u);
    EXPECT_EQ(r.picks[0].model->Key(), "a");
    EXPECT_EQ(r.picks[0].count, 5);
    EXPECT_EQ(Lv("a"), 25);  // a roll alone gives nothing

    // Three skills with one level each: three picks, then the error once.
    for (const char* k : {"a", "b", "c"}) SetLevel(k, 29);
    const auto errors = [] {
        const auto& lines = engine::Log::Recent();
        return std::count_if(lines.begin(), lines.end(), [](const auto& l) {
            return l.message.find("没有可以抽的能力了！") != std::string::npos;
        });
    };
    const auto before = errors();
    r = ClickDraws::RollDraws(5);
    EXPECT_EQ(r.Total(), 3);
    EXPECT_EQ(r.picks.size(), 3u);
    EXPECT_EQ(errors(), before + 1);
    EXPECT_EQ(r.drawable, (std::vector<std::string>{"a", "b", "c"}));  // not "d" nor "p"

    // Opening the paid line adds its skill to the draws and to the levels left.
    ClickSkillController::SetRankUnlock(-1, true);
    EXPECT_EQ(ClickDraws::RemainingLevels(), 3 + 10);
    for (int i = 0; i < 20; ++i)
        for (const auto& p : ClickDraws::RollDraws(5).picks) EXPECT_NE(p.model->Key(), "d");
    const auto totals = ClickDraws::LevelTotals();
    EXPECT_EQ(totals.first, 29 * 3 + 0);
    EXPECT_EQ(totals.second, 30 * 3 + 10);
}

}  // namespace
}  // namespace ashvale
