// The spender style's part of the scripted player: it spends gold and crystals in the village
// as soon as the pages let it, through their own controls. Equipment comes first (a newer
// item made, the cheapest useful level bought, the strongest made item worn), then the
// scrolls (cheapest first), then the spirits (the strongest one linked to a worn item that has
// none, and strengthened with the others) and last the spirit draws; what the spirits take
// leaves the crystals the equipment's next crystal levels ask.
// It taps a pay button only while the page shows it can act and the balance covers the price,
// so a refused payment, a shortage prompt or a balance below zero never comes of it.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "devtools/scripted_player.h"
#include "economy/sub_bonus_ui.h"
#include "engine/core/game_object.h"
#include "engine/ui/widgets.h"
#include "foundation/screens/main_shell.h"
#include "foundation/shell/navigation_manager.h"
#include "village/equip_actions.h"
#include "village/equip_item_model.h"
#include "village/equip_page.h"
#include "village/equipment_manager.h"
#include "village/pay_button.h"
#include "village/scroll_model.h"
#include "village/scroll_page.h"
#include "village/spirit_actions.h"
#include "village/spirit_link_window.h"
#include "village/spirit_merge_window.h"
#include "village/spirit_model.h"
#include "village/spirit_page.h"
#include "village/spirits_controller.h"
#include "village/spirits_gacha.h"
#include "village/spirits_gacha_panel.h"
#include "village/upgrade_window.h"
#include "village/village_links.h"
#include "village/village_shop.h"

