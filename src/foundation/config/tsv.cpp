#include "foundation/config/tsv.h"

#include <cstddef>

#include "engine/text/utf8.h"
#include "foundation/config/table_load_error.h"

namespace ashvale {

TableLoadError::TableLoadError(std::string file, int line, int column, std::string reason)
    : std::runtime_error(file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " +
                         reason),
      file_(std::move(file)),
      line_(line),
      column_(column),
      reason_(std::move(reason)) {}

std::vector<TsvRow> ReadTsv(std::string_view text, const std::string& fileName) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);

    std::vector<TsvRow> rows;
    TsvRow row;
    row.line = 1;
    std::string cell;
    bool afterClosingQuote = false;
    bool rowHasContent = false;
    int line = 1;

    auto fail = [&](int atLine, const std::string& reason) {
        throw TableLoadError(fileName, atLine, static_cast<int>(row.cells.size()) + 1, reason);
    };
    auto finishCell = [&] {
        row.cells.push_back(std::move(cell));
        cell.clear();
        afterClosingQuote = false;
    };
    auto finishRow = [&] {
        finishCell();
        // A line with nothing on it is not a row.
        if (rowHasContent) rows.push_back(std::move(row));
        row = TsvRow{};
        rowHasContent = false;
    };

    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            finishRow();
            ++line;
            row.line = line;
            ++i;
            continue;
        }
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            continue;
        }
        if (c == '\t') {
            rowHasContent = true;
            finishCell();
            ++i;
            continue;
        }
        if (afterClosingQuote) fail(line, "text after the closing quote of a quoted cell");
        rowHasContent = true;
        if (c == '"' && cell.empty()) {
            const int startLine = line;
            ++i;
            bool closed = false;
            while (i < text.size()) {
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        cell += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                const std::size_t n = engine::Utf8SequenceLength(text, i);
                if (n == 0) fail(line, "invalid UTF-8");
                if (text[i] == '\n') ++line;
                cell.append(text.substr(i, n));
                i += n;
            }
            if (!closed) fail(startLine, "quoted cell is never closed");
            afterClosingQuote = true;
            continue;
        }
        const std::size_t n = engine::Utf8SequenceLength(text, i);
        if (n == 0) fail(line, "invalid UTF-8");
        cell.append(text.substr(i, n));
        i += n;
    }
    if (rowHasContent) finishRow();
    return rows;
}

std::string QuoteTsvCell(std::string_view cell) {
    const bool needsQuotes =
        cell.find_first_of("\t\n\r") != std::string_view::npos || cell.starts_with('"');
    if (!needsQuotes) return std::string(cell);
    std::string out = "\"";
    for (const char c : cell) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

}  // namespace ashvale
