#pragma once
// The character state machine: every view drives its character through seven states (walk,
// scout for targets, attack with a skill, knock-back, stun, dead, reborn). Several states are
// active at once, one per code; a new state waits in a queue until the view's next update,
// when a fixed 7 x 7 table decides, against every active state, whether it is refused,
// replaces that state or lives beside it. With nothing active the character scouts.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "battle/skill_show.h"
#include "engine/core/object.h"
#include "engine/core/vector.h"
#include "engine/event.h"

namespace ashvale::engine {
class Animator;
class Collider2D;
class GameObject;
class Rigidbody2D;
}  // namespace ashvale::engine

namespace ashvale {

class Character;
class CharacterSprite;
class CharacterStateMachine;
class ISkillShow;
class ITriggerRange;

enum class CharacterStateCode : std::int32_t {
    Move = 0,
    Scout = 1,
    Attack = 2,
    KnockBack = 3,
    Dizzy = 4,
    Dead = 5,
    Reborn = 6,
    Count = 7,
};

const char* CharacterStateName(CharacterStateCode code);

enum class StateTransition : std::int32_t { Refuse = 0, Replace = 1, Coexist = 2 };

class StateTransitionTable {
  public:
    // Row: the state that wants to enter; column: an active state.
    static StateTransition Get(CharacterStateCode entering, CharacterStateCode active);
};

class CharacterState {
  public:
    CharacterState() = default;
    CharacterState(const CharacterState&) = default;
    CharacterState& operator=(const CharacterState&) = default;
    virtual ~CharacterState() = default;

    // Bound when the state is activated: the view and the components found on its object.
    CharacterSprite* Sprite = nullptr;
    CharacterStateMachine* StateMachine = nullptr;
    engine::Ref<Character> character;
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::Rigidbody2D> RigidBody;
    engine::Ref<engine::Collider2D> Collider;

    virtual CharacterStateCode Code() const = 0;
    virtual void OnActivate() {}
    virtual void Update() {}
    virtual void OnDeactivate() {}
    virtual void OnMessage(const std::string& /*name*/, const std::vector<std::string>& /*args*/) {}

  protected:
    void CrossFade(const std::string& state, float seconds = 0) const;
    void SetVelocity(engine::Vector2 v) const;
};

class CharacterStateMachine {
  public:
    explicit CharacterStateMachine(CharacterSprite& owner) : owner_(&owner) {}
    CharacterStateMachine(const CharacterStateMachine&) = delete;
    CharacterStateMachine& operator=(const CharacterStateMachine&) = delete;

    // Queues a state; nothing else happens until the next Update.
    void Push(std::unique_ptr<CharacterState> state);
    // Queues a state of type S made from `args`, on a spare state of the machine's own when it
    // has one of that type (states change many times a second: they are kept, not freed).
    template <typename S, typename... Args>
    void Push(Args&&... args) {
        Push(Make<S>(std::forward<Args>(args)...));
    }
    template <typename S, typename... Args>
    std::unique_ptr<CharacterState> Make(Args&&... args) {
        auto& spares = spares_[static_cast<std::size_t>(S::kCode)];
        for (auto& spare : spares)
            if (const CharacterState* raw = spare.get(); raw && typeid(*raw) == typeid(S)) {
                std::unique_ptr<CharacterState> s = std::move(spare);
                *static_cast<S*>(s.get()) = S(std::forward<Args>(args)...);
                return s;
            }
        return std::make_unique<S>(std::forward<Args>(args)...);
    }
    bool IsStateActive(CharacterStateCode code) const;
    CharacterState* GetState(CharacterStateCode code) const;
    // Deactivates and removes the state of that code, if any.
    void Delete(CharacterStateCode code);
    void SendMessage(const std::string& name, const std::vector<std::string>& args);
    // Drops every state, active or queued, without their deactivation (a pooled view's next
    // life starts with none, as a fresh one does).
    void Reset();
    // Updates the active states, then takes the queue (states pushed meanwhile too), then
    // falls back to scouting when nothing is active.
    void Update();

    std::size_t PendingCount() const { return queue_.size() - queueHead_; }
    CharacterSprite& Owner() const { return *owner_; }

