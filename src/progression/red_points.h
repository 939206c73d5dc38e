#pragma once
// The red points in "Home": RedPointManager keeps one RedPointModel per badge target (the
// main tabs and the tabs inside the skill, village and book pages). Game events and two
// periodic re-checks light them; a badge goes out on the first frame its tab is open. What
// the rules read of the hero, the stages, the village and the skills, and the controls that
// carry the badges, come through RedPointWorld, filled by the game above progression; a
// control this build does not have carries no badge.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/widgets.h"

namespace ashvale {

enum class RedPointTarget : std::int16_t {
    skill = 0,
    battle,
    village,
    book,
    map,
    weapon,
    armor,
    accessory,
    scroll,
    spirit,
    illustration,
    achievement,
    diary,
    mail,
    skillTag,
    talentTag,
    clickTag,
};
inline constexpr int kRedPointTargetCount = 17;
const char* RedPointTargetName(RedPointTarget t);

// One badge. Stored by target name with its on flag only: the control and the badge are
// bound again at every start.
class RedPointModel {
  public:
    engine::Ref<engine::GameObject> aimTransform, redPoint;
    bool isOn = false;

    // Whether the tab that carries the badge is open: the toggle on the control or one of its
    // children; false without a control or a toggle.
    bool toggleIson() const;
    // The two per-frame rules: the badge shows `isOn`; an open tab clears it.
    void Tick();

  private:
    std::optional<bool> shown_;
    // The toggle last found under the control, and the control's subtree version then: the
    // search (a type check of every component below) ran every frame for every lit badge;
    // any add, remove, reparent, enable or activation under the control moves the version.
    mutable engine::Ref<engine::Toggle> toggle_;
    mutable bool hadToggle_ = false;  // a found toggle destroyed since is looked for again
    mutable std::uint64_t toggleFor_ = 0;
};

// What the rules read of the game above progression. Every check answers false when its
// part of the game is not there.
class RedPointWorld {
  public:
    virtual ~RedPointWorld() = default;
    // The control that carries a target's badge: no value when this build has none (its
    // badge is skipped), null while its page is not built yet.
    virtual std::optional<engine::GameObject*> Aim(RedPointTarget t) const = 0;
    virtual std::string CurrentStageId() const { return {}; }
    virtual bool StageCleared(const std::string&) const { return false; }
    // The new-item marks of the village: weapon, armor, accessory or scroll.
    virtual bool HasSomethingNew(RedPointTarget) const { return false; }
    // The click skill is unlocked and one of its ranks can be unlocked.
    virtual bool ClickRankCanUnlock() const { return false; }
    // The re-checks.
    virtual bool AnyTalentCanLearn() const { return false; }
    virtual bool AnyNewItemCanUpgrade() const { return false; }
    virtual bool HasSkillPoints() const { return false; }
    virtual bool AnyScrollCanUpgrade() const { return false; }
    // The equipped weapon, armor or accessory can be upgraded.
    virtual bool CurrentCanUpgrade(RedPointTarget) const { return false; }
    virtual bool AnyStageNeverGo() const { return false; }
};

class RedPointManager : public engine::Component {
  public:
    static engine::Ref<RedPointManager> Instance;
    static constexpr const char* kFixKey = "RedPoint_fix";
    static constexpr const char* kStageKey = "RedPoint_tempStage";
    static constexpr const char* kAchievementKey = "RedPoint_tempAchievement";
    static constexpr double kShortCheckSeconds = 120;
    static constexpr double kLongCheckSeconds = 300;

    std::shared_ptr<RedPointWorld> world;

    RedPointModel& Model(RedPointTarget t) { return models_[static_cast<std::size_t>(t)]; }
    const RedPointModel& Model(RedPointTarget t) const {
        return models_[static_cast<std::size_t>(t)];
    }
    bool IsOn(RedPointTarget t) const { return Model(t).isOn; }
    // Whether the rules listen (the trusted clock has synced).
    bool Listening() const { return listening_; }

    // Sets a target on when its own control's toggle is off (a stage cleared while the map
    // is closed).
    void ShowTogglePoint(RedPointTarget t);
    void SetToggle(RedPointTarget t, bool value) { Model(t).isOn = value; }

    // The event rules. Each does nothing before the clock has synced.
    void OnLevelUp();
    void OnBossReady();
    void OnBossGroupBeaten(const std::string& stageId);
    void OnExStageAppear();
    void OnNewSpirit();
    void OnShopTabEnabled();
    void OnNewClearStage(const std::string& stageId);
    void OnHighestPowerUpdate();

    // The periodic re-checks, run now (the manager runs them every 120 and 300 s).
    void RunShortCheck();
    void RunLongCheck();

    // Keeps a connection of the game above progression for the manager's life.
    void Keep(engine::Connection c) { connections_ += std::move(c); }

    static void Reset();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Light(RedPointTarget t);
    void BindAims();
    void Listen();
    void OnAchievementComplete(const std::string& key, std::int32_t goal);
    void OnBookEnabled();
    void OnMonsterFirstDefeat();
    static bool StepDone(int step);

    std::array<RedPointModel, kRedPointTargetCount> models_;
    std::array<bool, kRedPointTargetCount> skipped_{};  // no such control in this build
    std::vector<std::string> seenBossStages_;
    std::map<std::string, std::int32_t> badgedAchievementGoals_;
    // Tabs to light when the shop next opens another tab.
    bool weaponTabOn_ = false, armorTabOn_ = false, acceTabOn_ = false, scrollTabOn_ = false,
         spiritTabOn_ = false, achieTabOn_ = false;
    // The new-item marks as last seen (weapon, armor, accessory, scroll): a rule fires when
    // one turns true.
    std::array<bool, 4> newMarks_{};
    bool listening_ = false;
    bool isInstance_ = false;
    double shortWait_ = 0, longWait_ = 0;
    engine::ConnectionBag connections_;
};

}  // namespace ashvale
