/*
 * Turns moments of the game into story rows on screen. Each trigger asks the story book for a due
 * row; one that becomes current is drawn, flagged as seen, saved and shown with the time scale at
 * zero. Closing asks the book for the next row and either draws it or hides the panel and gives
 * the time scale back. The book keeps the order and the waiting rows, while the panel keeps the
 * pause, which spans a whole chain.
 */
#include "progression/story_panel.h"

#include "engine/core/resources.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "engine/time.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/save/save_manager.h"
#include "foundation/shell/modal.h"

namespace ashvale {

engine::Event<> StoryPanelUiController::OnBridgeStoryShown;
engine::Event<StoryPanelUiController*> StoryPanelUiController::OnShown;

namespace {
// Ties the events to the static state reset, so listeners from before it are not called
// afterwards.
const engine::StaticReset reset{"StoryPanelUiController", [] { StoryPanelUiController::Reset(); }};

const std::vector<StoryData>& StoryRows() {
    return TableRegistry::Current().GetSceneTables().story.dataArray;
}
}  // namespace

void StoryPanelUiController::Reset() {
    OnBridgeStoryShown.Clear();
    OnShown.Clear();
}

StoryPanelUiController* StoryPanelUiController::Create() {
    engine::GameObject* tmpl = engine::Resources::Load(kPath);
    if (!tmpl)
        throw std::logic_error(std::string("StoryPanelUiController: no template at ") + kPath);
    engine::GameObject* go = engine::Instantiate(tmpl);
    go->name = "Story Panel";
    go->SetActive(false);
    return go->GetComponent<StoryPanelUiController>();
}

// Built on first use, so the tables need to be published only by the first trigger or close, not
// when the panel is created.
StoryBook& StoryPanelUiController::Book() {
    if (!book_) book_.emplace(StoryRows());
    return *book_;
}

void StoryPanelUiController::Awake() {
    if (closeButton) (void)closeButton->onClick.AddListener([this] { Close(); });
    (void)LocalizationManager::OnLanguageChange.Connect(this, [this] {
        if (const StoryData* row = CurrentStory(); row && description)
            description->SetText(Localize::Select(*row));
    });
}

void StoryPanelUiController::OnEnable() {
    // `pushed_` pairs each push with one pop, even if enable or disable is called twice in a row.
    if (pushed_) return;
    NavigationManager::Push(this);
    pushed_ = true;
}

void StoryPanelUiController::OnDisable() {
    if (!pushed_) return;
    NavigationManager::Pop(this);
    pushed_ = false;
}

void StoryPanelUiController::OnDestroy() {
    // A scene change while a panel shows must not leave the game standing still.
    if (paused_) engine::Time::timeScale = scaleFound_;
    paused_ = false;
}

void StoryPanelUiController::Offer(StoryTrigger trigger, const std::string& value) {
    // A seen row is no longer due, which is also what keeps the bridge event from being raised
    // again. The event goes out before the book takes the row, so its listeners still find the
    // previous state.
    const StoryData* row = Book().Due(trigger, value, SaveManager::data());
    if (!row) return;
    if (trigger == StoryTrigger::StageIn && value == kBridgeStage &&
        OnBridgeStoryShown.HasListeners())
        OnBridgeStoryShown.Invoke();
    if (Book().Offer(*row)) Initialize();
}

void StoryPanelUiController::EnterStageAction(const std::string& stage) {
    Offer(StoryTrigger::StageIn, stage);
}

void StoryPanelUiController::ClearStageAction(const std::string& stage) {
    Offer(StoryTrigger::StageClear, stage);
}

void StoryPanelUiController::TutorialRebornAction() {
    Offer(StoryTrigger::TutorialReborn, {});
}

void StoryPanelUiController::TutorialSpiritAction() {
    Offer(StoryTrigger::TutorialSpirit, {});
}

void StoryPanelUiController::Initialize() {
    const StoryData* row = CurrentStory();
    if (!row) return;
    // Only the first row of a run stores the scale. At speed 3, Intro stores 3 and sets 0; Intro-2
    // would otherwise store that 0 and the game would never move again.
    if (!paused_) {
        scaleFound_ = engine::Time::timeScale;
        paused_ = true;
    }
    engine::Time::timeScale = 0;
    if (illustration) illustration->SetSprite(kPicturePrefix + row->PicName());
    if (description) description->SetText(Localize::Select(*row));
    // Saved at once: the areas that unlock on the flag read it from the save, and a quit in
    // the middle of a chain must keep the rows already shown.
    SaveManager::data().Save(StoryBook::SeenKey(*row), true);
    SaveManager::Save("Story");
    if (!gameObject()->activeSelf()) Modal::Open(gameObject(), false, false);
    // A panel that cannot show (no modal layer) must not leave the game standing still: its
    // rows count as told.
    if (!gameObject()->activeSelf()) {
        // Close calls Initialize again for the next row, so the remaining rows are flagged one by
        // one until the book is empty and Hide restores the scale. OnShown is not raised for them.
        Close();
        return;
    }
    if (OnShown.HasListeners()) OnShown.Invoke(this);
}

void StoryPanelUiController::Close() {
    if (Book().Close(SaveManager::data())) {
        Initialize();
        return;
    }
    Hide();
}

void StoryPanelUiController::Hide() {
    Modal::Close(gameObject());
    if (paused_) engine::Time::timeScale = scaleFound_;
    paused_ = false;
}

}  // namespace ashvale
