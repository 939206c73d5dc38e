#pragma once
// Help popups over the info table: InfoManager::ShowInfo(key) opens the info window with the
// row's title and description; InfoButton shows the info named like its own object.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/navigation_manager.h"

namespace ashvale {

class InfoPopupWnd : public engine::Component, public INavigationWindow {
  public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descText;
    engine::Ref<engine::Button> closeButton;

    bool IsCanBack() const override { return true; }
    void Close() override { DestroyWindow(); }
    void DestroyWindow();
    // Shrinks the window to its text again (after a text change).
    void UpdateUi();
    // Waits a frame for the layout, then shrinks the window by the room the text leaves in
    // its area; it never grows.
    engine::Routine FitHeightToText();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

class InfoManager : public engine::Component {
  public:
    // Raised with the key after an info window opened.
    static inline engine::Event<const std::string&> OnClicked;

    // Throws std::invalid_argument for a key the info table lacks and std::logic_error before
    // an InfoManager started (no window template); null (logged) without a modal layer.
    static InfoPopupWnd* ShowInfo(const std::string& key);

  protected:
    // Loads the window template named by the configuration; throws when it does not load.
    void Start() override;
};

class InfoButton : public engine::Component {
  public:
    void ShowInfo();

  protected:
    void Start() override;
};

}  // namespace ashvale
