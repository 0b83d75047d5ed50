// The frame around the form: menus, files, the undo history's actions, zoom, pictures, print.
#include "MazeFrame.h"

#include "AlgorithmPanel.h"
#include "Application.h"
#include "CompareView.h"
#include "HelpWindow.h"
#include "ImportDialog.h"
#include "LanguageMenu.h"
#include "LessonMenus.h"
#include "MazeFile.h"
#include "MazePicture.h"
#include "MessageBox.h"
#include "QuizMode.h"
#include "RadioGroup.h"
#include "RecentFiles.h"
#include "RunOnPaper.h"
#include "SideBySide.h"
#include "SpinEdit.h"
#include "StringGrid.h"
#include "UGeneral.h"
#include "WaveBar.h"
#include "WavePlayback.h"
#include "WholeFile.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QUndoStack>

namespace {

const char* const CellSizeKey = "cellSize";
const char* const FitKey = "fitToWindow";
constexpr int HintTime = 10000; // how long a hint stays in the status line, milliseconds
// The window's place (its frame's top left) and size when last closed, and whether maximized.
const char* const PlaceKey = "window/place";
const char* const SizeKey = "window/size";
const char* const MaximizedKey = "window/maximized";
// What a window manager adds around the window, about: a title bar and thin borders.
const QSize WindowDecoration(16, 48);
const char* const WindowStateKey = "windowState"; // the panels' places and visibility
// The import dialog previews this much of a file: far more than the window's largest maze.
constexpr qint64 PreviewBytes = 1024 * 1024;

// The window's and its boxes' title.
QString ProgramName() {
    return TMazeFrame::tr("Проходчик");
}

// A new maze's file name, without its extension.
QString UntitledBase() {
    return TMazeFrame::tr("лабиринт", "the file name of a maze not yet saved");
}

QString NativeName(const QString& Base) {
    return Base + QString::fromLatin1(NativeExtension.data(),
                                      static_cast<qsizetype>(NativeExtension.size()));
}

// The dialog's answer: the file with its extension, or empty when cancelled.
QString Answer(QFileDialog& Dialog) {
    return Dialog.exec() == QDialog::Accepted ? Dialog.selectedFiles().value(0) : QString();
}

class TDialogChooser final : public TFileChooser {
public:
    QString OpenPath(QWidget* Parent, const QString& Folder) override {
        return QFileDialog::getOpenFileName(Parent, TMazeFrame::tr("Открыть лабиринт"), Folder,
                                            OpenFilters());
    }
    QString SavePath(QWidget* Parent, const QString& Suggested) override {
        const std::unique_ptr<QFileDialog> Dialog =
            MazeSaveDialog(Parent, TMazeFrame::tr("Сохранить лабиринт"), Suggested);
        return Answer(*Dialog);
    }
    bool PicturePath(QWidget* Parent, const QString& Suggested, QString& Path,
                     int& CellSize) override {
        bool Ok = false;
        CellSize = QInputDialog::getInt(Parent, TMazeFrame::tr("Сохранить картинку"),
                                        TMazeFrame::tr("Размер клетки, пикселей:"),
                                        DefaultPictureCell, MinPictureCell, MaxPictureCell, 1, &Ok);
        if (!Ok) {
            return false;
        }
        const std::unique_ptr<QFileDialog> Dialog = PictureSaveDialog(Parent, Suggested);
        Path = Answer(*Dialog);
        return !Path.isEmpty();
    }
};

QString ShortName(const QString& Path) {
    return QFileInfo(Path).fileName();
}

} // namespace

