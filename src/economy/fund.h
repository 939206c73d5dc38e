#pragma once
// The growth fund: bought once ("Fund" holds the purchase time, written by the registry's
// grant), it pays each row of the fund table once, in crystals, when the row's goal is met: a
// number of game days played ("L_n" rows) or of cleared stages of one area ("SC_n" rows, the
// goal "Forest_5"). Goals count from the start of the game, before the purchase too. The model
// grants, records and saves; the tab and its rows only show it.
#include <cstdint>
#include <string>
#include <vector>

#include "data/records.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/page_kit.h"
#include "foundation/shell/ui_kit.h"

namespace ashvale {

struct FundGoal {
    enum class Kind { Days, Stages };
    Kind kind = Kind::Days;
    std::string area;  // Stages only
    std::int32_t count = 0;

    // The goal of a row, by the kind its key names; throws std::invalid_argument naming the
    // row for a key of no kind or a goal text that does not read.
    static FundGoal Parse(const FundData& row);
};

class FundModel {
  public:
    static constexpr const char* kGottenKey = "GottenFundRewards";

    // The cleared stage ids (the stage host registers them); none without it.
    static engine::Slot<std::vector<std::string>()> clearedStages;
    // Raised by the stage host after a stage clear, so the rows on screen refresh.
    static engine::Event<> OnProgress;

    // The rows of the fund table with their goals, parsed at the first read (the table check
    // has refused a goal that does not parse).
    struct Entry {
        const FundData* row;
        FundGoal goal;
    };
    static const std::vector<Entry>& Entries();

    // The fund has been bought.
    static bool CanGetReward();
    // The crystals of every row, claimed or not.
    static std::int32_t Total();
    // The game days played, or the cleared stages of the goal's area.
    static std::int32_t Progress(const FundGoal& goal);
    static bool IsClaimed(const std::string& key);
    // Bought, not claimed, and the goal met.
    static bool CanGet(std::size_t index);
    // Pays a claimable row's crystals, records it and saves at once; anything else changes
    // nothing and answers false.
    static bool Claim(std::size_t index);
};

// One row of the fund tab.
class FundInfoCtrl : public engine::Component {
  public:
    engine::Ref<engine::Text> Desc, Amount, Value;
    engine::Ref<engine::GameObject> Check;
    engine::Ref<engine::Button> GetButton;
    engine::Ref<UiKit::ProgressBar> valueSlider;

    void Init(std::size_t index);
    void UpdateUi();
    bool CanGet() const { return FundModel::CanGet(index_); }
    void OnGetClick();

  protected:
    void OnEnable() override;
    void OnDestroy() override { connections_.Clear(); }

  private:
    std::size_t index_ = 0;
    bool initialized_ = false;
    engine::ConnectionBag connections_;
};

// The fund tab: the offer, its total and price, and one row per fund entry.
class FundCtrl : public engine::Component {
  public:
    // Raised by the registry when the fund's product has been delivered.
    static engine::Event<> OnBuySucceed;

    engine::Ref<engine::Text> FundDesc;
    engine::Ref<engine::Button> BuyBtn;
    std::vector<engine::Ref<FundInfoCtrl>> rows;

    static FundCtrl* Build(kit::Box& panel);

    void UpdateUi();
    void OnBuyClick();

  protected:
    void OnEnable() override;
    void OnDestroy() override { connections_.Clear(); }

  private:
    void Init();
    bool initialized_ = false;
    engine::ConnectionBag connections_;
};

}  // namespace ashvale
