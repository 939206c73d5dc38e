// A headless fight on a flat stage: the hero and three monsters of the game's own tables and
// art fall, land, turn toward each other, walk and stop at their skills' ranges; a hit dealt
// by the test knocks one back and stuns it; a killing blow plays out its death; the events come
// in order. The skills are stand-ins of the test (the real ones come with the skills); they
// reach, wait for their cool-downs and play their clips, and deal nothing. A frame of the
// fight is drawn as the contact sheet "battle_fight.png".
#include <gtest/gtest.h>

#include <cmath>
#include <typeinfo>

#include "battle/battle_templates.h"
#include "battle/bubble_text.h"
#include "battle/character_sprite.h"
#include "battle/coin_sprite.h"
#include "battle/hero.h"
#include "battle/monster.h"
#include "battle/monster_spawn.h"
#include "battle/skill_show.h"
#include "battle/testing/battle_fixture.h"
#include "engine/animation/rig.h"
#include "engine/effects/effects_kit.h"
#include "engine/render/sdl_renderer.h"
#include "engine/testing/sheets.h"
#include "engine/time.h"
#include "engine/ui/ui_system.h"
#include "foundation/shell/singleton.h"

namespace ashvale {
namespace {
using C = CharacterStateCode;

// A stand-in skill: usable when ready and an enemy view stands within `range` (world units,
// centre to centre); a shooter's range also holds its owner still.
class TestSkill : public engine::Component, public ISkillShow, public ITriggerRange {
  public:
    float range = 0.8f;
    float coolDown = 1.2f;
    bool shooter = false;
    std::string animation = "Attack";
    int uses = 0;
    std::vector<std::string>* log = nullptr;

    bool HasLivingTarget() override {
        auto* self = Owner();
        if (!self) return false;
        for (CharacterSprite* other : CharacterSprite::All())
            if (typeid(*other) != typeid(*self) && !other->IsDead() &&
                std::fabs(other->transform()->position().x - self->transform()->position().x) <=
                    range)
                return true;
        return false;
    }
    bool CanUse() override { return remaining_ <= 0 && HasLivingTarget(); }
    void Use() override {
        remaining_ = coolDown;
        ++uses;
    }
    std::string Animation() const override { return animation; }
    void OnSkillEvent(const std::string& name) override {
        if (log) log->push_back("event " + gameObject()->name + " " + name);
    }
    ITriggerRange* StandRange() override { return shooter ? this : nullptr; }
    const std::string& SkillObjectName() const override { return gameObject()->name; }

  protected:
    void Update() override { remaining_ -= static_cast<float>(engine::Time::deltaTime); }

