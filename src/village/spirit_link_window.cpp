/*
 * Shows one equipment item beside a list of spirits and lets the player link or unlink the chosen
 * one. The window keeps the keys of the item and the chosen spirit and looks both up again on each
 * use. Init binds the buttons and picks a spirit, SetSelSpirit redraws everything that depends on
 * the choice, and ShowPrice follows the balance. A press goes through SpiritLink::Apply and then
 * through Init again, so the window is drawn from the changed models.
 */
#include "village/spirit_link_window.h"

#include "engine/render/sprite.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localize.h"
#include "foundation/shell/modal.h"
#include "foundation/shell/page_kit.h"
#include "foundation/text/math_helper.h"
#include "village/effect_icons.h"
#include "village/equip_item_model.h"
#include "village/equipment_manager.h"
#include "village/spirits_controller.h"
#include "village/village_links.h"
#include "village/village_text.h"

namespace ashvale {
using namespace engine;

namespace {
constexpr int kIconPx = 100;
constexpr int kBadgePx = 40;
// The colour of the remaining balance when it would fall below 0.
constexpr Color kShortInk{0.80f, 0.25f, 0.22f, 1};

std::string Num(std::int64_t v) {
    return MathHelper::NumToStr(static_cast<float>(v));
}
EquipEffectType SlotType(const EquipItemModel& item, int slot) {
    return slot == 0 ? item.Ef1Type() : slot == 1 ? item.Ef2Type() : item.Ef3Type();
}
std::int32_t SlotValue(const EquipItemModel& item, int slot) {
    return slot == 0 ? item.Ef1Value() : slot == 1 ? item.Ef2Value() : item.Ef3Value();
}
std::int32_t SlotSpirit(const EquipItemModel& item, int slot) {
    return slot == 0   ? item.Ef1SpiritValue()
           : slot == 1 ? item.Ef2SpiritValue()
                       : item.Ef3SpiritValue();
}
std::int32_t SlotUnlock(const EquipItemModel& item, int slot) {
    return slot == 0 ? item.Ef1UnlockLv() : slot == 1 ? item.Ef2UnlockLv() : item.Ef3UnlockLv();
}
// A type without a table row is shown by its plain type name, so the row is never left without a
// label.
std::string EffectName(EquipEffectType type) {
    const auto name = std::string(EquipEffectTypeName(type));
    const auto* row = TableRegistry::Current().EfTypeDataByKey().Find(name);
    return row ? village::NameOf(*row) : name;
}
}  // namespace

GameObject* SpiritConnectUiView::Open(EquipItemModel& item, const std::string& shownName) {
    SpiritConnectUiView* w = Build();
    Modal::Open(w->gameObject(), true, true);
    w->Init(item, shownName);
    return w->gameObject();
}

// Null once the item can no longer be found; the callers then leave the window as it is.
EquipItemModel* SpiritConnectUiView::Item() const {
    return itemKey_.empty() ? nullptr : EquipmentManager::Instance().GetModels(itemKey_);
}

void SpiritConnectUiView::Init(EquipItemModel& item, const std::string& nameText) {
    itemKey_ = item.Key();
    // An empty name keeps the one given on opening, which is how OnClickConnect redraws without
    // knowing it.
    if (!nameText.empty()) nameText_ = nameText;
    // The handlers hold this reference and test it before use, since the window may be gone when
    // they run.
    Ref<SpiritConnectUiView> self(this);
    closeBtn->onClick.RemoveAllListeners();
    closeBtn->onClick.AddListener([self] {
        if (self) self->Close();
    });
    // Init runs again after each press. Without removing the old listener, the next press would
    // call OnClickConnect twice, and the second call could undo the link the first had just made.
    connectBtn->onClick.RemoveAllListeners();
    connectBtn->onClick.AddListener([self] {
        if (self) self->OnClickConnect();
    });
    const std::vector<SpiritModel*> spirits = SpiritIconCell::All();
    cells_ = SpiritIconCell::Fill(spiritIconContent.Get(), spirits, kPerRow,
                                  [self](const std::string& key) {
                                      if (self) self->SetSelSpirit(key);
                                  });
    countText->SetText(SpiritSelection::CountText());
    // The spirit chosen before, else the item's own, else the first.
    std::string chosen = SpiritsController::GetModel(chosenKey_) ? chosenKey_ : "";
    if (chosen.empty() && !item.SpiritKey().empty() &&
        SpiritsController::GetModel(item.SpiritKey()))
        chosen = item.SpiritKey();
    if (chosen.empty() && !spirits.empty()) chosen = spirits.front()->Key();
    // Cleared so that the branch for an empty collection draws the item and the price with no
    // spirit chosen. Otherwise SetSelSpirit sets the key again.
    chosenKey_.clear();
    if (chosen.empty()) {
        SetWeapon();
        selIcon->gameObject()->SetActive(false);
        selNameLv->SetText(Localize::Txt(ui_text::EquipPageNoGet.key));
        selExpSlider->SetValue(0);
        selExpValue->SetText("");
        // Each part of the spirit side is emptied here because SetSelSpirit, which would fill it,
        // is not called.
        for (auto& row : selEfsTrans) row->SetNull();
        ShowPrice();
        return;
    }
    SetSelSpirit(chosen);
}

void SpiritConnectUiView::SetWeapon() {
    EquipItemModel* item = Item();
    if (!item) return;
    weaponIcon->SetSprite(Sprites::Load(item->IconPath(), kIconPx, kIconPx));
    // This is the spirit linked now, which may differ from the chosen one that feeds the "after"
    // column below.
    const SpiritModel* own = item->Spirit();
    weaponSpiritFrame->SetActive(own != nullptr);
    if (own) weaponSpiritIcon->SetSprite(Sprites::Load(own->IconPath(), kBadgePx, kBadgePx));
    weaponNameRare->SetText(nameText_);
    weaponLv->SetText(Localize::Txt(ui_text::EquipPageItemLv.key) + " " +
                      std::to_string(item->Lv()));
    const SpiritModel* chosen = SpiritsController::GetModel(chosenKey_);
    for (int slot = 0; slot < 3; ++slot) {
        SpiritEfRow& row = *weaponEfs[static_cast<std::size_t>(slot)];
        const EquipEffectType type = SlotType(*item, slot);
        // A closed slot is tested before its type, so it shows the level that opens it even when
        // it holds no effect.
        if (!SpiritLink::SlotOpen(*item, slot)) {
            row.SetNull();
            row.noValue->SetText(kit::FillIn(Localize::Txt(ui_text::SpiritSlotLocked.key), "{0}",
                                             std::to_string(SlotUnlock(*item, slot))));
            continue;
        }
        if (type == EquipEffectType::Null) {
            row.SetNull();
            continue;
        }
        SpiritEf shown;
        shown.type = std::string(EquipEffectTypeName(type));
        row.SetLine(shown);
        // Icon, name and value come after SetLine, which was given only the type, so that these
        // are the ones that stay.
        row.icon->SetSprite(Sprites::Load(EffectIconPath(type), 56, 56));
        row.name->SetText(EffectName(type));
        const std::int32_t now = SlotSpirit(*item, slot);
        // A slot of 40 with a linked share of 5 reads "+ 40 (+ 5)"; a share of 0 leaves the
        // brackets out.
        row.value->SetText("+ " + Num(SlotValue(*item, slot)) +
                           (now > 0 ? " (+ " + Num(now) + ")" : ""));
        const auto added = chosen ? SpiritLink::Added(*item, slot, *chosen) : std::nullopt;
        // An added value of 0 is still shown as "+ 0", while a spirit with no matching line leaves
        // this empty.
        row.SetAfter(added ? "+ " + Num(*added) : "");
    }
}

void SpiritConnectUiView::SetSelSpirit(const std::string& key) {
    SpiritModel* m = SpiritsController::GetModel(key);
    // An unknown key keeps the earlier choice and its drawing.
    if (!m) return;
    // The key is set before SetWeapon and ShowPrice, because both read the chosen spirit from it.
    chosenKey_ = key;
    for (const auto& cell : cells_) {
        if (cell) cell->SetSelected(cell->Key() == key);
    }
    ShowSpirit(*m, *selIcon, kIconPx, *selNameLv, *selExpSlider, *selExpValue, selEfsTrans);
    SetWeapon();
    ShowPrice();
}

void SpiritConnectUiView::ShowPrice() {
    EquipItemModel* item = Item();
    if (!item) return;
    const std::int32_t price = SpiritLink::Price(*item);
    const std::int32_t crystals = VillageLinks::Crystal();
    const SpiritModel* chosen = SpiritsController::GetModel(chosenKey_);
    const bool unlinks = chosen && SpiritLink::Unlinks(*item, *chosen);
    // An unlink costs nothing, so the balances before and after are the same.
    const std::int64_t pays = unlinks ? 0 : price;
    costInfo->SetText(kit::FillIn(Localize::Txt(ui_text::SpiritCost.key), "{0}", Num(pays)));
    beforeCrystal->SetText(Num(crystals));
    // The rest may be negative and is shown so: 30 crystals against a price of 50 give -20 in the
    // warning colour.
    const std::int64_t rest = static_cast<std::int64_t>(crystals) - pays;
    afterCrystal->SetText(Num(rest));
    afterCrystal->SetColor(rest < 0 ? kShortInk : theme::Ink::Dark);
    const bool press = chosen && SpiritLink::CanPress(*item);
    connectBtn->SetInteractable(press);
    // The balance is asked first, so an unlink with too few crystals shows the "no crystal" label
    // on a disabled button. With no spirit chosen and enough crystals the link label stays, but
    // the button is disabled too.
    const TextKey label = !SpiritLink::CanPress(*item) ? ui_text::SpiritNoCrystal
                          : unlinks                    ? ui_text::SpiritUnlinkDo
                                                       : ui_text::EquipPageLink;
    connectBtnText->SetText(Localize::Txt(label.key));
}

void SpiritConnectUiView::ShowTexts() {
    // The effect names and the chosen spirit's lines are in the language they were shown in.
    if (SpiritsController::GetModel(chosenKey_)) SetSelSpirit(chosenKey_);
}

// Only the price part is refreshed here, so a balance changed elsewhere shows up without
// rebuilding the list or the item's rows.
void SpiritConnectUiView::Update() {
    ShowPrice();
}

void SpiritConnectUiView::OnClickConnect() {
    EquipItemModel* item = Item();
    SpiritModel* chosen = SpiritsController::GetModel(chosenKey_);
    if (!item || !chosen) return;
    // The balance is tested again at the press, as it may have changed since the button was last
    // drawn.
    if (!SpiritLink::CanPress(*item)) return;
    SpiritLink::Apply(*item, *chosen);
    // Runs whatever Apply returned. The chosen key is still set, so the same spirit stays
    // selected.
    Init(*item, "");
}

}  // namespace ashvale
