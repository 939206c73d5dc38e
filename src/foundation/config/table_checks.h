#pragma once
// Checks that run once every table is read: references between tables and the keys the
// game looks up by name. A check throws TableLoadError (through TableSet::Fail) at the first
// fault. To add a check, write a function and list it in DefaultTableChecks().
#include <functional>
#include <string>
#include <vector>

#include "foundation/config/table_set.h"

namespace ashvale {

struct TableCheck {
    std::string name;
    std::function<void(const TableSet&)> run;
};

// Checks of the references between rows; they hold for any small, consistent set of tables.
std::vector<TableCheck> ReferenceTableChecks();
// Checks that the game's own content is complete: the keys and rows the code relies on.
std::vector<TableCheck> CompletenessTableChecks();
// The checks the game runs at start-up, in order: references, then completeness.
std::vector<TableCheck> DefaultTableChecks();

namespace table_checks {
void StageGroupsNameMonsters(const TableSet& set);
void StageReferences(const TableSet& set);
void StagesHaveEnemies(const TableSet& set);  // every stage has at least one enemy group
void ExceptionStageReferences(const TableSet& set);
void ItemReferences(const TableSet& set);
void SkillTreeReferences(const TableSet& set);
void SpiritReferences(const TableSet& set);
void ClickEffects(const TableSet& set);
void MonsterKinds(const TableSet& set);
void MonsterValues(const TableSet& set);  // numbers no monster can have (hit points below 1...)
void SpiritRewards(const TableSet& set);
void ProgressionReferences(const TableSet& set);
void PayPackCatalogue(const TableSet& set);
void AreaAchievements(const TableSet& set);
void PayPackRows(const TableSet& set);
// Subkeys that become sprite paths hold only plain name characters.
void PayPackSpriteNames(const TableSet& set);
void TutorialSteps(const TableSet& set);
void RequiredKeys(const TableSet& set);
void Formulas(const TableSet& set);  // every formula cell parses and names only its variables
void TalentValueRanges(const TableSet& set);  // talent values the code divides by are positive
// The village shopkeeper's lines: a known action on every row, an "Idle" line for every shop
// and an "UpgradeOrUnlock" line for every shop that can be busy.
void VillageShopLines(const TableSet& set);
// Every monster row has its rig with the clips and the size its template needs.
void MonsterArt(const TableSet& set);
// What keeps the monster `key` from being built from its art ("" when nothing does).
std::string MonsterArtFault(const std::string& key);
// Every equipment row's crystal rebuild price (its ugCrystal x 100 / (80 Lv + 800), before
// talents) is at least 1 at every level and rank: a price of 0 makes crystal rebuilds free.
void EquipmentRebuildPrices(const TableSet& set);
// Every area has an exception stage, and every exception stage its levels 1 .. n.
void AreaExceptionStages(const TableSet& set);
// Every spirit drop draws levels within 1 .. 20.
void SpiritDropLevels(const TableSet& set);
// Every diary and story row has its text in the six served languages.
void DiaryAndStoryTexts(const TableSet& set);
// The stories the game triggers by name: the exception stages' on "Bridge_2", the two
// tutorial stories and the clear of the last stage of the last area.
void TriggeredStories(const TableSet& set);
}  // namespace table_checks

}  // namespace ashvale
