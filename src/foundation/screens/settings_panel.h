#pragma once
// The settings window of the title page and the main screen: music and effects volumes, the
// heights of the two bars (main screen only), the language, the device code, the cloud copy
// of the save (sign-in, push, fetch with a warning, the automatic switch, the last push time
// and one message window for every state of a cloud operation) and the save list.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/cloud/cloud_save.h"
#include "foundation/shell/common_confirm_window.h"
#include "foundation/shell/navigation_manager.h"

namespace ashvale {

class SettingsPanelUiController : public engine::Component, public INavigationWindow {
  public:
    engine::Ref<engine::Slider> bgmSlider, seSlider;
    // Absent in the title page's variant.
    engine::Ref<engine::Slider> topUi, bottomUi;
    engine::Ref<engine::Toggle> simplifiedChineseToggle, traditionalChineseToggle, japaneseToggle,
        englishToggle, koreanToggle, russianToggle;
    engine::Ref<engine::Text> languageChangeText, simplifiedChineseText, traditionalChineseText,
        japaneseText, englishText, koreanText, russianText, titleText, bgmText, seText, topUiText,
        bottomUiText, idText, connectUsText, cloudSavedataTitleTxt, lastSaveTimeTxt, cloudSaveTxt,
        cloudLoadTxt, autoCloudSaveTxt, loginTxt, saveListTxt;
    engine::Ref<engine::Button> cloudSaveBtn, cloudLoadBtn, loginBtn, saveListBtn, closeBtn;
    engine::Ref<engine::Toggle> autoCloudSaveSwitch;
    bool isShowCloudSave = true, isShowCloudLoad = true;
    // The panel shows and hides through its own canvas; the object stays active.
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::GraphicRaycaster> raycaster;
    // The save list this panel opens (the main screen's; the title page opens its own).
    engine::Ref<engine::GameObject> saveListPanel;

    // The six languages in the toggles' order, with their toggles.
    std::array<engine::Ref<engine::Toggle>*, 6> LanguageToggles();
    static constexpr std::array<const char*, 6> kLanguages = {
        "Simplified Chinese", "Traditional Chinese", "Japanese", "English", "Korean", "Russian"};

    void Initialize();
    void UpdateUi();
    void RefreshLastSaveTime();
    void ChangeLanguage(const std::string& language, bool on);
    void OpenWnd();
    void Close() override;
    bool IsCanBack() const override { return true; }
    bool IsShown() const;
    void OnCloudLoadClicked();
    void OnLoginClicked();
    void ShowCloudState(CloudSaveState state);
    void OpenSaveList();
    // Builds the window (hidden) under `parent`: the main screen's variant with the bar
    // sliders, or the title page's with the save list.
    static SettingsPanelUiController* Build(engine::Transform* parent, bool mainScreen);

    // The shared message window of the cloud operations (empty until the first state).
    CommonConfirmWindow* CloudWindow() const { return cloudWindow_.Get(); }

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    engine::Ref<CommonConfirmWindow> cloudWindow_;
    engine::Connection authenticated_, languageChanged_;
    bool initialized_ = false;
    bool pushed_ = false;
};

}  // namespace ashvale
