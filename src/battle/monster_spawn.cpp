#include "battle/monster_spawn.h"

#include <stdexcept>

#include "battle/battlefield_frame.h"
#include "battle/monster.h"
#include "battle/stage_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/pool/object_pool.h"
#include "engine/random/random.h"
#include "foundation/config/table_registry.h"

namespace ashvale {

std::string MonsterSpawn::StageRootName() {
    if (TableRegistry::IsPublished()) {
        const auto& name = TableRegistry::Current().GetConfig().rootOfStageObjects;
        if (!name.empty()) return name;
    }
    return "Stage Root";
}

const std::vector<Monster*>& MonsterSpawn::Spawn() {
    std::vector<Monster*>& out = spawned_;
    out.clear();
    if (count <= 0) return out;
    if (!monsterTemplate)
        throw std::logic_error("[MonsterSpawn](Spawn) slot \"" +
                               (gameObject() ? gameObject()->name : std::string()) +
                               "\" has no monster template");
    if (!monsterTemplate->GetComponent<Monster>())
        throw std::logic_error("[MonsterSpawn](Spawn) template \"" + monsterTemplate->name +
                               "\" has no Monster");
    // The template's half width, measured once (its shape does not change).
    if (!extentOf_ || extentOf_.Get() != monsterTemplate.Get()) {
        extentOf_ = monsterTemplate.Get();
        extent_ = 0;
        if (auto* c = monsterTemplate->GetComponent<engine::Collider2D>())
            extent_ = c->bounds().extents.x;
    }
    const float e = extent_;
    const float centre = BattlefieldFrame::SpawnCentreX();
    // Monsters drop in from the top of the battlefield the player sees, all of them (bar
    // included) under the header, not from above it.
    const float y = StageManager::FieldTop();
    // The stage root, looked up again only once the one found is gone or hidden.
    if (!root_ || !root_->gameObject()->activeInHierarchy() ||
        root_->gameObject()->IsDestroyPending()) {
        engine::GameObject* found = engine::GameObject::Find(StageRootName());
        root_ = found ? found->transform() : nullptr;
    }
    engine::Transform* parent = root_.Get();
    out.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        const float x = engine::Random::Range(centre - e, centre + e);
        engine::GameObject* copy =
            engine::Pools::Spawn(monsterTemplate.Get(), engine::Vector3{x, y, 0}, parent);
        if (copy->name != monsterTemplate->name) copy->name = monsterTemplate->name;
        StageManager::FitIntoField(*copy);
        auto* monster = copy->GetComponent<Monster>();
        out.push_back(monster);
        onEnemySpawn.Invoke(monster);
    }
    return out;
}

}  // namespace ashvale
