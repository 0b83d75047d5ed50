// The linked chain behind Tqueue and the blocks its nodes live in.
#include "Uqueue.h"

#include "BlockMemory.h"

#include <algorithm>
#include <new>

constinit thread_local Tqueue::TNodePool Tqueue::FPool;

namespace {
// A small search takes one block of 16 KB; a large one doubles each new block up to 4 MB, so it
// grows by a few large pages instead of a fault and a call every thousand nodes.
constexpr std::size_t FirstBlockBytes = std::size_t{16} << 10;
constexpr std::size_t LastDoubling = 8;
} // namespace

struct Tqueue::TNodePool::TBlock {
    TBlock* Older;
    std::size_t Bytes;
    // The slots follow the header, as many as Bytes holds.
    TSlot* Slots() { return reinterpret_cast<TSlot*>(this + 1); }
    std::size_t SlotCount() const { return (Bytes - sizeof(TBlock)) / sizeof(TSlot); }
};

void* Tqueue::TNodePool::TakeFromNewBlock() {
    const std::size_t Size = FirstBlockBytes << std::min(BlockCount, LastDoubling);
    void* Memory = nullptr;
    try {
        Memory = BlockMemory::Allocate(Size);
    } catch (...) {
        --Live;
        throw;
    }
    static_assert(sizeof(TBlock) % alignof(TSlot) == 0);
    auto* Block = new (Memory) TBlock{Blocks, Size};
    Blocks = Block;
    ++BlockCount;
    Bytes += Size;
    TSlot* First = Block->Slots();
    Unused = First + 1;
    UnusedEnd = First + Block->SlotCount();
    PROKH_QUEUE_POISON(Unused, sizeof(TSlot) * (Block->SlotCount() - 1));
    return First;
}

void Tqueue::TNodePool::ReleaseBlocks() noexcept {
    while (Blocks != nullptr) {
        TBlock* Block = Blocks;
        Blocks = Block->Older;
        PROKH_QUEUE_UNPOISON(Block->Slots(), sizeof(TSlot) * Block->SlotCount());
        BlockMemory::Free(Block, Block->Bytes);
    }
    FreeSlots = nullptr;
    Unused = nullptr;
    UnusedEnd = nullptr;
    BlockCount = 0;
    Bytes = 0;
}

std::size_t Tqueue::NodeBytes() {
    return FPool.Bytes;
}

void Tqueue::Clear() {
    while (!IsEmpty()) {
        TNode* Old = FFront;
        FFront = Old->Next;
        delete Old;
    }
}
