// First-in, first-out queue of cell positions on which the wave search runs.
#pragma once

#include "CellPos.h"

// Holds TCellPos values and gives them back in the order they were pushed.
// Empty exactly when there is no front node; Pop on an empty queue leaves its target as it was.
// Push, Pop and IsEmpty cost O(1), one heap node per position; Clear costs O(n).
class Tqueue {
public:
    Tqueue() = default; // Create: front and back none
    ~Tqueue();
    Tqueue(const Tqueue&) = delete;
    Tqueue& operator=(const Tqueue&) = delete;

    void Push(TCellPos Pos);
    void Pop(TCellPos& Pos);
    [[nodiscard]] bool IsEmpty() const { return FFront == nullptr; }
    void Clear();

private:
    struct TNode {
        TCellPos Pos;
        TNode* Next = nullptr;
    };
    TNode* FFront = nullptr; // next to be taken out, or none
    TNode* FBack = nullptr;  // most recently pushed; meaningful only while not empty
};
