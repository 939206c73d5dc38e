/*
 * Runs the book page while it is shown. A toggle turned on, by the player or by ShowDefault, calls
 * Show, which activates that tab's panel and hides the others. Awake attaches the listeners once,
 * so the toggles and the tips button must be bound before it runs. OnEnable goes back to the
 * default tab and notes the frame, and a later Update raises OnEnableTab.
 */
#include "progression/book_manager.h"

#include "engine/static_state.h"
#include "engine/time.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "progression/book_texts.h"
#include "progression/tips_page.h"

namespace ashvale {
using namespace engine;

Event<> BookManager::OnEnableTab;

namespace {
const StaticReset reset{"BookManager", [] { BookManager::OnEnableTab.Clear(); }};
constexpr std::array<TextKey, BookManager::kTabCount> kLabels = {
    book_text::TagIllustration, book_text::TagAchievement, book_text::TagStats,
    book_text::TagDiary};
}  // namespace

void BookManager::Awake() {
    languageChanged_ =
        LocalizationManager::OnLanguageChange.Connect(this, [this] { RefreshTexts(); });
    for (int i = 0; i < kTabCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (!toggles[at]) continue;
        (void)toggles[at]->onValueChanged.AddListener([this, i](bool on) {
            // The toggle going off is ignored, since Show hides the old panel itself.
            if (on) Show(static_cast<Tab>(i));
        });
    }
    if (tipsBtn) (void)tipsBtn->onClick.AddListener([] { (void)TipsPageUiController::Open(); });
}

void BookManager::OnEnable() {
    ShowDefault();
    RefreshTexts();
    // The badges hear of the enabling on the next frame, once the tabs are shown.
    enabledFrame_ = Time::frameCount;
}

void BookManager::Update() {
    // Enabled in frame 100, the event waits for an Update in frame 101 or later; -1 means nothing
    // is waiting, so each enabling raises it once.
    if (enabledFrame_ < 0 || Time::frameCount <= enabledFrame_) return;
    enabledFrame_ = -1;
    OnEnableTab.Invoke();
}

void BookManager::OnDestroy() {
    languageChanged_.Disconnect();
}

void BookManager::ShowDefault() {
    if (!defaultTog) return;
    // A toggle that is already on has no change to report to its listener, so the panel is shown
    // directly.
    if (defaultTog->isOn())
        Show(Illustration);
    else
        defaultTog->SetIsOn(true);
}

void BookManager::RefreshTexts() {
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (labels[i]) labels[i]->SetText(Localize::Txt(kLabels[i].key));
}

BookManager::Tab BookManager::CurrentTab() const {
    for (int i = 0; i < kTabCount; ++i)
        if (toggles[static_cast<std::size_t>(i)] && toggles[static_cast<std::size_t>(i)]->isOn())
            return static_cast<Tab>(i);
    // With no toggle on, or none bound, the first tab is reported.
    return Illustration;
}

void BookManager::Show(Tab tab) {
    for (int i = 0; i < kTabCount; ++i)
        if (panels[static_cast<std::size_t>(i)])
            panels[static_cast<std::size_t>(i)]->SetActive(i == tab);
}

}  // namespace ashvale
