#pragma once
// Table containers (one per sheet) and the configuration asset that gathers 21 of them.
#include <string>
#include <vector>

#include "data/records.h"

namespace ashvale {

// The rows of one sheet. `dataArray` is never missing: a table without rows is empty.
// Containers have no behaviour: lookups belong to the registry.
template <typename R>
struct TableAsset {
    using Row = R;
    std::string SheetName;
    std::string WorksheetName;
    std::vector<R> dataArray;
};

// The containers, each named after its sheet. They live in their own namespace because
// several sheet names (Monster, Item, Story, ...) are also names of game types.
namespace spreadsheets {
struct Area : TableAsset<AreaData> {};
struct Stage : TableAsset<StageData> {};
struct ExceptionStage : TableAsset<ExceptionStageData> {};
struct ExceptionLevel : TableAsset<ExceptionLevelData> {};
struct Monster : TableAsset<MonsterData> {};
struct Item : TableAsset<ItemData> {};
struct SkillBattle : TableAsset<SkillBattleData> {};
struct SkillTalent : TableAsset<SkillTalentData> {};
struct EfType : TableAsset<EfTypeData> {};
struct Stats : TableAsset<StatsData> {};
struct Achievement : TableAsset<AchievementData> {};
struct LoginBonus : TableAsset<LoginBonusData> {};
struct PayPack : TableAsset<PayPackData> {};
struct Quest : TableAsset<QuestData> {};
struct Click : TableAsset<ClickData> {};
struct Info : TableAsset<InfoData> {};
struct SpiritDrop : TableAsset<SpiritDropData> {};
struct SpiritName : TableAsset<SpiritNameData> {};
struct SpiritStatus : TableAsset<SpiritStatusData> {};
struct Diary : TableAsset<DiaryData> {};
struct UiText : TableAsset<UiTextData> {};
struct Awaken : TableAsset<AwakenData> {};
struct Fund : TableAsset<FundData> {};
struct ShopMaster : TableAsset<ShopMasterData> {};
struct Story : TableAsset<StoryData> {};
struct TutorialsInfo : TableAsset<TutorialsInfoData> {};
}  // namespace spreadsheets

// The configuration asset: resource paths, window-template paths, the stage root name,
// settings the game keeps but does not read, and 21 tables. Fields in declaration order.
// Template paths carry a file extension; readers strip it before loading.
struct Config {
    float autoSaveFreq = 0;
    float timeAttackCd = 0;
    std::vector<std::string> battleShowSkill;
    std::string itemIconPath;
    std::string skillIconPath;
    std::string achievementIconPath;
    std::string sourceIconPath;
    std::string loopStagePath;
    std::string exStagePath;
    std::string monsterPath;
    std::string hero;
    std::string skillBattleH;
    std::string skillTalentH;
    std::string villageH;
    std::string statusH;
    std::string bookH;
    std::string stageClearWnd;
    std::string settingsWnd;
    std::string tutorialWnd;
    std::string popUpWnd;
    std::string popUpMessage;
    std::string story;
    std::string achievementInfo;
    std::string infoWnd;
    std::string upgradeWnd;
    std::string rebuildWnd;
    std::string connectWnd;
    std::string evolveWnd;
    std::string reinforceWnd;
    std::string exStagePrefab;
    std::string bonusPopup;
    std::string bonusPopupMini;
    std::string redPoint;
    std::string autoBossPopup;
    std::string clickDrawPopup;
    std::string clickDrawShow;
    spreadsheets::Area area;
    spreadsheets::Stage stage;
    spreadsheets::ExceptionStage exceptionStage;
    spreadsheets::ExceptionLevel exceptionLevel;
    spreadsheets::Monster monster;
    spreadsheets::Item item;
    spreadsheets::SkillBattle skillBattle;
    spreadsheets::SkillTalent skillTalent;
    spreadsheets::EfType efType;
    spreadsheets::Stats stats;
    spreadsheets::Achievement achievement;
    spreadsheets::LoginBonus loginBonus;
    spreadsheets::PayPack payPack;
    spreadsheets::Quest quest;
    spreadsheets::Click click;
    spreadsheets::Info info;
    spreadsheets::SpiritDrop spiritDrop;
    spreadsheets::SpiritName spiritName;
    spreadsheets::SpiritStatus spiritStatus;
    spreadsheets::Diary diary;
    spreadsheets::UiText uiText;
    std::string rootOfStageObjects;
};

// The five tables that scenes assign to the components reading them (awakening panel,
// growth-fund panel, shopkeeper, story panel, tutorials manager).
struct SceneTables {
    spreadsheets::Awaken awaken;
    spreadsheets::Fund fund;
    spreadsheets::ShopMaster shopMaster;
    spreadsheets::Story story;
    spreadsheets::TutorialsInfo tutorialsInfo;
};

}  // namespace ashvale
