#pragma once
// The never-destroyed root of the first scene: it holds the title page and the loading page,
// opens and closes views and runs the one scene change of the game, from the title into
// "Home", behind the loading page. The change waits for the battle and for every heavy page
// that exists and said it will report when its rows are built, each up to a deadline, so a
// page that fails to build (or is not in the game yet) never keeps the loading page up.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/event.h"
#include "engine/ui/text.h"
#include "foundation/screens/main_shell.h"
#include "foundation/shell/navigation_manager.h"
#include "foundation/shell/ui_catalogue.h"

namespace ashvale {

// The heavy pages of "Home" the scene change waits for. A page that builds rows over several
// frames is expected when its panel is built (Expect) and reports itself ready once every row
// is there (ReportReady).
class PageReadiness {
  public:
    struct Page {
        std::string name;
        UiManager::MainPanel panel;
        bool ready = false;
    };
    // How long the scene change waits for one page (seconds of real time).
    static constexpr double kDeadlineSeconds = 10;

    static void Expect(const std::string& name, UiManager::MainPanel panel);
    static void ReportReady(const std::string& name);
    static bool IsReady(const std::string& name);
    static const std::vector<Page>& Pages();
    static void Reset();
};

class LoadingPageUiController : public engine::Component, public INavigationWindow {
  public:
    static constexpr const char* kTextPath = "Panel/Loading Txt";
    // The page on `root`, a hidden canvas (loading_page_view.cpp).
    static LoadingPageUiController* Build(engine::GameObject* root);

    engine::Ref<engine::Text> loadingTxt;  // at kTextPath

    // The back key cannot leave the loading page.
    bool IsCanBack() const override { return false; }
    void Close() override {}

    void ShowTimeSyncText();
    void ShowLoadingText();
    engine::Text* LoadingText() const { return loadingTxt.Get(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void Show(TextKey key);
    engine::Connection synced_;
};

class ViewManager : public engine::Component {
  public:
    static constexpr const char* kHomeScene = "Home";
    // After the clock is synced, how long the change waits for the hero and the stage.
    static constexpr double kBattleDeadlineSeconds = 10;
    static constexpr float kFadeInSeconds = 0.6f;

    static engine::Ref<ViewManager> Instance;

    engine::Ref<engine::GameObject> titlePage;
    engine::Ref<LoadingPageUiController> loadingPageUiController;

    static void Open(engine::GameObject* go);
    static void Close(engine::GameObject* go);
    // A copy of the template under the view manager, named like the template.
    static engine::GameObject* OpenWithTemplate(const engine::GameObject* tmpl);
    static void CloseWithTemplate(engine::GameObject* go);

    // The scene change; the title page runs it as a routine on its own component.
    static engine::Routine ChangeScene(bool isNewGame);
    // Whether a change is running or done (it runs once per run of the game).
    static bool SceneChangeStarted();
    static bool SceneChangeDone();

    static void Reset();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    bool isInstance_ = false;
};

}  // namespace ashvale
