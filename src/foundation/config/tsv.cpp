#include "foundation/config/tsv.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "foundation/config/table_load_error.h"

namespace ashvale {

TableLoadError::TableLoadError(std::string file, int line, int column, std::string reason)
    : std::runtime_error(file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " +
                         reason),
      file_(std::move(file)),
      line_(line),
      column_(column),
      reason_(std::move(reason)) {}

namespace {

constexpr std::size_t kNone = std::string_view::npos;

static_assert(std::endian::native == std::endian::little, "the word scans read bytes in order");

constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighs = 0x8080808080808080ull;

std::uint64_t Word(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}
// Nonzero when a byte of x is zero; its lowest set bit marks the first such byte.
constexpr std::uint64_t ZeroBytes(std::uint64_t x) {
    return (x - kOnes) & ~x & kHighs;
}

bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// Offset of the first byte that does not start a well-formed UTF-8 sequence (cut short,
// overlong, a surrogate, past U+10FFFF), or kNone. The tables are mostly ASCII, so eight
// bytes at a time are skipped while none has its top bit.
std::size_t FirstInvalidUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        if (i + 8 <= n && (Word(text.data() + i) & kHighs) == 0) {
            i += 8;
            continue;
        }
        const unsigned char b = p[i];
        if (b < 0x80) {
            ++i;
        } else if (b < 0xC2) {
            return i;  // a lone continuation byte, or an overlong two-byte form
        } else if (b < 0xE0) {
            if (i + 1 >= n || !IsContinuation(p[i + 1])) return i;
            i += 2;
        } else if (b < 0xF0) {
            if (i + 2 >= n || !IsContinuation(p[i + 1]) || !IsContinuation(p[i + 2])) return i;
            if (b == 0xE0 && p[i + 1] < 0xA0) return i;   // overlong
            if (b == 0xED && p[i + 1] >= 0xA0) return i;  // a surrogate
            i += 3;
        } else if (b < 0xF5) {
            if (i + 3 >= n || !IsContinuation(p[i + 1]) || !IsContinuation(p[i + 2]) ||
                !IsContinuation(p[i + 3]))
                return i;
            if (b == 0xF0 && p[i + 1] < 0x90) return i;   // overlong
            if (b == 0xF4 && p[i + 1] >= 0x90) return i;  // past U+10FFFF
            i += 4;
        } else {
            return i;
        }
    }
    return kNone;
}

int CountLines(std::string_view text, std::size_t from, std::size_t to) {
    return static_cast<int>(std::count(text.begin() + static_cast<std::ptrdiff_t>(from),
                                       text.begin() + static_cast<std::ptrdiff_t>(to), '\n'));
}

// End of a plain cell: the next tab or newline, or the end of the text; eight bytes at a
// time.
std::size_t PlainCellEnd(std::string_view text, std::size_t i) {
    const char* p = text.data();
    const std::size_t n = text.size();
    while (i + 8 <= n) {
        const std::uint64_t w = Word(p + i);
        const std::uint64_t hits = ZeroBytes(w ^ (kOnes * '\t')) | ZeroBytes(w ^ (kOnes * '\n'));
        if (hits) return i + static_cast<std::size_t>(std::countr_zero(hits)) / 8;
        i += 8;
    }
    while (i < n && p[i] != '\t' && p[i] != '\n') ++i;
    return i;
}

}  // namespace

TsvTable ReadTsv(std::string_view text, const std::string& fileName) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // UTF-8 is checked once for the whole file; the cell that holds the first bad byte
    // names the error's column.
    const std::size_t bad = FirstInvalidUtf8(text);
    const std::size_t n = text.size();

    TsvTable table;
    TsvRow row;
    row.line = 1;
    bool rowHasContent = false;
    int line = 1;
    std::size_t i = 0;

    auto column = [&] { return static_cast<int>(row.cells.size()) + 1; };
    auto failUtf8 = [&](std::size_t cellStart, int cellLine) {
        throw TableLoadError(fileName, cellLine + CountLines(text, cellStart, bad), column(),
                             "invalid UTF-8");
    };

    for (;;) {
        const std::size_t start = i;
        const int cellLine = line;
        std::string_view cell;
        if (i < n && text[i] == '"') {
            rowHasContent = true;
            // A quoted cell: runs to the quote that is not doubled.
            std::string* own = nullptr;
            std::size_t piece = i + 1;
            std::size_t close = kNone;
            for (std::size_t j = i + 1;;) {
                const std::size_t q = text.find('"', j);
                if (q == kNone) break;
                if (q + 1 < n && text[q + 1] == '"') {
                    if (!own) own = &table.unquoted.emplace_back();
                    own->append(text.substr(piece, q + 1 - piece));
                    piece = j = q + 2;
                    continue;
                }
                close = q;
                break;
            }
            if (close == kNone) {
                if (bad != kNone && bad >= start) failUtf8(start, cellLine);
                throw TableLoadError(fileName, cellLine, column(), "quoted cell is never closed");
            }
            if (bad != kNone && bad >= start && bad < close) failUtf8(start, cellLine);
            line += CountLines(text, start, close);
            if (own) {
                own->append(text.substr(piece, close - piece));
                cell = *own;
            } else {
                cell = text.substr(i + 1, close - i - 1);
            }
            i = close + 1;
            const bool atEnd = i == n || text[i] == '\t' || text[i] == '\n' ||
                               (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n');
            if (!atEnd) {
                if (bad != kNone && bad >= i && bad < PlainCellEnd(text, i)) failUtf8(i, line);
                throw TableLoadError(fileName, line, column(),
                                     "text after the closing quote of a quoted cell");
            }
            if (i < n && text[i] == '\r') ++i;
        } else {
            const std::size_t end = PlainCellEnd(text, i);
            if (bad != kNone && bad >= i && bad < end) failUtf8(i, line);
            cell = text.substr(i, end - i);
            // "\r\n" ends the line; a lone '\r' elsewhere is text.
            if (end < n && text[end] == '\n' && cell.ends_with('\r')) cell.remove_suffix(1);
            if (!cell.empty()) rowHasContent = true;
            i = end;
        }
        row.cells.push_back(cell);
        if (i >= n) break;
        if (text[i] == '\t') {
            rowHasContent = true;
            ++i;
            continue;
        }
        // The line ends: a line with nothing on it is not a row.
        const std::size_t width = row.cells.size();
        if (rowHasContent) table.rows.push_back(std::move(row));
        row = TsvRow{};
        row.cells.reserve(width);
        rowHasContent = false;
        ++line;
        ++i;
        row.line = line;
    }
    if (rowHasContent) table.rows.push_back(std::move(row));
    return table;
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
