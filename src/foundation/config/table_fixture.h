/*
 * Collects table text in memory and turns it into a folder that ConfigLoader can read. The
 * constructor takes each table's header from its row schema, tests then add, replace or drop
 * content, and no table reaches the disk until Write. LoadRefusal runs a load on that folder and
 * hands back the error as a value, so a test can compare file, line and column. Changes made after
 * Write need another Write before a load sees them.
 */
#pragma once
// Test helper: writes a small configuration folder of its own into a fresh temporary
// folder. Every table starts with its header only; tests add the rows they need.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/savefile/testing/temp_folder.h"
#include "foundation/config/config_loader.h"
#include "foundation/config/table_load_error.h"
#include "foundation/config/table_set.h"

namespace ashvale::testing {

class TableFixtureFolder {
  public:
    TableFixtureFolder() {
        TableSet names;
        // The empty set serves only to walk the tables; names come from the entries and columns
        // from the row types, so the headers follow the schema without a second list.
        ForEachTable(names, [&](auto entry) {
            using Row = typename std::remove_cvref_t<decltype(entry.table)>::Row;
            std::vector<std::string> header;
            for (const auto& c : Row::Schema().columns) header.emplace_back(c.name);
            headers_[std::string(entry.name)] = header;
            // Creates an empty entry on purpose: Write walks rows_, so a table without one would
            // get no file at all.
            rows_[std::string(entry.name)];
        });
        config_ = R"({
  "autoSaveFreq": 30, "timeAttackCd": 1, "battleShowSkill": ["mee1"],
  "itemIconPath": "", "skillIconPath": "UI/SkillIcon", "achievementIconPath": "",
  "sourceIconPath": "", "loopStagePath": "Stages/Loop", "exStagePath": "", "monsterPath": "",
  "hero": "", "skillBattleH": "", "skillTalentH": "", "villageH": "", "statusH": "",
  "bookH": "", "stageClearWnd": "", "settingsWnd": "", "tutorialWnd": "", "popUpWnd": "",
  "popUpMessage": "", "story": "", "achievementInfo": "", "infoWnd": "Prefabs/UI/Info.prefab",
  "upgradeWnd": "", "rebuildWnd": "", "connectWnd": "", "evolveWnd": "", "reinforceWnd": "",
  "exStagePrefab": "", "bonusPopup": "", "bonusPopupMini": "", "redPoint": "",
  "autoBossPopup": "", "clickDrawPopup": "", "clickDrawShow": "",
  "rootOfStageObjects": "Stage Root"
})";
    }
    TableFixtureFolder(const TableFixtureFolder&) = delete;
    TableFixtureFolder& operator=(const TableFixtureFolder&) = delete;

    const std::filesystem::path& Folder() const { return folder_.Path(); }

    // Adds a row given by column name; other cells stay empty. Returns the row's line.
    int AddRow(const std::string& table, const std::map<std::string, std::string>& cells) {
        const auto& header = headers_.at(table);
        std::vector<std::string> row(header.size());
        for (const auto& [name, value] : cells) {
            std::size_t i = 0;
            while (i < header.size() && header[i] != name) ++i;
            // A misspelled column stops the test here instead of leaving its cell silently empty.
            if (i == header.size())
                throw std::invalid_argument("no column " + name + " in " + table);
            row[i] = value;
        }
        std::string line;
        // Each column keeps its place, so three columns with only the middle one set to x give
        // tab, x, tab. Values are not escaped: a tab or line break inside one would shift what
        // follows.
        for (std::size_t i = 0; i < row.size(); ++i) line += (i ? "\t" : "") + row[i];
        rows_[table].push_back(line);
        return static_cast<int>(rows_[table].size()) + 1;
    }
    // Replaces a table's whole text (header included).
    void SetText(const std::string& table, std::string text) { texts_[table] = std::move(text); }
    void Remove(const std::string& table) { removed_.push_back(table); }
    void SetConfig(std::string json) { config_ = std::move(json); }

    // The header line of a table, tab-separated.
    std::string Header(const std::string& table) const {
        std::string line;
        for (const auto& name : headers_.at(table)) line += (line.empty() ? "" : "\t") + name;
        return line;
    }
    // The 1-based column of a name in a table.
    int ColumnOf(const std::string& table, const std::string& name) const {
        const auto& header = headers_.at(table);
        for (std::size_t i = 0; i < header.size(); ++i) {
            if (header[i] == name) return static_cast<int>(i) + 1;
        }
        return 0;
    }

    // Writes every file.
    void Write() const {
        for (const auto& [table, rows] : rows_) {
            const auto path = folder_.Path() / (table + ".tsv");
            if (std::find(removed_.begin(), removed_.end(), table) != removed_.end()) {
                // Also clears a file left by an earlier Write; removing one that is not there is
                // no error.
                std::filesystem::remove(path);
                continue;
            }
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            // Replacement text stands alone, so rows added with AddRow to the same table are not
            // written.
            if (const auto text = texts_.find(table); text != texts_.end()) {
                out << text->second;
                continue;
            }
            out << Header(table) << "\n";
            for (const auto& row : rows) out << row << "\n";
        }
        // The temporary stream closes at the end of this statement, so the file is complete when
        // Write returns.
        std::ofstream(folder_.Path() / "config.json", std::ios::binary | std::ios::trunc)
            << config_;
    }

  private:
    engine::testing::TempFolder folder_;
    std::map<std::string, std::vector<std::string>> headers_;
    std::map<std::string, std::vector<std::string>> rows_;
    std::map<std::string, std::string> texts_;
    std::vector<std::string> removed_;
    std::string config_;
};

// The error that stops a load of the folder with these checks; none when it loads.
inline std::optional<TableLoadError> LoadRefusal(const std::filesystem::path& folder,
                                                 const std::vector<TableCheck>& checks) {
    try {
        ConfigLoader::Load(folder, checks);
        return std::nullopt;
    } catch (const TableLoadError& e) {
        // Returns a copy that outlives the handler. Other exception types pass through and fail
        // the test.
        return e;
    }
}

}  // namespace ashvale::testing
