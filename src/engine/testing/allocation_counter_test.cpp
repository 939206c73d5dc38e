// The counter behind the "a warm path allocates nothing" tests: a counter that missed
// allocations would let every one of them pass.
#include "engine/testing/allocation_counter.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <vector>

namespace ashvale::engine::testing {
namespace {

struct alignas(64) Wide {
    char bytes[64];
};

// Clang may drop a new/delete pair whose memory is never looked at; what is handed to a
// volatile pointer must be made.
const void* volatile escaped = nullptr;
void Keep(const void* p) {
    escaped = p;
}

TEST(AllocationCounter, CountsEveryFormOfNewWhileArmedOnly) {
    if (!kCountsAllocations) GTEST_SKIP() << "the sanitizer runtime owns operator new";
    auto before = std::make_unique<int>(1);  // not armed yet
    AllocationCount count;
    auto plain = std::make_unique<int>(2);
    auto array = std::make_unique<int[]>(3);
    auto wide = std::make_unique<Wide>();
    std::unique_ptr<int> nothrow(new (std::nothrow) int(4));
    std::vector<int> grown(10);
    Keep(plain.get());
    Keep(array.get());
    Keep(wide.get());
    Keep(nothrow.get());
    Keep(grown.data());
    count.Stop();
    auto after = std::make_unique<int>(5);
    EXPECT_EQ(count.Made(), 5);
}

}  // namespace
}  // namespace ashvale::engine::testing
