/*
 * Supplies the shared behaviour and layout of the equipment item windows. A window's Build uses
 * EquipWindowLayout to create the parts and bind them to the component's references;
 * OpenEquipWindow then shows the result modally, and the window's own fill step calls Init,
 * ShowSlot and ShowCost. From then on Update polls the balances through WatchBalances, which calls
 * the derived RefreshCost on a change. ShowSlot and ShowCost use the bound references without null
 * checks, so the layout must be built before a window is filled. Slots are numbered 1 to 3 in the
 * calls and stored at index 0 to 2.
 */
#include "village/rebuild_window_parts.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/log_base.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localize.h"
#include "foundation/shell/modal.h"
#include "foundation/shell/ui_kit.h"
#include "foundation/text/math_helper.h"
#include "foundation/text/replace_all.h"
#include "village/effect_icons.h"
#include "village/equip_item_model.h"
#include "village/rank_set.h"
#include "village/village_links.h"
#include "village/village_text.h"

namespace ashvale {
using namespace engine;

namespace {
using theme::FontSize;
using theme::Gap;

constexpr float kItemPicture = 168;
constexpr float kEffectIcon = 72;
constexpr float kCurrencyIcon = 64;
constexpr float kSlotHeight = 124;
constexpr float kLimitWidth = 250;
constexpr float kArrowWidth = 56;
constexpr float kSmallArrowWidth = 40;
constexpr float kBalanceWidth = 130;
constexpr float kLevelWidth = 200;
constexpr const char* kArrow = "\xE2\x87\x92";  // ⇒

// Looks the display name up in the effect type table and falls back to the type's raw key, so a
// type with no row still shows some text.
std::string EffectName(EquipEffectType type) {
    const std::string key(EquipEffectTypeName(type));
    const auto* row = TableRegistry::Current().EfTypeDataByKey().Find(key);
    return row ? village::NameOf(*row) : key;
}

std::int32_t SlotUnlock(const EquipItemModel& item, int slot) {
    return slot == 1 ? item.Ef1UnlockLv() : slot == 2 ? item.Ef2UnlockLv() : item.Ef3UnlockLv();
}
EquipEffectType SlotType(const EquipItemModel& item, int slot) {
    return slot == 1 ? item.Ef1Type() : slot == 2 ? item.Ef2Type() : item.Ef3Type();
}

Text* Value(kit::Box& row, const std::string& name, float width, TextAnchor align,
            float size = FontSize::Small) {
    Text* t = row.Text(name, {.size = size, .align = align, .bold = true, .wrap = false});
    kit::Box(&row.page(), t->gameObject()).Width(width);
    return t;
}
}  // namespace

// ---- the window's behaviour ------------------------------------------------------------

void EquipWindowBase::Close() {
    Modal::Close(gameObject());
}

void EquipWindowBase::SetNotice(std::shared_ptr<Notice> notice) {
    notice_ = std::move(notice);
}

Notice& EquipWindowBase::notice() {
    return notice_ ? *notice_ : EquipActions::WindowNotice();
}

// A window overriding Start has to call this one, or its close button gets no listener.
void EquipWindowBase::Start() {
    if (closeButton) {
        closeButton->onClick.AddListener([this] {
            Modal::Close(gameObject());
            Destroy(gameObject());
        });
    }
}

void EquipWindowBase::OnEnable() {
    NavigationManager::Push(this);
    pushed_ = true;
}

void EquipWindowBase::OnDisable() {
    // The flag pairs one Pop with one Push, so a disable without a preceding enable leaves the
    // navigation stack as it is.
    if (pushed_) NavigationManager::Pop(this);
    pushed_ = false;
}

void EquipWindowBase::WatchBalances() {
    if (!item_) return;
    const std::int32_t gold = VillageLinks::Gold();
    const std::int32_t crystal = VillageLinks::Crystal();
    if (gold == seenGold_ && crystal == seenCrystal_) return;
    seenGold_ = gold;
    seenCrystal_ = crystal;
    RefreshCost();
}

// Keeps a pointer to the item without owning it, so the item must outlive the window's use of it.
void EquipWindowBase::Init(EquipItemModel& item, const std::string& shownName) {
    item_ = &item;
    shownName_ = shownName;
    // Balances of 0 or more differ from -1, so the next WatchBalances calls RefreshCost even when
    // gold and crystals have not moved since the last item.
    seenGold_ = seenCrystal_ = -1;
    itemImage->SetSprite(item.IconPath());
}

// Builds rich text in which the colour tag opens after the name, so the name keeps the text's own
// colour and the bracketed rank takes the rank's. ItemDataRow must not be null here.
std::string EquipWindowBase::ItemTitle(const EquipItemModel& item) {
    const RankSet& rank = RankSetOf(item.EfsRank());
    return village::NameOf(*item.ItemDataRow()) + "<color=#" + ColorHex6(rank.color) + "> [" +
           Localize::Txt(rank.key.key) + "]</color>";
}

// Fills "{0}" first and "{1}" second, so `a` must not contain "{1}" itself. With `b` left out, a
// "{1}" in the text is replaced by nothing.
std::string EquipWindowBase::Format(std::string_view key, const std::string& a,
                                    const std::string& b) {
    return ReplaceAll(ReplaceAll(Localize::Txt(key), "{0}", a), "{1}", b);
}

// A limit of 25 gives "+ 12~25", and a limit of 1 gives "+ 0~1".
std::string EquipWindowBase::Range(std::int32_t limit) {
    return "+ " + std::to_string(limit / 2) + "~" + std::to_string(limit);
}

// Needs the item from Init. A level below 1 counts as not made. Both branches set the same texts
// and the colour, so nothing remains from an earlier state.
void EquipWindowBase::ShowLevelLine() {
    if (item_->Lv() < 1) {
        itemName->SetText(village::NameOf(*item_->ItemDataRow()));
        itemLevelDesc->SetText(
            Localize::Txt(item_->IsLock() ? "Village_No_Unlock" : "Village_No_Make"));
        itemLevelDesc->SetColor(kNotMadeInk);
        itemLevel->SetText("");
        return;
    }
    itemName->SetText(shownName_);
    itemLevelDesc->SetText(Localize::Txt("Village_Item_Lv"));
    itemLevelDesc->SetColor(kLevelInk);
    itemLevel->SetText(std::to_string(item_->Lv()));
}

// Takes a slot from 1 to 3 and needs the item from Init. Returns the state so the caller can fill
// the limit texts and turn the keep box back on for a shown slot; that must happen after this
// call, which clears them.
EquipSlotState EquipWindowBase::ShowSlot(int slot, std::int32_t atLevel) {
    EquipSlotRow& row = slots[static_cast<std::size_t>(slot - 1)];
    const EquipSlotState state = EquipActions::SlotState(*item_, slot, atLevel);
    // Lock and content are two layers in the same place, so exactly one of them is made active.
    row.lock->SetActive(state == EquipSlotState::Locked);
    row.content->SetActive(state != EquipSlotState::Locked);
    row.limit->SetText("");
    row.limitPreview->SetText("");
    row.change->SetActive(false);
    row.keepBox->SetActive(false);
    if (state == EquipSlotState::Locked) {
        row.lockText->SetText(
            Format("Village_Format_EfValueLock", std::to_string(SlotUnlock(*item_, slot))));
    } else if (state == EquipSlotState::Empty) {
        row.icon->SetSprite(std::string(kDefaultEffectIcon));
        row.name->SetText(Localize::Txt("Village_Equip_Null"));
    } else {
        const EquipEffectType type = SlotType(*item_, slot);
        row.icon->SetSprite(EffectIconPath(type));
        row.name->SetText(EffectName(type));
    }
    return state;
}

// Just draws: whether the payment is possible is decided by the caller and arrives as
// `interactable`, so a price can show a shortage while its button still works.
void EquipWindowBase::ShowCost(EquipCostBlock& c, std::int32_t balance, std::int32_t price,
                               bool crystal, bool interactable, std::string_view buttonKey,
                               bool redWhenShort) {
    c.info->SetText(Format("Village_Format_CostInfo",
                           MathHelper::NumToStr(static_cast<float>(price)),
                           Localize::Txt(crystal ? "Common_Crystal" : "Common_Gold")));
    c.icon->SetSprite(std::string(crystal ? ui_art::CrystalIcon : ui_art::GoldIcon));
    c.balance->SetText(MathHelper::NumToStr(static_cast<float>(balance)));
    // Subtracted in 64 bits so the difference cannot overflow. A balance of 40 against a price of
    // 50 gives -10.
    const std::int64_t after = static_cast<std::int64_t>(balance) - price;
    c.after->SetText(MathHelper::NumToStr(static_cast<float>(after)));
    // The sign is tested on the integer, not on the float made for display. With `redWhenShort`
    // false the -10 stays dark.
    c.after->SetColor(redWhenShort && after < 0 ? kShortInk : theme::Ink::Dark);
    c.button->SetInteractable(interactable);
    c.buttonText->SetText(Localize::Txt(buttonKey));
}

// ---- the layout --------------------------------------------------------------------------

EquipWindowLayout::EquipWindowLayout(const std::string& name, float height, TextKey titleKey)
    : root(kit::TemplateRoot(name, {theme::Width::Window, height})),
      page(name, root),
      frame(page.root()),
      body(frame) {
    // The member list first sets the body to the frame itself as a placeholder; the real body
    // exists once kit::Frame has run. Header, Note, Slots and Cost add to that column, so the
    // order in which they are called is the order on screen.
    const kit::FrameParts parts = kit::Frame(frame, {.ribbonWidth = 720,
                                                     .title = titleKey,
                                                     .oneLineTitle = true,
                                                     .gap = Gap::Small,
                                                     .underRibbon = Gap::Small});
    body = parts.body;
    title = parts.title;
    // Some titles are a phrase ("Reforge Equipment"): a smaller size keeps them on the ribbon.
    title->SetFontSize(FontSize::Heading);
}

// Pinned to the frame's corner rather than added to the body, so it takes no space in the column.
void EquipWindowLayout::CloseButton(EquipWindowBase& w) {
    page.Bind("closeButton", w.closeButton,
              UiKit::CloseButton(
                  frame.Pin("Close", {1, 1}, {-30, -30}, {theme::Width::Close, theme::Width::Close})
                      .go()));
}

// `extraLine` is the caller's own reference; null means three text lines instead of four and no
// extra text.
void EquipWindowLayout::Header(EquipWindowBase& w, Ref<Text>* extraLine) {
    kit::Box row = body.Row("Header", Gap::Medium);
    // The name takes two lines, the level one, and the extra line one more.
    const float tall = (extraLine ? 4 : 3) * theme::Height::Line;
    row.Height(std::max(kItemPicture, tall) + Gap::Small);
    kit::Box slot = row.Column("Picture", 0).Align(TextAnchor::MiddleCenter);
    slot.Size(kItemPicture, kItemPicture);
    UiKit::Slot(slot.go())->SetRaycastTarget(false);
    // The starter sword until the window is filled.
    Image* picture = slot.Picture("Icon", "UI/ItemIcon/wp-zhihu", 140, 140);
    // A 140 picture in the 168 slot leaves 14 on each side.
    kit::Box(&page, picture->gameObject()).Size(140, 140);
    page.Bind("itemImage", w.itemImage, picture);
    kit::Box lines = row.Column("Lines", 0).Align(TextAnchor::MiddleLeft);
    lines.Grow();
    Text* name = lines.Text("Name", {.size = FontSize::Heading, .bold = true});
    kit::Box(&page, name->gameObject()).Height(2 * theme::Height::Line);
    page.Bind("itemName", w.itemName, name);
    kit::Box level = lines.Row("Level", Gap::Small);
    level.Height(theme::Height::Line);
    Text* desc = level.Text("Desc", {.size = FontSize::Small, .bold = true, .wrap = false});
    kit::Box(&page, desc->gameObject()).Width(kLevelWidth);
    page.Bind("itemLevelDesc", w.itemLevelDesc, desc);
    Text* value = level.Text("Value", {.size = FontSize::Small, .bold = true, .wrap = false});
    kit::Box(&page, value->gameObject()).Grow();
    page.Bind("itemLevel", w.itemLevel, value);
    if (extraLine) {
        Text* extra = lines.Text(
            "Extra", {.size = FontSize::Small, .color = theme::Ink::Soft, .wrap = false});
        kit::Box(&page, extra->gameObject()).Height(theme::Height::Line);
        page.Bind("extraLine", *extraLine, extra);
    }
}

Text* EquipWindowLayout::Note(const std::string& name, TextKey key) {
    Text* t = body.Label(
        name, key,
        {.size = FontSize::Small, .color = theme::Ink::Soft, .align = TextAnchor::MiddleCenter});
    kit::Box(&page, t->gameObject()).Height(2 * theme::Height::Line);
    return t;
}

// Builds the same parts in each row whatever the flags say; `keep` and `change` decide just
// whether the keep box and the arrow start active. ShowSlot uses both references without a check,
// so leaving one unbuilt would break it.
void EquipWindowLayout::Slots(EquipWindowBase& w, bool keep, bool change) {
    kit::Box card = body.Card("Slots", 0);
    for (int i = 0; i < 3; ++i) {
        EquipSlotRow& s = w.slots[static_cast<std::size_t>(i)];
        kit::Box holder = card.Column("Slot " + std::to_string(i + 1), 0);
        holder.Height(kSlotHeight);
        kit::Box content = holder.Layer("Content").AsRow(Gap::Medium);
        content.Align(TextAnchor::MiddleLeft);
        page.Bind("content", s.content, content.go());
        Image* icon = content.Picture("Icon", std::string(kDefaultEffectIcon),
                                      static_cast<int>(kEffectIcon), static_cast<int>(kEffectIcon));
        kit::Box(&page, icon->gameObject()).Size(kEffectIcon, kEffectIcon);
        page.Bind("icon", s.icon, icon);
        kit::Box lines = content.Column("Lines", 0).Align(TextAnchor::MiddleLeft);
        lines.Grow();
        Text* name = lines.Text("Name", {.size = FontSize::Small, .bold = true, .wrap = false});
        kit::Box(&page, name->gameObject()).Height(theme::Height::Line);
        page.Bind("name", s.name, name);
        kit::Box values = lines.Row("Values", Gap::Small);
        values.Height(theme::Height::Line);
        page.Bind("limit", s.limit, Value(values, "Limit", kLimitWidth, TextAnchor::MiddleLeft));
        Text* arrow = Value(values, "Change", kArrowWidth, TextAnchor::MiddleCenter);
        arrow->SetText(kArrow);
        arrow->SetColor(theme::Ink::Soft);
        page.Bind("change", s.change, arrow->gameObject());
        if (!change) arrow->gameObject()->SetActive(false);
        Text* preview =
            values.Text("Preview", {.size = FontSize::Small, .bold = true, .wrap = false});
        kit::Box(&page, preview->gameObject()).Grow();
        page.Bind("limitPreview", s.limitPreview, preview);
        kit::Box keepBox = content.Column("Keep", 0).Align(TextAnchor::MiddleCenter);
        keepBox.Size(theme::Width::Switch, theme::kMinTap);
        page.Bind("keepBox", s.keepBox, keepBox.go());
        GameObject* sw = CreateUiObject("Switch", keepBox.go()->transform());
        kit::Box(&page, sw).Size(theme::Width::Switch, theme::kMinTap);
        page.Bind("keep", s.keep, UiKit::MakeToggle(sw));
        if (!keep) keepBox.go()->SetActive(false);

        Text* lock = holder.Layer("Lock").Text("Text", {.size = FontSize::Small,
                                                        .color = theme::Ink::Soft,
                                                        .align = TextAnchor::MiddleCenter,
                                                        .wrap = false});
        // Binds the layer, the text's parent, so hiding the lock hides the layer as a whole.
        page.Bind("lock", s.lock, lock->transform()->parent()->gameObject());
        page.Bind("lockText", s.lockText, lock);
        s.lock->SetActive(false);
    }
}

// `crystal` picks the starting icon and the button's style. ShowCost sets the icon and label again
// later, but not the style, so it should be given the same `crystal` value.
void EquipWindowLayout::Cost(EquipCostBlock& c, const std::string& name, TextKey buttonKey,
                             bool crystal) {
    kit::Box card = body.Card(name, Gap::Small);
    kit::Box price = card.Row("Price", Gap::Small);
    price.Height(kCurrencyIcon);
    Image* icon = price.Picture("Icon", crystal ? ui_art::CrystalIcon : ui_art::GoldIcon,
                                static_cast<int>(kCurrencyIcon), static_cast<int>(kCurrencyIcon));
    kit::Box(&page, icon->gameObject()).Size(kCurrencyIcon, kCurrencyIcon);
    page.Bind("icon", c.icon, icon);
    Text* info = price.Text("Info", {.size = FontSize::Fine, .bold = true, .wrap = false});
    kit::Box(&page, info->gameObject()).Grow();
    page.Bind("info", c.info, info);
    // The balance, and what it will be after paying.
    page.Bind("balance", c.balance,
              Value(price, "Balance", kBalanceWidth, TextAnchor::MiddleRight));
    // The balance is right-aligned and the result left-aligned, both 130 wide, so the two numbers
    // meet at the arrow.
    Text* arrow = Value(price, "Arrow", kSmallArrowWidth, TextAnchor::MiddleCenter);
    arrow->SetText(kArrow);
    arrow->SetColor(theme::Ink::Soft);
    page.Bind("after", c.after, Value(price, "After", kBalanceWidth, TextAnchor::MiddleLeft));
    kit::Box pay = card.Row("Pay", 0).Align(TextAnchor::MiddleCenter);
    pay.Height(theme::Height::Button);
    kit::ButtonParts b = pay.Button("Pay Btn", buttonKey,
                                    crystal ? UiKit::ButtonStyle::Blue : UiKit::ButtonStyle::Gold);
    kit::Box(&page, b.button->gameObject()).Width(theme::Width::ButtonWide);
    page.Bind("button", c.button, b.button);
    page.Bind("buttonText", c.buttonText, b.label);
}

GameObject* OpenEquipWindow(GameObject* root) {
    if (!Modal::IsInitialized()) {
        engine::Log::Warning("[Village](OpenEquipWindow) no modal layer to open '" + root->name +
                             "' on");
        // The built window would otherwise stay behind unopened. The null returned next tells the
        // template OpenEquipWindow not to fill it.
        Destroy(root);
        return nullptr;
    }
    // Opened before it is filled, so its objects can be active in the hierarchy when
    // EquipmentInitial runs; RebuildWindow::Toggles depends on that.
    Modal::Open(root, true, true);
    return root;
}

}  // namespace ashvale
