/*
 * Turns the fund table into parsed goals, measures progress against them and pays each met row
 * once. The parsed rows sit in one static cache filled at the first read, while the purchase and
 * the claimed keys are read from the save on each question. A claim passes through CanGet, then
 * pays, records the key, saves and reports. The row and tab components hold no amounts of their
 * own: they redraw from the model after a click on a row, a language change or a purchase, and the
 * rows also after stage progress. Both need their widgets bound before Init.
 */
#include "economy/fund.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>

#include "economy/offer_records.h"
#include "economy/reward_receivers.h"
#include "economy/sub_bonus.h"
#include "engine/static_state.h"
#include "foundation/config/table_registry.h"
#include "foundation/game/game_manager.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/save/counter_store.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/store_read.h"
#include "services/analytics_manager.h"

namespace ashvale {
namespace {

// An empty optional means the table has not been parsed yet; a table without rows is cached as an
// empty vector and is not parsed again.
struct State {
    std::optional<std::vector<FundModel::Entry>> entries;
};
State& S() {
    static State s;
    return s;
}
// The cached entries point at rows inside the current table set, so they have to go before another
// set takes its place.
const engine::StaticReset reset{"FundModel", [] {
                                    S() = State{};
                                    FundModel::clearedStages.Reset();
                                    FundModel::OnProgress.Clear();
                                    FundCtrl::OnBuySucceed.Clear();
                                }};

// The whole text must be a number of at least 1. from_chars stops at the first character it can't
// use, so "7x" fails on the end check, "0" and "-3" on the range, and an empty or overflowing text
// on the error code.
std::optional<std::int32_t> WholeNumber(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}

std::vector<std::string> Gotten() {
    return StoreRead(FundModel::kGottenKey, std::vector<std::string>{});
}

}  // namespace

engine::Slot<std::vector<std::string>()> FundModel::clearedStages;
engine::Event<> FundModel::OnProgress;
engine::Event<> FundCtrl::OnBuySucceed;

// The kind is the key's text before its first underscore: "L_3" gives "L", "SC_1" gives "SC".
FundGoal FundGoal::Parse(const FundData& row) {
    const std::string& key = row.Key();
    const std::string_view kind = std::string_view(key).substr(0, key.find('_'));
    const std::string& command = row.Command();
    FundGoal goal;
    if (kind == "L") {
        const auto days = WholeNumber(command);
        if (!days)
            throw std::invalid_argument("fund row " + key + ": '" + command +
                                        "' is not a number of game days");
        goal.count = *days;
        return goal;
    }
    if (kind == "SC") {
        // Splitting at the last underscore lets an area name hold underscores itself:
        // "Old_Forest_5" reads as area "Old_Forest" and count 5.
        const std::size_t bar = command.rfind('_');
        const auto count = bar == std::string::npos
                               ? std::nullopt
                               : WholeNumber(std::string_view(command).substr(bar + 1));
        // An underscore at position 0 would leave the area empty, as in "_5", so it is refused
        // along with a missing or bad count.
        if (!count || bar == 0)
            throw std::invalid_argument("fund row " + key + ": '" + command +
                                        "' is not an area and a stage count");
        goal.kind = Kind::Stages;
        goal.area = command.substr(0, bar);
        goal.count = *count;
        return goal;
    }
    throw std::invalid_argument("fund row " + key + " names no goal kind");
}

// The rows are parsed into a local vector first, so a goal that throws leaves the cache unset and
// the next call starts over. The returned reference holds until the static reset.
const std::vector<FundModel::Entry>& FundModel::Entries() {
    auto& s = S();
    if (!s.entries) {
        std::vector<Entry> entries;
        for (const FundData& row : TableRegistry::Current().GetSceneTables().fund.dataArray)
            entries.push_back({&row, FundGoal::Parse(row)});
        s.entries = std::move(entries);
    }
    return *s.entries;
}

// The key's presence alone decides; the stored purchase time is not looked at.
bool FundModel::CanGetReward() {
    return SaveManager::data().KeyExists(SubBonus::kFundKey);
}

std::int32_t FundModel::Total() {
    std::int32_t total = 0;
    for (const Entry& e : Entries()) total = SaturatingAdd(total, e.row->Cryastal());
    return total;
}

// The result is not capped at the goal, so 8 days against a goal of 7 stay 8. Stage goals read 0
// while no source of stage ids is registered.
std::int32_t FundModel::Progress(const FundGoal& goal) {
    if (goal.kind == FundGoal::Kind::Days) return GameManager::GetGameDay();
    if (!clearedStages) return 0;
    // "Forest_3" counts for Forest; "Forest2_1" and "Forest_Ex" do not.
    const std::string prefix = goal.area + "_";
    // "Forest_3" leaves "3" after the prefix and counts, "Forest_Ex" leaves "Ex" and does not. Ids
    // are not deduplicated here, so the source must list a stage once.
    std::int32_t count = 0;
    for (const std::string& id : clearedStages())
        if (id.starts_with(prefix) && WholeNumber(std::string_view(id).substr(prefix.size())))
            ++count;
    return count;
}

// Claims are kept by row key, not by position, so reordering the table keeps them; renaming a key
// makes its row claimable again.
bool FundModel::IsClaimed(const std::string& key) {
    const auto gotten = Gotten();
    return std::find(gotten.begin(), gotten.end(), key) != gotten.end();
}

// The range check has to come first, since the row is then read by plain indexing.
bool FundModel::CanGet(std::size_t index) {
    const auto& entries = Entries();
    if (index >= entries.size() || !CanGetReward()) return false;
    const Entry& e = entries[index];
    return !IsClaimed(e.row->Key()) && Progress(e.goal) >= e.goal.count;
}

// CanGet is asked again here, so a stale button can't pay twice. The crystals and the claimed key
// are both in place before the one save. The event carries the row's index, not its key: the first
// row reports "act_growthfund_0".
bool FundModel::Claim(std::size_t index) {
    if (!CanGet(index)) return false;
    const FundData& row = *Entries()[index].row;
    RewardReceivers::RequireHeroWallet("the growth fund")
        .AddCrystal(row.Cryastal(), "fund reward from " + row.Key());
    auto gotten = Gotten();
    gotten.push_back(row.Key());
    SaveManager::data().Save(kGottenKey, gotten);
    SaveManager::Save("GotResByFund");
    AnalyticsManager::Track("act_growthfund_" + std::to_string(index));
    return true;
}

// ---- one row ---------------------------------------------------------------------------------

void FundInfoCtrl::Init(std::size_t index) {
    index_ = index;
    // The listeners hold a checked Ref instead of a bare this, so a call that comes after the row
    // is gone does nothing.
    engine::Ref<FundInfoCtrl> self(this);
    (void)GetButton->onClick.AddListener([self] {
        if (self) self->OnGetClick();
    });
    const auto refresh = [self] {
        if (self) self->UpdateUi();
    };
    // These events are static and outlive the row; the bag drops the connections in OnDestroy.
    connections_ += LocalizationManager::OnLanguageChange.Connect(refresh);
    connections_ += FundCtrl::OnBuySucceed.Connect(refresh);
    connections_ += FundModel::OnProgress.Connect(refresh);
    initialized_ = true;
    UpdateUi();
}

// Enabling can come before Init, when the widgets are still unbound, hence the flag.
void FundInfoCtrl::OnEnable() {
    if (initialized_) UpdateUi();
}

void FundInfoCtrl::UpdateUi() {
    const FundModel::Entry& e = FundModel::Entries().at(index_);
    Desc->SetText(Localize::SelectDesc(*e.row));
    Amount->SetText(std::to_string(e.row->Cryastal()));
    const std::int32_t progress = FundModel::Progress(e.goal);
    // Parse guarantees a count of at least 1, so this never divides by zero. 3 of 10 gives 0.3; 8
    // of 7 is passed on as about 1.14.
    valueSlider->SetValue(static_cast<float>(progress) / static_cast<float>(e.goal.count));
    Value->SetText(std::to_string(progress) + "/" + std::to_string(e.goal.count));
    const bool claimed = FundModel::IsClaimed(e.row->Key());
    Check->SetActive(claimed);
    UiKit::LabelOf(GetButton.Get())
        ->SetText(
            Localize::Txt(std::string(claimed ? ui_text::FundGot.key : ui_text::FundGet.key)));
    GetButton->SetInteractable(CanGet());
}

// A refused claim needs no handling of its own: the redraw shows the state as it is.
void FundInfoCtrl::OnGetClick() {
    (void)FundModel::Claim(index_);
    UpdateUi();
}

// ---- the tab ---------------------------------------------------------------------------------

void FundCtrl::Init() {
    engine::Ref<FundCtrl> self(this);
    (void)BuyBtn->onClick.AddListener([self] {
        if (self) self->OnBuyClick();
    });
    const auto refresh = [self] {
        if (self) self->UpdateUi();
    };
    // Stage progress is not listened to, as neither the total nor the price depends on it; the
    // rows connect to it themselves.
    connections_ += LocalizationManager::OnLanguageChange.Connect(refresh);
    connections_ += FundCtrl::OnBuySucceed.Connect(refresh);
    initialized_ = true;
    UpdateUi();
}

void FundCtrl::OnEnable() {
    if (initialized_) UpdateUi();
}

void FundCtrl::UpdateUi() {
    FundDesc->SetText(kit::FillIn(Localize::Txt(std::string(ui_text::FundDesc.key)), "{1}",
                                  std::to_string(FundModel::Total())));
    const bool bought = FundModel::CanGetReward();
    const auto& packs = SubBonus::FundData();
    // The price is read from the first pack, so an empty list must take the other branch; the
    // button is then off as well.
    UiKit::LabelOf(BuyBtn.Get())
        ->SetText(bought || packs.empty()
                      ? Localize::Txt(std::string(ui_text::OffersHasBought.key))
                      : Localize::Txt(std::string(ui_text::OffersMoneySymbol.key)) +
                            Localize::SelectPrice(packs[0]));
    BuyBtn->SetInteractable(!bought && !packs.empty());
}

void FundCtrl::OnBuyClick() {
    const auto& packs = SubBonus::FundData();
    // Repeats the button's own conditions, since the handler is public and packs[0] needs a pack
    // to exist. The redraw comes later, through OnBuySucceed.
    if (!FundModel::CanGetReward() && !packs.empty()) SubBonus::Pay(packs[0]);
}

}  // namespace ashvale