  private:
    static constexpr std::size_t kCodes = static_cast<std::size_t>(CharacterStateCode::Count);
    static constexpr std::size_t kSparesPerCode = 2;

    void Activate(std::unique_ptr<CharacterState> state);
    // Keeps a state that left the machine for the next Make of its type (or frees it).
    void Recycle(std::unique_ptr<CharacterState> state);
    void RecycleRetired();

    CharacterSprite* owner_;
    std::array<std::unique_ptr<CharacterState>, kCodes> slots_;
    // Taken in order from queueHead_; emptied once taken whole (a vector that keeps its room,
    // where a deque would take and free blocks as it goes).
    std::vector<std::unique_ptr<CharacterState>> queue_;
    std::size_t queueHead_ = 0;
    // Deleted states live until the end of the update that deleted them, so a state may delete
    // itself from its own Update.
    std::vector<std::unique_ptr<CharacterState>> retired_;
    std::array<std::array<std::unique_ptr<CharacterState>, kSparesPerCode>, kCodes> spares_;
    int depth_ = 0;
};

class MoveState final : public CharacterState {
  public:
    static constexpr CharacterStateCode kCode = CharacterStateCode::Move;
    CharacterStateCode Code() const override { return CharacterStateCode::Move; }
    void OnActivate() override;
    void Update() override;
    void OnDeactivate() override;
};

class ScoutState final : public CharacterState {
  public:
    static constexpr CharacterStateCode kCode = CharacterStateCode::Scout;
    CharacterStateCode Code() const override { return CharacterStateCode::Scout; }
    void OnActivate() override;
    void Update() override;

  private:
    bool hasSkills_ = false;
};

class AttackState final : public CharacterState {
  public:
    static constexpr CharacterStateCode kCode = CharacterStateCode::Attack;
    // Raised with the name of the skill's object each time an attack starts.
    static engine::Event<const std::string&> OnSkillUsed;

    explicit AttackState(ISkillShow* skill) : skill_(skill) {}
    explicit AttackState(SkillShowRef skill) : skill_(std::move(skill)) {}
    CharacterStateCode Code() const override { return CharacterStateCode::Attack; }
    void OnActivate() override;
    // Ends the attack at the end of its clip when the clip has no end event of its own (or the
    // animator has no such state), so a character is never stuck attacking.
    void Update() override;
    void OnDeactivate() override;
    void OnSkillEvent(const std::string& name);
    ISkillShow* Skill() const { return skill_.Get(); }

  private:
    SkillShowRef skill_;
};

class KnockBackState final : public CharacterState {
  public:
    static constexpr CharacterStateCode kCode = CharacterStateCode::KnockBack;
    static constexpr float kMinSeconds = 0.1f;
    KnockBackState(float x, float y) : Force{x, y} {}
    CharacterStateCode Code() const override { return CharacterStateCode::KnockBack; }
    void OnActivate() override;
    void Update() override;
    // The upward impulse a lift of `lift` gives the view's body: none without footing on the
    // field's ground, and never more than brings its top to the field's top.
    static float LiftImpulse(const CharacterSprite& view, const engine::Rigidbody2D& body,
                             float lift);

    engine::Vector2 Force;
    float startTime = 0;
};

class DizzyState final : public CharacterState {
  public:
    static constexpr CharacterStateCode kCode = CharacterStateCode::Dizzy;
    explicit DizzyState(float duration) : duration(duration) {}
    CharacterStateCode Code() const override { return CharacterStateCode::Dizzy; }
    void OnActivate() override;
    void Update() override;
    void OnDeactivate() override;

    engine::Ref<engine::GameObject> effect;
    float duration;
    float startTime = 0;
};

class DeadState final : public CharacterState {
  public:
    static constexpr CharacterStateCode kCode = CharacterStateCode::Dead;
    CharacterStateCode Code() const override { return CharacterStateCode::Dead; }
    void OnActivate() override;
};

class RebornState final : public CharacterState {
  public:
    static constexpr CharacterStateCode kCode = CharacterStateCode::Reborn;
    CharacterStateCode Code() const override { return CharacterStateCode::Reborn; }
    void OnActivate() override;
};

}  // namespace ashvale
