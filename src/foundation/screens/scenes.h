#pragma once
// The game's two scenes, built in code: the first scene (the view manager with the title and
// loading pages, and the managers that serve both scenes) and "Home" (the game manager, the
// battle area and the main shell with its bars and six panels).
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/event.h"
#include "foundation/screens/main_shell.h"

namespace ashvale {

class Scenes {
  public:
    static constexpr const char* kFirstScene = "Title";
    static constexpr const char* kHomeScene = "Home";

    // Registers both scene builders with the scene manager.
    static void Register();
    static void BuildFirstScene();
    static void BuildHome();

    // What a main panel's page adds to its panel. The page issues fill these; a page that
    // builds rows over frames also calls PageReadiness::Expect here and ReportReady when done.
    // A panel without a builder shows empty.
    using PanelBuilder = std::function<void(engine::GameObject* panel)>;
    static void SetPanelBuilder(UiManager::MainPanel panel, PanelBuilder builder);
    static bool HasPanelBuilder(UiManager::MainPanel panel);
    // A part another page adds to a panel it shares (the skill bar on the battle page, beside
    // the page's own builder). Parts run after the builder, in the order they were added.
    static void AddPanelPart(UiManager::MainPanel panel, PanelBuilder part);
    static void Reset();
};

}  // namespace ashvale
