/*
 * Connects the settings controls to the audio, bar, language and cloud services, and shows the
 * window in one of two ways. Initialize copies the current values into the controls and adds the
 * listeners once, and later changes flow from a control straight to its service. With a canvas
 * set, OpenWnd and Close switch that canvas and handle the back stack themselves. Without one they
 * only activate or deactivate the object, and OnEnable and OnDisable do the stack work. `pushed_`
 * is shared by both ways and keeps pushes and pops in pairs.
 */
#include "foundation/screens/settings_panel.h"

#include "engine/log_base.h"
#include "foundation/cloud/cloud_storage_service.h"
#include "foundation/game/game_stage.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/save/save_manager.h"
#include "foundation/screens/main_shell.h"
#include "foundation/shell/audio_manager.h"
#include "foundation/shell/canvas_utils.h"
#include "foundation/shell/modal.h"
#include "foundation/shell/page_kit.h"
#include "foundation/text/date_format.h"
#include "services/device_code.h"

namespace ashvale {
namespace {
using engine::Ref;
}  // namespace

// The order has to match kLanguages, because callers pair the two by index: slot 3 is
// englishToggle and "English". Pointers to the members are returned, so a caller sees the toggles
// as they are now, empty ones included.
std::array<Ref<engine::Toggle>*, 6> SettingsPanelUiController::LanguageToggles() {
    return {&simplifiedChineseToggle,
            &traditionalChineseToggle,
            &japaneseToggle,
            &englishToggle,
            &koreanToggle,
            &russianToggle};
}

void SettingsPanelUiController::Start() {
    Initialize();
}

void SettingsPanelUiController::Initialize() {
    // Start and OpenWnd both come here, in either order. A second pass would add every listener
    // again and run each action twice.
    if (initialized_) return;
    initialized_ = true;
    // Callbacks hold this reference and test it, so one that fires after the panel is destroyed
    // does nothing.
    Ref<SettingsPanelUiController> self(this);
    if (bgmSlider) {
        // Set silently and before the listener is added, so showing the stored volume does not
        // write it back.
        bgmSlider->SetValueWithoutNotify(AudioManager::BgmVolume());
        (void)bgmSlider->onValueChanged.AddListener([](float v) { AudioManager::SetBgmVolume(v); });
    }
    if (seSlider) {
        seSlider->SetValueWithoutNotify(AudioManager::SoundVolume());
        (void)seSlider->onValueChanged.AddListener(
            [](float v) { AudioManager::SetSoundVolume(v); });
    }
    // The bar sliders are handled as a pair, and a variant without them skips the block. The
    // listeners look the bar controller up on each change because it may not exist, and the cast
    // drops the fraction: 12.9 becomes 12.
    if (topUi && bottomUi) {
        if (auto* bars = UiBarController::Instance()) {
            topUi->SetValueWithoutNotify(static_cast<float>(bars->SliderTopVaule()));
            bottomUi->SetValueWithoutNotify(static_cast<float>(bars->SliderBottomValue()));
        }
        (void)topUi->onValueChanged.AddListener([](float v) {
            if (auto* bars = UiBarController::Instance())
                bars->SetSliderTopVaule(static_cast<int>(v));
        });
        (void)bottomUi->onValueChanged.AddListener([](float v) {
            if (auto* bars = UiBarController::Instance())
                bars->SetSliderBottomValue(static_cast<int>(v));
        });
    }
    // The chosen language's toggle, then the toggles' changes.
    const auto* l = LocalizationManager::Instance();
    // Without a manager this stays empty, matches no language name, and no toggle is switched on.
    const std::string current = l ? l->language : std::string();
    const auto toggles = LanguageToggles();
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        auto& t = *toggles[i];
        if (!t) continue;
        if (current == kLanguages[i]) t->SetIsOnWithoutNotify(true);
        (void)t->onValueChanged.AddListener([self, name = std::string(kLanguages[i])](bool on) {
            if (self) self->ChangeLanguage(name, on);
        });
    }
    if (cloudSaveBtn) {
        (void)cloudSaveBtn->onClick.AddListener([] { CloudSaveManager::CloudSave(); });
        // The flag is read only in this single pass, so it has to be set before the first Start or
        // OpenWnd.
        cloudSaveBtn->gameObject()->SetActive(isShowCloudSave);
    }
    if (cloudLoadBtn) {
        (void)cloudLoadBtn->onClick.AddListener([self] {
            if (self) self->OnCloudLoadClicked();
        });
        cloudLoadBtn->gameObject()->SetActive(isShowCloudLoad);
    }
    // This hook and the cloud one below are assigned, not connected, so OnDestroy resets them
    // instead of disconnecting.
    SaveManager::OnLastSaveTimeChanged = [self] {
        if (self) self->RefreshLastSaveTime();
    };
    CloudSaveManager::cloudSaveCallBack = [self](CloudSaveState s) {
        if (self) self->ShowCloudState(s);
    };
    if (autoCloudSaveSwitch) {
        autoCloudSaveSwitch->SetIsOnWithoutNotify(CloudSaveManager::IsAutoCloudSave());
        (void)autoCloudSaveSwitch->onValueChanged.AddListener(
            [](bool on) { CloudSaveManager::SetIsAutoCloudSave(on); });
    }
    if (loginBtn)
        (void)loginBtn->onClick.AddListener([self] {
            if (self) self->OnLoginClicked();
        });
    // This lambda and the language one capture a plain `this`, so both connections have to be
    // dropped in OnDestroy.
    authenticated_ =
        CloudStorageService::OnAuthenticateAsynced.Connect(this, [this] { UpdateUi(); });
    if (saveListBtn)
        (void)saveListBtn->onClick.AddListener([self] {
            if (self) self->OpenSaveList();
        });
    if (closeBtn)
        (void)closeBtn->onClick.AddListener([self] {
            if (self) self->Close();
        });
    languageChanged_ = LocalizationManager::OnLanguageChange.Connect(this, [this] { UpdateUi(); });
    UpdateUi();
}

