// The quest label on the battle page of a game started as a player starts it: the first quest
// with its progress, the label lit when complete, the tap that pays (saved, then the reward
// popup) and shows the next quest, the end of the chain; every state in every language, the
// pictures of the page (quest_label*.png), and half an hour of play with the quests paid in
// order and achievements claimed.
#include "progression/quest_label.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/loop_stage.h"
#include "battle/testing/pages_fixture.h"
#include "economy/bonus_pop_up.h"
#include "engine/render/sdl_renderer.h"
#include "engine/savefile/save_file.h"
#include "engine/testing/sheets.h"
#include "engine/ui/ui_system.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/shell/layout_check.h"
#include "progression/achievement.h"
#include "progression/quest.h"
#include "progression/quest_links.h"
#include "progression/stats_manager.h"
#include "skills/skill_page.h"

namespace ashvale {
namespace {
using namespace engine;

// The game's notice, and a look at the saved state just before it shows a reward.
class LookingNotice : public Notice {
  public:
    LookingNotice(std::shared_ptr<Notice> inner, std::function<void()> look)
        : inner_(std::move(inner)), look_(std::move(look)) {}
    void ShowReward(const Reward& r) override {
        look_();
        inner_->ShowReward(r);
    }
    void Confirm(Question q) override { inner_->Confirm(std::move(q)); }
    void Message(const std::string& key) override { inner_->Message(key); }

  private:
    std::shared_ptr<Notice> inner_;
    std::function<void()> look_;
};

class QuestLabelTest : public ashvale::testing::PagesFixture {
  protected:
    void TearDown() override {
        Graphics::SetRenderer(nullptr);
        PagesFixture::TearDown();
    }
    void Begin() {
        StartGame();
        label = FindObjectOfType<QuestLabel>();
        ASSERT_NE(label, nullptr);
        hero = Hero::Instance.Get();
        ASSERT_NE(hero, nullptr);
    }
    // The player learns skills until he has mastered `count`.
    void LearnSkills(std::int32_t count) {
        hero->SetSkp(hero->Skp() + count);
        for (const auto& node : SkillManager::BattleTree().Nodes()) {
            if (hero->GetMasteredSkillCount() >= count) break;
            (void)SkillManager::LearnSkillById(node.key);
        }
        Frames(1);
    }
    bool Lit() const {
        return label->questBtn->interactable() && Shown(label->completeHint.Get()) &&
               label->completeFrame->enabled();
    }
    void CheckLayout(GameObject* root, const char* state) {
        SCOPED_TRACE(state);
        Frames(1);
        const auto problems = LayoutCheck::InEveryLanguage(root, state, [this] { Frames(1); });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
    }
    void Shot(const std::string& file) {
        Graphics::SetRenderer(&renderer);
        Frames(1);
        Graphics::SetRenderer(nullptr);
        EXPECT_TRUE(engine::testing::SaveSheet(renderer, file));
    }
    static std::string StoredCurrent() {
        return SaveFile(SaveManager::kSaveFileName)
            .Load(QuestsManager::kCurrentQuestSaveKey, std::string());
    }

    QuestLabel* label = nullptr;
    Hero* hero = nullptr;
    SdlRenderer renderer{1080, 1920};
};

TEST_F(QuestLabelTest, TheFirstQuestLightsWhenCompleteAndATapPaysItAndShowsTheNext) {
    Begin();
    EXPECT_EQ(QuestsManager::CurrentQuestKey(), "Quest_1");
    EXPECT_EQ(TextOf(label->descText),
              "Learn 3 skills " + std::to_string(hero->GetMasteredSkillCount()) + "/3");
    EXPECT_FALSE(Lit());
    EXPECT_FALSE(label->questBtn->interactable());
    CheckLayout(label->gameObject(), "quest label in progress");

    LearnSkills(2);
    EXPECT_EQ(TextOf(label->descText), "Learn 3 skills 2/3");
    LearnSkills(3);
    EXPECT_EQ(TextOf(label->descText), "Learn 3 skills 3/3");
    EXPECT_TRUE(Lit());
    CheckLayout(label->gameObject(), "quest label complete");

    const std::int32_t crystal = hero->Crystal();
    // The crystals and the next quest are on the disk when the popup shows them.
    std::int32_t crystalOnDisk = -1;
    std::string currentOnDisk;
    ProgressLinks::notice = std::make_shared<LookingNotice>(ProgressLinks::notice, [&] {
        crystalOnDisk = SaveFile(SaveManager::kSaveFileName).Load("Hero/Crystal", -1);
        currentOnDisk = StoredCurrent();
    });
    label->questBtn->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(hero->Crystal(), crystal + 11);
    EXPECT_EQ(crystalOnDisk, crystal + 11);
    EXPECT_EQ(currentOnDisk, "Quest_2");
    EXPECT_EQ(QuestsManager::CurrentQuestKey(), "Quest_2");
    EXPECT_EQ(TextOf(label->descText), "Claim an achievement reward 0/1");
    EXPECT_FALSE(Lit());
    BonusPopUp* popup = OpenWindow<BonusPopUp>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup->crystalArea.Get()));
    EXPECT_EQ(TextOf(popup->crystalValue), "11");
    CheckLayout(popup->gameObject(), "quest reward popup");
    // A second tap on the label (not complete) pays nothing.
    label->questBtn->onClick.Invoke();
    EXPECT_EQ(hero->Crystal(), crystal + 11);
}

