#pragma once
// The battle's templates, built by code from the art's rigs and the tables and registered
// with the resources: one monster template per row of the monster table (so a new monster row
// with its rig needs no new class), the hero's scene object, the coin and the floating-text
// manager with one style template per look. Also the looks the battle plays on the shared
// effects kit and the physics layers' collision rules of the battlefield.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/event.h"

namespace ashvale::engine {
class EffectsKit;
class GameObject;
struct Rig;
}  // namespace ashvale::engine

namespace ashvale {

class MonsterData;

// A monster without its template or art: one message naming the key.
class BattleTemplateError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class BattleTemplates {
  public:
    static constexpr const char* kDefaultMonsterPath = "Prefabs/Creatures/Monsters";
    static constexpr const char* kDefaultHeroPath = "Prefabs/Creatures/Hero.prefab";
    static constexpr const char* kCoinPath = "Prefabs/Battle/Coin";
    static constexpr const char* kBubbleTextPath = "Prefabs/Battle/Bubble Text";
    // The battle's art is drawn at 1080 / 1.9 pixels per unit.
    static constexpr float kPixelsPerUnit = 568.42f;

    // Drawing orders on the battlefield (one sorting layer, over the stage's picture on its
    // own): the creatures (monsters count down from 0), coins, hit-point bars, effects and
    // texts.
    static constexpr int kCoinOrder = 40;
    static constexpr int kBarOrder = 60;
    static constexpr int kEffectOrder = 80;
    static constexpr int kTextOrder = 100;

    // Registers every battle template with the resources under the configuration's paths
    // (the monster path as a prefix: "<monsterPath>/<key>"). Published tables are needed for
    // the monsters' rows.
    static void Register();
    // Every monster row has its rig with the clips and anchors its template needs. Throws
    // BattleTemplateError naming the first key that fails; start-up runs it with the tables.
    static void CheckMonsterArt(const std::vector<MonsterData>& rows);

    static std::string MonsterPath(const std::string& key);
    static std::string HeroPath();

    // The builders (template context: call from a resources builder or a test).
    static engine::GameObject* BuildMonster(const MonsterData& row);
    static engine::GameObject* BuildHero();
    static engine::GameObject* BuildCoin();
    static engine::GameObject* BuildBubbleText();

    // The looks of the art's effects file that bullets play: a hero's first bullet its hit, the
    // others their explosion (types 0 to 3).
    static constexpr const char* kBulletHitLook = "Box";
    static constexpr const char* kBulletExplosionLook = "Explosion";
    // The looks the battle plays on the shared kit ("Slash", the bullets' two) and on the hero's
    // own kit.
    static void DefineBattleLooks(engine::EffectsKit& kit);
    static void DefineLevelUpLooks(engine::EffectsKit& kit);
    // The battlefield's collision rules: monsters pass through each other, coins only meet the
    // ground, bullets are left to their skills.
    static void SetUpLayers();

    // ---- registrations of the skills ----
    // Adds a monster's skill (logic and presentation) to its template: the root, its rig's
    // facts ("skill", "bullet") and its row.
    static engine::Slot<void(engine::GameObject&, const engine::Rig&, const MonsterData&)>
        monsterSkillBuilder;
    // Adds the hero's four skills to the four skill objects of the hero template.
    static engine::Slot<void(engine::GameObject&, const engine::Rig&)> heroSkillBuilder;
};

}  // namespace ashvale
