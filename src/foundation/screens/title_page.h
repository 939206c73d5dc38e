#pragma once
// The first screen: the version and the logo, the save check and restore, New Game or
// Continue and Restart by the save's state, the title music, the server announcement, and
// the start of the scene change into the game. A save that had to be recovered when it was
// opened is told to the player in a short notice.
#include <array>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/ui_catalogue.h"

namespace ashvale {

class TitlePageUiController : public engine::Component {
  public:
    engine::Ref<engine::Text> gameVersion;
    engine::Ref<engine::Button> restartBtn, continueBtn, newGameBtn, creditsBtn, settingsBtn,
        saveListBtn;
    engine::Ref<engine::GameObject> creditsPanel, settingsPanel, restartNoticePanel,
        announcementPanel, networkErrorHint, saveListPanel;
    // The short notice of a recovered save (its text is the first below it).
    engine::Ref<engine::GameObject> saveNotice;
    engine::Ref<engine::Image> logo;
    // Sprite paths of the logos by language.
    std::string logoSc, logoTc, logoJp, logoEn, logoKr;

    static engine::Ref<engine::AudioSource> TitleBgm;

    void UpdateUi();
    void RefreshButtons();
    void NewGame();
    void Continue();
    void Restart();
    void ShowCredits();
    void ShowSettings();
    void ShowSaveList();
    void CheckAnnouncement();
    void ShowNetworkError();
    // The logo for a language name; empty for a language without one.
    std::string LogoFor(const std::string& language) const;
    // The shipped logo pictures by language (TitleArt); empty for a language without one.
    static std::string ShippedLogo(const std::string& language);
    // The notice text key for the save manager's recovery, or empty.
    static TextKey RecoveryNoticeKey();

    static void Reset();
    // Builds the page (and its windows) under the first scene's canvas; its layout lives in
    // title_page_view.cpp.
    static TitlePageUiController* Build(engine::GameObject* canvas);

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Connection announcement_, fileFailed_, languageChanged_, reloaded_;
};

}  // namespace ashvale
