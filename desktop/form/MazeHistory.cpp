// Undo and redo of the user's actions on the maze, each step holding only what it changed.
#include "MazeHistory.h"

#include <QCoreApplication>
#include <QUndoStack>

#include <utility>

namespace {

// Records the user's actions on the maze as undo steps. An action object takes the holder's state
// when made and again when destroyed, and the difference between the two is pushed as a command.
// The command undoes or redoes by applying that difference to the current state and handing the
// result back to the holder. While a state is being put back, actions started by the holder's
// handlers are inactive, so they add no steps. Saved documents are remembered by file name, so
// that returning to one marks the stack clean.
template <class T> void Note(std::optional<TChange<T>>& Into, const T& Before, const T& After) {
    if (!(Before == After)) {
        Into = TChange<T>{Before, After};
    }
}

// An absent change means the field did not differ, so it is left alone.
template <class T>
void Put(T& Field, const std::optional<TChange<T>>& Change, TDirection Direction) {
    if (Change) {
        Field = Direction == TDirection::Forward ? Change->After : Change->Before;
    }
}

// Rows are compared one by one, since each has a length of its own. Difference relies on this to
// index both maps by the bounds of the first.
bool SameDimensions(const TMatr& A, const TMatr& B) {
    if (A.size() != B.size()) {
        return false;
    }
    for (std::size_t R = 0; R < A.size(); ++R) {
        if (A[R].size() != B[R].size()) {
            return false;
        }
    }
    return true;
}

} // namespace

// Look is left out: showing or hiding controls does not alter the document.
bool TFieldChanges::ChangesDocument() const {
    return WholeMap || Start || Finish || SizeText || GrenadesText || FileName;
}

// Maps of one size are compared cell by cell: a single wall put at row 2, column 3 is kept as {2,
// 3, old, new}. A map of another size has no matching cells, so both maps are kept whole.
TStateChange Difference(const TMazeState& Before, const TMazeState& After) {
    TStateChange Change;
    TFieldChanges Fields;
    const TMazeDocument& A = Before.Document;
    const TMazeDocument& B = After.Document;
    if (SameDimensions(A.Map, B.Map)) {
        for (std::size_t R = 0; R < A.Map.size(); ++R) {
            for (std::size_t C = 0; C < A.Map[R].size(); ++C) {
                if (A.Map[R][C] != B.Map[R][C]) {
                    Change.Cells.push_back({static_cast<std::int32_t>(R),
                                            static_cast<std::int32_t>(C), A.Map[R][C],
                                            B.Map[R][C]});
                }
            }
        }
        Change.Cells.shrink_to_fit();
    } else {
        Fields.WholeMap = TChange<TMatr>{A.Map, B.Map};
    }
    Note(Fields.Start, A.Start, B.Start);
    Note(Fields.Finish, A.Finish, B.Finish);
    Note(Fields.SizeText, A.SizeText, B.SizeText);
    Note(Fields.GrenadesText, A.GrenadesText, B.GrenadesText);
    Note(Fields.FileName, A.FileName, B.FileName);
    Note(Fields.Look, Before.Look, After.Look);
    // A step that changed just cells allocates no field record.
    if (!Fields.IsEmpty()) {
        Change.Fields = std::make_unique<TFieldChanges>(std::move(Fields));
    }
    return Change;
}

// State must be the one the change was taken from or led to: the cells are written by index, with
// no check against the map's size.
void Apply(TMazeState& State, const TStateChange& Change, TDirection Direction) {
    TMazeDocument& D = State.Document;
    if (Change.Fields) {
        const TFieldChanges& F = *Change.Fields;
        Put(D.Map, F.WholeMap, Direction);
        Put(D.Start, F.Start, Direction);
        Put(D.Finish, F.Finish, Direction);
        Put(D.SizeText, F.SizeText, Direction);
        Put(D.GrenadesText, F.GrenadesText, Direction);
        Put(D.FileName, F.FileName, Direction);
        Put(State.Look, F.Look, Direction);
    }
    for (const TCellChange& Cell : Change.Cells) {
        D.Map[At(Cell.Row)][At(Cell.Col)] =
            Direction == TDirection::Forward ? Cell.After : Cell.Before;
    }
}

TMazeHistory::TMazeHistory(TMazeStateHolder& Holder, QObject* Parent)
    : QObject(Parent), FHolder(Holder), FStack(new QUndoStack(this)) {
    connect(FStack, &QUndoStack::indexChanged, this, &TMazeHistory::CheckClean);
}

