/*
 * Turns taps into monster damage. ClickUiController funnels button presses and battlefield taps
 * into one static event; ClickController, connected in Start, checks the spacing, draws a target
 * and runs ClickAttack, which rolls the hit, then armour, defence, critical and race, and lowers
 * the HP while flags on the monster tell listeners what kind of hit it is. The automatic loop in
 * Update joins at the target choice and skips the spacing check, but both paths write
 * LastClickTime. Settings, sound and event are static and shared by all controllers, so Reset
 * restores them.
 */
#include "skills/tap_attack.h"

#include <algorithm>
#include <vector>

#include "battle/character_sprite.h"
#include "battle/bubble_text.h"
#include "battle/monster.h"
#include "battle/stage_manager.h"
#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/random/random.h"
#include "engine/static_state.h"
#include "engine/time.h"
#include "engine/time/clock.h"
#include "foundation/screens/main_shell.h"
#include "foundation/shell/audio_manager.h"
#include "foundation/shell/modal.h"
#include "skills/click_skill.h"
#include "skills/hit_math.h"

namespace ashvale {

engine::DateTime ClickController::LastClickTime = engine::DateTime::MinValue;
bool ClickController::AutoClickEnabled = true;
float ClickController::AutoClickInterval = 1;
std::shared_ptr<engine::AudioClip> ClickController::SharedAttackSfx;
engine::Slot<bool()> ClickController::battleCovered;
engine::Event<> ClickUiController::OnClickBroadClicked;

namespace {
const engine::StaticReset reset{"ClickController", [] { ClickController::Reset(); }};

using T = ClickEffectType;

std::int32_t V(ClickEffectType t) {
    return ClickSkillController::GetClickSkillValue(t);
}
float F(ClickEffectType t) {
    return static_cast<float>(V(t));
}
// A fresh uniform draw from the closed range 0 .. 100.
float Draw() {
    return engine::Random::Range(0.0f, 100.0f);
}
// Despite the name this rounds nothing: it is the least base damage of a hit, a tenth of the
// attack plus 1, so 30 gives 4.
float Floor(float attack) {
    return attack * 0.1f + 1;
}

void PlayTapSound() {
    if (ClickController::SharedAttackSfx) AudioManager::PlaySfx(ClickController::SharedAttackSfx, 0);
}

void Hurt(Monster* m, float amount) {
    // Widened to 64 bits so that a hit larger than the HP goes below zero instead of wrapping; the
    // clamping is left to SetHp.
    m->SetHp(static_cast<std::int64_t>(m->Hp()) - hitmath::Trunc(amount));
}

}  // namespace

void ClickController::Reset() {
    LastClickTime = engine::DateTime::MinValue;
    AutoClickEnabled = true;
    AutoClickInterval = 1;
    SharedAttackSfx.reset();
    battleCovered.Reset();
    ClickUiController::OnClickBroadClicked.Clear();
}

// A bound battleCovered decides alone. Without it and without a shell instance, the battle counts
// as open unless a window is up.
bool ClickController::IsBattleCovered() {
    if (battleCovered) return battleCovered();
    if (engine::GameObject* bg = Modal::Background(); bg && bg->activeInHierarchy()) return true;
    return UiManager::Instance && UiManager::CurrentActivePanel() != "Battle";
}

void ClickController::Start() {
    clicked_ = ClickUiController::OnClickBroadClicked.Connect(this, [this] { OnBigClick(); });
    LastClickTime = engine::DateTime::MinValue;
    SharedAttackSfx = _attackSfx;
    // The interval must be worked out first, since the loop copies it as the length of its first
    // turn.
    UpdateAutoTime();
    StartAutoClickLoop();
}

void ClickController::OnDestroy() {
    clicked_.Disconnect();
}

void ClickController::OnBigClick() {
    const engine::DateTime now = engine::Clock::Now();
    // A gap of exactly 0.25 s passes. The time is stored only after an attack, so a tap that finds
    // no target starts no wait.
    if ((now - LastClickTime).TotalSeconds() < MinClickInterval) return;
    Monster* target = PickUpTarget();
    if (!target) return;
    ClickAttack(target);
    LastClickTime = engine::Clock::Now();
}

Monster* ClickController::PickUpTarget() {
    const auto& all = StageManager::Monsters();
    if (all.empty()) return nullptr;
    std::vector<Monster*> ready;
    ready.reserve(all.size());
    for (Monster* m : all)
        if (m && !m->IsDead() && !m->IsInInvincibleTime()) ready.push_back(m);
    if (ready.empty()) return nullptr;
    return ready[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ready.size())))];
}

float ClickController::GetHitRate(std::int32_t hit, std::int32_t evasion) {
    return hitmath::GetHitRate(hit, evasion);
}

float ClickController::ArmourOf(std::int32_t armour, std::int32_t penetration) {
    return hitmath::ArmourValue(hitmath::Diff(armour, penetration));
}

bool ClickController::IsClickHit(Monster* monster) {
    if (monster->isDizzy) return true;
    return Draw() < GetHitRate(V(T::Hit), monster->avd);
}

