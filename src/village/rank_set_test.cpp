/*
 * Checks that no two ranks share a name key or hex colour, and that ranks just outside the table
 * throw.
 */
#include "village/rank_set.h"

#include <gtest/gtest.h>

namespace ashvale {
namespace {

TEST(RankSetTest, EachRankHasItsOwnNameAndColourAndTheHexIsRichTextsForm) {
    for (std::size_t i = 0; i < kRankSets.size(); ++i)
        for (std::size_t j = i + 1; j < kRankSets.size(); ++j) {
            EXPECT_NE(kRankSets[i].key.key, kRankSets[j].key.key);
            EXPECT_NE(ColorHex6(kRankSets[i].color), ColorHex6(kRankSets[j].color));
        }
    // Channels round to nearest: 0.64 * 255 = 163.2 gives A3, 0.16 * 255 = 40.8 gives 29.
    EXPECT_EQ(ColorHex6({1, 0.64f, 0.16f}), "FFA329");
    EXPECT_EQ(ColorHex6({0, 0, 0}), "000000");
    EXPECT_EQ(RankSetOf(4).key.key, "Village_Rank_4");
    EXPECT_THROW(RankSetOf(5), std::out_of_range);
    EXPECT_THROW(RankSetOf(-1), std::out_of_range);
}

}  // namespace
}  // namespace ashvale
