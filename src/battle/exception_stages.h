#pragma once
// Exception stages: timed extra stages attached to fully cleared areas. A list of slots, one
// per exception stage in play, lives in the save file; every second due slots appear, expired
// ones disappear and new ones are scheduled hours ahead until the player's progress allows no
// more. An open slot is played level by level: each level is one boss group carrying the
// level's bonuses, its win pays crystal, gold, soul and spirits scaled by a random multiplier,
// its loss a smaller share.
//
// `ExStage` is both the stage kind of the exception-stage objects ("<area>_Ex") and the static
// keeper of the slot list. The map page and the exception-stage windows show the slots and
// call the operations below; the windows fill `showEndPopup`.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/base_stage.h"
#include "engine/event.h"
#include "engine/savefile/save_types.h"
#include "engine/time/datetime.h"

namespace ashvale {

class ExceptionLevelData;
class ExceptionStageData;
class Notice;

// One exception-stage slot, stored field by field in this order.
struct ExStageProgress {
    std::string stageKey;  // the row's exceptionStageKey; begins with the area key and "_"
    std::int32_t clearedLevel = 0;
    bool clicked = false;  // the info window was opened since the slot was scheduled
    bool hasAppeared = false;
    engine::DateTime AppearTime = engine::DateTime::MaxValue;
    bool appearActionInvoked = false;
    engine::DateTime DisappearTime = engine::DateTime::MaxValue;  // the largest until it appears
    bool disappearActionInvoked = false;

    ASHVALE_SAVE_RECORD(ExStageProgress, "ExStage.Progress", stageKey, clearedLevel, clicked,
                        hasAppeared, AppearTime, appearActionInvoked, DisappearTime,
                        disappearActionInvoked)

    // The derived states read the trusted clock; all but Cleared are false while it is not
    // synced.
    std::int32_t MaxLevel() const;
    bool Cleared() const;
    bool Appeared() const;
    bool Disappeared() const;
    bool WillAppear() const;
    bool AppearedOrWillAppear() const;
    // The area key (the key up to its first "_").
    std::string Area() const;
    const ExceptionStageData* CurrentStageData() const;
    const ExceptionLevelData* CurrentLevelData() const;
};

class ExStage : public BaseStage {
  public:
    using Progress = ExStageProgress;

    static constexpr const char* kStorySaveKey = "Story/Exception-1";
    static constexpr const char* kOpenCounter = "ExStageOpen";
    static constexpr const char* kBonusReason = "异常地区战斗";
    static constexpr const char* kOpenReason = "探知异常区域";

    // ---- static state ----
    static std::vector<Progress> ProgressList;
    static std::string AreaId;       // area of the exception stage last entered
    static std::string ReturnStage;  // the loop stage to return to
    static bool isLose;
    static std::int32_t BonusCrystal, BonusGold, BonusSoul, BonusSpiritNum;
    static std::string BonusSpiritDrop;   // empty after a loss
    static std::string BonusSpiritPlace;  // exceptionStageName of the last win

    static engine::Event<Progress&> OnExStageAppear;
    static engine::Event<Progress&> OnExStageDisappear;
    static engine::Event<> OnExStageEnter;
    static engine::Event<const std::string&> OnExStageWin;  // the level's key
    static engine::Event<> OnExStageLose;
    static engine::Event<std::int32_t> OnLeavesUsed;  // the leaves a level's entry cost
    static engine::Event<> OnLeavesObtained;          // leaves got by watching an ad

    // ---- registrations ----
    // The end popups of a level (filled by the exception-stage windows); without them the
    // level's end is only logged and the player returns through the map.
    enum class EndPopup { Win, Lose, Complete };
    static engine::Slot<void(EndPopup)> showEndPopup;

    // Fills the stage templates' exception kind, the game manager's one-second update, the
    // monsters' exception level, the stage analytics' name part and the statistics.
    static void Install();

    // ---- slots ----
    static void LoadStages();  // once; a later call does nothing
    static void SaveStages();
    // The per-second update (the game manager calls it while the clock is synced).
    static void UpdateStages();
    // 0 before the exception story; else 1, 2, 3, 4, 5 for 1, 2-3, 4-6, 7-9, 10+ cleared areas.
    static std::int32_t GetTargetExStageCount();
    // Schedules a slot in a random fully cleared area that has exception rows and no slot
    // open or waiting; none when there is no such area.
    static Progress* PrepareNewExStage();
    // Appends a slot for the area's first row no slot holds (else its last row again).
    static Progress* NewExStage(const std::string& area);
    static void ResetAppearTime(Progress& slot);
    // The areas PrepareNewExStage may pick, in table order.
    static std::vector<std::string> CandidateAreas();

