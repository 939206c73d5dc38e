// Rich text and UTF-8 as the server's announcement and mail texts bring them.
#include "engine/text/rich_text.h"
#include "engine/text/utf8.h"
#include "fuzz_support.h"

using namespace ashvale;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const auto text = fuzz::Text(data, size);
    (void)engine::ParseRichText(text, engine::TextStyle{});
    (void)engine::StripRichText(text);
    // Whatever the bytes, decoding and encoding again gives well-formed UTF-8, and
    // well-formed input comes back unchanged.
    const auto decoded = engine::DecodeUtf8(text);
    const auto encoded = engine::EncodeUtf8(decoded);
    if (!engine::IsValidUtf8(encoded)) __builtin_trap();
    if (engine::IsValidUtf8(text) && encoded != text) __builtin_trap();
    return 0;
}
