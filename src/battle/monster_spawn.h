#pragma once
// The scene component of one slot of a stage's enemy group: places `count` copies of one
// monster template at random places along the top of the battlefield, under the stage root.
// The copies come from the template's pool (engine::Pools): a monster whose death has played
// out, or whose stage ends, goes back to it and is the next spawn's copy.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"

namespace ashvale {

class Monster;

class MonsterSpawn : public engine::Component {
  public:
    // The monster template: a 2D collider and a Monster on its root.
    engine::Ref<engine::GameObject> monsterTemplate;
    std::int32_t count = 0;
    float appearTime = 0;  // seconds after the group starts
    bool isBuff = false;   // the stage applies the boss buff to these monsters
    engine::Event<Monster*> onEnemySpawn;

    // The name of the object the copies go under (the configuration's rootOfStageObjects when
    // the tables are published).
    static std::string StageRootName();

    // Places the copies and returns their monsters (empty for a count of 0 or less), in a list
    // of the slot's own that the next call refills. A slot without a template, or a template
    // without a Monster, is a fault of the stage data: it throws naming the slot, never a copy
    // without its model.
    const std::vector<Monster*>& Spawn();

  private:
    std::vector<Monster*> spawned_;
    engine::Ref<engine::Transform> root_;
    engine::Ref<engine::GameObject> extentOf_;  // the template extent_ was measured on
    float extent_ = 0;
};

}  // namespace ashvale
