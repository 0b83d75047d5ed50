// The undo history of the maze document: one step a user action, holding what the action changed.
#pragma once

#include "CellPos.h"
#include "ULabirint.h"

#include <QObject>
#include <QString>
#include <QUndoCommand>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class QUndoStack;

// What a maze file holds, and what "unsaved" is measured on: the size field's text the maze was
// made for, the maze ([row][col], 0 free, 1 wall), its points, the grenade field's text and the
// file the maze belongs to.
struct TMazeDocument {
    QString SizeText;
    TMatr Map;
    TCellPos Start;
    TCellPos Finish;
    QString GrenadesText;
    QString FileName;

    friend bool operator==(const TMazeDocument&, const TMazeDocument&) = default;
};

// How the form shows the document: put back with it, but no step of its own.
struct TFormLook {
    int InputType = -1;
    bool ComponentsShown = false;

    friend bool operator==(const TFormLook&, const TFormLook&) = default;
};

struct TMazeState {
    TMazeDocument Document;
    TFormLook Look;
};

// What the history needs of whoever holds the maze: the state as it is, and a state put back.
class TMazeStateHolder {
public:
    virtual TMazeState TakeState() const = 0;
    // Shows State exactly. The history calls it with Restoring() true, so that the handlers of
    // the controls it sets do not take it for a user's action.
    virtual void PutState(const TMazeState& State) = 0;

protected:
    ~TMazeStateHolder() = default;
};

template <class T> struct TChange {
    T Before;
    T After;
};

// One cell of the maze an action changed.
struct TCellChange {
    std::int32_t Row;
    std::int32_t Col;
    std::int32_t Before;
    std::int32_t After;
};

// The fields of the state an action changed, each only when it differs; both mazes whole when
// their dimensions differ (a size change, an opened file).
struct TFieldChanges {
    std::optional<TChange<TMatr>> WholeMap;
    std::optional<TChange<TCellPos>> Start;
    std::optional<TChange<TCellPos>> Finish;
    std::optional<TChange<QString>> SizeText;
    std::optional<TChange<QString>> GrenadesText;
    std::optional<TChange<QString>> FileName;
    std::optional<TChange<TFormLook>> Look;

    [[nodiscard]] bool ChangesDocument() const;
    [[nodiscard]] bool IsEmpty() const { return !ChangesDocument() && !Look; }
};

// What one action changed, and nothing else: the cells that differ while the maze keeps its
// dimensions, and the fields that differ (none for most edits of a cell).
struct TStateChange {
    std::vector<TCellChange> Cells;
    std::unique_ptr<TFieldChanges> Fields;

    [[nodiscard]] bool ChangesDocument() const {
        return !Cells.empty() || (Fields && Fields->ChangesDocument());
    }
};

[[nodiscard]] TStateChange Difference(const TMazeState& Before, const TMazeState& After);

enum class TDirection { Backward, Forward };
// Backward turns the state the change left into the one it found; Forward the other way.
void Apply(TMazeState& State, const TStateChange& Change, TDirection Direction);

// Steps of one kind that follow one another in one round of typing become one: the keystrokes
// of one number typed.
enum class TStepMerge : int { Never = 0, SizeTyping = 1, LimitTyping = 2 };
// Whether an action that left the document as it found it is still a step (an opened file is).
enum class TRecording { WhenChanged, Always };

// The stack of steps, whether a state is being put back, and which documents are what their
// files hold.
class TMazeHistory : public QObject {
    Q_OBJECT

public:
    explicit TMazeHistory(TMazeStateHolder& Holder, QObject* Parent = nullptr);
    ~TMazeHistory() override;

    QUndoStack* Stack() const { return FStack; }
    // True while a state is put back: the holder's handlers then must record nothing.
    bool Restoring() const { return FRestoring; }
    // Puts State back through the holder, outside any step.
    void Restore(const TMazeState& State);
    // The number being typed into a field is finished (the field lost the focus, a search
    // started): the next keystroke there is a step of its own.
    void EndTyping() { ++FTypingRound; }
    // The document as it is now is what its file holds (just opened or saved; for an untitled
    // maze, a start with nothing to lose). Any later state equal to it counts as unsaved no more.
    void MarkClean();

signals:
    // A user action on the maze has ended, whether it changed anything or not.
    void ActionDone();

private:
    friend class TUserAction;
    friend class TStepCommand;
    void CheckClean();

    TMazeStateHolder& FHolder;
    QUndoStack* FStack;
    int FActionDepth = 0;    // user actions under way, nested ones included
    int FTypingRound = 0;    // typed steps of one round merge
    bool FRestoring = false; // a state is being put back
    // Each file's document as last read or written; "" for the untitled start.
    std::map<QString, TMazeDocument> FSaved;
};

// One user action: the state before it and, when the outermost action ends, the step it made.
// Nested actions (a handler raising itself, the grid's select-cell inside a size change) belong
// to the outer one; while a state is put back nothing is recorded.
class TUserAction {
public:
    // Text names the action for «Отменить …» and «Повторить …»: marked with
    // QT_TRANSLATE_NOOP("TMazeHistory", …) and said in the window's language.
    TUserAction(TMazeHistory& History, const char* Text, TStepMerge Merge = TStepMerge::Never,
                TRecording Recording = TRecording::WhenChanged);
    ~TUserAction();
    TUserAction(const TUserAction&) = delete;
    TUserAction& operator=(const TUserAction&) = delete;

private:
    TMazeHistory& FHistory;
    const char* FText;
    TStepMerge FMerge;
    TRecording FRecording;
    bool FActive;
    bool FOuter = false;
    TMazeState FBefore;
};

// One step. The action has already happened when the step is pushed, so its first redo does
// nothing.
class TStepCommand final : public QUndoCommand {
public:
    // Steps of a typing kind made in the same typing round share an id, and so merge.
    TStepCommand(TMazeHistory& History, TStateChange Change, const QString& Text, int Id);
    void undo() override;
    void redo() override;
    int id() const override { return FId; }
    bool mergeWith(const QUndoCommand* Other) override;
    const TStateChange& Change() const { return FChange; }

private:
    void Put(TDirection Direction);

    TMazeHistory& FHistory;
    TStateChange FChange;
    int FId;
    bool FDone = true;
};
