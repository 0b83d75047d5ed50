// First-in, first-out queue of cell positions on which the wave search runs.
#pragma once

#include "CellPos.h"

#include <cstddef>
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
// A released slot is poisoned, so a node used after its pop still shows under the sanitizer.
#define PROKH_QUEUE_POISON(Memory, Size) ASAN_POISON_MEMORY_REGION(Memory, Size)
#define PROKH_QUEUE_UNPOISON(Memory, Size) ASAN_UNPOISON_MEMORY_REGION(Memory, Size)
#else
#define PROKH_QUEUE_POISON(Memory, Size) ((void)(Memory), (void)(Size))
#define PROKH_QUEUE_UNPOISON(Memory, Size) ((void)(Memory), (void)(Size))
#endif

// Holds TCellPos values and gives them back in the order they were pushed.
// Empty exactly when there is no front node; Pop on an empty queue leaves its target as it was.
// Push, Pop and IsEmpty cost O(1), one node per position; Clear costs O(n).
class Tqueue {
public:
    Tqueue() = default; // Create: front and back none
    ~Tqueue() { Clear(); }
    Tqueue(const Tqueue&) = delete;
    Tqueue& operator=(const Tqueue&) = delete;

    void Push(TCellPos Pos) {
        auto* Node = new TNode{Pos, nullptr};
        if (IsEmpty()) {
            FFront = Node;
        } else {
            FBack->Next = Node;
        }
        FBack = Node;
    }
    void Pop(TCellPos& Pos) {
        if (IsEmpty()) {
            return;
        }
        TNode* Old = FFront;
        Pos = Old->Pos;
        FFront = Old->Next;
        delete Old;
    }
    [[nodiscard]] bool IsEmpty() const { return FFront == nullptr; }
    void Clear();

    // Bytes this thread's queues hold for their nodes now, free slots waiting for reuse
    // included; 0 whenever no queue of this thread holds a node.
    [[nodiscard]] static std::size_t NodeBytes();

private:
    // A node is still made at each push and released at each pop; only its memory comes from
    // the slots of this thread's queues, so a search reuses what its pops gave back.
    struct TNode {
        TCellPos Pos;
        TNode* Next = nullptr;

        static void* operator new(std::size_t Size);
        static void operator delete(void* Memory) noexcept;
    };

    // Slots of whole blocks, shared by every queue of one thread. Every block goes back to the
    // system as soon as the last live node of the thread is released.
    struct TNodePool {
        union TSlot {
            TSlot* NextFree;
            alignas(TNode) std::byte Node[sizeof(TNode)];
        };
        struct TBlock;
        TSlot* FreeSlots = nullptr; // released slots, the most recent first
        TSlot* Unused = nullptr;    // [Unused, UnusedEnd): never handed out from the newest block
        TSlot* UnusedEnd = nullptr;
        TBlock* Blocks = nullptr; // the newest first
        std::size_t BlockCount = 0;
        std::size_t Live = 0; // nodes handed out and not yet released
        std::size_t Bytes = 0;

        void* Take();
        void Give(void* Memory) noexcept;
        void* TakeFromNewBlock();
        void ReleaseBlocks() noexcept;
    };
    static constinit thread_local TNodePool FPool;

    TNode* FFront = nullptr; // next to be taken out, or none
    TNode* FBack = nullptr;  // most recently pushed; meaningful only while not empty
};

inline void* Tqueue::TNode::operator new(std::size_t Size) {
    (void)Size; // always sizeof(TNode): nothing derives from a node
    return FPool.Take();
}

inline void Tqueue::TNode::operator delete(void* Memory) noexcept {
    if (Memory != nullptr) {
        FPool.Give(Memory);
    }
}

inline void* Tqueue::TNodePool::Take() {
    ++Live;
    if (FreeSlots != nullptr) {
        TSlot* Slot = FreeSlots;
        PROKH_QUEUE_UNPOISON(Slot, sizeof(TSlot));
        FreeSlots = Slot->NextFree;
        return Slot;
    }
    if (Unused != UnusedEnd) {
        PROKH_QUEUE_UNPOISON(Unused, sizeof(TSlot));
        return Unused++;
    }
    return TakeFromNewBlock();
}

inline void Tqueue::TNodePool::Give(void* Memory) noexcept {
    auto* Slot = static_cast<TSlot*>(Memory);
    Slot->NextFree = FreeSlots;
    PROKH_QUEUE_POISON(Slot, sizeof(TSlot));
    FreeSlots = Slot;
    if (--Live == 0) {
        ReleaseBlocks();
    }
}
