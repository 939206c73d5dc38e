// A table file: the TSV reader, then every cell through every cell parser.
#include "data/table_schema.h"
#include "engine/text/utf8.h"
#include "foundation/config/table_load_error.h"
#include "foundation/config/tsv.h"
#include "fuzz_support.h"

using namespace ashvale;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    auto text = fuzz::Text(data, size);
    TsvTable table;
    try {
        table = ReadTsv(text, "fuzz.tsv");
    } catch (const TableLoadError& e) {
        // Refused as invalid UTF-8 only when the strict check refuses it too.
        if (e.Reason() == "invalid UTF-8" && engine::IsValidUtf8(text)) __builtin_trap();
        return 0;
    }
    if (!engine::IsValidUtf8(text)) __builtin_trap();  // read text is always UTF-8
    for (const auto& row : table.rows) {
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
