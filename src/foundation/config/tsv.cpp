#include "foundation/config/tsv.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Sixteen bytes as two words, for the bit tests below. Only the top bit of each byte is
// read from their results, so a shift by fewer than eight bits brings a byte's lower bits
// there without mixing bytes.
using Words2 = std::uint64_t __attribute__((vector_size(16)));

constexpr std::uint64_t kTops = kHighs;
constexpr std::uint64_t kLows7 = ~kHighs;

// Top bit set in the bytes equal to `k`: exact, no carry crosses a byte.
Words2 BytesEqual(Words2 x, std::uint64_t k) {
    const Words2 y = x ^ (kOnes * k);
    return ~(((y & kLows7) + kLows7) | y);
}

// Whether the whole text is well-formed UTF-8, sixteen bytes at a time and without a branch
// per character (two thirds of the tables' bytes are the six languages' letters). Each byte
// is judged from itself and the three before it: it must be a continuation byte exactly when
// a lead one, two or three bytes back asks for one, and the byte after E0, ED, F0 and F4
// must keep the sequence short, off the surrogates and within U+10FFFF.
bool IsWellFormedUtf8(std::string_view text) {
    const char* p = text.data();
    const std::size_t n = text.size();
    Words2 before{};
    Words2 errors{};
    bool beforeAscii = true;
    const auto block = [&](Words2 v) {
        const bool ascii = ((v[0] | v[1]) & kTops) == 0;
        if (ascii && beforeAscii) {  // nothing pending, nothing to judge
            before = v;
            return;
        }
        // The bytes one, two and three back: the block shifted up by whole bytes, the low
        // word taking the top bytes of the word below it.
        const Words2 below = __builtin_shufflevector(before, v, 1, 2);
        const Words2 b1 = (v << 8) | (below >> 56);
        const Words2 b2 = (v << 16) | (below >> 48);
        const Words2 b3 = (v << 24) | (below >> 40);
        // Bit k of each byte of v, at the byte's top.
        const Words2 v6 = v << 1, v5 = v << 2, v4 = v << 3, v3 = v << 4, v2 = v << 5, v1 = v << 6,
                     v0 = v << 7;
        const Words2 continuation = v & ~v6;
        const Words2 wanted = (b1 & (b1 << 1)) | (b2 & (b2 << 1) & (b2 << 2)) |
                              (b3 & (b3 << 1) & (b3 << 2) & (b3 << 3));
        const Words2 c0c1 = v & v6 & ~(v5 | v4 | v3 | v2 | v1);
        const Words2 pastF4 = v & v6 & v5 & v4 & (v3 | (v2 & (v1 | v0)));
        Words2 e = (continuation ^ wanted) | c0c1 | pastF4;
        e |= BytesEqual(b1, 0xE0) & ~v5;         // overlong
        e |= BytesEqual(b1, 0xED) & v5;          // a surrogate
        e |= BytesEqual(b1, 0xF0) & ~(v5 | v4);  // overlong
        e |= BytesEqual(b1, 0xF4) & (v5 | v4);   // past U+10FFFF
        errors |= e;
        before = v;
        beforeAscii = ascii;
    };
    const auto load = [](const char* q) {
        Words2 v;
        std::memcpy(&v, q, sizeof v);
        return v;
    };
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) block(load(p + i));
    if (i < n) {
        char tail[16] = {};
        std::memcpy(tail, p + i, n - i);
        block(load(tail));
    }
    block(Words2{});  // a sequence cut short by the end wants continuation bytes here
    return ((errors[0] | errors[1]) & kTops) == 0;
}

bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// Offset of the first byte that does not start a well-formed UTF-8 sequence (cut short,
// overlong, a surrogate, past U+10FFFF), or kNone. Walks sequence by sequence; used to place
// the error once IsWellFormedUtf8 has found one.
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

