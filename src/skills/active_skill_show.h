#pragma once
// The presentation half of a battle skill: whether it can be used now (its logic is ready and
// a living enemy stands in its trigger range), starting a use (cool-down, sound), and delivering
// hits: the miss text, the knock-back and the stun after the logic's hit. A melee show hits
// everything living in its range at the clip's "Hit" event; a bullet show fires a copy of its
// projectile template, which hits on contact.
#include <cstdint>
#include <string>

#include "battle/skill_show.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/pool/object_pool.h"

namespace ashvale::engine {
class AudioSource;
}

namespace ashvale {

class BaseSkill;
class CharacterSprite;
class MagicBullet;
class SkillRange;

class ActiveSkillShow : public engine::Component, public ISkillShow {
  public:
    static constexpr const char* kTriggerRangeName = "TriggerRange";
    // The name of the scene object of a target a hit missed.
    static engine::Event<const std::string&> OnMiss;

    ActiveSkillShow() = default;
    ActiveSkillShow(const ActiveSkillShow& o) : Component(o) {}
    ActiveSkillShow& operator=(const ActiveSkillShow&) = delete;

    std::string Animation() const override { return "Attack"; }
    bool CanUse() override;
    void Use() override;
    void OnSkillEvent(const std::string& /*name*/) override {}
    const std::string& SkillObjectName() const override;
    // Delivers one hit to a target view; true when it landed.
    bool TryHit(CharacterSprite& target, int direction);

    BaseSkill* Logic();
    SkillRange* TriggerRange();
    CharacterSprite* OwnerView();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Ref<SkillRange> range_;
    engine::Ref<CharacterSprite> owner_;
    engine::Ref<BaseSkill> logic_;
    engine::Ref<engine::AudioSource> sound_;
};

class MeleeAttackASS final : public ActiveSkillShow {
  public:
    std::string Animation() const override;
    void OnSkillEvent(const std::string& name) override;

  private:
    // The attack asks for its clip every frame; the skill object's components pick it, so it
    // is picked again only when the object's subtree version moves.
    mutable std::string animation_;
    mutable std::uint64_t animationFor_ = 0;
};

class MagicBulletASS final : public ActiveSkillShow, public engine::IPoolable {
  public:
    static constexpr const char* kBulletName = "MagicBullet";

    MagicBulletASS() = default;
    MagicBulletASS(const MagicBulletASS& o)
        : ActiveSkillShow(o), bulletTemplate(o.bulletTemplate) {}

    std::string Animation() const override;
    void Use() override;
    // A shooter stops walking where its trigger range finds a target.
    ITriggerRange* StandRange() override;

    engine::Ref<MagicBullet> bulletTemplate;

    // Counts the lives of a pooled shooter: a shot fired in an earlier life is nobody's.
    std::uint32_t Life() const { return life_; }
    void OnDespawn() override { ++life_; }

  protected:
    void Start() override;

  private:
    std::uint32_t life_ = 0;
};

}  // namespace ashvale
