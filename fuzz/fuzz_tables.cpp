// A table file: the TSV reader, then every cell through every cell parser.
#include "data/table_schema.h"
#include "foundation/config/table_load_error.h"
#include "foundation/config/tsv.h"
#include "fuzz_support.h"

using namespace ashvale;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    std::vector<TsvRow> rows;
    try {
        rows = ReadTsv(fuzz::Text(data, size), "fuzz.tsv");
    } catch (const TableLoadError&) {
        return 0;
    }
    for (const auto& row : rows) {
        for (const auto& cell : row.cells) {
            std::string text;
            std::int32_t i32 = 0;
            std::int16_t i16 = 0;
            float f = 0;
            bool b = false;
            TextList texts;
            Int32List ints;
            (void)cells::ParseText(cell, text);
            (void)cells::ParseInt32(cell, i32);
            (void)cells::ParseInt16(cell, i16);
            (void)cells::ParseFloat(cell, f);
            (void)cells::ParseBool(cell, b);
            (void)cells::ParseTextList(cell, texts);
            (void)cells::ParseInt32List(cell, ints);
        }
    }
    return 0;
}
