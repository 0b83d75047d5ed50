// Undo and redo of the window's user actions by whole snapshots of a maze of at most 50 x 50.
#include "MazeHistory.h"

#include "UGeneral.h"

TSnapshotCommand::TSnapshotCommand(TForm1& Form, TMazeSnapshot Before, TMazeSnapshot After,
                                   const QString& Text, int Kind)
    : QUndoCommand(Text), FForm(Form), FBefore(std::move(Before)), FAfter(std::move(After)),
      FKind(Kind) {}

bool TSnapshotCommand::mergeWith(const QUndoCommand* Other) {
    const auto* Next = static_cast<const TSnapshotCommand*>(Other);
    FAfter = Next->FAfter;
    return true;
}

void TSnapshotCommand::undo() {
    FForm.ApplySnapshot(FBefore);
}

void TSnapshotCommand::redo() {
    if (FDone) {
        FDone = false;
        return;
    }
    FForm.ApplySnapshot(FAfter);
}
