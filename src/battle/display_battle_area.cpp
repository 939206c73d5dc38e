/*
 * Builds a simple battle picture under a given root and links it to the game's stage hooks.
 * Install registers the builder, Build creates the camera, background and hero and points the
 * stage links at the new area, and Enter then swaps the background for the stage's area. Positions
 * are worked out in canvas pixels and converted to world units around the screen's centre.
 */
#include "battle/display_battle_area.h"

#include "battle/hero.h"
#include "engine/animation/rig.h"
#include "engine/log.h"
#include "engine/render/sprite.h"
#include "foundation/game/game_stage.h"
#include "foundation/save/stage_save_store.h"

namespace ashvale {
using engine::GameObject;

namespace {
// The screen between the bars (canvas pixels, y up) that the background fills.
constexpr float kScreenW = 1080, kScreenH = 1920;
constexpr float kAreaBottom = 160, kAreaTop = 1820;
constexpr float kGroundLine = 0.7454f;  // of the background's height, from its top
constexpr float kHeroX = 0.3f;          // of the screen's width

// The canvas centre is world 0: 960 gives 0, and 1820 gives 860 / 568.42, about 1.51.
float ToWorldY(float screenY) {
    return (screenY - kScreenH / 2) / DisplayBattleArea::kPixelsPerUnit;
}
float ToWorldX(float screenX) {
    return (screenX - kScreenW / 2) / DisplayBattleArea::kPixelsPerUnit;
}
}  // namespace

void DisplayBattleArea::Install() {
    GameStage::buildBattleArea = [](GameObject* root) { (void)Build(root); };
}

std::string DisplayBattleArea::AreaOf(const std::string& stageId) {
    // An id without an underscore is its own area.
    const auto cut = stageId.find('_');
    return cut == std::string::npos ? stageId : stageId.substr(0, cut);
}

DisplayBattleArea* DisplayBattleArea::Build(GameObject* root) {
    auto* area = root->AddComponent<DisplayBattleArea>();
    GameObject* camGo = GameObject::Create("Stage Camera", root->transform());
    auto* cam = camGo->AddComponent<engine::Camera>();
    // The orthographic size is half the view's height, 960 / 568.42 or about 1.69 units, so one
    // canvas pixel matches one pixel of the art.
    cam->orthographicSize = kScreenH / 2 / kPixelsPerUnit;
    cam->backgroundColor = engine::Color{0.55f, 0.78f, 0.62f, 1};

    GameObject* bg = GameObject::Create("Background", root->transform());
    auto* sr = bg->AddComponent<engine::SpriteRenderer>();
    // Its own layer, under the creatures whatever their order (the stages' pictures do the same).
    sr->sortingLayerName = "Background";
    bg->transform()->SetLocalPosition({0, ToWorldY((kAreaBottom + kAreaTop) / 2), 0});
    area->background = engine::Ref<engine::SpriteRenderer>(sr);

    // The hero keeps itself above a floor of its parent's frame, so it stands on a ground
    // object at the background's ground line.
    GameObject* ground = GameObject::Create("Ground", root->transform());
    // The ground line is measured from the top while y runs upwards: 1820 - 0.7454 * 1660 is about
    // 582.6 pixels, or -0.66 units.
    const float feet = kAreaTop - kGroundLine * (kAreaTop - kAreaBottom);
    ground->transform()->SetLocalPosition({ToWorldX(kHeroX * kScreenW), ToWorldY(feet), 0});
    GameObject* hero = GameObject::Create(Hero::kObjectName, ground->transform());
    hero->AddComponent<Hero>();
    // A rig that fails to load is logged and leaves the hero without its picture; the area is
    // still finished and linked.
    try {
        auto rig = engine::Rigs::Load("Hero");
        // Lifts the hero by half the rig's height so that its feet, not its middle, meet the
        // ground line.
        hero->transform()->SetLocalPosition({0, rig->size.y / 2, 0});
        engine::Rigs::Build(*rig, hero);
    } catch (const std::exception& e) {
        engine::Log::Errorf("[DisplayBattleArea] the hero's rig: {}", e.what());
    }
    area->hero = engine::Ref<GameObject>(hero);

    engine::Ref<DisplayBattleArea> ref(area);
    // The links hold a Ref and test it, so a call after the area is gone does nothing or answers
    // empty.
    GameStage::enter = [ref](const std::string& id) {
        if (ref) ref->Enter(id);
    };
    GameStage::hasCurrentStage = [ref] { return ref && !ref->CurrentStage().empty(); };
    StageSaveStore::currentStageSource = [ref] {
        return ref ? ref->CurrentStage() : std::string();
    };
    return area;
}

void DisplayBattleArea::Enter(const std::string& stageId) {
    stage_ = stageId;
    const int size = static_cast<int>(kAreaTop - kAreaBottom);
    auto sprite = engine::Sprites::Load("Stages/" + AreaOf(stageId), size, size);
    sprite->pixelsPerUnit = kPixelsPerUnit;
    if (background) background->sprite = sprite;
    engine::Log::Infof("[DisplayBattleArea] {} shown without a stage host (no monsters)", stageId);
}

void DisplayBattleArea::OnDestroy() {
    // These links belong to this area and go with it; buildBattleArea stays filled, so another
    // area can be built.
    GameStage::enter.Reset();
    GameStage::hasCurrentStage.Reset();
    StageSaveStore::currentStageSource.Reset();
}

}  // namespace ashvale
