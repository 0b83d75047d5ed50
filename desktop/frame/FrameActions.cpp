// The frame's actions and menus: files, the history's steps, the zoom, the help, «О программе».
#include "MazeFrame.h"

#include "AlgorithmPanel.h"
#include "Application.h"
#include "CompareView.h"
#include "HelpWindow.h"
#include "LanguageMenu.h"
#include "RecentFiles.h"
#include "RunOnPaper.h"
#include "SideBySide.h"
#include "StringGrid.h"
#include "UGeneral.h"
#include "WaveBar.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QUndoStack>

namespace {

// Builds the window's actions, hangs them in the menus and keeps their enabled state, status tips
// and check marks in step with the form's undo stack and the grid's cell size. CreateMenus places
// what CreateActions and CreateZoomActions have made, so it has to run after both, and RestoreZoom
// needs the zoom actions and label too. A zoom action changes only the grid; the grid's signals
// then bring the label, the check marks and the stored settings up to date.
const char* const CellSizeKey = "cellSize";
const char* const FitKey = "fitToWindow";

} // namespace

void TMazeFrame::CreateActions() {
    // Slot may be a member function of the frame or a lambda, since connect takes both with the
    // frame as receiver. UnknownKey stands for an action without a shortcut.
    auto Make = [this](const QString& Text, QKeySequence::StandardKey Key, auto Slot) {
        auto* Action = new QAction(Text, this);
        if (Key != QKeySequence::UnknownKey) {
            // Sets all the bindings the platform has for the key, which may be none; the fallbacks
            // below test for that empty list.
            Action->setShortcuts(Key);
        }
        // Some desktops define no key for these; the usual ones then stand in.
        if (Action->shortcuts().isEmpty() && Key == QKeySequence::SaveAs) {
            Action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        } else if (Action->shortcuts().isEmpty() && Key == QKeySequence::Quit) {
            Action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
        }
        connect(Action, &QAction::triggered, this, Slot);
        return Action;
    };
    actNew = Make(tr("Создать"), QKeySequence::New, &TMazeFrame::NewClick);
    actOpen = Make(tr("Открыть…"), QKeySequence::Open, &TMazeFrame::OpenClick);
    actImport = Make(tr("Импорт…"), QKeySequence::UnknownKey, &TMazeFrame::ImportClick);
    actImport->setStatusTip(tr("Открыть файл, сказав, какие символы в нём что значат"));
    // A mode holding work of its own saves it, as the question on leaving does.
    actSave = Make(tr("Сохранить"), QKeySequence::Save,
                   [this] { FModeSave ? FModeSave() : SaveClick(); });
    actSaveAs = Make(tr("Сохранить как…"), QKeySequence::SaveAs, [this] { SaveAsClick(); });
    actSavePicture =
        Make(tr("Сохранить картинку…"), QKeySequence::UnknownKey, &TMazeFrame::SavePictureClick);
    actPrint = Make(tr("Печать…"), QKeySequence::Print, &TMazeFrame::PrintClick);
    actExit = Make(tr("Выход"), QKeySequence::Quit, [this] { close(); });
    QUndoStack* Undo = FForm->Undo();
    // The mode's own undo is looked up at the click, so a mode can set or clear FModeUndo later
    // without connecting anything anew. While it is set, the maze's stack is left untouched.
    actUndo = Make(tr("Отменить"), QKeySequence::Undo, [this, Undo] {
        if (FModeUndo) {
            FModeUndo();
        } else {
            Undo->undo();
        }
    });
    actRedo = Make(tr("Повторить"), QKeySequence::Redo, [this, Undo] {
        if (FModeRedo) {
            FModeRedo();
        } else {
            Undo->redo();
        }
    });
    // Has to follow the making of actUndo and actRedo, as it connects the stack's signals to both.
    FollowHistory();
    actAbout = Make(tr("О программе"), QKeySequence::UnknownKey, &TMazeFrame::AboutClick);
    // Shortcuts work wherever the focus is in the window, the grid and the fields included.
    for (QAction* Action :
         {actNew, actOpen, actSave, actSaveAs, actPrint, actExit, actUndo, actRedo}) {
        // Import, the picture and the about box are not in the list because they were made without
        // a shortcut.
        Action->setShortcutContext(Qt::WindowShortcut);
    }
}