  private:
    CharacterSprite* Owner() const { return GetComponentInParent<CharacterSprite>(); }
    float remaining_ = 0;
};

class BattleFight : public testing::BattleFixture {
  protected:
    void SetUp() override {
        BattleFixture::SetUp();
        PublishDefaultTables();
        BattleTemplates::monsterSkillBuilder = [](engine::GameObject& root, const engine::Rig& rig,
                                                  const MonsterData&) {
            auto* skill = engine::GameObject::Create("Monster Attack", root.transform())
                              ->AddComponent<TestSkill>();
            skill->shooter = rig.info.count("skill") && rig.info.at("skill") == "Bullet";
            skill->range = skill->shooter ? 1.6f : 0.75f;
        };
        BattleTemplates::heroSkillBuilder = [](engine::GameObject& root, const engine::Rig&) {
            auto* skill =
                root.transform()->Find("Melee Attack Asl")->gameObject()->AddComponent<TestSkill>();
            skill->animation = "MeleeAttack1";
            skill->range = 0.8f;
            skill->coolDown = 1.5f;
        };
        BattleTemplates::Register();
        BuildStage("Stages/Forest");
        auto* fx = engine::GameObject::Create(SingletonObject::kVisualEffectsName);
        fx->AddComponent<SingletonObject>();
        BattleTemplates::DefineBattleLooks(*fx->AddComponent<engine::EffectsKit>());
        texts = engine::Instantiate(engine::Resources::Load(BattleTemplates::kBubbleTextPath))
                    ->GetComponent<BubbleTextManager>();
        texts->transform()->SetLocalScale({kStageScale, kStageScale, 1});

        listeners += Monster::OnMonsterCreated.Connect([this](Monster* m) {
            live.push_back(m);
            log.push_back("created " + m->Key());
        });
        listeners += Monster::OnMonsterRemoved.Connect([this](Monster* m) {
            std::erase(live, m);
            log.push_back("removed " + m->Key());
        });
        listeners += AttackState::OnSkillUsed.Connect([this](const std::string& name) {
            if (std::find(log.begin(), log.end(), "skill " + name) == log.end())
                log.push_back("skill " + name);
        });
        listeners += Character::OnDieString.Connect(
            [this](const std::string& n) { log.push_back("died " + n); });

        hero = Place(BattleTemplates::HeroPath(), {-0.62f, 0.1f, 0})->GetComponent<Hero>();
        for (const char* key : {"Slime", "Wolf", "Mushroom"}) {
            auto* slot = engine::GameObject::Create(std::string(key) + " Slot")
                             ->AddComponent<MonsterSpawn>();
            slot->monsterTemplate = engine::Resources::Load(BattleTemplates::MonsterPath(key));
            slot->count = 1;
            Monster* m = slot->Spawn().front();
            monsters[key] = m;
            listeners += m->OnHpUpdate.Connect(m, [this, key](Character*, std::int32_t) {
                log.push_back(std::string("hp ") + key);
            });
            listeners += m->OnDie.Connect(
                m, [this, key](Character*) { log.push_back(std::string("die ") + key); });
        }
    }
    CharacterSprite* ViewOf(Character* c) { return c->GetComponent<CharacterSprite>(); }
    static std::string StateNames(CharacterSprite* v) {
        std::string out;
        for (int i = 0; i < static_cast<int>(C::Count); ++i)
            if (v->StateMachine().IsStateActive(static_cast<C>(i)))
                out += std::string(CharacterStateName(static_cast<C>(i))) + " ";
        return out;
    }
    float X(Character* c) { return c->transform()->position().x; }

    Hero* hero = nullptr;
    std::map<std::string, Monster*> monsters;
    std::vector<Monster*> live;
    std::vector<std::string> log;
    std::map<std::string, int> lastUses;
    BubbleTextManager* texts = nullptr;
};

TEST_F(BattleFight, TheHeroAndThreeMonstersFightOnFlatGround) {
    ASSERT_EQ(live.size(), 3u);
    // Every frame an attack starts, its attacker stands within its skill's range.
    std::map<std::string, int> attacksInRange, attacksOutOfRange;
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        for (auto& [key, m] : monsters) {
            auto* skill = m->GetComponentInChildren<TestSkill>();
            if (ViewOf(m)->StateMachine().IsStateActive(C::Attack) &&
                skill->uses != lastUses[key]) {
                (std::fabs(X(m) - X(hero)) <= skill->range ? attacksInRange
                                                           : attacksOutOfRange)[key]++;
                lastUses[key] = skill->uses;
            }
        }
    }
    // Everyone fell and landed on the ground, facing the other side.
    auto* heroView = ViewOf(hero);
    ASSERT_TRUE(heroView->IsOnGround());
    EXPECT_EQ(heroView->Direction(), +1);
    EXPECT_TRUE(hero->isInitialized);
    for (auto& [key, m] : monsters) {
        SCOPED_TRACE(key);
        auto* view = ViewOf(m);
        EXPECT_TRUE(view->IsOnGround());
        EXPECT_EQ(view->Direction(), X(m) > X(hero) ? -1 : +1);
        // They walked toward the hero and attacked from within their range.
        EXPECT_GT(attacksInRange[key], 0);
        EXPECT_EQ(attacksOutOfRange[key], 0);
        EXPECT_LE(std::fabs(X(m) - X(hero)), m->GetComponentInChildren<TestSkill>()->range + 0.3f)
            << StateNames(view) << " at " << X(m) << ", hero at " << X(hero);
        EXPECT_FALSE(view->StateMachine().IsStateActive(C::Dead));
    }
    EXPECT_GT(hero->GetComponentInChildren<TestSkill>()->uses, 0);
    // The shooter stands while the hero is in its range: no walk, no sliding.
    auto* shooter = ViewOf(monsters["Mushroom"]);
    EXPECT_FALSE(shooter->StateMachine().IsStateActive(C::Move));
    EXPECT_NEAR(shooter->RigidBody()->velocity().x, 0, 0.05f);

