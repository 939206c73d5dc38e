/*
 * Swaps stages in and fits them to the battlefield, and keeps the live monster list and the income
 * window beside them. LoadStage refuses bad templates first, then clears the stage root,
 * instantiates, prepares the enemies, fits the result and announces the switch last. All of it
 * works on shared static state: CaptureScene fills the scene references that the fitting reads,
 * and Awake fills the slots through which other code asks for the current stage. The field helpers
 * measure against the camera and the ground's edge, so they depend on a capture and a fit having
 * run.
 */
#include "battle/stage_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/base_stage.h"
#include "battle/battlefield_frame.h"
#include "battle/character_sprite.h"
#include "battle/hero.h"
#include "battle/loop_stage.h"
#include "battle/monster.h"
#include "battle/monster_spawn.h"
#include "battle/stage_art.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/log_base.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/static_state.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "foundation/config/table_registry.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/stage_save_store.h"
#include "foundation/shell/audio_manager.h"
#include "foundation/shell/game_layers.h"

namespace ashvale {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

engine::Ref<GameObject> StageManager::CurrentStage;
engine::Ref<engine::Camera> StageManager::StageCamera;
engine::Ref<engine::Transform> StageManager::StageRoot;
engine::Ref<engine::Transform> StageManager::ScaledLayer;
engine::Ref<engine::RectTransform> StageManager::UpperArea;
engine::Ref<engine::Transform> StageManager::Ground;
engine::Ref<engine::Transform> StageManager::LeftWall;
engine::Ref<engine::Transform> StageManager::RightWall;
engine::Ref<engine::Transform> StageManager::StageTransform;
Vector3 StageManager::StageFirstPosition;
StageIncomeWindow StageManager::Income;
Vector2 StageManager::ScreenSize{BattlefieldFrame::kWidth, BattlefieldFrame::kHeight};
engine::Event<> StageManager::OnIncomeUpdated;
engine::Event<> StageManager::OnStageSwitched;
engine::Slot<bool()> StageManager::isBossBtnBeTouched;
engine::Slot<float()> StageManager::sliderTopValue;

namespace {
// Borrowed pointers in the order they were added; AddMonster keeps each one single.
std::vector<Monster*> monsters;

// A static added to the class needs a line here as well, or its value outlives the reset.
const engine::StaticReset reset{
    "StageManager", [] {
        StageManager::CurrentStage.Reset();
        StageManager::StageCamera.Reset();
        StageManager::StageRoot.Reset();
        StageManager::ScaledLayer.Reset();
        StageManager::UpperArea.Reset();
        StageManager::Ground.Reset();
        StageManager::LeftWall.Reset();
        StageManager::RightWall.Reset();
        StageManager::StageTransform.Reset();
        StageManager::StageFirstPosition = {};
        StageManager::Income.Reset();
        StageManager::ScreenSize = {BattlefieldFrame::kWidth, BattlefieldFrame::kHeight};
        StageManager::OnIncomeUpdated.Clear();
        StageManager::OnStageSwitched.Clear();
        StageManager::isBossBtnBeTouched.Reset();
        StageManager::sliderTopValue.Reset();
        monsters.clear();
    }};

// Income that outgrows 32 bits sticks at 2147483647 instead of wrapping negative, which Tick would
// read as an empty bucket or a rate not computed yet.
std::int32_t Saturate(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// A null parent or an index past the last child gives an empty reference, so CaptureScene can ask
// for the ground and walls even when the edges object is missing.
template <typename T>
engine::Ref<T> ChildAs(GameObject* parent, std::size_t index) {
    if (!parent || parent->ChildCount() <= index) return {};
    GameObject* child = parent->ChildAt(index);
    if constexpr (std::is_same_v<T, engine::Transform>)
        return child->transform();
    else
        return child->GetComponent<T>();
}

float OrthographicSize() {
    engine::Camera* camera = StageManager::StageCamera.Get();
    return camera ? camera->orthographicSize : StageManager::kDefaultOrthographicSize;
}

// Points are in the object's own frame. An existing edge collider is reused, so fitting again
// replaces the line instead of stacking a second one.
void SetEdge(engine::Transform* t, std::vector<Vector2> points) {
    if (!t) return;
    auto* edge = t->gameObject()->GetComponent<engine::EdgeCollider2D>();
    if (!edge) edge = t->gameObject()->AddComponent<engine::EdgeCollider2D>();
    edge->SetPoints(std::move(points));
}

// "Stages/Forest" gives "Forest"; a path without a slash comes back whole.
std::string LastSegment(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Destroys every child of the stage root but the hero, and forgets the live monsters.
void ClearStageRoot() {
    if (engine::Transform* root = StageManager::StageRoot.Get()) {
        GameObject* go = root->gameObject();
        // Ending a stage sends its monsters and coins back to their pools, out of the root:
        // every stage ends first, then what is left goes.
        std::vector<engine::Ref<BaseStage>> stages;
        for (std::size_t i = 0; i < go->ChildCount(); ++i)
            if (auto* stage = go->ChildAt(i)->GetComponent<BaseStage>()) stages.emplace_back(stage);
        // The references were gathered before any stage ends because ending one changes the root's
        // children, which would shift the indexes of a running loop. Each is tested again in case
        // it has gone meanwhile.
        for (auto& stage : stages)
            if (stage) stage->EndStage();
        // The index rises after every Destroy, so this walk counts on a destroyed child staying in
        // the list until later; removed at once, it would make the loop skip its neighbour.
        for (std::size_t i = 0; i < go->ChildCount(); ++i) {
            GameObject* child = go->ChildAt(i);
            // The hero is known by its object name alone; under another name it would be destroyed
            // with the old stage.
            if (child->name == Hero::kObjectName) continue;
            engine::Destroy(child);
        }
    }
    StageManager::RemoveAllMonsters();
}
}  // namespace

// ---- income window ----

void StageIncomeWindow::Reset() {
    IncomeTimer = kBucketSeconds;
    // A rate of -1 means not computed yet. Zero would not do, because it is a real rate for a
    // player who earned nothing.
    ExpPerMinute = -1;
    GoldPerMinute = -1;
    ExpBuckets.fill(0);
    GoldBuckets.fill(0);
}

// Bucket 0 is the running one. The sum is made in 64 bits before clamping, so the addition itself
// cannot overflow.
void StageIncomeWindow::Add(std::int32_t exp, std::int32_t gold) {
    ExpBuckets[0] = Saturate(std::int64_t{ExpBuckets[0]} + exp);
    GoldBuckets[0] = Saturate(std::int64_t{GoldBuckets[0]} + gold);
}

bool StageIncomeWindow::Tick(float deltaTime) {
    // The frame that uses up the timer still returns false, and the next one computes: with 0.01
    // left, a frame of 0.02 leaves -0.01, and the following call gets past this test.
    if (IncomeTimer > 0) {
        IncomeTimer -= deltaTime;
        return false;
    }
    IncomeTimer = kBucketSeconds;
    // Thirty 32-bit values cannot overflow these 64-bit sums.
    std::int64_t expSum = ExpBuckets[0], goldSum = GoldBuckets[0];
    for (int k = 1; k < kBuckets; ++k) {
        // An empty bucket (by its experience, for both sums) counts the last per-minute rate;
        // before the first computation, the running bucket's rate.
        if (ExpBuckets[k] < 1) {
            // Both rates are seeded together, as only the experience rate is tested. With 50
            // experience in the running bucket and the rest empty, the seed is 300, each empty
            // bucket adds 50, and the sum of 1500 over five minutes gives 300 again.
            if (ExpPerMinute < 0) {
                ExpPerMinute = Saturate(std::int64_t{ExpBuckets[0]} * 6);
                GoldPerMinute = Saturate(std::int64_t{GoldBuckets[0]} * 6);
            }
            // Ten seconds are a sixth of a minute, so a rate of 300 counts as 50. If nothing is
            // earned in the bucket after that first one, the sum is 0 + 29 * 50 = 1450 and the
            // rate eases down to 290 instead of dropping to zero.
            expSum += ExpPerMinute / 6;
            goldSum += GoldPerMinute / 6;
        } else {
            expSum += ExpBuckets[k];
            goldSum += GoldBuckets[k];
        }
    }
    // Thirty buckets of ten seconds are five minutes.
    ExpPerMinute = Saturate(expSum / 5);
    GoldPerMinute = Saturate(goldSum / 5);
    // Runs from the oldest bucket down, so each value is copied before it is overwritten; counting
    // upwards would spread bucket 0 over the whole array. The oldest bucket falls out.
    for (int k = kBuckets - 1; k >= 1; --k) {
        ExpBuckets[k] = ExpBuckets[k - 1];
        GoldBuckets[k] = GoldBuckets[k - 1];
    }
    ExpBuckets[0] = 0;
    GoldBuckets[0] = 0;
    return true;
}

// ---- fitting ----

float StageManager::StageScaleFor(float stageWidth, float upperWidth, float screenHeight) {
    // A stage without a picture (width 0) or a screen of no height has nothing to fit: the
    // scale stays 1 instead of dividing by zero.
    if (!(stageWidth > 0) || !(screenHeight > 0)) return 1;
    // The negated tests above also catch NaN. For a stage 1.9 units wide in an upper area of 1080
    // on a screen 1920 high, s is 1080 and the scale is 1080 / 960 * 1.8 = 2.025.
    const float s = upperWidth / stageWidth * StageWidthRatio;
    // With those screen values a stage wider than about 3.85 units would come out below 1 and is
    // held at 1.
    return std::max(1.0f, s / (screenHeight * 0.5f) * 1.8f);
}

// The taller ratio must be tested first, since it passes both tests. 2400 / 1080 = 2.22 gives 8,
// 2160 / 1080 = 2 gives 9, and 1920 / 1080 = 1.78 gives none.
std::optional<float> StageManager::UpperFlexibleHeightFor(float ratio) {
    if (ratio >= 2.1666667f) return 8.0f;
    if (ratio >= 1.9444444f) return 9.0f;
    return std::nullopt;
}

// This is the live list, not a copy. A caller whose loop can create or remove monsters must copy
// it first, or its iterators become invalid.
const std::vector<Monster*>& StageManager::Monsters() {
    return monsters;
}

void StageManager::AddMonster(Monster* monster) {
    if (!monster) return;
    if (std::find(monsters.begin(), monsters.end(), monster) == monsters.end())
        monsters.push_back(monster);
}

// Compares addresses without touching the monster, and does nothing for one that is not listed, so
// a removal arriving after RemoveAllMonsters is harmless.
void StageManager::RemoveMonster(Monster* monster) {
    std::erase(monsters, monster);
}

// Only forgets the monsters; their objects are left to whoever ends the stage.
void StageManager::RemoveAllMonsters() {
    monsters.clear();
}

void StageManager::Awake() {
    // Characters push one another sideways but never stand on one another: a crowd would lift
    // the hero onto its heads, out of every skill range.
    engine::Physics2D::SetSideContactsOnly(GameLayers::Player(), GameLayers::Enemy());
    // The live list follows the monsters themselves: a monster joins when it wakes and leaves
    // when its death has played out or its object is destroyed, whatever destroys it, so the
    // list never holds a monster that is gone.
    connections_ += Monster::OnMonsterCreated.Connect([](Monster* m) { AddMonster(m); });
    connections_ += Monster::OnMonsterRemoved.Connect([](Monster* m) { RemoveMonster(m); });
    // The callbacks from here on look the stage up at each call instead of holding on to one, so a
    // stage switch needs no new registration.
    StageEvents::currentStage = [] { return CurrentStage.Get(); };
    StageSaveStore::currentStageSource = [] { return BaseStage::CurrentStageId(); };
    AudioHooks::currentStageSource = []() -> engine::AudioSource* {
        GameObject* stage = CurrentStage.Get();
        return stage ? stage->GetComponent<engine::AudioSource>() : nullptr;
    };
    SaveManager::clearedStagesWriter = [](const engine::OrderedSet<std::string>& stages) {
        BaseStage::ReplaceClearedStages(stages);
    };
    connections_ += BaseStage::OnStageLoaded.Connect([] {
        if (AudioHooks::stageLoaded.HasListeners()) AudioHooks::stageLoaded.Invoke();
    });
}

void StageManager::Start() {
    CaptureScene();
}

// Can run twice, from LoadStage and again from Start, so every reference is looked up afresh and
// one whose object is gone ends up empty.
void StageManager::CaptureScene() {
    GameObject* self = gameObject();
    StageCamera = _stageCamera ? _stageCamera : engine::Ref<engine::Camera>(engine::Camera::main());
    StageRoot = nullptr;
    if (GameObject* root = GameObject::Find(MonsterSpawn::StageRootName()))
        StageRoot = root->transform();
    ScaledLayer = ChildAs<engine::Transform>(self, 1);
    UpperArea = nullptr;
    // The cast gives null when the object has a plain transform; FitStage then falls back to the
    // full canvas width.
    if (GameObject* upper = GameObject::Find(kUpperAreaPath))
        UpperArea = dynamic_cast<engine::RectTransform*>(upper->transform());
    // The child order is a contract with the scene: child 1 is the scaled layer, and child 2 holds
    // the ground, the left wall and the right wall in that order.
    GameObject* edges = self->ChildCount() > 2 ? self->ChildAt(2) : nullptr;
    Ground = ChildAs<engine::Transform>(edges, 0);
    LeftWall = ChildAs<engine::Transform>(edges, 1);
    RightWall = ChildAs<engine::Transform>(edges, 2);
    StageTransform = nullptr;
    if (GameObject* stage = GameObject::Find(kStagePath)) StageTransform = stage->transform();
    StageFirstPosition = {};

    // A screen of no width gives ratio 0, below both thresholds, so the layout keeps its own
    // value.
    const float ratio = ScreenSize.x > 0 ? ScreenSize.y / ScreenSize.x : 0;
    if (auto flexible = UpperFlexibleHeightFor(ratio); flexible && UpperArea) {
        if (auto* element = UpperArea->gameObject()->GetComponent<engine::LayoutElement>())
            element->SetFlexibleHeight(*flexible);
    }
}

void StageManager::Update() {
    // Tick stands first in the condition so that the buckets advance even when nobody listens.
    if (Income.Tick(static_cast<float>(engine::Time::deltaTime)) && OnIncomeUpdated.HasListeners())
        OnIncomeUpdated.Invoke();
}

// The slots filled in Awake stay set; their callbacks capture nothing of this component.
void StageManager::OnDestroy() {
    connections_.Clear();
}

// Expects the stage to carry a rigid body and an edge collider already, and uses both without a
// check; LoadStage adds them beforehand.
void StageManager::FitStage(GameObject* stage) {
    auto* sprite = stage->GetComponentInChildren<engine::SpriteRenderer>(true);
    const Vector3 scale = stage->transform()->localScale();
    float spriteW = 0, spriteH = 0;
    if (sprite && sprite->sprite) {
        const float ppu = sprite->sprite->pixelsPerUnit > 0 ? sprite->sprite->pixelsPerUnit : 100;
        // A sprite on the stage object itself counts as scale 1 here, because the stage's scale is
        // multiplied in below and would otherwise count twice.
        const Vector3 own = sprite->transform() == stage->transform()
                                ? Vector3{1, 1, 1}
                                : sprite->transform()->localScale();
        spriteW = sprite->sprite->Width() / ppu * std::abs(own.x);
        spriteH = sprite->sprite->Height() / ppu * std::abs(own.y);
    }
    const float w = scale.x * spriteW;
    // The upper area's width in canvas units (its scale relative to its canvas), so a window
    // of any size fits the stage alike.
    float u = BattlefieldFrame::kWidth;
    if (engine::RectTransform* upper = UpperArea.Get()) {
        float rel = upper->lossyScale().x;
        if (auto* canvas = upper->gameObject()->GetComponentInParent<engine::Canvas>(true)) {
            const float c = canvas->transform()->lossyScale().x;
            if (c != 0) rel /= c;
        }
        u = rel * upper->rect().width;
    }
    const float k = StageScaleFor(w, u, ScreenSize.y);
    BattlefieldFrame::SetStageScale({k, k});
    // The z scale of 0 puts everything under the root at the root's own depth.
    if (StageRoot) StageRoot->SetLocalScale({k, k, 0});
    if (ScaledLayer) ScaledLayer->SetLocalScale({k, k, 0});

    const float o = OrthographicSize();
    // With a half height of 3.42 on a 1080 x 1920 canvas the root stands at (540, 961.55), about
    // 1.55 above the centre.
    const Vector3 rootAt{BattlefieldFrame::kWidth / 2, BattlefieldFrame::kHeight / 2 + o / 2.2f, 0};
    if (StageRoot) StageRoot->SetPosition(rootAt);

    // The bodies follow the root's new place before their edges are set: an edge is built
    // relative to its body's last synced pose.
    engine::Physics2D::SyncTransforms();
    auto* body = stage->GetComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    // The ground line lies 24.5% of the picture's height below its centre. A picture 1.9 units
    // high at stage scale 1 gives -0.4655, which a root scale of 2.025 turns into about 0.94 world
    // units below the root.
    const float b = scale.y * spriteH * -0.245f;
    const std::vector<Vector2> groundLine{{-w / 2, b}, {w / 2, b}};
    stage->GetComponent<engine::EdgeCollider2D>()->SetPoints(groundLine);
    if (engine::Transform* ground = Ground.Get()) {
        // The ground's edge lies in the stage's frame: the ground follows the stage root.
        ground->SetPosition(rootAt);
        ground->SetLocalScale({k, k, 1});
        // The ground moved after the first sync, so it needs another before its edge is built.
        engine::Physics2D::SyncTransforms();
        SetEdge(ground, groundLine);
    }
    // The walls stand at the edges of the stage camera's view (its 1920 x 1080 reference).
    const float h = o / 1920.0f * 1080.0f;
    const float cx = BattlefieldFrame::kWidth / 2, cy = BattlefieldFrame::kHeight / 2;
    for (engine::Transform* wall : {LeftWall.Get(), RightWall.Get()}) {
        if (!wall) continue;
        // At the origin with unit scale, a wall's own frame is the world's, so the points below
        // can be given in world coordinates.
        wall->SetPosition({0, 0, 0});
        wall->SetLocalScale({1, 1, 1});
    }
    engine::Physics2D::SyncTransforms();
    // A half height of 3.42 gives a half width of 1.92, so on a 1080 x 1920 canvas the walls stand
    // at x 538.08 and 541.92 and run the full height of the view.
    SetEdge(LeftWall.Get(), {{cx - h, cy - o}, {cx - h, o + cy}});
    SetEdge(RightWall.Get(), {{cx + h, cy - o}, {cx + h, o + cy}});
}

// Both refusals are thrown before ClearStageRoot, which is what lets the stage being played
// survive a failed load. A new check that can fail belongs above that call too.
GameObject* StageManager::LoadStage(const std::string& path) {
    GameObject* stageTemplate = engine::Resources::Load(path);
    if (!stageTemplate) throw StageLoadError("没有找到场景资源：" + path);
    const std::string stageId = LastSegment(path);
    // Without a captured root there would be nothing to clear and no parent for the new stage.
    if (!StageRoot)
        if (auto* host = engine::FindObjectOfType<StageManager>()) host->CaptureScene();
    if (auto* kind = stageTemplate->GetComponent<BaseStage>()) {
        try {
            kind->CheckEnemyData(stageId);
        } catch (const StageDataError& e) {
            // Rethrown as the load error, so callers have one type to catch for both refusals.
            throw StageLoadError(std::string("[StageManager](LoadStage) ") + e.what());
        }
    }

    // Must come before the instantiation: clearing later would also forget monsters that wake with
    // the new stage.
    ClearStageRoot();
    GameObject* stage = engine::Instantiate(stageTemplate, StageRoot.Get());
    stage->name = stageId;
    // Set before the enemies are prepared, so code that asks for the current stage meanwhile
    // already gets the new one.
    CurrentStage = stage;
    // The body first, so the edge is one of its shapes from the start.
    stage->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    stage->AddComponent<engine::EdgeCollider2D>();

    auto* baseStage = stage->GetComponent<BaseStage>();
    // A stage without this component becomes the current one but is not fitted or recorded, the
    // income window runs on, and no switch is announced.
    if (!baseStage) {
        engine::Log::Error(path + " 没有挂载BaseStage脚本。");
        return stage;
    }
    baseStage->PrepareEnemy();

    if (GameObject* ui = GameObject::Find(kUiPath); ui && ui->ChildCount() > 0)
        ui->ChildAt(0)->SetActive(false);
    FitStage(stage);
    // Comes after the fit because the raster's size follows the width on screen, which the root's
    // new scale decides.
    StageArt::FitBackgroundToScreen(*stage, StageCamera.Get());

    Income.Reset();
    updateStageSize();
    // The visit is recorded before the switch is announced, so a listener that reads the trace
    // finds this stage in it.
    StageSaveStore::SaveTrace(stageId);
    if (OnStageSwitched.HasListeners()) OnStageSwitched.Invoke();
    return stage;
}

GameObject* StageManager::EnterStage(const GameObject* stageTemplate) {
    // The old stage goes before the template is tested, so a null template simply removes the
    // current stage.
    if (GameObject* old = CurrentStage.Get()) engine::Destroy(old);
    if (!stageTemplate) return nullptr;
    GameObject* stage = engine::Instantiate(stageTemplate, StageRoot.Get());
    stage->name = stageTemplate->name;
    // The copy starts at the root's origin, unscaled and active, whatever the template's own
    // state.
    stage->transform()->SetLocalPosition({0, 0, 0});
    stage->transform()->SetLocalScale({1, 1, 1});
    stage->SetActive(true);
    CurrentStage = stage;
    return stage;
}

void StageManager::updateStageSize() {
    engine::Transform* stage = StageTransform.Get();
    if (!stage) {
        if (GameObject* found = GameObject::Find(kStagePath)) stage = found->transform();
        StageTransform = stage;
    }
    if (!stage) return;
    // An x of 0 counts as not yet recorded.
    if (StageFirstPosition.x == 0) StageFirstPosition = stage->position();
    // The offset is taken from the recorded place, not the current one, so repeated calls do not
    // add up. A slider value of 250 raises the stage by 150 / 1500 = 0.1, and 100 leaves it in
    // place.
    const float slider = sliderTopValue ? sliderTopValue() : 100.0f;
    stage->SetPosition({StageFirstPosition.x, StageFirstPosition.y + (slider - 100.0f) / 1500.0f,
                        StageFirstPosition.z});
}

float StageManager::FieldTop() {
    const engine::Camera* camera = StageCamera.Get();
    const float cy = camera ? camera->transform()->position().y : BattlefieldFrame::kHeight / 2;
    const float o = OrthographicSize();
    // The header's canvas height is turned into a share of the view, which is 2 * o high. A header
    // of 192 on a canvas of 1920 would take a tenth: 0.684 units at a half height of 3.42.
    return cy + o - BattlefieldFrame::kHeaderHeight / BattlefieldFrame::kHeight * 2 * o;
}

float StageManager::TopOf(const GameObject& character) {
    // The character's own position is the floor of the result, so one without a collider or a bar
    // still has a top.
    float top = character.transform()->position().y;
    if (const auto* c = character.GetComponent<engine::Collider2D>())
        top = std::max(top, c->bounds().max().y);
    if (const engine::Transform* bar = character.transform()->Find(CharacterSprite::kHpBarName)) {
        float half = 0;
        if (const auto* r = bar->gameObject()->GetComponent<engine::SpriteRenderer>();
            r && r->sprite && r->sprite->pixelsPerUnit > 0)
            half =
                r->sprite->Height() / r->sprite->pixelsPerUnit * std::abs(bar->lossyScale().y) / 2;
        top = std::max(top, bar->position().y + half);
    }
    return top;
}

void StageManager::HoldUnderFieldTop(GameObject& character) {
    const float over = TopOf(character) - FieldTop();
    // A character already below the line is left alone; this never raises one.
    if (!(over > 0)) return;
    engine::Transform* t = character.transform();
    Vector3 p = t->position();
    p.y -= over;
    // Only its height changes: the local x and depth stay exactly as they were (a world round
    // trip far from the origin would move them by a float's rounding).
    Vector3 local = t->localPosition();
    const engine::Transform* parent = t->parent();
    // Only y is taken from the converted point. Without a parent, local and world height are the
    // same.
    local.y = parent ? parent->InverseTransformPoint(p).y : p.y;
    t->SetLocalPosition(local);
}

void StageManager::FitIntoField(GameObject& character) {
    const engine::Transform* ground = Ground.Get();
    const auto* edge =
        ground ? ground->gameObject()->GetComponent<engine::EdgeCollider2D>() : nullptr;
    const auto* box = character.GetComponent<engine::Collider2D>();
    // Without the ground's edge or a collider there is no height to compare, and only the hold at
    // the end applies.
    if (edge && box) {
        const float room = FieldTop() - edge->bounds().max().y;
        const float height = TopOf(character) - box->bounds().min().y;
        // A resting body stands a contact skin (about 0.02) above the ground's line: fit to a
        // little less than the room.
        constexpr float kFill = 0.97f;
        // A room of zero or less is passed over, since its factor would collapse or flip the
        // character.
        if (room > 0 && height > room * kFill) {
            // With a room of 2 and a height of 4 the factor is 0.485, which brings the height to
            // 1.94. Both axes share it, so proportions and facing are kept.
            const float f = room * kFill / height;
            engine::Transform* t = character.transform();
            const Vector3 s = t->localScale();
            t->SetLocalScale({s.x * f, s.y * f, s.z});
        }
    }
    // Needed after scaling as well: the character shrinks about its own origin, so its top may
    // still stand too high.
    HoldUnderFieldTop(character);
}

bool StageManager::IsAnyStageNeverGo() {
    if (!TableRegistry::IsPublished()) return false;
    const std::vector<std::string> trace = StageSaveStore::LoadTrace();
    for (const StageData& row : TableRegistry::Current().StageDataArray()) {
        // A stage that is still locked does not count as unvisited; the search ends at the first
        // open one missing from the trace.
        if (!LoopStage::IsPreStagesCleared(row.Key())) continue;
        if (std::find(trace.begin(), trace.end(), row.Key()) == trace.end()) return true;
    }
    return false;
}

std::optional<std::string> StageManager::GetRecentStage() {
    const std::vector<std::string> trace = StageSaveStore::LoadTrace();
    if (trace.empty()) return std::nullopt;
    return trace.back();
}

}  // namespace ashvale