// The stack signals only changes, so the disabled state it starts from is set by hand.
void TMazeFrame::FollowHistory() {
    // Enabled as the maze's history allows, or while a mode has steps of its own.
    QUndoStack* Undo = FForm->Undo();
    actUndo->setEnabled(false);
    actRedo->setEnabled(false);
    // When the last maze step is undone Can turns false, yet the action stays enabled if a mode
    // has its own undo. This is evaluated only when the stack signals; setting FModeUndo does not
    // trigger it.
    connect(Undo, &QUndoStack::canUndoChanged, actUndo,
            [this](bool Can) { actUndo->setEnabled(Can || FModeUndo); });
    connect(Undo, &QUndoStack::canRedoChanged, actRedo,
            [this](bool Can) { actRedo->setEnabled(Can || FModeRedo); });
    // The text is the one the user action was given, worded to follow the verb: «смену размера»
    // gives «Отменить смену размера».
    connect(Undo, &QUndoStack::undoTextChanged, actUndo,
            [this](const QString& Text) { actUndo->setStatusTip(tr("Отменить %1").arg(Text)); });
    connect(Undo, &QUndoStack::redoTextChanged, actRedo,
            [this](const QString& Text) { actRedo->setStatusTip(tr("Повторить %1").arg(Text)); });
}

