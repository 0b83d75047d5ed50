// Memory for the search's large blocks: its matrices and its queues' nodes.
#pragma once

#include <cstddef>

// Blocks of some megabytes come in large pages where the system has them: the wave reads its
// matrices all over, and with small pages nearly every miss would miss the page table's cache
// too, besides a fault for each 4 KB the first time. Smaller blocks come from the heap.
namespace BlockMemory {
// Never nullptr: throws std::bad_alloc.
[[nodiscard]] void* Allocate(std::size_t Bytes);
// Block from Allocate with the same Bytes.
void Free(void* Block, std::size_t Bytes) noexcept;
} // namespace BlockMemory

// For a vector whose buffer may grow to megabytes.
template <class T> struct TBlockAllocator {
    using value_type = T;
    TBlockAllocator() = default;
    template <class U>
    TBlockAllocator(const TBlockAllocator<U>&) noexcept {} // NOLINT: as std::allocator
    [[nodiscard]] T* allocate(std::size_t Count) {
        return static_cast<T*>(BlockMemory::Allocate(Count * sizeof(T)));
    }
    void deallocate(T* Block, std::size_t Count) noexcept {
        BlockMemory::Free(Block, Count * sizeof(T));
    }
    friend bool operator==(const TBlockAllocator&, const TBlockAllocator&) = default;
};
