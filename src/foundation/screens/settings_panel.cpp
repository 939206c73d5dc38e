#include "foundation/screens/settings_panel.h"

#include "battle/stage_manager.h"
#include "engine/log.h"
#include "foundation/cloud/cloud_storage_service.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/save/save_manager.h"
#include "foundation/screens/main_shell.h"
#include "foundation/shell/audio_manager.h"
#include "foundation/shell/canvas_utils.h"
#include "foundation/shell/modal.h"
#include "foundation/screens/page_parts.h"
#include "foundation/text/date_format.h"
#include "services/device_code.h"

namespace ashvale {
namespace {
using engine::Ref;

void SetKey(const Ref<engine::Text>& t, const char* key) {
    if (t) t->SetText(Localize::Txt(key));
}
}  // namespace

std::array<Ref<engine::Toggle>*, 6> SettingsPanelUiController::LanguageToggles() {
    return {&simplifiedChineseToggle, &traditionalChineseToggle, &japaneseToggle,
            &englishToggle,           &koreanToggle,             &russianToggle};
}

void SettingsPanelUiController::Start() {
    Initialize();
}

void SettingsPanelUiController::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    Ref<SettingsPanelUiController> self(this);
    if (bgmSlider) {
        bgmSlider->SetValueWithoutNotify(AudioManager::BgmVolume());
        (void)bgmSlider->onValueChanged.AddListener([](float v) { AudioManager::SetBgmVolume(v); });
    }
    if (seSlider) {
        seSlider->SetValueWithoutNotify(AudioManager::SoundVolume());
        (void)seSlider->onValueChanged.AddListener(
            [](float v) { AudioManager::SetSoundVolume(v); });
    }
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
        cloudSaveBtn->gameObject()->SetActive(isShowCloudSave);
    }
    if (cloudLoadBtn) {
        (void)cloudLoadBtn->onClick.AddListener([self] {
            if (self) self->OnCloudLoadClicked();
        });
        cloudLoadBtn->gameObject()->SetActive(isShowCloudLoad);
    }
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
    authenticated_ = CloudStorageService::OnAuthenticateAsynced.Connect(this, [this] { UpdateUi(); });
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
    SetKey(languageChangeText, "Setting_Language_Change");
    SetKey(simplifiedChineseText, "Setting_Language_SimplifiedChinese");
    SetKey(traditionalChineseText, "Setting_Language_TraditionalChinese");
    SetKey(japaneseText, "Setting_Language_Japanese");
    SetKey(englishText, "Setting_Language_English");
    SetKey(koreanText, "Setting_Language_Korean");
    SetKey(russianText, "Setting_Language_Russian");
    SetKey(titleText, "Setting_Title");
    SetKey(bgmText, "Setting_BgmChange");
    SetKey(seText, "Setting_SeChange");
    SetKey(topUiText, "Setting_UiChange_Top");
    SetKey(bottomUiText, "Setting_UiChange_Bottom");
    SetKey(connectUsText, "Setting_ConnectUs");
    if (idText) idText->SetText("ID: " + DeviceCode::Create().ToString());
    SetKey(cloudSavedataTitleTxt, "Setting_Cloud_Title");
    SetKey(cloudSaveTxt, "Cloud_Save_Title");
    SetKey(cloudLoadTxt, "Cloud_Load_Title");
    SetKey(autoCloudSaveTxt, "Cloud_Save_Auto");
    SetKey(saveListTxt, "Setting_SaveList");
    SetKey(loginTxt,
           CloudStorageService::GetIsUseStorageService() ? "Common_Logout" : "Common_Login");
    RefreshLastSaveTime();
}

void SettingsPanelUiController::RefreshLastSaveTime() {
    if (!lastSaveTimeTxt) return;
    lastSaveTimeTxt->SetText("");
    const auto last = CloudSaveManager::LastSaveTime();
    if (last > engine::DateTime::MinValue)
        lastSaveTimeTxt->SetText(Localize::Txt("Setting_Cloud_Status_Time") + "\n" +
                                 DateFormat::General(last));
}

void SettingsPanelUiController::ChangeLanguage(const std::string& language, bool on) {
    if (!on) return;
    auto* l = LocalizationManager::Instance();
    if (!l) return;
    if (l->language == language) return;
    l->ChangeLanguage(language);
    UpdateUi();
}

bool SettingsPanelUiController::IsShown() const {
    return canvas ? canvas->enabled() : gameObject()->activeSelf();
}

