#pragma once
// The tutorial in "Home": TutorialsManager runs the steps of TutorialSteps over the main UI,
// covers the features that are not introduced yet with lock buttons, points each running
// step's guide bubble (TutorialsLogView) at its control and shows a lock's hint for a second
// on a tap. What it points at is found through TutorialControls, filled by the game above
// progression; a control this build does not have ends its step at once.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/text.h"
#include "progression/tutorial_steps.h"

namespace ashvale::engine {
class GameObject;
class RectTransform;
}  // namespace ashvale::engine

namespace ashvale {

class TutorialsLogView : public engine::Component {
  public:
    // The corner of the bubble round the point it shows: above the control (U) or below it
    // (D), reaching left (L) or right (R).
    enum class Direction : std::int16_t { LU = 0, RU = 1, LD = 2, RD = 3 };
    using Texts = std::array<std::string, 13>;
    static constexpr const char* kTemplate = "Prefabs/UI/Tutorial Guide";

    engine::Ref<engine::Text> text;
    engine::Ref<engine::RectTransform> body, pointer;
    Texts texts;
    bool isDone = false;

    void SetDir(Direction d);
    void SetStr(const Texts& t);
    // The current language's text, its tags replaced.
    void UpdateUi();
    void DoDestroy() { isDone = true; }
    // Places the bubble at the middle of the control's top edge (U) or bottom edge (D).
    void PointAt(const engine::RectTransform& target);

    static engine::GameObject* BuildTemplate();

  protected:
    void Start() override;
    void Update() override;

  private:
    Direction dir_ = Direction::LU;
    // Where the bubble was last placed from (the control's and the root's drawn rectangles):
    // it follows its control every frame, and moves only when one of them moved.
    std::optional<std::pair<engine::Rect, engine::Rect>> placedFrom_;
    engine::Connection languageChanged_;
};

// The look of a lock button: a dark wooden cover with a padlock over its control.
class LockBtnUiView : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/UI/Tutorial Lock";
    engine::Ref<engine::GameObject> back, lock;
    void SetRect();   // the cover shown
    void SetLock();   // the cover hidden; it still takes taps
    void SetRound();  // a grey round cover
    static engine::GameObject* BuildTemplate();
};

// Where the steps point, found in the built pages. `set(name)` is the root of a lock set's
// control group; `target(t)` the other controls. No value means this build has no such
// control (its step ends at once); a null one that it is not built yet (its step waits).
struct TutorialControls {
    using Found = std::optional<engine::GameObject*>;
    std::function<Found(const std::string& set)> set;
    std::function<Found(TutorialTarget target)> target;
};

class TutorialsManager : public engine::Component {
  public:
    static engine::Ref<TutorialsManager> Instance;
    static constexpr double kHintSeconds = 1.0;

    std::shared_ptr<TutorialWorld> world;
    TutorialControls controls;
    // Each step as it completes (the headless run prints them).
    static engine::Event<int> OnStepOver;

    // Starts the watcher; the scene change calls it once the main pages are built.
    void StartTur() { started_ = true; }
    bool Started() const { return started_; }
    // Whether a step is done; false without a manager or for a step the tutorial lacks.
    static bool CheckOverStep(int step);
    // Every step done and every cover lifted, stored; the tutorial never comes back.
    void Skip();

    TutorialSteps& Steps() { return *steps_; }
    engine::GameObject* GuideObject() const { return guideObject_.Get(); }
    engine::GameObject* GuideTarget() const { return guideTarget_.Get(); }
    engine::GameObject* LockHint() const { return lockHint_.Get(); }
    // The lock button over a set, or null.
    engine::GameObject* LockOf(const std::string& set) const;
    // A tap on the lock button of a set (what its button does).
    void TapLock(const std::string& set);
    // Called by the running guide when it is done.
    void StepOver();

    // The guide and lock-button templates.
    static void RegisterTemplates();
    static void Reset();

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void PlaceLocks();
    void RunStep();
    void ShowGuide(engine::GameObject* target);
    void EndGuide();
    static void Follow(engine::GameObject* bubble, engine::Ref<TutorialsLogView>& view,
                       engine::GameObject* target);
    static TutorialsLogView* ViewOf(engine::GameObject* bubble,
                                    engine::Ref<TutorialsLogView>& kept);
    TutorialControls::Found TargetOf(int step) const;
    engine::GameObject* SetRoot(const std::string& set) const;
    engine::GameObject* ShowBubble(const TutorialsLogView::Texts& texts,
                                   TutorialsLogView::Direction dir, engine::GameObject* at);
    TutorialsLogView::Texts TextsOf(int step, bool hint) const;
    TutorialsLogView::Direction DirOf(int step) const;
    int StepLocking(const std::string& set) const;

    std::shared_ptr<TutorialSteps> steps_;  // made in Awake
    bool started_ = false;
    bool isInstance_ = false;
    bool tapped_ = false;
    engine::Ref<engine::GameObject> guideObject_, guideTarget_, lockHint_, hintTarget_, tapCatcher_;
    // The bubbles' views, asked for every frame (Follow, RunStep): kept while they live on
    // their bubble (components are only ever added after it, so it stays the one a search finds).
    engine::Ref<TutorialsLogView> guideView_, hintView_;
    double hintEnds_ = 0;
    static constexpr double kGuidedWatchSeconds = 0.25;
    double watchedAt_ = -1;  // unscaled time the steps' triggers were last looked at
    std::map<std::string, engine::Ref<engine::GameObject>> locks_;
    // Every set of the table with whether it is covered, as of the steps' `lockChanges_`:
    // read every frame, worked out again only when a step's state moves.
    struct LockSet {
        std::string name;
        bool locked = false;
        engine::Ref<engine::GameObject> cover;  // as in `locks_`
        // The world's structure version when its control was last looked for and not found:
        // not looked for again before something is built, removed, shown or hidden.
        std::uint64_t missedAt = 0;
    };
    std::vector<LockSet> lockSets_;
    int lockChanges_ = -1;
    engine::Connection tapConnection_;
};

}  // namespace ashvale
