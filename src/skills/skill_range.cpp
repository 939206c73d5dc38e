/*
 * Finds the living characters of the opposite side inside a trigger collider. Bind settles the
 * side from where the object hangs and then moves the object to the ranges' layer; it runs at
 * start or at the first query, whichever comes first. Collect makes the overlap query, filters its
 * hits and fills the caller's array, and both HasLivingTarget and ForEachLivingTarget go through
 * it. The raw hits land in one buffer shared by all ranges, so they hold good only until the next
 * query.
 */
#include "skills/skill_range.h"

#include <stdexcept>

#include "battle/character.h"
#include "battle/character_sprite.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/static_state.h"
#include "foundation/shell/game_layers.h"

namespace ashvale {
namespace {
constexpr const char* kRangeLayerName = "Skill Range";
constexpr int kFirstUserLayer = 8;

std::array<engine::Collider2D*, SkillRange::kBufferSize> tempColliders{};
bool truncationLogged = false;
int rangeLayer = -1;

const engine::StaticReset reset{"SkillRange", [] {
                                    truncationLogged = false;
                                    rangeLayer = -1;
                                }};
}  // namespace

int SkillRange::RangeLayer() {
    // The cached number counts only while the layer still bears the name; otherwise the layer is
    // looked up again.
    if (rangeLayer >= 0 && engine::LayerMask::LayerToName(rangeLayer) == kRangeLayerName)
        return rangeLayer;
    int n = engine::LayerMask::NameToLayer(kRangeLayerName);
    if (n < 0) {
        GameLayers::Player();  // the game's own layers take their numbers first
        // The first unnamed layer wins: with 8 and 9 named and 10 empty, n becomes 10 and the loop
        // stops.
        for (int i = kFirstUserLayer; i < engine::LayerMask::kLayerCount && n < 0; ++i)
            if (engine::LayerMask::LayerToName(i).empty()) n = i;
        if (n < 0) throw std::logic_error("SkillRange: no free layer for the ranges");
        engine::LayerMask::Define(n, kRangeLayerName);
        // A range meets nothing by contact: it only queries.
        for (int i = 0; i < engine::LayerMask::kLayerCount; ++i)
            engine::Physics2D::IgnoreLayerCollision(n, i, true);
    }
    rangeLayer = n;
    return n;
}

// A copied range carries the side but not the collider or bound_, so it binds afresh to its own
// collider.
void SkillRange::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::GameObject* self = gameObject();
    collider_ = GetComponent<engine::Collider2D>();
    if (auto* c = collider_.Get()) c->SetIsTrigger(true);
    if (auto* view = GetComponentInParent<CharacterSprite>(true)) {
        targetType_ = dynamic_cast<HeroSprite*>(view) ? Target::Monster : Target::Hero;
    } else {
        // A bullet's range: the side of the bullet it rides on (the range's own layer is the
        // ranges' layer).
        const engine::Transform* parent = self->transform()->parent();
        // Must be read before the last line of Bind changes the object's own layer. If no branch
        // matches, targetType_ keeps its value: None, or the side a copy brought along.
        const int layer = parent ? parent->gameObject()->layer : self->layer;
        if (layer == GameLayers::Enemy() || layer == GameLayers::EnemyBullet())
            targetType_ = Target::Hero;
        else if (layer == GameLayers::Player() || layer == GameLayers::PlayerBullet())
            targetType_ = Target::Monster;
    }
    self->layer = RangeLayer();
}

std::size_t SkillRange::Collect(std::array<engine::Ref<CharacterSprite>, kBufferSize>& out) {
    Bind();
    engine::Collider2D* c = collider_.Get();
    if (!c || targetType_ == Target::None || !c->IsInWorld()) return 0;
    engine::ContactFilter2D filter;
    filter.useTriggers = true;
    filter.SetLayerMask(targetType_ == Target::Hero ? GameLayers::PlayerMask()
                                                    : GameLayers::EnemyMask());
    const engine::OverlapCount found = engine::Physics2D::OverlapCollider(
        c, filter, std::span<engine::Collider2D*>(tempColliders));
    if (found.truncated && !truncationLogged) {
        truncationLogged = true;
        engine::Log::Warningf(
            "[SkillRange](Collect) more than {} colliders in \"{}\"; the rest "
            "were not considered",
            kBufferSize, gameObject()->name);
    }
    std::size_t n = 0;
    for (int i = 0; i < found.count; ++i) {
        CharacterSprite* view =
            tempColliders[static_cast<std::size_t>(i)]->GetComponent<CharacterSprite>();
        // The filter works by layer, so a hit may have no character view on its object.
        if (!view || view->IsDead()) continue;
        const bool isHero = dynamic_cast<HeroSprite*>(view) != nullptr;
        if ((targetType_ == Target::Hero) != isHero) continue;
        bool seen = false;
        // A character with several colliders turns up once for each; it is kept once, so one pass
        // never strikes it twice.
        for (std::size_t j = 0; j < n && !seen; ++j) seen = out[j].Get() == view;
        if (!seen) out[n++] = view;
    }
    return n;
}

bool SkillRange::HasLivingTarget() {
    std::array<engine::Ref<CharacterSprite>, kBufferSize> found;
    return Collect(found) > 0;
}

void SkillRange::ForEachLivingTarget(void (*call)(void*, CharacterSprite&), void* action) {
    std::array<engine::Ref<CharacterSprite>, kBufferSize> snapshot;
    const std::size_t n = Collect(snapshot);
    for (std::size_t i = 0; i < n; ++i) {
        // Checked again because an earlier call may have destroyed or killed this one.
        CharacterSprite* view = snapshot[i].Get();
        if (view && !view->IsDead()) call(action, *view);
    }
}

}  // namespace ashvale