void SettingsPanelUiController::OpenWnd() {
    Initialize();
    const auto* l = LocalizationManager::Instance();
    const auto toggles = LanguageToggles();
    for (std::size_t i = 0; i < toggles.size(); ++i)
        if (l && *toggles[i] && l->language == kLanguages[i] && !(*toggles[i])->isOn())
            (*toggles[i])->SetIsOnWithoutNotify(true);
    if (bgmSlider) bgmSlider->SetValueWithoutNotify(AudioManager::BgmVolume());
    if (seSlider) seSlider->SetValueWithoutNotify(AudioManager::SoundVolume());
    if (!canvas) {
        gameObject()->SetActive(true);  // its enable callback pushes it on the back stack
        return;
    }
    CanvasUtils::SetCanvasEnabled(canvas.Get(), raycaster.Get(), true);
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
        NavigationManager::Pop();
        pushed_ = false;
    }
    const bool wasShown = IsShown();
    CanvasUtils::SetCanvasEnabled(canvas.Get(), raycaster.Get(), false);
    if (wasShown && topUi) {
        if (auto* bars = UiBarController::Instance()) bars->Save();
        StageManager::updateStageSize();
    }
}

void SettingsPanelUiController::OnEnable() {
    if (!canvas && !pushed_) {
        NavigationManager::Push(this);
        pushed_ = true;
    }
}

void SettingsPanelUiController::OnDisable() {
    if (!canvas && pushed_) {
        NavigationManager::Pop();
        pushed_ = false;
    }
    if (topUi) {
        if (auto* bars = UiBarController::Instance()) bars->Save();
        StageManager::updateStageSize();
    }
}

void SettingsPanelUiController::OnDestroy() {
    authenticated_.Disconnect();
    languageChanged_.Disconnect();
    if (pushed_) NavigationManager::Pop();
    CloudSaveManager::cloudSaveCallBack.Reset();
    SaveManager::OnLastSaveTimeChanged.Reset();
}

void SettingsPanelUiController::OnCloudLoadClicked() {
    auto* w = CommonConfirmWindow::Create(Localize::Txt("Cloud_Load_Title"),
                                          Localize::Txt("Cloud_Load_Warring"),
                                          [] { CloudSaveManager::CloudLoad(); });
    Modal::Open(w->gameObject(), false, true);
}

void SettingsPanelUiController::OnLoginClicked() {
    if (CloudStorageService::GetIsUseStorageService()) {
        CloudStorageService::Logout();
        UpdateUi();
        return;
    }
    Ref<SettingsPanelUiController> self(this);
    CloudStorageService::AuthenticateAsync().ContinueWith([self](const engine::Task<>& t) {
        if (t.IsFaulted()) engine::Log::Error("[SettingsPanel](OnLoginClicked) sign-in failed");
        if (self) self->UpdateUi();
    });
}

void SettingsPanelUiController::ShowCloudState(CloudSaveState state) {
    if (!cloudWindow_) {
        cloudWindow_ = Ref<CommonConfirmWindow>(CommonConfirmWindow::Create("", ""));
        if (!cloudWindow_) return;
    }
    const auto t = [](const char* k) { return Localize::Txt(k); };
    const std::string load = t("Cloud_Load_Title"), save = t("Cloud_Save_Title");
    CommonConfirmWindow* w = cloudWindow_.Get();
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
    Modal::Open(w->gameObject(), false, true);
}

void SettingsPanelUiController::OpenSaveList() {
    if (saveListPanel) saveListPanel->SetActive(true);
}

// ---- the window ---------------------------------------------------------------------------

namespace {
using namespace engine;
using namespace page;
using Ink = UiKit::Ink;

// A titled slider row.
Slider* SliderRow(GameObject* w, const std::string& name, float top, float min, float max,
                  Ref<Text>& title) {
    GameObject* row = Band(name, w, top, 100, 70);
    title = Ref<Text>(Label(Fill("Title", row, 0, 0, 440, 0), 34, Ink::Dark,
                            TextAnchor::MiddleLeft, true));
    Slider* s = UiKit::MakeSlider(At("Slider", row, {1, 0.5f}, -210, 0, 410, 60));
    s->SetMinValue(min);
    s->SetMaxValue(max);
    return s;
}

Button* TextButton(GameObject* parent, const std::string& name, Vector2 anchor, float x, float y,
                   float w, float h, UiKit::ButtonStyle style, Ref<Text>& label, float font = 40) {
    Button* b = UiKit::MakeButton(At(name, parent, anchor, x, y, w, h), style, font);
    label = Ref<Text>(b->GetComponentInChildren<Text>(true));
    return b;
}
}  // namespace

