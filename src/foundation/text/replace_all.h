#pragma once
// Every `from` in a text replaced by `to`, left to right, never inside what was put in (a
// placeholder such as "{0}" filled with a name that itself holds "{0}" is filled once).
#include <string>
#include <string_view>

namespace ashvale {

inline std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace ashvale
