#pragma once
// The tap attack: each accepted tap on the battle hits one randomly chosen live monster with a
// physical hit, a magic hit or both, from the click skills' values and the monster's own stats
// (of the hero only the level enters, through the attack and magic values). Manual taps closer
// than a quarter second to the last one are ignored; an automatic loop taps value(Auto) times
// a second. Damage goes through the character's clamping setter, so kills and rewards follow
// from the stage's death handling exactly as for skill kills.
//
// The automatic loop waits in game time, so it stands still while the time scale is 0, and it
// does not tap while a window or another page covers the battle.
#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/time/datetime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/widgets.h"

namespace ashvale {

namespace engine {
class AudioClip;
}

class Monster;

class ClickController : public engine::Component {
  public:
    static constexpr float MinClickInterval = 0.25f;

    // Time (device clock) of the last tap that hit or missed a monster, manual or automatic.
    static engine::DateTime LastClickTime;
    static bool AutoClickEnabled;
    // Seconds between two turns of the automatic loop.
    static float AutoClickInterval;
    static std::shared_ptr<engine::AudioClip> SharedAttackSfx;

    // Whether a window or another page covers the battle (the automatic taps wait). Default:
    // the modal layer shows a window, or the main shell shows a page other than the battle.
    static engine::Slot<bool()> battleCovered;
    static bool IsBattleCovered();

    // The tap sound; copied into SharedAttackSfx when the component starts.
    std::shared_ptr<engine::AudioClip> _attackSfx;

    // One manual tap (the listener of ClickUiController::OnClickBroadClicked).
    void OnBigClick();
    static Monster* PickUpTarget();
    static void ClickAttack(Monster* monster);
    static bool IsClickHit(Monster* monster);
    // The hit-rate curve of the battle skills.
    static float GetHitRate(std::int32_t hit, std::int32_t evasion);
    // The armour step of a tap: armour less penetration through the armour curve, 0 .. 90.
    static float ArmourOf(std::int32_t armour, std::int32_t penetration);
    static void AutoClick();
    static void UpdateAutoTime();
    // Starts the automatic loop: each turn waits AutoClickInterval (read as the turn starts)
    // of game time, then taps when value(Auto) is above 0 and the battle is not covered.
    void StartAutoClickLoop();

    static void Reset();

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    engine::Connection clicked_;
    // The loop's turn: its length and the game time it has run. Kept as a sum, so the turns
    // keep their rate however the frames fall.
    bool looping_ = false;
    double turnLength_ = 1, turnElapsed_ = 0;
};

// The two tap buttons of the battle page, and the battlefield itself: a tap that no other UI
// takes counts as a press of the broad button.
class ClickUiController : public engine::Component {
  public:
    engine::Ref<engine::Button> clickBroadBtn, lowerClickBtn;
    // Taps on the battlefield (no UI under them) count as the broad button.
    bool takeWorldTaps = true;

    static engine::Event<> OnClickBroadClicked;

    // Raises OnClickBroadClicked once the tap feature is unlocked.
    void OnBroadButtonClicked();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::ConnectionBag connections_;
};

}  // namespace ashvale
