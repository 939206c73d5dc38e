/*
 * Checks the fund from goal parsing through claims to the finished tab. Model tests swap in small
 * fund tables, set the day counter and the cleared stages directly, and read the wallet, the disk
 * and the analytics afterwards. The tab tests build the offers window, buy through SubBonus and
 * click the real buttons, so the events between model and view are covered too. Rows have to be in
 * place before the window is built, because the tab creates its row components from the entries it
 * finds then.
 */
#include "economy/fund.h"

#include <gtest/gtest.h>

#include <set>

#include "economy/testing/offers_fixture.h"
#include "engine/render/sdl_renderer.h"
#include "engine/testing/sheets.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_system.h"
#include "foundation/game/game_manager.h"
#include "foundation/save/counter_store.h"
#include "foundation/shell/layout_check.h"
#include "foundation/shell/ui_kit.h"

namespace ashvale {
namespace {

// The key doubles as the English description, so a row drawn in a test can be told apart.
FundData FundRow(const std::string& key, const std::string& command, std::int32_t crystals) {
    FundData row;
    row.Key() = key;
    row.DescEn() = key;
    row.Command() = command;
    row.Cryastal() = crystals;
    return row;
}

// Feeds the model from two members: the cleared stage ids and an optional table set that replaces
// the shipped one.
class FundTest : public testing::OffersFixture {
  protected:
    void SetUp() override {
        OffersFixture::SetUp();
        // The set is copied at each read, so a test can change it and the next Progress call sees
        // the change without a restart.
        FundModel::clearedStages = [this] {
            return std::vector<std::string>(cleared.begin(), cleared.end());
        };
    }
    // Stays on the shipped tables until UseRows has set its own.
    std::shared_ptr<const TableSet> Tables() const override {
        return tables ? tables : GameTables();
    }
    // The shipped tables with these fund rows instead of the shipped ones, from a restart.
    void UseRows(std::vector<FundData> rows) {
        // Works on a copy, so the shared shipped set stays as it is and the other tables keep
        // their shipped rows.
        auto set = std::make_shared<TableSet>(*GameTables());
        set->sceneTables.fund.dataArray = std::move(rows);
        tables = set;
        Restart();
    }
    // Writes just the save key that CanGetReward looks for, and the date is arbitrary.
    // OnBuySucceed is not raised, so tests that watch the tab go through PaySucceed instead.
    static void Buy() {
        SaveManager::data().Save(SubBonus::kFundKey, engine::DateTime(2026, 1, 1));
    }
    // Sets the counter outright; a second call replaces the days instead of adding to them.
    static void PlayDays(std::int32_t n) {
        CounterStore::SetCount(GameManager::kGameDayCounter, n);
    }

