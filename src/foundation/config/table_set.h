#pragma once
// Everything the loader reads from the configuration folder: the configuration asset with
// its 21 tables, the five scene-held tables, and where each row came from so that later
// checks can name the file, line and column of a bad value.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables.h"

namespace ashvale {

// Where one table's rows came from.
struct TableSource {
    std::string file;                 // path of the TSV file as it was opened
    std::vector<std::string> header;  // the column names, in order
    std::vector<int> rowLines;        // the 1-based line of each row in dataArray
};

struct TableSet {
    Config config;
    SceneTables sceneTables;
    std::map<std::string, TableSource, std::less<>> sources;  // by table name

    // Row index that stands for the header line (a fault of the table as a whole).
    static constexpr std::size_t kHeaderRow = static_cast<std::size_t>(-1);

    // Throws TableLoadError at the row's line and the column's position in that table.
    [[noreturn]] void Fail(std::string_view table, std::size_t row, std::string_view column,
                           const std::string& reason) const;
};

// One table of the set: its name (also the file stem), the column that must hold a unique,
// non-empty key ("" for none), and the container.
template <typename Container>
struct TableEntry {
    std::string_view name;
    std::string_view keyColumn;
    Container& table;
};
// Spelt out: compilers that lack deduction for aggregates need it.
template <typename Container>
TableEntry(std::string_view, std::string_view, Container&) -> TableEntry<Container>;

// Calls f(TableEntry) for each of the 26 tables, in the registry's order; works on a const
// or a mutable set.
template <typename Set, typename F>
void ForEachTable(Set& set, F&& f) {
    auto& c = set.config;
    auto& s = set.sceneTables;
    f(TableEntry{"Area", "key", c.area});
    f(TableEntry{"Stage", "key", c.stage});
    f(TableEntry{"ExceptionStage", "exceptionStageKey", c.exceptionStage});
    f(TableEntry{"ExceptionLevel", "", c.exceptionLevel});
    f(TableEntry{"Monster", "key", c.monster});
    f(TableEntry{"Item", "key", c.item});
    f(TableEntry{"SkillBattle", "key", c.skillBattle});
    f(TableEntry{"SkillTalent", "key", c.skillTalent});
    f(TableEntry{"EfType", "key", c.efType});
    f(TableEntry{"Stats", "key", c.stats});
    f(TableEntry{"Achievement", "key", c.achievement});
    f(TableEntry{"LoginBonus", "day", c.loginBonus});
    f(TableEntry{"PayPack", "", c.payPack});
    f(TableEntry{"Quest", "key", c.quest});
    f(TableEntry{"Click", "key", c.click});
    f(TableEntry{"Info", "key", c.info});
    f(TableEntry{"SpiritDrop", "key", c.spiritDrop});
    f(TableEntry{"SpiritName", "key", c.spiritName});
    f(TableEntry{"SpiritStatus", "key", c.spiritStatus});
    f(TableEntry{"Diary", "id", c.diary});
    f(TableEntry{"UiText", "key", c.uiText});
    f(TableEntry{"Awaken", "key", s.awaken});
    f(TableEntry{"Fund", "key", s.fund});
    f(TableEntry{"ShopMaster", "key", s.shopMaster});
    f(TableEntry{"Story", "key", s.story});
    f(TableEntry{"TutorialsInfo", "key", s.tutorialsInfo});
}

}  // namespace ashvale
