#pragma once
// Heap allocations counted while a scope is armed, for tests that show a warm path allocates
// nothing. It works through a replaced global operator new, which sanitizer builds cannot have
// (their runtimes own operator new): there `kCountsAllocations` is false and a test skips.
#include <cstddef>

#include "engine/core/sanitizers.h"

namespace ashvale::engine::testing {

inline constexpr bool kCountsAllocations = !ASHVALE_SANITIZED;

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
