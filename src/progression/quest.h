#pragma once
// The quest chain: one linear chain of small tasks ("Quest_1" ... in table order) that guides
// the player through the game. Exactly one quest is current and only it counts events (the
// stage quests aside, which any clear of their stage completes). A complete quest lights the
// label on the battle page; a tap pays its reward and makes the next quest current. After the
// last one the chain is over ("AllComplete").
//
// QuestsManager holds the chain (static, built on first use) and its operations; its
// component in "Home" starts the counting with the sources the composition gives it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/records.h"
#include "engine/core/component.h"
#include "engine/event.h"
#include "engine/savefile/save_types.h"

namespace ashvale {

class Quest {
  public:
    enum class QuestStatus : std::int32_t { Complete = 3, Progressing = 2, AllComplete = 1 };
    struct Record {
        std::int32_t progress = 0;
        bool gottenReward = false;
        ASHVALE_SAVE_RECORD(Record, "Quest", progress, gottenReward)
    };
    static constexpr const char* AddResReason = "任务";

    // Loads the saved record (a new one is stored).
    explicit Quest(std::string key);

    const std::string& Key() const { return key_; }
    // Read from the table row on every use.
    std::int32_t Goal() const;
    std::int32_t Reward() const;
    QuestRewardType RewardType() const;
    QuestCalculationType CalculationType() const;
    const std::string& TargetStr() const;
    // The description in the current language, its "{1}" filled with "progress/goal".
    std::string Desc() const;
    float ProgressPre() const;
    std::int32_t Progress() const { return record_.progress; }
    bool GottenReward() const { return record_.gottenReward; }
    QuestStatus Status() const { return status_; }

    // Saturates at the 32-bit limit (never below 0); stores the record when it changes.
    void SetProgress(std::int64_t value);
    void RefreshStatus();
    // Pays the reward into the wallet and marks it paid in the cached save; the amount paid,
    // 0 (nothing changes) when the quest is not complete, already paid or the wallet is not
    // there.
    std::int32_t GetReward(bool doubled);
    void Save() const;

    static engine::Event<const std::string&> OnComplete;

  private:
    const QuestData& Row() const;
    std::string key_;
    Record record_;
    QuestStatus status_ = QuestStatus::Progressing;
};

class QuestsManager : public engine::Component {
  public:
    static constexpr const char* AllCompleteMark = "AllComplete";
    static constexpr const char* kCurrentQuestSaveKey = "Quest_CurrentQuest";

    // Every quest in table order: the chain.
    static std::vector<Quest>& Quests();
    static const std::string& CurrentQuestKey();
    // Null after the last quest, or when the stored key names no quest (logged).
    static Quest* GetCurrentQuest();
    static bool IsAllComplete();

    static engine::Event<> OnCompleted;
    static engine::Event<> OnChanged;

    // Counts a value for a quest key; ignored unless it is the current quest's.
    static void CounterUpdate(const std::string& key, std::int64_t value);
    static void CounterUpdateQuest(Quest& quest, std::int64_t value);
    // A larger value, or (value 0) the re-count from the game state. True when it changed.
    static bool UpdateBiggest(Quest& quest, std::int64_t value);
    // Re-counts the current quest when it is one of the state-based ones.
    static void RefreshCurrentQuest();
    // Pays the current quest and, once it paid, makes the next one current; the payment and
    // the new current key are saved together before the popup shows the reward. True when it
    // paid. A current quest already paid (a save from before the advance) only advances.
    static bool GetCurrentReward();
    static void ToNextQuest();
    // The developer's: the current quest's progress set to its goal.
    static void SetCurrentQuestComplete();

    // The handlers of the events that count (the composition connects them).
    static void OnSkillLearned();  // re-counts the mastered skills
    static void OnAchievementClaimed();
    static void OnEnemyDie();
    static void OnStageClearEverytime(const std::string& stageId);
    static void OnEquipLevelUp(ItemType kind);
    static void OnWeaponRebuilt();
    static void OnScrollFinished();
    static void OnTalentLevelUp();
    static void OnBoxOpened();
    static void OnReborn();

    using Sources = std::function<void(engine::ConnectionBag&)>;
    // The sources, then the re-count of the current quest.
    static void Begin(const Sources& sources = {});
    Sources sources;

  protected:
    void Start() override;
};

}  // namespace ashvale
