/*
 * Runs the title page from its first frame to the start of the scene change. Awake connects the
 * web, language and button events, then Start checks the save before it sets the buttons and the
 * recovery notice, and asks for the announcement, whose answer arrives later through those events.
 * Which choices are shown follows from SaveManager::HasData and is worked out again when the save
 * is reloaded. NewGame and Continue prepare the save data first and then start ViewManager's scene
 * change. The title music is shared through the static TitleBgm, which the audio hook reads.
 */
#include "foundation/screens/title_page.h"

#include "engine/core/game_object.h"
#include "engine/log_base.h"
#include "engine/render/sprite.h"
#include "engine/static_state.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/net/announcement_panel_ui_controller.h"
#include "foundation/net/web_server_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/save_version.h"
#include "foundation/screens/view_manager.h"
#include "foundation/shell/audio_manager.h"
#include "foundation/shell/page_kit.h"
#include "foundation/shell/title_art.h"
#include "foundation/shell/ui_catalogue.h"

namespace ashvale {
using engine::GameObject;
using engine::Log;

engine::Ref<engine::AudioSource> TitlePageUiController::TitleBgm;

namespace {
// TitleBgm and the audio hook are static and outlive a page, so their clearing is registered here
// as well as done in OnDestroy.
const engine::StaticReset reset{"TitlePage", [] { TitlePageUiController::Reset(); }};

}  // namespace

void TitlePageUiController::Reset() {
    TitleBgm = {};
    AudioHooks::titleBgm.Reset();
}

void TitlePageUiController::Awake() {
    // The callbacks hold a plain `this`, so each connection is kept in a member and cut in
    // OnDestroy. They are in place before Start asks for the announcement, so its answer finds a
    // listener.
    announcement_ =
        WebServerManager::OnGetAnnouncementAction.Connect(this, [this] { CheckAnnouncement(); });
    fileFailed_ =
        WebServerManager::OnGetFileFailedAction.Connect(this, [this] { ShowNetworkError(); });
    languageChanged_ = LocalizationManager::OnLanguageChange.Connect(this, [this] { UpdateUi(); });
    const struct {
        engine::Ref<engine::Button>& button;
        void (TitlePageUiController::*action)();
    } bindings[] = {{newGameBtn, &TitlePageUiController::NewGame},
                    {continueBtn, &TitlePageUiController::Continue},
                    {restartBtn, &TitlePageUiController::Restart},
                    {creditsBtn, &TitlePageUiController::ShowCredits},
                    {settingsBtn, &TitlePageUiController::ShowSettings},
                    {saveListBtn, &TitlePageUiController::ShowSaveList}};
    for (const auto& b : bindings) {
        // A page may lack some of the buttons. The action is copied into the listener because the
        // table is local to Awake and gone by the time of a click.
        if (!b.button) continue;
        (void)b.button->onClick.AddListener([this, action = b.action] { (this->*action)(); });
    }
}

void TitlePageUiController::OnDestroy() {
    announcement_.Disconnect();
    fileFailed_.Disconnect();
    languageChanged_.Disconnect();
    reloaded_.Disconnect();
    // Only the page whose source is the current TitleBgm clears it, so an old page destroyed late
    // does not silence the hook of a newer one.
    if (TitleBgm.Get() == GetComponent<engine::AudioSource>()) Reset();
}

void TitlePageUiController::Start() {
    if (gameVersion) gameVersion->SetText("v" + WebServerManager::ApplicationVersion());
    // Both save checks come before the buttons and the notice, which read the state the checks
    // leave behind. A "v2.0" save, for example, is moved aside, and the page then offers New Game.
    SaveManager::DataCheck();
    SaveVersion::CheckLocal();
    RefreshButtons();
    if (saveNotice) {
        const TextKey key = RecoveryNoticeKey();
        saveNotice->SetActive(!key.key.empty());
        if (auto* t = saveNotice->GetComponentInChildren<kit::LocalizedText>(true)) t->Bind(key);
    }
    TitleBgm = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
    // The hook looks TitleBgm up at each call instead of keeping a pointer, so it follows a later
    // change or Reset.
    AudioHooks::titleBgm = [] { return TitleBgm.Get(); };
    if (TitleBgm) {
        AudioManager::PlayTitleBgm();
        TitleBgm->Play();
    }
    WebServerManager::GetFileFromWeb(WebServerManager::FileNameAnnouncement);
    // The buttons' and windows' fixed texts are bound to their keys where the page is built
    // and follow the language by themselves; UpdateUi keeps the logo.
    UpdateUi();
    // Connected after the first RefreshButtons, so a reload raised by the checks above would not
    // run the handler on a half-prepared page.
    reloaded_ = SaveManager::onReloaded.Connect(this, [this] { RefreshButtons(); });
}

TextKey TitlePageUiController::RecoveryNoticeKey() {
    switch (SaveManager::LastRecovery()) {
        case SaveManager::Recovery::RestoredFromBackup:
            return ui_text::SaveRecovered;
        case SaveManager::Recovery::StartedEmpty:
            return ui_text::SaveLost;
        case SaveManager::Recovery::None:
            break;
    }
    // No recovery gives an empty key, which Start takes as the sign to hide the notice.
    return {};
}

// Needs no page, so Build can pick the first picture with it. LogoFor makes the same choice from
// the page's own fields; a new language has to be added to both.
std::string TitlePageUiController::ShippedLogo(const std::string& language) {
    if (language == LocalizationManager::SimplifiedChinese) return TitleArt::kLogoSc;
    if (language == LocalizationManager::TraditionalChinese) return TitleArt::kLogoTc;
    if (language == LocalizationManager::Japanese) return TitleArt::kLogoJp;
    if (language == LocalizationManager::English) return TitleArt::kLogoEn;
    if (language == LocalizationManager::Korean) return TitleArt::kLogoKr;
    if (language == LocalizationManager::Russian) return TitleArt::kLogoEn;
    return {};
}

std::string TitlePageUiController::LogoFor(const std::string& language) const {
    if (language == LocalizationManager::SimplifiedChinese) return logoSc;
    if (language == LocalizationManager::TraditionalChinese) return logoTc;
    if (language == LocalizationManager::Japanese) return logoJp;
    if (language == LocalizationManager::English) return logoEn;
    if (language == LocalizationManager::Korean) return logoKr;
    if (language == LocalizationManager::Russian) return logoEn;  // no Russian logo
    return {};
}

void TitlePageUiController::UpdateUi() {
    const auto* l = LocalizationManager::Instance();
    const std::string language = l ? l->language : std::string();
    const std::string path = LogoFor(language);
    // An unknown language, a missing localization manager and a logo field left unset all end
    // here: the error is logged and the picture already shown stays.
    if (path.empty()) {
        Log::Error("没有找到该语言的对应数据：" + language);
        return;
    }
    // At the logo's own size; its pixels are made when it is first drawn.
    if (logo)
        logo->SetSprite(engine::Sprites::Load(path, TitleArt::kLogoWidth, TitleArt::kLogoHeight));
}

// Build leaves New Game, Continue and Restart hidden, so this turns on what the save calls for. It
// also serves as the reload handler, which is why it closes the save list first.
void TitlePageUiController::RefreshButtons() {
    if (saveListPanel) ViewManager::Close(saveListPanel.Get());
    if (!SaveManager::HasData()) {
        if (newGameBtn) newGameBtn->gameObject()->SetActive(true);
        return;
    }
    if (restartBtn) restartBtn->gameObject()->SetActive(true);
    if (continueBtn) continueBtn->gameObject()->SetActive(true);
    if (newGameBtn) newGameBtn->gameObject()->SetActive(false);
}

void TitlePageUiController::NewGame() {
    // A second press during the change must neither make new data again nor start a second change.
    // The restart notice's confirm button comes through here too.
    if (ViewManager::SceneChangeStarted()) return;
    SaveVersion::NewData();
    StartCoroutine(ViewManager::ChangeScene(true));
}

void TitlePageUiController::Continue() {
    if (ViewManager::SceneChangeStarted()) return;
    // A save of another version is left as it is: "v1.5" shows Continue but the press ends here,
    // while "v1.1" is loaded and entered.
    if (!SaveVersion::IsCurVersion()) return;
    SaveVersion::LoadData();
    StartCoroutine(ViewManager::ChangeScene(false));
}

void TitlePageUiController::Restart() {
    ViewManager::Open(restartNoticePanel.Get());
}

void TitlePageUiController::ShowCredits() {
    ViewManager::Open(creditsPanel.Get());
}

void TitlePageUiController::ShowSettings() {
    ViewManager::Open(settingsPanel.Get());
}

void TitlePageUiController::ShowSaveList() {
    ViewManager::Open(saveListPanel.Get());
}

void TitlePageUiController::CheckAnnouncement() {
    // The hint is cleared before the early returns, since an answer from the server ends the
    // network error even when there is nothing to announce.
    if (networkErrorHint && networkErrorHint->activeSelf()) networkErrorHint->SetActive(false);
    if (!WebServerManager::AnnouncementData) return;
    if (!WebServerManager::ShowAnnouncementTo(WebServerManager::ApplicationVersion())) {
        if (announcementPanel) announcementPanel->SetActive(false);
        return;
    }
    if (!announcementPanel) return;
    if (auto* a = announcementPanel->GetComponent<AnnouncementPanelUiController>())
        a->Initialize(*WebServerManager::AnnouncementData);
}

void TitlePageUiController::ShowNetworkError() {
    if (networkErrorHint && !networkErrorHint->activeSelf()) networkErrorHint->SetActive(true);
}

}  // namespace ashvale
