#pragma once
// The host of the running stage: loads a stage object by path under the stage root, fits it
// to the battlefield frame, gives the characters their ground and walls, records the visit
// in the player's trace, keeps the list of live monsters the tap attack and the ranges read,
// and counts the income per minute over the last five minutes. What other code uses is
// static; the component captures the scene's objects when it starts and runs the income
// window every frame.
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/vector.h"
#include "engine/event.h"

namespace ashvale::engine {
class Camera;
class GameObject;
class RectTransform;
class Transform;
}  // namespace ashvale::engine

namespace ashvale {

class Monster;

// A stage that cannot be loaded: no template at its path, or enemy data that would make a
// stage without monsters. The stage being played stays.
class StageLoadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Experience and gold earned over the last thirty 10-second buckets of game time, shown per
// minute. A plain model the host runs every frame.
class StageIncomeWindow {
  public:
    static constexpr int kBuckets = 30;
    static constexpr float kBucketSeconds = 10;

    float IncomeTimer = kBucketSeconds;
    std::int32_t ExpPerMinute = -1;
    std::int32_t GoldPerMinute = -1;
    std::array<std::int32_t, kBuckets> ExpBuckets{};
    std::array<std::int32_t, kBuckets> GoldBuckets{};

    void Reset();
    // Adds a kill's buffed rewards to the running bucket (saturating).
    void Add(std::int32_t exp, std::int32_t gold);
    // One frame of `deltaTime` scaled seconds; true when the per-minute values were computed.
    bool Tick(float deltaTime);
};

class StageManager : public engine::Component {
  public:
    static constexpr float StageWidthRatio = 1.9f;
    // The stage camera's half height when the scene has no camera yet.
    static constexpr float kDefaultOrthographicSize = 3.42f;
    static constexpr const char* kUpperAreaPath = "Canvas/Battle Area/Upper";
    static constexpr const char* kUiPath = "UI";
    static constexpr const char* kStagePath = "Stage";

    // ---- static state (one set for the game) ----
    static engine::Ref<engine::GameObject> CurrentStage;
    static engine::Ref<engine::Camera> StageCamera;
    static engine::Ref<engine::Transform> StageRoot;
    static engine::Ref<engine::Transform> ScaledLayer;
    static engine::Ref<engine::RectTransform> UpperArea;
    static engine::Ref<engine::Transform> Ground, LeftWall, RightWall;
    static engine::Ref<engine::Transform> StageTransform;
    static engine::Vector3 StageFirstPosition;
    static StageIncomeWindow Income;
    // The screen the battle is fitted to: the logical canvas (never the desktop window).
    static engine::Vector2 ScreenSize;

    static engine::Event<> OnIncomeUpdated;
    static engine::Event<> OnStageSwitched;

    // ---- registrations ----
    // The battle page's boss-button flag (pressed by the player or the auto-boss); false
    // without a battle page.
    static engine::Slot<bool()> isBossBtnBeTouched;
    // The top bar's slider value (100 by default: no offset).
    static engine::Slot<float()> sliderTopValue;

    // The serialised stage camera of the scene (else the main camera).
    engine::Ref<engine::Camera> _stageCamera;

    static std::int32_t ExpPerMinute() { return Income.ExpPerMinute; }
    static std::int32_t GoldPerMinute() { return Income.GoldPerMinute; }
    static const std::vector<Monster*>& Monsters();
    static bool IsBossButtonPressed() { return isBossBtnBeTouched ? isBossBtnBeTouched() : false; }

    // Loads the stage template at `path`, replaces the current stage with it, fits it and
    // raises OnStageSwitched. Throws StageLoadError when there is no template at the path or
    // its enemy data is refused; the stage being played then stays as it was.
    static engine::GameObject* LoadStage(const std::string& path);
    // Replaces the current stage with a plain copy of the template (no enemies, no fitting).
    static engine::GameObject* EnterStage(const engine::GameObject* stageTemplate);

    static void AddMonster(Monster* monster);
    static void RemoveMonster(Monster* monster);
    static void RemoveAllMonsters();

    // Re-places "Stage" by the top bar's offset.
    static void updateStageSize();

    // The top of the battlefield the player sees, in world y: the stage camera's top edge less
    // the header drawn over it (the top bar and the stage plate). Every character and its
    // hit-point bar stay below it.
    static float FieldTop();
    // The highest world y of a character: its collider's top or its hit-point bar's, whichever
    // is higher.
    static float TopOf(const engine::GameObject& character);
    // Lowers a character whose top stands above the field's top, so all of it shows.
    static void HoldUnderFieldTop(engine::GameObject& character);
    // A character taller than the field between the ground's line and the field's top (a boss
    // grown by its buff) is scaled down to fit it, then held under the top.
    static void FitIntoField(engine::GameObject& character);
    // Some open stage (its prerequisite stages cleared) is not in the player's trace yet.
    static bool IsAnyStageNeverGo();
    // The last stage of the player's trace; none for an empty trace.
    static std::optional<std::string> GetRecentStage();

    // The fitting rules, on their own: the stage scale k for a stage `stageWidth` units wide
    // shown in an upper area `upperWidth` wide on a screen `screenHeight` high (never below
    // 1), and the upper area's flexible height for a screen ratio (height / width), none when
    // the scene's value stays.
    static float StageScaleFor(float stageWidth, float upperWidth, float screenHeight);
    static std::optional<float> UpperFlexibleHeightFor(float ratio);

    // Takes the scene's objects (camera, stage root, layers, edges, "Stage") and fits the upper
    // area to the screen ratio; runs when the host starts, or earlier when a stage is loaded
    // in the frame the host was built in.
    void CaptureScene();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    static void FitStage(engine::GameObject* stage);
    engine::ConnectionBag connections_;
};

}  // namespace ashvale
