#include "foundation/config/tsv.h"

#include <gtest/gtest.h>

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
    };
    for (const Case& c : cases) {
        const auto rows = ReadTsv(c.text, "t.tsv");
        ASSERT_EQ(rows.size(), c.rows.size()) << c.name;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].line, c.rows[i].first) << c.name << " row " << i;
            EXPECT_EQ(rows[i].cells, c.rows[i].second) << c.name << " row " << i;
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
    const Case cases[] = {
        {"unclosed quote", "a\tb\n1\t\"open\n\n", 2, 2, "never closed"},
        {"text after closing quote", "a\n\"x\"y\n", 2, 1, "after the closing quote"},
        {"invalid utf-8", "a\tb\nok\t\xC3(\n", 2, 2, "invalid UTF-8"},
        {"overlong utf-8", "\xC0\xAF\n", 1, 1, "invalid UTF-8"},
        {"truncated utf-8", "x\t\xE6\xA3", 1, 2, "invalid UTF-8"},
    };
    for (const Case& c : cases) {
        try {
            ReadTsv(c.text, "bad.tsv");
            ADD_FAILURE() << c.name << ": no error";
        } catch (const TableLoadError& e) {
            EXPECT_EQ(e.File(), "bad.tsv") << c.name;
            EXPECT_EQ(e.Line(), c.line) << c.name;
            EXPECT_EQ(e.Column(), c.column) << c.name;
            EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST(Tsv, QuotedCellsReadBackUnchanged) {
    for (const std::string cell :
         {"plain", "", "tab\there", "new\nline", "\"leading quote", "mid \" quote", "both\t\"\n"}) {
        const auto rows = ReadTsv(QuoteTsvCell(cell) + "\tend\n", "t.tsv");
        ASSERT_EQ(rows.size(), 1u) << cell;
        EXPECT_EQ(rows[0].cells, (Cells{cell, "end"})) << cell;
    }
    EXPECT_EQ(QuoteTsvCell("no quotes needed"), "no quotes needed");
}

}  // namespace
}  // namespace ashvale