// Top bit set in the zero bytes of a word: exact, no carry crosses a byte.
[[maybe_unused]] constexpr std::uint64_t ZeroBytesExact(std::uint64_t y) {
    return ~(((y & ~kHighs) + ~kHighs) | y) & kHighs;
}
// The top bits of a word's bytes gathered into eight bits, byte 0 in bit 0.
[[maybe_unused]] constexpr std::uint64_t GatherTops(std::uint64_t tops) {
    return ((tops >> 7) * 0x0102040810204080ull) >> 56;
}
// The word form is what machines without SSE2 run; checked here wherever it is compiled.
static_assert(GatherTops(ZeroBytesExact(0x0A00'0909'FF01'0A00ull ^ (kOnes * '\t'))) == 0b0011'0000);
static_assert(GatherTops(ZeroBytesExact(0x0A00'0909'FF01'0A00ull ^ (kOnes * '\n'))) == 0b1000'0010);
static_assert(GatherTops(ZeroBytesExact(0x8000'0000'0000'0080ull)) == 0b0111'1110);
static_assert(GatherTops(kHighs) == 0xFF && GatherTops(0) == 0);

// The tabs and line feeds of a text, found 64 bytes at a time as one bit per byte: the next
// cell end is then the lowest bit left in a word, with no branch per byte and rarely one
// per cell.
class CellEnds {
  public:
    explicit CellEnds(std::string_view text) : text_(text) {}

    // Position of the first tab or line feed at or after i, or the end of the text.
    std::size_t Next(std::size_t i) {
        const std::size_t n = text_.size();
        if (i >= n) return n;
        if ((i >> 6) != chunk_) Load(i >> 6);
        std::uint64_t m = mask_ & (~0ull << (i & 63));
        while (m == 0) {
            if ((chunk_ + 1) << 6 >= n) return n;
            Load(chunk_ + 1);
            m = mask_;
        }
        return (chunk_ << 6) + static_cast<std::size_t>(std::countr_zero(m));
    }

  private:
    void Load(std::size_t chunk) {
        chunk_ = chunk;
        const std::size_t from = chunk << 6;
        const std::size_t size = std::min<std::size_t>(64, text_.size() - from);
        char bytes[64];
        const char* p = text_.data() + from;
        if (size < 64) {
            std::memset(bytes, 0, sizeof bytes);  // zeros end no cell
            std::memcpy(bytes, p, size);
            p = bytes;
        }
        std::uint64_t mask = 0;
#if defined(__SSE2__)
        // One compare and one byte-mask instruction per sixteen bytes.
        const __m128i tab = _mm_set1_epi8('\t');
        const __m128i feed = _mm_set1_epi8('\n');
        for (int b = 0; b < 4; ++b) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * b));
            const __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(v, tab), _mm_cmpeq_epi8(v, feed));
            mask |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(hits)))
                    << (16 * b);
        }
#else
        for (int w = 0; w < 8; ++w) {
            const std::uint64_t x = Word(p + 8 * w);
            const std::uint64_t hits =
                ZeroBytesExact(x ^ (kOnes * '\t')) | ZeroBytesExact(x ^ (kOnes * '\n'));
            mask |= GatherTops(hits) << (8 * w);
        }
#endif
        mask_ = mask;
    }

    std::string_view text_;
    std::size_t chunk_ = static_cast<std::size_t>(-1);
    std::uint64_t mask_ = 0;
};

}  // namespace

void ReadTsvRows(std::string_view text, const std::string& fileName,
                 std::deque<std::string>& unquoted,
                 const std::function<void(const TsvRow&)>& onRow) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // UTF-8 is checked once for the whole file; the cell that holds the first bad byte
    // names the error's column.
    const std::size_t bad = IsWellFormedUtf8(text) ? kNone : FirstInvalidUtf8(text);
    const std::size_t n = text.size();
    CellEnds cellEnds(text);

    // The current row's cells; the array is reused from row to row.
    std::vector<std::string_view> cells;
    int rowLine = 1;
    bool rowHasContent = false;
    int line = 1;
    std::size_t i = 0;

    auto column = [&] { return static_cast<int>(cells.size()) + 1; };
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
                    if (!own) own = &unquoted.emplace_back();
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
                if (bad != kNone && bad >= i && bad < cellEnds.Next(i)) failUtf8(i, line);
                throw TableLoadError(fileName, line, column(),
                                     "text after the closing quote of a quoted cell");
            }
            if (i < n && text[i] == '\r') ++i;
        } else {
            const std::size_t end = cellEnds.Next(i);
            if (bad != kNone && bad >= i && bad < end) failUtf8(i, line);
            cell = text.substr(i, end - i);
            // "\r\n" ends the line; a lone '\r' elsewhere is text.
            if (end < n && text[end] == '\n' && cell.ends_with('\r')) cell.remove_suffix(1);
            if (!cell.empty()) rowHasContent = true;
            i = end;
        }
        cells.push_back(cell);
        if (i >= n) break;
        if (text[i] == '\t') {
            rowHasContent = true;
            ++i;
            continue;
        }
        // The line ends: a line with nothing on it is not a row.
        if (rowHasContent) onRow(TsvRow{rowLine, cells});
        cells.clear();
        rowHasContent = false;
        ++line;
        ++i;
        rowLine = line;
    }
    if (rowHasContent) onRow(TsvRow{rowLine, cells});
}

TsvTable ReadTsv(std::string_view text, const std::string& fileName) {
    TsvTable table;
    // Rows are first kept as (line, first cell); their spans are made once the cell array
    // has stopped growing.
    std::vector<std::pair<int, std::size_t>> starts;
    ReadTsvRows(text, fileName, table.unquoted, [&](const TsvRow& row) {
        starts.emplace_back(row.line, table.cells.size());
        table.cells.insert(table.cells.end(), row.cells.begin(), row.cells.end());
    });
    table.rows.reserve(starts.size());
    for (std::size_t r = 0; r < starts.size(); ++r) {
        const std::size_t first = starts[r].second;
        const std::size_t end = r + 1 < starts.size() ? starts[r + 1].second : table.cells.size();
        table.rows.push_back({starts[r].first, std::span<const std::string_view>(
                                                   table.cells.data() + first, end - first)});
    }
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
