#pragma once
// Heap allocations counted while a scope is armed, for tests that show a warm path allocates
// nothing. It works through a replaced global operator new, which sanitizer builds cannot have
// (their runtimes own operator new): there `kCountsAllocations` is false and a test skips.
#include <cstddef>

namespace ashvale::engine::testing {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kCountsAllocations = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || \
    __has_feature(thread_sanitizer)
inline constexpr bool kCountsAllocations = false;
#else
inline constexpr bool kCountsAllocations = true;
#endif
#else
inline constexpr bool kCountsAllocations = true;
#endif

// Counts every allocation of the process, on any thread, from construction until destruction
// or Stop(). Scopes do not nest.
class AllocationCount {
  public:
    AllocationCount();
    ~AllocationCount();
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

    void Stop();
    long Made() const;
};

}  // namespace ashvale::engine::testing
