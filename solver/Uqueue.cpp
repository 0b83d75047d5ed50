// The linked chain behind Tqueue: one node per pushed position, released when it leaves.
#include "Uqueue.h"

Tqueue::~Tqueue() {
    Clear();
}

void Tqueue::Push(TCellPos Pos) {
    auto* Node = new TNode{Pos, nullptr};
    if (IsEmpty()) {
        FFront = Node;
    } else {
        FBack->Next = Node;
    }
    FBack = Node;
}

void Tqueue::Pop(TCellPos& Pos) {
    if (IsEmpty()) {
        return;
    }
    TNode* Old = FFront;
    Pos = Old->Pos;
    FFront = Old->Next;
    delete Old;
}

void Tqueue::Clear() {
    while (!IsEmpty()) {
        TNode* Old = FFront;
        FFront = Old->Next;
        delete Old;
    }
}
