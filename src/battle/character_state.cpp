/*
 * Runs a character's behaviour as a set of states that can be active side by side, one slot per
 * code. Each update first runs the active states, then takes the queue in order, weighing every
 * queued state against all active ones before it enters or is dropped. Scouting is the hub: it
 * starts walking and queues attacks, and an attack or a stun queues a new scout as it ends. States
 * that leave are set aside until the outermost update or message call is finished, then kept as
 * spares, so a state can remove itself while its own code is running.
 */
#include "battle/character_state.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>

#include "battle/battlefield_frame.h"
#include "battle/character.h"
#include "battle/character_sprite.h"
#include "battle/hero_events.h"
#include "battle/skill_show.h"
#include "battle/stage_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log_base.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/random/random.h"
#include "engine/static_state.h"
#include "engine/time.h"

namespace ashvale {

engine::Event<const std::string&> AttackState::OnSkillUsed;

namespace {
// The event is static and outlives any one battle; this registers the clearing of its listeners
// with the engine's reset of static state.
const engine::StaticReset reset{"AttackState", [] { AttackState::OnSkillUsed.Clear(); }};

float Now() {
    return static_cast<float>(engine::Time::time);
}

// A negative code turns into a very large index, so one upper bound check covers both ends. The
// table lookup makes no check and needs a code below Count.
constexpr std::size_t Index(CharacterStateCode c) {
    return static_cast<std::size_t>(c);
}

// Row: the state that wants to enter; column: an active state. 0 refuse, 1 replace, 2 coexist.
constexpr int kTable[7][7] = {
    //          Move Scout Attack Knock Dizzy Dead Reborn
    /*Move*/ {0, 2, 1, 0, 0, 0, 1},
    /*Scout*/ {2, 0, 1, 2, 0, 0, 1},
    /*Attack*/ {1, 1, 0, 2, 0, 0, 0},
    /*KnockBack*/ {1, 2, 2, 1, 2, 2, 0},
    /*Dizzy*/ {1, 1, 1, 2, 1, 0, 0},
    /*Dead*/ {1, 1, 1, 2, 1, 0, 0},
    /*Reborn*/ {0, 0, 0, 2, 0, 1, 0},
};
}  // namespace

// Count and values outside the enum give "?". The switch has no default, so a compiler can warn
// when a new code lacks a name.
const char* CharacterStateName(CharacterStateCode code) {
    switch (code) {
        case CharacterStateCode::Move:
            return "Move";
        case CharacterStateCode::Scout:
            return "Scout";
        case CharacterStateCode::Attack:
            return "Attack";
        case CharacterStateCode::KnockBack:
            return "KnockBack";
        case CharacterStateCode::Dizzy:
            return "Dizzy";
        case CharacterStateCode::Dead:
            return "Dead";
        case CharacterStateCode::Reborn:
            return "Reborn";
        case CharacterStateCode::Count:
            break;
    }
    return "?";
}

// The cast relies on the enum values being the table's 0, 1 and 2. An attack, for example,
// replaces Move (1), lives beside KnockBack (2) and is refused while Dizzy is active (0).
StateTransition StateTransitionTable::Get(CharacterStateCode entering, CharacterStateCode active) {
    return static_cast<StateTransition>(kTable[Index(entering)][Index(active)]);
}

// ---- CharacterState ----

void CharacterState::CrossFade(const std::string& state, float seconds) const {
    // The reference can be empty; the fade is then skipped and the state carries on. SetVelocity
    // treats the body the same way.
    if (auto* a = Animator.Get()) a->CrossFade(state, seconds);
}

void CharacterState::SetVelocity(engine::Vector2 v) const {
    if (auto* b = RigidBody.Get()) b->SetVelocity(v);
}

// ---- CharacterStateMachine ----

void CharacterStateMachine::Push(std::unique_ptr<CharacterState> state) {
    if (state) queue_.push_back(std::move(state));
}

bool CharacterStateMachine::IsStateActive(CharacterStateCode code) const {
    return GetState(code) != nullptr;
}

CharacterState* CharacterStateMachine::GetState(CharacterStateCode code) const {
    // Count is not a slot, so it gives null like a code that is not active.
    if (Index(code) >= slots_.size()) return nullptr;
    return slots_[Index(code)].get();
}

void CharacterStateMachine::Recycle(std::unique_ptr<CharacterState> state) {
    if (!state) return;
    const std::size_t code = Index(state->Code());
    if (code >= kCodes) return;
    // There is room for two spares per code; with both taken, the state is freed when it goes out
    // of scope here.
    for (auto& spare : spares_[code])
        if (!spare) {
            spare = std::move(state);
            return;
        }
}

// Runs only at depth zero, when no update or message loop is still inside one of these states.
void CharacterStateMachine::RecycleRetired() {
    for (auto& state : retired_) Recycle(std::move(state));
    retired_.clear();
}

void CharacterStateMachine::Delete(CharacterStateCode code) {
    if (Index(code) >= slots_.size()) return;
    auto& slot = slots_[Index(code)];
    if (!slot) return;
    // The slot is emptied before OnDeactivate runs, so from there the state already counts as
    // inactive and a second Delete of its code does nothing. The retired list keeps the object
    // alive, and the raw pointer stays valid even if that list grows.
    std::unique_ptr<CharacterState> state = std::move(slot);
    CharacterState* raw = state.get();
    retired_.push_back(std::move(state));
    raw->OnDeactivate();
    if (depth_ == 0) RecycleRetired();
}

// Clearing the queue and its head together also ends the queue loop of an update that is in
// progress, as no entry is left to take.
void CharacterStateMachine::Reset() {
    for (auto& slot : slots_)
        if (slot) retired_.push_back(std::move(slot));
    for (std::size_t i = queueHead_; i < queue_.size(); ++i)
        if (queue_[i]) retired_.push_back(std::move(queue_[i]));
    queue_.clear();
    queueHead_ = 0;
    if (depth_ == 0) RecycleRetired();
}

void CharacterStateMachine::SendMessage(const std::string& name,
                                        const std::vector<std::string>& args) {
    // While the depth is above zero, a state that deletes itself in answer to the message stays
    // alive until its handler has returned.
    ++depth_;
    for (auto& slot : slots_)
        if (slot) slot->OnMessage(name, args);
    --depth_;
    if (depth_ == 0) RecycleRetired();
}

// The slot must be free, since assigning over an active state would skip its OnDeactivate. The
// table ensures this: no state coexists with its own code, so an old one has either refused the
// new one or been deleted by now.
void CharacterStateMachine::Activate(std::unique_ptr<CharacterState> state) {
    CharacterState* raw = state.get();
    raw->Sprite = owner_;
    raw->StateMachine = this;
    raw->character = owner_->GetCharacter();
    raw->Animator = owner_->GetAnimator();
    raw->RigidBody = owner_->RigidBody();
    raw->Collider = owner_->GetCollider();
    // Filled before OnActivate, because a state may delete itself there, as an attack without a
    // skill does, and Delete looks it up in its slot.
    slots_[Index(raw->Code())] = std::move(state);
    raw->OnActivate();
}

void CharacterStateMachine::Update() {
    ++depth_;
    for (auto& slot : slots_)
        if (slot) slot->Update();
    // States queued meanwhile (by an activation) are taken in the same pass.
    while (queueHead_ < queue_.size()) {
        // Moved out before anything else runs: entering or leaving states may push more, and a
        // growing vector would invalidate a reference into it. The loop reads the size again each
        // time for the same reason.
        std::unique_ptr<CharacterState> s = std::move(queue_[queueHead_++]);
        if (!s) continue;
        const CharacterStateCode code = s->Code();
        // All active states are asked before any is removed, so a refused state changes nothing.
        // An attack arriving while Move and KnockBack are active enters; with Dizzy active it is
        // dropped and the others stay.
        bool refused = false;
        for (auto& slot : slots_)
            if (slot && StateTransitionTable::Get(code, slot->Code()) == StateTransition::Refuse) {
                refused = true;
                break;
            }
        if (refused) {
            Recycle(std::move(s));
            continue;
        }
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i] &&
                StateTransitionTable::Get(code, slots_[i]->Code()) == StateTransition::Replace)
                Delete(static_cast<CharacterStateCode>(i));
        Activate(std::move(s));
    }
    queue_.clear();
    queueHead_ = 0;
    // Nothing is active, so no transition needs checking. The new scout is only activated here;
    // its first Update comes with the next pass.
    bool any = false;
    for (auto& slot : slots_) any = any || slot;
    if (!any) Activate(Make<ScoutState>());
    --depth_;
    if (depth_ == 0) RecycleRetired();
}

