/*
 * Checks loaded game tables against one another and against what the game reads from them, and
 * refuses the set at the fault a check meets first. Two lists pair checks with names, one mostly
 * for references and ranges, the other for content that must be present, and the default list is
 * the first followed by the second. A check takes the same const table set, gathers the keys it
 * needs, walks the rows and hands Fail a table, row, column and reason. Several checks go on to
 * use the value they have just tested, so they rely on Fail not returning.
 */
#include "foundation/config/table_checks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/animation/rig.h"
#include "engine/formula/formula_engine.h"
#include "foundation/config/key_index.h"
#include "foundation/config/required_keys.h"
#include "foundation/config/skill_tree_grid.h"

namespace ashvale {

// These mostly judge rows that are present: a name must resolve and a number must lie in its
// range. An empty table gives a row loop nothing to refuse, so absent content is the business of
// the completeness list.
std::vector<TableCheck> ReferenceTableChecks() {
    return {
        {"stage groups name monsters", table_checks::StageGroupsNameMonsters},
        {"stage references", table_checks::StageReferences},
        {"exception stage references", table_checks::ExceptionStageReferences},
        {"item references", table_checks::ItemReferences},
        {"skill tree references", table_checks::SkillTreeReferences},
        {"spirit references", table_checks::SpiritReferences},
        {"click effects", table_checks::ClickEffects},
        {"monster kinds", table_checks::MonsterKinds},
        {"monster values", table_checks::MonsterValues},
        {"spirit rewards", table_checks::SpiritRewards},
        {"progression references", table_checks::ProgressionReferences},
        {"pay pack catalogue", table_checks::PayPackCatalogue},
        {"formulas", table_checks::Formulas},
        {"talent value ranges", table_checks::TalentValueRanges},
        {"pay pack sprite names", table_checks::PayPackSpriteNames},
    };
}

// These ask for what play cannot do without: rows, texts, art and lines that must exist. A small
// set of tables may pass the reference checks and still be refused here, for example because it
// has fewer than 22 tutorial rows.
std::vector<TableCheck> CompletenessTableChecks() {
    return {
        {"required keys", table_checks::RequiredKeys},
        {"stages have enemies", table_checks::StagesHaveEnemies},
        {"area achievements", table_checks::AreaAchievements},
        {"pay pack rows", table_checks::PayPackRows},
        {"tutorial steps", table_checks::TutorialSteps},
        {"monster art", table_checks::MonsterArt},
        {"village shop lines", table_checks::VillageShopLines},
        {"equipment rebuild prices", table_checks::EquipmentRebuildPrices},
        {"area exception stages", table_checks::AreaExceptionStages},
        {"spirit drop levels", table_checks::SpiritDropLevels},
        {"diary and story texts", table_checks::DiaryAndStoryTexts},
        {"triggered stories", table_checks::TriggeredStories},
    };
}

std::vector<TableCheck> DefaultTableChecks() {
    std::vector<TableCheck> checks = ReferenceTableChecks();
    // The returned list is a temporary that the range loop keeps alive until it ends, so its
    // entries can be moved out. They land behind the reference checks, and each list keeps its own
    // order.
    for (TableCheck& check : CompletenessTableChecks()) checks.push_back(std::move(check));
    return checks;
}

namespace table_checks {
namespace {

// The keys of a table's rows, viewed in place: the set lives only while the check runs.
template <typename R>
KeyViewSet KeysOf(const std::vector<R>& rows) {
    // Repeated keys collapse into one entry, so the set only answers whether a key exists. Its
    // entries are views, so Key() has to give access to text that the row itself holds, and the
    // rows must not change while the set is in use.
    KeyViewSet keys(rows.size());
    for (const R& row : rows) keys.insert(row.Key());
    return keys;
}

// Above any price of a store (won included).
constexpr float kMaxPackPrice = 100'000'000.0f;

// For messages only. %g keeps six significant digits and drops trailing zeros, so 0.99 prints as
// "0.99" and 100000000 as "1e+08". Either fits the buffer with room to spare.
std::string FormatPrice(float price) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(price));
    return text;
}

// Accepts text only when the parse uses it up to its end. "12" passes; "12a" stops early; "", "
// 12" and "+12" do not parse; a number too large for int gives an error code. "-1" parses but
// falls below a minimum of 0.
bool IsWholeNumber(std::string_view text, int minimum) {
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && ptr == text.data() + text.size() && value >= minimum;
}

// An enemy group: a flat list of triples (monster key, count, appear second).
void CheckGroup(const TableSet& set, std::string_view table, std::size_t row,
                std::string_view column, const TextList& group, const KeyViewSet& monsters) {
    // Must come before the loop, which reads elements i + 1 and i + 2 without a further bounds
    // test. With 4 elements the second round would start at 3 and read 4 and 5, past the end. An
    // empty list has a remainder of 0 and passes.
    if (group.size() % 3 != 0) {
        set.Fail(table, row, column,
                 "an enemy group is a list of triples (monster, count, appear second); it has " +
                     std::to_string(group.size()) + " elements");
    }
    for (std::size_t i = 0; i < group.size(); i += 3) {
        // The name is tested first, so the two messages below quote a monster that exists.
        // "Slime,1,0" passes all three tests, while "Slime,0,0" is refused for its count because
        // the least count is 1, though the least second is 0.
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

// For cells that hold a list. An empty list passes, but an empty element inside a list is looked
// up like any other key. The word in "what" only shapes the message.
void CheckKeys(const TableSet& set, std::string_view table, std::size_t row,
               std::string_view column, const TextList& keys, const KeyViewSet& known,
               std::string_view what) {
    for (const std::string& key : keys) {
        if (!known.contains(key)) {
            set.Fail(table, row, column, "unknown " + std::string(what) + " '" + key + "'");
        }
    }
}

// For cells that hold one optional key: an empty cell means no reference and passes. Where a value
// is compulsory, the caller has to look it up itself, as is done for belongArea and for the stage
// of a story trigger.
void CheckKey(const TableSet& set, std::string_view table, std::size_t row, std::string_view column,
              const std::string& key, const KeyViewSet& known, std::string_view what) {
    if (!key.empty() && !known.contains(key)) {
        set.Fail(table, row, column, "unknown " + std::string(what) + " '" + key + "'");
    }
}

}  // namespace

// Each call pairs a column name with the accessor of the same column by hand. The name is all that
// tells the reader of a refusal where to look, so the two must stay matched. Empty groups pass
// here; whether a stage has any enemy is decided by StagesHaveEnemies.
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

void StagesHaveEnemies(const TableSet& set) {
    const auto& stages = set.config.stage.dataArray;
    for (std::size_t r = 0; r < stages.size(); ++r) {
        const StageData& s = stages[r];
        // A stage without any group would wait for monsters forever.
        if (s.MonsterGroup1().empty() && s.MonsterGroup2().empty() && s.MonsterGroup3().empty() &&
            s.MonsterGroup4().empty() && s.BossGroup().empty()) {
            // One filled list is enough, so a stage with only a boss passes. The fault concerns
            // five columns but Fail takes one, so it is placed at the first of them and the
            // message speaks of all five.
            set.Fail("Stage", r, "monsterGroup1",
                     "stage '" + s.Key() + "' has no enemy group (all five lists are empty)");
        }
    }
}

// The stage keys are gathered before any row is checked, so a stage may name another that stands
// further down the table.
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

// Works in two passes whose order matters. The first goes through the exception stages and
// collects their ids in exKeys; the second needs that set complete, because a level's key must be
// one of those ids.
void ExceptionStageReferences(const TableSet& set) {
    const auto areaKeys = KeysOf(set.config.area.dataArray);
    const auto dropKeys = KeysOf(set.config.spiritDrop.dataArray);
    const auto& exStages = set.config.exceptionStage.dataArray;
    KeyViewSet exKeys(exStages.size());
    for (std::size_t r = 0; r < exStages.size(); ++r) {
        const ExceptionStageData& e = exStages[r];
        // Looked up directly instead of through CheckKey, which would let an empty cell pass: an
        // exception stage has to belong to an area.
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
    // Holds the pairs of key and level met so far. Levels 1 and 2 of one stage are two different
    // pairs and both go in; a second row for level 1 is not inserted, and that is what reports it.
    // The same level number under another key is no repeat.
    std::set<std::pair<std::string, int>> seen;
    for (std::size_t r = 0; r < levels.size(); ++r) {
        const ExceptionLevelData& l = levels[r];
        CheckKey(set, "ExceptionLevel", r, "key", l.Key(), exKeys, "exception stage");
        // The drop key is tested as a whole against the drop table here, and then its part before
        // the first "-" against the areas. An empty cell passes both tests. Without a "-" the
        // whole text is taken as the area key.
        CheckKey(set, "ExceptionLevel", r, "spiritDrop", l.SpiritDrop(), dropKeys, "spirit drop");
        // Its spirits meet the hero in the area named before the first "-" of the drop key.
        if (!l.SpiritDrop().empty() &&
            !areaKeys.contains(
                std::string_view(l.SpiritDrop()).substr(0, l.SpiritDrop().find('-')))) {
            set.Fail("ExceptionLevel", r, "spiritDrop",
                     "'" + l.SpiritDrop() + "' does not begin with an area key and \"-\"");
        }
        // Readers search the levels by key and level: a second row would never be found.
        if (!seen.emplace(l.Key(), l.Level()).second) {
            set.Fail("ExceptionLevel", r, "level",
                     "level " + std::to_string(l.Level()) + " of '" + l.Key() + "' is repeated");
        }
    }
}

// All ten references are optional, since CheckKey lets an empty cell pass. The preItem columns
// look into the item table itself, whose keys are collected in full beforehand, so an item may
// depend on one in a later row.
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

// A node's cell is two numbers inside its tree's grid; the page maps it to the node's place.
void CheckTreeCell(const TableSet& set, const char* table, std::size_t r,
                   const std::vector<std::int32_t>& coordinate, SkillKind kind) {
    // The count comes first because the cell is made from this list and the message below reads
    // elements 0 and 1. A shorter list must not get that far, which relies on Fail not returning.
    if (coordinate.size() != 2) {
        set.Fail(table, r, "coordinate", "a tree position is two numbers, x and y");
    }
    // The kind picks the grid, so the same pair of numbers can be inside one tree and outside the
    // other. The grid's own Contains and CellOf are used here, which keeps the limits in one
    // place; the sizes are cast to int only for the message.
    if (!SkillTreeGrid::Contains(kind, SkillTreeGrid::CellOf(coordinate))) {
        const auto& spec = SkillTreeGrid::Of(kind).spec;
        set.Fail(table, r, "coordinate",
                 "the cell (" + std::to_string(coordinate[0]) + ", " +
                     std::to_string(coordinate[1]) + ") is outside the " +
                     std::to_string(static_cast<int>(spec.x)) + " x " +
                     std::to_string(static_cast<int>(spec.y)) + " grid of the tree");
    }
}

// Returns the fault as text, and an empty string for usable art, so the caller can add the row.
// Only a RigError is turned into such a text; any other exception from the loading passes through.
// The rig is declared outside the try block because the tests after it need it.
std::string MonsterArtFault(const std::string& key) {
    std::shared_ptr<const engine::Rig> rig;
    try {
        rig = engine::Rigs::Load(key);
    } catch (const engine::RigError& e) {
        return "monster \"" + key + "\" has no usable art: " + e.what();
    }
    for (const char* clip : {"Idle", "Move", "Attack", "Dead"})
        if (!rig->FindClip(clip))
            return "monster \"" + key + "\" has no clip \"" + clip + "\" in its art";
    // Written as a negated "greater than" so that a size that is not a number is refused too,
    // since comparing it gives false. One bad side is enough: 64 by 0 counts as empty.
    if (!(rig->size.x > 0 && rig->size.y > 0))
        return "monster \"" + key + "\" has an empty size in its art";
    return {};
}

// The art is loaded by the monster's key, so a fault is placed in the key column. This check loads
// a rig for each monster row until one fails, unlike checks that compare only table cells.
void MonsterArt(const TableSet& set) {
    const auto& rows = set.config.monster.dataArray;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (const std::string fault = MonsterArtFault(rows[i].Key()); !fault.empty())
            set.Fail("Monster", i, "key", fault);
}

void SkillTreeReferences(const TableSet& set) {
    const auto skills = KeysOf(set.config.skillBattle.dataArray);
    // The skills that some scroll teaches. Both conditions count: a scroll cell filled in on an
    // item of another type does not make its skill learnable.
    KeyViewSet taught;
    for (const ItemData& item : set.config.item.dataArray) {
        if (item.ITEMTYPE() == ItemType::Scroll && !item.Scroll().empty())
            taught.insert(item.Scroll());
    }
    const auto& battle = set.config.skillBattle.dataArray;
    for (std::size_t r = 0; r < battle.size(); ++r) {
        CheckKeys(set, "SkillBattle", r, "link", battle[r].Link(), skills, "battle skill");
        // Passing this is not enough. The skill may have a row in the battle table and still be
        // refused just below, when no item of type Scroll carries it. An empty preSkill passes
        // both tests.
        CheckKey(set, "SkillBattle", r, "preSkill", battle[r].PreSkill(), skills, "battle skill");
        // A node behind a scroll can only be learned once some scroll teaches that skill.
        if (!battle[r].PreSkill().empty() && !taught.contains(battle[r].PreSkill())) {
            set.Fail("SkillBattle", r, "preSkill",
                     "no scroll item teaches '" + battle[r].PreSkill() + "'");
        }
        CheckTreeCell(set, "SkillBattle", r, battle[r].Coordinate(), SkillKind::Battle);
    }
    // Talents go through the same steps against their own table and grid. Their preTalent needs no
    // teaching item, so there is no counterpart to the scroll test.
    const auto talents = KeysOf(set.config.skillTalent.dataArray);
    const auto& talentRows = set.config.skillTalent.dataArray;
    for (std::size_t r = 0; r < talentRows.size(); ++r) {
        const SkillTalentData& t = talentRows[r];
        if (!t.Key().starts_with("tl-")) {
            set.Fail("SkillTalent", r, "key", "a talent key begins \"tl-\": '" + t.Key() + "'");
        }
        CheckKeys(set, "SkillTalent", r, "link", t.Link(), talents, "talent");
        CheckKey(set, "SkillTalent", r, "preTalent", t.PreTalent(), talents, "talent");
        CheckTreeCell(set, "SkillTalent", r, t.Coordinate(), SkillKind::Talent);
    }
}

void SpiritReferences(const TableSet& set) {
    const auto efTypes = KeysOf(set.config.efType.dataArray);
    const auto& statuses = set.config.spiritStatus.dataArray;
    for (std::size_t r = 0; r < statuses.size(); ++r) {
        CheckKey(set, "SpiritStatus", r, "type", statuses[r].Type(), efTypes, "effect type");
    }
    // Name parts are numbered 1, 2, ... in sheet order, kind 1 first, then kinds 2 and 3.
    const auto& names = set.config.spiritName.dataArray;
    for (std::size_t r = 0; r < names.size(); ++r) {
        if (names[r].Type() < 1 || names[r].Type() > 3) {
            set.Fail("SpiritName", r, "type", "a name part is of kind 1, 2 or 3");
        }
        // Equal neighbours are fine, so kinds 1, 1, 2, 3 pass, while 1, 3, 2 is refused at its
        // third row. The test on r keeps the first row from reading a row before it.
        if (r > 0 && names[r].Type() < names[r - 1].Type()) {
            set.Fail("SpiritName", r, "type", "kinds run 1, 2, 3 in sheet order");
        }
        // Ties the key to the row's position: row 0 must hold 1 and row 7 must hold 8. This one
        // comparison catches a gap, a repeated number and rows out of order.
        if (names[r].Key() != static_cast<std::int32_t>(r) + 1) {
            set.Fail("SpiritName", r, "key",
                     "parts are numbered from 1 without gaps; expected " + std::to_string(r + 1));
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
        // The comparison is exact, including upper and lower case, so "atk" is refused. An empty
        // cell is refused as well, because no effect is written as empty text; the entry "Null"
        // has to be spelled out.
        for (const auto name : kEffects) known = known || name == effect;
        if (!known) set.Fail("Click", r, "efType", "unknown click effect '" + effect + "'");
        // Line -1 is the paid line; the others are 0 to 10.
        if (rows[r].UnlockLv() < -1 || rows[r].UnlockLv() > 10) {
            set.Fail("Click", r, "unlockLv", "a click line is -1 (paid) or 0 to 10");
        }
    }
}

// The races of the monster table, read by the book, the click skills and the talents.
constexpr std::array<std::string_view, 5> kMonsterKinds{"Animal", "Plant", "Matter", "Humanoid",
                                                        "Supernatural"};

// Exact spelling is required and an empty type is refused. ProgressionReferences accepts the same
// list of names as achievement targets, so adding a kind to the list widens both checks.
void MonsterKinds(const TableSet& set) {
    const auto& rows = set.config.monster.dataArray;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        bool known = false;
        for (const auto kind : kMonsterKinds) known = known || kind == rows[r].Type();
        if (!known) set.Fail("Monster", r, "type", "unknown monster kind '" + rows[r].Type() + "'");
    }
}

// The least value of each number a monster has or pays. A monster starts with at least one hit
// point; nothing else it is, does or pays can be negative (a negative speed walks it away from
// the hero, a negative reward takes from the player). The knock-back forces are left out: their
// sign is a direction.
struct LeastValue {
    // The column is given as header text and is looked up in the row schema when the check runs,
    // so the compiler does not notice a misspelt name. The least value itself is allowed.
    std::string_view column;
    double least;
};
// The order decides which fault is named when a row has several, so it has to follow the header
// order that MonsterValues relies on. The size is written out: adding a rule without raising it
// does not compile, and a size that is too large leaves a rule with an empty column name at the
// end.
constexpr std::array<LeastValue, 27> kMonsterLeastValues{{
    {"power", 0},
    {"searchPoint", 0},
    {"exp", 0},
    {"gold", 0},
    {"coin", 0},
    {"speed", 0},
    {"maxHp", 1},
    {"atk", 0},
    {"mag", 0},
    {"def", 0},
    {"mad", 0},
    {"crt", 0},
    {"amr", 0},
    {"pen", 0},
    {"hit", 0},
    {"avd", 0},
    {"res", 0},
    {"cd", 0},
    {"hpRec", 0},
    {"hpRecInterval", 0},
    {"takeHp", 0},
    {"dotAtk", 0},
    {"dizzyProbability", 0},
    {"dizzyDuration", 0},
    {"hurtReturn", 0},
    {"attackNum", 0},
    {"ballAvoid", 0},
}};

// Reads the numbers through the schema instead of through accessors: each cell is written as text
// and parsed back as a double. That lets one loop serve columns of different number types, and the
// message shows the cell as the table would write it.
void MonsterValues(const TableSet& set) {
    const auto& schema = MonsterData::Schema();
    const auto& rows = set.config.monster.dataArray;
    // Row by row, each row's cells in header order: the first fault in file order is reported.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (const LeastValue& rule : kMonsterLeastValues) {
            const int index = schema.IndexOf(rule.column);
            // A rule naming a column the schema lacks is a mistake in the list above, not in the
            // table data, so it is thrown as a logic error and not reported through Fail.
            if (index < 0) throw std::logic_error("no monster column " + std::string(rule.column));
            const std::string cell =
                schema.columns[static_cast<std::size_t>(index)].format(rows[r]);
            double value = 0;
            std::from_chars(cell.data(), cell.data() + cell.size(), value);
            // Skipping on "greater or equal" means that a value that is not a number, for which
            // the comparison is false, is refused. With a least value of 1, a maxHp of 1 passes
            // and a maxHp of 0 does not.
            if (value >= rule.least) continue;
            // The second wording fits a least value of 0 only. A rule with a bound below zero
            // would need a wording of its own.
            const std::string bound =
                rule.least > 0 ? "at least " + std::to_string(static_cast<int>(rule.least))
                               : "never negative";
            set.Fail("Monster", r, rule.column,
                     "is " + cell + "; a monster's " + std::string(rule.column) + " is " + bound);
        }
    }
}

void SpiritRewards(const TableSet& set) {
    const auto drops = KeysOf(set.config.spiritDrop.dataArray);
    // A first clear that pays spirits draws them from the drop row of the stage's id.
    const auto& stages = set.config.stage.dataArray;
    // Only a stage that pays spirits needs a drop row, so 0 in the spirit column asks for nothing.
    // With 1 there, the stage "Forest_1" needs a drop row whose key is "Forest_1" as well.
    for (std::size_t r = 0; r < stages.size(); ++r) {
        if (stages[r].Spirit() > 0 && !drops.contains(stages[r].Key())) {
            set.Fail("Stage", r, "spirit",
                     "pays spirits but the spirit-drop table has no row '" + stages[r].Key() + "'");
        }
    }
    const auto& days = set.config.loginBonus.dataArray;
    // A login bonus names its drop row itself, in spiritrare. The lookup is direct, so a day that
    // pays spirits and leaves that cell empty is refused like one with an unknown name.
    for (std::size_t r = 0; r < days.size(); ++r) {
        if (days[r].Spirit() > 0 && !drops.contains(days[r].Spiritrare())) {
            set.Fail("LoginBonus", r, "spiritrare",
                     "pays spirits from unknown spirit drop '" + days[r].Spiritrare() + "'");
        }
    }
}

// Goes through achievements, quests, statistics, diary, stories and fund goals in that order. The
// last two come from the scene tables, the others from the config tables, and all of them look up
// the key sets gathered at the top.
void ProgressionReferences(const TableSet& set) {
    const auto stages = KeysOf(set.config.stage.dataArray);
    const auto areas = KeysOf(set.config.area.dataArray);
    const auto monsters = KeysOf(set.config.monster.dataArray);
    const auto isCalculation = [](const std::string& t) {
        return t == "GrandTotal" || t == "Biggest";
    };

    const auto& achievements = set.config.achievement.dataArray;
    for (std::size_t r = 0; r < achievements.size(); ++r) {
        const AchievementData& a = achievements[r];
        // Three goals with three rewards pass, three goals with two rewards do not. The test for
        // an empty goal list is needed on its own, because no goals and no rewards are equal in
        // number.
        if (a.Goal().empty() || a.Goal().size() != a.Reward().size()) {
            set.Fail("Achievement", r, "reward",
                     "needs one reward per goal and at least one goal (" +
                         std::to_string(a.Goal().size()) + " goals, " +
                         std::to_string(a.Reward().size()) + " rewards)");
        }
        if (!isCalculation(a.CalculationType())) {
            set.Fail("Achievement", r, "calculationType",
                     "is '" + a.CalculationType() + "', not GrandTotal or Biggest");
        }
        // A target may come from three sets of names: monster kinds, area keys or monster keys,
        // and a match in one is enough. An empty target passes.
        const std::string& t = a.Target();
        bool kind = false;
        for (const auto k : kMonsterKinds) kind = kind || k == t;
        if (!t.empty() && !kind && !areas.contains(t) && !monsters.contains(t)) {
            set.Fail("Achievement", r, "target",
                     "'" + t + "' is neither an area, a monster nor a monster kind");
        }
    }
    const auto& quests = set.config.quest.dataArray;
    for (std::size_t r = 0; r < quests.size(); ++r) {
        CheckKey(set, "Quest", r, "target", quests[r].Target(), stages, "stage");
    }
    const auto& stats = set.config.stats.dataArray;
    for (std::size_t r = 0; r < stats.size(); ++r) {
        if (!isCalculation(stats[r].Type())) {
            set.Fail("Stats", r, "type", "is '" + stats[r].Type() + "', not GrandTotal or Biggest");
        }
    }
    const auto& diary = set.config.diary.dataArray;
    for (std::size_t r = 0; r < diary.size(); ++r) {
        CheckKey(set, "Diary", r, "clearstageid", diary[r].Clearstageid(), stages, "stage");
    }
    const auto& story = set.sceneTables.story.dataArray;
    // Taken from the story table itself, so a story can continue in one that stands above or below
    // it.
    const auto storyKeys = KeysOf(story);
    for (std::size_t r = 0; r < story.size(); ++r) {
        const StoryData& s = story[r];
        // Only for these two triggers is the value a stage key; for other triggers it is left
        // alone. The direct lookup refuses an empty value too, since such a story would have no
        // stage to start it.
        if (s.TRIGGER() == StoryTrigger::StageIn || s.TRIGGER() == StoryTrigger::StageClear) {
            if (!stages.contains(s.TriggerValue())) {
                set.Fail("Story", r, "triggerValue", "unknown stage '" + s.TriggerValue() + "'");
            }
        }
        // "a" ends a series.
        if (!s.NextStory().empty() && s.NextStory() != "a" && !storyKeys.contains(s.NextStory())) {
            set.Fail("Story", r, "nextStory", "unknown story '" + s.NextStory() + "'");
        }
    }
    // A fund goal's kind is its key's part before the first "_": "L" counts game days (a
    // number), "SC" the cleared stages of an area (the area key, "_" and a count).
    const auto& fund = set.sceneTables.fund.dataArray;
    for (std::size_t r = 0; r < fund.size(); ++r) {
        const std::string_view key = fund[r].Key();
        // "L_3" gives "L", and "SC_Forest_5" gives "SC". A key without "_" is taken whole, because
        // find then returns npos and substr runs to the end.
        const std::string_view kind = key.substr(0, key.find('_'));
        const std::string& command = fund[r].Command();
        // Searched from the end, so an area key that itself contains "_" stays in one piece:
        // "Dark_Forest_5" splits into the area "Dark_Forest" and the count "5". Only the "SC"
        // branch uses it.
        const std::size_t bar = command.rfind('_');
        if (kind == "L") {
            if (!IsWholeNumber(command, 1))
                set.Fail("Fund", r, "command", "'" + command + "' is not a number of game days");
        } else if (kind == "SC") {
            // The npos test has to stay first. Without a "_" there is no count to read, and bar +
            // 1 would wrap round to 0 and offer the whole command as the number. A count of 0 is
            // refused by the minimum of 1.
            const bool areaCount = bar != std::string::npos &&
                                   areas.contains(std::string_view(command).substr(0, bar)) &&
                                   IsWholeNumber(std::string_view(command).substr(bar + 1), 1);
            if (!areaCount)
                set.Fail("Fund", r, "command",
                         "'" + command + "' is not an area and a count of its stages");
        } else {
            set.Fail("Fund", r, "key",
                     "'" + std::string(key) + "' names no goal kind (\"L_\" or \"SC_\")");
        }
    }
}

void PayPackCatalogue(const TableSet& set) {
    const auto texts = KeysOf(set.config.uiText.dataArray);
    const auto& packs = set.config.payPack.dataArray;
    // Unlike the view sets, these maps hold their own copies of the texts, so a derived key stays
    // valid after the call that made it. The value is the row that used the text first, which the
    // message about product ids turns into a line number.
    std::map<std::string, std::size_t, std::less<>> keys;
    std::map<std::string, std::size_t, std::less<>> products;
    for (std::size_t r = 0; r < packs.size(); ++r) {
        const PayPackData& p = packs[r];
        CheckKey(set, "PayPack", r, "title", p.Title(), texts, "UI text");
        CheckKey(set, "PayPack", r, "desc", p.Desc(), texts, "UI text");
        CheckKey(set, "PayPack", r, "saletag", p.Saletag(), texts, "UI text");
        // The offers find and tell apart their packs by the derived key.
        if (const auto [it, inserted] = keys.emplace(p.Key(), r); !inserted) {
            set.Fail("PayPack", r, "subkey", "pack key '" + p.Key() + "' is repeated");
        }
        // A grant has a rule per type only; a row of another type could never be delivered.
        if (EnumName(p.PACKTYPE()).empty()) {
            set.Fail("PayPack", r, "packtype",
                     "unknown pack type " + std::to_string(static_cast<int>(p.PACKTYPE())));
        }
        // The store, the purchase totals and the price labels read these as money.
        const std::pair<const char*, float> prices[] = {
            {"priceEn", p.PriceEn()}, {"priceJp", p.PriceJp()}, {"priceKr", p.PriceKr()}};
        // A crystal-shop row not sold through the store is taken for an ad, marked by a
        // negative dollar price; everywhere else a negative price is a mistake.
        const bool adItem = p.PACKTYPE() == PayPackType::CrystalShop && p.Productid().empty();
        for (const auto& [column, price] : prices) {
            const bool dollars = std::string_view(column) == "priceEn";
            // An ad row may hold -1 in priceEn, but the same -1 in priceJp or priceKr is refused.
            // A crystal-shop row with a product id gets no such allowance, and 0 passes in any of
            // the three columns.
            const float lowest = adItem && dollars ? -kMaxPackPrice : 0;
            // isfinite has to be asked separately: a price that is not a number compares false
            // with both bounds and would otherwise slip through between them.
            if (!std::isfinite(price) || price < lowest || price > kMaxPackPrice)
                set.Fail("PayPack", r, column, "price " + FormatPrice(price) + " is not a price");
        }
        const std::pair<const char*, std::int32_t> amounts[] = {{"gold", p.Gold()},
                                                                {"soul", p.Soul()},
                                                                {"crystal", p.Crystal()},
                                                                {"leaf", p.Leaf()},
                                                                {"stayskill", p.Stayskill()},
                                                                {"spirit", p.Spirit()},
                                                                {"offlineexp", p.Offlineexp()},
                                                                {"offlinegold", p.Offlinegold()},
                                                                {"adgold", p.Adgold()}};
        // Zero is accepted, so a pack need not grant each kind of thing. The columns are tested in
        // the order listed above, and the first negative one is the one named.
        for (const auto& [column, amount] : amounts) {
            if (amount < 0)
                set.Fail("PayPack", r, column, "a pack cannot grant " + std::to_string(amount));
        }
        // A purchase names its products by id: two rows of one id would be granted as one.
        if (!p.Productid().empty()) {
            if (const auto [it, inserted] = products.emplace(p.Productid(), r); !inserted) {
                set.Fail("PayPack", r, "productid",
                         "product id '" + p.Productid() + "' is repeated (line " +
                             std::to_string(it->second + 2) + ")");
            }
        }
    }
}

void PayPackSpriteNames(const TableSet& set) {
    // The crystal shop and the exchanges build sprite paths from these subkeys.
    const auto& packs = set.config.payPack.dataArray;
    for (std::size_t r = 0; r < packs.size(); ++r) {
        const PayPackData& p = packs[r];
        // Packs of other types may have any subkey, even an empty one, since no sprite path is
        // built from it here.
        if (p.PACKTYPE() != PayPackType::CrystalShop && p.PACKTYPE() != PayPackType::ResExchange)
            continue;
        const std::string& subkey = p.Subkey();
        // The test for empty text is needed because all_of is true for an empty range. The cast
        // matters for letters outside ASCII: their bytes can be negative as char, and isalnum is
        // undefined for such values. A space, a dot or a slash makes the name fail.
        const bool plain = !subkey.empty() && std::all_of(subkey.begin(), subkey.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
        });
        if (!plain) {
            set.Fail("PayPack", r, "subkey",
                     "'" + subkey + "' names a sprite: letters, digits, '_' and '-' only");
        }
    }
}

