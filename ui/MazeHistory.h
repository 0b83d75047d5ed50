// What one step of the undo history holds: the window's maze before and after a user action.
#pragma once

#include "ULabirint.h"

#include <QString>
#include <QUndoCommand>

#include <optional>

class TForm1;

// Everything an undo must put back: the size field's text, the maze, its two points, the input
// mode, whether the components show, the file the maze belongs to and, for an opened file, the
// grenade limit it brought.
struct TMazeSnapshot {
    QString SizeText;
    TMatr Map;
    TCellPos Start;
    TCellPos Finish;
    int InputType = -1;
    bool ComponentsShown = false;
    QString FileName;
    std::optional<QString> GrenadesText;

    // The parts that make two states different documents; the mode and the components' look
    // alone are no step of their own.
    [[nodiscard]] bool SameDocument(const TMazeSnapshot& Other) const {
        return SizeText == Other.SizeText && Map == Other.Map && Start == Other.Start &&
               Finish == Other.Finish && FileName == Other.FileName &&
               GrenadesText == Other.GrenadesText;
    }
};

// One user action. The action has already happened when the command is pushed, so its first
// redo does nothing.
class TSnapshotCommand final : public QUndoCommand {
public:
    // Commands with the same non-negative Kind that follow one another become one step (the
    // keystrokes of one size typed into the field).
    TSnapshotCommand(TForm1& Form, TMazeSnapshot Before, TMazeSnapshot After, const QString& Text,
                     int Kind = -1);
    void undo() override;
    void redo() override;
    int id() const override { return FKind; }
    bool mergeWith(const QUndoCommand* Other) override;

private:
    TForm1& FForm;
    TMazeSnapshot FBefore;
    TMazeSnapshot FAfter;
    int FKind;
    bool FDone = true;
};
