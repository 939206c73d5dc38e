/*
 * Fills the scroll tab from ScrollManager's models and keeps it current. Start builds the icons
 * and selects the first model. RefreshDetail then rewrites the texts that depend on the selected
 * scroll and the language, while RefreshBalance, run on every Update, follows the gold and the
 * scroll's state and decides the read button. Both return early without a selection or a
 * LocalizationManager, so an empty model list leaves the texts untouched.
 */
#include "village/scroll_page.h"

#include <string>

#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/shell/page_kit.h"
#include "foundation/text/math_helper.h"
#include "foundation/text/rich_text_formatter.h"
#include "village/scroll_model.h"
#include "village/village_links.h"

namespace ashvale {
using namespace engine;

namespace {
std::string Txt(TextKey key) {
    return Localize::Txt(key.key);
}
std::string Cash(std::int64_t v) {
    return MathHelper::NumToStr(static_cast<float>(v));
}
}  // namespace

void VillageScrollUiView::Awake() {
    connections_ += LocalizationManager::OnLanguageChange.Connect([this] {
        RefreshDetail();
        RefreshBalance();
    });
}

void VillageScrollUiView::Start() {
    BuildIcons();
    // Cleared first, so that one press leads to one OnRead.
    interpretedButton->onClick.RemoveAllListeners();
    (void)interpretedButton->onClick.AddListener([this] { OnRead(); });
    const auto& models = ScrollManager::Models();
    selected_ = models.empty() ? nullptr : models.front();
    RefreshDetail();
    RefreshBalance();
}

void VillageScrollUiView::BuildIcons() {
    const auto& models = ScrollManager::Models();
    // The list is filled from scroll models alone, which is what makes the downcast in the
    // callback valid.
    icons_ = TimerIconUiView::FillList(
        contentScroll->transform(), {models.begin(), models.end()}, true,
        [this](TimerItemModel& m) { SelectItem(static_cast<ScrollModel&>(m)); });
}

void VillageScrollUiView::Update() {
    if (contentScroll && contentScroll->gameObject()->activeInHierarchy()) {
        for (const auto& icon : icons_)
            if (icon) icon->SetSelect(icon->model() == selected_);
    }
    // Runs even while the list is hidden: gold and the end of a reading change without any signal
    // to this view.
    RefreshBalance();
}

void VillageScrollUiView::SelectItem(ScrollModel& model) {
    // Compared by key: picking the selected scroll again rewrites no texts but still clears its
    // new mark below.
    if (!selected_ || model.Key() != selected_->Key()) {
        // A mark gained while the scroll was selected, as when its reading ended, goes when the
        // player moves on.
        if (selected_) selected_->SetSomethingNew(false);
        selected_ = &model;
        RefreshDetail();
    }
    model.SetSomethingNew(false);
}

void VillageScrollUiView::RefreshDetail() {
    if (!selected_ || !LocalizationManager::Instance()) return;
    ScrollModel& m = *selected_;
    // This also runs on a language change, so the model's localized data is renewed before its
    // texts are read.
    m.UpdateLocalizeData();
    itemName->SetText(m.Name());
    itemDesc->SetText(Localize::AutoFormat(RichTextFormatter::ReplaceTags(m.Desc())));
    itemUnlock->SetText(m.UnlockInfo());
    itemImage->SetSprite(m.IconPath());
    std::string cost = Txt(ui_text::EquipPageCostInfo);
    cost = kit::FillIn(cost, "{0}", std::to_string(m.UgGoldAfterTalent()));
    scrollCost->SetText(kit::FillIn(cost, "{1}", Txt(ui_text::EquipPageGold)));
    scrollState->SetText(
        Txt(m.IsFinished() ? ui_text::EquipPageFinishRead : ui_text::EquipPageNoRead));
}

void VillageScrollUiView::RefreshBalance() {
    if (!selected_ || !LocalizationManager::Instance()) return;
    ScrollModel& m = *selected_;
    const std::int32_t gold = VillageLinks::Gold();
    // Widened before subtracting, and negative when gold is short: 999 gold against a price of
    // 1000 gives -1, which turns the amount red and the button off.
    const std::int64_t after = std::int64_t{gold} - m.UgGoldAfterTalent();
    currentCash->SetText(Cash(gold));
    afterCash->SetText(Cash(after));
    afterCash->SetColor(after < 0 ? kShortColor : AfterCashColor);
    const bool locked = m.IsLock();
    const bool can = after >= 0 && !locked && !m.IsFinished() && !m.IsUpgrading();
    interpretedButton->SetInteractable(can);
    TextKey key = ui_text::EquipPageRead;
    if (!can) {
        // The order sets which reason wins: a locked scroll says so even when gold is short too,
        // and lack of gold is what remains once the other three are ruled out.
        key = locked            ? ui_text::EquipPageNoGet
              : m.IsFinished()  ? ui_text::EquipPageFinishRead
              : m.IsUpgrading() ? ui_text::EquipPageReading
                                : ui_text::EquipPageNoGold;
    }
    const std::string text = Txt(key);
    // Written only on a change, because this runs every frame.
    if (readLabel->text() != text) readLabel->SetText(text);
}

void VillageScrollUiView::OnRead() {
    if (!selected_) return;
    // The model refuses a locked, read or reading scroll and short gold, spending nothing.
    (void)selected_->StartInterpret();
    selected_->SetSomethingNew(false);
    RefreshBalance();
}

}  // namespace ashvale
