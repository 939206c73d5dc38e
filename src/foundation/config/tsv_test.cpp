/*
 * Checks ReadTsv and QuoteTsvCell in three ways: tables of texts with the rows or the error they
 * must give, a comparison with engine::IsValidUtf8 as the judge of what is well formed, and a
 * round trip from quoting back to reading. The good and the broken texts are lists of named cases,
 * each run in one loop, so a new rule is covered by adding an entry. A refusal is expected as a
 * TableLoadError, whose file, line, column and reason are compared for the broken texts.
 */
#include "foundation/config/tsv.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <vector>

#include "engine/text/utf8.h"
#include "foundation/config/table_load_error.h"

namespace ashvale {
namespace {

using Cells = std::vector<std::string>;

TEST(Tsv, SplitsRowsAndCells) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::pair<int, Cells>> rows;  // line, cells
    };
    // These cases fix where a character is syntax and where it is text. A quote opens a quoted
    // cell only as the cell's first character, so 5" tall stays as written. A carriage return is
    // dropped only right before a newline outside quotes; before a tab, at the end of the text or
    // inside quotes it stays in the cell.
    const Case cases[] = {
        {"plain", "a\tb\n1\t2\n", {{1, {"a", "b"}}, {2, {"1", "2"}}}},
        {"no final newline", "a\tb", {{1, {"a", "b"}}}},
        {"empty cells", "a\t\t\n", {{1, {"a", "", ""}}}},
        {"crlf", "a\tb\r\n1\t2\r\n", {{1, {"a", "b"}}, {2, {"1", "2"}}}},
        {"byte-order mark", "\xEF\xBB\xBFkey\n", {{1, {"key"}}}},
        {"blank lines skipped", "a\n\n\nb\n\n", {{1, {"a"}}, {4, {"b"}}}},
        {"quoted tab", "\"x\ty\"\tz\n", {{1, {"x\ty", "z"}}}},
        {"quoted newline keeps later line numbers",
         "k\tv\n1\t\"two\nlines\"\n2\tnext\n",
         {{1, {"k", "v"}}, {2, {"1", "two\nlines"}}, {4, {"2", "next"}}}},
        {"doubled quote", "\"say \"\"hi\"\"\"\n", {{1, {"say \"hi\""}}}},
        {"quote inside plain text", "5\" tall\n", {{1, {"5\" tall"}}}},
        {"utf-8 text", "森林\tЛес\t숲\n", {{1, {"森林", "Лес", "숲"}}}},
        {"doubled quotes in several cells", "\"a\"\"b\"\t\"\"\"\"\n\"c\"\"\"\n",
         {{1, {"a\"b", "\""}}, {2, {"c\""}}}},
        {"empty quoted cell", "\"\"\tx\n", {{1, {"", "x"}}}},
        {"crlf after a quoted cell", "\"q\"\r\nz\r\n", {{1, {"q"}}, {2, {"z"}}}},
        {"crlf inside quotes is kept", "\"a\r\nb\"\n", {{1, {"a\r\nb"}}}},
        {"carriage return before a tab is text", "a\r\tb\n", {{1, {"a\r", "b"}}}},
        {"carriage return at the very end is text", "a\r", {{1, {"a\r"}}}},
        {"line of tabs is a row", "\t\n", {{1, {"", ""}}}},
        {"crlf blank lines", "a\r\n\r\n\r\nb", {{1, {"a"}}, {4, {"b"}}}},
        {"only a byte-order mark", "\xEF\xBB\xBF", {}},
        {"quoted cell at the very end", "k\t\"v\"", {{1, {"k", "v"}}}},
        {"doubled quote at the very end", "\"v\"\"\"", {{1, {"v\""}}}},
        {"long ascii then utf-8", std::string(37, 'x') + "\t\xE6\xA3\xAE\n",
         {{1, {std::string(37, 'x'), "\xE6\xA3\xAE"}}}},
    };
    for (const Case& c : cases) {
        // An exact-size copy, so that a read past the end is caught under the sanitizers
        // (a string has a terminator there).
        const std::vector<char> bytes(c.text.begin(), c.text.end());
        const auto table = ReadTsv(std::string_view(bytes.data(), bytes.size()), "t.tsv");
        const auto& rows = table.rows;
        // Asserted, because the loop below uses the same index for c.rows and would run past its
        // end if the reader gave extra rows.
        ASSERT_EQ(rows.size(), c.rows.size()) << c.name;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].line, c.rows[i].first) << c.name << " row " << i;
            EXPECT_EQ(Cells(rows[i].cells.begin(), rows[i].cells.end()), c.rows[i].second)
                << c.name << " row " << i;
        }
    }
}

