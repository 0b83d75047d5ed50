// The frame around the form: menus, files, the undo history's actions, pictures and print.
#include "MainWindow.h"

#include "MazeFile.h"
#include "MazePicture.h"
#include "StringGrid.h"
#include "UGeneral.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QUndoStack>

namespace {

constexpr int MaxRecent = 8;
const char* const RecentKey = "recentFiles";
const char* const ProgramName = "Проходчик";
const char* const MazeFilter = "Лабиринты (*.maze);;Текстовые файлы (*.txt *.csv *.json);;"
                               "Все файлы (*)";

class TDialogChooser final : public TFileChooser {
public:
    QString OpenPath(QWidget* Parent, const QString& Folder) override {
        return QFileDialog::getOpenFileName(Parent, "Открыть лабиринт", Folder, MazeFilter);
    }
    QString SavePath(QWidget* Parent, const QString& Suggested) override {
        QString Path = QFileDialog::getSaveFileName(Parent, "Сохранить лабиринт", Suggested,
                                                    "Лабиринты (*.maze)");
        if (!Path.isEmpty() && QFileInfo(Path).suffix().isEmpty()) {
            Path += QString::fromLatin1(NativeExtension.data(),
                                        static_cast<qsizetype>(NativeExtension.size()));
        }
        return Path;
    }
    bool PicturePath(QWidget* Parent, const QString& Suggested, QString& Path,
                     int& CellSize) override {
        bool Ok = false;
        CellSize = QInputDialog::getInt(Parent, "Сохранить картинку",
                                        "Размер клетки, пикселей:", DefaultPictureCell,
                                        MinPictureCell, MaxPictureCell, 1, &Ok);
        if (!Ok) {
            return false;
        }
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

TMainWindow::TMainWindow(QWidget* Parent)
    : QMainWindow(Parent), FChooser(std::make_unique<TDialogChooser>()) {
    FForm = new TForm1(this);
    const QSize Designed = FForm->size();
    setCentralWidget(FForm);
    CreateActions();
    CreateMenus();
    setAcceptDrops(true);
    // The designed client area keeps its size; the window grows by the bar over it.
    resize(Designed.width(), Designed.height() + menuBar()->sizeHint().height());
    move(204, 136);
    connect(FForm->Undo(), &QUndoStack::cleanChanged, this, &TMainWindow::UpdateTitle);
    connect(FForm, &TForm1::FileNameChanged, this, &TMainWindow::UpdateTitle);
    UpdateTitle();
    UpdateRecentMenu();
}

TMainWindow::~TMainWindow() {
    // The form and its history go after this part of the object; they must not call back here.
    FForm->Undo()->disconnect(this);
    FForm->disconnect(this);
    delete FForm;
}

void TMainWindow::SetFileChooser(std::unique_ptr<TFileChooser> Chooser) {
    FChooser = std::move(Chooser);
}

void TMainWindow::CreateActions() {
    auto Make = [this](const QString& Text, QKeySequence::StandardKey Key, auto Slot) {
        auto* Action = new QAction(Text, this);
        if (Key != QKeySequence::UnknownKey) {
            Action->setShortcuts(Key);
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
    actUndo->setEnabled(false);
    actRedo->setEnabled(false);
    connect(Undo, &QUndoStack::canUndoChanged, actUndo, &QAction::setEnabled);
    connect(Undo, &QUndoStack::canRedoChanged, actRedo, &QAction::setEnabled);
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
    QMenu* Help = menuBar()->addMenu("&Справка");
    Help->addAction(actAbout);
}

void TMainWindow::UpdateTitle() {
    const QString Name = FForm->FileName();
    if (Name.isEmpty()) {
        setWindowTitle(ProgramName);
        setWindowModified(false);
        return;
    }
    setWindowTitle(QFileInfo(Name).fileName() + "[*] — " + ProgramName);
    setWindowModified(!FForm->Undo()->isClean());
}

void TMainWindow::ShowError(const QString& Text) {
    QMessageBox Box(QMessageBox::Warning, ProgramName, Text, QMessageBox::Ok, this);
    Box.setFont(FForm->font());
    Box.exec();
}

bool TMainWindow::OpenFile(const QString& Path) {
    const TReadResult Read = ReadMazeFile(std::filesystem::path(Path.toStdString()));
    if (!Read.Maze) {
        ShowError("Не удалось открыть " + Quoted(Path) + ":\n" +
                  QString::fromStdString(Read.Error.Describe()));
        return false;
    }
    if (const auto TooBig = SideFault(Read, MaxSize,
                                      "в окне (решатель в командной строке берёт до " +
                                          std::to_string(MaxFileSide) + ")")) {
        ShowError("Не удалось открыть " + Quoted(Path) + ":\n" +
                  QString::fromStdString(TooBig->Describe()));
        return false;
    }
    const TMazeData& Maze = *Read.Maze;
    const int Side = std::max(Maze.Rows, Maze.Cols);
    const QString Full = QFileInfo(Path).absoluteFilePath();
    FForm->LoadMaze(ToSquare(Maze), Full);
    FForm->Undo()->setClean();
    RememberFile(Full);
    if (Maze.Rows != Maze.Cols) {
        QMessageBox Box(QMessageBox::Information, ProgramName,
                        QString("%1: лабиринт %2 × %3 дополнен стенами до квадрата %4 × %4.")
                            .arg(Quoted(Path))
                            .arg(Maze.Rows)
                            .arg(Maze.Cols)
                            .arg(Side),
                        QMessageBox::Ok, this);
        Box.setFont(FForm->font());
        Box.exec();
    }
    return true;
}

bool TMainWindow::SaveTo(const QString& Path) {
    const std::string Text = WriteMaze(FForm->CurrentMaze());
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly) ||
        File.write(Text.data(), static_cast<qint64>(Text.size())) !=
            static_cast<qint64>(Text.size()) ||
        !File.commit()) {
        ShowError("Не удалось сохранить " + Quoted(Path) + ":\n" + File.errorString());
        return false;
    }
    const QString Full = QFileInfo(Path).absoluteFilePath();
    FForm->SetFileName(Full);
    FForm->Undo()->setClean();
    RememberFile(Full);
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
    Box.button(QMessageBox::Save)->setText("Сохранить");
    Box.button(QMessageBox::Discard)->setText("Не сохранять");
    Box.button(QMessageBox::Cancel)->setText("Отмена");
    Box.setDefaultButton(QMessageBox::Save);
    if (!FForm->FileName().isEmpty()) {
        Box.setInformativeText("Лабиринт " + Quoted(FForm->FileName()) + " изменён.");
    }
    switch (Box.exec()) {
    case QMessageBox::Save:
        return SaveClick();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void TMainWindow::NewClick() {
    if (MaybeSave()) {
        FForm->NewMaze();
        FForm->Undo()->setClean();
    }
}

void TMainWindow::OpenClick() {
    if (!MaybeSave()) {
        return;
    }
    const QString Folder = FForm->FileName().isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                               : QFileInfo(FForm->FileName()).absolutePath();
    const QString Path = FChooser->OpenPath(this, Folder);
    if (!Path.isEmpty()) {
        OpenFile(Path);
    }
}

void TMainWindow::OpenWithQuestion(const QString& Path) {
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
    return !Path.isEmpty() && SaveTo(Path);
}

void TMainWindow::SavePictureClick() {
    const QString Base =
        FForm->FileName().isEmpty() ? "лабиринт" : QFileInfo(FForm->FileName()).completeBaseName();
    QString Path;
    int Cell = DefaultPictureCell;
    if (!FChooser->PicturePath(this, Base + ".png", Path, Cell)) {
        return;
    }
    QString Error;
    if (!SaveMazePicture(*FForm, Path, Cell, Error)) {
        ShowError("Не удалось сохранить " + Quoted(Path) + ":\n" + Error);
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

QStringList TMainWindow::RecentFiles() const {
    return QSettings().value(RecentKey).toStringList();
}

void TMainWindow::RememberFile(const QString& Path) {
    QStringList Files = RecentFiles();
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
    mnuRecent->clear();
    const QStringList Files = RecentFiles();
    for (qsizetype I = 0; I < Files.size(); ++I) {
        const QString Path = Files[I];
        QAction* Action =
            mnuRecent->addAction(QString("&%1 %2").arg(I + 1).arg(QFileInfo(Path).fileName()),
                                 [this, Path] { OpenWithQuestion(Path); });
        Action->setStatusTip(Path);
        Action->setToolTip(Path);
    }
    mnuRecent->setEnabled(!Files.isEmpty());
}

void TMainWindow::closeEvent(QCloseEvent* Event) {
    if (MaybeSave()) {
        Event->accept();
    } else {
        Event->ignore();
    }
}

void TMainWindow::dragEnterEvent(QDragEnterEvent* Event) {
    const QList<QUrl> Urls = Event->mimeData()->urls();
    if (!Urls.isEmpty() && Urls.front().isLocalFile()) {
        Event->acceptProposedAction();
    }
}

void TMainWindow::dropEvent(QDropEvent* Event) {
    const QList<QUrl> Urls = Event->mimeData()->urls();
    if (Urls.isEmpty() || !Urls.front().isLocalFile()) {
        return;
    }
    Event->acceptProposedAction();
    OpenWithQuestion(Urls.front().toLocalFile());
}
