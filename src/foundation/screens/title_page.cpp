#include "foundation/screens/title_page.h"

#include "engine/core/game_object.h"
#include "engine/log.h"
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
#include "foundation/shell/title_art.h"

namespace ashvale {
using engine::GameObject;
using engine::Log;

engine::Ref<engine::AudioSource> TitlePageUiController::TitleBgm;

namespace {
const engine::StaticReset reset{"TitlePage", [] { TitlePageUiController::Reset(); }};

void SetLabel(engine::Button* button, const char* key) {
    if (!button) return;
    if (auto* t = button->GetComponentInChildren<engine::Text>(true))
        t->SetText(Localize::Txt(key));
}
}  // namespace

void TitlePageUiController::Reset() {
    TitleBgm = {};
    AudioHooks::titleBgm.Reset();
}

void TitlePageUiController::Awake() {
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
        if (!b.button) continue;
        (void)b.button->onClick.AddListener([this, action = b.action] { (this->*action)(); });
    }
}

void TitlePageUiController::OnDestroy() {
    announcement_.Disconnect();
    fileFailed_.Disconnect();
    languageChanged_.Disconnect();
    reloaded_.Disconnect();
    if (TitleBgm.Get() == GetComponent<engine::AudioSource>()) Reset();
}

void TitlePageUiController::Start() {
    if (gameVersion) gameVersion->SetText("v" + WebServerManager::ApplicationVersion());
    SaveManager::DataCheck();
    SaveVersion::CheckLocal();
    RefreshButtons();
    if (saveNotice) {
        const std::string key = RecoveryNoticeKey();
        saveNotice->SetActive(!key.empty());
        if (!key.empty())
            if (auto* t = saveNotice->GetComponentInChildren<engine::Text>(true))
                t->SetText(Localize::Txt(key));
    }
    TitleBgm = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
    AudioHooks::titleBgm = [] { return TitleBgm.Get(); };
    if (TitleBgm) {
        AudioManager::PlayTitleBgm();
        TitleBgm->Play();
    }
    WebServerManager::GetFileFromWeb(WebServerManager::FileNameAnnouncement);
    UpdateUi();
    SetFixedText(creditsPanel.Get(), "Panel/Text", "TitlePageUi_CreditsPanel_Content");
    SetFixedText(creditsPanel.Get(), "Panel/Button", "TitlePageUi_CreditsPanel_BackBtn");
    SetFixedText(restartNoticePanel.Get(), "Panel/Cancel Btn",
                 "TitlePageUi_RestartNoticePanel_CancelBtn");
    SetFixedText(restartNoticePanel.Get(), "Panel/Confirm Btn",
                 "TitlePageUi_RestartNoticePanel_ConfirmBtn");
    SetFixedText(restartNoticePanel.Get(), "Panel/Notice Txt",
                 "TitlePageUi_RestartNoticePanel_NoticeTxt");
    SetFixedText(networkErrorHint.Get(), "Pop/Text", "TitlePageUi_NetworkError_Txt");
    reloaded_ = SaveManager::onReloaded.Connect(this, [this] { RefreshButtons(); });
}

std::string TitlePageUiController::RecoveryNoticeKey() {
    switch (SaveManager::LastRecovery()) {
        case SaveManager::Recovery::RestoredFromBackup:
            return "TitlePageUi_SaveRecovered";
        case SaveManager::Recovery::StartedEmpty:
            return "TitlePageUi_SaveLost";
        case SaveManager::Recovery::None:
            break;
    }
    return {};
}

void TitlePageUiController::SetFixedText(GameObject* root, const char* path, const char* key) {
    if (!root) return;
    auto* t = root->transform()->Find(path);
    if (!t) return;
    if (auto* text = t->gameObject()->GetComponentInChildren<engine::Text>(true))
        text->SetText(Localize::Txt(key));
}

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
    SetLabel(restartBtn.Get(), "TitlePageUi_BtnText_RestartBtn");
    SetLabel(continueBtn.Get(), "TitlePageUi_BtnText_ContinueBtn");
    SetLabel(newGameBtn.Get(), "TitlePageUi_BtnText_NewGameBtn");
    SetLabel(creditsBtn.Get(), "TitlePageUi_BtnText_CreditsBtn");
    SetLabel(saveListBtn.Get(), "Setting_SaveList");
    const auto* l = LocalizationManager::Instance();
    const std::string language = l ? l->language : std::string();
    const std::string path = LogoFor(language);
    if (path.empty()) {
        Log::Error("没有找到该语言的对应数据：" + language);
        return;
    }
    // At the logo's own size; its pixels are made when it is first drawn.
    if (logo)
        logo->SetSprite(engine::Sprites::Load(path, TitleArt::kLogoWidth, TitleArt::kLogoHeight));
}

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
    if (ViewManager::SceneChangeStarted()) return;
    SaveVersion::NewData();
    StartCoroutine(ViewManager::ChangeScene(true));
}

void TitlePageUiController::Continue() {
    if (ViewManager::SceneChangeStarted()) return;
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
