#pragma once
// Minimal UTF-8 <-> code point conversion; malformed bytes become U+FFFD.
#include <string>
#include <string_view>

namespace ashvale::engine {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace ashvale::engine
