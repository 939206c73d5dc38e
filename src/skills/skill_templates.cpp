/*
 * Builds the skill objects that hang under the hero and the monsters, and hands the two builders
 * to BattleTemplates. Install sets the collision rules of the bullet layers and stores the
 * builders as plain function pointers. Each builder puts a skill together from the same steps: the
 * logic with its show, the trigger range that says when a target is near enough and, for shooters,
 * a hidden bullet with a blast range of its own. The layer given to a bullet decides both what it
 * can hit and which side its blast looks for.
 */
#include "skills/skill_templates.h"

#include <string>

#include "battle/battle_templates.h"
#include "battle/hero.h"
#include "data/records.h"
#include "engine/animation/rig.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/shell/game_layers.h"
#include "foundation/shell/sound_paths.h"
#include "skills/active_skill_show.h"
#include "skills/base_skill.h"
#include "skills/magic_bullet.h"
#include "skills/skill_range.h"

namespace ashvale {
namespace {
using engine::GameObject;
using engine::Vector2;

// Looks at direct children only and takes the first match, so a skill object the hero already has
// is reused and not doubled.
engine::GameObject* ChildNamed(GameObject& parent, const char* name) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        if (parent.ChildAt(i)->name == name) return parent.ChildAt(i);
    return GameObject::Create(name, parent.transform());
}

// A box in front of the character: from its centre to `reach` beyond its half width.
void AddTriggerRange(GameObject& skill, const engine::Rig& rig, float reach) {
    auto* range = GameObject::Create(ActiveSkillShow::kTriggerRangeName, skill.transform());
    auto* box = range->AddComponent<engine::BoxCollider2D>();
    // With a width of 0.4 and a reach of 0.3 the length is 0.2 + 0.3 = 0.5. The offset of half
    // that, 0.25, makes the box run from 0 to 0.5 in x; in y it runs from 0 to the full height.
    const float length = rig.size.x / 2 + reach;
    box->SetSize({length, rig.size.y});
    box->SetOffset({length / 2, rig.size.y / 2});
    box->SetIsTrigger(true);
    // SkillRange takes the collider on its own object once, when it binds, so the box has to be
    // there by then.
    range->AddComponent<SkillRange>();
}

// The projectile template under a shooter's skill object, at the art's muzzle.
void AddBullet(GameObject& skill, const engine::Rig& rig, const std::string& sprite, int layer) {
    auto* bullet = GameObject::Create(MagicBulletASS::kBulletName, skill.transform());
    // A shot in the air has no character above it, so SkillRange reads the side from this layer: a
    // player's bullet looks for monsters, an enemy's for heroes.
    bullet->layer = layer;
    // Without a "Muzzle" anchor the shot leaves from half the width and half the height: a rig of
    // 0.4 by 0.6 gives {0.2, 0.3}.
    const Vector2 muzzle = rig.anchors.count("Muzzle") ? rig.anchors.at("Muzzle")
                                                       : Vector2{rig.size.x / 2, rig.size.y / 2};
    bullet->transform()->SetLocalPosition({muzzle.x, muzzle.y, 0});
    auto* sr = bullet->AddComponent<engine::SpriteRenderer>();
    sr->SetSprite(sprite);
    if (sr->sprite) sr->sprite->pixelsPerUnit = BattleTemplates::kPixelsPerUnit;
    sr->sortingOrder = BattleTemplates::kEffectOrder;
    auto* body = bullet->AddComponent<engine::Rigidbody2D>();
    // A kinematic body is not moved by forces or contacts, so only code steers the flight.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetGravityScale(0);
    auto* circle = bullet->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(SkillTemplates::kBulletRadius);
    circle->SetIsTrigger(true);
    // The blast's sound: the bullet stays (hidden, still) until it has played out.
    bullet->AddComponent<engine::AudioSource>()->SetClip(SoundPaths::kExplosion);
    bullet->AddComponent<MagicBullet>();
    // The blast: everything living within a small box around the bullet.
    auto* blast = GameObject::Create("Range", bullet->transform());
    auto* box = blast->AddComponent<engine::BoxCollider2D>();
    // Four radii wide and centred on the bullet: a radius of 0.1 would give 0.4, or 0.2 to each
    // side. The height is the shooter's, not the target's.
    box->SetSize({SkillTemplates::kBulletRadius * 4, rig.size.y});
    box->SetIsTrigger(true);
    blast->AddComponent<SkillRange>();
    // The template stays hidden; each shot is an active copy.
    bullet->SetActive(false);
}

// The sound a use of the skill plays.
void AddSkillSound(GameObject& skill, const char* key) {
    skill.AddComponent<engine::AudioSource>()->SetClip(SoundPaths::HeroSkill(key));
}

// Logic and Show sit on the same object, and the logic has its numbers before the show is added.
template <typename Logic, typename Show>
Logic* AddSkill(GameObject& skill, float coolDown, float knockBackProbability, Vector2 force) {
    auto* logic = skill.AddComponent<Logic>();
    logic->coolDown = coolDown;
    logic->knockBackProbability = knockBackProbability;
    logic->knockBackForce = force;
    skill.AddComponent<Show>();
    return logic;
}
}  // namespace

