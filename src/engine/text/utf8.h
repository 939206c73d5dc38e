#pragma once
// UTF-8 <-> code point conversion and validation. Decoding is strict: every byte that does
// not start a well-formed sequence (cut short, overlong, surrogate, past U+10FFFF) becomes
// U+FFFD; encoding writes U+FFFD for what is not a code point.
#include <cstddef>
#include <string>
#include <string_view>

namespace ashvale::engine {

std::u32string DecodeUtf8(std::string_view text);
// The code point that starts at text[i] (U+FFFD for a malformed byte), moving i past it; what
// DecodeUtf8 yields one by one, for loops that must not build a string.
char32_t NextUtf8(std::string_view text, std::size_t& i);
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t cp);

// Strict checks, for text that is refused rather than repaired: overlong forms, surrogates
// and values past U+10FFFF are not UTF-8.
// Length of the sequence that starts at text[i], or 0 when it is not well formed.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i);
bool IsValidUtf8(std::string_view text);

}  // namespace ashvale::engine
