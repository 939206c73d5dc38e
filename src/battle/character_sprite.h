#pragma once
// The battlefield views of characters. A view sits on the character's object beside the model
// (Character, Hero, Monster) and reads it: it runs the state machine, keeps the character on
// the field, finds the ground and the walls, passes knock-back on to what it bumps into,
// flashes on damage, scales the hit-point bar, shows floating numbers and turns hit-point
// changes and death into states. HeroSprite adds the level-up sparks; MonsterSprite the coin
// shower, the removal one second after death, the drawing order of monsters, the knock-up
// after a death by damage over time and the tap that opens the compendium.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/character_state.h"
#include "battle/skill_show.h"
#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/core/vector.h"
#include "engine/effects/effects_kit.h"
#include "engine/event.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/pool/object_pool.h"
#include "engine/render/color.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_system.h"

namespace ashvale {

class Character;
class ISkillShow;
class ITriggerRange;
class Monster;

class CharacterSprite : public engine::Component,
                        public engine::IContactHandler2D,
                        public engine::AnimationEventReceiver {
  public:
    static constexpr const char* kHpBarName = "HP";
    static constexpr const char* kDizzyName = "Dizzy";

    CharacterSprite() = default;
    // A copy takes the settings; its machine, lists and found components are its own.
    CharacterSprite(const CharacterSprite& o);
    CharacterSprite& operator=(const CharacterSprite&) = delete;
    ~CharacterSprite() override;

    // Every view alive, in the order they were created; pooled copies waiting in their pool
    // are among them, inactive.
    static const std::vector<CharacterSprite*>& All();

    // ---- settings ----
    engine::Color damageColor{0.9f, 0.26f, 0.26f, 1};
    engine::Color clickColor{0.9f, 0.26f, 0.26f, 1};
    engine::Vector3 clickEffectScale{0.38f, 0.38f, 1};
    float damageColorDuration = 0.4f;
    float clickColorDuration = 0.15f;
    float directionCheckMin = 2, directionCheckMax = 4;

    // ---- state ----
    float nextDirectionCheckTime = 0;
    float hpBarMaxScale = 0;
    engine::Ref<engine::SpriteRenderer> bodyRenderer;
    engine::Color baseColor;
    float flashTime = 0;
    engine::Ref<engine::GameObject> groundObject;
    engine::Ref<engine::EffectsKit> effects;
    engine::EffectParams effectParams;

    CharacterStateMachine& StateMachine();
    Character* GetCharacter() const { return character_.Get(); }
    engine::Animator* GetAnimator() const { return animator_.Get(); }
    engine::Rigidbody2D* RigidBody() const { return body_.Get(); }
    engine::Collider2D* GetCollider() const { return collider_.Get(); }
    // The skill shows among the children (found at start); an entry reads as null once its
    // show is destroyed. The scout state shuffles it.
    std::vector<SkillShowRef>& Skills() { return skills_; }
    // The trigger range of the first skill show when that one is a shooter's (null once gone).
    ITriggerRange* StandTriggerRange() const { return standRange_.Get(); }
    engine::Transform* HpBarTransform() const;
    // The world centre of the whole bar (the "HP" fill is drawn from its left end): where the
    // floating numbers over the view start.
    engine::Vector3 HpBarCentre() const;

    // +1 facing right, -1 facing left: the sign of the horizontal scale. 0 is ignored.
    int Direction() const;
    void SetDirection(int direction);
    bool IsOnGround() const { return static_cast<bool>(groundObject); }
    bool IsDead() const;

    void Move();
    void Scout();
    void PushState(std::unique_ptr<CharacterState> state);
    // A state of type S, made on one of the machine's spare states (no allocation once warm).
    template <typename S, typename... Args>
    void PushState(Args&&... args) {
        StateMachine().Push<S>(std::forward<Args>(args)...);
    }
    void SendMessageToStates(const std::string& name, const std::vector<std::string>& args);
    // Animation events of the skill clips.
    void OnSkillEvent(const std::string& name);
    void OnSkillEnd();

    // The boss-buff look: a longer hit-point bar and a bigger creature.
    void ActiveBuff(std::int32_t hp, std::int32_t maxHp);
    // The tap slash over the creature.
    void ShowClickEffect();

    // The views of monsters switch their collider off when dead.
    virtual bool IsMonsterView() const { return false; }

    // The local limits that hold a living character on the field.
    static constexpr float kFieldHalfWidth = 0.75f;
    static constexpr float kFieldReturnX = 0.74f;
    static constexpr float kFallLimitY = -2;
    static constexpr float kDropInY = 2;

  protected:
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& c) override;
    void OnCollisionStay2D(const engine::Collision2D& c) override;
    void OnCollisionExit2D(const engine::Collision2D& c) override;
    virtual void OnHpChanged(Character* character, std::int32_t old);
    virtual void OnDied(Character* character);
    // A pooled copy's next life, as a fresh copy of `t` (its template's view) starts: no state,
    // not on the ground, the template's timers, the bar's full length, the skills in their
    // first order, the body still. Its listeners and found components stay: same object.
    void BeginReusedLife(const CharacterSprite& t);

