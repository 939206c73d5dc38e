#include "engine/testing/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/sanitizers.h"

namespace ashvale::engine::testing {
namespace {
std::atomic<bool> gArmed{false};
std::atomic<long> gMade{0};
}  // namespace

AllocationCount::AllocationCount() {
    gMade = 0;
    gArmed = true;
}
AllocationCount::~AllocationCount() { Stop(); }
void AllocationCount::Stop() { gArmed = false; }
long AllocationCount::Made() const { return gMade.load(); }

}  // namespace ashvale::engine::testing

// This file is linked only into a test that uses AllocationCount, so only such binaries have
// the replacement. Every form allocates with malloc; the library's operator delete frees with
// free, which matches (aligned forms use aligned_alloc, which free also releases).
#if !ASHVALE_SANITIZED
namespace {
void* Counted(std::size_t size) {
    if (ashvale::engine::testing::gArmed.load(std::memory_order_relaxed))
        ashvale::engine::testing::gMade.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* CountedAligned(std::size_t size, std::align_val_t align) {
    const auto a = static_cast<std::size_t>(align);
    if (ashvale::engine::testing::gArmed.load(std::memory_order_relaxed))
        ashvale::engine::testing::gMade.fetch_add(1, std::memory_order_relaxed);
    // aligned_alloc wants a whole number of alignments, and at least one.
    const std::size_t rounded = size == 0 ? a : (size + a - 1) / a * a;
    return std::aligned_alloc(a, rounded);
}
}  // namespace

void* operator new(std::size_t size) {
    if (void* p = Counted(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = Counted(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Counted(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Counted(size); }
void* operator new(std::size_t size, std::align_val_t a) {
    if (void* p = CountedAligned(size, a)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t a) {
    if (void* p = CountedAligned(size, a)) return p;
    throw std::bad_alloc();
}
#endif