std::optional<TCharMapping> TFileChooser::ImportMapping(QWidget* Parent, const QString& Path,
                                                        const std::string& Bytes,
                                                        const TCharMapping& Last) {
    TImportDialog Dialog(QFileInfo(Path).fileName(), Bytes, Last, Parent);
    if (Dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return Dialog.Mapping();
}

std::unique_ptr<QFileDialog> MazeSaveDialog(QWidget* Parent, const QString& Title,
                                            const QString& Suggested) {
    auto Dialog = std::make_unique<QFileDialog>(Parent, Title);
    Dialog->setAcceptMode(QFileDialog::AcceptSave);
    Dialog->setNameFilter(TMazeFrame::tr("Лабиринты (*.maze)"));
    // The dialog adds the extension itself, so its question about replacing a file is asked
    // about the file actually written.
    Dialog->setDefaultSuffix(QString::fromLatin1(
        NativeExtension.substr(1).data(), static_cast<qsizetype>(NativeExtension.size() - 1)));
    Dialog->selectFile(Suggested);
    return Dialog;
}

std::unique_ptr<QFileDialog> PictureSaveDialog(QWidget* Parent, const QString& Suggested) {
    auto Dialog = std::make_unique<QFileDialog>(Parent, TMazeFrame::tr("Сохранить картинку"));
    Dialog->setAcceptMode(QFileDialog::AcceptSave);
    const QString Png = TMazeFrame::tr("Картинка PNG (*.png)");
    const QString Svg = TMazeFrame::tr("Рисунок SVG (*.svg)");
    Dialog->setNameFilters({Png, Svg});
    const bool IsSvg = QFileInfo(Suggested).suffix().compare("svg", Qt::CaseInsensitive) == 0;
    Dialog->selectNameFilter(IsSvg ? Svg : Png);
    Dialog->setDefaultSuffix(IsSvg ? "svg" : "png");
    // The extension follows the kind chosen, and the replace question with it.
    QFileDialog* Raw = Dialog.get();
    QObject::connect(Raw, &QFileDialog::filterSelected, Raw, [Raw, Svg](const QString& Filter) {
        Raw->setDefaultSuffix(Filter == Svg ? "svg" : "png");
    });
    Dialog->selectFile(Suggested);
    return Dialog;
}

QString OpenFilters() {
    // Every file the reader may take first, so nothing readable hides behind a filter.
    return TMazeFrame::tr("Все лабиринты (*.maze *.txt *.csv *.json *.lay *.dat);;"
                          "Лабиринты Проходчика (*.maze);;Все файлы (*)");
}

TMazeFrame::TMazeFrame(QWidget* Parent)
    : QMainWindow(Parent), FChooser(std::make_unique<TDialogChooser>()) {
    FForm = new TForm1;
    const QSize Designed = FForm->size();
    // The form keeps its designed layout inside an area that scrolls when the window is made
    // smaller than the form's own minimum, as a small or magnified screen needs.
    auto* Area = new QScrollArea(this);
    Area->setObjectName("FormArea");
    Area->setFrameShape(QFrame::NoFrame);
    Area->setWidgetResizable(true);
    Area->setFocusPolicy(Qt::NoFocus); // Tab goes from control to control, never to the area
    Area->setWidget(FForm);
    setCentralWidget(Area);
    Playback = new TWavePlayback(*FForm->SG_Map, this);
    Wave = new TWaveBar(
        *Playback, [this] { return FForm->CurrentMaze(); }, this);
    addToolBar(Wave);
    statusBar()->setSizeGripEnabled(false); // its room goes to the legend
    statusBar()->addWidget(Wave->StatusLines(), 1);
    Algorithm = new TAlgorithmPanel(*Playback, this);
    addDockWidget(Qt::RightDockWidgetArea, Algorithm);
    Algorithm->hide();
    actAlgorithm = Algorithm->toggleViewAction();
    actAlgorithm->setText(tr("Алгоритм"));
    actAlgorithm->setShortcut(Qt::Key_F8);
    actAlgorithm->setShortcutContext(Qt::WindowShortcut);
    CreateActions();
    CreateZoomActions();
    CreateMenus();
    InstallLessonMenus(*this);
    InstallQuizMode(*this);
    setAcceptDrops(true);
    KeepMessageTitlesWhole(this);
    // The window opens at a size that suits the screen, the designed form being its least; it
    // grows by the bars around the form, as far as the screen has room. Below the form's minimum
    // the area scrolls.
    const int Bars = menuBar()->sizeHint().height() + Wave->sizeHint().height() +
                     statusBar()->sizeHint().height();
    // Some room for the form even on a screen too small for the bars.
    const QSize Room =
        (screen()->availableSize() - WindowDecoration - QSize(0, Bars)).expandedTo(QSize(160, 120));
    Area->setMinimumSize(FForm->minimumSize().boundedTo(Room));
    resize((Room * 3 / 4).expandedTo(Designed).boundedTo(Room) + QSize(0, Bars));
    // Centred in the screen's room; where it was last time, when that is still on a screen.
    const QRect Avail = screen()->availableGeometry();
    move(Avail.center() - QRect(QPoint(0, 0), size() + WindowDecoration).center());
    if (const QSize Kept = Settings().Value(SizeKey).toSize(); Kept.isValid()) {
        resize(Kept.boundedTo(Room + QSize(0, Bars)));
        move(Settings().Value(PlaceKey).toPoint());
    }
    KeepOnScreen();
    if (Settings().Value(MaximizedKey, false).toBool()) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    FRoom = Room;
    FDesignedWidth = Designed.width();
    FFormMinimumWidth = FForm->minimumWidth();
    WatchPanel(Algorithm);
    restoreState(Settings().Value(WindowStateKey).toByteArray());
    TStringGrid* Grid = FForm->SG_Map;
    Grid->SetCellSize(Settings().Value(CellSizeKey, Grid->CellSize()).toInt());
    Grid->SetFitToView(Settings().Value(FitKey, true).toBool());
    actFitToWindow->setChecked(Grid->FitToView());
    // Only a size chosen by hand is remembered: a fitted one follows the window.
    connect(Grid, &TStringGrid::CellSizeChanged, this, [Grid](int Size) {
        if (!Grid->FitToView()) {
            Settings().SetValue(CellSizeKey, Size);
        }
    });
    // Any change to the maze ends the playback: an edit, undo and redo, an opened file.
    connect(FForm, &TForm1::ActionDone, Playback, &TWavePlayback::Stop);
    connect(FForm, &TForm1::SearchStarting, Playback, &TWavePlayback::Stop);
    connect(FForm->Undo(), &QUndoStack::indexChanged, Playback, &TWavePlayback::Stop);
    // The end of a playback is the instant search itself: the same way, the same message.
    connect(Playback, &TWavePlayback::Ended, FForm, &TForm1::btn_TaskClick);
    // The player follows «Задача»: a wave can be shown exactly when the search can run.
    FForm->btn_Task->installEventFilter(this);
    Wave->SetPlayable(FForm->btn_Task->isEnabled());
    connect(FForm, &TForm1::Hint, this,
            [this](const QString& Text) { statusBar()->showMessage(Text, HintTime); });
    connect(Recent, &TRecentFiles::Chosen, this, &TMazeFrame::OpenWithQuestion);
    connect(FForm->Undo(), &QUndoStack::cleanChanged, this, &TMazeFrame::UpdateTitle);
    connect(FForm, &TForm1::FileNameChanged, this, &TMazeFrame::UpdateTitle);
    UpdateTitle();
}

TMazeFrame::~TMazeFrame() {
    // The playback draws on the form, and the form and its history must not call back into the
    // frame or the panels beside it while they go: the playback first, then the form. The
    // history empties itself as it goes, telling of each step, so nobody may listen by then:
    // a listener reading the form would read a half-destroyed one.
    delete Playback;
    Playback = nullptr;
    // The panels are hidden as the window goes, after this frame is gone: nobody fits them then.
    for (QDockWidget* Panel : findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        Panel->disconnect(this);
    }
    FForm->btn_Task->removeEventFilter(this);
    FForm->Undo()->disconnect();
    FForm->disconnect();
    delete FForm;
}

QSize TMazeFrame::ScreenRoom() const {
    return screen()->availableSize() - WindowDecoration;
}

void TMazeFrame::WatchPanel(QDockWidget* Panel) {
    connect(Panel, &QDockWidget::visibilityChanged, this, &TMazeFrame::FitPanels);
    connect(Panel, &QDockWidget::topLevelChanged, this, &TMazeFrame::FitPanels);
    FitPanels();
}

void TMazeFrame::FitPanels() {
    // The panel «Алгоритм» docked beside the form widens the window rather than narrowing the
    // form, as far as the screen has room beside the panels' own least widths; below that the
    // form scrolls in its area.
    if (FDesignedWidth == 0) {
        return; // still being built: the constructor fits them once the room is known
    }
    // Panels docked on one side stand one above the other: that side is as wide as its widest.
    int Left = 0;
    int Right = 0;
    for (QDockWidget* Panel : findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        if (Panel->isVisibleTo(this) && !Panel->isFloating()) {
            int& Side = dockWidgetArea(Panel) == Qt::LeftDockWidgetArea ? Left : Right;
            Side =
                std::max(Side, std::max(Panel->minimumWidth(), Panel->minimumSizeHint().width()) +
                                   style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent,
                                                        nullptr, this));
        }
    }
    const int Panels = Left + Right;
    const bool Beside = Algorithm->isVisibleTo(this) && !Algorithm->isFloating();
    FForm->setMinimumWidth(Beside ? FDesignedWidth : FFormMinimumWidth);
    centralWidget()->setMinimumWidth(
        std::max(0, std::min(FForm->minimumWidth(), FRoom.width() - Panels)));
    // The layout may have widened the window for the panel before its least width was known.
    if (isVisible() && !isMaximized() && !isFullScreen()) {
        layout()->activate();
        resize(size().boundedTo(ScreenRoom()));
        // Widened for a panel, the window may reach past the screen's edge: it moves back in.
        KeepOnScreen();
    }
}

