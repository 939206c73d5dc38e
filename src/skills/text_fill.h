#pragma once
// The one text filler of the skill pages' views: a table text with its placeholders ("{0}",
// "{1}", "{ef1}") written out.
#include <string>
#include <string_view>

namespace ashvale {

// `text` with every `tag` replaced by `value` (a value holding the tag is not searched again).
inline std::string FillTag(std::string text, std::string_view tag, std::string_view value) {
    if (tag.empty()) return text;
    for (std::size_t at = text.find(tag); at != std::string::npos;
         at = text.find(tag, at + value.size()))
        text.replace(at, tag.size(), value);
    return text;
}

}  // namespace ashvale
