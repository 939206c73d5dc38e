/*
 * Checks the quest chain from the first quest to the end mark on a small table of four quests,
 * with the fixture standing in for the wallet, the skills, the stages and the popup. A test sets
 * the fixture's state, calls Start to publish the table and begin the chain, completes a quest by
 * its event and asks for the reward. The expected results are the current quest, the balance, the
 * popup and what is on the disk. The last test publishes the shipped tables instead.
 */
#include "progression/quest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/config/config_loader.h"
#include "progression/testing/progress_fixture.h"

namespace ashvale {
namespace {

using Status = Quest::QuestStatus;
using Currency = QuestRewardType;

class QuestTest : public testing::ProgressFixture {
  protected:
    void SetUp() override {
        // The fixture goes first, because Add writes into its tables. The rows stay unpublished
        // until Start, and their order is the order of the chain.
        ProgressFixture::SetUp();
        // The chain's first four kinds: skills learned, an achievement claimed, kills, a stage.
        Add("Quest_1", "Learn 3 skills {1}", QuestCalculationType::Biggest, 3, Currency::Crystal,
            11);
        Add("Quest_2", "Claim an achievement reward {1}", QuestCalculationType::GrandTotal, 1,
            Currency::Soul, 10);
        Add("Quest_3", "Defeat 2 monsters {1}", QuestCalculationType::GrandTotal, 2, Currency::Gold,
            100);
        Add("Quest_4", "Clear Forest 2 {1}", QuestCalculationType::Biggest, 1, Currency::Leaf, 1,
            "Forest_2");
    }
    // Appends one row. The target is given only for a quest about one particular stage.
    void Add(const std::string& key, const std::string& desc, QuestCalculationType calc,
             std::int32_t goal, Currency currency, std::int32_t reward,
             const std::string& target = "") {
        QuestData row;
        row.Key() = key;
        row.DescEn() = desc;
        row.CALCULATIONTYPE() = calc;
        row.Goal() = goal;
        row.REWARDTYPE() = currency;
        row.Reward() = reward;
        row.Target() = target;
        tables->config.quest.dataArray.push_back(row);
    }
    void Start() {
        // Publishing comes before Begin, which builds the quests from the published table.
        Publish();
        QuestsManager::Begin();
    }
    static Quest& Q(const std::string& key) {
        for (auto& q : QuestsManager::Quests())
            if (q.Key() == key) return q;
        // A mistyped key ends the test here, since there is no quest a reference could be returned
        // to.
        throw std::logic_error("no quest " + key);
    }
    static std::string Current() { return QuestsManager::CurrentQuestKey(); }
    // Reads the file on the disk, not the cached save, so it shows what a killed process would
    // find.
    std::string StoredCurrent() { return Disk().Load(QuestsManager::kCurrentQuestSaveKey, ""); }