void SettingsPanelUiController::UpdateUi() {
    // The fixed texts are bound to their keys where the window is built and follow the
    // language by themselves; what is left depends on the state.
    if (idText) idText->SetText("ID: " + DeviceCode::Create().ToString());
    // Binds a key instead of setting a text, so the label keeps following the language.
    if (loginTxt)
        if (auto* l = loginTxt->GetComponent<kit::LocalizedText>())
            l->Bind(CloudStorageService::GetIsUseStorageService() ? ui_text::Logout
                                                                  : ui_text::Login);
    RefreshLastSaveTime();
}

void SettingsPanelUiController::RefreshLastSaveTime() {
    if (!lastSaveTimeTxt) return;
    // Cleared first, so the text stays blank when the time is MinValue, meaning no save time is
    // known.
    lastSaveTimeTxt->SetText("");
    const auto last = CloudSaveManager::LastSaveTime();
    if (last > engine::DateTime::MinValue)
        lastSaveTimeTxt->SetText(Localize::Txt(ui_text::CloudLastSave.key) + "\n" +
                                 DateFormat::General(last));
}

void SettingsPanelUiController::ChangeLanguage(const std::string& language, bool on) {
    // A switch from English to Korean can report twice: "off" for English, which ends here, and
    // "on" for Korean, which goes on.
    if (!on) return;
    auto* l = LocalizationManager::Instance();
    if (!l) return;
    // Choosing the language already in use would only repeat the change and its refresh.
    if (l->language == language) return;
    l->ChangeLanguage(language);
    UpdateUi();
}

bool SettingsPanelUiController::IsShown() const {
    // With a canvas the object stays active even while hidden, so only the canvas tells whether
    // the window is shown.
    return canvas ? canvas->enabled() : gameObject()->activeSelf();
}

void SettingsPanelUiController::OpenWnd() {
    // The window can be opened before its Start has run, and its controls need their listeners by
    // then.
    Initialize();
    const auto* l = LocalizationManager::Instance();
    const auto toggles = LanguageToggles();
    // The language may have changed elsewhere while the window was closed (a loaded save, a
    // cloud copy): only the one in use shows on.
    for (std::size_t i = 0; i < toggles.size(); ++i)
        if (l && *toggles[i]) (*toggles[i])->SetIsOnWithoutNotify(l->language == kLanguages[i]);
    if (bgmSlider) bgmSlider->SetValueWithoutNotify(AudioManager::BgmVolume());
    if (seSlider) seSlider->SetValueWithoutNotify(AudioManager::SoundVolume());
    if (!canvas) {
        gameObject()->SetActive(true);  // its enable callback pushes it on the back stack
        return;
    }
    CanvasUtils::SetCanvasEnabled(canvas.Get(), raycaster.Get(), true);
    // OpenWnd may be called while the window is already open, and a second push would leave an
    // entry behind after the single pop in Close.
    if (!pushed_) {
        NavigationManager::Push(this);
        pushed_ = true;
    }
}

void SettingsPanelUiController::Close() {
    if (!canvas) {
        gameObject()->SetActive(false);  // pops, and keeps the bar heights
        return;
    }
    if (pushed_) {
        NavigationManager::Pop(this);
        pushed_ = false;
    }
    // Read before the canvas is switched off, since afterwards it would be false every time.
    // Closing a hidden panel therefore neither saves the bars nor resizes the stage.
    const bool wasShown = IsShown();
    CanvasUtils::SetCanvasEnabled(canvas.Get(), raycaster.Get(), false);
    if (wasShown && topUi) {
        if (auto* bars = UiBarController::Instance()) bars->Save();
        if (GameStage::updateStageSize) GameStage::updateStageSize();
    }
}

