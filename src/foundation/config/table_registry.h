#pragma once
// The table registry: the loaded tables published as row arrays, dictionaries by key and
// two lists, filled once at start-up and read-only afterwards. Every collection shares the
// row objects of the loaded tables. GameManager publishes a loaded set with Publish() and
// offers these collections as its own static reads.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/config/keyed_rows.h"
#include "foundation/config/table_set.h"

namespace ashvale {

class TableRegistry {
  public:
    template <typename R>
    using ByKey = KeyedRows<std::string, R>;
    template <typename R>
    using ById = KeyedRows<std::int32_t, R>;

    // Builds every collection over the set's rows; throws DuplicateKeyError on a repeated
    // key (the loader reports those earlier, with file and line).
    explicit TableRegistry(std::shared_ptr<const TableSet> set);

    // Publishes the process-wide registry. Throws std::logic_error when one is already
    // published: the registry is filled once and never changed.
    static void Publish(std::shared_ptr<const TableSet> set);
    static bool IsPublished();
    // The published registry; throws std::logic_error before Publish().
    static const TableRegistry& Current();

    const Config& GetConfig() const { return set_->config; }
    const SceneTables& GetSceneTables() const { return set_->sceneTables; }
    const TableSet& GetTableSet() const { return *set_; }

    // Row arrays: the very arrays of the tables.
    const std::vector<AreaData>& AreaDataArray() const { return set_->config.area.dataArray; }
    const std::vector<StageData>& StageDataArray() const { return set_->config.stage.dataArray; }
    const std::vector<ExceptionStageData>& ExceptionStageDataArray() const {
        return set_->config.exceptionStage.dataArray;
    }
    const std::vector<ExceptionLevelData>& ExceptionLevelDataArray() const {
        return set_->config.exceptionLevel.dataArray;
    }
    const std::vector<MonsterData>& MonsterDataArray() const {
        return set_->config.monster.dataArray;
    }
    const std::vector<ItemData>& ItemDataArray() const { return set_->config.item.dataArray; }
    const std::vector<SkillBattleData>& SkillBattleDataArray() const {
        return set_->config.skillBattle.dataArray;
    }
    const std::vector<SkillTalentData>& SkillTalentDataArray() const {
        return set_->config.skillTalent.dataArray;
    }
    const std::vector<EfTypeData>& EfTypeDataArray() const { return set_->config.efType.dataArray; }
    const std::vector<StatsData>& StatsDataArray() const { return set_->config.stats.dataArray; }
    const std::vector<AchievementData>& AchievementDataArray() const {
        return set_->config.achievement.dataArray;
    }
    const std::vector<LoginBonusData>& LoginBonusDataArray() const {
        return set_->config.loginBonus.dataArray;
    }
    const std::vector<InfoData>& InfoDataArray() const { return set_->config.info.dataArray; }
    const std::vector<SpiritDropData>& SpiritDropDataArray() const {
        return set_->config.spiritDrop.dataArray;
    }
    const std::vector<SpiritNameData>& SpiritNameDataArray() const {
        return set_->config.spiritName.dataArray;
    }
    const std::vector<SpiritStatusData>& SpiritStatusDataArray() const {
        return set_->config.spiritStatus.dataArray;
    }
    const std::vector<QuestData>& QuestDataArray() const { return set_->config.quest.dataArray; }
    const std::vector<ClickData>& ClickDataArray() const { return set_->config.click.dataArray; }

    // Dictionaries, enumerating in sheet order.
    const ByKey<AreaData>& AreaDataByKey() const { return areaByKey_; }
    const ByKey<StageData>& StageDataByKey() const { return stageByKey_; }
    const ByKey<MonsterData>& MonsterDataByKey() const { return monsterByKey_; }
    const ByKey<ItemData>& ItemDataByKey() const { return itemByKey_; }
    const ByKey<SkillBattleData>& SkillBattleDataByKey() const { return skillBattleByKey_; }
    const ByKey<SkillTalentData>& SkillTalentDataByKey() const { return skillTalentByKey_; }
    const ByKey<EfTypeData>& EfTypeDataByKey() const { return efTypeByKey_; }
    const ByKey<StatsData>& StatsDataByKey() const { return statsByKey_; }
    const ByKey<AchievementData>& AchievementDataByKey() const { return achievementByKey_; }
    const ById<LoginBonusData>& LoginBonusDataByDay() const { return loginBonusByDay_; }
    const ByKey<InfoData>& InfoDataByKey() const { return infoByKey_; }
    const ByKey<SpiritDropData>& SpiritDropDataByKey() const { return spiritDropByKey_; }
    const ById<SpiritNameData>& SpiritNameDataById() const { return spiritNameById_; }
    const ByKey<SpiritStatusData>& SpiritStatusDataByKey() const { return spiritStatusByKey_; }
    const ByKey<QuestData>& QuestDataByKey() const { return questByKey_; }
    const ByKey<ClickData>& ClickDataByKey() const { return clickByKey_; }

    // Lists of the rows in sheet order.
    const std::vector<DiaryData>& DiaryDatas() const { return set_->config.diary.dataArray; }
    const std::vector<PayPackData>& PayPackDatas() const { return set_->config.payPack.dataArray; }

  private:
    std::shared_ptr<const TableSet> set_;
    ByKey<AreaData> areaByKey_;
    ByKey<StageData> stageByKey_;
    ByKey<MonsterData> monsterByKey_;
    ByKey<ItemData> itemByKey_;
    ByKey<SkillBattleData> skillBattleByKey_;
    ByKey<SkillTalentData> skillTalentByKey_;
    ByKey<EfTypeData> efTypeByKey_;
    ByKey<StatsData> statsByKey_;
    ByKey<AchievementData> achievementByKey_;
    ById<LoginBonusData> loginBonusByDay_;
    ByKey<InfoData> infoByKey_;
    ByKey<SpiritDropData> spiritDropByKey_;
    ById<SpiritNameData> spiritNameById_;
    ByKey<SpiritStatusData> spiritStatusByKey_;
    ByKey<QuestData> questByKey_;
    ByKey<ClickData> clickByKey_;
};

}  // namespace ashvale
