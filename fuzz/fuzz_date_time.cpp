// Date-time text as the save file and the server files write it.
#include "engine/time/datetime.h"
#include "fuzz_support.h"

using namespace ashvale;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const auto text = fuzz::Text(data, size);
    const auto parsed = engine::DateTime::TryParse(text);
    try {
        (void)engine::DateTime::Parse(text);
        if (!parsed) __builtin_trap();  // the two forms agree
    } catch (const std::invalid_argument&) {
        if (parsed) __builtin_trap();
    } catch (const std::out_of_range&) {
    }
    if (parsed) {
        (void)parsed->ToString();
        (void)parsed->ToString("yyMMddHHmmss");
    }
    return 0;
}