void SkillTemplates::SetUpBulletLayers() {
    const int player = GameLayers::Player(), enemy = GameLayers::Enemy();
    const int playerBullet = GameLayers::PlayerBullet(), enemyBullet = GameLayers::EnemyBullet();
    for (int i = 0; i < 32; ++i) {
        // The third argument is true for every layer but the target's. If the enemies were on
        // layer 9, the player's bullets would ignore 0 to 8 and 10 to 31, the ranges' layer and
        // other bullets included.
        engine::Physics2D::IgnoreLayerCollision(playerBullet, i, i != enemy);
        engine::Physics2D::IgnoreLayerCollision(enemyBullet, i, i != player);
    }
    engine::Physics2D::IgnoreLayerCollision(playerBullet, enemy, false);
    engine::Physics2D::IgnoreLayerCollision(enemyBullet, player, false);
}

// Has to run before a hero or monster is built, since the builders are reached only through these
// two pointers.
void SkillTemplates::Install() {
    SetUpBulletLayers();
    BattleTemplates::heroSkillBuilder = &BuildHeroSkills;
    BattleTemplates::monsterSkillBuilder = &BuildMonsterSkill;
}

void SkillTemplates::BuildHeroSkills(GameObject& hero, const engine::Rig& rig) {
    const int layer = GameLayers::PlayerBullet();
    // Scene data: the cool-downs the skill bar states, and modest knock-backs.
    GameObject* mee1 = ChildNamed(hero, "Melee Attack Asl");
    AddSkill<HeroMeleeAttackAsl, MeleeAttackASS>(*mee1, 1.5f, 0.25f, {12, 10});
    AddTriggerRange(*mee1, rig, kMeleeReach);
    AddSkillSound(*mee1, "mee1");
    GameObject* mee2 = ChildNamed(hero, "Melee Attack Asl 2");
    AddSkill<HeroMeleeAttackAsl2, MeleeAttackASS>(*mee2, 4, 1, {30, 25});
    AddTriggerRange(*mee2, rig, kMeleeReach);
    AddSkillSound(*mee2, "mee2");
    GameObject* ball1 = ChildNamed(hero, "Magic Bullet Asl");
    AddSkill<HeroMagicBulletAsl, MagicBulletASS>(*ball1, 2.5f, 0.2f, {10, 8});
    // This range only tells when to shoot. What the shot strikes is found by the bullet's own
    // "Range" child.
    AddTriggerRange(*ball1, rig, kBulletReach);
    AddBullet(*ball1, rig, "Bullets/HeroBall1", layer);
    AddSkillSound(*ball1, "ball1");
    GameObject* ball2 = ChildNamed(hero, "Magic Bullet Asl 2");
    AddSkill<HeroMagicBulletAsl2, MagicBulletASS>(*ball2, 4.5f, 0.2f, {10, 8});
    AddTriggerRange(*ball2, rig, kBulletReach);
    AddBullet(*ball2, rig, "Bullets/HeroBall2", layer);
    AddSkillSound(*ball2, "ball2");
}

void SkillTemplates::BuildMonsterSkill(GameObject& root, const engine::Rig& rig,
                                       const MonsterData& /*row*/) {
    // A rig without a "skill" entry fights hand to hand, and so does one with any value other than
    // exactly "Bullet".
    const auto kind = rig.info.count("skill") ? rig.info.at("skill") : std::string("Melee");
    // The name is the same for both kinds, so a monster's skill can be found without knowing how
    // it attacks.
    auto* skill = GameObject::Create("Attack Asl", root.transform());
    // The monster's row gives the cool-down, stun and knock-back force when the skill starts.
    if (kind == "Bullet") {
        AddSkill<MonsterMagicBulletAsl, MagicBulletASS>(*skill, 2, 0.3f, {0, 0});
        AddTriggerRange(*skill, rig, kBulletReach);
        const std::string sprite =
            rig.info.count("bullet") ? rig.info.at("bullet") : "Bullets/Spore";
        AddBullet(*skill, rig, sprite, GameLayers::EnemyBullet());
    } else {
        AddSkill<MonsterMeleeAttackAsl, MeleeAttackASS>(*skill, 2, 0.3f, {0, 0});
        AddTriggerRange(*skill, rig, kMeleeReach);
    }
}

}  // namespace ashvale
