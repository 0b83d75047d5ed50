// The chunks behind Tqueue and the blocks they are carved from.
#include "Uqueue.h"

#include "BlockMemory.h"

#include <algorithm>
#include <new>

constinit thread_local Tqueue::TChunkPool Tqueue::FPool;

namespace {
// A small search takes one block of 16 KB; a large one doubles each new block up to 4 MB, so it
// grows by a few large pages instead of a fault and a call every few chunks.
constexpr std::size_t FirstBlockBytes = std::size_t{16} << 10;
constexpr std::size_t LastDoubling = 8;
} // namespace

struct Tqueue::TChunkPool::TBlock {
    TBlock* Older;
    std::size_t Bytes;
};

Tqueue::TChunk* Tqueue::TChunkPool::TakeFromNewBlock() {
    const std::size_t Size = FirstBlockBytes << std::min(BlockCount, LastDoubling);
    void* Memory = nullptr;
    try {
        Memory = BlockMemory::Allocate(Size);
    } catch (...) {
        --Live;
        throw;
    }
    auto* Block = new (Memory) TBlock{Blocks, Size};
    Blocks = Block;
    ++BlockCount;
    Bytes += Size;
    // The chunks start on the first boundary after the header; the tail too short for one stays
    // unused.
    const auto Start = reinterpret_cast<std::uintptr_t>(Block + 1);
    const std::uintptr_t Aligned = (Start + ChunkBytes - 1) / ChunkBytes * ChunkBytes;
    auto* First = reinterpret_cast<TChunk*>(Aligned);
    const std::size_t Count =
        (reinterpret_cast<std::uintptr_t>(Memory) + Size - Aligned) / ChunkBytes;
    Unused = First + 1;
    UnusedEnd = First + Count;
    PROKH_QUEUE_POISON(Unused, sizeof(TChunk) * (Count - 1));
    return First;
}

void Tqueue::TChunkPool::ReleaseBlocks() noexcept {
    while (Blocks != nullptr) {
        TBlock* Block = Blocks;
        Blocks = Block->Older;
        const std::size_t Size = Block->Bytes;
        PROKH_QUEUE_UNPOISON(Block, Size);
        BlockMemory::Free(Block, Size);
    }
    FreeChunks = nullptr;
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
        TChunk* const Chunk = ChunkOf(FFront);
        FFront = Chunk == ChunkOf(FBack) ? nullptr : Chunk->Next->First();
        FPool.Give(Chunk);
    }
}