SettingsPanelUiController* SettingsPanelUiController::Build(Transform* parent, bool mainScreen) {
    GameObject* root = CreateUiObject("Settings Panel", parent);
    RT(root)->Stretch();
    root->SetActive(false);
    UiKit::Dim(root)->SetRaycastTarget(true);
    const float h = mainScreen ? 1560 : 1440;
    GameObject* w = At("Panel", root, {0.5f, 0.5f}, 0, 0, 960, h);
    UiKit::Panel(w)->SetRaycastTarget(true);
    auto* c = root->AddComponent<SettingsPanelUiController>();
    c->isShowCloudSave = true;
    // A load while the game runs would be written over by the running game's next save, so
    // loads (cloud and save list) are offered on the title page, before the game starts.
    c->isShowCloudLoad = !mainScreen;
    c->titleText = Ref<Text>(UiKit::Ribbon(At("Ribbon", w, {0.5f, 1}, 0, -10, 600, 120), 56));
    c->closeBtn = Ref<Button>(UiKit::CloseButton(At("Close", w, {1, 1}, -30, -30, 104, 104)));

    float top = 150;
    c->bgmSlider = Ref<Slider>(SliderRow(w, "Bgm", top, 0, 1, c->bgmText));
    top += 104;
    c->seSlider = Ref<Slider>(SliderRow(w, "Se", top, 0, 1, c->seText));
    top += 104;
    if (mainScreen) {
        // The slider is the default height minus the bar's (so to the left, a taller bar).
        c->topUi = Ref<Slider>(SliderRow(w, "Top Ui", top, -200, 40, c->topUiText));
        c->topUi->wholeNumbers = true;
        top += 104;
        c->bottomUi = Ref<Slider>(SliderRow(w, "Bottom Ui", top, -200, 60, c->bottomUiText));
        c->bottomUi->wholeNumbers = true;
        top += 104;
    }

    // The six languages, one switch each in a group.
    GameObject* lang = Band("Language", w, top + 6, 380, 56);
    UiKit::Card(lang);
    c->languageChangeText = Ref<Text>(Label(Band("Title", lang, 10, 60, 30), 38, Ink::Dark,
                                            TextAnchor::MiddleLeft, true));
    auto* group = lang->AddComponent<ToggleGroup>();
    const std::array<Ref<Text>*, 6> labels = {&c->simplifiedChineseText,
                                              &c->traditionalChineseText, &c->japaneseText,
                                              &c->englishText, &c->koreanText, &c->russianText};
    const auto toggles = c->LanguageToggles();
    for (int i = 0; i < 6; ++i) {
        const float x = -205 + static_cast<float>(i % 2) * 400;
        const float y = -118 - static_cast<float>(i / 2) * 96;
        GameObject* cell = At(kLanguages[static_cast<std::size_t>(i)], lang, {0.5f, 1}, x, y, 400,
                              88);
        Toggle* t = UiKit::MakeToggle(At("Switch", cell, {0, 0.5f}, 56, 0, 104, 54));
        t->SetGroup(group);
        *toggles[static_cast<std::size_t>(i)] = Ref<Toggle>(t);
        *labels[static_cast<std::size_t>(i)] = Ref<Text>(
            Label(Fill("Label", cell, 124, 0, 0, 0), 30, Ink::Dark, TextAnchor::MiddleLeft, false));
    }
    top += 400;
    c->idText = Ref<Text>(Label(Band("Id", w, top, 56, 70), 32, Ink::Soft,
                                TextAnchor::MiddleLeft, false));
    top += 62;

    // The cloud copy.
    GameObject* cloud = Band("Cloud", w, top, 380, 56);
    UiKit::Card(cloud);
    c->cloudSavedataTitleTxt = Ref<Text>(Label(Band("Title", cloud, 10, 60, 30), 38, Ink::Dark,
                                               TextAnchor::MiddleLeft, true));
    c->loginBtn = Ref<Button>(TextButton(cloud, "Login Btn", {1, 1}, -130, -46, 220, 80,
                                         UiKit::ButtonStyle::Blue, c->loginTxt, 34));
    c->cloudSaveBtn = Ref<Button>(TextButton(cloud, "Cloud Save Btn", {0.5f, 1}, -200, -150, 380,
                                             110, UiKit::ButtonStyle::Confirm, c->cloudSaveTxt, 38));
    c->cloudLoadBtn = Ref<Button>(TextButton(cloud, "Cloud Load Btn", {0.5f, 1}, 200, -150, 380,
                                             110, UiKit::ButtonStyle::Neutral, c->cloudLoadTxt, 38));
    if (mainScreen) RT(c->cloudSaveBtn->gameObject())->SetAnchoredPosition({0, -150});
    c->autoCloudSaveSwitch =
        Ref<Toggle>(UiKit::MakeToggle(At("Auto Switch", cloud, {0, 1}, 90, -262, 110, 58)));
    c->autoCloudSaveTxt = Ref<Text>(Label(At("Auto Label", cloud, {0, 1}, 330, -262, 340, 60), 34,
                                          Ink::Dark, TextAnchor::MiddleLeft, false));
    c->lastSaveTimeTxt = Ref<Text>(UiKit::Label(Band("Last Save", cloud, 300, 90, 30), 28,
                                                Ink::Soft, TextAnchor::MiddleLeft, false));
    top += 400;
    if (!mainScreen)
        c->saveListBtn = Ref<Button>(TextButton(w, "Save List Btn", {0.5f, 1}, 0, -top - 60, 420,
                                                112, UiKit::ButtonStyle::Gold, c->saveListTxt, 40));
    return c;
}

}  // namespace ashvale
