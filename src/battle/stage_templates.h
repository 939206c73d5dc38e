#pragma once
// The stage templates, built by code from the stage and area tables and the area backgrounds
// of the art: "<loopStagePath>/<stage id>" for every stage row (a loop stage over its area's
// background, with its area's music) and "<exStagePath>/<area>_Ex" for every area (the
// exception stage's kind is added by its owner). A new stage row needs no new C++.
#include <stdexcept>
#include <string>

#include "engine/event.h"

namespace ashvale::engine {
class GameObject;
}

namespace ashvale {

class StageTemplateError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class StageTemplates {
  public:
    static constexpr const char* kDefaultLoopStagePath = "Prefabs/Stages/Loop";
    static constexpr const char* kDefaultExStagePath = "Prefabs/Stages/Exception";
    static constexpr const char* kBackgroundName = "Background";
    // The stage's picture is drawn on a sorting layer of its own, under the battlefield's: each
    // monster of a stage takes a drawing order one below the previous one's, without end, so
    // an order in the creatures' layer would, after enough kills, put them behind it.
    static constexpr const char* kBackgroundLayer = "Background";

    // Registers both prefixes with the resources (published tables are needed).
    static void Register();

    static std::string LoopStagePath(const std::string& stageId);
    static std::string ExStagePath(const std::string& areaKey);
    // The area whose stage list holds the id (else the part before "_").
    static std::string AreaOf(const std::string& stageId);
    // The background sprite of an area from the art's stages.json; throws StageTemplateError
    // for an area the art does not know.
    static std::string BackgroundOf(const std::string& areaKey);

    // Template context (call from a resources builder or a test).
    static engine::GameObject* BuildLoopStage(const std::string& stageId);
    static engine::GameObject* BuildExStage(const std::string& areaKey);

    // ---- registration of the exception stages ----
    // Adds the exception-stage kind to an exception template (its root and area). Without it
    // the template has no stage kind and the host refuses to fit it.
    static engine::Slot<void(engine::GameObject&, const std::string& areaKey)> exStageKind;
};

}  // namespace ashvale