void ClickController::ClickAttack(Monster* monster) {
    if (!monster) return;
    auto* view = monster->gameObject()->GetComponent<CharacterSprite>();
    if (view) view->ShowClickEffect();
    if (!IsClickHit(monster)) {
        if (view)
            BubbleTextManager::ShowText("MissMini", view, "");
        else
            BubbleTextManager::ShowText("MissMini", monster->transform(), "");
        return;
    }
    // Set before the HP changes because listeners read the flags during SetHp, and after the miss
    // return so that a miss leaves none behind.
    monster->isClickDmg = true;

    float x = 0;
    if (Draw() < F(T::NoArm))
        monster->isClickBig = true;
    else
        x = ArmourOf(monster->amr, V(T::Pen));

    const float A = F(T::Atk), M = F(T::Mag);
    // The armour share x is fixed by now. At x 73.33, attack 100 and defence 0 this gives 26,
    // above the floor of 11; at attack 30 and defence 1000 the term is negative and the floor of 4
    // wins.
    const auto base = [x](float attack, double defence) {
        return std::max(Floor(attack),
                        static_cast<float>(hitmath::Trunc((100 - x) * (attack - defence) / 100)));
    };
    float P = base(A, monster->def);
    float G = base(M, monster->mad);
    // Recomputing from the attack must come before the critical and race factors, or it would
    // discard them. The armour share x still applies.
    if (Draw() < F(T::NoDef)) {
        monster->isClickBig = true;
        P = base(A, 0);
        G = base(M, 0);
    }
    if (Draw() < hitmath::CritChance(x, V(T::Crt))) {
        monster->isClickBig = true;
        // A critical tap never deals less than a plain one, whatever the critical damage.
        const float k = std::max(F(T::CrtDmg), 200.0f) / 200;
        P *= k;
        G *= k;
    }
    static constexpr std::pair<const char*, T> kRaces[] = {{"Plant", T::Plant},
                                                           {"Animal", T::Animal},
                                                           {"Matter", T::Matter},
                                                           {"Supernatural", T::Supernatural},
                                                           {"Humanoid", T::Humanoid}};
    for (const auto& [race, type] : kRaces) {
        if (monster->type == race) {
            const float bonus = F(type);
            P += P * bonus / 100;
            G += G * bonus / 100;
            break;
        }
    }

    // A double hit lowers the HP twice, physical first, so listeners see two changes with
    // isClickAtk telling them apart. Otherwise a second draw takes one of the two at even odds.
    if (Draw() < F(T::Double)) {
        monster->isClickAtk = true;
        Hurt(monster, P);
        monster->isClickAtk = false;
        Hurt(monster, G);
        if (P > 0 || G > 0) PlayTapSound();
    } else if (Draw() < 50) {
        monster->isClickAtk = true;
        Hurt(monster, P);
        if (P > 0) PlayTapSound();
    } else {
        monster->isClickAtk = false;
        Hurt(monster, G);
        if (G > 0) PlayTapSound();
    }
    monster->isClickDmg = false;
    monster->isClickBig = false;
}

void ClickController::AutoClick() {
    if (!AutoClickEnabled) return;
    Monster* target = PickUpTarget();
    if (!target) return;
    ClickAttack(target);
    LastClickTime = engine::Clock::Now();
}

void ClickController::UpdateAutoTime() {
    const std::int32_t a = V(T::Auto);
    // Value 4 gives 0.25 s. Below 1 the turn stays 1 s, which avoids dividing by 0 and keeps the
    // loop turning until the value rises.
    AutoClickInterval = a >= 1 ? 1.0f / static_cast<float>(a) : 1.0f;
}

void ClickController::StartAutoClickLoop() {
    looping_ = true;
    turnLength_ = AutoClickInterval;
    turnElapsed_ = 0;
}

void ClickController::Update() {
    if (!looping_) return;
    // Game time: the loop stands still while the time scale is 0.
    turnElapsed_ += engine::Time::deltaTime;
    // A long frame can hold several turns: at length 0.25 a frame of 0.6 s taps twice and carries
    // 0.1 over. A covered turn is still used up, so no taps pile up behind a window.
    while (turnElapsed_ >= turnLength_) {
        turnElapsed_ -= turnLength_;
        if (V(T::Auto) > 0 && !IsBattleCovered()) AutoClick();
        // The lower bound lets the while loop end even if the interval were 0.
        turnLength_ = std::max<double>(AutoClickInterval, 1e-3);
    }
}

// ---- ClickUiController ----------------------------------------------------------------------

void ClickUiController::Start() {
    for (engine::Button* b : {clickBroadBtn.Get(), lowerClickBtn.Get()})
        if (b) connections_ += b->onClick.AddListener([this] { OnBroadButtonClicked(); });
    if (takeWorldTaps)
        connections_ += engine::EventSystem::worldTap().Connect(
            this, [this](const engine::WorldTap&) { OnBroadButtonClicked(); });
}

void ClickUiController::OnDestroy() {
    connections_.Clear();
}

void ClickUiController::OnBroadButtonClicked() {
    if (ClickSkillController::IsUnlocked() && OnClickBroadClicked.HasListeners())
        OnClickBroadClicked.Invoke();
}

}  // namespace ashvale