    // A hit: damage, a knock-back away from the hero and a stun.
    Monster* wolf = monsters["Wolf"];
    auto* wolfView = ViewOf(wolf);
    const float before = X(wolf);
    const int away = X(wolf) > X(hero) ? 1 : -1;
    wolf->SetHp(std::int64_t{wolf->Hp()} - 1);  // a first-stage wolf has only a few hit points
    wolfView->PushState(std::make_unique<KnockBackState>(30.0f * away, 20.0f));
    wolfView->PushState(std::make_unique<DizzyState>(0.8f));
    Frames(1);
    EXPECT_TRUE(wolfView->StateMachine().IsStateActive(C::KnockBack));
    EXPECT_TRUE(wolfView->StateMachine().IsStateActive(C::Dizzy));
    EXPECT_TRUE(wolf->isDizzy);
    RunSeconds(0.3);
    EXPECT_GT((X(wolf) - before) * away, 0.1f);
    RunSeconds(0.6);
    EXPECT_FALSE(wolf->isDizzy);
    EXPECT_FALSE(wolfView->StateMachine().IsStateActive(C::Dizzy));

    // A killing blow: the skills knock a killed monster up with (30 x direction, 50).
    Monster* slime = monsters["Slime"];
    engine::Ref<engine::GameObject> slimeObject = slime->gameObject();
    const std::int32_t gold = slime->gold;
    slime->SetHp(0);
    ViewOf(slime)->PushState(
        std::make_unique<KnockBackState>(30.0f * (X(slime) > X(hero) ? 1 : -1), 50.0f));
    EXPECT_EQ(live.size(), 2u);
    RunSeconds(0.3);
    std::int32_t coins = 0;
    for (auto* c : engine::FindObjectsOfType<CoinSprite>()) coins += c->value;
    EXPECT_EQ(coins, gold);
    EXPECT_FALSE(ViewOf(slime)->GetCollider()->enabled());
    RunSeconds(0.8);
    // Off the field, back in its template's pool.
    EXPECT_FALSE(slimeObject && slimeObject->activeInHierarchy());

    // The events, in order.
    auto at = [&](const std::string& e) {
        auto it = std::find(log.begin(), log.end(), e);
        EXPECT_NE(it, log.end()) << e;
        return it - log.begin();
    };
    EXPECT_LT(at("created Mushroom"), at("skill Monster Attack"));
    EXPECT_LT(at("created Mushroom"), at("skill Melee Attack Asl"));
    EXPECT_LT(at("skill Monster Attack"), at("hp Wolf"));
    EXPECT_LT(at("hp Wolf"), at("hp Slime"));
    EXPECT_LT(at("hp Slime"), at("die Slime"));
    // The death's listeners (the view's among them, which takes it off the live list) run
    // before the name of the dead goes to the statistics.
    EXPECT_LT(at("die Slime"), at("removed Slime"));
    EXPECT_LT(at("removed Slime"), at("died Slime"));
    EXPECT_EQ(std::count(log.begin(), log.end(), "removed Slime"), 1);
}

TEST_F(BattleFight, AScreenshotOfTheFight) {
    RunSeconds(3.2);
    // A buffed slime (four coins, each half as big again) is killed; a second later the
    // mushroom takes a critical hit and the wolf an ordinary one, while the coins lie on the
    // grass or show their gold.
    Monster* slime = monsters["Slime"];
    slime->ApplyBossBuff();
    slime->SetHp(0);
    ViewOf(slime)->PushState(std::make_unique<KnockBackState>(-30.0f, 50.0f));
    RunSeconds(1.2);
    Monster* mushroom = monsters["Mushroom"];
    mushroom->isOnCriticalDamage = true;
    mushroom->SetHp(std::int64_t{mushroom->Hp()} - 23);
    mushroom->isOnCriticalDamage = false;
    Frames(3);
    monsters["Wolf"]->SetHp(std::int64_t{monsters["Wolf"]->Hp()} - 9);
    RunSeconds(0.25);

    engine::SdlRenderer renderer(1080, 1920);
    engine::Graphics::SetRenderer(&renderer);
    Frames(1);
    engine::Graphics::SetRenderer(nullptr);
    ASSERT_TRUE(engine::testing::SaveSheet(renderer, "battle_fight.png"));
    EXPECT_GE(texts->LiveCount(), 2u);
    EXPECT_FALSE(engine::FindObjectsOfType<CoinSprite>().empty());
}

}  // namespace
}  // namespace ashvale
