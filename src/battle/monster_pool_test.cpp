// Monsters come from a pool per template: a killed monster goes back once its death has played
// out and the next spawn takes the same copy. A reused copy must be indistinguishable from a
// fresh copy of the template (row values, hit points, state, skill, animator, look, body,
// colliders, events), and nothing connected in its earlier life may reach it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/bubble_text.h"
#include "battle/character_sprite.h"
#include "battle/character_state.h"
#include "battle/coin_sprite.h"
#include "battle/stage_events.h"
#include "battle/monster.h"
#include "battle/monster_spawn.h"
#include "battle/stage_manager.h"
#include "battle/base_stage.h"
#include "battle/loop_stage.h"
#include "battle/testing/battle_fixture.h"
#include "battle/testing/stage_fixture.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/pool/object_pool.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/allocation_counter.h"
#include "skills/active_skill_show.h"
#include "skills/base_skill.h"
#include "skills/skill_templates.h"

namespace ashvale {
namespace {
using C = CharacterStateCode;

// What a player or the game can tell about a monster a few frames into its life.
struct Look {
    std::int32_t hp = 0, maxHp = 0, atk = 0, gold = 0, coin = 0, dot = 0;
    bool dead = false, buffed = false, dizzy = false, removedListed = false;
    std::vector<int> states;
    float coolDownLeft = 0, coolDown = 0;
    engine::Vector2 knockBack{};
    std::string animation;
    engine::Vector3 scale{}, barScale{};
    float barMax = 0;
    engine::Color color{};
    bool colliderOn = false, inWorld = false, stunMarkShown = false, grounded = false;
    float speedY = 0;

    static Look Of(Monster& m) {
        Look l;
        l.hp = m.Hp();
        l.maxHp = m.maxHp;
        l.atk = m.atk;
        l.gold = m.gold;
        l.coin = m.coin;
        l.dot = m.dot;
        l.dead = m.IsDead();
        l.buffed = m.isBuffed;
        l.dizzy = m.isDizzy;
        auto* view = m.GetComponent<MonsterSprite>();
        for (int c = 0; c < static_cast<int>(C::Count); ++c)
            if (view->StateMachine().IsStateActive(static_cast<C>(c))) l.states.push_back(c);
        if (auto* skill = m.gameObject()->GetComponentInChildren<BaseSkill>(true)) {
            l.coolDownLeft = skill->CoolDownRemained;
            l.coolDown = skill->coolDown;
            l.knockBack = skill->knockBackForce;
        }
        l.animation = view->GetAnimator()->GetCurrentAnimatorStateInfo().name;
        l.scale = m.transform()->localScale();
        l.barScale = view->HpBarTransform()->localScale();
        l.barMax = view->hpBarMaxScale;
        l.color = view->bodyRenderer->color;
        l.colliderOn = view->GetCollider()->enabled();
        l.inWorld = view->GetCollider()->IsInWorld();
        l.stunMarkShown = m.transform()->Find(CharacterSprite::kDizzyName)->gameObject()->activeSelf();
        l.grounded = view->IsOnGround();
        l.speedY = view->RigidBody()->velocity().y;
        return l;
    }
};

void ExpectSame(const Look& reused, const Look& fresh) {
    EXPECT_EQ(reused.hp, fresh.hp);
    EXPECT_EQ(reused.maxHp, fresh.maxHp);
    EXPECT_EQ(reused.atk, fresh.atk);
    EXPECT_EQ(reused.gold, fresh.gold);
    EXPECT_EQ(reused.coin, fresh.coin);
    EXPECT_EQ(reused.dot, fresh.dot);
    EXPECT_EQ(reused.dead, fresh.dead);
    EXPECT_EQ(reused.buffed, fresh.buffed);
    EXPECT_EQ(reused.dizzy, fresh.dizzy);
    EXPECT_EQ(reused.states, fresh.states);
    EXPECT_FLOAT_EQ(reused.coolDownLeft, fresh.coolDownLeft);
    EXPECT_FLOAT_EQ(reused.coolDown, fresh.coolDown);
    EXPECT_FLOAT_EQ(reused.knockBack.x, fresh.knockBack.x);
    EXPECT_FLOAT_EQ(reused.knockBack.y, fresh.knockBack.y);
    EXPECT_EQ(reused.animation, fresh.animation);
    EXPECT_FLOAT_EQ(reused.scale.x, fresh.scale.x);
    EXPECT_FLOAT_EQ(reused.scale.y, fresh.scale.y);
    EXPECT_FLOAT_EQ(reused.barScale.x, fresh.barScale.x);
    EXPECT_FLOAT_EQ(reused.barMax, fresh.barMax);
    EXPECT_FLOAT_EQ(reused.color.r, fresh.color.r);
    EXPECT_FLOAT_EQ(reused.color.g, fresh.color.g);
    EXPECT_FLOAT_EQ(reused.color.a, fresh.color.a);
    EXPECT_EQ(reused.colliderOn, fresh.colliderOn);
    EXPECT_EQ(reused.inWorld, fresh.inWorld);
    EXPECT_EQ(reused.stunMarkShown, fresh.stunMarkShown);
    EXPECT_EQ(reused.grounded, fresh.grounded);
    EXPECT_NEAR(reused.speedY, fresh.speedY, 1e-4);
}

class MonsterPool : public testing::BattleFixture {
  protected:
    void SetUp() override {
        BattleFixture::SetUp();
        PublishDefaultTables();
        SkillTemplates::Install();
        BattleTemplates::Register();
        BuildStage("Stages/Forest");
        listeners += Monster::OnMonsterCreated.Connect([this](Monster* m) { created.push_back(m); });
        listeners += Monster::OnMonsterRemoved.Connect([this](Monster* m) { removed.push_back(m); });
    }

