/*
 * Parses the text of table cells into typed values and names the column kinds. Each Parse function
 * returns an empty string on success and a readable reason otherwise. The scalar parsers leave out
 * untouched on failure, whereas the list parsers clear it first and may leave the elements read
 * before the bad one. Both integer widths share ParseInteger, and both lists go through SplitList,
 * which trims and checks each element before handing it to a callback.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "data/table_schema.h"

namespace ashvale {

std::string_view ColumnKindName(ColumnKind kind) {
    switch (kind) {
        case ColumnKind::Text:
            return "text";
        case ColumnKind::Int32:
            return "int32";
        case ColumnKind::Int16:
            return "int16";
        case ColumnKind::Float:
            return "float";
        case ColumnKind::Bool:
            return "bool";
        case ColumnKind::TextList:
            return "text list";
        case ColumnKind::Int32List:
            return "int32 list";
        case ColumnKind::Enum:
            return "enumeration";
    }
    // Reached only for a number outside the enumerators; with no default label, compilers can warn
    // when a new kind lacks a case.
    return "unknown";
}

namespace cells {
namespace {

std::string Quoted(std::string_view cell) {
    return "'" + std::string(cell) + "'";
}

template <typename I>
std::string ParseInteger(std::string_view cell, I& out, std::string_view what) {
    long long value = 0;
    const char* end = cell.data() + cell.size();
    const auto [ptr, ec] = std::from_chars(cell.data(), end, value);
    // The range message needs the whole cell to be a number when the value fits long long: 70000x
    // for int16 falls through to the next message. std::from_chars skips no blanks and takes no
    // plus sign, so " 5", "+5" and an empty cell end there too.
    if (ec == std::errc::result_out_of_range ||
        (ec == std::errc{} && ptr == end &&
         (value < std::numeric_limits<I>::min() || value > std::numeric_limits<I>::max()))) {
        return Quoted(cell) + " is out of range for " + std::string(what);
    }
    if (ec != std::errc{} || ptr != end) {
        return Quoted(cell) + " is not a whole number (" + std::string(what) + ")";
    }
    out = static_cast<I>(value);
    return {};
}

// Strips spaces only; a tab stays and becomes part of the element.
std::string_view TrimSpaces(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Splits a list cell at commas; spaces around an element are dropped, an empty element
// is an error (it is almost always a stray or doubled comma).
template <typename F>
std::string SplitList(std::string_view cell, F&& onElement) {
    std::size_t index = 0;
    while (true) {
        const std::size_t comma = cell.find(',');
        const std::string_view element = TrimSpaces(cell.substr(0, comma));
        ++index;
        // "1,,2" stops at element 2 and "1," does as well. An empty cell fails at element 1, so it
        // does not count as an empty list here.
        if (element.empty()) {
            return "list element " + std::to_string(index) + " is empty";
        }
        if (std::string reason = onElement(element); !reason.empty()) {
            return "list element " + std::to_string(index) + ": " + reason;
        }
        // Without a comma, substr above took the rest of the cell, so this was the last element.
        if (comma == std::string_view::npos) return {};
        cell.remove_prefix(comma + 1);
    }
}

}  // namespace

// Without a precision std::to_chars writes the shortest text that reads back as the same float:
// 0.1f gives 0.1.
std::string FormatFloat(float value) {
    char buffer[32];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc{} ? std::string(buffer, ptr) : std::string("nan");
}

std::string ParseText(std::string_view cell, std::string& out) {
    out.assign(cell);
    return {};
}

std::string ParseInt32(std::string_view cell, std::int32_t& out) {
    return ParseInteger(cell, out, "int32");
}

std::string ParseInt16(std::string_view cell, std::int16_t& out) {
    return ParseInteger(cell, out, "int16");
}

std::string ParseFloat(std::string_view cell, float& out) {
    float value = 0;
    const char* end = cell.data() + cell.size();
    const auto [ptr, ec] = std::from_chars(cell.data(), end, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) return Quoted(cell) + " is out of range for float";
    // std::from_chars accepts "inf" and "nan" as valid input, so the finite check is what turns
    // them away. Exponents such as 1e3 pass.
    if (ec != std::errc{} || ptr != end || !std::isfinite(value)) {
        return Quoted(cell) + " is not a number";
    }
    out = value;
    return {};
}

std::string ParseBool(std::string_view cell, bool& out) {
    // Only these exact spellings count; "tRUE" or " 1" falls through to the error.
    if (cell == "TRUE" || cell == "True" || cell == "true" || cell == "1") {
        out = true;
        return {};
    }
    if (cell == "FALSE" || cell == "False" || cell == "false" || cell == "0") {
        out = false;
        return {};
    }
    return Quoted(cell) + " is not a flag (TRUE, FALSE, 1 or 0)";
}

std::string ParseTextList(std::string_view cell, TextList& out) {
    out.clear();
    // One allocation for the list: enemy groups hold a dozen elements or more.
    out.reserve(static_cast<std::size_t>(std::count(cell.begin(), cell.end(), ',')) + 1);
    return SplitList(cell, [&](std::string_view element) {
        out.emplace_back(element);
        return std::string{};
    });
}

std::string ParseInt32List(std::string_view cell, Int32List& out) {
    out.clear();
    // Commas plus one is the element count: "1, 2,3" has two commas and reserves three.
    out.reserve(static_cast<std::size_t>(std::count(cell.begin(), cell.end(), ',')) + 1);
    return SplitList(cell, [&](std::string_view element) {
        std::int32_t value = 0;
        std::string reason = ParseInt32(element, value);
        // Only a good value is stored. A bad one returns its reason, and SplitList puts the
        // element number before it and stops.
        if (reason.empty()) out.push_back(value);
        return reason;
    });
}

}  // namespace cells
}  // namespace ashvale
