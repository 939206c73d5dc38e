/*
 * Turns UTF-8 bytes into code points and back. Utf8SequenceLength alone decides what is well
 * formed: NextUtf8 asks it for the length at an index and decodes that many bytes, DecodeUtf8
 * repeats NextUtf8 to the end of the text, and IsValidUtf8 steps by the same lengths but stops at
 * the first 0. Encoding goes through AppendUtf8, which EncodeUtf8 calls for each code point.
 */
#include "engine/text/utf8.h"

namespace ashvale::engine {

// i must be below s.size(), as the first byte is read without a check. Both outcomes move i by at
// least one, so a loop over it ends.
char32_t NextUtf8(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
        ++i;
        return b;
    }
    // The same strict rule as the validator: overlong forms (the two-byte NUL among them),
    // surrogates and values past U+10FFFF become U+FFFD, one per bad byte.
    const std::size_t n = Utf8SequenceLength(s, i);
    if (n == 0) {
        ++i;
        return U'\uFFFD';
    }
    // The lead byte holds 5, 4 or 3 payload bits for lengths 2, 3 and 4, and each later byte adds
    // 6: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
    char32_t cp = b & (n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07);
    for (std::size_t k = 1; k < n; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += n;
    return cp;
}

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is enough room.
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) out.push_back(NextUtf8(s, i));
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    // What is not a code point is written as U+FFFD, so the output is always UTF-8.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = U'\uFFFD';
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) AppendUtf8(out, cp);
    return out;
}

std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) return 1;
    std::size_t length = 0;
    unsigned int cp = 0;
    if ((b & 0xE0) == 0xC0) {
        length = 2;
        cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        length = 3;
        cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        length = 4;
        cp = b & 0x07;
    } else {
        return 0;
    }
    // Must precede the loop, which reads up to s[i + length - 1].
    if (i + length > s.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    // The smallest value that needs each length, indexed by length: C0 AF decodes to 0x2F, below
    // 0x80, so it is overlong.
    static constexpr unsigned int kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t n = Utf8SequenceLength(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

}  // namespace ashvale::engine
