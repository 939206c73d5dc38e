/*
 * Runs the window that tries to raise an item's rank for gold or crystals. Both click handlers
 * take the same path: EquipActions makes the try and reports the rank change, ShowResult builds a
 * banner from it, and RefreshDetail redraws the title, ranges and prices. ShowResult reads the new
 * rank from the item and works back to the old one, so it must come after the try. RefreshCost
 * repaints the price blocks alone.
 */
#include "village/re_rarity_window.h"

#include <algorithm>
#include <vector>

#include "engine/core/routine.h"
#include "foundation/localization/localize.h"
#include "village/equip_item_model.h"
#include "village/rank_set.h"
#include "village/village_links.h"

namespace ashvale {
using namespace engine;

namespace {
constexpr Color kFailInk{0.75f, 0.75f, 0.75f, 1};
constexpr Color kSuccessInk{1, 0.85f, 0.23f, 1};

// The Ref is taken by value so that the coroutine holds its own copy; a reference to the caller's
// temporary would dangle after the first wait.
Routine RemoveAfter(Ref<GameObject> banner, double seconds) {
    co_await WaitForSecondsRealtime(seconds);
    // The routine is the window's: it stops when the window closes, so this only runs while
    // the window is open, and the banner may have gone with a new layout all the same.
    if (GameObject* go = banner.Get()) Destroy(go);
}
}  // namespace

GameObject* ReRareWindow::Open(EquipItemModel& item, const std::string& shownName) {
    return OpenEquipWindow<ReRareWindow>(item, shownName);
}

void ReRareWindow::Start() {
    EquipWindowBase::Start();
    gold.button->onClick.AddListener([this] { OnClickReRareGold(); });
    crystal.button->onClick.AddListener([this] { OnClickReRareCrystal(); });
}

void ReRareWindow::EquipmentInitial(EquipItemModel& item, const std::string& shownName) {
    Init(item, shownName);
    ShowLevelLine();
    RefreshDetail();
    WatchBalances();
}

void ReRareWindow::RefreshDetail() {
    itemName->SetText(ItemTitle(*item_));
    const std::array<std::int32_t, 3> now{item_->Ef1Limit(), item_->Ef2Limit(), item_->Ef3Limit()};
    const std::array<std::int32_t, 3> next = item_->UpRareEfs();
    const bool top = item_->EfsRank() >= EquipItemModel::kMaxRank;
    for (int slot = 1; slot <= 3; ++slot) {
        const auto i = static_cast<std::size_t>(slot - 1);
        if (ShowSlot(slot, item_->Lv()) != EquipSlotState::Shown) continue;
        // Below level 1 the slot reads "+ 0" instead of its range.
        slots[i].limit->SetText(item_->Lv() < 1 ? "+ 0" : Range(now[i]));
        // At the top rank there is no next one to show.
        if (!top && next[i] >= 1) {
            slots[i].limitPreview->SetText(Range(next[i]));
            slots[i].change->SetActive(true);
        }
    }
    RefreshCost();
}

void ReRareWindow::RefreshCost() {
    if (!item_) return;
    const bool top = !EquipActions::CanReRare(*item_);
    const std::int32_t g = VillageLinks::Gold();
    const std::int32_t c = VillageLinks::Crystal();
    if (top) {
        ShowCost(gold, g, item_->ReRareCostGold(), false, false, "Village_ReRare_Max", false);
        ShowCost(crystal, c, item_->ReRareCostCrystal(), true, false, "Village_ReRare_Max", false);
        // Returning here keeps the balance checks below from enabling the buttons again at the top
        // rank.
        return;
    }
    // A gold shortage keeps the button: the press answers it.
    ShowCost(gold, g, item_->ReRareCostGold(), false, true, "Village_ReRare_Gold", true);
    // A balance equal to the price is enough.
    const bool enough = c >= item_->ReRareCostCrystal();
    ShowCost(crystal, c, item_->ReRareCostCrystal(), true, enough,
             enough ? "Village_ReRare_Crystal" : "Common_No_Crystal", true);
}

void ReRareWindow::OnClickReRareGold() {
    if (!item_) return;
    std::int32_t change = 0;
    // On any other result the window stays as drawn, with no banner and no refresh.
    if (EquipActions::ReRareGold(*item_, notice(), change) != EquipPayResult::Done) return;
    ShowResult(change);
    RefreshDetail();
}

void ReRareWindow::OnClickReRareCrystal() {
    if (!item_) return;
    std::int32_t change = 0;
    if (EquipActions::ReRareCrystal(*item_, change) != EquipPayResult::Done) {
        // The crystal button depends on the balance, so a refused try checks it again.
        RefreshCost();
        return;
    }
    ShowResult(change);
    RefreshDetail();
}

void ReRareWindow::ShowResult(std::int32_t rareChange) {
    const std::int32_t now = item_->EfsRank();
    // Works back to the old rank: now 3 with a change of 1 gives 2, and now 1 with a change of -1
    // also gives 2. The clamp keeps the result within the range RankSetOf accepts, as it throws
    // outside it.
    const RankSet& before = RankSetOf(std::clamp(now - rareChange, 0, EquipItemModel::kMaxRank));
    const RankSet& after = RankSetOf(now);
    GameObject* banner = NewBanner();
    // Its texts in order: the result, the old rank, the arrow, the new rank.
    const std::vector<Text*> texts = banner->GetComponentsInChildren<Text>(true);
    // An unchanged or lowered rank counts as a failure; with a change of 0 both sides of the arrow
    // show the same rank.
    const bool success = rareChange >= 1;
    texts[0]->SetText(Localize::Txt(success ? "Village_ReRare_Success" : "Village_ReRare_Fail"));
    texts[0]->SetColor(success ? kSuccessInk : kFailInk);
    texts[1]->SetText(Localize::Txt(before.key.key));
    texts[1]->SetColor(before.color);
    texts[2]->SetText("\xE2\x87\x92");
    texts[3]->SetText(Localize::Txt(after.key.key));
    texts[3]->SetColor(after.color);
    // Each try has its own banner and routine, so a quick second try does not cut the first banner
    // short.
    StartCoroutine(RemoveAfter(Ref<GameObject>(banner), kBannerSeconds));
}

}  // namespace ashvale