    // The first slot of the area (default AreaId) that is not cleared; none when none.
    static Progress* GetProgress(const std::string& area = {});
    static bool HasException(const std::string& area = {});
    static bool IsExStage(const std::string& stageId);
    static bool IsInExStage();
    static std::int32_t GetWillAppearExstageCount();
    // The first waiting slot opens now (else a new one is scheduled); it appears at the next
    // per-second update.
    static void OpenNewExstageByForce();

    // "hh:mm:ss" to the slot's disappearance (all zero once due; "??:??:??" before the sync).
    static std::string RemainTimeText(const Progress& slot);
    // A level's boost of its monsters as the info window lists it: the UI-text key of the
    // stat's title and the value as shown ("+5", "+5%", "+5/s"). Only boosts of at least 1,
    // in the window's order.
    struct Boost {
        const char* titleKey;
        std::string value;
    };
    static std::vector<Boost> LevelBoosts(const ExceptionLevelData& level);
    // The info window's line under the leaf ad: "full" at the maximum, else today's views left.
    static std::string LeafAdTimesText();

    // ---- entering and leaving ----
    // Enters the area's exception stage; throws StageLoadError when the area has no open level.
    static void Enter(const std::string& area);
    static void ObtainBonus(bool doubled);
    static void PopupWinNextOrComplete();
    static void StageLevelUp();
    static void ReturnToNormalStage();

    // ---- leaves (the info window's price and its ad) ----
    static constexpr const char* kEnterReason = "进入异常地区";
    static constexpr const char* kLeafAd = "freeleaf";
    enum class EnterResult { Entered, Refused, Refunded };
    // Pays the area's current level in leaves at this moment and enters it. Refused (nothing
    // spent) without an open level, a hero or the leaves; Refunded when the stage cannot load.
    static EnterResult EnterLevel(const std::string& area = {});
    // The most leaves an ad tops up to: the talent "tl-leaf-max" (0 without a hero).
    static std::int32_t MaxLeaves();
    // Leaves may be got by an ad: below the maximum, with ad views left today.
    static bool CanWatchLeafAd();
    // An ad's reward before the cap: 1 to 3 leaves.
    static std::int32_t RollAdLeaves();
    // The reward of a watched "freeleaf" ad: `roll` leaves, never above the maximum, for one
    // of today's ad views, saved, then shown through `notice`. Returns the leaves granted: 0,
    // with nothing changed or shown, when CanWatchLeafAd no longer holds.
    static std::int32_t GrantAdLeaves(std::int32_t roll, Notice& notice);

    // ---- forced opening (the map page's window) ----
    // Offered with the exception story and a waiting slot.
    static bool IsForcedOpenOffered();
    static std::int32_t ForcedOpensToday();
    // A forced open has something to open: a waiting slot, or an area a new one may go to.
    static bool HasSlotToOpen();
    // The crystal price of the open after `opensToday` others: 20, 30, 50, 100 for 2 to 5,
    // 200 otherwise (the first two of a day are paid by an ad).
    static std::int32_t GetExstageOpenCost(std::int32_t opensToday);
    // Pays today's crystal price and opens; false (nothing happens) while the open is an ad's,
    // there is no slot to open or the hero does not hold the price at this moment.
    static bool OpenByCrystal();
    // Shows the "refresh" ad; its reward opens, then `opened` runs. Only an ad asked for here
    // pays, and only while there is a slot to open.
    static void OpenByAd(std::function<void()> opened = {});

    // ---- developer operations ----
    static void OpenExStage();
    static void ReduceExStageAppearTime();
    static void ReduceExStageDisappearTime();

    static void Reset();

    // ---- the stage kind ----
    void PrepareEnemy() override;
    std::int32_t ChooseNextGroup() override { return 0; }
    void OnBossGroupCleared() override;
    void HandleHeroDeath(Hero* hero) override;
    void CheckEnemyData(const std::string& stageId) const override;
    bool IsFightOver() const override { return levelOver_; }
    // The level has ended (won or lost); its first outcome stands.
    bool LevelOver() const { return levelOver_; }

  private:
    static void OpenForced();
    bool levelOver_ = false;
};

}  // namespace ashvale
