/*
 * Keeps a priced button's name, price row and colour in step with the page, the language and the
 * balance. SetPay stores the amount and currency, SetStatus stores the status and level, and the
 * drawing methods work from those stored fields. RowOf turns a status into whether the button can
 * be pressed, which name it carries and whether the price row shows. The name is redrawn on a
 * status or language change, the price colour on every FixedUpdate, so a changed balance needs no
 * call from the page.
 */
#include "village/pay_button.h"

#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/shell/page_kit.h"
#include "foundation/text/math_helper.h"
#include "village/village_links.h"

namespace ashvale {

namespace {
using Status = PayButtonUiView::PayButtonStatus;

struct StatusRow {
    bool interactable;
    TextKey name;  // empty: the button's own key (default or action)
    bool price;
};

StatusRow RowOf(Status s) {
    switch (s) {
        case Status::Available:
            return {true, {}, true};
        case Status::Action:
            return {true, {}, false};
        case Status::NotAcquired:
            return {false, ui_text::EquipPageNoGet, false};
        case Status::Lock:
            return {false, ui_text::EquipPageNoUnlock, false};
        case Status::Undeveloped:
            return {false, ui_text::EquipPageNoMake, false};
        case Status::Interpreted:
            return {false, ui_text::EquipPageFinishRead, false};
        case Status::MaxLevel:
            return {false, ui_text::EquipPageLvMax, false};
        case Status::MaxRare:
            return {false, ui_text::EquipPageReRareMax, false};
        case Status::LevelNotEnough:
            return {false, ui_text::EquipPageEfValueLock, false};
    }
    // Reached only by a value outside the enum, such as a bad cast, since every enumerator returns
    // above.
    throw std::logic_error("PayButtonUiView: unknown status");
}
}  // namespace

void PayButtonUiView::Awake() {
    // The name follows the language even while the page that set it is hidden.
    languageChanged_ = LocalizationManager::OnLanguageChange.Connect([this] { ShowName(); });
}

void PayButtonUiView::SetAction(std::function<void()> onClick) {
    button->onClick.RemoveAllListeners();
    (void)button->onClick.AddListener(std::move(onClick));
}

void PayButtonUiView::SetPay(std::int32_t price, bool inCrystal) {
    price_ = price;
    isCrystal_ = inCrystal;
    costIcon->SetSprite(inCrystal ? crystal : coin);
    costValue->SetText(MathHelper::NumToStr(static_cast<float>(price)));
    // Colours the new price at once instead of at the next fixed step.
    FixedUpdate();
}

void PayButtonUiView::SetStatus(PayButtonStatus status, std::int32_t level) {
    status_ = status;
    level_ = level;
    const StatusRow row = RowOf(status);
    button->SetInteractable(row.interactable);
    if (costGo->activeSelf() != row.price) costGo->SetActive(row.price);
    ShowName();
}

void PayButtonUiView::ShowName() {
    // The status and level are already stored, so a later call can still draw the name.
    if (!LocalizationManager::Instance()) return;
    const StatusRow row = RowOf(status_);
    TextKey key = row.name;
    // Only Available and Action reach this with an empty key; the other statuses bring their own
    // text.
    if (key.key.empty()) key = status_ == Status::Action ? action : defaultName;
    std::string text = key.key.empty() ? std::string() : Localize::Txt(key.key);
    if (status_ == Status::LevelNotEnough) text = kit::FillIn(text, "{0}", std::to_string(level_));
    nameText->SetText(std::move(text));
}

void PayButtonUiView::SetRedPointShow(bool on) {
    if (redPoint && redPoint->activeSelf() != on) redPoint->SetActive(on);
}

bool PayButtonUiView::Short() const {
    // A balance equal to the price is enough: 100 against 100 is not short, 99 is. This only
    // colours the price and never disables the button.
    return (isCrystal_ ? VillageLinks::Crystal() : VillageLinks::Gold()) < price_;
}

void PayButtonUiView::FixedUpdate() {
    if (costValue) costValue->SetColor(Short() ? kShortColor : theme::Ink::Light);
}

}  // namespace ashvale