// ---- MoveState ----

void MoveState::OnActivate() {
    CrossFade("Move", 0);
}

void MoveState::Update() {
    const engine::Vector2 k = BattlefieldFrame::StageScale();
    const float speed = character ? character->speed : 0;
    // With speed 2, direction -1 and an x scale of 0.5 the velocity is -1. The vertical part is
    // set to zero on each update, which would cancel a lift; that is why a knock-back replaces
    // Move and Move is refused during one.
    SetVelocity({speed * static_cast<float>(Sprite->Direction()) * k.x, 0 * k.y});
}

void MoveState::OnDeactivate() {
    // Without this the body would keep sliding. When a knock-back takes over, this runs before its
    // impulse is added, so the push is not wiped out.
    SetVelocity({0, 0});
    CrossFade("Idle");
}

// ---- ScoutState ----

void ScoutState::OnActivate() {
    // Read once on entry and used for the standing decision; the skill choice below looks at the
    // list itself.
    hasSkills_ = !Sprite->Skills().empty();
}

void ScoutState::Update() {
    CharacterSprite& self = *Sprite;
    const float now = Now();
    // Facing: turn toward the first view of the other side that stands behind.
    if (now >= self.nextDirectionCheckTime) {
        const float x = self.transform()->position().x;
        for (CharacterSprite* other : CharacterSprite::All()) {
            // (Pooled copies waiting for their next life are not on the field.)
            if (other == &self || typeid(*other) == typeid(self) || other->IsDead() ||
                !other->isActiveAndEnabled())
                continue;
            const float dx = other->transform()->position().x - x;
            // A view at exactly the same x counts as being on the right.
            const int side = dx < 0 ? -1 : 1;
            if (side != self.Direction()) {
                self.SetDirection(-self.Direction());
                // Stops after one turn; otherwise a further view, now behind the new facing, would
                // turn the character back. Facing right at 0 with others at 0.5 and -0.3, it
                // passes over the first and turns for the second.
                break;
            }
        }
        self.nextDirectionCheckTime =
            now + engine::Random::Range(self.directionCheckMin, self.directionCheckMax);
    }
    // Movement: stand while a target is in the stand range, else walk.
    if (!StateMachine->IsStateActive(CharacterStateCode::KnockBack) && self.IsOnGround()) {
        ITriggerRange* stand = hasSkills_ ? self.StandTriggerRange() : nullptr;
        if (stand && stand->HasLivingTarget())
            StateMachine->Delete(CharacterStateCode::Move);
        else
            self.Move();
    }
    // Skill choice: the first usable show in a partly shuffled order.
    auto& skills = self.Skills();
    const int count = static_cast<int>(skills.size());
    for (int i = 0; i < count; ++i) {
        // The upper end is excluded, so each round draws among the entries not yet tried. With
        // three skills the draws are from 0 to 2, then 1 to 2, then 2. The swaps stay in the
        // view's own list.
        const int j = engine::Random::Range(i, count);
        std::swap(skills[static_cast<std::size_t>(i)], skills[static_cast<std::size_t>(j)]);
        const SkillShowRef& entry = skills[static_cast<std::size_t>(i)];
        ISkillShow* skill = entry.Get();
        if (skill && skill->CanUse()) {
            // Only queues the attack, which the same update then judges by the table. Use is
            // called on activation, so a refused attack does not spend the skill.
            StateMachine->Push<AttackState>(entry);
            break;
        }
    }
}

