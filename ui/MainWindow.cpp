// The frame around the form: menus, files, the undo history's actions, pictures and print.
#include "MainWindow.h"

#include "MazeFile.h"
#include "MazePicture.h"
#include "StringGrid.h"
#include "UGeneral.h"
#include "WavePlayback.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QSlider>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Puts menus, a player tool bar and a status bar around the maze form and ties them to the form,
// its undo stack and the wave playback. The actions are made first and then shared by the menus
// and the tool bar, so their enabled state is set in one place. Opening, saving and starting anew
// end by marking the history clean, and both MaybeSave and the title read that clean state. Recent
// files and the cell size are kept in QSettings between runs. A step in the history stops the
// playback, and a change in the playback refreshes its buttons and status lines.
constexpr int MaxRecent = 8;
const char* const RecentKey = "recentFiles";
const char* const CellSizeKey = "cellSize";

// The speed slider runs 0 to 100 and the speed grows evenly on a log scale, 1 to 500 a second.
int SpeedOf(int Slider) {
    const double Span = std::log(static_cast<double>(TWavePlayback::MaxSpeed));
    // Slider 0 gives exp(0) = 1 and slider 100 gives MaxSpeed. With a MaxSpeed of 500 the middle,
    // 50, gives 22.4, rounded to 22. Rounding also makes positions 0 to 6 all mean one step a
    // second.
    return static_cast<int>(std::lround(std::exp(Span * Slider / 100.0)));
}
// The inverse of SpeedOf up to rounding: speed 22 gives 49.7, so slider 50, which SpeedOf turns
// back into 22. The floor of 1 keeps the logarithm defined for a zero or negative speed.
int SliderOf(int Speed) {
    const double Span = std::log(static_cast<double>(TWavePlayback::MaxSpeed));
    return static_cast<int>(std::lround(100.0 * std::log(std::max(1, Speed)) / Span));
}

// The label goes into the markup as it is, so it must be plain text with no HTML characters of its
// own.
QString Swatch(const QColor& Colour, const QString& Label) {
    return QString("<span style=\"background-color:%1\">&nbsp;&nbsp;&nbsp;</span>&nbsp;%2")
        .arg(Colour.name(), Label);
}
const char* const ProgramName = "Проходчик";
const char* const MazeFilter = "Лабиринты (*.maze);;Текстовые файлы (*.txt *.csv *.json);;"
                               "Все файлы (*)";

// The chooser the window starts with, built on Qt's dialogs. SetFileChooser can put another one in
// its place.
class TDialogChooser final : public TFileChooser {
public:
    QString OpenPath(QWidget* Parent, const QString& Folder) override {
        return QFileDialog::getOpenFileName(Parent, "Открыть лабиринт", Folder, MazeFilter);
    }
    QString SavePath(QWidget* Parent, const QString& Suggested) override {
        QString Path = QFileDialog::getSaveFileName(Parent, "Сохранить лабиринт", Suggested,
                                                    "Лабиринты (*.maze)");
        // Only a name typed without a suffix gets the native extension. NativeExtension is joined
        // on directly, so it has to bring its own dot. A name with another suffix is kept, though
        // SaveTo writes the native format whatever the name says.
        if (!Path.isEmpty() && QFileInfo(Path).suffix().isEmpty()) {
            Path += QString::fromLatin1(NativeExtension.data(),
                                        static_cast<qsizetype>(NativeExtension.size()));
        }
        return Path;
    }
    bool PicturePath(QWidget* Parent, const QString& Suggested, QString& Path,
                     int& CellSize) override {
        // Two questions in a row: the cell size, then the file. Cancelling either one makes the
        // whole call return false.
        bool Ok = false;
        CellSize = QInputDialog::getInt(Parent, "Сохранить картинку",
                                        "Размер клетки, пикселей:", DefaultPictureCell,
                                        MinPictureCell, MaxPictureCell, 1, &Ok);
        if (!Ok) {
            return false;
        }
        // Filter works both ways: it preselects PNG, and the dialog leaves the user's choice in
        // it. That choice decides the suffix below when the typed name has none.
        QString Filter = "Картинка PNG (*.png)";
        Path = QFileDialog::getSaveFileName(Parent, "Сохранить картинку", Suggested,
                                            "Картинка PNG (*.png);;Рисунок SVG (*.svg)", &Filter);
        if (!Path.isEmpty() && QFileInfo(Path).suffix().isEmpty()) {
            Path += Filter.contains("svg") ? ".svg" : ".png";
        }
        return !Path.isEmpty();
    }
};

