// Load-time check of the formula columns: every formula must parse and name only the
// variables its evaluator sets, so a bad cell stops start-up with its file, line and column
// instead of failing in play.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/formula/formula_engine.h"
#include "foundation/config/table_checks.h"

namespace ashvale::table_checks {
namespace {

// Pairs a column's name with the accessor that reads its formula from a row. The accessors spell
// out their reference return type, because a lambda with a deduced type would return a copy and
// leave get with a dangling reference.
template <typename Row>
struct FormulaColumn {
    std::string_view name;
    std::function<const std::string&(const Row&)> get;
};

// Tries each listed column of each row against one set of variables. The row loop is the outer
// one, so faults turn up in row order, and within a row in the order of the column list.
template <typename Row>
void CheckColumns(const TableSet& set, std::string_view table, const std::vector<Row>& rows,
                  const std::vector<FormulaColumn<Row>>& columns,
                  std::span<const std::string_view> variables) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (const auto& column : columns) {
            try {
                // Variable names match whatever their case: the tests accept RARE and EF3UNLOCKLV.
                // Only a FormulaError becomes a table fault; another exception passes through
                // unchanged.
                engine::FormulaEngine::Check(column.get(rows[i]), variables);
            } catch (const engine::FormulaError& e) {
                // The index i counts rows from 0 in the data array, not lines of the sheet. The
                // tests expect the resulting load error to carry the sheet's line and column.
                set.Fail(table, i, column.name, e.what());
            }
        }
    }
}

}  // namespace

void Formulas(const TableSet& set) {
    // Items evaluate with their level, the three unlock levels and the effect rank.
    static constexpr std::string_view kItemVariables[] = {"Lv", "Ef1UnlockLv", "Ef2UnlockLv",
                                                          "Ef3UnlockLv", "Rare"};
    // Talents and spirit stats use the shared engine, which holds only the level.
    static constexpr std::string_view kLevelOnly[] = {"Lv"};

    using I = ItemData;
    // A formula column left out of this list is not checked here. Rare is allowed for items, so
    // "Rare*Lv" passes in ugGold but is refused in a talent's ef1.
    CheckColumns<I>(
        set, "Item", set.config.item.dataArray,
        {{"ugGold", [](const I& r) -> const std::string& { return r.UgGold(); }},
         {"ugCrystal", [](const I& r) -> const std::string& { return r.UgCrystal(); }},
         {"reRareGold", [](const I& r) -> const std::string& { return r.ReRareGold(); }},
         {"reRareCrystal", [](const I& r) -> const std::string& { return r.ReRareCrystal(); }},
         {"reEfGold", [](const I& r) -> const std::string& { return r.ReEfGold(); }},
         {"reEfCrystal", [](const I& r) -> const std::string& { return r.ReEfCrystal(); }},
         {"ugTime", [](const I& r) -> const std::string& { return r.UgTime(); }},
         {"ef1Limit", [](const I& r) -> const std::string& { return r.Ef1Limit(); }},
         {"ef2Limit", [](const I& r) -> const std::string& { return r.Ef2Limit(); }},
         {"ef3Limit", [](const I& r) -> const std::string& { return r.Ef3Limit(); }},
         {"ef4Limit", [](const I& r) -> const std::string& { return r.Ef4Limit(); }},
         {"ef5Limit", [](const I& r) -> const std::string& { return r.Ef5Limit(); }},
         {"ef6Limit", [](const I& r) -> const std::string& { return r.Ef6Limit(); }}},
        kItemVariables);

    using T = SkillTalentData;
    CheckColumns<T>(set, "SkillTalent", set.config.skillTalent.dataArray,
                    {{"ef1", [](const T& r) -> const std::string& { return r.Ef1(); }},
                     {"ef2", [](const T& r) -> const std::string& { return r.Ef2(); }},
                     {"ef3", [](const T& r) -> const std::string& { return r.Ef3(); }},
                     {"ugSoul", [](const T& r) -> const std::string& { return r.UgSoul(); }}},
                    kLevelOnly);

    using S = SpiritStatusData;
    // With only the level allowed, "=lv/2" passes and "Ef1UnlockLv*2" is refused, though the same
    // name is valid in an item.
    CheckColumns<S>(set, "SpiritStatus", set.config.spiritStatus.dataArray,
                    {{"status", [](const S& r) -> const std::string& { return r.Status(); }}},
                    kLevelOnly);
}

}  // namespace ashvale::table_checks