// ---- AttackState ----

void AttackState::OnActivate() {
    // The skill may have been destroyed since the state was queued; the attack then ends at once,
    // and its deactivation queues a scout.
    ISkillShow* skill = skill_.Get();
    if (!skill) {
        StateMachine->Delete(CharacterStateCode::Attack);
        return;
    }
    skill->Use();
    HeroEvents::Raise(OnSkillUsed, skill->SkillObjectName());
    SetVelocity({0, 0});
    CrossFade(skill->Animation());
}

void AttackState::Update() {
    ISkillShow* skill = skill_.Get();
    engine::Animator* a = Animator.Get();
    // A skill destroyed in the middle of its use ends the attack.
    if (!skill) {
        StateMachine->Delete(CharacterStateCode::Attack);
        return;
    }
    if (!a) return;
    const std::string name = skill->Animation();
    // A clip that does not exist could never report its end.
    if (!a->HasState(name)) {
        StateMachine->Delete(CharacterStateCode::Attack);
        return;
    }
    // During a cross-fade the current state can still be the previous clip, so its time says
    // nothing about this attack.
    if (a->IsInTransition()) return;
    const auto info = a->GetCurrentAnimatorStateInfo();
    // A normalized time of 1 is one full play. A looping clip passes that mark without ending, so
    // it is not ended here.
    if (info.IsName(name) && !info.loop && info.normalizedTime >= 1)
        StateMachine->Delete(CharacterStateCode::Attack);
}

