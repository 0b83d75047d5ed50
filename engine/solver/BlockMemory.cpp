// Where the search's large blocks get their memory.
#include "BlockMemory.h"

#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

#if defined(__linux__)
constexpr std::size_t HugePage = std::size_t{2} << 20;
// Below this a block keeps to the heap: a window's maze is a few kilobytes.
constexpr std::size_t LargeBlock = 2 * HugePage;

std::size_t Mapped(std::size_t Bytes) {
    return (Bytes + HugePage - 1) / HugePage * HugePage;
}
#endif

} // namespace

void* BlockMemory::Allocate(std::size_t Bytes) {
#if defined(__linux__)
    if (Bytes >= LargeBlock) {
        // Over-mapped by one page and trimmed, so the block starts on a 2 MB boundary.
        const std::size_t Size = Mapped(Bytes);
        void* Raw = mmap(nullptr, Size + HugePage, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (Raw == MAP_FAILED) {
            throw std::bad_alloc();
        }
        const auto Start = reinterpret_cast<std::uintptr_t>(Raw);
        const std::uintptr_t Aligned = (Start + HugePage - 1) / HugePage * HugePage;
        if (Aligned > Start) {
            munmap(Raw, Aligned - Start);
        }
        if (const std::size_t Tail = HugePage - (Aligned - Start); Tail > 0) {
            munmap(reinterpret_cast<void*>(Aligned + Size), Tail);
        }
        auto* Block = reinterpret_cast<void*>(Aligned);
        // Only a hint: without large pages the block works the same, a little slower.
        (void)madvise(Block, Size, MADV_HUGEPAGE);
        return Block;
    }
#endif
    return ::operator new(Bytes);
}

void BlockMemory::Free(void* Block, std::size_t Bytes) noexcept {
#if defined(__linux__)
    if (Bytes >= LargeBlock) {
        munmap(Block, Mapped(Bytes));
        return;
    }
#else
    (void)Bytes; // every block came from the heap
#endif
    ::operator delete(Block);
}