    MonsterSpawn* Slot(const std::string& key) {
        auto* slot = engine::GameObject::Create("Slot " + key)->AddComponent<MonsterSpawn>();
        slot->monsterTemplate = engine::Resources::Load(BattleTemplates::MonsterPath(key));
        slot->count = 1;
        return slot;
    }
    static engine::ObjectPool& PoolOf(MonsterSpawn* slot) {
        return engine::Pools::For(slot->monsterTemplate.Get());
    }
    // A monster's whole earlier life: buffed, hurt, stunned, turned, its skill used, then
    // killed; its death plays out and it goes back to its pool.
    void LiveAndDie(Monster* m) {
        auto* view = m->GetComponent<MonsterSprite>();
        m->ApplyBossBuff();
        Frames(2);
        m->SetHp(m->Hp() / 2);
        m->dot = 7;
        view->SetDirection(-1);
        view->PushState(std::make_unique<DizzyState>(5.0f));
        if (auto* skill = m->gameObject()->GetComponentInChildren<BaseSkill>(true)) skill->CoolDown();
        Frames(3);
        ASSERT_TRUE(m->isDizzy);
        m->SetHp(0);
        RunSeconds(MonsterSprite::kRemoveDelay + 0.5);
    }

    std::vector<Monster*> created, removed;
};

TEST_F(MonsterPool, AReusedMonsterStartsAsAFreshCopyWould) {
    for (const char* key : {"Wolf", "Mushroom"}) {
        SCOPED_TRACE(key);
        MonsterSpawn* slot = Slot(key);
        Monster* first = slot->Spawn().front();
        Frames(2);
        LiveAndDie(first);
        ASSERT_EQ(PoolOf(slot).CountInactive(), 1);
        EXPECT_FALSE(first->gameObject()->activeInHierarchy());

        created.clear();
        removed.clear();
        Monster* reused = slot->Spawn().front();
        ASSERT_EQ(reused, first) << "the pool's copy is the next spawn";
        EXPECT_EQ(reused->gameObject()->name, key);
        EXPECT_EQ(created, std::vector<Monster*>{reused}) << "created again, once";
        EXPECT_TRUE(removed.empty());

        // A fresh copy of the same template beside it, at the same point of its life.
        engine::GameObject* t = slot->monsterTemplate.Get();
        engine::GameObject* copy =
            engine::Instantiate(t, reused->transform()->position(), reused->transform()->parent());
        copy->name = t->name;
        Monster* fresh = copy->GetComponent<Monster>();
        // Its regeneration and damage-over-time clocks start with its life, not the template's.
        EXPECT_FLOAT_EQ(reused->LastHpRecTime, fresh->LastHpRecTime);
        EXPECT_FLOAT_EQ(reused->lastDotTime, fresh->lastDotTime);
        // (Before its first frame a fresh copy's skill has not taken its row yet.)
        Frames(1);
        // Its first frames, and after it has landed and walked.
        int at = 1;
        for (int frame : {1, 2, 3, 30, 60, 90}) {
            Frames(frame - at);
            at = frame;
            SCOPED_TRACE(frame);
            ExpectSame(Look::Of(*reused), Look::Of(*fresh));
        }
        EXPECT_TRUE(reused->GetComponent<MonsterSprite>()->IsOnGround());
        EXPECT_EQ(reused->transform()->parent(), stageRoot);
    }
}

TEST_F(MonsterPool, NothingOfAnEarlierLifeReachesTheNext) {
    MonsterSpawn* slot = Slot("Wolf");
    Monster* m = slot->Spawn().front();
    static int kills = 0;
    kills = 0;
    auto* stageStandIn = engine::GameObject::Create("Stage Stand-in")->transform();
    m->SetKillListener(stageStandIn, [](engine::Component&, Monster&) { ++kills; });
    Frames(2);
    LiveAndDie(m);
    EXPECT_EQ(kills, 1);
    ASSERT_EQ(removed, std::vector<Monster*>{m}) << "removed once, at its death";

    Monster* again = slot->Spawn().front();
    ASSERT_EQ(again, m);
    Frames(2);
    again->SetHp(0);
    RunSeconds(MonsterSprite::kRemoveDelay + 0.5);
    EXPECT_EQ(kills, 1) << "the earlier life's kill listener fired into the next life";
    EXPECT_EQ(removed, (std::vector<Monster*>{m, m})) << "one removal per life";
}


// A view standing on a monster that goes back to its pool loses that ground, as it would if the
// monster's object were destroyed: the copy's next life is elsewhere.
TEST_F(MonsterPool, StandingOnAMonsterEndsWhenItGoesBack) {
    MonsterSpawn* slot = Slot("Wolf");
    Monster* below = slot->Spawn().front();
    Monster* above = Slot("Slime")->Spawn().front();
    Frames(2);
    auto* view = above->GetComponent<MonsterSprite>();
    view->groundObject = below->gameObject();
    below->GetComponent<MonsterSprite>()->DestroySelf();
    EXPECT_FALSE(view->IsOnGround());
    EXPECT_EQ(slot->Spawn().front(), below);
    EXPECT_FALSE(view->IsOnGround());
}

// The coins a monster's kill drops come from the coin template's pool.
TEST_F(MonsterPool, CoinsGoBackToTheirPoolAndAReusedOneStartsAsAFreshOne) {
    MonsterSpawn* slot = Slot("Wolf");
    engine::GameObject* coinTemplate = engine::Resources::Load(BattleTemplates::kCoinPath);
    engine::ObjectPool& coins = engine::Pools::For(coinTemplate);
    auto shownCoins = [] {
        std::vector<CoinSprite*> out;
        for (CoinSprite* c : engine::FindObjectsOfType<CoinSprite>())
            if (c->gameObject()->activeInHierarchy()) out.push_back(c);
        return out;
    };
    const float scale = coinTemplate->transform()->localScale().x;

    // A buffed kill's coins are half as large again.
    Monster* m = slot->Spawn().front();
    m->ApplyBossBuff();
    Frames(2);
    const std::int32_t gold = m->gold;
    m->SetHp(0);
    RunSeconds(0.3);
    std::vector<CoinSprite*> first = shownCoins();
    ASSERT_FALSE(first.empty());
    for (CoinSprite* c : first) EXPECT_FLOAT_EQ(c->transform()->localScale().x, scale * 1.5f);
    RunSeconds(2.5);
    EXPECT_TRUE(shownCoins().empty());
    EXPECT_EQ(coins.CountInactive(), static_cast<int>(first.size()));

    // The next kill takes them again: plain size, still before their push, worth its gold.
    Monster* next = slot->Spawn().front();
    Frames(2);
    const std::int32_t nextGold = next->gold;
    ASSERT_LT(nextGold, gold);
    next->SetHp(0);
    RunSeconds(0.3);
    std::vector<CoinSprite*> second = shownCoins();
    ASSERT_FALSE(second.empty());
    std::int32_t sum = 0;
    for (CoinSprite* c : second) {
        EXPECT_NE(std::find(first.begin(), first.end(), c), first.end()) << "a new coin was made";
        EXPECT_FLOAT_EQ(c->transform()->localScale().x, scale);
        EXPECT_EQ(c->transform()->parent(), stageRoot);
        sum += c->value;
    }
    EXPECT_EQ(sum, nextGold);
    RunSeconds(2.5);
    EXPECT_TRUE(shownCoins().empty()) << "each reused coin is collected once more";
    EXPECT_EQ(coins.CountAll(), static_cast<int>(first.size()));

    // A stage teardown takes the flying coins back at once; their collection never runs late.
    Monster* third = slot->Spawn().front();
    Frames(2);
    third->SetHp(0);
    RunSeconds(0.3);
    ASSERT_FALSE(shownCoins().empty());
    StageEvents::OnStageDestroy.Invoke();
    EXPECT_TRUE(shownCoins().empty());
    EXPECT_FALSE(third->gameObject()->activeInHierarchy());
    const int free = coins.CountInactive();
    RunSeconds(3);
    EXPECT_EQ(coins.CountInactive(), free);
    EXPECT_TRUE(shownCoins().empty());
}

// Once warm (the pools hold the copies, the lists have grown), a monster's whole life (spawn,
// fall, walk, death, coins, their collection, back to the pool) allocates nothing.
TEST_F(MonsterPool, AWarmSpawnKillAndCoinCycleAllocatesNothing) {
    if (!engine::testing::kCountsAllocations) GTEST_SKIP() << "sanitizers own operator new";
    MonsterSpawn* slot = Slot("Wolf");
    // The floating numbers and the coins' "+N" are part of a life.
    engine::Instantiate(engine::Resources::Load(BattleTemplates::kBubbleTextPath));
    auto cycle = [&] {
        Monster* m = slot->Spawn().front();
        Frames(30);
        m->SetHp(m->Hp() / 2);
        Frames(2);
        m->SetHp(0);
        RunSeconds(3);
    };
    created.reserve(64);
    removed.reserve(64);
    for (int i = 0; i < 3; ++i) cycle();
    engine::testing::AllocationCount count;
    cycle();
    count.Stop();
    EXPECT_EQ(count.Made(), 0);
}

class MonsterPoolStages : public testing::StageFixture {
  protected:
    static engine::ObjectPool& PoolOf(const std::string& key) {
        return engine::Pools::For(engine::Resources::Load(BattleTemplates::MonsterPath(key)));
    }
    // The monsters active anywhere in the scene.
    static std::vector<Monster*> Shown() {
        std::vector<Monster*> out;
        for (Monster* m : engine::FindObjectsOfType<Monster>())
            if (m->gameObject()->activeInHierarchy()) out.push_back(m);
        return out;
    }
};

TEST_F(MonsterPoolStages, AStageChangeSendsItsMonstersBackAndTheNextStageReusesThem) {
    BuildBattle();
    LoopStage::Enter("Forest_1");
    RunSeconds(6);  // two slimes at once, the wolf at five seconds
    ASSERT_EQ(Alive().size(), 3u);
    Monster* wolf = nullptr;
    for (Monster* m : Alive())
        if (m->Key() == "Wolf") wolf = m;
    ASSERT_NE(wolf, nullptr);
    Kill(wolf);
    RunSeconds(1.5);
    EXPECT_EQ(PoolOf("Wolf").CountInactive(), 1);

    int kills = 0;
    listeners += BaseStage::OnEnemyDieAction.Connect(
        [&](const std::string&, const std::string&) { ++kills; });
    LoopStage::Enter("Forest_2");  // three wolves
    Frames(2);
    // The first stage's slimes went back to their pool: out of sight, off the stage root,
    // out of the live list.
    EXPECT_EQ(PoolOf("Slime").CountInactive(), 2);
    for (Monster* m : Shown()) EXPECT_EQ(m->Key(), "Wolf");
    EXPECT_EQ(Shown().size(), 3u);
    EXPECT_EQ(StageManager::Monsters().size(), 3u);
    // One of the wolves is the first stage's copy, in a new life; the pool grew by two.
    EXPECT_EQ(PoolOf("Wolf").CountAll(), 3);
    EXPECT_EQ(PoolOf("Wolf").CountInactive(), 0);
    bool reused = false;
    for (Monster* m : Alive()) {
        reused = reused || m == wolf;
        EXPECT_EQ(m->Hp(), m->MaxHp());
        EXPECT_EQ(m->transform()->parent(), StageManager::StageRoot.Get());
    }
    EXPECT_TRUE(reused);
    // Its kill counts once, for the stage it fights in now.
    Kill(wolf);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(BaseStage::Current->KillCount, 1);

    // Back to the first stage: its slimes come out of the pool again; no copy is made.
    LoopStage::Enter("Forest_1");
    Frames(2);
    EXPECT_EQ(PoolOf("Slime").CountAll(), 2);
    EXPECT_EQ(PoolOf("Slime").CountInactive(), 0);
    EXPECT_EQ(Shown().size(), 2u);
    EXPECT_EQ(StageManager::Monsters().size(), 2u);
}

}  // namespace
}  // namespace ashvale