void AttackState::OnSkillEvent(const std::string& name) {
    if (ISkillShow* skill = skill_.Get()) skill->OnSkillEvent(name);
}

void AttackState::OnDeactivate() {
    CrossFade("Idle");
    // After a normal end the scout enters in the same update. When a stun or death replaced the
    // attack, the table refuses it.
    StateMachine->Push<ScoutState>();
}

// ---- KnockBackState ----

void KnockBackState::OnActivate() {
    startTime = Now();
    auto* b = RigidBody.Get();
    if (!b) return;
    engine::Vector2 impulse = Force;
    // Limits only an upward push, and on a copy: Force keeps the requested value, and the sideways
    // part is applied in full.
    if (impulse.y > 0) impulse.y = LiftImpulse(*Sprite, *b, impulse.y);
    b->AddForce(impulse, engine::ForceMode2D::Impulse);
}

float KnockBackState::LiftImpulse(const CharacterSprite& view, const engine::Rigidbody2D& body,
                                  float lift) {
    // A lift needs footing: knocked while in the air (or standing on another character), a
    // character is pushed but not lifted again, so a crowd's hits cannot keep the hero up.
    const engine::GameObject* ground = view.groundObject.Get();
    if (!ground || ground->GetComponent<CharacterSprite>()) return 0;
    // And it rises no higher than the field the player sees: its top (bar included) stops
    // under the header at the top of its arc.
    const float g = std::abs(engine::Physics2D::gravity().y) * body.gravityScale();
    const float room = StageManager::FieldTop() - StageManager::TopOf(*view.gameObject());
    // Written as negated comparisons so that NaN is turned away too. Without gravity there is no
    // arc to limit, and without room there is nowhere to rise.
    if (!(g > 0) || !(room > 0)) return 0;
    const float mass = body.mass();
    const float vy = body.velocity().y;
    // A body leaving at v climbs v * v / (2 * g), so the square root is the speed that just
    // reaches the limit. With g 10 and room 0.45 that is 3: a lift of 8 on a mass of 2 at rest
    // asks for 4, is cut to 3 and returns 6.
    const float rise = std::min(vy + lift / mass, std::sqrt(2 * g * room));
    // A body already rising faster than the limit gets no lift rather than a downward push.
    return std::max(0.0f, rise - vy) * mass;
}

void KnockBackState::Update() {
    // Just after the impulse the body may still touch the ground, so without the minimum time the
    // state could end before the character has left it.
    if (Now() - startTime >= kMinSeconds && Sprite->IsOnGround())
        StateMachine->Delete(CharacterStateCode::KnockBack);
}

// ---- DizzyState ----

void DizzyState::OnActivate() {
    // A new stun replaces a running one, whose deactivation comes first and clears this flag and
    // the mark. Both are then set again, and the time starts over with the new duration.
    if (character) character->isDizzy = true;
    startTime = Now();
    CrossFade("Idle");
    engine::Transform* mark = Sprite->transform()->Find(CharacterSprite::kDizzyName);
    if (mark) {
        effect = mark->gameObject();
        effect->SetActive(true);
    } else {
        // A missing mark is only logged; the stun still runs its full time.
        engine::Log::Error("[DizzyState](OnActivate) 角色" + Sprite->gameObject()->name +
                           "缺少眩晕特效。");
    }
}

void DizzyState::Update() {
    if (Now() - startTime > duration) StateMachine->Delete(CharacterStateCode::Dizzy);
}

void DizzyState::OnDeactivate() {
    if (character) character->isDizzy = false;
    if (effect) effect->SetActive(false);
    // Refused by the table if the stun ended because of death or a newer stun.
    StateMachine->Push<ScoutState>();
}

// ---- DeadState ----

void DeadState::OnActivate() {
    // There is no Update to end this state. In the table only Reborn replaces it, and a knock-back
    // may join it.
    CrossFade("Dead");
    if (Sprite->IsMonsterView())
        if (auto* c = Collider.Get()) c->SetEnabled(false);
}

// ---- RebornState ----

void RebornState::OnActivate() {
    // Reborn has no end of its own; it stays until an entering Scout or Move replaces it.
    Sprite->Scout();
}

}  // namespace ashvale