void TMazeFrame::CreateZoomActions() {
    TStringGrid* Grid = FForm->SG_Map;
    // Size is a function of the grid, called at each trigger, so a step starts from the cell size
    // of that moment and not from the one at creation.
    auto Zoom = [this, Grid](const QString& Text, const QList<QKeySequence>& Keys, auto Size) {
        auto* Action = new QAction(Text, this);
        Action->setShortcuts(Keys);
        Action->setShortcutContext(Qt::WindowShortcut);
        connect(Action, &QAction::triggered, Grid, [Grid, Size] { Grid->SetCellSize(Size(Grid)); });
        return Action;
    };
    QList<QKeySequence> In = QKeySequence::keyBindings(QKeySequence::ZoomIn);
    // Ctrl+= too, where the plus needs Shift.
    if (!In.contains(QKeySequence(Qt::CTRL | Qt::Key_Equal))) {
        In.append(QKeySequence(Qt::CTRL | Qt::Key_Equal));
    }
    // From a fitted size past the largest step, «Крупнее» keeps it rather than shrinking it.
    actZoomIn = Zoom(tr("Крупнее"), In, [](TStringGrid* G) {
        return std::max(G->CellSize(), TStringGrid::ZoomStep(G->CellSize(), 1));
    });
    actZoomOut = Zoom(tr("Мельче"), QKeySequence::keyBindings(QKeySequence::ZoomOut),
                      [](TStringGrid* G) { return TStringGrid::ZoomStep(G->CellSize(), -1); });
    actZoomReset = Zoom(tr("Обычный размер"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
                        [](TStringGrid*) { return TStringGrid::DesignedCellSize; });
    // Each size by name, the one in use checked: the zoom is always shown.
    agZoom = new QActionGroup(this);
    for (const int Size : TStringGrid::ZoomSteps) {
        QAction* Step = agZoom->addAction(tr("%1 пикс.", "a cell size, pixels").arg(Size));
        Step->setCheckable(true);
        // The size in pixels is kept as data so that ShowZoom can find the matching step without
        // reading its translated text.
        Step->setData(Size);
        // Listens to triggered, not toggled: ShowZoom's setChecked raises only toggled, so moving
        // the check mark does not set the size again.
        connect(Step, &QAction::triggered, Grid, [Grid, Size] { Grid->SetCellSize(Size); });
    }
    actFitToWindow = new QAction(tr("Вписать в окно"), this);
    actFitToWindow->setObjectName("actFitToWindow");
    actFitToWindow->setCheckable(true);
    actFitToWindow->setStatusTip(tr("Клетки такого размера, чтобы весь лабиринт заполнил поле"));
    // Toggled also fires when the FitToViewChanged handler below sets the check mark. The two
    // values agree by then, and the early return ends the round; without it, a grid that left
    // fitting by itself would be thrown back to the stored size.
    connect(actFitToWindow, &QAction::toggled, Grid, [Grid](bool On) {
        if (On == Grid->FitToView()) {
            return;
        }
        // Fitting goes off before the size is set, so that the handler in RestoreZoom takes the
        // new size for one chosen by hand.
        Grid->SetFitToView(On);
        if (!On) {
            // Back to the size last chosen by hand.
            Grid->SetCellSize(Settings().Value(CellSizeKey, TStringGrid::DesignedCellSize).toInt());
        }
    });
    connect(Grid, &TStringGrid::FitToViewChanged, this, [this, Grid](bool On) {
        Settings().SetValue(FitKey, On);
        actFitToWindow->setChecked(On);
        // The label's wording depends on the mode as well as the size, so it is renewed here even
        // if the cells keep their size.
        ShowZoom(Grid->CellSize());
    });
    lblZoom = new QLabel(this);
    lblZoom->setObjectName("Zoom");
    lblZoom->setToolTip(tr("Размер клетки: Ctrl и колесо мыши, Ctrl+= и Ctrl+−, Ctrl+0; "
                           "«Вид → Вписать в окно» — весь лабиринт в поле"));
    Wave->AddToStatusLine(lblZoom);
    connect(Grid, &TStringGrid::CellSizeChanged, this, &TMazeFrame::ShowZoom);
    ShowZoom(Grid->CellSize());
}

// Call it once, since each call adds another saving connection. That connection comes last, so
// putting the stored size back is not itself saved.
void TMazeFrame::RestoreZoom() {
    TStringGrid* Grid = FForm->SG_Map;
    Grid->SetCellSize(Settings().Value(CellSizeKey, Grid->CellSize()).toInt());
    // With nothing stored yet, the window starts with the maze fitted.
    Grid->SetFitToView(Settings().Value(FitKey, true).toBool());
    // Set directly because the grid may already have been in this state and then has no change to
    // signal.
    actFitToWindow->setChecked(Grid->FitToView());
    // Only a size chosen by hand is remembered: a fitted one follows the window.
    connect(Grid, &TStringGrid::CellSizeChanged, this, [Grid](int Size) {
        if (!Grid->FitToView()) {
            Settings().SetValue(CellSizeKey, Size);
        }
    });
}

void TMazeFrame::ShowZoom(int Size) {
    const bool Fitted = FForm->SG_Map->FitToView();
    lblZoom->setText(Fitted ? tr("Вписано: %1 пикс.").arg(Size) : tr("Клетка %1 пикс.").arg(Size));
    for (QAction* Step : agZoom->actions()) {
        // A size between the steps (an older setting), or a fitted one, checks none.
        Step->setChecked(!Fitted && Step->data().toInt() == Size);
    }
}

void TMazeFrame::CreateMenus() {
    mnuFile = menuBar()->addMenu(tr("&Файл"));
    mnuFile->addAction(actNew);
    mnuFile->addAction(actOpen);
    mnuFile->addAction(actImport);
    // The submenu is added at this point because the order of these calls is the order of the
    // menu.
    Recent = new TRecentFiles(mnuFile->addMenu(tr("Недавние")), this);
    mnuFile->addSeparator();
    mnuFile->addAction(actSave);
    mnuFile->addAction(actSaveAs);
    mnuFile->addAction(actSavePicture);
    mnuFile->addAction(actPrint);
    mnuFile->addMenu(MakeRunOnPaperMenu(*Playback, this));
    mnuFile->addSeparator();
    mnuFile->addAction(actExit);
    mnuEdit = menuBar()->addMenu(tr("&Правка"));
    mnuEdit->addAction(actUndo);
    mnuEdit->addAction(actRedo);
    mnuView = menuBar()->addMenu(tr("&Вид"));
    Wave->AddActionsTo(mnuView);
    // Passes a function rather than a maze, so that the maze can be read when it is needed and not
    // as it was when the menu was built.
    AddCompareAction(mnuView, this, [this] { return FForm->CurrentMaze(); });
    AddSideBySideAction(mnuView, this, [this] { return FForm->CurrentMaze(); });
    mnuView->addSeparator();
    mnuView->addAction(actAlgorithm);
    mnuView->addSeparator();
    mnuView->addAction(actZoomIn);
    mnuView->addAction(actZoomOut);
    mnuView->addAction(actZoomReset);
    mnuView->addAction(actFitToWindow);
    mnuZoom = mnuView->addMenu(tr("Размер клетки"));
    // The same action as in the view menu above, so both places share one check mark.
    mnuZoom->addAction(actFitToWindow);
    mnuZoom->addSeparator();
    mnuZoom->addActions(agZoom->actions());
    mnuView->addSeparator();
    AddLanguageMenu(mnuView, this);
    mnuHelp = menuBar()->addMenu(tr("&Справка"));
    AddHelpAction(mnuHelp, this);
    QAction* Keys = mnuHelp->addAction(
        tr("Клавиши лабиринта"), [this] { Tell(QMessageBox::Information, TForm1::GridKeys()); });
    Keys->setObjectName("actGridKeys");
    mnuHelp->addAction(actAbout);
}

void TMazeFrame::AboutClick() {
    // The markup stays out of the texts: a translator sees only the words.
    const QString Text =
        QString("<b>%1</b> %2<br><br>%3<br><br>%4")
            .arg(ProgramName().toHtmlEscaped(), QCoreApplication::applicationVersion(),
                 tr("Волновой алгоритм в лабиринте: находит путь от старта до финиша, на котором "
                    "нужно взорвать меньше всего стен, и показывает его.")
                     .toHtmlEscaped(),
                 tr("Лицензия MIT.").toHtmlEscaped());
    // The box recognises the markup in Text and shows it as rich text, which is why the translated
    // words are escaped before they go in.
    QMessageBox Box(QMessageBox::NoIcon, tr("О программе"), Text, QMessageBox::Ok, this);
    Box.setObjectName("About");
    Box.setFont(FForm->font());
    Box.exec();
}