void AreaAchievements(const TableSet& set) {
    // This is the reverse of the target test in ProgressionReferences. There a target must name
    // something that exists; here each area must be named by some target. Targets that are
    // monsters or kinds also go into the set.
    KeyViewSet targets(set.config.achievement.dataArray.size());
    for (const AchievementData& a : set.config.achievement.dataArray) targets.insert(a.Target());
    // Every stage clear feeds the achievement of its area.
    const auto& areaRows = set.config.area.dataArray;
    for (std::size_t r = 0; r < areaRows.size(); ++r) {
        if (!targets.contains(areaRows[r].Key())) {
            set.Fail("Area", r, "key",
                     "no achievement targets the area '" + areaRows[r].Key() + "'");
        }
    }
}

void PayPackRows(const TableSet& set) {
    std::map<PayPackType, int> counts;
    for (const PayPackData& p : set.config.payPack.dataArray) ++counts[p.PACKTYPE()];
    // The offers index these rows directly.
    const std::pair<PayPackType, int> minimum[] = {
        {PayPackType::DailyPack, 3}, {PayPackType::Fund, 1},     {PayPackType::LimitPack, 2},
        {PayPackType::Vip, 2},       {PayPackType::GachaVip, 1}, {PayPackType::ClickSkill, 1},
        {PayPackType::FirstPay, 3}};
    for (const auto& [type, count] : minimum) {
        // Reading counts for a type with no rows creates an entry of 0, so such a type is compared
        // and reported like the others. The fault is placed on the header row because no single
        // row is to blame. More rows than the minimum are fine.
        if (counts[type] < count) {
            set.Fail("PayPack", TableSet::kHeaderRow, "packtype",
                     "the offers need " + std::to_string(count) + " " +
                         std::string(EnumName(type)) + " rows, the table has " +
                         std::to_string(counts[type]));
        }
    }
}