    engine::ScopedConnection hpConnection_, dieConnection_;

  private:
    void WallCheck(const engine::Collision2D& c);
    void HoldOnField();

    std::unique_ptr<CharacterStateMachine> machine_;
    engine::Ref<Character> character_;
    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::Rigidbody2D> body_;
    engine::Ref<engine::Collider2D> collider_;
    engine::Ref<engine::Transform> hpBar_;
    std::vector<SkillShowRef> skills_;
    std::vector<SkillShowRef> skillOrder_;  // skills_ as found, before any shuffle
    TriggerRangeRef standRange_;
};

class HeroSprite : public CharacterSprite {
  public:
    static engine::Ref<HeroSprite> Instance;

    engine::Ref<engine::EffectsKit> levelUpEffects;
    engine::EffectParams levelUpParams;

    // The looks the level-up plays on the hero's own kit.
    static constexpr const char* kLevelUpSparks = "LevelUpSparks";
    static constexpr const char* kLevelUpConsume = "LevelUpConsume";

  protected:
    void Awake() override;
    void OnDestroy() override;
    void OnHpChanged(Character* character, std::int32_t old) override;

  private:
    void OnLevelUp();
    engine::ScopedConnection levelUpConnection_;
};

class MonsterSprite : public CharacterSprite,
                      public engine::IPointerDownHandler,
                      public engine::IPoolable {
  public:
    // The coin template, set on the template by its builder.
    engine::Ref<engine::GameObject> coinTemplate;

    // Side forces of the coins for 1 to 8 coins, in the order of their values.
    static const std::vector<int>& CoinForces(int count);
    // Splits `gold` into the coins shown for a kill: count = the monster's coins clamped to
    // 1 .. 8 and to at most `gold`; every value is 1 or more and they sum to `gold`. No coins
    // for gold of 0 or less.
    static std::vector<std::int32_t> SplitCoins(std::int32_t coins, std::int32_t gold);
    // The same split in place (a kill allocates nothing for it).
    static constexpr int kMaxCoins = 8;
    struct CoinSplit {
        std::array<std::int32_t, kMaxCoins> values{};
        int count = 0;
    };
    static CoinSplit SplitCoinsInto(std::int32_t coins, std::int32_t gold);

    static constexpr float kRemoveDelay = 1;

    // ---- registrations of the shell ----
    // Whether the shell lets a tap on a monster open the compendium: the battle panel shows,
    // no settings, bonus-pack or other window is open, no mail page, log viewer or story.
    // Without it no tap opens the compendium.
    static engine::Slot<bool()> compendiumTapAllowed;
    // Opens the compendium on a monster key (switch to the book panel, select, refresh).
    static engine::Slot<void(const std::string&)> openCompendium;

    bool IsMonsterView() const override { return true; }
    Monster* GetMonster() const;

    // The monster's object goes back to its pool (destroyed when it came from none): the stage
    // teardown.
    void DestroySelf();

    // ---- the pool ----
    // A reused copy: a fresh view's start (see BeginReusedLife) and its drawing order.
    void OnSpawn() override;
    // Back to the template's look (scale, facing, colours, marks, colliders) before it is put
    // away.
    void OnDespawn() override;

    void OnPointerDown(engine::PointerEventData& e) override;

  protected:
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void OnDied(Character* character) override;

  private:
    void KnockUpOnDotDeath();
    void TakeSortOrder();
    engine::Routine DropCoin(std::int32_t value, int force);
    engine::Routine RemoveAfterDelay();

    engine::ScopedConnection stageDestroyConnection_, dotConnection_, buffConnection_;
    bool freshLife_ = false;  // Awake began this life; the pool's first OnSpawn must not again
};

// A hit-point bar kept above the hero.
class HpBarUi : public engine::Component {
  public:
    engine::Ref<engine::GameObject> hpBar;
    float offsetY = 10;

  protected:
    void Update() override;
};

}  // namespace ashvale
