/*
 * Decides what a tap in the item windows may buy and carries the purchase out. Each payment runs
 * in one fixed order: check that there is something to buy, spend at the price read from the item
 * as it is now, change the item, then save. The keep toggles pass through the same filter for the
 * check and for the change, so what was allowed is what happens. The two offers and the window
 * notice are static state shared by all windows, and a static reset clears them.
 */
#include "village/equip_actions.h"

#include "engine/analytics/engine_analytics.h"
#include "engine/log_base.h"
#include "engine/static_state.h"
#include "foundation/save/save_manager.h"
#include "foundation/shell/notice.h"
#include "services/analytics_manager.h"
#include "village/equip_item_model.h"
#include "village/village_links.h"

namespace ashvale {

engine::Slot<void()> EquipActions::openMoneyTree;
engine::Slot<bool()> EquipActions::rightVipCard;

namespace {
// Before the game gives its windows: what would have shown goes to the log.
class LoggedNotice final : public Notice {
  public:
    void ShowReward(const Reward&) override { Log("a reward"); }
    void Confirm(Question q) override { Log("the question " + q.titleKey); }
    void Message(const std::string& textKey) override { Log("the message " + textKey); }

  private:
    static void Log(const std::string& what) {
        engine::Log::Warning("[EquipActions] no notice given to show " + what);
    }
};

// A function-local static, so it exists from its first use, whatever order the program's other
// statics are built in.
std::shared_ptr<Notice>& Given() {
    static std::shared_ptr<Notice> notice;
    return notice;
}

// Drops the callbacks and the notice together, so nothing they captured is called after a reset.
// The next WindowNotice call then starts again with the logging one.
const engine::StaticReset reset{"EquipActions", [] {
                                    EquipActions::openMoneyTree.Reset();
                                    EquipActions::rightVipCard.Reset();
                                    Given().reset();
                                }};

constexpr const char* kRebuildTalent = "tl-village-rebuild";

void Track(const char* event, const EquipItemModel& item) {
    AnalyticsManager::Track(event, ServiceData{{"equip", item.Key()}, {"lv", item.Lv()}});
}

// The paid change is in the cached save already; this puts it and the balance on disk.
void Persist(const char* reason) {
    (void)SaveManager::Save(reason);
}

// The spend itself is the affordability check, so there is no gap between looking at the balance
// and taking from it. A failed spend is answered here, which leaves the callers only the result to
// pass on.
EquipPayResult SpendGoldOrPrompt(std::int32_t price, Notice& notice) {
    if (VillageLinks::SpendGold(price)) return EquipPayResult::Done;
    EquipActions::PromptMoneyTree(notice);
    return EquipPayResult::ShortGold;
}
}  // namespace

void EquipActions::UseNotice(std::shared_ptr<Notice> notice) {
    Given() = std::move(notice);
}

Notice& EquipActions::WindowNotice() {
    // Also the way back to logging after UseNotice was given null. Ask for the reference anew
    // instead of keeping it: UseNotice replaces the object behind it.
    if (!Given()) Given() = std::make_shared<LoggedNotice>();
    return *Given();
}

void EquipActions::PromptMoneyTree(Notice& notice) {
    if (!openMoneyTree) {
        notice.Message("Common_No_Gold");
        return;
    }
    Notice::Question q;
    q.titleKey = "Village_GoToMoneyTree_Title";
    q.descKey = "Village_GoToMoneyTree_Desc";
    // Looked up when pressed: the offer may have gone since the prompt showed.
    q.apply = [] {
        if (openMoneyTree) openMoneyTree();
    };
    notice.Confirm(std::move(q));
}

EquipSlotState EquipActions::SlotState(const EquipItemModel& item, int slot) {
    return SlotState(item, slot, item.Lv());
}

EquipSlotState EquipActions::SlotState(const EquipItemModel& item, int slot, std::int32_t atLevel) {
    // Any slot number other than 1 or 2 is read as slot 3, so callers must stay within 1 to 3.
    const std::int32_t unlock = slot == 1   ? item.Ef1UnlockLv()
                                : slot == 2 ? item.Ef2UnlockLv()
                                            : item.Ef3UnlockLv();
    if (atLevel < unlock) return EquipSlotState::Locked;
    // Slot 1 is never Empty: once unlocked it counts as shown, without a look at its type.
    if (slot == 1) return EquipSlotState::Shown;
    const EquipEffectType type = slot == 2 ? item.Ef2Type() : item.Ef3Type();
    return type == EquipEffectType::Null ? EquipSlotState::Empty : EquipSlotState::Shown;
}

int EquipActions::ShownSlots(const EquipItemModel& item) {
    int n = 0;
    // Each comparison adds 0 or 1.
    for (int slot = 1; slot <= 3; ++slot) n += SlotState(item, slot) == EquipSlotState::Shown;
    return n;
}

// ---- upgrade ------------------------------------------------------------------------------

EquipPrice EquipActions::UpgradePrice(const EquipItemModel& item) {
    return {item.UgCost(), item.UgCostCrystal()};
}

bool EquipActions::CanAffordUpgrade(const EquipItemModel& item) {
    const EquipPrice p = UpgradePrice(item);
    // Only the currency the price is in counts: plenty of gold does not help when this level costs
    // crystals.
    return (p.crystal ? VillageLinks::Crystal() : VillageLinks::Gold()) >= p.amount;
}

EquipPayResult EquipActions::Upgrade(EquipItemModel& item, Notice& notice) {
    // Must come before the spend: an upgrade already running, an unsynced clock or the top level
    // would otherwise take the price and start nothing.
    if (!item.CanUpgrade()) return EquipPayResult::Refused;
    const EquipPrice p = UpgradePrice(item);
    if (p.crystal) {
        // No prompt for crystals; the caller only gets the result.
        if (!VillageLinks::SpendCrystal(p.amount, "升级装备")) return EquipPayResult::ShortCrystal;
    } else if (SpendGoldOrPrompt(p.amount, notice) != EquipPayResult::Done) {
        return EquipPayResult::ShortGold;
    }
    // Checked just above, in this same call: it starts.
    (void)item.Upgrade();
    engine::EngineAnalytics::CustomEvent("upgrade_equipment",
                                         {{"name", item.Key()}, {"level", item.Lv()}});
    Track("act_equip_lvup", item);
    // Comes last, so that the payment and the started upgrade reach the disk in the same write.
    Persist(kUpgradeSaveReason);
    return EquipPayResult::Done;
}

// ---- rebuild ------------------------------------------------------------------------------

bool EquipActions::RebuildKeepsOffered() {
    return VillageLinks::GetTalentValue(kRebuildTalent) > 0;
}

std::array<bool, 3> EquipActions::RebuildKeeps(const EquipItemModel& item,
                                               std::array<bool, 3> toggles) {
    const bool offered = RebuildKeepsOffered();
    std::array<bool, 3> keeps{};
    // Index i stands for slot i + 1. A toggle left on for a locked or empty slot, or without the
    // talent, is dropped here.
    for (int i = 0; i < 3; ++i)
        keeps[i] = offered && toggles[i] && SlotState(item, i + 1) == EquipSlotState::Shown;
    return keeps;
}

bool EquipActions::CanRebuild(const EquipItemModel& item, std::array<bool, 3> toggles) {
    const std::array<bool, 3> keeps = RebuildKeeps(item, toggles);
    // One shown slot that is not kept is enough. At level 1 with only slot 1 shown, keeping it
    // leaves nothing to re-roll, so the answer is false.
    for (int i = 0; i < 3; ++i) {
        if (SlotState(item, i + 1) == EquipSlotState::Shown && !keeps[i]) return true;
    }
    return false;
}

EquipPayResult EquipActions::RebuildGold(EquipItemModel& item, std::array<bool, 3> toggles,
                                         Notice& notice) {
    if (!CanRebuild(item, toggles)) return EquipPayResult::Refused;
    if (SpendGoldOrPrompt(item.ReCostGold(), notice) != EquipPayResult::Done)
        return EquipPayResult::ShortGold;
    // The item has not changed since the check, so these are the keeps CanRebuild judged. Passing
    // the raw toggles instead would honour ones that are not offered.
    const std::array<bool, 3> k = RebuildKeeps(item, toggles);
    item.ReBuild(k[0], k[1], k[2]);
    Persist(kRebuildSaveReason);
    return EquipPayResult::Done;
}

EquipPayResult EquipActions::RebuildCrystal(EquipItemModel& item, std::array<bool, 3> toggles) {
    if (!CanRebuild(item, toggles)) return EquipPayResult::Refused;
    if (!VillageLinks::SpendCrystal(item.ReCostCrystal(), "重铸装备"))
        return EquipPayResult::ShortCrystal;
    const std::array<bool, 3> k = RebuildKeeps(item, toggles);
    item.ReBuildCrystal(k[0], k[1], k[2]);
    Persist(kRebuildSaveReason);
    return EquipPayResult::Done;
}

// ---- re-rarity ----------------------------------------------------------------------------

bool EquipActions::CanReRare(const EquipItemModel& item) {
    return item.HasRow() && item.EfsRank() < EquipItemModel::kMaxRank;
}

EquipPayResult EquipActions::ReRareGold(EquipItemModel& item, Notice& notice,
                                        std::int32_t& rankChange) {
    // Cleared before any return, so a refused or unpaid tap never leaves the caller with an
    // earlier try's change.
    rankChange = 0;
    if (!CanReRare(item)) return EquipPayResult::Refused;
    if (SpendGoldOrPrompt(item.ReRareCostGold(), notice) != EquipPayResult::Done)
        return EquipPayResult::ShortGold;
    // The price was read and taken before this line, at the rank the try starts from. Done means
    // the try was paid for, not that the rank rose: the change may be 0 or -1.
    rankChange = item.ReRare(false);
    Track("act_equip_refresh_gold", item);
    Persist(kReRareSaveReason);
    return EquipPayResult::Done;
}

EquipPayResult EquipActions::ReRareCrystal(EquipItemModel& item, std::int32_t& rankChange) {
    rankChange = 0;
    if (!CanReRare(item)) return EquipPayResult::Refused;
    if (!VillageLinks::SpendCrystal(item.ReRareCostCrystal(), "品质强化"))
        return EquipPayResult::ShortCrystal;
    rankChange = item.ReRare(true);
    Track("act_equip_refresh_diamond", item);
    Persist(kReRareSaveReason);
    return EquipPayResult::Done;
}

// ---- re-effect ----------------------------------------------------------------------------

bool EquipActions::ReEfKeepsOffered() {
    // An unassigned slot is tested first and counts as no card, so it is not called.
    return rightVipCard && rightVipCard();
}

std::array<bool, 2> EquipActions::ReEfKeeps(const EquipItemModel& item,
                                            std::array<bool, 2> toggles) {
    const bool offered = ReEfKeepsOffered();
    // Here index 0 is slot 2 and index 1 is slot 3, unlike the rebuild's toggles, which start at
    // slot 1.
    return {offered && toggles[0] && SlotState(item, 2) == EquipSlotState::Shown,
            offered && toggles[1] && SlotState(item, 3) == EquipSlotState::Shown};
}

bool EquipActions::CanReEf(const EquipItemModel& item, std::array<bool, 2> toggles) {
    const std::array<bool, 2> k = ReEfKeeps(item, toggles);
    // An empty refusal text means the draw can go ahead. It is asked about the filtered keeps:
    // with both toggles on but no card, both slots are redrawn and the draw is allowed.
    return item.HasRow() && item.ReEfRefusal(k[0], k[1]).empty();
}

EquipPayResult EquipActions::ReEfCrystal(EquipItemModel& item, std::array<bool, 2> toggles) {
    if (!CanReEf(item, toggles)) return EquipPayResult::Refused;
    if (!VillageLinks::SpendCrystal(item.ReEfCostCrystal(), "词条洗炼"))
        return EquipPayResult::ShortCrystal;
    const std::array<bool, 2> k = ReEfKeeps(item, toggles);
    // Checked just above: it draws.
    (void)item.ReEf(false, false, k[0], k[1]);
    Track("act_equip_xilian", item);
    Persist(kReEfSaveReason);
    return EquipPayResult::Done;
}

}  // namespace ashvale