void TutorialSteps(const TableSet& set) {
    // Row index is the step number; the tutorial watches steps 0 to 21.
    constexpr std::size_t kSteps = 22;
    const auto& rows = set.sceneTables.tutorialsInfo.dataArray;
    // Steps 0 to 21 make 22 rows, and a table with more is accepted. With fewer, the later steps
    // would look for rows that do not exist.
    if (rows.size() < kSteps) {
        set.Fail("TutorialsInfo", TableSet::kHeaderRow, "key",
                 "the tutorial has " + std::to_string(kSteps) + " steps, the table " +
                     std::to_string(rows.size()) + " rows");
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Covers the whole table, including rows past the last watched step. "-" is the written
        // form for no unlock, which keeps a cell left empty by mistake apart from one that means
        // nothing.
        if (rows[r].Unlockbtn().empty()) {
            set.Fail("TutorialsInfo", r, "unlockbtn", "is empty; write \"-\" for no unlock set");
        }
    }
}

void RequiredKeys(const TableSet& set) {
    for (const RequiredKeyList& list : RequiredKeyLists()) {
        bool found = false;  // the list names a table and a column the set has
        // The tables have different row types, so the generic lambda is compiled for each of them
        // and the right one is picked by name when the check runs. A return inside it only moves
        // on to the next table; it does not leave RequiredKeys.
        ForEachTable(set, [&](auto entry) {
            if (entry.name != list.table) return;
            using Row = typename std::remove_cvref_t<decltype(entry.table)>::Row;
            const auto& schema = Row::Schema();
            const int index = schema.IndexOf(list.column);
            // Leaves found at false, so a list that names a missing column ends in the failure
            // after the walk, just as one that names a missing table does.
            if (index < 0) return;
            found = true;
            const auto& column = schema.columns[index];
            const auto& rows = entry.table.dataArray;
            // The column's values, hashed once; texts are viewed in place, other kinds are
            // written as a cell would hold them.
            std::vector<std::string> written;
            // All the strings are written before the first view of them is taken below. Adding to
            // the vector later could move the strings and leave the views pointing at freed
            // memory. A number 7 is stored as "7" and so matches a required key written that way.
            if (!column.text) {
                written.reserve(rows.size());
                for (const auto& row : rows) written.push_back(column.format(row));
            }
            KeyViewSet present(rows.size());
            for (std::size_t r = 0; r < rows.size(); ++r)
                present.insert(column.text ? std::string_view(*column.text(rows[r]))
                                           : std::string_view(written[r]));
            for (const std::string_view key : list.keys) {
                if (!present.contains(key)) {
                    set.Fail(list.table, TableSet::kHeaderRow, list.column,
                             "the game looks up '" + std::string(key) + "', which the table lacks");
                }
            }
        });
        // With no table or column to search, none of the keys can be present, so the first one
        // stands for the list in the message. A list without keys asks for nothing and passes.
        if (!found && !list.keys.empty()) {
            set.Fail(list.table, TableSet::kHeaderRow, list.column,
                     "the game looks up '" + std::string(list.keys.front()) +
                         "', which the table lacks");
        }
    }
}

