// The form: its designed controls, the maze it holds and the handlers that edit and solve it.
#pragma once

#include "MazeFile.h"
#include "MazeHistory.h"
#include "MazeLimits.h"
#include "ULabirint.h"

#include <QWidget>

#include <random>

class QPushButton;
class QUndoStack;
class TApplicationEvents;
class TGridCanvas;
struct TKeptCell;
class TLabel;
class TRadioGroup;
class TSpinEdit;
class TStringGrid;

// The maze, N x N for N the size field's value within 1 to 50: [row][col], 0 free, 1 wall.
extern TMatr Map;
// Maze coordinates; (-1, -1) when not placed. Only Row is tested.
extern TCellPos StartPos;
extern TCellPos FinishPos;

// The items of rg_components.
enum TComponent : int { cmStart = 0, cmFinish = 1, cmWall = 2, cmEmpty = 3 };
// The items of rg_inputtype; itNone while no item is selected.
enum TInputType : int { itNone = -1, itByHand = 0, itAtRandom = 1 };

class TForm1 : public QWidget, public TMazeStateHolder {
    Q_OBJECT

public:
    explicit TForm1(QWidget* Parent = nullptr);
    ~TForm1() override;

    TLabel* lbl1;
    TLabel* lbl2;
    TLabel* lbl3;
    TLabel* lbl4;
    TRadioGroup* rg_inputtype;
    TRadioGroup* rg_components;
    TSpinEdit* se_size;
    TSpinEdit* se_countGrenade;
    QPushButton* btn_Task;
    QPushButton* btn_clear;
    QPushButton* btn_exit;
    TStringGrid* SG_Map;
    TApplicationEvents* aplctnvnts1;

    // What the keys do in the grid, for the help and the grid's tool tip.
    static QString GridKeys();

    // The form's own face, resolved once for the machine it runs on.
    static QString FaceFamily();

    void FormCreate();
    void init_map(TMatr& M);
    void clearinfo();
    void SG_MapDrawCell(int ACol, int ARow, const QRect& Rect, TGridCanvas& Canvas);
    void btn_exitClick();
    void se_sizeChange();
    void se_countGrenadeChange();
    void rg_inputtypeClick();
    void SG_MapSelectCell(int ACol, int ARow, bool& CanSelect);
    void CheckPoint(TCellPos& P, int ACol, int ARow);
    void ChangeCell(TCellPos& P, int ACol, int ARow, const QString& Letter);
    void btn_clearClick();
    void aplctnvnts1Idle(bool& Done);
    void btn_TaskClick();

    // The search «Задача» runs, without telling that it starts: what ends a playback shows the
    // same way and message so.
    void Solve();

    // Every change to the maze by the user is one step here; its clean state is "saved".
    QUndoStack* Undo() const;
    // The maze as it is now is what its file holds (just opened or saved), or, untitled, a start
    // with nothing to lose.
    void MarkClean();
    TMazeState TakeState() const override;
    // Shows the state exactly. The history calls it while it is restoring, so the handlers of
    // the fields it sets do not react (the size field would discard the maze).
    void PutState(const TMazeState& State) override;

    // The file the maze was last opened from or saved to; empty for an untitled maze.
    QString FileName() const { return FFileName; }
    void SetFileName(const QString& Name);
    // The maze as a file holds it: N x N, the points, the grenade limit.
    TMazeData CurrentMaze() const;
    // An opened file as one undoable step (Name empty: a maze made in the window); the maze must
    // be square, 1 to 50 a side.
    void LoadMaze(const TMazeData& Maze, const QString& Name);
    // «Создать»: an empty maze of the current size, no points, no mode, untitled; one step.
    void NewMaze();
    // The last search's message while its way is painted; empty otherwise.
    QString LastAnswer() const;
    // While a mode must not have the answer painted (checking a student's way), «Задача» stays
    // disabled whatever the points are.
    void SetTaskLocked(bool Locked);

    // How much the designed form is grown to follow the desktop's font: 1 at the default.
    double Scale() const { return FScale; }

signals:
    void FileNameChanged();
    // A user action on the maze has ended, whether it changed anything or not.
    void ActionDone();
    // «Задача» is about to search.
    void SearchStarting();
    // A word for the status line about what the user just did.
    void Hint(const QString& Text);

protected:
    void resizeEvent(QResizeEvent* Event) override;
    bool event(QEvent* Event) override;

private:
    void CreateControls();
    // The designed size and place, scaled.
    void PlaceForm();
    // The form's face at its scale; controls made after it inherit it.
    void ApplyFace();
    // Places and faces the controls for the scale: the designed form at 1.
    void ApplyScale();
    void PlaceGrid();
    int Scaled(int Designed) const;
    QRect Scaled(const QRect& Designed) const;
    void SetTabOrder();
    void ConnectHandlers();
    // Keys 1 to 4 in the grid choose the component, as the group's items do.
    void ConnectComponentKeys();
    void ChooseComponent(int Component);
    int SizeN() const;
    void RandomMaze();
    void HintHiddenComponent();
    // Writes "s" and "f" into the cells of the points that are placed; clearinfo comes first.
    void LetterPoints();
    void ShowInputType(int Type);
    // What the cell holds, in words: «стена» or «пусто», then «старт», «финиш», «путь»,
    // «взорвана» as they apply.
    QString CellWords(int ACol, int ARow, const TKeptCell* Painted) const;

    std::mt19937 FRandom;
    TMazeHistory* FHistory;
    QString FFileName;
    QString FLastAnswer;
    QString FSizeText = "5";     // the size field's text the maze was last made for
    QString FGrenadesText = "0"; // the grenade field's text as the history knows it
    int FInputType = itNone;     // rg_inputtype's item as the history knows it
    bool FTaskLocked = false;
    // While PutState shows a state: the handlers of the fields it sets then keep still.
    bool FPutting = false;
    double FScale;
};

extern TForm1* Form1;
