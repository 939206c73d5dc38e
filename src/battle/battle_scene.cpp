/*
 * Assembles the battlefield as a tree of objects and picks the stage that play begins in. Build
 * makes the camera, the stage with its root, and the host with its layers, then loads the hero and
 * the floating-text manager by resource path, so RegisterTemplates has to run before it. The text
 * manager and the effects object are shared: a second Build finds the existing ones and adds none.
 * BuildAndEnter runs the full order of register, build, capture and enter.
 */
#include "battle/battle_scene.h"

#include "battle/battle_templates.h"
#include "battle/battlefield_frame.h"
#include "battle/bubble_text.h"
#include "battle/hero.h"
#include "battle/loop_stage.h"
#include "battle/monster_spawn.h"
#include "battle/stage_manager.h"
#include "battle/stage_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/effects/effects_kit.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/config/table_registry.h"
#include "foundation/save/stage_save_store.h"
#include "foundation/shell/singleton.h"

namespace ashvale {

using engine::GameObject;

namespace {
// Where the hero stands on the stage root (local units): right of the middle, facing the
// monsters that drop in left of it.
constexpr engine::Vector3 kHeroPlace{0.35f, 0.1f, 0};
}  // namespace

BattleScene::Objects BattleScene::Build() {
    Objects out;

    auto* cameraObject = GameObject::Create(kCameraName);
    cameraObject->transform()->SetPosition(
        {BattlefieldFrame::kWidth / 2, BattlefieldFrame::kHeight / 2, 0});
    out.camera = cameraObject->AddComponent<engine::Camera>();
    out.camera->orthographicSize = StageManager::kDefaultOrthographicSize;
    out.camera->backgroundColor = engine::Color{0.08f, 0.09f, 0.12f, 1};

    // "Stage" stands at the frame's centre: the top bar's offset moves it from its first
    // position, and a first x of 0 would read as not yet recorded.
    auto* stage = GameObject::Create(StageManager::kStagePath);
    stage->transform()->SetPosition(
        {BattlefieldFrame::kWidth / 2, BattlefieldFrame::kHeight / 2, 0});
    auto* root = GameObject::Create(MonsterSpawn::StageRootName(), stage->transform());
    out.stageRoot = root->transform();

    auto* hostObject = GameObject::Create(kHostName, stage->transform());
    GameObject::Create("Front Layer", hostObject->transform());
    GameObject::Create("Scaled Layer", hostObject->transform());
    auto* edges = GameObject::Create("Edges", hostObject->transform());
    for (const char* name : {"Ground", "WallLeft", "WallRight"})
        GameObject::Create(name, edges->transform())->AddComponent<engine::EdgeCollider2D>();
    out.host = hostObject->AddComponent<StageManager>();
    // Handed over directly, so the host draws through the camera made above.
    out.host->_stageCamera = out.camera;

    // When no hero template loads, the battlefield is still built and out.hero stays null, so
    // callers have to check it.
    if (GameObject* heroTemplate = engine::Resources::Load(BattleTemplates::HeroPath())) {
        GameObject* hero = engine::Instantiate(heroTemplate, out.stageRoot);
        hero->name = Hero::kObjectName;
        hero->transform()->SetLocalPosition(kHeroPlace);
        out.hero = hero->GetComponent<Hero>();
    }
    if (!engine::FindObjectOfType<BubbleTextManager>())
        if (GameObject* bubbles = engine::Resources::Load(BattleTemplates::kBubbleTextPath))
            engine::Instantiate(bubbles)->name = "Bubble Text";
    // Two lookups, because an object of that name can be in the scene without being registered as
    // the singleton; either one is enough to skip the creation.
    if (!SingletonObject::Get(SingletonObject::kVisualEffectsName) &&
        !GameObject::Find(SingletonObject::kVisualEffectsName)) {
        auto* fx = GameObject::Create(SingletonObject::kVisualEffectsName);
        BattleTemplates::DefineBattleLooks(*fx->AddComponent<engine::EffectsKit>());
        fx->AddComponent<SingletonObject>();
    }
    return out;
}

std::string BattleScene::StartStageId(bool isNewGame) {
    if (isNewGame) return kFirstStage;
    const std::string saved = StageSaveStore::LoadCurrentStage();
    // A saved id counts only while the published table still has its row. An empty or since
    // removed id falls through to kFirstStage, as does a call made before the tables are
    // published.
    if (TableRegistry::IsPublished() && TableRegistry::Current().StageDataByKey().Find(saved))
        return saved;
    return kFirstStage;
}

void BattleScene::RegisterTemplates() {
    BattleTemplates::Register();
    StageTemplates::Register();
}

BattleScene::Objects BattleScene::BuildAndEnter(bool isNewGame) {
    RegisterTemplates();
    Objects out = Build();
    // Has to precede Enter: the host would otherwise capture on its first frame, which is too late
    // for a stage entered in this same call.
    out.host->CaptureScene();
    LoopStage::Enter(StartStageId(isNewGame));
    return out;
}

}  // namespace ashvale
