/*
 * Flies a pooled projectile from Launch to Finish. Awake gathers the components, Launch resets the
 * copy for a shot, FixedUpdate drives the body, and a contact asks the shooter's skill to try its
 * hits. A landed hit leads to Explode, which stops and hides the bullet but leaves the object
 * active until Update sees the sound's length pass. explodeTime_ is the state that Update,
 * FixedUpdate and the contact handler check first.
 */
#include "skills/magic_bullet.h"

#include "battle/battle_templates.h"
#include "battle/battlefield_frame.h"
#include "battle/character.h"
#include "battle/character_sprite.h"
#include "battle/stage_events.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/effects/effects_kit.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/pool/object_pool.h"
#include "engine/random/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/static_state.h"
#include "engine/time.h"
#include "foundation/shell/audio_manager.h"
#include "foundation/shell/singleton.h"
#include "skills/active_skill_show.h"
#include "skills/base_skill.h"
#include "skills/skill_range.h"

namespace ashvale {
namespace {
// The shared effects kit, found once on the never-destroyed effects object.
engine::Ref<engine::EffectsKit> effects;
const engine::StaticReset reset{"MagicBullet", [] { effects.Reset(); }};

float Now() {
    return static_cast<float>(engine::Time::time);
}
constexpr float kMargin = 10;
}  // namespace

void MagicBullet::Awake() {
    camera_ = engine::Camera::main();
    body_ = GetComponent<engine::Rigidbody2D>();
    renderer_ = GetComponent<engine::SpriteRenderer>();
    collider_ = GetComponent<engine::Collider2D>();
    sound_ = GetComponent<engine::AudioSource>();
    range_ = GetComponentInChildren<SkillRange>(true);
}

void MagicBullet::Start() {
    if (!effects) {
        if (engine::GameObject* holder = SingletonObject::Get(kEffectsName)) {
            effects = holder->GetComponent<engine::EffectsKit>();
        }
    }
    // Without a clip soundLength_ stays 0, so an exploded bullet is finished at its next Update.
    if (auto* s = sound_.Get(); s && !soundRegistered_) {
        soundRegistered_ = true;
        AudioManager::AddSfx(s);
        if (s->clip) soundLength_ = static_cast<float>(s->clip->length());
    }
}

bool MagicBullet::ShooterHere() const {
    const MagicBulletASS* shooter = skill.Get();
    // The handle alone is not enough, as a reused shooter still resolves: a shot fired in life 3
    // stops counting once Life() returns 4.
    return shooter && shooter->Life() == shooterLife_;
}

void MagicBullet::Launch(MagicBulletASS* shooter, std::int32_t facing) {
    skill = shooter;
    shooterLife_ = shooter ? shooter->Life() : 0;
    direction = facing;
    // The largest float means "not exploded". Left at the last shot's time, it would make the new
    // shot count as exploded, so it would neither fly nor hit.
    explodeTime_ = std::numeric_limits<float>::max();
    if (auto* r = renderer_.Get()) r->SetEnabled(true);
    if (auto* c = collider_.Get()) c->SetEnabled(true);
    if (auto* b = body_.Get()) {
        b->SetSimulated(true);
        b->SetVelocity({0, 0});
    }
    // A shot at the scene's top level ends with the stage; the copy listens once for all its
    // shots (a shot that is over is inactive and ignores it).
    if (!transform()->parent() && !stageDestroy_.Connected())
        stageDestroy_ = StageEvents::OnStageDestroy.Connect(this, [this] {
            if (gameObject()->activeSelf()) Finish();
        });
    const engine::Vector2 k = BattlefieldFrame::StageScale();
    // The facing's sign mirrors the picture, and the stage's scale sizes it as it scales the speed
    // in FixedUpdate.
    transform()->SetLocalScale({k.x * static_cast<float>(direction), k.y, 0});
}

void MagicBullet::Finish() {
    if (auto* s = sound_.Get()) s->Stop();
    if (skill)
        engine::Pools::Despawn(gameObject());
    else
        engine::Destroy(gameObject());
}

void MagicBullet::FixedUpdate() {
    if (HasExploded()) return;
    if (auto* b = body_.Get()) {
        const engine::Vector2 k = BattlefieldFrame::StageScale();
        b->SetVelocity({speed * static_cast<float>(direction) * k.x, 0});
    }
}

void MagicBullet::Update() {
    // Comes before the shooter test so that the sound plays out even if the shooter is gone by
    // then. An explosion at 12.0 with a 0.8 second clip ends at the first frame from 12.8 on.
    if (HasExploded()) {
        if (Now() - explodeTime_ >= soundLength_) Finish();
        return;
    }
    // A bullet whose shooter is gone carries nobody's hit: it vanishes.
    if (!ShooterHere()) {
        Finish();
        return;
    }
    if (!camera_) camera_ = engine::Camera::main();
    engine::Camera* camera = camera_.Get();
    // With no camera the view's edges are unknown and the bullet could fly on without end, so it
    // is finished.
    if (!camera) {
        Finish();
        return;
    }
    // The view's corners in world space: viewport (0, 0) is the left edge, (1, 1) the right.
    const float left = camera->ViewportToWorldPoint({0, 0, 0}).x;
    const float right = camera->ViewportToWorldPoint({1, 1, 0}).x;
    const float x = transform()->position().x;
    // With a view from -9 to 9 the bullet ends below -19 or above 19.
    if (x < left - kMargin || x > right + kMargin) Finish();
}

void MagicBullet::OnTriggerEnter2D(engine::Collider2D* other) {
    if (HasExploded() || !other) return;
    MagicBulletASS* shooter = skill.Get();
    if (!ShooterHere() || !range_) return;
    auto* contacted = other->GetComponent<CharacterSprite>();
    if (!contacted || contacted->IsDead()) return;
    const bool wantsHero = range_->TargetType() == SkillRange::Target::Hero;
    // A range aimed at the hero accepts only a HeroSprite, and other ranges refuse one; the None
    // range is turned away just below.
    if (wantsHero != (dynamic_cast<HeroSprite*>(contacted) != nullptr)) return;
    if (range_->TargetType() == SkillRange::Target::None) return;
    engine::Ref<CharacterSprite> contactedRef = contacted;
    // Read before the hits, so that Explode needs nothing from the view afterwards.
    const bool atMonster = dynamic_cast<MonsterSprite*>(contacted) != nullptr;
    int count = 0;
    bool landed = false;
    const int dir = direction;
    range_->DoForEachLivingTarget([&](CharacterSprite& t) {
        ++count;
        // TryHit stands on the left of the "or" so that it runs for each target; the other way
        // round, the first landed hit would skip the rest.
        landed = shooter->TryHit(t, dir) || landed;
    });
    // The fallback is for a range that held no living target, not for misses: with count above 0
    // the contacted view gets no second try.
    if (count == 0 && contactedRef) landed = shooter->TryHit(*contactedRef, dir);
    // When every try misses, the bullet flies on and may still hit at a later contact.
    if (landed) Explode(atMonster);
}

void MagicBullet::Explode(bool atMonster) {
    if (atMonster) {
        if (auto* kit = effects.Get()) {
            engine::EffectParams p;
            p.position = transform()->position();
            if (auto* r = renderer_.Get()) p.sortingLayerName = r->sortingLayerName;
            p.type = engine::Random::Range(0, 4);
            BaseSkill* logic = skill ? skill->Logic() : nullptr;
            const char* look = dynamic_cast<HeroMagicBulletAsl*>(logic)
                                   ? BattleTemplates::kBulletHitLook
                                   : BattleTemplates::kBulletExplosionLook;
            if (kit->Has(look)) kit->Play(look, p);
        }
    }
    // From here HasExploded() is true, so further contacts are ignored and the wait for the sound
    // begins.
    explodeTime_ = Now();
    if (auto* b = body_.Get()) b->SetSimulated(false);
    if (auto* r = renderer_.Get()) r->SetEnabled(false);
    if (auto* c = collider_.Get()) c->SetEnabled(false);
    if (auto* s = sound_.Get(); s && s->clip) s->Play();
}

// Takes the sound back out of the audio manager, where Start registered it.
void MagicBullet::OnDestroy() {
    if (auto* s = sound_.Get()) AudioManager::RemoveSfx(s);
    stageDestroy_.Disconnect();
}

}  // namespace ashvale
