#pragma once
// Keys that the game's code looks up by name. A table that lacks one would fail in the
// middle of play, so loading checks them up front.
#include <string_view>
#include <vector>

namespace ashvale {

struct RequiredKeyList {
    std::string_view table;   // table name, as in ForEachTable
    std::string_view column;  // the column holding the key
    std::vector<std::string_view> keys;
};

const std::vector<RequiredKeyList>& RequiredKeyLists();

// The area keys, in map order.
const std::vector<std::string_view>& AreaKeys();

}  // namespace ashvale