void TalentValueRanges(const TableSet& set) {
    // The leaf timer divides by its interval: a refill interval of 0 or less at any level
    // the talent can reach would stop the leaves or flood them.
    const auto& rows = set.config.skillTalent.dataArray;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].Key() != "tl-leaf-get") continue;
        // Level 0 is tried even when MaxLv is 0 or negative, and MaxLv itself is included: a MaxLv
        // of 3 tries 0, 1, 2 and 3. The formula is evaluated anew for each, because a value that
        // is fine at first can fall to 0 later.
        for (std::int32_t lv = 0; lv <= std::max(0, rows[r].MaxLv()); ++lv) {
            const engine::FormulaEngine engine{{"Lv", lv}};
            const float minutes = engine.EvaluateFloat(rows[r].Ef1());
            // An interval that starts at 30 and loses 10 a level passes at levels 0 to 2 and is
            // refused at level 3, where it reaches 0. The negated form also refuses a result that
            // is not a number.
            if (!(minutes > 0)) {
                set.Fail("SkillTalent", r, "ef1",
                         "the leaf refill interval is " + std::to_string(minutes) +
                             " minutes at level " + std::to_string(lv) + "; it must be above 0");
            }
        }
    }
}

void VillageShopLines(const TableSet& set) {
    static constexpr std::string_view kIdle = "Idle";
    static constexpr std::string_view kBusy = "UpgradeOrUnlock";
    constexpr int kShops = 5;  // Weapon .. Spirit
    // One flag per shop, indexed by the number of its ItemType, so the first five values of that
    // enum have to be the five shops. The flags start as false and collect what the rows supply;
    // they are judged only after the last row.
    bool idle[kShops] = {};
    bool busy[kShops] = {};
    const auto& rows = set.sceneTables.shopMaster.dataArray;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int shop = static_cast<int>(rows[r].ITEMTYPE());
        // Guards the array writes below: a number outside 0 to 4 must not be used as an index, so
        // the code relies on Fail not returning here.
        if (shop < 0 || shop >= kShops) {
            set.Fail("ShopMaster", r, "itemType",
                     "a shop is Weapon, Armor, Accessory, Scroll or Spirit");
        }
        const std::string& action = rows[r].Action();
        if (action == kIdle) {
            idle[shop] = true;
        } else if (action == kBusy) {
            busy[shop] = true;
        } else {
            set.Fail("ShopMaster", r, "action",
                     "'" + action + "' is neither \"Idle\" nor \"UpgradeOrUnlock\"");
        }
    }
    for (int shop = 0; shop < kShops; ++shop) {
        // Takes the name by position, which needs the enum's name table to list the shops in the
        // order of their numbers.
        const std::string name(EnumTraits<ItemType>::names[static_cast<std::size_t>(shop)].first);
        if (!idle[shop]) {
            set.Fail("ShopMaster", TableSet::kHeaderRow, "action",
                     "the " + name + " shop has no \"Idle\" line");
        }
        // The spirit shop is never busy, so it needs no line for it.
        if (shop != static_cast<int>(ItemType::Spirit) && !busy[shop]) {
            set.Fail("ShopMaster", TableSet::kHeaderRow, "action",
                     "the " + name + " shop has no \"UpgradeOrUnlock\" line");
        }
    }
}