    std::set<std::string> cleared;
    std::shared_ptr<const TableSet> tables;
};

// The goals of the two kinds, read when the table loads; anything else is refused.
TEST_F(FundTest, GoalsAreParsedByTheKindTheKeyNames) {
    const FundGoal days = FundGoal::Parse(FundRow("L_3", "7", 1));
    EXPECT_EQ(days.kind, FundGoal::Kind::Days);
    EXPECT_EQ(days.count, 7);
    const FundGoal stages = FundGoal::Parse(FundRow("SC_1", "Forest_10", 1));
    EXPECT_EQ(stages.kind, FundGoal::Kind::Stages);
    EXPECT_EQ(stages.area, "Forest");
    EXPECT_EQ(stages.count, 10);
    // In order: an unknown kind, a stage goal on a days row, a count below 1, a missing count, no
    // underscore at all, an empty area, and text after the number.
    for (const auto& [key, command] :
         std::vector<std::pair<std::string, std::string>>{{"Fund_1", "10"},
                                                          {"L_1", "Forest_5"},
                                                          {"L_1", "0"},
                                                          {"SC_1", "Forest_"},
                                                          {"SC_1", "Forest"},
                                                          {"SC_1", "_5"},
                                                          {"L_1", "7x"}})
        EXPECT_THROW((void)FundGoal::Parse(FundRow(key, command, 1)), std::invalid_argument)
            << key << " " << command;
    // Every shipped row reads.
    for (const FundData& row : GameTables()->sceneTables.fund.dataArray)
        EXPECT_NO_THROW((void)FundGoal::Parse(row)) << row.Key();
}

// Three refusals surround the one payment: before the purchase, right after the claim, and after
// the restart, where the claimed key can only come from the save.
TEST_F(FundTest, ADaysGoalOf7With8DaysReads8Of7AndIsClaimedOnce) {
    UseRows({FundRow("L_1", "7", 300), FundRow("SC_1", "Forest_10", 500)});
    PlayDays(8);
    // The goal is already met here, 8 days against 7, so the missing purchase is the sole reason
    // for the refusal.
    EXPECT_FALSE(FundModel::CanGet(0)) << "not bought";
    EXPECT_FALSE(FundModel::Claim(0));
    EXPECT_EQ(Crystals(), 0);
    Buy();
    ASSERT_TRUE(FundModel::CanGet(0)) << "days played before the purchase count";
    ASSERT_TRUE(FundModel::Claim(0));
    EXPECT_EQ(Crystals(), 300);
    EXPECT_FALSE(FundModel::Claim(0)) << "paid once";
    EXPECT_EQ(Crystals(), 300);
    // Saved at once, and still claimed after a restart.
    EXPECT_EQ(Disk().Load(FundModel::kGottenKey, std::vector<std::string>{}),
              std::vector<std::string>{"L_1"});
    Restart();
    EXPECT_TRUE(FundModel::IsClaimed("L_1"));
    EXPECT_FALSE(FundModel::Claim(0));
    EXPECT_EQ(Crystals(), 300);
    // Claim was called four times and paid once, so a single event is expected, with the index 0
    // of the row.
    EXPECT_EQ(analytics->events, std::vector<std::string>{"act_growthfund_0"})
        << "a refused claim reports nothing";
}

// Stage goals count the area's own stage ids ("Forest_" and a number), from the counts alone.
TEST_F(FundTest, AStageGoalCountsOnlyItsAreasStages) {
    UseRows({FundRow("SC_1", "Forest_10", 500), FundRow("SC_2", "Forest_2", 50)});
    Buy();
    EXPECT_EQ(FundModel::Progress(FundModel::Entries()[0].goal), 0);
    // Near misses: "Forest2_1" and "ForestX" lack the prefix "Forest_", "Forest_Ex" has it but no
    // number after it, and "Relic_1" belongs to another area.
    cleared = {"Forest2_1", "Forest2_2", "ForestX", "Forest_Ex", "Relic_1"};
    EXPECT_EQ(FundModel::Progress(FundModel::Entries()[0].goal), 0);
    EXPECT_FALSE(FundModel::CanGet(1));
    cleared.insert({"Forest_1", "Forest_2"});
    EXPECT_EQ(FundModel::Progress(FundModel::Entries()[0].goal), 2);
    EXPECT_FALSE(FundModel::CanGet(0));
    EXPECT_TRUE(FundModel::CanGet(1)) << "two of two cleared";
    // Adds ten stages to the two already there, which makes 12 against a goal of 10.
    for (int i = 3; i <= 12; ++i) cleared.insert("Forest_" + std::to_string(i));
    EXPECT_TRUE(FundModel::CanGet(0)) << "more than the goal still meets it";
}

TEST_F(FundTest, TheTotalIsTheSumOfItsRows) {
    std::int32_t sum = 0;
    // Summed before UseRows swaps the table, so the shipped rows are checked first and the made-up
    // ones (300 + 500 + 1) after.
    for (const FundData& row : GameTables()->sceneTables.fund.dataArray) sum += row.Cryastal();
    EXPECT_EQ(FundModel::Total(), sum);
    UseRows({FundRow("L_1", "7", 300), FundRow("SC_1", "Forest_10", 500), FundRow("L_2", "9", 1)});
    EXPECT_EQ(FundModel::Total(), 801);
}

// The tab: the rows with their progress, "0/10" for a stage goal with no clears, the claim
// through the row's button, and the buy button once bought; in every language.
TEST_F(FundTest, TheTabShowsEachRowsProgressAndClaims) {
    // The two rows add up to 800 crystals, the figure looked for in the offer text below.
    UseRows({FundRow("L_1", "7", 300), FundRow("SC_1", "Forest_10", 500)});
    PlayDays(8);
    SubBonusUi::RegisterPanel(OfferTab::Fund,
                              [](kit::Box& panel) { (void)FundCtrl::Build(panel); });
    SubBonusUi* ui = BuildWindow();
    SubBonusUi::Open(OfferTab::Fund);
    Frames(1);
    auto* tab =
        ui->panels[static_cast<std::size_t>(OfferTab::Fund)]->GetComponentInChildren<FundCtrl>();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->rows.size(), 2u);
    FundInfoCtrl& days = *tab->rows[0];
    FundInfoCtrl& stages = *tab->rows[1];
    EXPECT_EQ(days.Value->text(), "8/7");
    EXPECT_EQ(stages.Value->text(), "0/10");
    EXPECT_FLOAT_EQ(stages.valueSlider->value(), 0);
    EXPECT_FALSE(days.GetButton->interactable()) << "not bought";
    EXPECT_NE(tab->FundDesc->text().find("800"), std::string::npos) << tab->FundDesc->text();

