#pragma once
// Memory for small objects the loop makes and drops over and over (routine frames and their
// states): a freed block goes to a free list of its size class and is handed out again, so
// once the game is warm starting a routine takes nothing from the heap. Blocks are never given
// back (the lists hold at most what was in use at the busiest moment). Main loop only, like
// everything that touches game state.
//
// Sanitizer builds hand every block straight to the heap, so a use after free stays visible.
#include <cstddef>
#include <new>

namespace ashvale::engine::detail {

void* RecycledAllocate(std::size_t size);
void RecycledFree(void* p, std::size_t size) noexcept;
// Blocks waiting in the free lists (for tests).
std::size_t RecycledFreeBlocks();

// An allocator over the recycled blocks, for std::allocate_shared.
template <typename T>
struct RecyclingAllocator {
    using value_type = T;
    RecyclingAllocator() = default;
    template <typename U>
    RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}  // NOLINT: rebinding
    T* allocate(std::size_t n) { return static_cast<T*>(RecycledAllocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { RecycledFree(p, n * sizeof(T)); }
    template <typename U>
    bool operator==(const RecyclingAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace ashvale::engine::detail
