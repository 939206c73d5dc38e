/*
 * Keeps one selected equipment item and paints its details. Choosing another icon, changing
 * category, a language change, a finished upgrade or a closing window leads to RefreshDetail,
 * which reads the model afresh and sets the texts, slots, spirit panel and buttons. Until
 * something is selected it returns at once, so the setters may run before Start. Presses go out
 * through openers_ and actions_, whose members may be empty; the matching button is then off.
 * Start needs actions_.equip to be set already if it is to re-equip the saved items.
 */
#include "village/equip_page.h"

#include <stdexcept>

#include "engine/audio/audio.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/shell/audio_manager.h"
#include "foundation/shell/disable_listener.h"
#include "foundation/shell/page_kit.h"
#include "village/effect_icons.h"
#include "village/equipment_manager.h"
#include "village/rank_set.h"
#include "village/spirit_model.h"
#include "village/village_text.h"

namespace ashvale {
using namespace engine;

namespace {
using Status = PayButtonUiView::PayButtonStatus;

// The name of a made item with its rank after it, in the rank's colour.
constexpr std::string_view kRankedName = "{0}<size=40><color=#{1}> [{2}]</color></size>";

std::string Txt(TextKey key) {
    return Localize::Txt(key.key);
}

// A null reference is skipped, and an object already in the wanted state is left alone, so a
// repeated refresh does not toggle it again. The test uses the object's own flag, not whether its
// parents are active.
void Show(const Ref<GameObject>& go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

std::string EffectName(EquipEffectType type) {
    const auto* row =
        TableRegistry::Current().EfTypeDataByKey().Find(std::string(EquipEffectTypeName(type)));
    // A type without a table row is shown under its own type name instead of a localized one.
    return row ? village::NameOf(*row) : std::string(EquipEffectTypeName(type));
}

// The sound of equipping an item of the kind.
const char* EquipSound(ItemType kind) {
    switch (kind) {
        case ItemType::Weapon:
            return "sfx/equip_weapon";
        case ItemType::Armor:
            return "sfx/equip_armor";
        // Accessories land here, and so would any kind other than the two above.
        default:
            return "sfx/equip_accessory";
    }
}
}  // namespace

// The index order (0 weapons, 1 armours, 2 accessories) has to match the kinds array in BuildIcons
// and the index of icons_. Any index above 1 gives the accessory list.
Ref<RectTransform>& VillageEquipUiView::List(std::size_t i) {
    switch (i) {
        case 0:
            return contentWeapon;
        case 1:
            return contentArmor;
        default:
            return contentAccessory;
    }
}

void VillageEquipUiView::Awake() {
    // The page's texts are built in code, so they have to be set again when the language changes.
    // The handler holds a bare this; OnDestroy clears the bag so that it cannot run on a destroyed
    // page.
    connections_ += LocalizationManager::OnLanguageChange.Connect([this] { RefreshDetail(); });
}

void VillageEquipUiView::OnDestroy() {
    connections_.Clear();
}

void VillageEquipUiView::Start() {
    // Read before the first refresh below, which may paint this text in kNotMadeColor.
    // RefreshDetail puts the saved colour back for made items.
    levelColor_ = itemLevelName->color();
    BuildIcons();
    // With no weapon equipped the first weapon in the list is taken. If there are no weapons
    // either, selected_ stays null and the handlers and RefreshDetail do nothing.
    selected_ = EquipmentManager::EquipedWeapon();
    if (!selected_ && !EquipmentManager::WeaponModels().empty())
        selected_ = EquipmentManager::WeaponModels().front();
    // The minutes are asked of selected_ at the time of the call, so the one ad button follows the
    // selection without being wired again. With nothing selected it gives 0.
    adsUpgradeButton->SetReduceTimeAction(
        [this] { return selected_ ? selected_->GetReduceUpgradeTimeByMinutes() : 0; });
    adsUpgradeButton->button->onClick.RemoveAllListeners();
    (void)adsUpgradeButton->button->onClick.AddListener([this] { OnAds(); });
    upgradeButton->SetAction([this] { OnUpgrade(); });
    rebuildButton->SetAction([this] { OnRebuild(); });
    reRareButton->SetAction([this] { OnReRare(); });
    reEfButton->SetAction([this] { OnReEf(); });
    connectButton->SetAction([this] { OnConnect(); });
    equipButton->onClick.RemoveAllListeners();
    (void)equipButton->onClick.AddListener([this] { OnEquip(); });
    RefreshDetail();
    // The hero's power follows the equipment as saved.
    if (actions_.equip) {
        // A kind with nothing equipped gives null and is skipped.
        for (EquipItemModel* m :
             {EquipmentManager::EquipedWeapon(), EquipmentManager::EquipedAccessory(),
              EquipmentManager::EquipedArmor()})
            if (m) actions_.equip(*m);
    }
}

void VillageEquipUiView::BuildIcons() {
    const ItemType kinds[3] = {ItemType::Weapon, ItemType::Armor, ItemType::Accessory};
    for (std::size_t k = 0; k < 3; ++k) {
        const auto& models = EquipmentManager::ModelsOf(kinds[k]);
        // The list is filled from EquipItemModel pointers alone, which is what makes the downcast
        // in the callback valid. A press goes through SelectItem, so it gets the same mark
        // handling as a call from outside.
        icons_[k] = TimerIconUiView::FillList(
            List(k)->transform(), {models.begin(), models.end()}, false,
            [this](TimerItemModel& m) { SelectItem(static_cast<EquipItemModel&>(m)); });
    }
}

void VillageEquipUiView::Update() {
    for (std::size_t k = 0; k < 3; ++k) {
        // Hidden lists are skipped, so their frames may be out of date; they are set again on the
        // first update after the list is shown.
        if (!List(k) || !List(k)->gameObject()->activeInHierarchy()) continue;
        for (const auto& icon : icons_[k])
            if (icon) icon->SetSelect(icon->model() == selected_);
    }
    // A finished upgrade marks its item new: show its new level and buttons.
    const bool isNew = selected_ && selected_->CheckSomethingNew();
    // Refreshes on the change from not new to new, not while the mark stays set. Without shownNew_
    // the details would be rebuilt each frame until the mark is cleared.
    if (isNew && !shownNew_) RefreshDetail();
    shownNew_ = isNew;
}

void VillageEquipUiView::SelectItem(EquipItemModel& model) {
    // Items are compared by key. Choosing the selected item again skips the refresh, but still
    // clears its mark below.
    if (!selected_ || model.Key() != selected_->Key()) {
        if (selected_) selected_->SetSomethingNew(false);
        selected_ = &model;
        // This runs before the new item's mark is cleared, so RefreshButtons still sees the mark
        // and can show the red point on the rebuild button of a made item.
        RefreshDetail();
    }
    model.SetSomethingNew(false);
}

void VillageEquipUiView::ChangeCategory(std::string_view category) {
    ItemType kind{};
    if (category == "Weapon") {
        kind = ItemType::Weapon;
    } else if (category == "Armor") {
        kind = ItemType::Armor;
    } else if (category == "Accessory") {
        kind = ItemType::Accessory;
    } else {
        // An unknown category keeps the selection as it is.
        RefreshDetail();
        return;
    }
    EquipItemModel* m = EquipmentManager::EquipedModel(kind);
    const auto& models = EquipmentManager::ModelsOf(kind);
    if (!m && !models.empty()) m = models.front();
    // A kind without any items leaves the earlier selection in place rather than setting it to
    // null.
    if (m) selected_ = m;
    RefreshDetail();
}

void VillageEquipUiView::SetWindowOpeners(EquipWindowOpeners openers) {
    openers_ = std::move(openers);
    // Whether a button can be pressed depends on its opener being filled, so the buttons are
    // worked out again.
    RefreshDetail();
}

void VillageEquipUiView::SetActions(EquipPageActions actions) {
    actions_ = std::move(actions);
    RefreshDetail();
}

void VillageEquipUiView::RefreshDetail() {
    // The setters and the language event can call this before an item is selected, before the
    // texts are built or while there is no localization manager. In these cases there is nothing
    // to paint.
    if (!selected_ || !itemName || !LocalizationManager::Instance()) return;
    EquipItemModel& m = *selected_;
    const bool locked = m.IsLock();
    itemImage->SetSprite(m.IconPath());
    itemImage->SetColor(locked ? kLockedTint : Color::White());
    const std::string name = EquipItemModel::GetItemName(m.Key());
    // Level 0 means not made yet. Such an item shows its plain name without a rank, and the level
    // label carries the state (locked or not made) in place of a number.
    if (m.Lv() < 1) {
        itemName->SetText(name);
        itemLevelName->SetText(Txt(locked ? ui_text::EquipPageNoUnlock : ui_text::EquipPageNoMake));
        itemLevelName->SetColor(kNotMadeColor);
        itemLevel->SetText("");
    } else {
        const RankSet& rank = RankSetOf(m.EfsRank());
        std::string text(kRankedName);
        // The name goes in first, then the colour and the rank word. A level 5 paper sword of rank
        // 4 becomes "Paper Wooden Sword", followed by "[Legendary]" in smaller type and in the
        // rank's colour.
        text = kit::FillIn(text, "{0}", name);
        text = kit::FillIn(text, "{1}", ColorHex6(rank.color));
        text = kit::FillIn(text, "{2}", Txt(rank.key));
        itemName->SetText(std::move(text));
        itemLevelName->SetText(Txt(ui_text::EquipPageItemLv));
        itemLevelName->SetColor(levelColor_);
        itemLevel->SetText(std::to_string(m.Lv()));
    }
    if (locked) {
        // Each needed item adds two entries, its name and its level. One needed item gives 2 parts
        // for {0} and {1}, as in "Needs Paper Wooden Sword at level 10"; two give 4 parts for {0}
        // to {3}. There are texts for these two sizes alone, so any other count leaves the
        // description empty.
        std::vector<std::string> parts;
        for (const auto& [key, level] : m.PreItems()) {
            parts.push_back(EquipItemModel::GetItemName(key));
            parts.push_back(std::to_string(level));
        }
        std::string desc;
        if (parts.size() == 2 || parts.size() == 4) {
            desc = Txt(parts.size() == 2 ? ui_text::EquipPageDescOnLock1
                                         : ui_text::EquipPageDescOnLock2);
            for (std::size_t i = 0; i < parts.size(); ++i)
                desc = kit::FillIn(desc, "{" + std::to_string(i) + "}", parts[i]);
        }
        itemDesc->SetText(Localize::AutoFormat(desc));
    } else {
        itemDesc->SetText(
            Localize::AutoFormat(m.HasRow() ? village::DescOf(*m.ItemDataRow()) : std::string()));
    }
    // The slots come before the spirit, because RefreshSpirit reads the slot values' texts to
    // decide which bonuses to show.
    RefreshSlots(m);
    RefreshSpirit(m);
    RefreshButtons(m);
}

void VillageEquipUiView::RefreshSlots(EquipItemModel& m) {
    const EquipEffectType types[3] = {m.Ef1Type(), m.Ef2Type(), m.Ef3Type()};
    const std::int32_t unlock[3] = {m.Ef1UnlockLv(), m.Ef2UnlockLv(), m.Ef3UnlockLv()};
    const std::int32_t values[3] = {m.Ef1Value(), m.Ef2Value(), m.Ef3Value()};
    const bool locked = m.IsLock();
    bool infoShown = false;
    for (int i = 0; i < 3; ++i) {
        Slot& s = slots[i];
        s.name->SetText(EffectName(types[i]));
        s.icon->SetSprite(EffectIconPath(types[i]));
        // The first slot never counts as empty, whatever its type; slots 2 and 3 do when their
        // type is Null.
        const bool empty = i > 0 && types[i] == EquipEffectType::Null;
        // An empty slot is not closed as well, so its empty marker and its lock never show
        // together. With unlock levels 1, 5 and 10, an item at level 5 has its first two slots
        // open (5 is not below 5) and the third closed.
        const bool closed = !empty && (locked || m.Lv() < unlock[i]);
        Show(s.null, empty);
        if (empty) s.nullText->SetText(Txt(ui_text::EquipPageEquipNull));
        Show(s.lock, closed);
        Show(s.lockMark, closed);
        s.icon->SetColor(closed ? kLockedTint : Color::White());
        if (closed) {
            s.lockText->SetText(locked ? Txt(ui_text::EquipPageNoUnlock)
                                       : kit::FillIn(Txt(ui_text::EquipPageEfValueLock), "{0}",
                                                     std::to_string(unlock[i])));
        }
        // The blank text is also the signal to RefreshSpirit that this slot gets no bonus.
        s.value->SetText(empty || closed ? "" : std::to_string(values[i]));
        // The third slot alone has an extra info text, with a separate wording while it is closed.
        // UpdateLocalizeData is called before either wording is read; keep that order.
        if (i == 2 && !empty && !m.Ef3InfoRaw().empty()) {
            m.UpdateLocalizeData();
            itemEf3Info->SetText(closed ? m.Ef3InfoLock() : m.Ef3Info());
            infoShown = true;
        }
    }
    Show(subEfTrans, infoShown);
}

void VillageEquipUiView::RefreshSpirit(const EquipItemModel& m) {
    const SpiritModel* spirit = m.Spirit();
    // The image's parent is the whole spirit panel, so hiding it takes the frame along with the
    // picture.
    Show(Ref<GameObject>(spiritImage->transform()->parent()->gameObject()), spirit != nullptr);
    const std::int32_t bonus[3] = {m.Ef1SpiritValue(), m.Ef2SpiritValue(), m.Ef3SpiritValue()};
    if (spirit) spiritImage->SetSprite(spirit->IconPath());
    for (int i = 0; i < 3; ++i) {
        // A bonus needs both a linked spirit and a slot that shows a value; closed and empty slots
        // have a blank one.
        const bool shown = spirit && slots[i].value->text().size() > 0;
        slots[i].spiritValue->SetText(shown ? "+ " + std::to_string(bonus[i]) : "");
    }
}

// Gives each pay button a status from the item's state: locked, not made, or made. The arrays pays
// and opens run in the same order, and the loop near the end pairs them by index, so a new button
// has to go into both at the same place.
void VillageEquipUiView::RefreshButtons(EquipItemModel& m) {
    PayButtonUiView* pays[] = {upgradeButton.Get(), rebuildButton.Get(), reRareButton.Get(),
                               reEfButton.Get(), connectButton.Get()};
    const EquipWindowOpeners::Opener* opens[] = {&openers_.upgrade, &openers_.rebuild,
                                                 &openers_.reRarity, &openers_.reEffect,
                                                 &openers_.link};
    const bool upgrading = m.IsUpgrading();
    if (m.IsLock()) {
        for (PayButtonUiView* b : pays) b->SetStatus(Status::Lock);
        equipButton->SetInteractable(false);
        equipLabel->SetText(Txt(ui_text::EquipPageNoUnlock));
    } else if (m.Lv() < 1) {
        // An item being made for the first time is upgrading while still at level 0, so it is in
        // progress and needs no price.
        if (upgrading) {
            upgradeButton->SetStatus(Status::Action);
        } else {
            upgradeButton->SetPay(m.UgCost(), m.UgCostCrystal());
            upgradeButton->SetStatus(Status::Available);
        }
        for (PayButtonUiView* b :
             {rebuildButton.Get(), reRareButton.Get(), reEfButton.Get(), connectButton.Get()})
            b->SetStatus(Status::Undeveloped);
        equipButton->SetInteractable(false);
        equipLabel->SetText(Txt(ui_text::EquipPageNoMake));
    } else {
        if (upgrading) {
            upgradeButton->SetStatus(Status::Action);
        } else if (m.Lv() < m.MaxLv()) {
            upgradeButton->SetPay(m.UgCost(), m.UgCostCrystal());
            upgradeButton->SetStatus(Status::Available);
        } else {
            upgradeButton->SetStatus(Status::MaxLevel);
        }
        // The second argument of SetPay tells the currency: false for gold, true for crystal.
        rebuildButton->SetPay(m.ReCostGold(), false);
        rebuildButton->SetStatus(Status::Available);
        // With kReLevel at 5, a level 4 item shows both buttons as needing level 5. From level 5
        // on, re-effect is open, while re-rarity also needs a rank below kMaxRank.
        if (m.Lv() < kReLevel) {
            reRareButton->SetStatus(Status::LevelNotEnough, kReLevel);
            reEfButton->SetStatus(Status::LevelNotEnough, kReLevel);
        } else {
            if (m.EfsRank() >= EquipItemModel::kMaxRank) {
                reRareButton->SetStatus(Status::MaxRare);
            } else {
                reRareButton->SetPay(m.ReRareCostGold(), false);
                reRareButton->SetStatus(Status::Available);
            }
            reEfButton->SetPay(m.ReEfCostCrystal(), true);
            reEfButton->SetStatus(Status::Available);
        }
        connectButton->SetPay(m.ConnectCostCrystal(), true);
        connectButton->SetStatus(Status::Available);
        equipButton->SetInteractable(!m.IsEquiped() && actions_.equip);
        equipLabel->SetText(
            Txt(m.IsEquiped() ? ui_text::EquipPageEquipping : ui_text::EquipPageEquip));
    }
    // A button whose window nobody opens stays off, whatever its status.
    for (std::size_t i = 0; i < std::size(pays); ++i)
        if (!*opens[i]) pays[i]->button->SetInteractable(false);

    // The ad button and the upgrade button swap by their parents, so exactly one of the two panels
    // is switched on.
    Show(Ref<GameObject>(adsUpgradeButton->transform()->parent()->gameObject()), upgrading);
    Show(Ref<GameObject>(upgradeButton->transform()->parent()->gameObject()), !upgrading);
    if (upgrading) adsUpgradeButton->UpdateUi();
    adsUpgradeButton->button->SetInteractable(static_cast<bool>(actions_.showAd));

    rebuildButton->SetRedPointShow(m.SomethingNew() && m.Lv() > 0);
    // The upgrade hint is for the equipped item of its kind; a spare item gets none even if it
    // could be upgraded.
    upgradeButton->SetRedPointShow(EquipmentManager::EquipedModel(m.ItemType()) == &m &&
                                   EquipmentManager::IsEquipCanUpgrade(&m));
}

// Hands the opener the name as shown, rank markup included. An opener may return null for no
// window, and then there is no close to wait for.
void VillageEquipUiView::Open(const EquipWindowOpeners::Opener& opener) {
    if (!selected_ || !opener) return;
    GameObject* window = opener(*selected_, itemName->text());
    if (!window) return;
    auto* listener = window->GetComponent<DisableListener>();
    // A window that already carries a listener keeps it, so one opened again does not collect
    // several of these components.
    if (!listener) listener = window->AddComponent<DisableListener>();
    Ref<VillageEquipUiView> self(this);
    // The window may change the item, so its close repaints the details. The handler tests self
    // first and does nothing if the page has gone.
    connections_ += listener->Disabled.Connect([self](Transform*) {
        if (self) self->RefreshDetail();
    });
}

void VillageEquipUiView::OnUpgrade() {
    Open(openers_.upgrade);
}

void VillageEquipUiView::OnRebuild() {
    // Open checks the selection for itself; this guard is for the use of selected_ after it.
    if (!selected_) return;
    Open(openers_.rebuild);
    selected_->SetSomethingNew(false);
    // Clearing the mark does not repaint anything, so the red point is taken off here by hand.
    rebuildButton->SetRedPointShow(false);
}

void VillageEquipUiView::OnReRare() {
    if (!selected_) return;
    Open(openers_.reRarity);
    selected_->SetSomethingNew(false);
}

void VillageEquipUiView::OnReEf() {
    if (!selected_) return;
    Open(openers_.reEffect);
    selected_->SetSomethingNew(false);
}

void VillageEquipUiView::OnConnect() {
    Open(openers_.link);
}

void VillageEquipUiView::OnEquip() {
    // These checks repeat what RefreshButtons decided, because onClick can be invoked from code
    // while the button is off.
    if (!selected_ || selected_->IsLock() || selected_->Lv() < 1 || !actions_.equip) return;
    actions_.equip(*selected_);
    // The button and its label are set directly, as no RefreshDetail follows here.
    equipButton->SetInteractable(false);
    equipLabel->SetText(Txt(ui_text::EquipPageEquipping));
    PlayEquipSound(*selected_);
}

void VillageEquipUiView::PlayEquipSound(const EquipItemModel& m) {
    AudioManager::PlaySfx(AudioClips::Load(EquipSound(m.ItemType())));
}

void VillageEquipUiView::OnAds() {
    // The upgrade may have ended since the button was last painted, so its state is checked again
    // at the press.
    if (selected_ && selected_->IsUpgrading() && actions_.showAd)
        actions_.showAd(selected_->SpeedUpPlacement());
}

}  // namespace ashvale