QString Quoted(const QString& Path) {
    return "«" + QFileInfo(Path).fileName() + "»";
}

} // namespace

// The order matters: the actions need the form's undo stack, its grid and the playback, the menus
// and bars need the actions, and UpdateWaveControls and UpdateRecentMenu need the widgets made by
// CreateBars and CreateMenus.
TMainWindow::TMainWindow(QWidget* Parent)
    : QMainWindow(Parent), FChooser(std::make_unique<TDialogChooser>()) {
    FForm = new TForm1(this);
    // Read before the form becomes the central widget, because from then on the main window's
    // layout decides its size.
    const QSize Designed = FForm->size();
    setCentralWidget(FForm);
    Playback = new TWavePlayback(*FForm, this);
    CreateActions();
    CreateWaveActions();
    CreateMenus();
    CreateBars();
    setAcceptDrops(true);
    // The designed client area keeps its size; the window grows by the bars around it.
    const int Bars = menuBar()->sizeHint().height() + tbWave->sizeHint().height() +
                     statusBar()->sizeHint().height();
    resize(Designed.width(), Designed.height() + Bars);
    move(204, 136);
    // The stored size is applied before CellSizeChanged is connected, so restoring it does not
    // write the setting again. With nothing stored the designed size is used.
    FForm->SG_Map->SetCellSize(
        QSettings().value(CellSizeKey, TStringGrid::DesignedCellSize).toInt());
    connect(FForm->SG_Map, &TStringGrid::CellSizeChanged, this,
            [](int Size) { QSettings().setValue(CellSizeKey, Size); });
    // Any change to the maze ends the playback: an edit, undo and redo, an opened file.
    connect(FForm, &TForm1::ActionDone, Playback, &TWavePlayback::Stop);
    connect(FForm, &TForm1::SearchStarting, Playback, &TWavePlayback::Stop);
    connect(FForm->Undo(), &QUndoStack::indexChanged, Playback, &TWavePlayback::Stop);
    connect(Playback, &TWavePlayback::Changed, this, &TMainWindow::UpdateWaveControls);
    // Called by hand once, since Changed reports only later changes and the labels would stay
    // empty until then.
    UpdateWaveControls();
    connect(FForm->Undo(), &QUndoStack::cleanChanged, this, &TMainWindow::UpdateTitle);
    connect(FForm, &TForm1::FileNameChanged, this, &TMainWindow::UpdateTitle);
    UpdateTitle();
    UpdateRecentMenu();
}

TMainWindow::~TMainWindow() {
    // The playback draws on the form, and the form and its history must not call back here
    // once this part of the object is gone: the playback first, then the form.
    delete Playback;
    Playback = nullptr;
    // Only connections that end in this window are cut. Those from the history to actUndo and
    // actRedo may stay, as the actions are children of the window and outlive the form deleted
    // below.
    FForm->Undo()->disconnect(this);
    FForm->disconnect(this);
    delete FForm;
}

// Takes ownership and destroys the previous chooser. The new one must not be null: the open, save
// and picture commands call it without a check.
void TMainWindow::SetFileChooser(std::unique_ptr<TFileChooser> Chooser) {
    FChooser = std::move(Chooser);
}