namespace ashvale {

using engine::GameObject;

namespace {

bool Up(const engine::Component* c) {
    return c && c->gameObject()->activeInHierarchy();
}

bool CanPress(const engine::Ref<engine::Button>& b) {
    return b && b->IsInteractable();
}

bool VillageOn() {
    engine::Toggle* t = BottomBar::Toggles[static_cast<std::size_t>(BottomBar::Village)].Get();
    return t && t->isOn();
}

bool ShopTabOn(ShopManager* shop, int kind) {
    engine::Toggle* t = shop ? shop->toggles[static_cast<std::size_t>(kind)].Get() : nullptr;
    return t && t->isOn() && VillageOn();
}

std::ptrdiff_t IndexOf(const EquipItemModel* m) {
    const auto& list = EquipmentManager::ModelsOf(m->ItemType());
    return std::find(list.begin(), list.end(), m) - list.begin();
}

// Worth raising: the worn item of its kind and the newer ones that will replace it; the older
// ones are outgrown.
bool UsefulItem(const EquipItemModel& m) {
    if (m.IsLock()) return false;
    const EquipItemModel* worn = EquipmentManager::EquipedModel(m.ItemType());
    return !worn || IndexOf(&m) >= IndexOf(worn);
}

// The crystals the useful items' next levels ask where those are crystal levels: the spirits
// and the draws leave them to the equipment.
std::int32_t CrystalsForEquipment() {
    std::int64_t sum = 0;
    for (const EquipItemModel* m : EquipmentManager::Models())
        if (UsefulItem(*m) && m->Lv() < m->MaxLv() && m->UgCostCrystal()) sum += m->UgCost();
    return static_cast<std::int32_t>(std::min<std::int64_t>(sum, INT32_MAX));
}

bool CrystalsLeftFor(std::int32_t price) {
    return std::int64_t{VillageLinks::Crystal()} - price >= CrystalsForEquipment();
}

// The made item of the kind with the highest level (the newer one on a tie): the one to wear.
EquipItemModel* BestMade(ItemType kind) {
    EquipItemModel* best = nullptr;
    for (EquipItemModel* m : EquipmentManager::ModelsOf(kind))
        if (!m->IsLock() && m->Lv() >= 1 && (!best || m->Lv() >= best->Lv())) best = m;
    return best;
}

bool LinkedToWorn(const SpiritModel& s) {
    const EquipItemModel* item =
        s.GetConnect().empty() ? nullptr : EquipmentManager::Instance().GetModels(s.GetConnect());
    return item && item->IsEquiped();
}

// The worn item (weapon, armour, accessory) without a spirit, and the strongest spirit no worn
// item holds, to link to it.
std::pair<EquipItemModel*, SpiritModel*> LinkToMake() {
    EquipItemModel* item = nullptr;
    for (ItemType kind : {ItemType::Weapon, ItemType::Armor, ItemType::Accessory})
        if (EquipItemModel* m = EquipmentManager::EquipedModel(kind); m && m->SpiritKey().empty()) {
            item = m;
            break;
        }
    SpiritModel* spirit = nullptr;
    for (const auto& s : SpiritsController::models())
        if (!LinkedToWorn(*s) && (!spirit || s->Lv() > spirit->Lv())) spirit = s.get();
    if (!item || !spirit) return {};
    return {item, spirit};
}

// The spirit the others feed: one a worn item holds before any other, then the highest level
// below the top, when another spirit can be eaten by it.
SpiritModel* SpiritToStrengthen() {
    SpiritModel* best = nullptr;
    for (const auto& s : SpiritsController::models()) {
        if (!s->CanLevelUp()) continue;
        if (!best ||
            std::pair(LinkedToWorn(*s), s->Lv()) > std::pair(LinkedToWorn(*best), best->Lv()))
            best = s.get();
    }
    if (!best) return nullptr;
    const bool food =
        std::any_of(SpiritsController::models().begin(), SpiritsController::models().end(),
                    [best](const auto& s) {
                        return s.get() != best && s->GetConnect().empty() && !s->IsLock();
                    });
    return food ? best : nullptr;
}

}  // namespace

bool ScriptedPlayer::Spend() {
    if (UpgradeEquipment()) return true;
    if (ReadScrolls()) return true;
    if (LinkSpirits()) return true;
    if (StrengthenSpirits()) return true;
    return DrawSpirits();
}

bool ScriptedPlayer::ShowShopTab(int kind, double& triedAt) {
    const double now = counts_.playSeconds;
    if (!VillageOn()) {
        if (ShowTab(BottomBar::Village)) return true;
        triedAt = now;
        return false;
    }
    ShopManager* shop = Find(shop_);
    engine::Toggle* t = shop ? shop->toggles[static_cast<std::size_t>(kind)].Get() : nullptr;
    if (!t || t->isOn()) {
        if (!t) triedAt = now;
        return false;
    }
    if (TapOn(t->gameObject())) return true;
    triedAt = now;  // the tab is not open to the player yet
    return false;
}

bool ScriptedPlayer::UpgradeEquipment() {
    const double now = counts_.playSeconds;
    if (now - equipTriedAt_ < kSpendLookSeconds) {
        equipLooked_ = 0;
        return false;
    }
    // The strongest made item worn first (free), then the cheapest useful level, gold before
    // crystals.
    EquipItemModel* item = nullptr;
    bool wear = false;
    for (ItemType kind : {ItemType::Weapon, ItemType::Armor, ItemType::Accessory}) {
        if (EquipItemModel* best = BestMade(kind); best && !best->IsEquiped()) {
            item = best;
            wear = true;
            break;
        }
    }
    if (!item) {
        for (EquipItemModel* m : EquipmentManager::Models()) {
            if (!UsefulItem(*m) || !m->CanUpgrade() || !EquipmentManager::CanUpgrade(*m)) continue;
            if (!item || std::pair(m->UgCostCrystal(), m->UgCost()) <
                             std::pair(item->UgCostCrystal(), item->UgCost()))
                item = m;
        }
    }
    if (ModalShown() || NavigationManager::Top()) return false;
    if (!item) {
        // An upgrade that ran out shows as done once its tab is looked at.
        for (const EquipItemModel* m : EquipmentManager::Models()) {
            const auto kind = static_cast<unsigned>(m->ItemType());
            if (!UsefulItem(*m) || !m->IsUpgrading() || (equipLooked_ >> kind & 1u)) continue;
            if (!ShopTabOn(Find(shop_), static_cast<int>(kind)) &&
                ShowShopTab(static_cast<int>(kind), equipTriedAt_))
                return true;
            equipLooked_ |= 1u << kind;
            if (equipTriedAt_ == now) break;
        }
        equipTriedAt_ = now;
        return false;
    }
    const int kind = static_cast<int>(item->ItemType());
    if (ShowShopTab(kind, equipTriedAt_)) return true;
    VillageEquipUiView* page = Find(equipPage_);
    if (!ShopTabOn(shop_.ref.Get(), kind) || !Up(page)) return false;
    if (page->Selected() != item) {
        if (TapEquipIcon(*page, *item)) return true;
    } else if (wear) {
        if (CanPress(page->equipButton) && TapOn(page->equipButton->gameObject())) return true;
    } else if (TapToPay(page->upgradeButton.Get())) {
        return true;  // the upgrade window opens
    }
    equipTriedAt_ = now;
    return false;
}

bool ScriptedPlayer::TapEquipIcon(VillageEquipUiView& page, const EquipItemModel& item) {
    for (const auto& icon : page.Icons(static_cast<std::size_t>(item.ItemType())))
        if (icon && icon->model() == &item && icon->button && TapOn(icon->button->gameObject()))
            return true;
    return false;
}

bool ScriptedPlayer::TapToPay(PayButtonUiView* pay) {
    if (!Up(pay) || !CanPress(pay->button) ||
        pay->status() != PayButtonUiView::PayButtonStatus::Available || pay->Short() ||
        !TapOn(pay->button->gameObject()))
        return false;
    payingUntil_ = counts_.playSeconds + kPayWindowSeconds;
    return true;
}

bool ScriptedPlayer::CalmToSpend(bool can, double& triedAt) {
    if (!can) {
        triedAt = counts_.playSeconds;  // nothing to pay for: the look ends
        return false;
    }
    return !ModalShown() && !NavigationManager::Top();  // windows close first
}

bool ScriptedPlayer::ReadScrolls() {
    const double now = counts_.playSeconds;
    if (now - scrollsTriedAt_ < kSpendLookSeconds) return false;
    ScrollModel* pick = nullptr;
    for (ScrollModel* m : ScrollManager::Models()) {
        if (m->IsLock() || m->IsFinished() || m->IsUpgrading() ||
            m->UgGoldAfterTalent() > VillageLinks::Gold())
            continue;
        if (!pick || m->UgGoldAfterTalent() < pick->UgGoldAfterTalent()) pick = m;
    }
    if (!CalmToSpend(pick != nullptr, scrollsTriedAt_)) return false;
    constexpr int kind = static_cast<int>(ItemType::Scroll);
    if (ShowShopTab(kind, scrollsTriedAt_)) return true;
    VillageScrollUiView* page = Find(scrollPage_);
    if (!ShopTabOn(shop_.ref.Get(), kind) || !Up(page)) return false;
    if (page->Selected() != pick) {
        for (const auto& icon : page->Icons())
            if (icon && icon->model() == pick && icon->button && TapOn(icon->button->gameObject()))
                return true;
    } else if (CanPress(page->interpretedButton) && TapOn(page->interpretedButton->gameObject())) {
        return true;
    }
    scrollsTriedAt_ = now;
    return false;
}

bool ScriptedPlayer::LinkSpirits() {
    const double now = counts_.playSeconds;
    if (now - linksTriedAt_ < kSpendLookSeconds) return false;
    const auto [item, spirit] = LinkToMake();
    if (!CalmToSpend(item && CrystalsLeftFor(SpiritLink::Price(*item)), linksTriedAt_))
        return false;
    const int kind = static_cast<int>(item->ItemType());
    if (ShowShopTab(kind, linksTriedAt_)) return true;
    VillageEquipUiView* page = Find(equipPage_);
    if (!ShopTabOn(shop_.ref.Get(), kind) || !Up(page)) return false;
    if (page->Selected() != item) {
        if (TapEquipIcon(*page, *item)) return true;
    } else if (TapToPay(page->connectButton.Get())) {
        return true;  // the link window opens
    }
    linksTriedAt_ = now;
    return false;
}

bool ScriptedPlayer::StrengthenSpirits() {
    const double now = counts_.playSeconds;
    if (now - spiritsTriedAt_ < kSpendLookSeconds) return false;
    SpiritModel* target = SpiritToStrengthen();
    if (!CalmToSpend(target && CrystalsLeftFor(0), spiritsTriedAt_)) return false;
    constexpr int kind = static_cast<int>(ItemType::Spirit);
    if (ShowShopTab(kind, spiritsTriedAt_)) return true;
    SpiritPageUiView* page = Find(spiritPage_);
    if (!ShopTabOn(shop_.ref.Get(), kind) || !Up(page)) return false;
    if (page->selection().Key() != target->Key()) {
        for (const auto& cell : page->Cells())
            if (cell && cell->Key() == target->Key() && cell->button &&
                TapOn(cell->button->gameObject()))
                return true;
    } else if (CanPress(page->intensifyBtn) && TapOn(page->intensifyBtn->gameObject())) {
        payingUntil_ = now + kPayWindowSeconds;  // the merge window opens
        return true;
    }
    spiritsTriedAt_ = now;
    return false;
}

bool ScriptedPlayer::DrawSpirits() {
    const double now = counts_.playSeconds;
    if (now - drawsTriedAt_ < kSpendLookSeconds) return false;
    using Gacha = SpiritsGachaController;
    // No draw into a full collection: the merges make room first.
    const bool can =
        !SpiritsController::isFull() && Gacha::CanPay(1) && CrystalsLeftFor(Gacha::Price(1));
    if (!CalmToSpend(can, drawsTriedAt_)) return false;
    constexpr int kind = static_cast<int>(ItemType::Spirit);
    if (ShowShopTab(kind, drawsTriedAt_)) return true;
    SpiritPageUiView* page = Find(spiritPage_);
    if (!ShopTabOn(shop_.ref.Get(), kind) || !Up(page)) return false;
    if (CanPress(page->spiritsGachaBtn) && TapOn(page->spiritsGachaBtn->gameObject())) {
        payingUntil_ = now + kPayWindowSeconds;  // the offers window opens on the draws
        return true;
    }
    drawsTriedAt_ = now;
    return false;
}

bool ScriptedPlayer::PayInOpenWindow() {
    const double now = counts_.playSeconds;
    if (now >= payingUntil_) return false;
    if (GameObject* top = TopModal()) {
        if (auto* w = top->GetComponent<UpgradeWindow>()) {
            payingUntil_ = -1e9;  // one payment, then the window goes by itself
            if (w->item() && EquipActions::CanAffordUpgrade(*w->item()) &&
                CanPress(w->cost.button) && TapOn(w->cost.button->gameObject()))
                return true;
            equipTriedAt_ = now;
            return false;
        }
        if (auto* w = top->GetComponent<SpiritConnectUiView>()) {
            // The spirit chosen in the grid first, then the link paid; one link a window.
            const auto [item, spirit] = LinkToMake();
            if (spirit && w->ChosenKey() != spirit->Key()) {
                for (const auto& cell : w->Cells())
                    if (cell && cell->Key() == spirit->Key() && cell->button &&
                        TapOn(cell->button->gameObject())) {
                        payingUntil_ = now + kPayWindowSeconds;
                        return true;
                    }
            } else if (item && spirit && CrystalsLeftFor(SpiritLink::Price(*item)) &&
                       CanPress(w->connectBtn) && TapOn(w->connectBtn->gameObject())) {
                payingUntil_ = -1e9;
                return true;
            }
            payingUntil_ = -1e9;
            linksTriedAt_ = now;
            return false;
        }
        if (auto* w = top->GetComponent<SpiritCompromiseUiView>()) {
            // The window stays open and picks the next material: merge while it lets.
            const SpiritMerge* merge = w->merge();
            if (merge && CanPress(w->compromiseBtn) && CrystalsLeftFor(merge->Price()) &&
                TapOn(w->compromiseBtn->gameObject())) {
                payingUntil_ = now + kPayWindowSeconds;
                return true;
            }
            payingUntil_ = -1e9;
            spiritsTriedAt_ = now;
            return false;
        }
        return false;  // another window over the paying one (the new spirits) closes first
    }
    if (!dynamic_cast<SubBonusUi*>(NavigationManager::Top())) return false;
    // The offers window: the draws while they can be paid (the look at the draws goes on until
    // then), else it is left to close.
    drawsTriedAt_ = now;
    payingUntil_ = -1e9;
    SpiritsGacha* gacha = Find(gacha_);
    if (!Up(gacha)) return false;
    using Gacha = SpiritsGachaController;
    const std::int32_t room = SpiritsController::maxAmount() - SpiritsController::hasAmount();
    for (auto [count, button] :
         {std::pair{10, gacha->pay10Btn.Get()}, std::pair{1, gacha->pay1Btn.Get()}}) {
        if (room < count || !button || !button->IsInteractable() ||
            !CrystalsLeftFor(Gacha::Price(count)))
            continue;
        if (TapOn(button->gameObject())) {
            payingUntil_ = now + kPayWindowSeconds;  // and again after the new spirits show
            return true;
        }
    }
    return false;
}

}  // namespace ashvale