TEST(Tsv, BrokenTextNamesLineAndColumn) {
    struct Case {
        const char* name;
        std::string text;
        int line;
        int column;
        const char* reason;
    };
    // The column counts cells from 1, not bytes. An unclosed quote is reported at the line where
    // it opens, while bad bytes and text after a closing quote are reported at the line they stand
    // on, even when the cell began earlier. If a text has both bad bytes and an unclosed quote,
    // the bad bytes are what is reported.
    const Case cases[] = {
        {"unclosed quote", "a\tb\n1\t\"open\n\n", 2, 2, "never closed"},
        {"text after closing quote", "a\n\"x\"y\n", 2, 1, "after the closing quote"},
        {"invalid utf-8", "a\tb\nok\t\xC3(\n", 2, 2, "invalid UTF-8"},
        {"overlong utf-8", "\xC0\xAF\n", 1, 1, "invalid UTF-8"},
        {"truncated utf-8", "x\t\xE6\xA3", 1, 2, "invalid UTF-8"},
        {"invalid utf-8 after long ascii", "k\tv\n" + std::string(40, 'a') + "\t\xFF\n", 2, 2,
         "invalid UTF-8"},
        {"invalid utf-8 in a quoted cell names its own line", "k\tv\n1\t\"one\ntwo\xC3(\"\n", 3, 2,
         "invalid UTF-8"},
        {"invalid utf-8 in an unclosed quote", "k\n\"open\n\xED\xA0\x80\n", 3, 1, "invalid UTF-8"},
        {"surrogate outside quotes", "a\t\xED\xA0\x80\n", 1, 2, "invalid UTF-8"},
        {"text after a closing quote on a later line", "k\n\"a\nb\"c\n", 3, 1,
         "after the closing quote"},
        {"carriage return after a closing quote", "\"a\"\rb\n", 1, 1, "after the closing quote"},
        {"unclosed quote in a later cell", "a\tb\tc\nx\ty\t\"z", 2, 3, "never closed"},
    };
    for (const Case& c : cases) {
        try {
            ReadTsv(c.text, "bad.tsv");
            ADD_FAILURE() << c.name << ": no error";
        } catch (const TableLoadError& e) {
            EXPECT_EQ(e.File(), "bad.tsv") << c.name;
            EXPECT_EQ(e.Line(), c.line) << c.name;
            EXPECT_EQ(e.Column(), c.column) << c.name;
            // A part of the reason is enough, so the message can gain detail without breaking the
            // cases.
            EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

// The reader checks UTF-8 with its own sixteen-bytes-at-a-time scan; it must draw the line
// exactly where the text module's strict check does, at every boundary and at every alignment.
TEST(Tsv, AcceptsExactlyWellFormedUtf8) {
    // Holds neighbours on both sides of the UTF-8 limits: \xE0\xA0\x80 is the lowest three-byte
    // form and \xE0\x9F\xBF is overlong, \xED\xA0\x80 is the first surrogate, \xF4\x8F\xBF\xBF is
    // U+10FFFF and \xF4\x90\x80\x80 lies past it.
    const std::string sequences[] = {
        "\xC2\x80", "\xDF\xBF", "\xC1\xBF", "\xC0\x80", "\xE0\xA0\x80", "\xE0\x9F\xBF",
        "\xED\x9F\xBF", "\xED\xA0\x80", "\xED\xBF\xBF", "\xEE\x80\x80", "\xEF\xBF\xBF",
        "\xF0\x90\x80\x80", "\xF0\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF", "\xF4\x90\x80\x80",
        "\xF5\x80\x80\x80", "\x80", "\xBF", "\xFE", "\xFF", "\xC3", "\xE6\xA3", "\xF0\x9F\x98",
        "\xC3\x28", "\xE6\x28\xAE", "\xF0\x9F\x28\x80",
    };
    for (const auto& seq : sequences) {
        // Forty pads start the sequence at each offset of a sixteen-byte block at least twice. Pad
        // 15, for example, leaves the lead byte last in the first block and its continuations in
        // the second.
        for (std::size_t pad = 0; pad < 40; ++pad) {
            // The z puts an ASCII byte where a cut-off sequence such as \xE6\xA3 still needs a
            // continuation.
            const std::string cell = std::string(pad, 'a') + seq + "z";
            bool read = true;
            try {
                ReadTsv(cell + "\n", "t.tsv");
            } catch (const TableLoadError&) {
                read = false;
            }
            EXPECT_EQ(read, engine::IsValidUtf8(cell)) << testing::PrintToString(seq) << " pad " << pad;
        }
    }
}

// Random mixes of the bytes that matter to UTF-8 (continuations of every range, every kind of
// lead, the bytes that are never valid) across block boundaries: the reader refuses exactly
// the texts the strict check refuses.
TEST(Tsv, AcceptsExactlyWellFormedUtf8InRandomMixes) {
    // No quote is in the set, so the texts cannot break the quoting rules and a refusal must give
    // "invalid UTF-8" as its whole reason.
    static constexpr unsigned char kBytes[] = {'a',  '\t', '\n', 0x80, 0x8F, 0x90, 0x9F, 0xA0,
                                               0xBF, 0xC0, 0xC1, 0xC2, 0xDF, 0xE0, 0xE6, 0xED,
                                               0xEF, 0xF0, 0xF3, 0xF4, 0xF5, 0xFF};
    std::mt19937 random(13);
    // Both bounds are inclusive, hence the size less one: 22 bytes give the indices 0 to 21.
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kBytes) - 1);
    std::uniform_int_distribution<std::size_t> length(0, 70);
    for (int trial = 0; trial < 20000; ++trial) {
        std::string text(length(random), 'a');
        for (char& c : text) c = static_cast<char>(kBytes[pick(random)]);
        // An exact-size copy, so that a read past the end is caught under the sanitizers.
        const std::vector<char> bytes(text.begin(), text.end());
        bool read = true;
        try {
            ReadTsv(std::string_view(bytes.data(), bytes.size()), "t.tsv");
        } catch (const TableLoadError& e) {
            read = false;
            EXPECT_EQ(e.Reason(), "invalid UTF-8") << testing::PrintToString(text);
        }
        ASSERT_EQ(read, engine::IsValidUtf8(text)) << testing::PrintToString(text);
    }
}

TEST(Tsv, QuotedCellsReadBackUnchanged) {
    for (const std::string cell :
         {"plain", "", "tab\there", "new\nline", "\"leading quote", "mid \" quote", "both\t\"\n"}) {
        // The second cell shows that the first one ends where it should. It also keeps the empty
        // cell testable, since an empty cell alone would make a blank line, which gives no row.
        const std::string text = QuoteTsvCell(cell) + "\tend\n";
        const auto table = ReadTsv(text, "t.tsv");
        const auto& rows = table.rows;
        ASSERT_EQ(rows.size(), 1u) << cell;
        EXPECT_EQ(Cells(rows[0].cells.begin(), rows[0].cells.end()), (Cells{cell, "end"})) << cell;
    }
    EXPECT_EQ(QuoteTsvCell("no quotes needed"), "no quotes needed");
}

}  // namespace
}  // namespace ashvale