    // Makes the current quest complete by the event it counts.
    void Complete(const std::string& key) {
        if (key == "Quest_1") {
            // The skills quest takes its progress from the hero's count, so the count is raised
            // first and the event only makes the manager read it. The other quests advance by the
            // event itself: one claim for the goal of 1, two kills for the goal of 2.
            mastered = 3;
            QuestsManager::OnSkillLearned();
        } else if (key == "Quest_2") {
            QuestsManager::OnAchievementClaimed();
        } else if (key == "Quest_3") {
            QuestsManager::OnEnemyDie();
            QuestsManager::OnEnemyDie();
        } else if (key == "Quest_4") {
            QuestsManager::OnStageClearEverytime("Forest_2");
        }
    }
};

TEST_F(QuestTest, ANewGameStartsAtTheFirstQuestWithItsProgressInItsText) {
    // Set before Start because no skill event follows: the 2 in "2/3" has to come from the count
    // taken when the chain begins.
    mastered = 2;
    Start();
    EXPECT_EQ(Current(), "Quest_1");
    ASSERT_NE(QuestsManager::GetCurrentQuest(), nullptr);
    EXPECT_EQ(QuestsManager::GetCurrentQuest()->Desc(), "Learn 3 skills 2/3");
    EXPECT_EQ(Q("Quest_1").Status(), Status::Progressing);
    // Only the current quest counts: kills while the skills quest is current change nothing.
    QuestsManager::OnEnemyDie();
    EXPECT_EQ(Q("Quest_3").Progress(), 0);
    // The skill count never goes down (a rebirth forgets the skills).
    mastered = 0;
    QuestsManager::OnReborn();
    // The rebirth reads a count of 0, but a Biggest quest keeps the larger of the old and the new
    // value, so 2 stays.
    EXPECT_EQ(Q("Quest_1").Progress(), 2);
    // An early payment is refused.
    EXPECT_FALSE(QuestsManager::GetCurrentReward());
    EXPECT_EQ(Current(), "Quest_1");
}

TEST_F(QuestTest, EachQuestPaysItsRewardInOrderAndTheLastEndsTheChain) {
    Start();
    // A later quest's stage cleared now counts at once; the quest is complete when reached.
    cleared.insert("Forest_2");
    QuestsManager::OnStageClearEverytime("Forest_2");
    // The target matches and the goal is 1, so one clear completes Quest_4 while Quest_1 is still
    // current.
    EXPECT_EQ(Q("Quest_4").Status(), Status::Complete);

    // Repeats the rewards of SetUp's rows in chain order; the two lists have to change together.
    const struct {
        const char* key;
        Currency currency;
        std::int32_t amount;
    } chain[] = {{"Quest_1", Currency::Crystal, 11},
                 {"Quest_2", Currency::Soul, 10},
                 {"Quest_3", Currency::Gold, 100},
                 {"Quest_4", Currency::Leaf, 1}};
    for (const auto& step : chain) {
        ASSERT_EQ(Current(), step.key);
        // Quest_4 was completed above, so only the first three need their event.
        if (Q(step.key).Status() != Status::Complete) Complete(step.key);
        ASSERT_EQ(Q(step.key).Status(), Status::Complete) << step.key;
        ASSERT_TRUE(QuestsManager::GetCurrentReward()) << step.key;
        // Each currency occurs once in the chain, so the whole balance equals this step's reward.
        // Two quests paying the same currency would need a running sum here.
        EXPECT_EQ(Balance(step.currency), step.amount) << step.key;
        EXPECT_TRUE(Q(step.key).GottenReward());
        ASSERT_FALSE(notice->rewards.empty());
        const Notice::Reward& shown = notice->rewards.back();
        // One quest pays one currency, so the sum equals the amount only if nothing was added in
        // another currency.
        EXPECT_EQ(shown.gold + shown.crystal + shown.soul + shown.leaf, step.amount) << step.key;
    }
    EXPECT_EQ(Current(), QuestsManager::AllCompleteMark);
    EXPECT_EQ(StoredCurrent(), "AllComplete");
    EXPECT_EQ(QuestsManager::GetCurrentQuest(), nullptr);
    // Nothing counts or pays any more.
    QuestsManager::OnEnemyDie();
    EXPECT_FALSE(QuestsManager::GetCurrentReward());
    EXPECT_EQ(notice->rewards.size(), 4u);
    // One reason for each payment: the refused claim after the end of the chain adds no fifth.
    EXPECT_EQ(reasons, (std::vector<std::string>{"任务", "任务", "任务", "任务"}));
}

TEST_F(QuestTest, TheChainMovesOnOnlyAfterThePayment) {
    mastered = 3;
    Start();
    // Three skills meet the goal of 3 at Begin, so the refusal below can come only from the
    // wallet.
    ASSERT_EQ(Q("Quest_1").Status(), Status::Complete);
    walletThere = false;
    EXPECT_FALSE(QuestsManager::GetCurrentReward());
    EXPECT_EQ(Current(), "Quest_1");
    EXPECT_FALSE(Q("Quest_1").GottenReward());
    EXPECT_TRUE(notice->rewards.empty());
    walletThere = true;
    // The same claim succeeds with no new event in between, so the refused one left the quest
    // complete and current.
    EXPECT_TRUE(QuestsManager::GetCurrentReward());
    EXPECT_EQ(Current(), "Quest_2");
    EXPECT_EQ(Balance(Currency::Crystal), 11);
}

TEST_F(QuestTest, AProcessKilledAfterEachPaidQuestKeepsItOnceAndLosesNothing) {
    Start();
    const struct {
        const char* key;
        Currency currency;
        std::int32_t amount;
        const char* next;
    } chain[] = {{"Quest_1", Currency::Crystal, 11, "Quest_2"},
                 {"Quest_2", Currency::Soul, 10, "Quest_3"},
                 {"Quest_3", Currency::Gold, 100, "Quest_4"},
                 {"Quest_4", Currency::Leaf, 1, "AllComplete"}};
    for (const auto& step : chain) {
        Complete(step.key);
        // The reward, its quest marked paid and the next current quest are on the disk when
        // the popup shows the reward.
        std::int32_t onDiskAtPopup = -1;
        std::string nextAtPopup;
        // Runs inside GetCurrentReward and notes what the disk holds at that moment; the -1 would
        // remain if no popup were shown. It refers to variables of this pass, so every pass sets a
        // new one before it claims.
        notice->onReward = [&](const Notice::Reward&) {
            onDiskAtPopup = OnDisk(step.currency);
            nextAtPopup = StoredCurrent();
        };
        ASSERT_TRUE(QuestsManager::GetCurrentReward()) << step.key;
        EXPECT_EQ(onDiskAtPopup, step.amount) << step.key;
        EXPECT_EQ(nextAtPopup, step.next) << step.key;

        // Begin then rebuilds the chain from the save, so the checks below see what was stored and
        // not what was left in memory.
        Restart();
        QuestsManager::Begin();
        EXPECT_EQ(Current(), step.next) << step.key;
        EXPECT_TRUE(Q(step.key).GottenReward()) << step.key;
        EXPECT_EQ(Balance(step.currency), step.amount) << step.key;
        // Nothing is paid twice: the next quest is not complete yet, the paid one not current.
        EXPECT_FALSE(QuestsManager::GetCurrentReward()) << step.key;
        EXPECT_EQ(Balance(step.currency), step.amount) << step.key;
    }
    EXPECT_EQ(QuestsManager::GetCurrentQuest(), nullptr);
}

TEST_F(QuestTest, AGameStartedAgainInTheProcessReadsItsOwnChain) {
    mastered = 3;
    Start();
    ASSERT_TRUE(QuestsManager::GetCurrentReward());
    ASSERT_EQ(Current(), "Quest_2");
    // A new game: an empty save, the managers started again with the scene.
    SaveManager::data().Clear();
    // Has to be back to 0 before Begin, which reads the count again: with 3 the first quest of the
    // new game would be complete at once.
    mastered = 0;
    QuestsManager::Begin();
    EXPECT_EQ(Current(), "Quest_1");
    EXPECT_FALSE(Q("Quest_1").GottenReward());
    EXPECT_EQ(Q("Quest_1").Progress(), 0);
}

TEST_F(QuestTest, TheDeveloperCommandsCompleteOrSkipTheCurrentQuest) {
    Start();
    // Fills the progress to the goal of 3 without any skill event.
    QuestsManager::SetCurrentQuestComplete();
    EXPECT_EQ(Q("Quest_1").Status(), Status::Complete);
    EXPECT_EQ(Q("Quest_1").Progress(), 3);
    QuestsManager::ToNextQuest();
    EXPECT_EQ(Current(), "Quest_2");
    EXPECT_FALSE(Q("Quest_1").GottenReward());  // skipped, not paid
    EXPECT_EQ(Balance(Currency::Crystal), 0);
}

// The shipped chain: a stage cleared before its quest becomes current (before the quests
// were counted at all) completes the quest when it does.
TEST_F(QuestTest, TheShippedStageQuestsCountAStageClearedEarlier) {
    // Replaces the use of SetUp's four rows, which this test never publishes.
    TableRegistry::Publish(ConfigLoader::Load(ConfigLoader::DefaultFolder()));
    // Has to be saved before Begin, which takes up the chain at the stored quest.
    SaveManager::data().Save(QuestsManager::kCurrentQuestSaveKey, std::string("Quest_3"));
    // No clear event is raised in this test, so Quest_4 can complete only by asking whether its
    // stage is cleared.
    cleared = {"Forest_1", "Forest_2"};
    QuestsManager::Begin();
    const std::string stageQuest = "Quest_4";
    // Stops the test if the shipped Quest_4 aims at another stage, as the checks below would then
    // mean nothing.
    ASSERT_EQ(Q(stageQuest).TargetStr(), "Forest_2");
    QuestsManager::SetCurrentQuestComplete();
    ASSERT_TRUE(QuestsManager::GetCurrentReward());
    ASSERT_EQ(Current(), stageQuest);
    EXPECT_EQ(Q(stageQuest).Status(), Status::Complete);
    EXPECT_EQ(QuestsManager::GetCurrentQuest()->Desc(), "Clear Misty Forest 2 1/1");
}

}  // namespace
}  // namespace ashvale