void TMazeFrame::KeepOnScreen() {
    const QRect Avail = screen()->availableGeometry();
    const QSize Outer = size() + WindowDecoration;
    move(std::max(Avail.left(), std::min(x(), Avail.right() + 1 - Outer.width())),
         std::max(Avail.top(), std::min(y(), Avail.bottom() + 1 - Outer.height())));
}

void TMazeFrame::SetFileChooser(std::unique_ptr<TFileChooser> Chooser) {
    FChooser = std::move(Chooser);
}

void TMazeFrame::CreateActions() {
    auto Make = [this](const QString& Text, QKeySequence::StandardKey Key, auto Slot) {
        auto* Action = new QAction(Text, this);
        if (Key != QKeySequence::UnknownKey) {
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
    actSave = Make(tr("Сохранить"), QKeySequence::Save, [this] { SaveClick(); });
    actSaveAs = Make(tr("Сохранить как…"), QKeySequence::SaveAs, [this] { SaveAsClick(); });
    actSavePicture =
        Make(tr("Сохранить картинку…"), QKeySequence::UnknownKey, &TMazeFrame::SavePictureClick);
    actPrint = Make(tr("Печать…"), QKeySequence::Print, &TMazeFrame::PrintClick);
    actExit = Make(tr("Выход"), QKeySequence::Quit, [this] { close(); });
    QUndoStack* Undo = FForm->Undo();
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
    actUndo->setEnabled(false);
    actRedo->setEnabled(false);
    connect(Undo, &QUndoStack::canUndoChanged, actUndo,
            [this](bool Can) { actUndo->setEnabled(Can || FModeUndo); });
    connect(Undo, &QUndoStack::canRedoChanged, actRedo,
            [this](bool Can) { actRedo->setEnabled(Can || FModeRedo); });
    connect(Undo, &QUndoStack::undoTextChanged, actUndo,
            [this](const QString& Text) { actUndo->setStatusTip(tr("Отменить %1").arg(Text)); });
    connect(Undo, &QUndoStack::redoTextChanged, actRedo,
            [this](const QString& Text) { actRedo->setStatusTip(tr("Повторить %1").arg(Text)); });
    actAbout = Make(tr("О программе"), QKeySequence::UnknownKey, &TMazeFrame::AboutClick);
    // Shortcuts work wherever the focus is in the window, the grid and the fields included.
    for (QAction* Action :
         {actNew, actOpen, actSave, actSaveAs, actPrint, actExit, actUndo, actRedo}) {
        Action->setShortcutContext(Qt::WindowShortcut);
    }
}

void TMazeFrame::CreateZoomActions() {
    TStringGrid* Grid = FForm->SG_Map;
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
        Step->setData(Size);
        connect(Step, &QAction::triggered, Grid, [Grid, Size] { Grid->SetCellSize(Size); });
    }
    actFitToWindow = new QAction(tr("Вписать в окно"), this);
    actFitToWindow->setObjectName("actFitToWindow");
    actFitToWindow->setCheckable(true);
    actFitToWindow->setStatusTip(tr("Клетки такого размера, чтобы весь лабиринт заполнил поле"));
    connect(actFitToWindow, &QAction::toggled, Grid, [Grid](bool On) {
        if (On == Grid->FitToView()) {
            return;
        }
        Grid->SetFitToView(On);
        if (!On) {
            // Back to the size last chosen by hand.
            Grid->SetCellSize(Settings().Value(CellSizeKey, TStringGrid::DesignedCellSize).toInt());
        }
    });
    connect(Grid, &TStringGrid::FitToViewChanged, this, [this, Grid](bool On) {
        Settings().SetValue(FitKey, On);
        actFitToWindow->setChecked(On);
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

void TMazeFrame::UpdateTitle() {
    const QString Name = FForm->FileName();
    if (Name.isEmpty()) {
        setWindowTitle(ProgramName());
        setWindowModified(false);
        return;
    }
    setWindowTitle(QFileInfo(Name).fileName() + "[*] — " + ProgramName());
    setWindowModified(!FForm->Undo()->isClean());
}

void TMazeFrame::Tell(QMessageBox::Icon Icon, const QString& Text) {
    QMessageBox Box(Icon, ProgramName(), Text, QMessageBox::Ok, this);
    Box.setFont(FForm->font());
    Box.exec();
}

bool TMazeFrame::OpenFile(const QString& Path, const TCharMapping& Mapping) {
    const TReadResult Read =
        ReadMazeFile(std::filesystem::path(QFile::encodeName(Path).toStdString()), Mapping);
    // Unreadable, or too large for the window.
    const std::optional<TMazeError> Fault = WindowFault(Read);
    if (Fault && Fault->UnknownCharacter) {
        // The reader could read it once told what its characters mean.
        QMessageBox Box(
            QMessageBox::Warning, ProgramName(),
            tr("Не удалось открыть «%1»:\n%2")
                .arg(ShortName(Path), QString::fromStdString(Fault->Describe(AppLanguage()))),
            QMessageBox::Open | QMessageBox::Cancel, this);
        Box.setObjectName("ImportOffer");
        Box.setFont(FForm->font());
        Box.setInformativeText(tr("Указать, какие символы файла что значат?"));
        Box.button(QMessageBox::Open)->setText(tr("Импорт…"));
        Box.button(QMessageBox::Cancel)->setText(tr("Отмена"));
        Box.setDefaultButton(QMessageBox::Open);
        return Box.exec() == QMessageBox::Open && ImportFile(Path);
    }
    if (Fault) {
        Tell(QMessageBox::Warning,
             tr("Не удалось открыть «%1»:\n%2")
                 .arg(ShortName(Path), QString::fromStdString(Fault->Describe(AppLanguage()))));
        return false;
    }
    const TMazeData& Maze = *Read.Maze;
    const int Side = std::max(Maze.Rows, Maze.Cols);
    const QString Full = QFileInfo(Path).absoluteFilePath();
    FForm->LoadMaze(ToSquare(Maze), Full);
    FForm->SG_Map->ShowTopLeft();
    FForm->MarkClean();
    if (Read.Format == TMazeFormat::Native) {
        FForeign.remove(Full);
    } else {
        FForeign.insert(Full);
    }
    Recent->Remember(Full);
    emit MazeOpened(ToSquare(Maze));
    if (Maze.Rows != Maze.Cols) {
        Tell(QMessageBox::Information,
             tr("«%1»: лабиринт %2 × %3 дополнен стенами до квадрата %4 × %4.")
                 .arg(ShortName(Path), QString::number(Maze.Rows), QString::number(Maze.Cols),
                      QString::number(Side)));
    }
    return true;
}

bool TMazeFrame::SaveTo(const QString& Path) {
    const std::string Text = WriteMaze(FForm->CurrentMaze());
    if (const QString Reason = WriteFileWhole(Path, QByteArray::fromStdString(Text));
        !Reason.isEmpty()) {
        Tell(QMessageBox::Warning,
             tr("Не удалось сохранить «%1»:\n%2").arg(ShortName(Path), Reason));
        return false;
    }
    const QString Full = QFileInfo(Path).absoluteFilePath();
    FForeign.remove(Full);
    FForm->SetFileName(Full);
    FForm->MarkClean();
    Recent->Remember(Full);
    UpdateTitle();
    return true;
}

bool TMazeFrame::MaybeSave() {
    const bool ModeUnsaved = FModeUnsaved && FModeUnsaved();
    if (FForm->Undo()->isClean() && !ModeUnsaved) {
        return true;
    }
    QMessageBox Box(QMessageBox::Question, ProgramName(), tr("Сохранить изменения?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    Box.setObjectName("SaveQuestion");
    Box.setFont(FForm->font());
    Box.button(QMessageBox::Save)->setText(tr("Сохранить"));
    Box.button(QMessageBox::Discard)->setText(tr("Не сохранять"));
    Box.button(QMessageBox::Cancel)->setText(tr("Отмена"));
    Box.setDefaultButton(QMessageBox::Save);
    if (ModeUnsaved) {
        Box.setInformativeText(tr("Отмеченный путь не сохранён."));
    } else if (!FForm->FileName().isEmpty()) {
        Box.setInformativeText(tr("Лабиринт «%1» изменён.").arg(ShortName(FForm->FileName())));
    }
    switch (Box.exec()) {
    case QMessageBox::Save:
        return ModeUnsaved ? FModeSave() : SaveClick();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void TMazeFrame::NewClick() {
    if (MaybeSave()) {
        FForm->NewMaze();
        FForm->SG_Map->ShowTopLeft();
        FForm->MarkClean();
    }
}

QString TMazeFrame::ChooseFileToOpen() {
    return MaybeSave() ? FChooser->OpenPath(this, MazeFolder()) : QString();
}

void TMazeFrame::OpenClick() {
    if (const QString Path = ChooseFileToOpen(); !Path.isEmpty()) {
        OpenFile(Path);
    }
}

void TMazeFrame::ImportClick() {
    if (const QString Path = ChooseFileToOpen(); !Path.isEmpty()) {
        ImportFile(Path);
    }
}

bool TMazeFrame::ImportFile(const QString& Path) {
    // The dialog previews the file's beginning; the whole file is read once the choice is made.
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly)) {
        Tell(QMessageBox::Warning,
             tr("Не удалось открыть «%1»:\n%2").arg(ShortName(Path), File.errorString()));
        return false;
    }
    const QByteArray Start = File.read(PreviewBytes);
    const std::optional<TCharMapping> Mapping =
        FChooser->ImportMapping(this, Path, Start.toStdString(), TImportDialog::LastMapping());
    if (!Mapping) {
        return false;
    }
    TImportDialog::RememberMapping(*Mapping);
    return OpenFile(Path, *Mapping);
}

void TMazeFrame::OpenWithQuestion(const QString& Path) {
    if (MaybeSave() && !OpenFile(Path) && !QFileInfo::exists(Path)) {
        Recent->Forget(Path);
    }
}

bool TMazeFrame::SaveClick() {
    // A file of another layout is never overwritten in ours: its name is asked for.
    if (FForm->FileName().isEmpty() || FForeign.contains(FForm->FileName())) {
        return SaveAsClick();
    }
    return SaveTo(FForm->FileName());
}

QString TMazeFrame::MazeFolder() const {
    if (!FForm->FileName().isEmpty()) {
        return QFileInfo(FForm->FileName()).absolutePath();
    }
    // A folder the dialog can show: named without one, it would type the name in as a file's.
    const QString Documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !Documents.isEmpty() && QFileInfo(Documents).isDir() ? Documents : QDir::homePath();
}

QString TMazeFrame::SuggestedSavePath() const {
    // Beside the maze's file under the same name; a file of another layout gets ours added.
    const QString Name = FForm->FileName();
    return Name.isEmpty() ? QDir(MazeFolder()).filePath(NativeName(UntitledBase()))
           : FForeign.contains(Name)
               ? QDir(MazeFolder()).filePath(NativeName(QFileInfo(Name).completeBaseName()))
               : Name;
}

bool TMazeFrame::SaveAsClick() {
    const QString Path = FChooser->SavePath(this, SuggestedSavePath());
    return !Path.isEmpty() && SaveTo(Path);
}

namespace {

// What a picture or a print shows under the maze: the wave's status and legend while it plays.
TPictureTexts ShownTexts(const TWavePlayback& Playback) {
    TPictureTexts Texts;
    if (Playback.State() != TPlayState::Stopped) {
        Texts.Status = Playback.StatusText();
        for (const auto& [Colour, Label] : WaveColours::Legend(Playback.Limit())) {
            Texts.Legend.push_back({Colour, Label});
        }
    }
    return Texts;
}

} // namespace

void TMazeFrame::SavePictureClick() {
    const QString Base = FForm->FileName().isEmpty()
                             ? UntitledBase()
                             : QFileInfo(FForm->FileName()).completeBaseName();
    QString Path;
    int Cell = DefaultPictureCell;
    if (!FChooser->PicturePath(this, QDir(MazeFolder()).filePath(Base + ".png"), Path, Cell)) {
        return;
    }
    QString Error;
    if (!SaveMazePicture(*FForm->SG_Map, Path, Cell, ShownTexts(*Playback), Error)) {
        Tell(QMessageBox::Warning,
             tr("Не удалось сохранить «%1»:\n%2").arg(ShortName(Path), Error));
    }
}

QString TMazeFrame::DocumentTitle() const {
    return FForm->FileName().isEmpty() ? ProgramName() : QFileInfo(FForm->FileName()).fileName();
}

void TMazeFrame::SetUpPrinter(QPrinter& Printer) const {
    Printer.setDocName(DocumentTitle());
    // A PDF is offered beside the maze under its name, the printer itself still chosen first.
    const QString Base = FForm->FileName().isEmpty()
                             ? UntitledBase()
                             : QFileInfo(FForm->FileName()).completeBaseName();
    Printer.setOutputFileName(QDir(MazeFolder()).filePath(Base + ".pdf"));
    Printer.setOutputFormat(QPrinter::NativeFormat);
}

TPrintTexts TMazeFrame::PrintTexts() const {
    const TMazeData Maze = FForm->CurrentMaze();
    // A sheet in a student's hands is headed by its task, not by the program that printed it.
    const QString Title =
        FForm->FileName().isEmpty() ? tr("Задача", "a printed sheet's heading") : DocumentTitle();
    return {Title, TaskLines(Maze.Rows, Maze.Grenades.value_or(0)), FForm->LastAnswer(),
            ShownTexts(*Playback)};
}

void TMazeFrame::PrintClick() {
    QPrinter Printer(QPrinter::HighResolution);
    SetUpPrinter(Printer);
    QPrintDialog Dialog(&Printer, this);
    Dialog.setWindowTitle(tr("Печать"));
    if (Dialog.exec() == QDialog::Accepted) {
        PrintMaze(*FForm->SG_Map, Printer, PrintTexts());
    }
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
    QMessageBox Box(QMessageBox::NoIcon, tr("О программе"), Text, QMessageBox::Ok, this);
    Box.setObjectName("About");
    Box.setFont(FForm->font());
    Box.exec();
}

void TMazeFrame::SetModeSteps(std::function<void()> Undo, std::function<void()> Redo) {
    FModeUndo = std::move(Undo);
    FModeRedo = std::move(Redo);
    actUndo->setEnabled(FModeUndo || FForm->Undo()->canUndo());
    actRedo->setEnabled(FModeRedo || FForm->Undo()->canRedo());
}

void TMazeFrame::SetModeWork(std::function<bool()> Unsaved, std::function<bool()> Save) {
    FModeUnsaved = std::move(Unsaved);
    FModeSave = std::move(Save);
}

void TMazeFrame::SetMazeLocked(bool Locked) {
    FMazeLocked = Locked;
    for (QAction* Action : {actNew, actOpen, actImport}) {
        Action->setEnabled(!Locked);
    }
    Recent->SetBlocked(Locked);
    for (QWidget* Control : std::initializer_list<QWidget*>{
             FForm->btn_clear, FForm->se_size, FForm->se_countGrenade, FForm->rg_inputtype}) {
        Control->setEnabled(!Locked);
    }
}

QStringList TMazeFrame::RecentFiles() const {
    return Recent->Files();
}

bool TMazeFrame::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == FForm->btn_Task && Event->type() == QEvent::EnabledChange) {
        Wave->SetPlayable(FForm->btn_Task->isEnabled());
    }
    return QMainWindow::eventFilter(Watched, Event);
}

void TMazeFrame::closeEvent(QCloseEvent* Event) {
    if (MaybeSave()) {
        Settings().SetValue(WindowStateKey, saveState());
        Settings().SetValue(MaximizedKey, isMaximized());
        if (!isMaximized() && !isFullScreen()) {
            Settings().SetValue(PlaceKey, pos());
            Settings().SetValue(SizeKey, size());
        }
        Event->accept();
    } else {
        Event->ignore();
    }
}

void TMazeFrame::dragEnterEvent(QDragEnterEvent* Event) {
    const QList<QUrl> Urls = Event->mimeData()->urls();
    if (!FMazeLocked && !Urls.isEmpty() && Urls.front().isLocalFile()) {
        Event->acceptProposedAction();
    }
}

void TMazeFrame::dropEvent(QDropEvent* Event) {
    const QList<QUrl> Urls = Event->mimeData()->urls();
    if (FMazeLocked || Urls.isEmpty() || !Urls.front().isLocalFile()) {
        return;
    }
    Event->acceptProposedAction();
    OpenWithQuestion(Urls.front().toLocalFile());
}
