// A new hero left on the game's first stage for ten simulated minutes: the kills run into the
// hundreds, so every monster template's pool is reused many times over and the stage numbers
// hundreds of monsters. At every look each live monster that stands on the ground must show its
// whole body: every part of its rig reaches the renderer, with a picture and a visible colour,
// inside the view and in front of the stage's background.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/base_stage.h"
#include "battle/battle_scene.h"
#include "battle/character_sprite.h"
#include "battle/monster.h"
#include "battle/stage_manager.h"
#include "battle/stage_templates.h"
#include "battle/testing/battle_fixture.h"
#include "engine/animation/rig.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_system.h"
#include "skills/skill_templates.h"

namespace ashvale {
namespace {

// Keeps the bitmap draws of one frame, in drawing order.
class DrawLog final : public engine::Renderer {
  public:
    struct Draw {
        const engine::Bitmap* bitmap;
        engine::RectF dst;
        engine::DrawOptions options;
    };
    std::vector<Draw> draws;

    int Width() const override { return 1080; }  // the canvas
    int Height() const override { return 1920; }
    void BeginFrame(engine::Color) override { draws.clear(); }
    void EndFrame() override {}
    void FillRect(const engine::RectF&, engine::Color) override {}
    void FillRoundedRect(const engine::RectF&, float, engine::Color) override {}
    void DrawRectOutline(const engine::RectF&, engine::Color) override {}
    void DrawBitmap(const engine::Bitmap& bitmap, const engine::RectF*, const engine::RectF& dst,
                    const engine::DrawOptions& options) override {
        draws.push_back({&bitmap, dst, options});
    }
    void PushClip(const engine::RectF&) override {}
    void PopClip() override {}
    std::shared_ptr<engine::Bitmap> ReadPixels() override { return nullptr; }

    // The draw of this renderer's picture at its place (its pivot on the object's position),
    // or -1.
    int IndexOf(const engine::SpriteRenderer& r, const engine::Camera2D& view) const {
        if (!r.sprite || !r.sprite->Image()) return -1;
        const engine::Vector3 p = r.transform()->position();
        const engine::RectF at = view.WorldRectToTarget(p.x, p.y, 0, 0);
        for (std::size_t i = 0; i < draws.size(); ++i) {
            const Draw& d = draws[i];
            if (d.bitmap != r.sprite->Image().get()) continue;
            const float px = d.dst.x + d.options.pivotX * d.dst.w;
            const float py = d.dst.y + d.options.pivotY * d.dst.h;
            if (std::fabs(px - at.x) < 1 && std::fabs(py - at.y) < 1) return static_cast<int>(i);
        }
        return -1;
    }
};

bool OnScreen(const engine::RectF& r) {
    return r.x < 1080 && r.x + r.w > 0 && r.y < 1920 && r.y + r.h > 0 && r.w > 0 && r.h > 0;
}

class LongStage : public testing::BattleFixture {
  protected:
    void SetUp() override {
        BattleFixture::SetUp();
        PublishDefaultTables();
        SkillTemplates::Install();
        battle = BattleScene::BuildAndEnter(/*isNewGame=*/true);
        Frames(1);
        listeners += BaseStage::OnEnemyDieAction.Connect(
            [this](const std::string&, const std::string&) { ++kills; });
    }
    void TearDown() override {
        engine::Graphics::SetRenderer(nullptr);
        BattleFixture::TearDown();
    }

    // The monsters alive and standing on the ground (one dropping in is still above the view).
    static std::vector<Monster*> Standing() {
        std::vector<Monster*> out;
        for (Monster* m : BaseStage::Current->GetCurAliveEnemies())
            if (!m->IsDead() && m->GetComponent<CharacterSprite>()->IsOnGround()) out.push_back(m);
        return out;
    }

    // Draws one frame and checks every standing monster's parts in it; counts the monsters
    // looked at.
    void LookAtTheMonsters(int& looked) {
        DrawLog log;
        engine::Graphics::SetRenderer(&log);
        Frames(1);
        engine::Graphics::SetRenderer(nullptr);
        engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        engine::Camera2D view = camera->View();
        view.screenWidth = static_cast<float>(log.Width());
        view.screenHeight = static_cast<float>(log.Height());
        auto* background = StageManager::CurrentStage->transform()
                               ->Find(StageTemplates::kBackgroundName)
                               ->gameObject()
                               ->GetComponent<engine::SpriteRenderer>();
        const int backgroundAt = log.IndexOf(*background, view);
        ASSERT_GE(backgroundAt, 0) << "the stage's background is not drawn";
        for (Monster* m : Standing()) {
            ++looked;
            const auto* tint = m->GetComponent<engine::RigTint>();
            ASSERT_NE(tint, nullptr) << m->Key();
            ASSERT_FALSE(tint->parts.empty()) << m->Key();
            for (const auto& ref : tint->parts) {
                const engine::SpriteRenderer* part = ref.Get();
                ASSERT_NE(part, nullptr) << m->Key();
                SCOPED_TRACE(m->Key() + " part " + part->gameObject()->name + " sorting order " +
                             std::to_string(part->sortingOrder));
                EXPECT_TRUE(part->enabled());
                EXPECT_TRUE(part->gameObject()->activeInHierarchy());
                ASSERT_TRUE(part->sprite);
                const int at = log.IndexOf(*part, view);
                ASSERT_GE(at, 0) << "not drawn";
                const auto& draw = log.draws[static_cast<std::size_t>(at)];
                EXPECT_GT(draw.options.tint.a, 0.5f);
                EXPECT_TRUE(OnScreen(draw.dst));
                EXPECT_GT(at, backgroundAt) << "drawn behind the stage's background";
            }
        }
    }

    BattleScene::Objects battle;
    int kills = 0;
};

TEST_F(LongStage, EveryMonsterShowsItsWholeBodyForTenMinutes) {
    double now = 0;
    for (const double at : {30.0, 60.0, 120.0, 180.0, 300.0, 450.0, 600.0}) {
        RunSeconds(at - now);
        now = at;
        SCOPED_TRACE("at " + std::to_string(at) + " s, " + std::to_string(kills) + " kills");
        // The look waits (a few simulated seconds at most) for a monster on its feet.
        int looked = 0;
        for (int tries = 0; tries < 600 && looked == 0 && !HasFatalFailure(); ++tries) {
            if (Standing().empty())
                Frames(1);
            else
                LookAtTheMonsters(looked);
        }
        EXPECT_GT(looked, 0) << "no monster stood on the stage";
        if (HasFatalFailure() || HasNonfatalFailure()) break;
    }
    EXPECT_GT(kills, 300) << "the run must reuse every pool many times over";
}

}  // namespace
}  // namespace ashvale