void EquipmentRebuildPrices(const TableSet& set) {
    const auto& rows = set.config.item.dataArray;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const ItemData& i = rows[r];
        if (i.ITEMTYPE() != ItemType::Weapon && i.ITEMTYPE() != ItemType::Armor &&
            i.ITEMTYPE() != ItemType::Accessory)
            continue;
        // Each combination is tried, because the formula may use level, rank and unlock levels
        // together. An item with a MaxLv of 10 has 11 levels of 5 ranks, so its formula is
        // evaluated 55 times.
        for (std::int32_t lv = 0; lv <= std::max(0, i.MaxLv()); ++lv) {
            for (std::int32_t rare = 0; rare <= 4; ++rare) {
                const engine::FormulaEngine f{{"Lv", lv},
                                              {"Ef1UnlockLv", i.Ef1UnlockLv()},
                                              {"Ef2UnlockLv", i.Ef2UnlockLv()},
                                              {"Ef3UnlockLv", i.Ef3UnlockLv()},
                                              {"Rare", rare}};
                // As the item model prices it, in single precision, truncated.
                const float price = 100.0f * static_cast<float>(f.EvaluateInt(i.UgCrystal())) /
                                    (80.0f * static_cast<float>(lv) + 800.0f);
                // At level 0 the divisor is 800, so a formula result of 8 gives exactly 1 and
                // passes, while 7 gives 0.875, which would truncate to 0, and is refused. At level
                // 10 the divisor is 1600 and the least result is 16. Levels start at 0, so the
                // divisor cannot be zero.
                if (!(price >= 1.0f)) {
                    set.Fail("Item", r, "ugCrystal",
                             "'" + i.Key() + "' has a crystal rebuild price of " +
                                 std::to_string(static_cast<std::int64_t>(price)) + " at level " +
                                 std::to_string(lv) + " and rank " + std::to_string(rare) +
                                 "; it must be at least 1");
                }
            }
        }
    }
}

