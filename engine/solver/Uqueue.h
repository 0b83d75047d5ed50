// First-in, first-out queue of cell positions on which the wave search runs.
#pragma once

#include "CellPos.h"

#include <cstddef>
#include <cstdint>
#include <new>

// gcc tells of AddressSanitizer by a macro, clang only through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define PROKH_QUEUE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PROKH_QUEUE_ASAN 1
#endif
#endif
#if defined(PROKH_QUEUE_ASAN)
#include <sanitizer/asan_interface.h>
// A released slot is poisoned, so a position read after its pop still shows under the sanitizer.
#define PROKH_QUEUE_POISON(Memory, Size) ASAN_POISON_MEMORY_REGION(Memory, Size)
#define PROKH_QUEUE_UNPOISON(Memory, Size) ASAN_UNPOISON_MEMORY_REGION(Memory, Size)
#else
#define PROKH_QUEUE_POISON(Memory, Size) ((void)(Memory), (void)(Size))
#define PROKH_QUEUE_UNPOISON(Memory, Size) ((void)(Memory), (void)(Size))
#endif

// Holds TCellPos values and gives them back in the order they were pushed.
// Empty exactly when there is no front position; Pop on an empty queue leaves its target as it was.
// Push, Pop and IsEmpty cost O(1), 8 bytes a position; Clear costs O(n / 511).
class Tqueue {
public:
    Tqueue() = default; // Create: front and back none
    ~Tqueue() { Clear(); }
    Tqueue(const Tqueue&) = delete;
    Tqueue& operator=(const Tqueue&) = delete;

    void Push(TCellPos Pos) {
        if (IsEmpty()) {
            FFront = FBack = StartChunk(nullptr);
        } else if (AtChunkEnd(FBack + 1)) {
            FBack = StartChunk(ChunkOf(FBack));
        } else {
            ++FBack;
        }
        PROKH_QUEUE_UNPOISON(FBack, sizeof(TCellPos));
        new (FBack) TCellPos(Pos);
    }
    void Pop(TCellPos& Pos) {
        if (IsEmpty()) {
            return;
        }
        TCellPos* const Old = FFront;
        Pos = *Old;
        PROKH_QUEUE_POISON(Old, sizeof(TCellPos));
        if (Old == FBack) {
            FFront = nullptr;
            FPool.Give(ChunkOf(Old));
        } else if (AtChunkEnd(Old + 1)) {
            TChunk* const Drained = ChunkOf(Old);
            FFront = Drained->Next->First();
            FPool.Give(Drained);
        } else {
            ++FFront;
        }
    }
    [[nodiscard]] bool IsEmpty() const { return FFront == nullptr; }
    void Clear();

    // Bytes this thread's queues hold for their positions now, free chunks waiting for reuse
    // included; 0 whenever no queue of this thread holds a position.
    [[nodiscard]] static std::size_t NodeBytes();

private:
    // Positions lie in chunks chained front to back, each aligned to its size: a slot's address
    // tells its chunk and whether it is the chunk's last, so the queue needs no more fields.
    static constexpr std::size_t ChunkBytes = 4096;
    struct alignas(ChunkBytes) TChunk {
        TChunk* Next; // towards the back; the next free chunk while in the pool
        alignas(TCellPos) std::byte Slots[ChunkBytes - sizeof(TChunk*)];

        TCellPos* First() { return reinterpret_cast<TCellPos*>(Slots); }
    };
    static_assert(sizeof(TChunk) == ChunkBytes && sizeof(TCellPos) == 8);

    static TChunk* ChunkOf(TCellPos* Slot) {
        return reinterpret_cast<TChunk*>(reinterpret_cast<std::uintptr_t>(Slot) &
                                         ~(std::uintptr_t{ChunkBytes} - 1));
    }
    // Slot is one past a slot; it is past a chunk's last exactly on the next chunk's boundary.
    static bool AtChunkEnd(const TCellPos* Slot) {
        return (reinterpret_cast<std::uintptr_t>(Slot) & (ChunkBytes - 1)) == 0;
    }
    // A fresh chunk, linked after Last when there is one; gives its first slot.
    static TCellPos* StartChunk(TChunk* Last) {
        TChunk* const Chunk = FPool.Take();
        Chunk->Next = nullptr;
        if (Last != nullptr) {
            Last->Next = Chunk;
        }
        return Chunk->First();
    }

    // Chunks carved from whole blocks, shared by every queue of one thread. Every block goes
    // back to the system as soon as the last chunk in use on the thread is released.
    struct TChunkPool {
        struct TBlock;
        TChunk* FreeChunks = nullptr; // released chunks, the most recent first
        TChunk* Unused = nullptr;     // [Unused, UnusedEnd): never handed out from the newest block
        TChunk* UnusedEnd = nullptr;
        TBlock* Blocks = nullptr; // the newest first
        std::size_t BlockCount = 0;
        std::size_t Live = 0; // chunks handed out and not yet released
        std::size_t Bytes = 0;

        TChunk* Take();
        void Give(TChunk* Chunk) noexcept;
        TChunk* TakeFromNewBlock();
        void ReleaseBlocks() noexcept;
    };
    static constinit thread_local TChunkPool FPool;

    TCellPos* FFront = nullptr; // next to be taken out, or none
    TCellPos* FBack = nullptr;  // most recently pushed; meaningful only while not empty
};

inline Tqueue::TChunk* Tqueue::TChunkPool::Take() {
    ++Live;
    if (FreeChunks != nullptr) {
        TChunk* Chunk = FreeChunks;
        PROKH_QUEUE_UNPOISON(&Chunk->Next, sizeof(Chunk->Next));
        FreeChunks = Chunk->Next;
        return Chunk;
    }
    if (Unused != UnusedEnd) {
        PROKH_QUEUE_UNPOISON(&Unused->Next, sizeof(Unused->Next));
        return Unused++;
    }
    return TakeFromNewBlock();
}

inline void Tqueue::TChunkPool::Give(TChunk* Chunk) noexcept {
    Chunk->Next = FreeChunks;
    PROKH_QUEUE_POISON(Chunk, sizeof(TChunk));
    FreeChunks = Chunk;
    if (--Live == 0) {
        ReleaseBlocks();
    }
}
