#pragma once
// The developer panel and the gesture that opens it. Only a developer build links this
// library into the program; DevTools::Install (called by that build's start-up) registers the
// panel's template and arms the gesture in "Home".
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"

namespace ashvale {

// Opens a new panel under the view manager for every burst of at least `tapCount` presses of
// the primary pointer, a burst closing when no press follows within the gap.
class CheatsManager : public engine::Component {
  public:
    static constexpr const char* kPanelTemplate = "Prefabs/UI/Cheats Panel";

    void SubscribeScreenClick(double gapMilliseconds, int tapCount);
    bool subscribed() const { return tapCount_ > 0; }
    // Instantiates the panel under the view manager's canvas (else the scene's top level).
    static engine::GameObject* OpenPanel();

  protected:
    void Update() override;

  private:
    double gapSeconds_ = 0;
    int tapCount_ = 0;
    int presses_ = 0;
    double lastPress_ = 0;
};

class CheatsPanelUiController : public engine::Component {
  public:
    // One button per command, in the commands' order; the controller writes their labels.
    struct CommandButton {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Text> label;
    };
    std::vector<CommandButton> commands;
    engine::Ref<engine::Toggle> autoCloseTgl;
    engine::Ref<engine::InputField> passHours;
    engine::Ref<engine::Text> cheatNowTime;
    engine::Ref<engine::Button> toFurture;
    engine::Ref<engine::Button> closeBtn;

    // Runs a command by its button name; closes the panel when the command closes and the
    // switch is on.
    void RunCommand(const std::string& name);
    void ShiftClock();
    void Close();

  protected:
    void Start() override;
    void Update() override;
};

class DevTools {
  public:
    // The panel template, the log viewer's entry and the gesture in "Home" (five presses,
    // each within 300 ms of the last).
    static void Install();
    static constexpr double kGestureGapMs = 300;
    static constexpr int kGestureTaps = 5;
    // Builds the panel template's objects (also for tests and screenshots).
    static engine::GameObject* BuildPanel();
    // Shows the log viewer under the view manager, creating it on first use.
    static engine::GameObject* ShowDebugViewer();
};

}  // namespace ashvale