void AreaExceptionStages(const TableSet& set) {
    // The areas that have at least one exception stage. ExceptionStageReferences tests the
    // opposite direction, that the area an exception stage names exists.
    KeyViewSet withStage(set.config.exceptionStage.dataArray.size());
    for (const ExceptionStageData& e : set.config.exceptionStage.dataArray)
        withStage.insert(e.BelongArea());
    // Once an area is fully cleared the exception stages pick it; without a row nothing ever
    // opens there.
    const auto& areas = set.config.area.dataArray;
    for (std::size_t r = 0; r < areas.size(); ++r) {
        if (!withStage.contains(areas[r].Key())) {
            set.Fail("Area", r, "key", "the area '" + areas[r].Key() + "' has no exception stage");
        }
    }
    // A slot plays level cleared + 1 and counts the rows of its key as its levels: they run
    // 1, 2, ... without a gap. A stage without levels counts as beaten before it opens, and a
    // new slot for it would be scheduled every second.
    std::map<std::string, std::set<std::int32_t>, std::less<>> levelsOf;
    for (const ExceptionLevelData& l : set.config.exceptionLevel.dataArray)
        levelsOf[l.Key()].insert(l.Level());
    const auto& exStages = set.config.exceptionStage.dataArray;
    for (std::size_t r = 0; r < exStages.size(); ++r) {
        const std::string& key = exStages[r].ExceptionStageKey();
        const auto it = levelsOf.find(key);
        // Must come before the loop below, which reads the entry behind the iterator. A stage
        // whose key no level row uses has no such entry.
        if (it == levelsOf.end()) {
            set.Fail("ExceptionStage", r, "exceptionStageKey",
                     "the exception stage '" + key + "' has no level");
        }
        // Walks the sorted levels beside a counter. For 1, 2, 4 the counter stands at 3 when 4
        // arrives, so level 3 is reported as missing; for 2, 3 the first comparison already
        // reports level 1.
        std::int32_t expected = 1;
        for (const std::int32_t level : it->second) {
            if (level != expected) {
                set.Fail("ExceptionStage", r, "exceptionStageKey",
                         "the levels of '" + key + "' run from 1 without a gap; level " +
                             std::to_string(expected) + " is missing");
            }
            ++expected;
        }
    }
}

