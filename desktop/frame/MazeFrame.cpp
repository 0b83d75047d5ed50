// The frame around the form: it makes the features and wires them to the form, places the
// window on the screen and keeps the panels beside the form within it.
#include "MazeFrame.h"

#include "AlgorithmPanel.h"
#include "Application.h"
#include "FrameLessonHost.h"
#include "MessageBox.h"
#include "RadioGroup.h"
#include "RecentFiles.h"
#include "SpinEdit.h"
#include "StringGrid.h"
#include "UGeneral.h"
#include "WaveBar.h"
#include "WavePlayback.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QUndoStack>

namespace {

constexpr int HintTime = 10000; // how long a hint stays in the status line, milliseconds
// The window's place (its frame's top left) and size when last closed, and whether maximized.
const char* const PlaceKey = "window/place";
const char* const SizeKey = "window/size";
const char* const MaximizedKey = "window/maximized";
// What a window manager adds around the window, about: a title bar and thin borders.
const QSize WindowDecoration(16, 48);
const char* const WindowStateKey = "windowState"; // the panels' places and visibility

} // namespace

QString TMazeFrame::ProgramName() {
    return tr("Проходчик");
}

TMazeFrame::TMazeFrame(QWidget* Parent) : QMainWindow(Parent), FChooser(DialogChooser()) {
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
    CreateWave();
    CreateActions();
    CreateZoomActions();
    CreateMenus();
    InstallLessons(*this);
    setAcceptDrops(true);
    KeepMessageTitlesWhole(this);
    PlaceWindow(Designed);
    WatchPanel(Algorithm);
    restoreState(Settings().Value(WindowStateKey).toByteArray());
    RestoreZoom();
    ConnectForm();
    UpdateTitle();
}

void TMazeFrame::CreateWave() {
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
}

void TMazeFrame::PlaceWindow(QSize Designed) {
    // The window opens at a size that suits the screen, the designed form being its least; it
    // grows by the bars around the form, as far as the screen has room. Below the form's minimum
    // the area scrolls.
    const int Bars = menuBar()->sizeHint().height() + Wave->sizeHint().height() +
                     statusBar()->sizeHint().height();
    // Some room for the form even on a screen too small for the bars.
    const QSize Room =
        (screen()->availableSize() - WindowDecoration - QSize(0, Bars)).expandedTo(QSize(160, 120));
    centralWidget()->setMinimumSize(FForm->minimumSize().boundedTo(Room));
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
}

void TMazeFrame::ConnectForm() {
    // Any change to the maze ends the playback: an edit, undo and redo, an opened file.
    connect(FForm, &TForm1::ActionDone, Playback, &TWavePlayback::Stop);
    connect(FForm, &TForm1::SearchStarting, Playback, &TWavePlayback::Stop);
    connect(FForm->Undo(), &QUndoStack::indexChanged, Playback, &TWavePlayback::Stop);
    // The end of a playback is the instant search itself: the same way, the same message.
    connect(Playback, &TWavePlayback::Ended, FForm, &TForm1::Solve);
    // The player follows «Задача»: a wave can be shown exactly when the search can run.
    FForm->btn_Task->installEventFilter(this);
    Wave->SetPlayable(FForm->btn_Task->isEnabled());
    connect(FForm, &TForm1::Hint, this,
            [this](const QString& Text) { statusBar()->showMessage(Text, HintTime); });
    connect(Recent, &TRecentFiles::Chosen, this, &TMazeFrame::OpenWithQuestion);
    connect(FForm->Undo(), &QUndoStack::cleanChanged, this, &TMazeFrame::UpdateTitle);
    connect(FForm, &TForm1::FileNameChanged, this, &TMazeFrame::UpdateTitle);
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
