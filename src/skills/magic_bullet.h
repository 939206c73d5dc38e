#pragma once
// A projectile that flies straight at the shooter's facing and hits on contact: every living
// target of its own range, or the contacted view alone when its range holds none. It explodes at
// the first contact where a hit lands (an effect only when it hits a monster), plays its sound
// and is gone when the sound ends; it is also gone past ten units beyond either side of the view,
// or when the stage is destroyed. It holds its shooter's skill by a handle: a bullet whose
// shooter is gone vanishes at its next frame without hitting.
#include <cstdint>
#include <limits>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/physics/physics2d.h"

namespace ashvale::engine {
class AudioSource;
class Camera;
class Collider2D;
class EffectsKit;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace ashvale::engine

namespace ashvale {

class MagicBulletASS;
class SkillRange;

class MagicBullet : public engine::Component, public engine::IContactHandler2D {
  public:
    static constexpr const char* kEffectsName = "Visual Effects";

    MagicBullet() = default;
    MagicBullet(const MagicBullet& o) : Component(o), direction(o.direction), speed(o.speed) {}
    MagicBullet& operator=(const MagicBullet&) = delete;

    engine::Ref<MagicBulletASS> skill;
    std::int32_t direction = 1;
    float speed = 1.5f;

    bool HasExploded() const { return explodeTime_ != std::numeric_limits<float>::max(); }
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    // Starts a shot of a copy just taken from the bullets' pool: its shooter and facing, and
    // everything a previous shot of the same copy left (explosion, hidden picture, stopped body).
    void Launch(MagicBulletASS* shooter, std::int32_t facing);

  protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Explode(bool atMonster);
    // The shooter is alive and in the life it fired in (a pooled monster's copy goes on to
    // another life: its earlier shots are nobody's).
    bool ShooterHere() const;
    // The shot is over: back to the pool (destroyed when its shooter, and so its template, is
    // gone).
    void Finish();

    engine::Ref<engine::Camera> camera_;  // the main camera, taken once (a lookup per frame costs)
    engine::Ref<engine::Rigidbody2D> body_;
    engine::Ref<engine::SpriteRenderer> renderer_;
    engine::Ref<engine::Collider2D> collider_;
    engine::Ref<engine::AudioSource> sound_;
    engine::Ref<SkillRange> range_;
    float soundLength_ = 0;
    std::uint32_t shooterLife_ = 0;
    float explodeTime_ = std::numeric_limits<float>::max();
    engine::ScopedConnection stageDestroy_;
    bool soundRegistered_ = false;
};

}  // namespace ashvale
