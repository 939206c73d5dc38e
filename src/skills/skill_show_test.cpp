// Skills on the battlefield with the game's own tables and art: ranges that find only living
// characters of the other side, melee strikes at the "Hit" event, bullets that fly, hit the
// first living target and explode, and the bullet's life when its shooter or the view is gone.
#include <gtest/gtest.h>

#include "battle/battle_templates.h"
#include "battle/character_sprite.h"
#include "battle/character_state.h"
#include "battle/hero.h"
#include "battle/monster.h"
#include "battle/stage_events.h"
#include "battle/testing/battle_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/effects/effects_kit.h"
#include "engine/physics/collider2d.h"
#include "engine/pool/object_pool.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/shell/singleton.h"
#include "skills/active_skill_show.h"
#include "skills/base_skill.h"
#include "skills/magic_bullet.h"
#include "skills/skill_range.h"
#include "skills/skill_templates.h"

namespace ashvale {
namespace {
using C = CharacterStateCode;

class SkillShowTest : public testing::BattleFixture {
  protected:
    // Install runs before Register, so the skill builders are in place when the templates are
    // registered. The hero is placed last, when its template and the stage exist.
    void SetUp() override {
        BattleFixture::SetUp();
        PublishDefaultTables();
        SkillTemplates::Install();
        BattleTemplates::Register();
        BuildStage();
        hero = Place(BattleTemplates::HeroPath(), {-0.6f, 0.1f, 0})->GetComponent<Hero>();
    }
    // Every monster starts at the hero's height. The hero stands at x -0.6, so a monster at -0.35
    // is 0.25 to its right.
    Monster* PlaceMonster(const std::string& key, float x) {
        auto* m = Place(BattleTemplates::MonsterPath(key), {x, 0.1f, 0})->GetComponent<Monster>();
        return m;
    }
    // Null when the character has no child of that name, or when the child lacks a T.
    template <typename T>
    T* SkillOf(Character* c, const std::string& name) {
        engine::Transform* t = c->transform()->Find(name);
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    static CharacterSprite* View(Character* c) { return c->GetComponent<CharacterSprite>(); }
    // Counts through the same call a strike uses, so the dead and the hero's or monster's own side
    // are left out and the result never passes kBufferSize.
    static int LiveTargets(SkillRange* r) {
        int n = 0;
        r->DoForEachLivingTarget([&](CharacterSprite&) { ++n; });
        return n;
    }
    // A shot in the air: a live copy, not back in the bullets' pool (nor destroyed).
    static bool Flying(const engine::Ref<MagicBullet>& b) {
        return b && b->gameObject()->activeInHierarchy();
    }
    // The search leaves out inactive objects: the hidden bullet templates under the hero are not
    // counted, which is why one shot gives a size of 1.
    std::vector<MagicBullet*> Bullets() {
        std::vector<MagicBullet*> out;
        for (MagicBullet* b : engine::FindObjectsOfType<MagicBullet>()) out.push_back(b);
        return out;
    }

    // Not owned here. It dangles once a test destroys the hero's object.
    Hero* hero = nullptr;
};

TEST_F(SkillShowTest, RangesFindOnlyLivingCharactersOfTheOtherSide) {
    // Both slimes share one spot, so the hero's range must report two separate characters there.
    Monster* near1 = PlaceMonster("Slime", -0.35f);
    Monster* near2 = PlaceMonster("Slime", -0.35f);
    Frames(40);  // everyone lands
    auto* mee1 = SkillOf<ActiveSkillShow>(hero, "Melee Attack Asl");
    ASSERT_NE(mee1, nullptr);
    SkillRange* heroRange = mee1->TriggerRange();
    ASSERT_NE(heroRange, nullptr);
    EXPECT_EQ(heroRange->TargetType(), SkillRange::Target::Monster);
    EXPECT_EQ(LiveTargets(heroRange), 2);
    // No frame runs between the death and the next count: the range asks IsDead at each query, so
    // the target drops out at once.
    near2->SetHp(0);
    EXPECT_EQ(LiveTargets(heroRange), 1);
    auto* monsterShow = SkillOf<ActiveSkillShow>(near1, "Attack Asl");
    ASSERT_NE(monsterShow, nullptr);
    EXPECT_EQ(monsterShow->TriggerRange()->TargetType(), SkillRange::Target::Hero);
    EXPECT_EQ(LiveTargets(monsterShow->TriggerRange()), 1);  // the hero, never the other monster
    EXPECT_EQ(heroRange->gameObject()->layer, SkillRange::RangeLayer());
}

// CanUse needs three things together: the auto flag, a living target in range and no cool-down
// left. Each false check below lacks just one of them.
TEST_F(SkillShowTest, ASkillIsUsableOnlyWhenReadyAndATargetStandsInRange) {
    auto* show = SkillOf<ActiveSkillShow>(hero, "Melee Attack Asl");
    Frames(40);
    hero->model().isAutoSkillMee1 = true;
    EXPECT_FALSE(show->CanUse());  // nobody in range
    // With the flag off the skill is not usable, so it is still ready when the frames below have
    // passed.
    hero->model().isAutoSkillMee1 = false;
    // In front of the hero where it walked to.
    engine::Vector3 at = hero->transform()->localPosition();
    Place(BattleTemplates::MonsterPath("Slime"), {at.x + 0.2f, at.y, 0});
    Frames(2);
    hero->model().isAutoSkillMee1 = true;
    EXPECT_TRUE(show->CanUse());
    show->Logic()->CoolDownRemained = 1;
    EXPECT_FALSE(show->CanUse());
    hero->model().isAutoSkillMee1 = false;
    // The cool-down is over and the slime still stands there, which leaves the flag as the only
    // thing missing.
    show->Logic()->CoolDownRemained = 0;
    EXPECT_FALSE(show->CanUse());
}

TEST_F(SkillShowTest, MeleeHitEventStrikesEveryLivingTargetAndAKillIsKnockedUp) {
    Monster* a = PlaceMonster("Slime", -0.35f);
    Monster* b = PlaceMonster("Slime", -0.35f);
    Frames(40);
    for (Monster* m : {a, b}) {
        m->avd = -1000;  // never missed
        // One hit point, so a strike that does any damage kills.
        m->SetHp(1);
    }
    auto* show = SkillOf<MeleeAttackASS>(hero, "Melee Attack Asl");
    // With no chance of an ordinary knock-back, a knock-back seen below can come only from the
    // kill.
    show->Logic()->knockBackProbability = 0;
    show->OnSkillEvent("Miss me");  // only "Hit" strikes
    EXPECT_EQ(a->Hp(), 1);
    show->OnSkillEvent("Hit");
    EXPECT_TRUE(a->IsDead());
    EXPECT_TRUE(b->IsDead());
    Frames(1);
    for (Monster* m : {a, b}) {
        auto* knock = dynamic_cast<KnockBackState*>(View(m)->StateMachine().GetState(C::KnockBack));
        if (!knock) continue;  // the death may already rule the machine
        // The sign of x depends on the side the push goes to, so only its size is compared. 30 and
        // 50 differ from the {12, 10} the templates give this skill: a kill uses a force of its
        // own.
        EXPECT_FLOAT_EQ(std::fabs(knock->Force.x), 30);
        EXPECT_FLOAT_EQ(knock->Force.y, 50);
    }
}

TEST_F(SkillShowTest, AMissShowsItsTextAndTellsTheTarget) {
    Monster* m = PlaceMonster("Slime", -0.35f);
    Frames(40);
    m->avd = 100000;  // a rate of 10
    std::vector<std::string> missed;
    listeners +=
        ActiveSkillShow::OnMiss.Connect([&](const std::string& n) { missed.push_back(n); });
    auto* show = SkillOf<MeleeAttackASS>(hero, "Melee Attack Asl");
    // Chance decides each try, so a single one would prove little. Twenty are made, and one miss
    // among them is enough.
    for (int i = 0; i < 20; ++i) show->TryHit(*View(m), 1);
    ASSERT_FALSE(missed.empty());
    EXPECT_EQ(missed.front(), m->gameObject()->name);
}

TEST_F(SkillShowTest, ABulletFliesHitsTheFirstLivingTargetAndExplodes) {
    hero->MasterSkill("ball1");
    Monster* m = PlaceMonster("Slime", 0.5f);
    Frames(40);
    m->avd = -1000;
    const std::int32_t before = m->Hp();
    auto* show = SkillOf<MagicBulletASS>(hero, "Magic Bullet Asl");
    ASSERT_NE(show, nullptr);
    // The template is an inactive object under the skill. Firing must leave it alone and send out
    // a copy.
    ASSERT_TRUE(show->bulletTemplate);
    EXPECT_FALSE(show->bulletTemplate->gameObject()->activeSelf());
    View(hero)->SetDirection(1);
    // Use is called directly, so neither the auto flag nor a target within the trigger range
    // matters here.
    show->Use();
    Frames(1);
    auto bullets = Bullets();
    ASSERT_EQ(bullets.size(), 1u);
    engine::Ref<MagicBullet> bullet = bullets.front();
    // Without a parent the shot does not move with the hero. Its blast range then finds no
    // character above it and takes its side from the bullet's layer.
    EXPECT_EQ(bullet->transform()->parent(), nullptr);
    const float x0 = bullet->transform()->position().x;
    Frames(5);
    EXPECT_GT(bullet->transform()->position().x, x0);  // it flies right
    // Set from inside the damage callback: it proves that the bullet still exists at the moment
    // the monster loses hit points, not only before or after.
    bool explodedAlive = false;
    listeners += m->OnHpUpdate.Connect(m, [&](Character*, std::int32_t) {
        if (bullet) explodedAlive = true;
    });
    // The limit of 200 frames turns a bullet that never lands into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 200 && Flying(bullet); ++i) Frames(1);
    EXPECT_LT(m->Hp(), before);
    EXPECT_TRUE(explodedAlive);
    EXPECT_FALSE(Flying(bullet));  // without a sound it is back in its pool at once
}

TEST_F(SkillShowTest, ABulletExplodesWithItsLookAndSoundAndGoesWhenTheSoundEnds) {
    // The shared effects kit as the battlefield builds it, with the art's bullet looks.
    auto* fx = engine::GameObject::Create(MagicBullet::kEffectsName);
    auto* kit = fx->AddComponent<engine::EffectsKit>();
    BattleTemplates::DefineBattleLooks(*kit);
    fx->AddComponent<SingletonObject>();
    ASSERT_TRUE(kit->Has(BattleTemplates::kBulletHitLook));
    ASSERT_TRUE(kit->Has(BattleTemplates::kBulletExplosionLook));

    hero->MasterSkill("ball1");
    Monster* m = PlaceMonster("Slime", 0.5f);
    Frames(40);
    m->avd = -1000;
    m->maxHp = 1000;
    // A known starting value, so any damage shows as less than 1000.
    m->SetHp(1000);
    auto* show = SkillOf<MagicBulletASS>(hero, "Magic Bullet Asl");
    ASSERT_NE(show->GetComponent<engine::AudioSource>(), nullptr);  // the cast's own sound
    auto* blast = show->bulletTemplate->GetComponent<engine::AudioSource>();
    ASSERT_NE(blast, nullptr);
    EXPECT_NE(blast->clip, nullptr);  // the art's explosion sound
    // Half a second of silence replaces the art's clip, so the timing below does not depend on the
    // asset. It is set on the template before the shot, because the shot is a copy of it.
    blast->clip = engine::AudioClip::Silent("blast", 0.5);
    View(hero)->SetDirection(1);
    show->Use();
    Frames(1);
    engine::Ref<MagicBullet> bullet = Bullets().front();
    // Stops at the explosion, while the sound is still playing. The test of the reference itself
    // comes first, since the bullet could be gone.
    for (int i = 0; i < 200 && bullet && !bullet->HasExploded(); ++i) Frames(1);
    ASSERT_TRUE(bullet);
    ASSERT_TRUE(bullet->HasExploded());
    EXPECT_LT(m->Hp(), 1000);
    // Stopped and hidden while its sound plays, and the hit's look is shown at the monster.
    EXPECT_FALSE(bullet->GetComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_FALSE(bullet->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_TRUE(bullet->GetComponent<engine::AudioSource>()->isPlaying());
    engine::ObjectPool* looks = kit->PoolOf(BattleTemplates::kBulletHitLook);
    ASSERT_NE(looks, nullptr);
    // All copies minus the resting ones gives those on show, which must be exactly one.
    EXPECT_EQ(looks->CountAll() - looks->CountInactive(), 1);
    // After 0.3 s the 0.5 s sound still plays and the bullet stays active; after 0.6 s in all it
    // has ended and the bullet is gone.
    RunSeconds(0.3);
    EXPECT_TRUE(Flying(bullet));
    RunSeconds(0.3);
    EXPECT_FALSE(Flying(bullet));

    // The next shot is the same copy, out of the pool and whole again.
    show->Logic()->CoolDownRemained = 0;
    show->Use();
    Frames(1);
    // The old reference is live again, which can be so only if the pool handed out the same object
    // rather than a new one.
    ASSERT_TRUE(Flying(bullet));
    EXPECT_FALSE(bullet->HasExploded());
    EXPECT_TRUE(bullet->GetComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_TRUE(bullet->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_EQ(Bullets().size(), 1u);
}

TEST_F(SkillShowTest, ACrowdBeyondTheBufferIsCutAndLoggedOnce) {
    hero->model().isAutoSkillMee1 = false;  // the hero only looks
    std::vector<Monster*> crowd;
    const int buffer = static_cast<int>(SkillRange::kBufferSize);
    // 32 + 6 = 38 slimes on one spot, six more than a query can hold.
    for (int i = 0; i < buffer + 6; ++i) crowd.push_back(PlaceMonster("Slime", -0.45f));
    // One frame lets the monsters' skills start, which is when they take their row's values; the
    // huge cool-down is set after that.
    Frames(1);
    // The crowd only stands there: no bite knocks the hero out of its place.
    for (Monster* m : crowd) SkillOf<BaseSkill>(m, "Attack Asl")->CoolDownRemained = 1e9f;
    Frames(40);
    SkillRange* range = SkillOf<ActiveSkillShow>(hero, "Melee Attack Asl")->TriggerRange();
    // Spells out the buffer size as the warning prints it, so a change of kBufferSize needs a
    // change here.
    const std::string cut = "more than 32 colliders";
    EXPECT_EQ(LiveTargets(range), buffer);
    // The second query is cut as well, yet the log must still hold one warning. The flag behind
    // this is shared by all ranges, so the count needs it to be false when the test begins.
    EXPECT_EQ(LiveTargets(range), buffer);
    EXPECT_EQ(CountWarningsContaining(cut), 1);
}

TEST_F(SkillShowTest, ABulletOutlivingItsShooterVanishesWithoutHitting) {
    Monster* m = PlaceMonster("Slime", 0.7f);
    Frames(40);
    const std::int32_t before = m->Hp();
    auto* show = SkillOf<MagicBulletASS>(hero, "Magic Bullet Asl");
    View(hero)->SetDirection(1);
    show->Use();
    Frames(1);
    engine::Ref<MagicBullet> bullet = Bullets().front();
    engine::Destroy(hero->gameObject());  // the shooter dies with its hero
    Frames(2);
    // The reference itself is empty, so the bullet was destroyed. One resting in a pool would
    // still be there, only inactive.
    EXPECT_FALSE(bullet);
    // Sixty more frames give a late hit the time to show.
    Frames(60);
    EXPECT_EQ(m->Hp(), before);
}

TEST_F(SkillShowTest, ABulletFlyingRightLivesUntilTenUnitsPastTheRightEdge) {
    Frames(40);
    auto* show = SkillOf<MagicBulletASS>(hero, "Magic Bullet Asl");
    View(hero)->SetDirection(1);
    show->Use();
    Frames(1);
    engine::Ref<MagicBullet> bullet = Bullets().front();
    engine::Camera* cam = engine::Camera::main();
    // Viewport {1, 1} is the top right corner, so its x is the right edge of the view.
    const float right = cam->ViewportToWorldPoint({1, 1, 0}).x;
    // With the edge at 3, for example, the bullet lives at 12 and is gone at 13.5. Two frames
    // after each move let the bullet notice its new place.
    bullet->transform()->SetPosition({right + 9, 0, 0});
    Frames(2);
    ASSERT_TRUE(Flying(bullet));
    bullet->transform()->SetPosition({right + 10.5f, 0, 0});
    Frames(2);
    EXPECT_FALSE(Flying(bullet));
}

TEST_F(SkillShowTest, AStageTeardownClearsFlyingBullets) {
    Frames(40);
    auto* show = SkillOf<MagicBulletASS>(hero, "Magic Bullet Asl");
    show->Use();
    Frames(1);
    engine::Ref<MagicBullet> bullet = Bullets().front();
    StageEvents::OnStageDestroy();
    // No monster is placed and the bullet has barely left the hero, so only the teardown can have
    // ended its flight.
    Frames(1);
    EXPECT_FALSE(Flying(bullet));
}

}  // namespace
}  // namespace ashvale
