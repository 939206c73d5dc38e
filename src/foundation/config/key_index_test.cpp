#include "foundation/config/key_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ashvale {
namespace {

// A set started without a size grows many times; no key may be lost or doubled on the way,
// and keys that share a prefix or a suffix stay apart.
TEST(KeyViewSet, GrowsWithoutLosingOrDoublingKeys) {
    std::vector<std::string> keys;
    for (int i = 0; i < 2000; ++i)
        keys.push_back("k" + std::string(static_cast<std::size_t>(i % 7), 'x') + std::to_string(i));
    KeyViewSet set;
    for (const auto& key : keys) EXPECT_TRUE(set.insert(key)) << key;
    for (const auto& key : keys) EXPECT_FALSE(set.insert(key)) << key;
    EXPECT_EQ(set.size(), keys.size());
    for (const auto& key : keys) {
        EXPECT_TRUE(set.contains(key)) << key;
        EXPECT_FALSE(set.contains(key + "x")) << key;
        EXPECT_FALSE(set.contains(std::string_view(key).substr(1))) << key;
    }
    EXPECT_FALSE(set.contains(""));
    EXPECT_FALSE(KeyViewSet().contains("k0"));
}

}  // namespace
}  // namespace ashvale