TEST_F(QuestLabelTest, PayingTheLastQuestEndsTheChainAndHidesTheLabel) {
    Begin();
    while (QuestsManager::CurrentQuestKey() != "Quest_62") QuestsManager::ToNextQuest();
    QuestsManager::SetCurrentQuestComplete();
    Frames(1);
    ASSERT_TRUE(Shown(label));
    ASSERT_TRUE(Lit());
    const std::int32_t soul = hero->Soul();
    label->questBtn->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(hero->Soul(), soul + 5 * 62);
    EXPECT_FALSE(Shown(label));
    EXPECT_EQ(StoredCurrent(), "AllComplete");
    RunSeconds(20);  // kills and the rest count nothing and show nothing any more
    EXPECT_FALSE(Shown(label));
    EXPECT_EQ(QuestsManager::GetCurrentQuest(), nullptr);
}

// Every quest of the shipped chain, its description, progress and reward, fits the label in
// every served language.
TEST_F(QuestLabelTest, EveryQuestOfTheChainFitsTheLabelInEveryLanguage) {
    Begin();
    std::vector<LayoutProblem> problems;
    while (QuestsManager::GetCurrentQuest()) {
        Frames(1);
        const std::string key = QuestsManager::CurrentQuestKey();
        for (auto& p :
             LayoutCheck::InEveryLanguage(label->gameObject(), key, [this] { Frames(1); }))
            problems.push_back(std::move(p));
        QuestsManager::ToNextQuest();
    }
    EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
}

TEST_F(QuestLabelTest, RendersInProgressCompleteAndWithItsRewardPopup) {
    Graphics::clearColor = Color::Black();
    Begin();
    RunSeconds(6);
    // The kill quest, on its way, then in Japanese the stage quest after it.
    QuestsManager::ToNextQuest();
    QuestsManager::ToNextQuest();
    for (const std::string_view language :
         {LocalizationManager::English, LocalizationManager::Japanese}) {
        const std::string suffix = language == LocalizationManager::English ? "" : "_ja";
        LocalizationManager::Instance()->ChangeLanguage(language);
        for (int kill = 0; kill < 7; ++kill) QuestsManager::OnEnemyDie();
        RunSeconds(0.5);
        Shot("quest_label" + suffix + ".png");
        QuestsManager::SetCurrentQuestComplete();
        RunSeconds(0.5);
        Shot("quest_label_complete" + suffix + ".png");
        label->questBtn->onClick.Invoke();
        RunSeconds(0.5);
        Shot("quest_label_reward" + suffix + ".png");
        BonusPopUp* popup = OpenWindow<BonusPopUp>();
        ASSERT_NE(popup, nullptr);
        Destroy(popup->gameObject());
        Frames(1);
    }
}

// Half an hour of a new game played as a player plays it: learning a skill when he has a
// point, fighting the boss when it is ready, tapping the quest label when it lights and
// claiming the achievements that are complete.
TEST_F(QuestLabelTest, HalfAnHourOfANewGamePaysQuestsInOrderAndClaimsAchievements) {
    Begin();
    std::vector<std::string> paid;
    std::int32_t claims = 0;
    for (int second = 0; second < 30 * 60; second += 10) {
        RunSeconds(10);
        if (hero->Skp() > 0)
            for (const auto& node : SkillManager::BattleTree().Nodes())
                if (SkillManager::LearnSkillById(node.key) == LearnOutcome::Learned) break;
        if (Shown(page->bossBtn.Get())) page->bossBtn->onClick.Invoke();
        // A cleared stage: on to the next one of the table.
        const auto& stages = TableRegistry::Current().StageDataArray();
        for (std::size_t i = 0; i + 1 < stages.size(); ++i)
            if (stages[i].Key() == BaseStage::CurrentStageId() &&
                BaseStage::IsStageCleared(stages[i].Key())) {
                LoopStage::Enter(stages[i + 1].Key());
                break;
            }
        if (Shown(label) && label->questBtn->interactable()) {
            const std::string key = QuestsManager::CurrentQuestKey();
            label->questBtn->onClick.Invoke();
            if (QuestsManager::CurrentQuestKey() != key) paid.push_back(key);
        }
        for (auto& a : AchievementManager::Achievements())
            if (a.Status() == Achievement::AchievementStatus::Complete &&
                AchievementManager::GetReward(a, false))
                ++claims;
        for (auto* p : FindObjectsOfType<BonusPopUp>()) Destroy(p->gameObject());
    }
    ASSERT_GE(paid.size(), 4u);  // skills, an achievement, kills, a stage
    for (std::size_t i = 0; i < paid.size(); ++i)
        EXPECT_EQ(paid[i], "Quest_" + std::to_string(i + 1));
    EXPECT_GT(claims, 0);
    EXPECT_EQ(AchievementManager::ClaimedTotal(), claims);
    EXPECT_EQ(StatsManager::Get("Stats_3"), claims);
    // What the achievements counted is in the game's save.
    ASSERT_TRUE(SaveManager::Save("test"));
    SaveFile disk(SaveManager::kSaveFileName);
    const Achievement& first = AchievementManager::Achievements()[0];
    Achievement::Record stored;
    disk.LoadInto(first.Key(), stored);
    EXPECT_EQ(stored.progress, first.Progress());
    EXPECT_GT(stored.progress, 0);
}

}  // namespace
}  // namespace ashvale
