// The linked chain behind Tqueue and the blocks its nodes live in.
#include "Uqueue.h"

#include <cstdlib>

constinit thread_local Tqueue::TNodePool Tqueue::FPool;

namespace {
// 16 KB a block: a small search takes one, a large one grows without a system call per node.
constexpr std::size_t SlotsPerBlock = 1023;
} // namespace

struct Tqueue::TNodePool::TBlock {
    TBlock* Older;
    TSlot Slots[SlotsPerBlock];
};

void* Tqueue::TNodePool::TakeFromNewBlock() {
    auto* Block = static_cast<TBlock*>(std::malloc(sizeof(TBlock)));
    if (Block == nullptr) {
        --Live;
        throw std::bad_alloc();
    }
    Block->Older = Blocks;
    Blocks = Block;
    Bytes += sizeof(TBlock);
    Unused = Block->Slots + 1;
    UnusedEnd = Block->Slots + SlotsPerBlock;
    PROKH_QUEUE_POISON(Unused, sizeof(TSlot) * (SlotsPerBlock - 1));
    return Block->Slots;
}

void Tqueue::TNodePool::ReleaseBlocks() noexcept {
    while (Blocks != nullptr) {
        TBlock* Block = Blocks;
        Blocks = Block->Older;
        PROKH_QUEUE_UNPOISON(Block->Slots, sizeof(Block->Slots));
        std::free(Block);
    }
    FreeSlots = nullptr;
    Unused = nullptr;
    UnusedEnd = nullptr;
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