TMazeHistory::~TMazeHistory() {
    // The stack empties itself as it goes, after the holder (our owner, as a rule) is gone.
    FStack->disconnect(this);
}

void TMazeHistory::Restore(const TMazeState& State) {
    // The earlier value is put back rather than false, so a nested restore does not end the outer
    // one's protection.
    const bool Was = FRestoring;
    FRestoring = true;
    FHolder.PutState(State);
    FRestoring = Was;
}

void TMazeHistory::MarkClean() {
    TMazeDocument Now = FHolder.TakeState().Document;
    // Copied out first, because Now is itself moved into the map in the same call.
    QString Name = Now.FileName;
    FSaved.insert_or_assign(std::move(Name), std::move(Now));
    FStack->setClean();
}

void TMazeHistory::CheckClean() {
    // Any state that is what its file holds is clean, not just the one the stack last marked:
    // undoing an open returns to the file opened before, unchanged.
    if (FStack->isClean() || FSaved.empty()) {
        return;
    }
    const TMazeDocument Now = FHolder.TakeState().Document;
    const auto It = FSaved.find(Now.FileName);
    // Whole documents are compared, the typed texts included, but not the look.
    if (It != FSaved.end() && It->second == Now) {
        FStack->setClean();
    }
}

TUserAction::TUserAction(TMazeHistory& History, const char* Text, TStepMerge Merge,
                         TRecording Recording)
    : FHistory(History), FText(Text), FMerge(Merge), FRecording(Recording),
      FActive(!History.FRestoring) {
    // The depth is read before it grows: the outermost action sees 0 and takes the state, one
    // nested in it sees 1 and just counts.
    if (FActive && FHistory.FActionDepth++ == 0) {
        FOuter = true;
        FBefore = FHistory.FHolder.TakeState();
    }
}

TUserAction::~TUserAction() {
    // The comma lowers the depth for nested and outermost actions alike, before the nested ones
    // leave. An inactive action never raised it and so must not lower it.
    if (!FActive || (--FHistory.FActionDepth, !FOuter)) {
        return;
    }
    // Taken before ActionDone is emitted, so what its handlers change is not part of this step.
    const TMazeState After = FHistory.FHolder.TakeState();
    emit FHistory.ActionDone();
    if (FRecording == TRecording::Always || !(FBefore.Document == After.Document)) {
        // The stack merges only neighbouring steps with equal ids, and never those with -1. Round
        // 3 with merge kind 1 gives 13, round 4 gives 17, so typing in a new round starts a new
        // step.
        const int Id =
            FMerge == TStepMerge::Never ? -1 : FHistory.FTypingRound * 4 + static_cast<int>(FMerge);
        FHistory.FStack->push(new TStepCommand(FHistory, Difference(FBefore, After),
                                               QCoreApplication::translate("TMazeHistory", FText),
                                               Id));
    }
}

TStepCommand::TStepCommand(TMazeHistory& History, TStateChange Change, const QString& Text, int Id)
    : QUndoCommand(Text), FHistory(History), FChange(std::move(Change)), FId(Id) {}

bool TStepCommand::mergeWith(const QUndoCommand* Other) {
    // The later step has just happened: the holder shows the state after both.
    const auto& Next = static_cast<const TStepCommand&>(*Other);
    const TMazeState Last = FHistory.FHolder.TakeState();
    TMazeState First = Last;
    // Undone in reverse order, the later step first. With a size typed from 5 to 1 and then to 12,
    // Last holds 12, this line gives 1, the next gives 5, and the merged change runs from 5 to 12.
    Apply(First, Next.FChange, TDirection::Backward);
    Apply(First, FChange, TDirection::Backward);
    FChange = Difference(First, Last);
    // Typed back to where it started: no step at all.
    setObsolete(!FChange.ChangesDocument());
    return true;
}

// Starts from the current state, so whatever the step did not change stays as it is.
void TStepCommand::Put(TDirection Direction) {
    TMazeState State = FHistory.FHolder.TakeState();
    Apply(State, FChange, Direction);
    FHistory.Restore(State);
}

void TStepCommand::undo() {
    Put(TDirection::Backward);
}

void TStepCommand::redo() {
    // push() calls redo() at once, though the user's action has already changed the maze; the flag
    // lets that one call pass without effect.
    if (FDone) {
        FDone = false;
        return;
    }
    Put(TDirection::Forward);
}