void SpiritDropLevels(const TableSet& set) {
    // A spirit's level is drawn from minLv up to maxLv - 1 (minLv alone when that range is
    // empty), and a spirit stays within 1 .. 20: a higher one would change at the next load.
    constexpr std::int32_t kHighest = 20;
    const auto& rows = set.config.spiritDrop.dataArray;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const SpiritDropData& d = rows[r];
        if (d.MinLv() < 1) {
            set.Fail("SpiritDrop", r, "minLv",
                     "is " + std::to_string(d.MinLv()) + "; a spirit's level is at least 1");
        }
        // For minLv 5 and maxLv 8 the highest level drawn is 7. For 5 and 5 the range is empty and
        // max keeps 5. For 18 and 21 it is 20, which is still allowed, while 18 and 22 give 21 and
        // are refused.
        const std::int32_t highest = std::max(d.MinLv(), d.MaxLv() - 1);
        if (highest > kHighest) {
            // Blames minLv when that alone is above the limit, since lowering maxLv would not help
            // there; otherwise maxLv is the cell to change.
            set.Fail("SpiritDrop", r, d.MinLv() > kHighest ? "minLv" : "maxLv",
                     "draws spirits up to level " + std::to_string(highest) +
                         "; a spirit's level is at most " + std::to_string(kHighest) +
                         " (maxLv is one above the highest level drawn)");
        }
    }
}

