/*
 * Connects a character's model to what the player sees, turning model events, contacts and
 * animation events into states, flashes, bar lengths and floating numbers. Awake finds the
 * components on the object, and Start finds the skills and the model and subscribes to the model's
 * events, so a view without a model counts as dead until Start has run. Each Update runs the state
 * machine first, then ends colour flashes and corrects the position of a living view. Monster
 * views are pooled: a death schedules the return to the pool, OnDespawn clears what refers to the
 * object, and OnSpawn resets the fields that Start would set for a fresh copy.
 */
#include "battle/character_sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "battle/battlefield_frame.h"
#include "battle/bubble_text.h"
#include "battle/character.h"
#include "battle/coin_sprite.h"
#include "battle/hero.h"
#include "battle/monster.h"
#include "battle/pooled_look.h"
#include "battle/skill_show.h"
#include "battle/stage_events.h"
#include "battle/stage_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log_base.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/random/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/static_state.h"
#include "engine/time.h"
#include "foundation/shell/singleton.h"

namespace ashvale {

engine::Ref<HeroSprite> HeroSprite::Instance;
engine::Slot<bool()> MonsterSprite::compendiumTapAllowed;
engine::Slot<void(const std::string&)> MonsterSprite::openCompendium;

namespace {
// Holds raw pointers that own nothing. A view enters in Awake and has to leave before its memory
// goes, or All() would hand out a dangling pointer.
std::vector<CharacterSprite*> allViews;
engine::Ref<engine::GameObject> sortStage;
std::int32_t nextSortOrder = 0;

// Puts the file's shared state back to its starting values. A static added here without a line in
// this reset would carry its value over, and both compendium slots must be registered again
// afterwards.
const engine::StaticReset reset{"CharacterSprite", [] {
                                    allViews.clear();
                                    HeroSprite::Instance.Reset();
                                    MonsterSprite::compendiumTapAllowed.Reset();
                                    MonsterSprite::openCompendium.Reset();
                                    sortStage.Reset();
                                    nextSortOrder = 0;
                                }};

float Now() {
    return static_cast<float>(engine::Time::time);
}

bool SameColor(const engine::Color& a, const engine::Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// "+0;-#": a leading "+" for zero and above, "-" below.
std::string Signed(std::int64_t d) {
    // The sign is written separately and the magnitude negated in 64 bits, so the difference of
    // two 32-bit hit-point values cannot overflow: -25 gives "-25" and 0 gives "+0".
    return (d >= 0 ? "+" : "-") + std::to_string(d >= 0 ? d : -d);
}

const char kSlashLook[] = "Slash";
}  // namespace

// ---- CharacterSprite ----

CharacterSprite::CharacterSprite(const CharacterSprite& o)
    : Component(o),
      IContactHandler2D(o),
      AnimationEventReceiver(o),
      damageColor(o.damageColor),
      clickColor(o.clickColor),
      clickEffectScale(o.clickEffectScale),
      damageColorDuration(o.damageColorDuration),
      clickColorDuration(o.clickColorDuration),
      directionCheckMin(o.directionCheckMin),
      directionCheckMax(o.directionCheckMax),
      nextDirectionCheckTime(o.nextDirectionCheckTime),
      hpBarMaxScale(o.hpBarMaxScale),
      bodyRenderer(o.bodyRenderer),
      baseColor(o.baseColor),
      flashTime(o.flashTime),
      effects(o.effects),
      effectParams(o.effectParams) {}

CharacterSprite::~CharacterSprite() {
    // Repeats the erase of OnDestroy for a view that goes away without it. Erasing a pointer that
    // is not in the list changes nothing.
    std::erase(allViews, this);
}

const std::vector<CharacterSprite*>& CharacterSprite::All() {
    return allViews;
}

CharacterStateMachine& CharacterSprite::StateMachine() {
    // Built on first use, so a caller that reaches the view before its Awake, such as another
    // view's collision, still gets a machine.
    if (!machine_) machine_ = std::make_unique<CharacterStateMachine>(*this);
    return *machine_;
}

engine::Transform* CharacterSprite::HpBarTransform() const {
    return hpBar_.Get();
}

engine::Vector3 CharacterSprite::HpBarCentre() const {
    engine::Transform* bar = hpBar_.Get();
    // Falls back step by step: without a bar the view's own position, without a sprite or a parent
    // the bar's position.
    if (!bar) return transform()->position();
    auto* sr = bar->gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!sr || !sr->sprite || !bar->parent()) return bar->position();
    const float ppu = sr->sprite->pixelsPerUnit > 0 ? sr->sprite->pixelsPerUnit : 100;
    // Uses the full length and not the current fill, so the centre stays put while the bar
    // shrinks. With a sprite 100 pixels wide at 100 pixels per unit, a full scale of 2 and a pivot
    // at the left end (0), the centre lies 0.5 * 2 = 1 local unit to the right of the bar's
    // origin.
    const float fullWidth = sr->sprite->Width() / ppu * hpBarMaxScale;
    engine::Vector3 local = bar->localPosition();
    local.x += (0.5f - sr->pivot.x) * fullWidth;
    return bar->parent()->TransformPoint(local);
}

int CharacterSprite::Direction() const {
    return transform()->localScale().x < 0 ? -1 : 1;
}

void CharacterSprite::SetDirection(int direction) {
    if (direction == 0) return;
    engine::Vector3 s = transform()->localScale();
    // Only the sign changes. Taking the absolute value first keeps the size, so a creature
    // enlarged by ActiveBuff stays enlarged when it turns.
    s.x = (direction < 0 ? -1.0f : 1.0f) * std::fabs(s.x);
    transform()->SetLocalScale(s);
}

bool CharacterSprite::IsDead() const {
    return !character_ || character_->IsDead();
}

void CharacterSprite::Move() {
    // Pushes only when no such state is active, so callers may ask again while the character is
    // already moving.
    if (!StateMachine().IsStateActive(CharacterStateCode::Move))
        StateMachine().Push<MoveState>();
}

void CharacterSprite::Scout() {
    if (!StateMachine().IsStateActive(CharacterStateCode::Scout))
        StateMachine().Push<ScoutState>();
}

void CharacterSprite::PushState(std::unique_ptr<CharacterState> state) {
    StateMachine().Push(std::move(state));
}

void CharacterSprite::SendMessageToStates(const std::string& name,
                                          const std::vector<std::string>& args) {
    StateMachine().SendMessage(name, args);
}

void CharacterSprite::OnSkillEvent(const std::string& name) {
    // The cast gives null when there is no attack state, so an event from a clip that outlives its
    // attack is dropped.
    if (auto* attack =
            dynamic_cast<AttackState*>(StateMachine().GetState(CharacterStateCode::Attack)))
        attack->OnSkillEvent(name);
}

void CharacterSprite::OnSkillEnd() {
    StateMachine().Delete(CharacterStateCode::Attack);
}

void CharacterSprite::Awake() {
    allViews.push_back(this);
    StateMachine();
    collider_ = GetComponent<engine::Collider2D>();
    animator_ = GetComponent<engine::Animator>();
    body_ = GetComponent<engine::Rigidbody2D>();
    if (body_) body_->SetDrag(0);
    bodyRenderer = GetComponent<engine::SpriteRenderer>();
    if (bodyRenderer) baseColor = bodyRenderer->color;
    // The bar's length at this moment is recorded as the full one that OnHpChanged scales from, so
    // the object must wake with an unshortened bar. A view without a bar logs an error and goes
    // on, as the later uses test hpBar_.
    if (engine::Transform* bar = transform()->Find(kHpBarName)) {
        hpBar_ = bar;
        hpBarMaxScale = bar->localScale().x;
    } else {
        engine::Log::Error(gameObject()->name + "没有血条");
    }
    OnAnimationEvent("OnSkillEvent",
                     [this](const engine::AnimationEvent& e) { OnSkillEvent(e.stringParameter); });
    OnAnimationEvent("OnSkillEnd", [this](const engine::AnimationEvent&) { OnSkillEnd(); });
}

void CharacterSprite::OnDestroy() {
    std::erase(allViews, this);
    hpConnection_ = {};
    dieConnection_ = {};
}

void CharacterSprite::Start() {
    skills_.clear();
    for (ISkillShow* show : gameObject()->GetComponentsInChildren<ISkillShow>())
        skills_.emplace_back(show);
    // Kept before the scout state can shuffle skills_, so that BeginReusedLife can restore the
    // order in which they were found.
    skillOrder_ = skills_;
    standRange_ = TriggerRangeRef(skills_.empty() ? nullptr : skills_.front().Get()->StandRange());
    character_ = GetComponent<Character>();
    if (character_) {
        hpConnection_ = character_->OnHpUpdate.Connect(
            this, [this](Character* c, std::int32_t old) { OnHpChanged(c, old); });
        dieConnection_ = character_->OnDie.Connect(this, [this](Character* c) { OnDied(c); });
    }
    // Effects already set, for example carried over by the copy constructor, are kept; the shared
    // kit is only looked up for a view that has none.
    if (!effects)
        if (engine::GameObject* fx = SingletonObject::Get(SingletonObject::kVisualEffectsName))
            effects = fx->GetComponent<engine::EffectsKit>();
}

void CharacterSprite::BeginReusedLife(const CharacterSprite& t) {
    StateMachine().Reset();
    groundObject.Reset();
    nextDirectionCheckTime = t.nextDirectionCheckTime;
    flashTime = t.flashTime;
    // Read again from the bar because ActiveBuff may have raised the recorded length in the
    // previous life. The bar itself must have its template scale back by now.
    if (hpBar_) hpBarMaxScale = hpBar_->localScale().x;
    skills_ = skillOrder_;
    if (auto* body = body_.Get()) {
        // The body is the same object as in the last life, so its speed from a knock-back would
        // otherwise carry on, and so would the gravity scale of 1 set on landing.
        body->SetVelocity({0, 0});
        if (const auto* tb = t.gameObject()->GetComponent<engine::Rigidbody2D>())
            body->SetGravityScale(tb->gravityScale());
    }
}

void CharacterSprite::Update() {
    StateMachine().Update();
    if (auto* r = bodyRenderer.Get()) {
        const float since = Now() - flashTime;
        // The exact colour match means only the flash tints are undone; a body that shows some
        // other colour is left as it is. The time is measured from the last loss of hit points, so
        // a new hit prolongs the flash.
        if (SameColor(r->color, damageColor) && since > damageColorDuration) r->color = baseColor;
        if (SameColor(r->color, clickColor) && since > clickColorDuration) r->color = baseColor;
    }
    // Runs after the states, so a step they took beyond the edge is corrected in the same frame.
    // Dead views are not held and may leave the field.
    if (!IsDead()) HoldOnField();
}

void CharacterSprite::HoldOnField() {
    engine::Vector3 p = transform()->localPosition();
    bool moved = false;
    // The view is put back slightly inside the limit, at 0.74 against 0.75, and turned inward, so
    // the next frame does not trigger the same correction. At x = -0.8 it lands on -0.74 facing
    // right.
    if (p.x < -kFieldHalfWidth) {
        SetDirection(+1);
        p.x = -kFieldReturnX;
        moved = true;
    } else if (p.x > kFieldHalfWidth) {
        SetDirection(-1);
        p.x = kFieldReturnX;
        moved = true;
    }
    const bool fell = p.y < kFallLimitY;
    if (fell) {
        p.y = kDropInY;
        moved = true;
    }
    // Written before HoldUnderFieldTop, since storing p afterwards would overwrite a position set
    // by that call.
    if (moved) transform()->SetLocalPosition(p);
    // Dropped in again from above: under the header, where the player sees it fall.
    if (fell) StageManager::HoldUnderFieldTop(*gameObject());
}

void CharacterSprite::OnCollisionEnter2D(const engine::Collision2D& c) {
    // An upward normal on the first contact means the view landed on top of the other object,
    // which becomes its ground. A touch from the side or from below leaves the ground unchanged.
    if (c.contactCount > 0 && c.GetContact(0).normal.y > 0) {
        groundObject = c.gameObject;
        if (body_) body_->SetGravityScale(1);
    }
    if (c.gameObject)
        if (auto* other = c.gameObject->GetComponent<CharacterSprite>())
            if (auto* knock = dynamic_cast<KnockBackState*>(
                    other->StateMachine().GetState(CharacterStateCode::KnockBack)))
                PushState<KnockBackState>(knock->Force.x * 0.5f, knock->Force.y * 0.5f);
    WallCheck(c);
}

void CharacterSprite::OnCollisionStay2D(const engine::Collision2D& c) {
    WallCheck(c);
}

void CharacterSprite::OnCollisionExit2D(const engine::Collision2D& c) {
    // Only leaving the recorded ground counts; parting from a wall or another character must not
    // stop the walk.
    if (groundObject && c.gameObject == groundObject.Get()) {
        groundObject.Reset();
        StateMachine().Delete(CharacterStateCode::Move);
    } else if (!c.gameObject && !groundObject) {
        // The ground itself is gone (a stage torn down): nothing to let go of.
    }
}

void CharacterSprite::WallCheck(const engine::Collision2D& c) {
    if (!c.gameObject) return;
    const std::string& name = c.gameObject->name;
    // Walls are recognised by name: it begins with "Wall", and one that ends in "Left" turns the
    // view right, while every other wall turns it left. Renaming these objects breaks the turn.
    if (name.rfind("Wall", 0) != 0) return;
    const bool left = name.size() >= 4 && name.compare(name.size() - 4, 4, "Left") == 0;
    if (left) {
        // Turns only a view that faces the wall. This check also runs on every stay contact, and
        // one already walking away keeps its direction.
        if (Direction() == -1) SetDirection(+1);
    } else if (Direction() == +1) {
        SetDirection(-1);
    }
}

void CharacterSprite::OnHpChanged(Character* character, std::int32_t old) {
    if (!character) return;
    const std::int32_t hp = character->Hp();
    // Rising from below 1 to above 0 is a revival, whatever raised the hit points.
    if (old < 1 && hp > 0) PushState<RebornState>();
    if (hp < old) {
        if (auto* r = bodyRenderer.Get())
            r->color = character->isClickDmg ? clickColor : damageColor;
        flashTime = Now();
    }
    const std::int32_t maxHp = character->MaxHp();
    // The maximum is tested before the division. With a full scale of 2 and 30 of 120 hit points
    // the bar gets 0.5.
    if (hpBar_ && maxHp > 0) {
        float x = hpBarMaxScale * static_cast<float>(hp) / static_cast<float>(maxHp);
        if (x <= 0) x = 0;
        engine::Vector3 s = hpBar_->localScale();
        s.x = x;
        hpBar_->SetLocalScale(s);
    }
    // Widened before the subtraction, so the difference fits for any two hit-point values.
    const std::int64_t d = std::int64_t{hp} - old;
    std::string style;
    std::string text;
    // Tap damage shows a bare amount in one of four small styles, other changes a signed one. A
    // fall from 120 to 95 reads "25" for a tap and "-25" otherwise. The flags are read from the
    // model now, so whoever deals the damage has to set them before it changes the hit points.
    if (character->isClickDmg) {
        style = character->isClickAtk ? (character->isClickBig ? "AtkCrtMini" : "AtkMini")
                                      : (character->isClickBig ? "MagCrtMini" : "MagMini");
        text = std::to_string(d < 0 ? -d : d);
    } else {
        style = d < 0 ? (character->isOnCriticalDamage ? "CriticalDamage" : "DamageNumber")
                      : "RestoreNumber";
        text = Signed(d);
    }
    BubbleTextManager::ShowText(style, this, text);
}

void CharacterSprite::OnDied(Character* /*character*/) {
    PushState<DeadState>();
}

void CharacterSprite::ActiveBuff(std::int32_t hp, std::int32_t maxHp) {
    if (hpBar_) {
        // Multiplies the length the bar has at the call, so the bar has to be full and the buff
        // applied once per life. The fill is then set from the new full length.
        hpBarMaxScale = hpBar_->localScale().x * 2.5f;
        engine::Vector3 s = hpBar_->localScale();
        s.x = maxHp > 0 ? hpBarMaxScale * static_cast<float>(hp) / static_cast<float>(maxHp) : 0;
        hpBar_->SetLocalScale(s);
    }
    engine::Vector3 scale = transform()->localScale();
    const float s = scale.x;
    // The factor depends on the horizontal scale before the change: 1.0 grows by 1.6, 1.2 by 1.4,
    // and 1.5 by 1.2. Both axes take the same factor, which keeps the proportions and the facing.
    float f = s < 1.15f ? 1.4f : 1.2f;
    if (s < 1.5f) f += 0.2f;
    scale.x *= f;
    scale.y *= f;
    transform()->SetLocalScale(scale);
}

void CharacterSprite::ShowClickEffect() {
    if (!effects) return;
    // Works on a copy, so the position, scale and type of this slash do not reach the stored
    // settings.
    engine::EffectParams p = effectParams;
    engine::Vector3 at =
        bodyRenderer ? bodyRenderer->transform()->position() : transform()->position();
    at.y -= engine::Random::Range(0.02f, 0.18f);
    p.position = at;
    const engine::Vector2 k = BattlefieldFrame::StageScale();
    p.scale = {clickEffectScale.x * k.x, clickEffectScale.y * k.y};
    p.type = engine::Random::Range(0, 3);
    effects->Play(kSlashLook, p);
}

// ---- HeroSprite ----

void HeroSprite::Awake() {
    CharacterSprite::Awake();
    // The first hero to wake stays the instance; a second one is reported and does not replace it.
    if (!Instance)
        Instance = this;
    else
        engine::Log::Error("PlayerSprite duplicated");
    levelUpEffects = gameObject()->GetComponentInChildren<engine::EffectsKit>(true);
    levelUpConnection_ = Hero::OnLevelUp.Connect(this, [this] { OnLevelUp(); });
    if (bodyRenderer) {
        // Taken from the body so that the level-up looks are sorted with the hero's own sprite.
        levelUpParams.sortingLayerName = bodyRenderer->sortingLayerName;
        levelUpParams.sortingOrder = bodyRenderer->sortingOrder;
    }
}

void HeroSprite::OnDestroy() {
    levelUpConnection_ = {};
    CharacterSprite::OnDestroy();
}

void HeroSprite::OnHpChanged(Character* character, std::int32_t old) {
    CharacterSprite::OnHpChanged(character, old);
}

void HeroSprite::OnLevelUp() {
    auto* kit = levelUpEffects.Get();
    if (!kit) return;
    engine::EffectParams p = levelUpParams;
    p.position = transform()->position();
    kit->Play(kLevelUpSparks, p);
    kit->Play(kLevelUpConsume, p);
}

// ---- MonsterSprite ----

const std::vector<int>& MonsterSprite::CoinForces(int count) {
    static const std::vector<std::vector<int>> forces{
        {3},
        {10, 10},
        {3, 15, 15},
        {15, 15, 15, 15},
        {20, 20, 20, 20, 3},
        {25, 25, 20, 20, 10, 10},
        {25, 25, 25, 25, 25, 25, 5},
        {30, 30, 30, 30, 30, 30, 10, 10},
    };
    // The clamp keeps the index within the table for every count, including 0. Row n has n
    // entries, so a caller may index it with the same i as the coin values; a row added or
    // shortened must keep to this.
    return forces.at(static_cast<std::size_t>(std::clamp(count, 1, 8) - 1));
}

MonsterSprite::CoinSplit MonsterSprite::SplitCoinsInto(std::int32_t coins, std::int32_t gold) {
    CoinSplit out;
    if (gold <= 0) return out;
    // Within the coin table, and never more coins than gold: every coin shows 1 or more.
    const std::int32_t n = std::min(std::clamp(coins, 1, kMaxCoins), gold);
    std::int32_t a = gold;
    // Each step cuts a share between a/j and a/(j-1) and leaves enough for 1 per remaining coin;
    // what is left after the loop is the last coin, which makes the sum exact. For 3 coins and 5
    // gold, j = 4 gives 5/4 = 5/3 = 1, so a coin of 2 and 3 left; j = 3 gives 3/3 = 3/2 = 1, so a
    // coin of 2 and 1 left: 2, 2, 1.
    for (std::int32_t j = n + 1; j >= 3; --j) {
        const std::int32_t lo = a / j, hi = a / (j - 1);
        // Equal bounds skip the random call, as the range between them would be empty.
        const std::int32_t c = lo < hi ? engine::Random::Range(lo, hi) : lo;
        out.values[static_cast<std::size_t>(out.count++)] = c + 1;
        a -= c + 1;
    }
    out.values[static_cast<std::size_t>(out.count++)] = a;
    return out;
}

std::vector<std::int32_t> MonsterSprite::SplitCoins(std::int32_t coins, std::int32_t gold) {
    const CoinSplit split = SplitCoinsInto(coins, gold);
    return {split.values.begin(), split.values.begin() + split.count};
}

Monster* MonsterSprite::GetMonster() const {
    // Null before Start has found the model, and null when the model is not a Monster, so callers
    // test it.
    return dynamic_cast<Monster*>(GetCharacter());
}

void MonsterSprite::DestroySelf() {
    ReturnToPool(*gameObject());
}

void MonsterSprite::OnSpawn() {
    // Reads and clears the flag in one step: the first spawn after Awake leaves the setup to
    // Start, and later ones run the reset below.
    if (std::exchange(freshLife_, false)) return;
    const engine::GameObject* prefab = PoolTemplateOf(*gameObject());
    const auto* t = prefab ? prefab->GetComponent<MonsterSprite>() : nullptr;
    if (!t) return;
    BeginReusedLife(*t);
    // Cancels a removal still pending from the last life, which would otherwise take the new
    // monster away.
    removeAt_ = -1;
    TakeSortOrder();
}

void MonsterSprite::OnDespawn() {
    // Views standing on it lose their ground, as they do when a monster's object is destroyed
    // (a handle that stayed set would read as ground again in its next life, elsewhere).
    for (CharacterSprite* view : All())
        if (view->groundObject.Get() == gameObject()) view->groundObject.Reset();
    if (const engine::GameObject* prefab = PoolTemplateOf(*gameObject()))
        RestoreLookFrom(*gameObject(), *prefab);
}

void MonsterSprite::Awake() {
    CharacterSprite::Awake();
    freshLife_ = true;
    stageDestroyConnection_ = StageEvents::OnStageDestroy.Connect(this, [this] { DestroySelf(); });
    if (auto* m = GetComponent<Monster>())
        buffConnection_ =
            m->OnBuffed.Connect(this, [this](Monster* b) { ActiveBuff(b->Hp(), b->MaxHp()); });
}

void MonsterSprite::OnDestroy() {
    stageDestroyConnection_ = {};
    dotConnection_ = {};
    buffConnection_ = {};
    CharacterSprite::OnDestroy();
}

void MonsterSprite::TakeSortOrder() {
    engine::GameObject* stage = StageEvents::CurrentStageObject();
    // Numbers count down from 0 within one stage, so the first monster gets 0, the next -1, and
    // later ones are drawn behind earlier ones. A change of stage starts again at 0; with no
    // current stage each monster gets 0.
    if (!sortStage || sortStage.Get() != stage) {
        sortStage = stage;
        nextSortOrder = 0;
    }
    if (bodyRenderer) bodyRenderer->sortingOrder = nextSortOrder;
    nextSortOrder -= 1;
}

void MonsterSprite::Start() {
    // The base must run first, since GetCharacter is null until it has found the model.
    CharacterSprite::Start();
    TakeSortOrder();
    if (auto* c = GetCharacter())
        dotConnection_ = c->OnDot.Connect(this, [this] { KnockUpOnDotDeath(); });
}

void MonsterSprite::KnockUpOnDotDeath() {
    // OnDot is raised by ticks that do not kill as well, so the death test picks out the last one.
    // The force points straight up.
    if (IsDead()) PushState<KnockBackState>(0.0f, 50.0f);
}

void MonsterSprite::OnDied(Character* character) {
    CharacterSprite::OnDied(character);
    Monster* m = GetMonster();
    if (m) {
        // A split of no gold has a count of 0, and the loop then starts no coin.
        const CoinSplit split = SplitCoinsInto(m->coin, m->gold);
        const auto& forces = CoinForces(split.count);
        for (std::size_t i = 0; i < static_cast<std::size_t>(split.count); ++i)
            StartCoroutine(DropCoin(split.values[i], forces[i]));
    }
    // Only a time is noted here; Update does the removal, so the view stays for the death state
    // and the coins.
    removeAt_ = engine::Time::time + kRemoveDelay;
    if (m) m->Remove();
}

void MonsterSprite::Update() {
    CharacterSprite::Update();
    // -1 stands for no pending removal. It is cleared before the object goes back, so one death
    // leads to one return.
    if (removeAt_ >= 0 && engine::Time::time >= removeAt_) {
        removeAt_ = -1;
        ReturnToPool(*gameObject());
    }
}

engine::Routine MonsterSprite::DropCoin(std::int32_t value, int force) {
    // Staggers the coins. The delay must stay below kRemoveDelay, because the position, the parent
    // and the buff flag are read from the monster after the wait.
    co_await engine::WaitForSeconds(engine::Random::Range(0.0f, 0.2f));
    if (!coinTemplate) co_return;
    engine::Transform* parent = transform()->parent();
    engine::GameObject* coin =
        engine::Pools::Spawn(coinTemplate.Get(), transform()->position(), parent);
    if (coin->name != coinTemplate->name) coin->name = coinTemplate->name;
    if (Monster* m = GetMonster(); m && m->isBuffed) {
        engine::Vector3 s = coin->transform()->localScale();
        coin->transform()->SetLocalScale({s.x * 1.5f, s.y * 1.5f, s.z});
    }
    // The side force is drawn from both directions up to the table's value, so a larger number
    // spreads the coins wider, while the upward push does not depend on it.
    if (auto* body = coin->GetComponent<engine::Rigidbody2D>())
        body->AddForce({static_cast<float>(engine::Random::Range(-force, force)),
                        static_cast<float>(engine::Random::Range(15, 25))},
                       engine::ForceMode2D::Impulse);
    if (auto* cs = coin->GetComponent<CoinSprite>()) cs->value = value;
}

void MonsterSprite::OnPointerDown(engine::PointerEventData& /*e*/) {
    // An unregistered slot counts as a refusal, so the tap does nothing until the shell has
    // registered one.
    if (!compendiumTapAllowed || !compendiumTapAllowed()) return;
    Monster* m = GetMonster();
    if (!m || m->IsDead() || m->IsInInvincibleTime()) return;
    // The object's name serves as the compendium key, so a pooled copy must carry the name of its
    // monster.
    if (openCompendium) openCompendium(gameObject()->name);
}

// ---- HpBarUi ----

void HpBarUi::Update() {
    if (!hpBar) return;
    HeroSprite* hero = HeroSprite::Instance.Get();
    // Without a hero the bar stays where it was last put.
    if (!hero) return;
    engine::Vector3 p = hero->transform()->position();
    p.y += offsetY;
    hpBar->transform()->SetPosition(p);
}

}  // namespace ashvale
