#pragma once
// The trigger area of a skill: finds the living characters of the other side inside it. Ranges
// sit on a physics layer of their own, so the characters' and bullets' own overlap queries and
// contacts never meet them. One fixed buffer of 32 colliders serves every query; a query whose
// results were cut is logged once.
#include <array>
#include <cstddef>
#include <type_traits>

#include "battle/skill_show.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ashvale::engine {
class Collider2D;
}

namespace ashvale {

class CharacterSprite;

class SkillRange : public engine::Component, public ITriggerRange {
  public:
    static constexpr std::size_t kBufferSize = 32;
    // The view class the range finds.
    enum class Target { None, Hero, Monster };

    SkillRange() = default;
    SkillRange(const SkillRange& o) : Component(o), targetType_(o.targetType_) {}
    SkillRange& operator=(const SkillRange&) = delete;

    // The layer every range sits on (defined at its first use).
    static int RangeLayer();

    Target TargetType() const { return targetType_; }
    bool HasLivingTarget() override;
    // Calls the action for each living target, over a snapshot taken before the first call: a
    // target killed by an earlier call of the same pass is skipped, and the action may query
    // any range. The action is called through a plain pointer (a std::function of a capturing
    // lambda would allocate on every hit).
    template <typename Action>
    void DoForEachLivingTarget(Action&& action) {
        using A = std::remove_reference_t<Action>;
        ForEachLivingTarget(
            [](void* a, CharacterSprite& target) { (*static_cast<A*>(a))(target); },
            const_cast<void*>(static_cast<const void*>(&action)));
    }
    // Decides the target side and takes the collider (the component's start runs it).
    void Bind();

  protected:
    void Start() override { Bind(); }

  private:
    void ForEachLivingTarget(void (*call)(void*, CharacterSprite&), void* action);
    // Fills `out` with the living targets now; returns their number.
    std::size_t Collect(std::array<engine::Ref<CharacterSprite>, kBufferSize>& out);

    Target targetType_ = Target::None;
    engine::Ref<engine::Collider2D> collider_;
    bool bound_ = false;
};

}  // namespace ashvale