namespace {

struct Language {
    // The column is the header text looked up in a table's schema; the name appears only in
    // messages.
    std::string_view column;
    std::string_view name;
};
// The six languages the game serves, by their bare text columns.
constexpr std::array<Language, 6> kServedLanguages{{{"sc", "Simplified Chinese"},
                                                    {"tc", "Traditional Chinese"},
                                                    {"jp", "Japanese"},
                                                    {"en", "English"},
                                                    {"kr", "Korean"},
                                                    {"ru", "Russian"}}};

// Works for any row type whose schema has the six language columns, and it expects the first
// column to be the row's key. Rows are the outer loop, so the first row with an empty text is
// reported, with its languages tried in the listed order. A language column the schema lacks is a
// mistake in the program and is thrown as a logic error, not reported as a table fault.
template <typename Row>
void CheckServedTexts(const TableSet& set, std::string_view table, std::string_view what,
                      const std::vector<Row>& rows) {
    const auto& schema = Row::Schema();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string key = schema.columns.front().format(rows[r]);  // the row's key
        for (const Language& language : kServedLanguages) {
            const int index = schema.IndexOf(language.column);
            if (index < 0)
                throw std::logic_error("no column " + std::string(language.column) + " in " +
                                       std::string(table));
            // Only text of no length counts as empty; a cell holding just a space passes.
            if (!schema.columns[static_cast<std::size_t>(index)].format(rows[r]).empty()) continue;
            set.Fail(table, r, language.column,
                     "the " + std::string(language.name) + " text of " + std::string(what) + " '" +
                         key + "' is empty");
        }
    }
}

}  // namespace

void DiaryAndStoryTexts(const TableSet& set) {
    // The page and the panel show the current language's text as it stands: an empty one
    // would leave a blank page or a picture without its words.
    CheckServedTexts(set, "Diary", "diary entry", set.config.diary.dataArray);
    CheckServedTexts(set, "Story", "story", set.sceneTables.story.dataArray);
}

void TriggeredStories(const TableSet& set) {
    const auto& rows = set.sceneTables.story.dataArray;
    // An empty value stands for any trigger value, which is how the two tutorial stories are
    // looked for. With a value given, trigger and value have to match in the same row.
    const auto has = [&rows](StoryTrigger trigger, std::string_view value) {
        for (const StoryData& row : rows)
            if (row.TRIGGER() == trigger && (value.empty() || row.TriggerValue() == value))
                return true;
        return false;
    };
    // The exception stages open with the story of the first entry into "Bridge_2"; rebirth
    // and the spirits have their tutorial stories; the last stage of the last area ends the
    // journey with the story its clear shows.
    if (!has(StoryTrigger::StageIn, "Bridge_2")) {
        set.Fail("Story", TableSet::kHeaderRow, "trigger",
                 "no StageIn story for 'Bridge_2', which opens the exception stages");
    }
    if (!has(StoryTrigger::TutorialReborn, "")) {
        set.Fail("Story", TableSet::kHeaderRow, "trigger", "no TutorialReborn story");
    }
    if (!has(StoryTrigger::TutorialSpirit, "")) {
        set.Fail("Story", TableSet::kHeaderRow, "trigger", "no TutorialSpirit story");
    }
    const auto& areas = set.config.area.dataArray;
    // Runs from the last area backwards and skips those without stages, so the stage found is the
    // last one that can be cleared. If the final area has an empty list, the one before it
    // decides. When no area has any stage, no closing story is asked for.
    for (auto it = areas.rbegin(); it != areas.rend(); ++it) {
        if (it->Stages().empty()) continue;
        const std::string& last = it->Stages().back();
        if (!has(StoryTrigger::StageClear, last)) {
            set.Fail("Story", TableSet::kHeaderRow, "trigger",
                     "no StageClear story for '" + last + "', the last stage of the last area");
        }
        // Only the first area found from the end matters; going on would demand a closing story
        // for the last stage of each earlier area too.
        break;
    }
}

}  // namespace table_checks
}  // namespace ashvale
