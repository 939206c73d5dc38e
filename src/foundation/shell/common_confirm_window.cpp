/*
 * Builds confirm dialogs from a registered template and wires their buttons. Create copies the
 * template and hands the copy to Init, which sets the texts, the button listeners and the back-key
 * flag and activates the window. Enabling pushes the window on the navigation stack and disabling
 * pops it, so hiding it with Close is enough to take it off. ReviewPopup takes the same path with
 * its own template and replaces the button texts afterwards.
 */
#include "foundation/shell/common_confirm_window.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "foundation/localization/localize.h"
#include "foundation/shell/ui_theme.h"

namespace ashvale {
using namespace engine;

namespace {
// Below this a ribbon's title no longer reads as a title.
constexpr float kSmallestTitle = theme::FontSize::Small;
}  // namespace

// Both uses of this template are in this source, so its definition can stay out of the header. The
// component is looked up on the template before copying, so a failed lookup throws without leaving
// a copy behind.
template <typename T>
T* CommonConfirmWindow::CreateFrom(const std::string& path, const std::string& title,
                                   const std::string& description, Action apply, Action cancel) {
    GameObject* tmpl = Resources::Load(path);
    T* proto = tmpl ? tmpl->GetComponent<T>() : nullptr;
    if (!proto) throw std::logic_error("CommonConfirmWindow: no window template at '" + path + "'");
    GameObject* copy = Instantiate(tmpl);
    T* window = copy->GetComponent<T>();
    window->Init(title, description, std::move(apply), std::move(cancel));
    return window;
}

CommonConfirmWindow* CommonConfirmWindow::Create(const std::string& title,
                                                 const std::string& description, Action apply,
                                                 Action cancel) {
    return CreateFrom<CommonConfirmWindow>(kTemplatePath, title, description, std::move(apply),
                                           std::move(cancel));
}

void CommonConfirmWindow::Init(const std::string& title, const std::string& description,
                               Action apply, Action cancel) {
    // Read before cancel is moved away below; afterwards its state could not be relied on.
    const bool hasCancel = static_cast<bool>(cancel);
    SetTitle(title);
    SetDesc(description);
    if (apply) {
        SetApplyAction(std::move(apply));
        if (applyButton) applyButton->gameObject()->SetActive(true);
    } else if (applyButton) {
        applyButton->gameObject()->SetActive(false);
    }
    SetCancelAction(std::move(cancel));
    if (cancelButton) cancelButton->gameObject()->SetActive(true);
    SetCancelText(Localize::Txt("Common_Return"));
    SetApplyText(Localize::Txt("Common_Ok"));
    gameObject()->SetActive(true);
    isCanBack_ = !hasCancel;
}

// Clears the old listeners first, so setting an action again replaces it instead of adding a
// second one. Close is added ahead of the action and so runs first, which lets the action open
// another window or this one again. A null action leaves a button that only closes.
void CommonConfirmWindow::Bind(Button* button, CommonConfirmWindow* window, Action action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    // A Ref and not the raw pointer, so the close is skipped when the window has been destroyed.
    Ref<CommonConfirmWindow> self = window;
    button->onClick.AddListener([self] {
        if (self) self->Close();
    });
    if (action) button->onClick.AddListener(std::move(action));
}

void CommonConfirmWindow::SetApplyAction(Action action) {
    Bind(applyButton.Get(), this, std::move(action));
}

void CommonConfirmWindow::SetCancelAction(Action action) {
    Bind(cancelButton.Get(), this, std::move(action));
}

void CommonConfirmWindow::SetTitle(const std::string& text) {
    if (!titleText) return;
    titleText->SetText(text);
    // One line on the ribbon: a long title (a caller's, in any language) is set smaller
    // until it fits the band instead of wrapping off it.
    const float room = titleText->rectTransform()->rect().width;
    float size = theme::FontSize::Title;
    // Starts from the full size on each call, since an earlier, longer title may have left a
    // smaller one. A title still too wide at the floor is left at that size.
    titleText->SetFontSize(size);
    while (size > kSmallestTitle && titleText->preferredWidth() > room) {
        size -= 2;
        titleText->SetFontSize(size);
    }
}

void CommonConfirmWindow::SetDesc(const std::string& text) {
    if (descText) descText->SetText(text);
}

void CommonConfirmWindow::SetButtonText(Button* button, const std::string& text) {
    if (!button) return;
    // The true includes inactive children, which matters because Init writes the apply text even
    // when that button is hidden.
    if (auto* t = button->GetComponentInChildren<Text>(true)) t->SetText(text);
}

void CommonConfirmWindow::SetApplyText(const std::string& text) {
    SetButtonText(applyButton.Get(), text);
}

void CommonConfirmWindow::SetCancelText(const std::string& text) {
    SetButtonText(cancelButton.Get(), text);
}

void CommonConfirmWindow::ShowNoButton(bool show) {
    if (cancelButton) cancelButton->gameObject()->SetActive(show);
    isCanBack_ = show;
}

void CommonConfirmWindow::Close() {
    gameObject()->SetActive(false);
}

void CommonConfirmWindow::OnEnable() {
    NavigationManager::Push(this);
}

void CommonConfirmWindow::OnDisable() {
    NavigationManager::Pop(this);
}

ReviewPopup* ReviewPopup::Create(const std::string& title, const std::string& description,
                                 Action apply, Action cancel) {
    return CreateFrom<ReviewPopup>(kTemplatePath, title, description, std::move(apply),
                                   std::move(cancel));
}

void ReviewPopup::SetResValueTxt(int value) {
    if (resTxt) resTxt->SetText(Localize::Txt("Common_Soul"));
    if (resValueTxt) resValueTxt->SetText(std::to_string(value));
    // Init has already written the common texts, so these must come after it; a later Init puts
    // the common ones back.
    SetApplyText(Localize::Txt("StoreReview_Satisfied"));
    SetCancelText(Localize::Txt("StoreReview_Soso"));
}

}  // namespace ashvale
