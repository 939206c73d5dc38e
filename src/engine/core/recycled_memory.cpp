/*
 * Rounds each request up to a 64-byte size class and keeps one singly linked list of freed blocks
 * per class, which the next request of that class pops. The link is written into the freed block
 * itself, so the lists need no memory of their own. Free must be given the size that was
 * allocated, because both sides work out the class from it.
 */
#include "engine/core/recycled_memory.h"

#include <array>

#include "engine/core/sanitizers.h"

namespace ashvale::engine::detail {
namespace {

constexpr bool kRecycles = !ASHVALE_SANITIZED;

constexpr std::size_t kGranule = 64;    // size classes are multiples of this
constexpr std::size_t kLargest = 8192;  // bigger blocks go straight to the heap
constexpr std::size_t kClasses = kLargest / kGranule;

struct FreeBlock {
    FreeBlock* next;
};

struct FreeLists {
    std::array<FreeBlock*, kClasses> heads{};
    std::size_t blocks = 0;
};
FreeLists& Lists() {
    static auto* lists = new FreeLists;  // never destroyed: frames may be freed at exit
    return *lists;
}

std::size_t ClassOf(std::size_t size) {
    // 1 to 64 give class 0, 65 gives 1 and 8192 gives 127, the last index. Size 0 would wrap
    // round, so callers rule it out first.
    return (size + kGranule - 1) / kGranule - 1;
}

}  // namespace

void* RecycledAllocate(std::size_t size) {
    if (!kRecycles || size == 0 || size > kLargest) return ::operator new(size);
    std::size_t c = ClassOf(size);
    FreeLists& lists = Lists();
    if (FreeBlock* b = lists.heads[c]) {
        lists.heads[c] = b->next;
        --lists.blocks;
        return b;
    }
    // Allocates the whole class size, so the block fits any later request of its class.
    return ::operator new((c + 1) * kGranule);
}

void RecycledFree(void* p, std::size_t size) noexcept {
    if (!p) return;
    if (!kRecycles || size == 0 || size > kLargest) {
        ::operator delete(p);
        return;
    }
    std::size_t c = ClassOf(size);
    FreeLists& lists = Lists();
    auto* b = static_cast<FreeBlock*>(p);
    b->next = lists.heads[c];
    lists.heads[c] = b;
    ++lists.blocks;
}

std::size_t RecycledFreeBlocks() {
    return Lists().blocks;
}

}  // namespace ashvale::engine::detail
