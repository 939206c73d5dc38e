#pragma once
// A headless battle over twelve one-stage areas, each open once the previous is cleared, with
// exception stages in three of them: "Forest_Ex" (three levels, 4 hours open), "Relic_Ex" (one
// level, 6 hours) and "Bridge_Ex" (one level, 8 hours). Each level is two slimes and a treant;
// its rewards are 10 crystals, 500 gold, 20 soul and 3 spirits a level, won at x0.8 .. 1.2 and
// lost at x0.1 .. 0.3. The exception stages are installed.
#include <memory>
#include <string>
#include <vector>

#include "battle/exception_stages.h"
#include "battle/testing/stage_fixture.h"
#include "engine/savefile/ordered_set.h"
#include "foundation/save/save_manager.h"

namespace ashvale::testing {

inline ExceptionStageData ExRow(const std::string& area, const std::string& key,
                                const std::string& name, std::int32_t hours) {
    ExceptionStageData row;
    row.BelongArea() = area;
    row.ExceptionStageKey() = key;
    row.ExceptionStageName() = name;
    row.Duration() = hours;
    return row;
}

inline ExceptionLevelData LevelRow(const std::string& key, std::int32_t level) {
    ExceptionLevelData row;
    row.Key() = key;
    row.Level() = level;
    row.Cost() = level;
    row.Crystal() = 10 * level;
    row.Gold() = 500 * level;
    row.Soul() = 20 * level;
    row.SpiritNum() = 3;
    row.SpiritDrop() = key + "-" + std::to_string(level);
    row.MinOfSuccess() = 0.8f;
    row.MaxOfSuccess() = 1.2f;
    row.MinOfFailure() = 0.1f;
    row.MaxOfFailure() = 0.3f;
    row.Monster() = {"Slime", "2", "0", "Treant", "1", "0"};
    return row;
}

class ExStageFixture : public StageFixture {
  protected:
    static constexpr const char* kAreas[] = {"Forest", "Relic",  "Bridge", "Village",
                                             "Mine",   "Hill",   "Planum", "Oasis",
                                             "Swamp",  "Island", "IceCave", "DragonCave"};

    void SetUp() override {
        StageFixture::SetUp();
        stages.clear();
        areas.clear();
        std::string previous;
        for (const char* area : kAreas) {
            const std::string id = std::string(area) + "_1";
            TextList pre;
            if (!previous.empty()) pre.push_back(previous);
            StageData row = StageRow(id, {"Slime", "1", "0"}, {"Treant", "1", "0"}, pre);
            row.Power() = 100 * static_cast<std::int32_t>(areas.size() + 1);
            stages.push_back(row);
            areas.push_back(AreaRow(area, {id}));
            previous = id;
        }
        exStages = {ExRow("Forest", "Forest_Ex", "Forest-1", 4),
                    ExRow("Relic", "Relic_Ex", "Relic-2", 6),
                    ExRow("Bridge", "Bridge_Ex", "Bridge-3", 8)};
        levels = {LevelRow("Forest_Ex", 1), LevelRow("Forest_Ex", 2), LevelRow("Forest_Ex", 3),
                  LevelRow("Relic_Ex", 1), LevelRow("Bridge_Ex", 1)};
        talentTable.push_back(TalentRow("tl-spirit-max", 10, "1+Lv"));
        ExStage::Install();
    }

    void PublishAll() {
        auto set = std::make_shared<TableSet>();
        set->config.monster.dataArray = monsters;
        set->config.stage.dataArray = stages;
        set->config.area.dataArray = areas;
        set->config.exceptionStage.dataArray = exStages;
        set->config.exceptionLevel.dataArray = levels;
        set->config.rootOfStageObjects = "Stage Root";
        set->config.monsterPath = BattleTemplates::kDefaultMonsterPath;
        set->config.hero = BattleTemplates::kDefaultHeroPath;
        set->config.loopStagePath = "Prefabs/Stages/Loop";
        set->config.exStagePath = "Prefabs/Stages/Exception";
        set->config.skillTalent.dataArray = talentTable;
        set->config.skillBattle.dataArray = skillTable;
        TableRegistry::Publish(set);
        BattleScene::RegisterTemplates();  // as the battle feature does after the tables
    }
    void BuildExBattle() {
        PublishAll();
        battle = BattleScene::Build();
        Frames(1);
    }

    // The first n areas fully cleared.
    static void ClearAreas(int n) {
        engine::OrderedSet<std::string> set;
        for (int i = 0; i < n; ++i) set.Add(std::string(kAreas[i]) + "_1");
        BaseStage::ReplaceClearedStages(set);
    }
    static void TellStory() { SaveManager::data().Save(ExStage::kStorySaveKey, true); }

    // A slot of the exception stage `key` open since an hour ago, for three more hours.
    ExStageProgress& OpenSlot(const std::string& key, std::int32_t clearedLevel = 0) {
        ExStage::LoadStages();
        ExStageProgress p;
        p.stageKey = key;
        p.clearedLevel = clearedLevel;
        p.hasAppeared = true;
        p.appearActionInvoked = true;
        p.AppearTime = trustedNow.AddHours(-1);
        p.DisappearTime = trustedNow.AddHours(3);
        ExStage::ProgressList.push_back(p);
        return ExStage::ProgressList.back();
    }

    // Moves the trusted clock and runs the per-second update once.
    void Tick(double seconds) {
        trustedNow = trustedNow.AddSeconds(seconds);
        ExStage::UpdateStages();
    }

    std::vector<ExceptionStageData> exStages;
    std::vector<ExceptionLevelData> levels;
};

}  // namespace ashvale::testing