void TMainWindow::CreateActions() {
    auto Make = [this](const QString& Text, QKeySequence::StandardKey Key, auto Slot) {
        auto* Action = new QAction(Text, this);
        if (Key != QKeySequence::UnknownKey) {
            // Sets all the key bindings the platform has for this standard key, which may be none.
            // UnknownKey marks an action that has no shortcut by design.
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
    actNew = Make("Создать", QKeySequence::New, &TMainWindow::NewClick);
    actOpen = Make("Открыть…", QKeySequence::Open, &TMainWindow::OpenClick);
    actSave = Make("Сохранить", QKeySequence::Save, [this] { SaveClick(); });
    actSaveAs = Make("Сохранить как…", QKeySequence::SaveAs, [this] { SaveAsClick(); });
    actSavePicture =
        Make("Сохранить картинку…", QKeySequence::UnknownKey, &TMainWindow::SavePictureClick);
    actPrint = Make("Печать…", QKeySequence::Print, &TMainWindow::PrintClick);
    actExit = Make("Выход", QKeySequence::Quit, [this] { close(); });
    QUndoStack* Undo = FForm->Undo();
    actUndo = Make("Отменить", QKeySequence::Undo, [Undo] { Undo->undo(); });
    actRedo = Make("Повторить", QKeySequence::Redo, [Undo] { Undo->redo(); });
    // The stack's signals report changes only, so the starting state has to be set here.
    actUndo->setEnabled(false);
    actRedo->setEnabled(false);
    connect(Undo, &QUndoStack::canUndoChanged, actUndo, &QAction::setEnabled);
    connect(Undo, &QUndoStack::canRedoChanged, actRedo, &QAction::setEnabled);
    // The name of the step goes to the status tip alone; the menu text stays the same whatever is
    // to be undone.
    connect(Undo, &QUndoStack::undoTextChanged, actUndo,
            [this](const QString& Text) { actUndo->setStatusTip("Отменить " + Text); });
    connect(Undo, &QUndoStack::redoTextChanged, actRedo,
            [this](const QString& Text) { actRedo->setStatusTip("Повторить " + Text); });
    actAbout = Make("О программе", QKeySequence::UnknownKey, &TMainWindow::AboutClick);
    // Shortcuts work wherever the focus is in the window, the grid and the fields included.
    for (QAction* Action :
         {actNew, actOpen, actSave, actSaveAs, actPrint, actExit, actUndo, actRedo}) {
        Action->setShortcutContext(Qt::WindowShortcut);
    }
}

void TMainWindow::CreateWaveActions() {
    auto Make = [this](const QString& Text, const QList<QKeySequence>& Keys, auto Slot) {
        auto* Action = new QAction(Text, this);
        Action->setShortcuts(Keys);
        // The playback keys work whatever control has the focus, and never reach the grid.
        Action->setShortcutContext(Qt::WindowShortcut);
        // Playback is the context object of these connections, so deleting it in the destructor
        // also removes them, and the actions cannot reach a playback that is gone.
        connect(Action, &QAction::triggered, Playback, Slot);
        return Action;
    };
    actStepwise = Make("Пошагово", {}, [this] { Playback->Start(); });
    actPlayPause = Make("Пуск", {Qt::Key_F5}, &TWavePlayback::PlayPause);
    actStepForward = Make("Шаг", {Qt::Key_F6}, &TWavePlayback::StepForward);
    actStepBack =
        Make("Шаг назад", {QKeySequence(Qt::SHIFT | Qt::Key_F6)}, &TWavePlayback::StepBack);
    actNextLayer = Make("Следующий слой", {Qt::Key_F7}, &TWavePlayback::NextLayer);
    actStop = Make("Стоп", {Qt::Key_Escape}, &TWavePlayback::Stop);
    actStepwise->setToolTip("Показать волну по шагам на лабиринте, как он нарисован");
    actPlayPause->setToolTip("Пуск и пауза (F5)");
    actStepForward->setToolTip("Один шаг: одна клетка из очереди волны (F6)");
    actStepBack->setToolTip("Шаг назад (Shift+F6)");
    actNextLayer->setToolTip("К следующему слою: ещё одна граната (F7)");
    actStop->setToolTip("Вернуться к лабиринту (Esc)");

    TStringGrid* Grid = FForm->SG_Map;
    // Size is a function called at each trigger, not a number, so zooming starts from the size the
    // grid has at that moment: 24 becomes 26, then 28. A resulting change is stored through the
    // CellSizeChanged connection made in the constructor.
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
    actZoomIn = Zoom("Крупнее", In, [](TStringGrid* G) { return G->CellSize() + 2; });
    actZoomOut = Zoom("Мельче", QKeySequence::keyBindings(QKeySequence::ZoomOut),
                      [](TStringGrid* G) { return G->CellSize() - 2; });
    actZoomReset = Zoom("Обычный размер", {QKeySequence(Qt::CTRL | Qt::Key_0)},
                        [](TStringGrid*) { return TStringGrid::DesignedCellSize; });
}

// Needs the actions from CreateWaveActions and fills in the labels that UpdateWaveControls writes
// to, so it runs between the two.
void TMainWindow::CreateBars() {
    tbWave = addToolBar("Волна");
    tbWave->setObjectName("WaveBar");
    tbWave->setMovable(false);
    tbWave->setFloatable(false);
    // Pictures for the player's buttons keep the bar within the designed width; their names
    // stay in the tool tips and in «Вид».
    const std::pair<QAction*, QStyle::StandardPixmap> Icons[] = {
        {actPlayPause, QStyle::SP_MediaPlay},
        {actStepBack, QStyle::SP_MediaSeekBackward},
        {actStepForward, QStyle::SP_MediaSeekForward},
        {actNextLayer, QStyle::SP_MediaSkipForward},
        {actStop, QStyle::SP_MediaStop}};
    for (const auto& [Action, Icon] : Icons) {
        Action->setIcon(style()->standardIcon(Icon));
    }
    tbWave->addAction(actStepwise);
    for (QAction* Action : {actPlayPause, actStepBack, actStepForward, actNextLayer, actStop}) {
        tbWave->addAction(Action);
        // The style is set on each button and not on the whole bar, so that actStepwise, which has
        // no icon, keeps its text.
        if (auto* Button = qobject_cast<QToolButton*>(tbWave->widgetForAction(Action))) {
            Button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
    }
    tbWave->addSeparator();
    tbWave->addWidget(new QLabel("Скорость:", tbWave));
    sldSpeed = new QSlider(Qt::Horizontal, tbWave);
    sldSpeed->setRange(0, 100);
    sldSpeed->setFixedWidth(110);
    // Set before valueChanged is connected. Otherwise the rounding could change the speed itself:
    // 23 lands on slider 50, and SpeedOf(50) is 22.
    sldSpeed->setValue(SliderOf(Playback->Speed()));
    sldSpeed->setToolTip("Шагов в секунду, от 1 до 500");
    tbWave->addWidget(sldSpeed);
    lblSpeed = new QLabel(tbWave);
    // Room for the longest text is reserved from the start, so the label does not change width as
    // the speed grows from one digit to three.
    lblSpeed->setMinimumWidth(QFontMetrics(lblSpeed->font()).horizontalAdvance("500 шаг/с "));
    tbWave->addWidget(lblSpeed);
    // Only the speed is passed on here. The label beside the slider is written by
    // UpdateWaveControls when the playback reports a change.
    connect(sldSpeed, &QSlider::valueChanged, Playback,
            [this](int Value) { Playback->SetSpeed(SpeedOf(Value)); });

    // Two lines: where the playback stands, and what its colours mean.
    auto* Lines = new QWidget(statusBar());
    auto* Stack = new QVBoxLayout(Lines);
    Stack->setContentsMargins(0, 0, 0, 0);
    Stack->setSpacing(0);
    lblStatus = new QLabel(Lines);
    lblLegend = new QLabel(Lines);
    for (QLabel* Line : {lblStatus, lblLegend}) {
        Line->setMinimumHeight(Line->fontMetrics().height());
        Stack->addWidget(Line);
    }
    // A widget added this way is hidden while the status bar shows a temporary message, so an
    // action's status tip covers both lines for as long as it is shown.
    statusBar()->addWidget(Lines, 1);
    lblLegend->setTextFormat(Qt::RichText);
    lblLegend->setToolTip("Клетки, до которых дошла волна, окрашены по слою: чем больше гранат "
                          "потрачено, тем темнее синий.");
}

// Sets the controls from the playback's present state alone and remembers nothing between calls,
// so it may be called at any time once the bars exist.
void TMainWindow::UpdateWaveControls() {
    const TPlayState State = Playback->State();
    const bool Running = State != TPlayState::Stopped;
    actPlayPause->setText(State == TPlayState::Playing ? "Пауза" : "Пуск");
    // The Running test has to come first: it keeps Replay() from being used while the playback is
    // stopped. At step 0 there is nothing to go back to.
    actStepBack->setEnabled(Running && Playback->Replay()->Step() > 0);
    actStop->setEnabled(Running);
    lblSpeed->setText(QString("%1 шаг/с").arg(Playback->Speed()));
    lblStatus->setText(Playback->StatusText());
    // The colours while the wave plays; how to start it otherwise. The bar keeps its height.
    lblLegend->setText(Running ? Swatch(WaveColours::Layer(0), "слой 0") + "&nbsp; " +
                                     Swatch(WaveColours::Layer(2), "слой 2") + "&nbsp; " +
                                     Swatch(WaveColours::Touched, "стена задета") + "&nbsp; " +
                                     Swatch(WaveColours::Seed, "начало слоя") + "&nbsp; " +
                                     Swatch(WaveColours::Current, "клетка волны")
                               : QString("«Пошагово» или F5 покажет волну по шагам."));
}

// Adds the same action objects the tool bar uses, so disabling one greys it in both places. The
// recent files menu is created empty here and filled by UpdateRecentMenu.
void TMainWindow::CreateMenus() {
    QMenu* File = menuBar()->addMenu("&Файл");
    File->addAction(actNew);
    File->addAction(actOpen);
    mnuRecent = File->addMenu("Недавние");
    File->addSeparator();
    File->addAction(actSave);
    File->addAction(actSaveAs);
    File->addAction(actSavePicture);
    File->addAction(actPrint);
    File->addSeparator();
    File->addAction(actExit);
    QMenu* Edit = menuBar()->addMenu("&Правка");
    Edit->addAction(actUndo);
    Edit->addAction(actRedo);
    QMenu* View = menuBar()->addMenu("&Вид");
    View->addAction(actStepwise);
    View->addAction(actPlayPause);
    View->addAction(actStepBack);
    View->addAction(actStepForward);
    View->addAction(actNextLayer);
    View->addAction(actStop);
    View->addSeparator();
    View->addAction(actZoomIn);
    View->addAction(actZoomOut);
    View->addAction(actZoomReset);
    QMenu* Help = menuBar()->addMenu("&Справка");
    Help->addAction(actAbout);
}

void TMainWindow::UpdateTitle() {
    const QString Name = FForm->FileName();
    // A maze with no file shows the program name alone. That title has no [*] mark, so the
    // modified flag is kept off, but MaybeSave still asks about unsaved edits because it looks at
    // the undo stack.
    if (Name.isEmpty()) {
        setWindowTitle(ProgramName);
        setWindowModified(false);
        return;
    }
    // Qt shows [*] as a star while the window is modified and as nothing otherwise: an edited
    // cave.maze reads "cave.maze* — Проходчик".
    setWindowTitle(QFileInfo(Name).fileName() + "[*] — " + ProgramName);
    setWindowModified(!FForm->Undo()->isClean());
}

// Blocks until the user closes the box, so callers may show it in the middle of their work and
// then go on.
void TMainWindow::Tell(QMessageBox::Icon Icon, const QString& Text) {
    QMessageBox Box(Icon, ProgramName, Text, QMessageBox::Ok, this);
    Box.setFont(FForm->font());
    Box.exec();
}

bool TMainWindow::OpenFile(const QString& Path) {
    const TReadResult Read =
        ReadMazeFile(std::filesystem::path(QFile::encodeName(Path).toStdString()));
    // Unreadable, or too large for the window.
    const std::optional<TMazeError> Fault =
        !Read.Maze ? Read.Error
                   : SideFault(Read, MaxSize,
                               "в окне (решатель в командной строке берёт до " +
                                   std::to_string(MaxFileSide) + ")");
    if (Fault) {
        Tell(QMessageBox::Warning, "Не удалось открыть " + Quoted(Path) + ":\n" +
                                       QString::fromStdString(Fault->Describe()));
        return false;
    }
    const TMazeData& Maze = *Read.Maze;
    const int Side = std::max(Maze.Rows, Maze.Cols);
    // The absolute path keeps the recent entry valid after a change of working directory, and
    // gives one file one spelling for the duplicate check in RememberFile.
    const QString Full = QFileInfo(Path).absoluteFilePath();
    FForm->LoadMaze(ToSquare(Maze), Full);
    // Must follow LoadMaze: it makes the loaded maze the state that counts as unchanged. The other
    // way round, a file just opened would already be taken for edited.
    FForm->MarkClean();
    RememberFile(Full);
    // Rows and columns may differ in a file, but the form takes a square. A 3 × 5 maze becomes 5 ×
    // 5, and the user is told, because a later save writes the padded maze.
    if (Maze.Rows != Maze.Cols) {
        Tell(QMessageBox::Information,
             QString("%1: лабиринт %2 × %3 дополнен стенами до квадрата %4 × %4.")
                 .arg(Quoted(Path))
                 .arg(Maze.Rows)
                 .arg(Maze.Cols)
                 .arg(Side));
    }
    return true;
}

// QSaveFile writes to a temporary file and replaces the target only in commit. A failed open, a
// short write or a failed commit therefore leaves the old file as it was, and the name and clean
// mark are not touched.
bool TMainWindow::SaveTo(const QString& Path) {
    const std::string Text = WriteMaze(FForm->CurrentMaze());
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly) ||
        File.write(Text.data(), static_cast<qint64>(Text.size())) !=
            static_cast<qint64>(Text.size()) ||
        !File.commit()) {
        Tell(QMessageBox::Warning,
             "Не удалось сохранить " + Quoted(Path) + ":\n" + File.errorString());
        return false;
    }
    const QString Full = QFileInfo(Path).absoluteFilePath();
    FForm->SetFileName(Full);
    FForm->MarkClean();
    RememberFile(Full);
    // Called directly because cleanChanged stays silent when the history was clean already, as
    // when an unchanged maze is saved under a new name.
    UpdateTitle();
    return true;
}

bool TMainWindow::MaybeSave() {
    if (FForm->Undo()->isClean()) {
        return true;
    }
    QMessageBox Box(QMessageBox::Question, ProgramName, "Сохранить изменения?",
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    Box.setObjectName("SaveQuestion");
    Box.setFont(FForm->font());
    // The captions are set by hand, so they are Russian even when no Qt translation is loaded.
    Box.button(QMessageBox::Save)->setText("Сохранить");
    Box.button(QMessageBox::Discard)->setText("Не сохранять");
    Box.button(QMessageBox::Cancel)->setText("Отмена");
    Box.setDefaultButton(QMessageBox::Save);
    if (!FForm->FileName().isEmpty()) {
        Box.setInformativeText("Лабиринт " + Quoted(FForm->FileName()) + " изменён.");
    }
    switch (Box.exec()) {
    case QMessageBox::Save:
        // A cancelled file dialog or a failed write returns false here, so the caller stops and
        // the unsaved maze is kept.
        return SaveClick();
    case QMessageBox::Discard:
        return true;
    // Covers Cancel as well as closing the box with Esc.
    default:
        return false;
    }
}

void TMainWindow::NewClick() {
    if (MaybeSave()) {
        FForm->NewMaze();
        // Marks the new maze as unchanged, so closing the window right after does not bring up the
        // question.
        FForm->MarkClean();
    }
}

void TMainWindow::OpenClick() {
    if (!MaybeSave()) {
        return;
    }
    // Worked out after MaybeSave, which may just have given the maze a file name and with it a
    // folder.
    const QString Folder = FForm->FileName().isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                               : QFileInfo(FForm->FileName()).absolutePath();
    const QString Path = FChooser->OpenPath(this, Folder);
    if (!Path.isEmpty()) {
        OpenFile(Path);
    }
}

void TMainWindow::OpenWithQuestion(const QString& Path) {
    // The order of the tests carries the rule: a path is forgotten only when the user agreed to go
    // on, the open failed and the file no longer exists. A file that exists but cannot be read
    // stays in the list.
    if (MaybeSave() && !OpenFile(Path) && !QFileInfo::exists(Path)) {
        ForgetFile(Path);
    }
}

bool TMainWindow::SaveClick() {
    if (FForm->FileName().isEmpty()) {
        return SaveAsClick();
    }
    return SaveTo(FForm->FileName());
}

bool TMainWindow::SaveAsClick() {
    const QString Suggested =
        FForm->FileName().isEmpty()
            ? QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                  .filePath("лабиринт.maze")
            : FForm->FileName();
    const QString Path = FChooser->SavePath(this, Suggested);
    // An empty path means the user cancelled. The false result travels through SaveClick to
    // MaybeSave, which then holds back the close or the open.
    return !Path.isEmpty() && SaveTo(Path);
}

void TMainWindow::SavePictureClick() {
    // completeBaseName drops only the last suffix, so "a.b.maze" suggests "a.b.png".
    const QString Base =
        FForm->FileName().isEmpty() ? "лабиринт" : QFileInfo(FForm->FileName()).completeBaseName();
    QString Path;
    int Cell = DefaultPictureCell;
    if (!FChooser->PicturePath(this, Base + ".png", Path, Cell)) {
        return;
    }
    QString Error;
    if (!SaveMazePicture(*FForm, Path, Cell, Error)) {
        Tell(QMessageBox::Warning, "Не удалось сохранить " + Quoted(Path) + ":\n" + Error);
    }
}

void TMainWindow::PrintClick() {
    QPrinter Printer(QPrinter::HighResolution);
    Printer.setDocName(FForm->FileName().isEmpty() ? QString(ProgramName)
                                                   : QFileInfo(FForm->FileName()).fileName());
    QPrintDialog Dialog(&Printer, this);
    Dialog.setWindowTitle("Печать");
    if (Dialog.exec() == QDialog::Accepted) {
        PrintMaze(*FForm, Printer);
    }
}

void TMainWindow::AboutClick() {
    QMessageBox Box(QMessageBox::NoIcon, "О программе",
                    QString("<b>Проходчик</b> %1<br><br>"
                            "Волновой алгоритм в лабиринте: находит путь от старта до финиша, "
                            "на котором нужно взорвать меньше всего стен, и показывает его.<br><br>"
                            "Лицензия MIT.")
                        .arg(QCoreApplication::applicationVersion()),
                    QMessageBox::Ok, this);
    Box.setObjectName("About");
    Box.setFont(FForm->font());
    Box.exec();
}

// Reads the settings on each call and keeps no copy in the window. A missing key gives an empty
// list.
QStringList TMainWindow::RecentFiles() const {
    return QSettings().value(RecentKey).toStringList();
}

void TMainWindow::RememberFile(const QString& Path) {
    QStringList Files = RecentFiles();
    // Removing before prepending moves a known file to the top instead of listing it twice. A
    // ninth file pushes out the oldest. The comparison is by exact text, so the path should be
    // absolute.
    Files.removeAll(Path);
    Files.prepend(Path);
    while (Files.size() > MaxRecent) {
        Files.removeLast();
    }
    QSettings().setValue(RecentKey, Files);
    UpdateRecentMenu();
}

void TMainWindow::ForgetFile(const QString& Path) {
    QStringList Files = RecentFiles();
    Files.removeAll(Path);
    QSettings().setValue(RecentKey, Files);
    UpdateRecentMenu();
}

void TMainWindow::UpdateRecentMenu() {
    // Clearing also deletes the old entries, which belong to the menu, so no pointer to one may be
    // kept elsewhere.
    mnuRecent->clear();
    const QStringList Files = RecentFiles();
    for (qsizetype I = 0; I < Files.size(); ++I) {
        const QString Path = Files[I];
        // The number after & is the entry's access key. With MaxRecent at 8 it stays a single
        // digit. The path is captured by value, as the list is gone when the entry is clicked.
        QAction* Action =
            mnuRecent->addAction(QString("&%1 %2").arg(I + 1).arg(QFileInfo(Path).fileName()),
                                 [this, Path] { OpenWithQuestion(Path); });
        Action->setStatusTip(Path);
        Action->setToolTip(Path);
    }
    mnuRecent->setEnabled(!Files.isEmpty());
}

void TMainWindow::closeEvent(QCloseEvent* Event) {
    // The menu's exit action calls close() and arrives here too, so both ways out ask the same
    // question.
    if (MaybeSave()) {
        Event->accept();
    } else {
        Event->ignore();
    }
}

void TMainWindow::dragEnterEvent(QDragEnterEvent* Event) {
    const QList<QUrl> Urls = Event->mimeData()->urls();
    // Only the first item is looked at, here and in dropEvent, so of several dropped files one is
    // opened.
    if (!Urls.isEmpty() && Urls.front().isLocalFile()) {
        Event->acceptProposedAction();
    }
}

void TMainWindow::dropEvent(QDropEvent* Event) {
    const QList<QUrl> Urls = Event->mimeData()->urls();
    if (Urls.isEmpty() || !Urls.front().isLocalFile()) {
        return;
    }
    // Accepted before opening, since OpenWithQuestion may wait on a question or a message.
    Event->acceptProposedAction();
    OpenWithQuestion(Urls.front().toLocalFile());
}
