#pragma once
// A display-only battle area of "Home", for runs without the stage host (the screens' tests):
// the hero (its model and its rig, idling) on the background of the entered stage's area,
// under a camera that shows the art at its drawn size. It fights nobody.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace ashvale {

class DisplayBattleArea : public engine::Component {
  public:
    static constexpr float kPixelsPerUnit = 568.42f;
    // Fills GameStage::buildBattleArea with Build; the stage host's own link replaces it.
    static void Install();
    // Builds the area under `root`: the camera, the background and the hero.
    static DisplayBattleArea* Build(engine::GameObject* root);
    // The area key of a stage id ("Forest" for "Forest_1").
    static std::string AreaOf(const std::string& stageId);

    // Shows the stage's area; the game manager's entry without a stage host.
    void Enter(const std::string& stageId);
    const std::string& CurrentStage() const { return stage_; }

    engine::Ref<engine::SpriteRenderer> background;
    engine::Ref<engine::GameObject> hero;

  protected:
    void OnDestroy() override;

  private:
    std::string stage_;
};

}  // namespace ashvale
