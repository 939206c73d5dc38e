#pragma once
// A headless battlefield: the hero's world (save folder, trusted clock, formulas), the game's
// art, a wall clock the test moves, published tables (small rows of the test's own, or the
// game's default set), and a flat stage laid out as the stage host fits one: a camera of
// orthographic size 3.42 centred on the 1080 x 1920 frame, the stage root above the centre at
// the stage scale, a ground edge at the background's ground line and the two walls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/battle_templates.h"
#include "battle/battlefield_frame.h"
#include "battle/monster.h"
#include "battle/stage_templates.h"
#include "battle/testing/hero_fixture.h"
#include "data/records.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/render/asset_paths.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/clock.h"
#include "foundation/config/config_loader.h"
#include "foundation/config/table_registry.h"
#include "source_dir.h"

namespace ashvale::testing {

inline MonsterData MonsterRow(const std::string& key, std::int32_t maxHp, std::int32_t atk,
                              std::int32_t gold = 10, std::int32_t coin = 2) {
    MonsterData row;
    row.Key() = key;
    row.NameEn() = key;
    row.Type() = "Plant";
    row.MaxHp() = maxHp;
    row.Atk() = atk;
    row.Gold() = gold;
    row.Coin() = coin;
    row.Exp() = 5;
    row.Speed() = 0.8f;
    row.HpRecInterval() = 5;
    row.SearchPoint() = 5;
    return row;
}

class BattleFixture : public HeroFixture {
  protected:
    static constexpr float kStageScale = 2.025f;
    static constexpr float kOrthographicSize = 3.42f;
    // The ground line of a 1.9-unit background, 0.245 of its height below the centre.
    static constexpr float kGroundY = -0.245f * 1.9f;

    void SetUp() override {
        HeroFixture::SetUp();
        oldRoot = engine::AssetPaths::Root();
        engine::AssetPaths::SetRoot(std::string(ASHVALE_SOURCE_DIR) + "/assets");
        engine::Clock::SetWallClock([this] { return wallNow; });
    }
    void TearDown() override {
        engine::Clock::SetWallClock(nullptr);
        engine::AssetPaths::SetRoot(oldRoot);
        HeroFixture::TearDown();
    }

    // Publishes small tables holding these monster rows.
    void PublishMonsters(std::vector<MonsterData> rows) {
        auto set = std::make_shared<TableSet>();
        set->config.monster.dataArray = std::move(rows);
        set->config.rootOfStageObjects = "Stage Root";
        set->config.monsterPath = BattleTemplates::kDefaultMonsterPath;
        set->config.hero = BattleTemplates::kDefaultHeroPath;
        set->config.skillTalent.dataArray = talentTable;
        set->config.skillBattle.dataArray = skillTable;
        TableRegistry::Publish(set);
    }
    // Publishes the game's own tables.
    void PublishDefaultTables() {
        TableRegistry::Publish(ConfigLoader::Load(ConfigLoader::DefaultFolder()));
    }

    // The flat stage; returns the stage root.
    engine::Transform* BuildStage(const std::string& background = "") {
        auto* cam = engine::GameObject::Create("Stage Camera");
        cam->transform()->SetPosition(
            {BattlefieldFrame::kWidth / 2, BattlefieldFrame::kHeight / 2, 0});
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->orthographicSize = kOrthographicSize;
        camera->backgroundColor = engine::Color{0.2f, 0.3f, 0.4f, 1};
        auto* root = engine::GameObject::Create("Stage Root");
        root->transform()->SetPosition({BattlefieldFrame::kWidth / 2,
                                        BattlefieldFrame::kHeight / 2 + kOrthographicSize / 2.2f,
                                        0});
        root->transform()->SetLocalScale({kStageScale, kStageScale, 0});
        BattlefieldFrame::SetStageScale({kStageScale, kStageScale});
        if (!background.empty()) {
            auto* bg = engine::GameObject::Create("Background", root->transform());
            auto* sr = bg->AddComponent<engine::SpriteRenderer>();
            sr->SetSprite(background);
            sr->sprite->pixelsPerUnit = BattleTemplates::kPixelsPerUnit;
            sr->sortingLayerName = StageTemplates::kBackgroundLayer;
        }
        ground = engine::GameObject::Create("Ground", root->transform());
        ground->AddComponent<engine::EdgeCollider2D>()->SetPoints({{-2, kGroundY}, {2, kGroundY}});
        auto* left = engine::GameObject::Create("WallLeft", root->transform());
        left->AddComponent<engine::EdgeCollider2D>()->SetPoints({{-0.95f, -1}, {-0.95f, 3}});
        auto* right = engine::GameObject::Create("WallRight", root->transform());
        right->AddComponent<engine::EdgeCollider2D>()->SetPoints({{0.95f, -1}, {0.95f, 3}});
        stageRoot = root->transform();
        return stageRoot;
    }

    // A copy of a registered template under the stage root at a local position.
    engine::GameObject* Place(const std::string& path, engine::Vector3 local) {
        engine::GameObject* t = engine::Resources::Load(path);
        EXPECT_NE(t, nullptr) << path;
        if (!t) return nullptr;
        engine::GameObject* copy = engine::Instantiate(t, stageRoot);
        copy->name = t->name;
        copy->transform()->SetLocalPosition(local);
        return copy;
    }

    void AdvanceWall(double seconds) {
        wallNow =
            wallNow.AddTicks(static_cast<std::int64_t>(seconds * engine::TimeSpan::TicksPerSecond));
    }

    std::string oldRoot;
    engine::DateTime wallNow{2026, 12, 30, 12, 0, 0};
    engine::Transform* stageRoot = nullptr;
    engine::GameObject* ground = nullptr;
};

}  // namespace ashvale::testing