    // Goes through the delivery path instead of Buy(), so that OnBuySucceed reaches the open tab.
    // The days row becomes claimable at 8 of 7, the stages row stays at 0 of 10.
    ASSERT_TRUE(SubBonus::PaySucceed(SubBonus::FundData()[0].Productid()));
    EXPECT_TRUE(days.GetButton->interactable()) << "the purchase refreshes the rows";
    EXPECT_FALSE(stages.GetButton->interactable());
    EXPECT_EQ(UiKit::LabelOf(tab->BuyBtn.Get())->text(), Txt("SubBonus_HasBought"));
    EXPECT_FALSE(tab->BuyBtn->interactable());

    // Changing the set alone redraws nothing; the row moves from "0/10" to "3/10" on the event.
    cleared = {"Forest_1", "Forest_2", "Forest_3"};
    FundModel::OnProgress.Invoke();
    EXPECT_EQ(stages.Value->text(), "3/10");

    // The click runs the row's own handler, which claims and then redraws, so no further event is
    // needed for the stamp and the label.
    days.GetButton->onClick.Invoke();
    EXPECT_EQ(Crystals(), 300);
    EXPECT_TRUE(days.Check->activeSelf());
    EXPECT_EQ(UiKit::LabelOf(days.GetButton.Get())->text(), Txt("Fund_Got"));
    EXPECT_FALSE(days.GetButton->interactable());
    EXPECT_FALSE(stages.Check->activeSelf());
    // Checked last, with one row claimed and the other under way, so both label states are laid
    // out in each language.
    const auto problems =
        LayoutCheck::InEveryLanguage(ui->gameObject(), "Fund", [&] { Frames(2); });
    EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
}

// Pictures of the tab bought, with rows claimed, claimable and under way, in English and
// Japanese (fund_*.png).
TEST_F(FundTest, RendersTheRowsWithTheirProgress) {
    engine::SdlRenderer renderer{1080, 1920};
    InEnglishAndJapanese(renderer, [&](const std::string& tag) {
        // The shipped rows are used here, with six days and five Forest stages as progress.
        PlayDays(6);
        cleared = {"Forest_1", "Forest_2", "Forest_3", "Forest_4",
                   "Forest_5", "Relic_1",  "Relic_2"};
        SubBonusUi::RegisterPanel(OfferTab::Fund,
                                  [](kit::Box& panel) { (void)FundCtrl::Build(panel); });
        SubBonusUi* ui = BuildWindow();
        SubBonusUi::Open(OfferTab::Fund);
        Shot(renderer, "fund_offer" + tag + ".png");
        // A failed ASSERT returns from this lambda only, not from the test, so the renderer's next
        // language may still run.
        ASSERT_TRUE(SubBonus::PaySucceed(SubBonus::FundData()[0].Productid()));
        auto* tab = ui->panels[static_cast<std::size_t>(OfferTab::Fund)]
                        ->GetComponentInChildren<FundCtrl>();
        tab->rows[0]->GetButton->onClick.Invoke();
        // Popups left open by the purchase or the claim would cover the rows in the second
        // picture.
        for (auto* p : Layer()->gameObject()->GetComponentsInChildren<BonusPopUp>())
            p->Close(PopupResult::Confirmed);
        Shot(renderer, "fund_rows" + tag + ".png");
    });
}

}  // namespace
}  // namespace ashvale
