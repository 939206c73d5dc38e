#pragma once
// The one entry point that puts the battle into a scene: builds the battlefield the stage host
// fits stages into (stage camera, "Stage" with the stage root and the hero, the host with its
// scaled layer, ground and walls, the floating-text manager) and enters the stage the game
// starts in. The battle and stage templates are the battle feature's: registered once at
// start-up, after the tables are published.
//
//   BattleScene::Build();                    // in the scene builder of "Home"
//   LoopStage::Enter(BattleScene::StartStageId(isNewGame));
//
// or, for a battle built alone (the battle's tests), templates registered, built and entered
// at once with BattleScene::BuildAndEnter(isNewGame).
#include <string>

namespace ashvale::engine {
class Camera;
class GameObject;
class Transform;
}  // namespace ashvale::engine

namespace ashvale {

class Hero;
class StageManager;

class BattleScene {
  public:
    static constexpr const char* kCameraName = "Stage Camera";
    static constexpr const char* kHostName = "Stage Manager";
    static constexpr const char* kFirstStage = "Forest_1";

    struct Objects {
        StageManager* host = nullptr;
        engine::Camera* camera = nullptr;
        engine::Transform* stageRoot = nullptr;
        Hero* hero = nullptr;
    };

    // Builds the battlefield in the active scene (the tables must be published). Objects are
    // created at the scene's top level; the host captures them on its first frame.
    static Objects Build();
    // The battle's and the stages' templates (some paths come from the published tables).
    static void RegisterTemplates();
    // The stage a game starts in: the first stage for a new game; otherwise the saved current
    // stage when the stage table still has it, else the first stage.
    static std::string StartStageId(bool isNewGame);
    // Build, one frame later the host has started; enters the start stage at once (the host
    // captures the scene's objects first). Throws StageLoadError when the stage cannot load.
    static Objects BuildAndEnter(bool isNewGame);
};

}  // namespace ashvale
