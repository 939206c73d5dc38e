#pragma once
// The skill objects of the battle templates: the hero's four skills (two melee strikes, two
// magic bullets) and each monster's one skill, chosen by its art's "skill" fact ("Melee" or
// "Bullet", the bullet's picture in "bullet"). Install fills the battle templates' skill
// registrations; start-up (and every test that builds templates) calls it before the templates
// are registered.
#include "engine/core/vector.h"

namespace ashvale::engine {
class GameObject;
struct Rig;
}  // namespace ashvale::engine

namespace ashvale {

class MonsterData;

class SkillTemplates {
  public:
    // Reach of the trigger ranges in the character's own units, beyond its body's half width.
    static constexpr float kMeleeReach = 0.22f;
    static constexpr float kBulletReach = 0.75f;
    static constexpr float kBulletRadius = 0.06f;

    static void Install();
    static void BuildHeroSkills(engine::GameObject& hero, const engine::Rig& rig);
    static void BuildMonsterSkill(engine::GameObject& root, const engine::Rig& rig,
                                  const MonsterData& row);
    // Bullets meet only characters of the other side.
    static void SetUpBulletLayers();
};

}  // namespace ashvale