void SettingsPanelUiController::OnEnable() {
    // With a canvas, an active object does not mean an open window, so the push is left to
    // OpenWnd.
    if (!canvas && !pushed_) {
        NavigationManager::Push(this);
        pushed_ = true;
    }
}

void SettingsPanelUiController::OnDisable() {
    if (!canvas && pushed_) {
        NavigationManager::Pop(this);
        pushed_ = false;
    }
    if (topUi) {
        if (auto* bars = UiBarController::Instance()) bars->Save();
        if (GameStage::updateStageSize) GameStage::updateStageSize();
    }
}

void SettingsPanelUiController::OnDestroy() {
    authenticated_.Disconnect();
    languageChanged_.Disconnect();
    // A canvas panel destroyed while open has not been popped by OnDisable, and the back stack
    // must not keep a pointer to it.
    if (pushed_) NavigationManager::Pop(this);
    CloudSaveManager::cloudSaveCallBack.Reset();
    SaveManager::OnLastSaveTimeChanged.Reset();
}

void SettingsPanelUiController::OnCloudLoadClicked() {
    // The fetch is only handed over as the window's action, so opening the question loads nothing
    // yet.
    auto* w = CommonConfirmWindow::Create(Localize::Txt("Cloud_Load_Title"),
                                          Localize::Txt("Cloud_Load_Warring"),
                                          [] { CloudSaveManager::CloudLoad(); });
    Modal::Open(w->gameObject(), false, true);
}

void SettingsPanelUiController::OnLoginClicked() {
    // One button serves both directions: in use it signs out at once, otherwise it starts a
    // sign-in that finishes later.
    if (CloudStorageService::GetIsUseStorageService()) {
        CloudStorageService::Logout();
        UpdateUi();
        return;
    }
    Ref<SettingsPanelUiController> self(this);
    // The continuation also runs after a failure, which is logged, and the label is refreshed in
    // both cases. The panel may be gone by then, hence the tested reference.
    CloudStorageService::AuthenticateAsync().ContinueWith([self](const engine::Task<>& t) {
        if (t.IsFaulted()) engine::Log::Error("[SettingsPanel](OnLoginClicked) sign-in failed");
        if (self) self->UpdateUi();
    });
}

void SettingsPanelUiController::ShowCloudState(CloudSaveState state) {
    // One window is created on the first state and reused, so a result replaces the progress text
    // instead of opening a second window over it. If it has been destroyed since, a new one is
    // made.
    if (!cloudWindow_) {
        cloudWindow_ = Ref<CommonConfirmWindow>(CommonConfirmWindow::Create("", ""));
        if (!cloudWindow_) return;
    }
    const auto t = [](const char* k) { return Localize::Txt(k); };
    const std::string load = t("Cloud_Load_Title"), save = t("Cloud_Save_Title");
    CommonConfirmWindow* w = cloudWindow_.Get();
    // Cleared by Loading and Saving, the two states in which the operation is still running. The
    // others report an outcome.
    bool buttons = true;
    switch (state) {
        case CloudSaveState::Loading:
            w->Init(load, t("Cloud_Load_Downloading"));
            buttons = false;
            break;
        case CloudSaveState::SavedataNotInCloud:
            w->Init(load, t("Cloud_Load_Failed") + t("Cloud_Failed_Result_3"));
            break;
        case CloudSaveState::LoadSucceed:
            // The one state that passes an action: the downloaded copy is taken over by
            // CloudReload when the player confirms.
            w->Init(load, t("Cloud_Load_Succeed") + t("Cloud_Load_LoadText"),
                    [] { CloudSaveManager::CloudReload(); });
            break;
        case CloudSaveState::LoadCdTimeNow:
        case CloudSaveState::ReloadFailed:
            w->Init(load, t("Cloud_Load_Failed") + t("Cloud_Failed_Result_1"));
            break;
        case CloudSaveState::SaveCdTimeNow:
            w->Init(save, t("Cloud_Save_Failed") + t("Cloud_Failed_Result_2"));
            break;
        case CloudSaveState::Saving:
            w->Init(save, t("Cloud_Save_Uploading"));
            buttons = false;
            break;
        case CloudSaveState::SaveSucceed:
            w->Init(save, t("Cloud_Save_Succeed"));
            break;
        case CloudSaveState::SaveFailed:
            w->Init(save, t("Cloud_Save_Failed") + t("Cloud_Failed_Result_1"));
            break;
        case CloudSaveState::NotAuthenticate:
            w->Init(save, t("Cloud_Save_Failed") + t("Cloud_Failed_Result_NotAuthenticate"));
            break;
    }
    if (!buttons) w->ShowNoButton(false);
    // Runs for each state, so a window closed during the operation comes up again with the result.
    Modal::Open(w->gameObject(), false, true);
}

void SettingsPanelUiController::OpenSaveList() {
    // Does nothing when no list was assigned to this panel.
    if (saveListPanel) saveListPanel->SetActive(true);
}

}  // namespace ashvale
