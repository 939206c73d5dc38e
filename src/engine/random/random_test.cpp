/*
 * Checks that seeded draws repeat and that ranges honour their ends. One static generator serves
 * every test, so each starts with InitState or Reset; otherwise its draws would depend on the
 * tests run before it. With a fixed seed the sampling tests give the same result on each run.
 */
#include "engine/random/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace ashvale::engine {
namespace {

TEST(Random, SameSeedRepeatsTheSequence) {
    // Mixes the three kinds of draw because they advance the same engine: a change in how many
    // numbers one consumes shifts those after it.
    auto draw = [] {
        std::vector<float> v;
        for (int i = 0; i < 20; ++i) {
            v.push_back(Random::Range(0.0f, 10.0f));
            v.push_back(static_cast<float>(Random::Range(0, 1000)));
            v.push_back(Random::value);
        }
        return v;
    };
    Random::InitState(42);
    const auto first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    EXPECT_EQ(Random::Seed(), 42u);
    Random::InitState(43);
    EXPECT_NE(draw(), first);
}

TEST(Random, IntegerRangeExcludesItsUpperEnd) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // A span of 1 leaves one possible result, since any number modulo 1 is 0.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(Random::Range(4, 5), 4);
    // The whole int range does not overflow.
    for (int i = 0; i < 100; ++i) (void)Random::Range(INT_MIN, INT_MAX);
}

TEST(Random, EmptyOrInvertedIntegerRangeGivesTheLowerEnd) {
    Random::InitState(1);
    // The last pair would give a negative span; Range returns its first argument before computing
    // one.
    const struct { int a, b; } cases[] = {{5, 5}, {5, 4}, {0, -10}, {INT_MAX, INT_MIN}};
    for (auto c : cases) EXPECT_EQ(Random::Range(c.a, c.b), c.a) << c.a << ".." << c.b;
}

TEST(Random, FloatDrawsStayInsideBothEnds) {
    Random::InitState(99);
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 20000; ++i) {
        const float v = Random::Range(2.0f, 3.0f);
        ASSERT_GE(v, 2.0f);
        ASSERT_LE(v, 3.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        const float u = Random::value;
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    // A strip of 0.01 at either end should catch about 200 of the 20000 draws, so missing one
    // points to a skewed range.
    EXPECT_LT(lo, 2.01f);
    EXPECT_GT(hi, 2.99f);
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
    const float inverted = Random::Range(3.0f, 2.0f);
    EXPECT_GE(inverted, 2.0f);
    EXPECT_LE(inverted, 3.0f);
}

TEST(Random, UnseededGeneratorSeedsItselfOnce) {
    Random::Reset();
    // Asking for the seed is enough to seed from the clock; the draw that follows must not seed
    // again.
    const auto seed = Random::Seed();
    (void)Random::Range(0, 10);
    EXPECT_EQ(Random::Seed(), seed);
}

}  // namespace
}  // namespace ashvale::engine
