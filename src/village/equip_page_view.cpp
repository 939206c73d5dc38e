// The equipment page's layout. Each list box gets a scroll list of icon rows. The details
// pane is a row: on the left the item (its picture, name with rank, level, the linked
// spirit), its description, the three effect slots and the third slot's note; on the right
// the column of action buttons.
#include "engine/ui/image.h"
#include "foundation/shell/page_kit.h"
#include "foundation/shell/ui_kit.h"
#include "village/equip_page.h"

namespace ashvale {
using namespace engine;

namespace {
using theme::FontSize;
using theme::Gap;
using theme::Height;

constexpr float kButtonsWidth = 440;
// This height goes to the header row with the picture, the words and the linked spirit. The name
// box inside takes 180 of it and the level line sits below, so raising either means raising this
// too.
constexpr float kHeaderHeight = 250;
// The body column stacks a 34 high name box and a 36 high value row with no gap, 70 in all, which
// leaves 2 of the 72. Taller text boxes need a taller slot.
constexpr float kSlotHeight = 72;
constexpr Color kSpiritBonus{0.25f, 0.6f, 0.2f, 1};

// Builds one effect slot as a row and binds its parts to the fields of s. The index counts from 0
// and the object name from 1, so index 2 makes "Slot 3". The names given to Bind are the same for
// each slot; the field passed beside them is what tells the slots apart.
void BuildSlot(kit::Page& page, kit::Box& column, int index, VillageEquipUiView::Slot& s) {
    kit::Box row = column.Row("Slot " + std::to_string(index + 1), Gap::Small);
    row.Height(kSlotHeight).Padding(Gap::Small, Gap::Small, 0, 0).Align(TextAnchor::MiddleLeft);
    UiKit::Picture(row.go(), ui_art::VillageSlotRow);
    kit::Box icon = row.Column("Icon", 0);
    icon.Size(44, 44);
    page.Bind("icon", s.icon, UiKit::Icon(icon.go(), ui_art::VillageSlotRow, 44, 44));
    // A closed slot: a padlock over its dimmed effect icon.
    kit::Box padlock = icon.Pin("Padlock", {1, 0}, {-8, 10}, {36, 36});
    padlock.Overlaps();
    UiKit::Icon(padlock.go(), ui_art::VillageLock, 36, 36);
    page.Bind("lockMark", s.lockMark, padlock.go());
    // The padlock, the lock plate and the empty cover all start hidden, so a freshly built slot
    // looks open and filled until the view is given an item.
    padlock.go()->SetActive(false);
    // The effect's name over its value and the linked spirit's bonus.
    kit::Box body = row.Column("Body", 0);
    body.Grow().Align(TextAnchor::MiddleLeft);
    page.Bind("name", s.name,
              body.Column("Name Box", 0)
                  .Height(34)
                  .Text("Name", {.size = FontSize::Fine, .wrap = false}));
    kit::Box values = body.Row("Values", Gap::Small);
    values.Height(36);
    kit::Box value = values.Column("Value Box", 0);
    // The fixed width keeps the spirit bonus starting at the same place in each slot, however
    // short the value text is. The bonus box grows into what is left of the row.
    value.Width(120);
    page.Bind("value", s.value,
              value.Text("Value", {.size = FontSize::Small,
                                   .align = TextAnchor::MiddleLeft,
                                   .bold = true,
                                   .wrap = false}));
    kit::Box spirit = values.Column("Spirit Box", 0);
    spirit.Grow();
    page.Bind("spiritValue", s.spiritValue,
              spirit.Text("Spirit Value", {.size = FontSize::Fine,
                                           .color = kSpiritBonus,
                                           .align = TextAnchor::MiddleLeft,
                                           .bold = true,
                                           .wrap = false}));
    // The lock covers the value and bonus places while the slot is closed.
    kit::Box lock = values.Layer("Lock");
    UiKit::Paint(lock.go(), theme::Fill::Plate, 14);
    page.Bind("lockText", s.lockText,
              lock.Text("Text", {.size = FontSize::Tab,
                                 .color = theme::Ink::Light,
                                 .align = TextAnchor::MiddleCenter,
                                 .bold = true,
                                 .wrap = false}));
    page.Bind("lock", s.lock, lock.go());
    lock.go()->SetActive(false);
    // The first slot gets no empty cover, so s.null and s.nullText are not bound here for index 0.
    // Code that walks the slots must allow for that.
    if (index == 0) return;
    // Unlike the lock, which is a layer of the value row, this one is a layer of the whole slot
    // row. It repeats the row's own picture, so the icon, name and values disappear behind what
    // looks like a blank slot.
    kit::Box null = row.Layer("Empty");
    UiKit::Picture(null.go(), ui_art::VillageSlotRow);
    page.Bind("nullText", s.nullText,
              null.Text("Text", {.size = FontSize::Small,
                                 .color = theme::Ink::Soft,
                                 .align = TextAnchor::MiddleCenter,
                                 .wrap = false}));
    page.Bind("null", s.null, null.go());
    null.go()->SetActive(false);
}

}  // namespace

// Puts the view component on the details pane itself, then fills its fields while building the
// tree, so the component has to be added before the first Bind. The three list boxes receive just
// their scroll lists.
VillageEquipUiView* VillageEquipUiView::Build(kit::Page& page, kit::Box& weaponList,
                                              kit::Box& armorList, kit::Box& accessoryList,
                                              kit::Box& details) {
    auto* v = details.go()->AddComponent<VillageEquipUiView>();
    page.Bind("contentWeapon", v->contentWeapon,
              TimerIconUiView::ListIn(weaponList, "Weapon List"));
    page.Bind("contentArmor", v->contentArmor, TimerIconUiView::ListIn(armorList, "Armor List"));
    page.Bind("contentAccessory", v->contentAccessory,
              TimerIconUiView::ListIn(accessoryList, "Accessory List"));

    details.AsRow(Gap::Medium);
    kit::Box item = details.Column("Item", Gap::Small);
    // The item column takes the width that the fixed button column and the gap leave over.
    item.Grow();

    TimerIconUiView::DetailHead head = TimerIconUiView::BuildDetailHead(item, kHeaderHeight, 120);
    page.Bind("itemImage", v->itemImage, head.picture);
    kit::Box& words = head.words;
    page.Bind(
        "itemName", v->itemName,
        words.Column("Name Box", 0)
            .Height(180)
            .Text("Name", {.size = FontSize::Body, .align = TextAnchor::LowerLeft, .bold = true}));
    kit::Box level = words.Row("Level", Gap::Small);
    level.Height(Height::Line);
    page.Bind("itemLevelName", v->itemLevelName,
              level.Column("Label Box", 0)
                  .Width(230)
                  .Text("Label", {.color = theme::Ink::Soft, .wrap = false}));
    page.Bind("itemLevel", v->itemLevel,
              level.Column("Value Box", 0)
                  .Grow()
                  .Text("Value", {.size = FontSize::Heading, .bold = true, .wrap = false}));
    kit::Box spirit = head.row.Column("Spirit", 0);
    spirit.Size(120, 150);
    UiKit::Picture(spirit.go(), ui_art::VillageSpiritPanel, 120, 150);
    page.Bind("spiritImage", v->spiritImage,
              UiKit::Icon(spirit.Pin("Icon", {0.5f, 0.5f}, {0, 8}, {96, 96}).go(), ui_art::Spirit,
                          96, 96));
    // Just the icon is bound, but the panel around it is what gets hidden. The panel's active
    // state therefore decides whether the spirit shows; changing the icon alone does not bring it
    // up.
    spirit.go()->SetActive(false);

    page.Bind("itemDesc", v->itemDesc,
              item.Column("Desc Box", 0)
                  .Height(110)
                  .Text("Desc", {.size = FontSize::Small,
                                 .color = theme::Ink::Soft,
                                 .align = TextAnchor::UpperLeft}));
    for (int i = 0; i < 3; ++i) BuildSlot(page, item, i, v->slots[i]);
    kit::Box info = item.Column("Ef3 Info", 0);
    info.Height(84).Padding(Gap::Medium, Gap::Medium, 0, 0);
    // The card is a mere background, so it must not catch presses or drags meant for what lies
    // behind it.
    UiKit::Card(info.go())->SetRaycastTarget(false);
    page.Bind("subEfTrans", v->subEfTrans, info.go());
    page.Bind("itemEf3Info", v->itemEf3Info,
              info.Text("Text", {.size = FontSize::Fine, .align = TextAnchor::MiddleLeft}));
    // The whole note, card and text together, is switched through subEfTrans. Setting the text
    // while this object is inactive shows nothing.
    info.go()->SetActive(false);

    // Six buttons fill the pane's height: they stand closer than the kit's usual gap.
    kit::Box buttons = details.Column("Buttons", Gap::Small / 2);
    buttons.Width(kButtonsWidth);
    kit::Box upgradeSlot = buttons.Column("Upgrade Slot", 0);
    upgradeSlot.Height(Height::Button);
    // Of the pay buttons this one alone gets a second text key; the four below pass an empty one.
    page.Bind("upgradeButton", v->upgradeButton,
              PayButtonUiView::Build(upgradeSlot, "Upgrade", ui_text::EquipPageUpgrade,
                                     ui_text::EquipPageUpgrading));
    kit::Box adsSlot = buttons.Column("Ads Slot", 0);
    adsSlot.Height(Height::Button);
    page.Bind("adsUpgradeButton", v->adsUpgradeButton, AdsUpgradeButton::Build(adsSlot, "Ads"));
    // Seven buttons are built, yet six take up room because this slot starts hidden. Both slots
    // have the same height, so showing one in place of the other leaves the buttons below where
    // they are.
    adsSlot.go()->SetActive(false);
    page.Bind("rebuildButton", v->rebuildButton,
              PayButtonUiView::Build(buttons, "Rebuild", ui_text::EquipPageRebuild, {}));
    page.Bind("reRareButton", v->reRareButton,
              PayButtonUiView::Build(buttons, "Re Rarity", ui_text::EquipPageReRare, {}));
    page.Bind("reEfButton", v->reEfButton,
              PayButtonUiView::Build(buttons, "Re Effect", ui_text::EquipPageReEf, {}));
    page.Bind("connectButton", v->connectButton,
              PayButtonUiView::Build(buttons, "Link", ui_text::EquipPageLink, {}));
    // The button is created with an empty text key and its label is bound separately, so the
    // caption has to be written through equipLabel.
    kit::ButtonParts equip =
        buttons.Button("Equip", TextKey{}, UiKit::ButtonStyle::Confirm, FontSize::Button);
    page.Bind("equipButton", v->equipButton, equip.button);
    page.Bind("equipLabel", v->equipLabel, equip.label);
    return v;
}

}  // namespace ashvale
