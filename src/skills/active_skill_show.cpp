/*
 * Carries a skill use from the readiness check to its effects on the target. CanUse gates on the
 * logic and the trigger range, and Use starts the cool-down and sound. Hits come later: the melee
 * show delivers them from the clip's event, while the bullet show hands itself to a launched
 * projectile. TryHit is the shared hit path, leaving the outcome to the logic and adding the
 * visible reactions. Related components are looked up on first need and kept in handles, so
 * callers must expect null.
 */
#include "skills/active_skill_show.h"

#include <memory>

#include "battle/bubble_text.h"
#include "battle/character_sprite.h"
#include "battle/character_state.h"
#include "battle/monster.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/pool/object_pool.h"
#include "engine/core/transform.h"
#include "engine/random/random.h"
#include "engine/static_state.h"
#include "foundation/shell/audio_manager.h"
#include "skills/base_skill.h"
#include "skills/magic_bullet.h"
#include "skills/skill_range.h"

namespace ashvale {

engine::Event<const std::string&> ActiveSkillShow::OnMiss;

namespace {
const engine::StaticReset reset{"ActiveSkillShow", [] { ActiveSkillShow::OnMiss.Clear(); }};

// Searches direct children only and returns the first with that name, or null when there is none.
engine::GameObject* Child(engine::GameObject* self, const char* name) {
    for (std::size_t i = 0; i < self->ChildCount(); ++i) {
        if (self->ChildAt(i)->name == name) return self->ChildAt(i);
    }
    return nullptr;
}
}  // namespace

BaseSkill* ActiveSkillShow::Logic() {
    // An empty handle triggers a new lookup on each call, so a component added later is still
    // found.
    if (!logic_) logic_ = GetComponent<BaseSkill>();
    return logic_.Get();
}

SkillRange* ActiveSkillShow::TriggerRange() {
    if (!range_) {
        if (engine::GameObject* child = Child(gameObject(), kTriggerRangeName)) {
            range_ = child->GetComponent<SkillRange>();
        }
    }
    return range_.Get();
}

CharacterSprite* ActiveSkillShow::OwnerView() {
    if (!owner_) owner_ = GetComponentInParent<CharacterSprite>(true);
    return owner_.Get();
}

const std::string& ActiveSkillShow::SkillObjectName() const {
    // The method returns a reference, so the fallback needs static storage; a local string would
    // dangle.
    static const std::string none;
    return gameObject() ? gameObject()->name : none;
}

void ActiveSkillShow::Start() {
    sound_ = GetComponent<engine::AudioSource>();
    if (auto* s = sound_.Get()) AudioManager::AddSfx(s);
}

void ActiveSkillShow::OnDestroy() {
    // Undoes the registration made in Start. The handle is empty if Start never ran or found no
    // source, and then there is nothing to remove.
    if (auto* s = sound_.Get()) AudioManager::RemoveSfx(s);
}

// Readiness is tested first, so a cooling skill never searches its range. A missing logic or range
// means the skill cannot be used.
bool ActiveSkillShow::CanUse() {
    BaseSkill* logic = Logic();
    if (!logic || !logic->IsReady()) return false;
    SkillRange* range = TriggerRange();
    return range && range->HasLivingTarget();
}

void ActiveSkillShow::Use() {
    BaseSkill* logic = Logic();
    if (!logic) return;
    logic->isSlowSkill = false;
    logic->CoolDown();
    // The source is looked up in Start, so a use before that is silent, as is a source without a
    // clip.
    if (auto* s = sound_.Get(); s && s->clip) s->Play();
}

// Rolls the hit through the logic, then shows a miss or pushes the reactions. The return value
// says whether the hit landed, not whether the target survived; a target without a character
// counts as not hit.
bool ActiveSkillShow::TryHit(CharacterSprite& target, int direction) {
    BaseSkill* logic = Logic();
    Character* character = target.GetCharacter();
    if (!logic || !character) return false;
    // The handle keeps the view's fate readable if the hit destroys it at once.
    engine::Ref<CharacterSprite> view = &target;
    const std::string targetName = target.gameObject() ? target.gameObject()->name : std::string();
    if (!logic->TryHit(*character)) {
        BubbleTextManager::ShowText("Miss", &target, "");
        if (OnMiss.HasListeners()) OnMiss(targetName);
        return false;
    }
    // The hit landed but its view is gone, so there is nothing left to push states on.
    if (!view) return true;
    // Read after the hit, so Hp is what remains; anything below 1 counts as killed. Only monster
    // views get the death push.
    const bool killedMonster = dynamic_cast<MonsterSprite*>(&target) && character->Hp() < 1;
    if (killedMonster) {
        // A killed monster is always thrown back with a fixed force, without a roll: direction -1
        // gives -30 across and 50 up. Survivors and other targets roll against the skill's own
        // probability and force.
        target.PushState<KnockBackState>(30.0f * direction, 50.0f);
    } else if (engine::Random::Value() <= logic->knockBackProbability) {
        target.PushState<KnockBackState>(logic->knockBackForce.x * direction,
                                         logic->knockBackForce.y);
    }
    const float s = logic->GetDizzyDuration(*character);
    // Pushed after any knock-back, so one hit can cause both. The view is tested again because
    // pushing a state may have ended it.
    if (s > 0 && view) target.PushState<DizzyState>(s);
    return true;
}

// ---- melee ----

std::string MeleeAttackASS::Animation() const {
    const engine::GameObject* self = gameObject();
    if (!self) return "Attack";
    // The empty test covers the first call, when the version stored here is still 0 and could
    // equal the object's own.
    if (animationFor_ != self->SubtreeVersion() || animation_.empty()) {
        animation_ = self->GetComponent<HeroMeleeAttackAsl>()    ? "MeleeAttack1"
                     : self->GetComponent<HeroMeleeAttackAsl2>() ? "MeleeAttack2"
                                                                 : "Attack";
        animationFor_ = self->SubtreeVersion();
    }
    return animation_;
}

// Events other than "Hit" are ignored. Targets are gathered when the event fires, not when the use
// began, so an enemy that has left the range by then is not hit.
void MeleeAttackASS::OnSkillEvent(const std::string& name) {
    if (name != "Hit") return;
    SkillRange* range = TriggerRange();
    CharacterSprite* owner = OwnerView();
    if (!range || !owner) return;
    // Read once, so all targets of one swing are pushed the same way.
    const int direction = owner->Direction();
    range->DoForEachLivingTarget([this, direction](CharacterSprite& t) { TryHit(t, direction); });
}

// ---- magic bullet ----

std::string MagicBulletASS::Animation() const {
    // The clip depends on who holds the skill: a hero has a casting clip of its own, and other
    // owners use the plain attack.
    const auto* owner = GetComponentInParent<CharacterSprite>(true);
    return dynamic_cast<const HeroSprite*>(owner) ? "MagicBallAttack" : "Attack";
}

ITriggerRange* MagicBulletASS::StandRange() {
    return TriggerRange();
}

void MagicBulletASS::Start() {
    ActiveSkillShow::Start();
    // A template assigned beforehand, for example by the copy constructor, is kept; the child
    // search is only the fallback.
    if (!bulletTemplate) {
        if (engine::GameObject* child = Child(gameObject(), kBulletName)) {
            bulletTemplate = child->GetComponent<MagicBullet>();
        }
    }
    // The template is only a source for copies, so it is switched off and never acts as a shot
    // itself.
    if (auto* t = bulletTemplate.Get()) t->gameObject()->SetActive(false);
}

void MagicBulletASS::Use() {
    // Cool-down and sound start before the template and owner are checked, so a use that cannot
    // fire still spends the cool-down.
    ActiveSkillShow::Use();
    MagicBullet* t = bulletTemplate.Get();
    CharacterSprite* owner = OwnerView();
    if (!t || !owner) return;
    // Shots come from a pool of the template's copies: a copy is taken, placed at the muzzle at
    // the scene's top level and launched; it goes back when its shot is over.
    engine::GameObject* copy =
        engine::Pools::Spawn(t->gameObject(), t->transform()->position(), nullptr);
    // The facing is taken at launch. The bullet also receives this show, which gives it access to
    // the shooter's hit path and life count.
    if (auto* bullet = copy->GetComponent<MagicBullet>()) bullet->Launch(this, owner->Direction());
}

}  // namespace ashvale
