#pragma once
// The story panel: a full-screen picture with its text, shown once per story row on entering a
// stage, on clearing one and on the two tutorial moments (rebirth, spirits), chained row after
// row. The game stands still while it shows: the time scale it found is put back when the last
// panel closes. Each shown row's seen flag ("Story/" + key) is saved at once, because other
// areas unlock on them (the tap attack, the exception stages, rebirth, the spirits).
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/navigation_manager.h"
#include "progression/story_book.h"

namespace ashvale {

class StoryPanelUiController : public engine::Component, public INavigationWindow {
  public:
    static constexpr const char* kPath = "Prefabs/UI/Story Panel";
    static constexpr const char* kPicturePrefix = "Story/";
    // Entering it for the first time opens the exception stages' story.
    static constexpr const char* kBridgeStage = "Bridge_2";

    engine::Ref<engine::Image> illustration;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Button> closeButton;

    // Raised before the panel of the first entry into "Bridge_2" shows.
    static engine::Event<> OnBridgeStoryShown;
    // Raised as each row shows.
    static engine::Event<StoryPanelUiController*> OnShown;

    // The hidden panel, built from its template (registered by RegisterTemplates).
    static StoryPanelUiController* Create();
    static void RegisterTemplates();
    // The panel's layout under `root`.
    static StoryPanelUiController* Build(engine::GameObject* root);

    // The triggers. A row that is due while a panel shows waits its turn.
    void EnterStageAction(const std::string& stage);
    void ClearStageAction(const std::string& stage);
    void TutorialRebornAction();
    void TutorialSpiritAction();

    // Shows the current row: its picture and text, its seen flag saved, the game paused.
    void Initialize();
    // The panel's button: the next row of the chain or of the waiting triggers, else hides
    // and puts back the time scale it found.
    void Close() override;
    bool IsCanBack() const override { return false; }

    const StoryData* CurrentStory() const { return book_ ? book_->Current() : nullptr; }
    bool IsShowing() const { return CurrentStory() != nullptr; }

    static void Reset();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    StoryBook& Book();
    void Offer(StoryTrigger trigger, const std::string& value);
    void Hide();
    std::optional<StoryBook> book_;
    double scaleFound_ = 1;
    bool paused_ = false;
    bool pushed_ = false;
};

}  // namespace ashvale
