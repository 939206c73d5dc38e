#pragma once
// Reader of the game's TSV tables: UTF-8, one record per line, cells separated by tabs.
// A cell that starts with a double quote is quoted: it runs to the closing quote, may hold
// tabs and newlines, and writes a quote inside as two quotes. Every other cell is taken
// as it stands. A UTF-8 byte-order mark, "\r\n" line ends and blank lines are accepted.
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ashvale {

struct TsvRow {
    int line = 0;  // 1-based line on which the row starts
    // Views into the text that was read, or into the table's own storage for quoted cells
    // whose doubled quotes were undone. The row's part of its table's cells.
    std::span<const std::string_view> cells;
};

// The rows of one file. The cells view the text given to ReadTsv, which must outlive them.
// Every cell of the file is in one array, the rows are spans of it: a table may be moved,
// not copied (a copy's rows would still point into the original).
struct TsvTable {
    std::vector<TsvRow> rows;
    std::vector<std::string_view> cells;  // all cells, row after row
    std::deque<std::string> unquoted;     // stable storage of cells that differ from their text

    TsvTable() = default;
    TsvTable(TsvTable&&) = default;
    TsvTable& operator=(TsvTable&&) = default;
    TsvTable(const TsvTable&) = delete;
    TsvTable& operator=(const TsvTable&) = delete;
};

// Splits the text into rows; throws TableLoadError naming `fileName` on a broken quote or
// invalid UTF-8 (with the line of the bad byte and the cell's column).
TsvTable ReadTsv(std::string_view text, const std::string& fileName);

// The same reading, handing each row to `onRow` as soon as it is split, in file order, so
// that a loader works on cells still in the cache and keeps no array of them. The row's
// cells view the text, or `unquoted` for cells whose doubled quotes were undone; the row
// itself is valid during the call only. An exception of `onRow` ends the reading.
void ReadTsvRows(std::string_view text, const std::string& fileName,
                 std::deque<std::string>& unquoted,
                 const std::function<void(const TsvRow&)>& onRow);

// Writes one cell so that ReadTsv reads it back unchanged (quoted only when needed).
std::string QuoteTsvCell(std::string_view cell);

}  // namespace ashvale
