#include "foundation/config/table_checks.h"

#include <array>
#include <charconv>
#include <set>
#include <string_view>

#include "foundation/config/required_keys.h"

namespace ashvale {

std::vector<TableCheck> DefaultTableChecks() {
    return {
        {"stage groups name monsters", table_checks::StageGroupsNameMonsters},
        {"stage references", table_checks::StageReferences},
        {"exception stage references", table_checks::ExceptionStageReferences},
        {"item references", table_checks::ItemReferences},
        {"skill tree references", table_checks::SkillTreeReferences},
        {"spirit references", table_checks::SpiritReferences},
        {"click effects", table_checks::ClickEffects},
        {"required keys", table_checks::RequiredKeys},
        {"formulas", table_checks::Formulas},
    };
}

namespace table_checks {
namespace {

template <typename R>
std::set<std::string, std::less<>> KeysOf(const std::vector<R>& rows) {
    std::set<std::string, std::less<>> keys;
    for (const R& row : rows) keys.insert(row.Key());
    return keys;
}

bool IsWholeNumber(std::string_view text, int minimum) {
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && ptr == text.data() + text.size() && value >= minimum;
}

// An enemy group: a flat list of triples (monster key, count, appear second).
void CheckGroup(const TableSet& set, std::string_view table, std::size_t row,
                std::string_view column, const TextList& group,
                const std::set<std::string, std::less<>>& monsters) {
    if (group.size() % 3 != 0) {
        set.Fail(table, row, column,
                 "an enemy group is a list of triples (monster, count, appear second); it has " +
                     std::to_string(group.size()) + " elements");
    }
    for (std::size_t i = 0; i < group.size(); i += 3) {
        if (!monsters.contains(group[i])) {
            set.Fail(table, row, column, "unknown monster '" + group[i] + "'");
        }
        if (!IsWholeNumber(group[i + 1], 1)) {
            set.Fail(table, row, column,
                     "count '" + group[i + 1] + "' of '" + group[i] +
                         "' is not a whole number of 1 or more");
        }
        if (!IsWholeNumber(group[i + 2], 0)) {
            set.Fail(table, row, column,
                     "appear second '" + group[i + 2] + "' of '" + group[i] +
                         "' is not a whole number of 0 or more");
        }
    }
}

void CheckKeys(const TableSet& set, std::string_view table, std::size_t row,
               std::string_view column, const TextList& keys,
               const std::set<std::string, std::less<>>& known, std::string_view what) {
    for (const std::string& key : keys) {
        if (!known.contains(key)) {
            set.Fail(table, row, column, "unknown " + std::string(what) + " '" + key + "'");
        }
    }
}

void CheckKey(const TableSet& set, std::string_view table, std::size_t row, std::string_view column,
              const std::string& key, const std::set<std::string, std::less<>>& known,
              std::string_view what) {
    if (!key.empty() && !known.contains(key)) {
        set.Fail(table, row, column, "unknown " + std::string(what) + " '" + key + "'");
    }
}

}  // namespace

void StageGroupsNameMonsters(const TableSet& set) {
    const auto monsters = KeysOf(set.config.monster.dataArray);
    const auto& stages = set.config.stage.dataArray;
    for (std::size_t r = 0; r < stages.size(); ++r) {
        const StageData& s = stages[r];
        CheckGroup(set, "Stage", r, "monsterGroup1", s.MonsterGroup1(), monsters);
        CheckGroup(set, "Stage", r, "monsterGroup2", s.MonsterGroup2(), monsters);
        CheckGroup(set, "Stage", r, "monsterGroup3", s.MonsterGroup3(), monsters);
        CheckGroup(set, "Stage", r, "monsterGroup4", s.MonsterGroup4(), monsters);
        CheckGroup(set, "Stage", r, "bossGroup", s.BossGroup(), monsters);
    }
    const auto& levels = set.config.exceptionLevel.dataArray;
    for (std::size_t r = 0; r < levels.size(); ++r) {
        CheckGroup(set, "ExceptionLevel", r, "monster", levels[r].Monster(), monsters);
    }
}

void StageReferences(const TableSet& set) {
    const auto stageKeys = KeysOf(set.config.stage.dataArray);
    const auto& areas = set.config.area.dataArray;
    for (std::size_t r = 0; r < areas.size(); ++r) {
        CheckKeys(set, "Area", r, "stages", areas[r].Stages(), stageKeys, "stage");
    }
    const auto& stages = set.config.stage.dataArray;
    for (std::size_t r = 0; r < stages.size(); ++r) {
        CheckKeys(set, "Stage", r, "preStage", stages[r].PreStage(), stageKeys, "stage");
        CheckKeys(set, "Stage", r, "unlockStage", stages[r].UnlockStage(), stageKeys, "stage");
    }
}

void ExceptionStageReferences(const TableSet& set) {
    const auto areaKeys = KeysOf(set.config.area.dataArray);
    const auto dropKeys = KeysOf(set.config.spiritDrop.dataArray);
    std::set<std::string, std::less<>> exKeys;
    const auto& exStages = set.config.exceptionStage.dataArray;
    for (std::size_t r = 0; r < exStages.size(); ++r) {
        const ExceptionStageData& e = exStages[r];
        if (!areaKeys.contains(e.BelongArea())) {
            set.Fail("ExceptionStage", r, "belongArea", "unknown area '" + e.BelongArea() + "'");
        }
        if (!e.ExceptionStageKey().ends_with("_Ex")) {
            set.Fail("ExceptionStage", r, "exceptionStageKey",
                     "an exception stage id ends in \"_Ex\": '" + e.ExceptionStageKey() + "'");
        }
        exKeys.insert(e.ExceptionStageKey());
    }
    const auto& levels = set.config.exceptionLevel.dataArray;
    std::set<std::pair<std::string, int>> seen;
    for (std::size_t r = 0; r < levels.size(); ++r) {
        const ExceptionLevelData& l = levels[r];
        CheckKey(set, "ExceptionLevel", r, "key", l.Key(), exKeys, "exception stage");
        CheckKey(set, "ExceptionLevel", r, "spiritDrop", l.SpiritDrop(), dropKeys, "spirit drop");
        // Readers search the levels by key and level: a second row would never be found.
        if (!seen.emplace(l.Key(), l.Level()).second) {
            set.Fail("ExceptionLevel", r, "level",
                     "level " + std::to_string(l.Level()) + " of '" + l.Key() + "' is repeated");
        }
    }
}

void ItemReferences(const TableSet& set) {
    const auto efTypes = KeysOf(set.config.efType.dataArray);
    const auto items = KeysOf(set.config.item.dataArray);
    const auto stages = KeysOf(set.config.stage.dataArray);
    const auto skills = KeysOf(set.config.skillBattle.dataArray);
    const auto& rows = set.config.item.dataArray;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const ItemData& i = rows[r];
        CheckKey(set, "Item", r, "ef1Type", i.Ef1Type(), efTypes, "effect type");
        CheckKey(set, "Item", r, "ef2Type", i.Ef2Type(), efTypes, "effect type");
        CheckKey(set, "Item", r, "ef3Type", i.Ef3Type(), efTypes, "effect type");
        CheckKey(set, "Item", r, "ef4Type", i.Ef4Type(), efTypes, "effect type");
        CheckKey(set, "Item", r, "ef5Type", i.Ef5Type(), efTypes, "effect type");
        CheckKey(set, "Item", r, "ef6Type", i.Ef6Type(), efTypes, "effect type");
        CheckKey(set, "Item", r, "preItem1", i.PreItem1(), items, "item");
        CheckKey(set, "Item", r, "preItem2", i.PreItem2(), items, "item");
        CheckKey(set, "Item", r, "preStage", i.PreStage(), stages, "stage");
        CheckKey(set, "Item", r, "scroll", i.Scroll(), skills, "battle skill");
    }
}

void SkillTreeReferences(const TableSet& set) {
    const auto skills = KeysOf(set.config.skillBattle.dataArray);
    const auto& battle = set.config.skillBattle.dataArray;
    for (std::size_t r = 0; r < battle.size(); ++r) {
        CheckKeys(set, "SkillBattle", r, "link", battle[r].Link(), skills, "battle skill");
        CheckKey(set, "SkillBattle", r, "preSkill", battle[r].PreSkill(), skills, "battle skill");
        if (battle[r].Coordinate().size() != 2) {
            set.Fail("SkillBattle", r, "coordinate", "a tree position is two numbers, x and y");
        }
    }
    const auto talents = KeysOf(set.config.skillTalent.dataArray);
    const auto& talentRows = set.config.skillTalent.dataArray;
    for (std::size_t r = 0; r < talentRows.size(); ++r) {
        const SkillTalentData& t = talentRows[r];
        if (!t.Key().starts_with("tl-")) {
            set.Fail("SkillTalent", r, "key", "a talent key begins \"tl-\": '" + t.Key() + "'");
        }
        CheckKeys(set, "SkillTalent", r, "link", t.Link(), talents, "talent");
        CheckKey(set, "SkillTalent", r, "preTalent", t.PreTalent(), talents, "talent");
        if (t.Coordinate().size() != 2) {
            set.Fail("SkillTalent", r, "coordinate", "a tree position is two numbers, x and y");
        }
    }
}

void SpiritReferences(const TableSet& set) {
    const auto efTypes = KeysOf(set.config.efType.dataArray);
    const auto& statuses = set.config.spiritStatus.dataArray;
    for (std::size_t r = 0; r < statuses.size(); ++r) {
        CheckKey(set, "SpiritStatus", r, "type", statuses[r].Type(), efTypes, "effect type");
    }
    const auto& names = set.config.spiritName.dataArray;
    for (std::size_t r = 0; r < names.size(); ++r) {
        if (names[r].Type() < 1 || names[r].Type() > 3) {
            set.Fail("SpiritName", r, "type", "a name part is of kind 1, 2 or 3");
        }
    }
}

void ClickEffects(const TableSet& set) {
    // The click effects a click skill can name.
    static constexpr std::array<std::string_view, 16> kEffects{
        "Atk",   "Mag",    "Crt",    "Pen",   "Hit",    "Auto",     "CrtDmg",       "NoDef",
        "NoArm", "Double", "Animal", "Plant", "Matter", "Humanoid", "Supernatural", "Null"};
    const auto& rows = set.config.click.dataArray;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string& effect = rows[r].EfType();
        bool known = false;
        for (const auto name : kEffects) known = known || name == effect;
        if (!known) set.Fail("Click", r, "efType", "unknown click effect '" + effect + "'");
    }
}

void RequiredKeys(const TableSet& set) {
    for (const RequiredKeyList& list : RequiredKeyLists()) {
        std::set<std::string, std::less<>> present;
        ForEachTable(set, [&](auto entry) {
            if (entry.name != list.table) return;
            using Row = typename std::remove_cvref_t<decltype(entry.table)>::Row;
            const auto& schema = Row::Schema();
            const int index = schema.IndexOf(list.column);
            if (index < 0) return;
            for (const auto& row : entry.table.dataArray) {
                present.insert(schema.columns[index].format(row));
            }
        });
        for (const std::string_view key : list.keys) {
            if (!present.contains(key)) {
                set.Fail(list.table, TableSet::kHeaderRow, list.column,
                         "the game looks up '" + std::string(key) + "', which the table lacks");
            }
        }
    }
}

}  // namespace table_checks
}  // namespace ashvale
