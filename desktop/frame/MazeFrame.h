// The frame around the form: the designed form in the middle, the menus, the wave bar and the
// status bar around it, and the work kept in files (open, save, pictures, print).
#pragma once

#include "MazeFile.h"
#include "MazePicture.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QFileDialog;
class QPrinter;
class QDockWidget;
class QActionGroup;
class QLabel;
class QMenu;
class TAlgorithmPanel;
class TForm1;
class TRecentFiles;
class TWaveBar;
class TWavePlayback;

// Where the window asks the user for a file; tests put their own answers in its place.
class TFileChooser {
public:
    virtual ~TFileChooser() = default;
    // Empty when the user cancelled.
    virtual QString OpenPath(QWidget* Parent, const QString& Folder) = 0;
    virtual QString SavePath(QWidget* Parent, const QString& Suggested) = 0;
    // The picture's file and its cell size; false when the user cancelled.
    virtual bool PicturePath(QWidget* Parent, const QString& Suggested, QString& Path,
                             int& CellSize) = 0;
    // What the characters of the file at Path (Bytes, or their beginning) mean, starting from
    // Last; nothing when the user cancelled. The import dialog unless replaced.
    virtual std::optional<TCharMapping> ImportMapping(QWidget* Parent, const QString& Path,
                                                      const std::string& Bytes,
                                                      const TCharMapping& Last);
};

// The open dialog's filters: every layout the reader takes, then ours, then every file.
QString OpenFilters();
// The save dialogs the window shows, made here so that their setting can be looked at. Each
// adds the extension itself (the picture's follows the kind chosen) and asks before replacing.
std::unique_ptr<QFileDialog> MazeSaveDialog(QWidget* Parent, const QString& Title,
                                            const QString& Suggested);
std::unique_ptr<QFileDialog> PictureSaveDialog(QWidget* Parent, const QString& Suggested);
// The file chooser of the window's own dialogs.
std::unique_ptr<TFileChooser> DialogChooser();

class TMazeFrame : public QMainWindow {
    Q_OBJECT

public:
    explicit TMazeFrame(QWidget* Parent = nullptr);
    ~TMazeFrame() override;

    TForm1* Form() const { return FForm; }
    void SetFileChooser(std::unique_ptr<TFileChooser> Chooser);

    // Opens a file as one undoable step, or says why not and changes nothing. No question asked,
    // but a file refused for a character the reader does not know is offered the import.
    bool OpenFile(const QString& Path, const TCharMapping& Mapping = {});
    // Asks what the file's characters mean, then opens it so; false when cancelled or unread.
    bool ImportFile(const QString& Path);
    // Writes the native format through a save file; says why not and stays unsaved on failure.
    bool SaveTo(const QString& Path);
    // Asks «Сохранить изменения?» when the maze differs from the last opened or saved one; true
    // when the caller may go on (saved, or the changes given up).
    bool MaybeSave();
    QStringList RecentFiles() const;
    // The name «Сохранить как…» offers: never a file of another layout, which ours would replace.
    QString SuggestedSavePath() const;
    // The maze's file name, or the program's for an untitled maze: the print's title.
    QString DocumentTitle() const;
    // The print dialog's start: the document's name, a PDF offered beside the maze's file.
    void SetUpPrinter(QPrinter& Printer) const;
    // What the printed task shows besides the grid.
    TPrintTexts PrintTexts() const;
    // The screen's room for the window, its decoration taken off.
    QSize ScreenRoom() const;
    // Keeps the window within the screen while Panel is docked beside the form.
    void WatchPanel(QDockWidget* Panel);
    // While a mode with steps of its own runs (marking a way), «Отменить» and «Повторить» and
    // their keys take its steps instead of the maze's, and stay enabled; empty functions give
    // the keys back to the maze's history.
    void SetModeSteps(std::function<void()> Undo, std::function<void()> Redo);
    // While a mode works on the maze as it is (marking a way), everything that would replace or
    // reshape the maze is disabled, a dropped file refused; false gives it all back.
    void SetMazeLocked(bool Locked);
    // While a mode holds work of its own (a marked way), «Сохранить изменения?» is asked when it
    // is unsaved and «Сохранить» saves it; empty functions leave the question to the maze.
    void SetModeWork(std::function<bool()> Unsaved, std::function<bool()> Save);

    QAction* actNew;
    QAction* actOpen;
    QAction* actImport;
    QAction* actSave;
    QAction* actSaveAs;
    QAction* actSavePicture;
    QAction* actPrint;
    QAction* actExit;
    QAction* actUndo;
    QAction* actRedo;
    QAction* actAbout;
    QAction* actZoomIn;
    QAction* actZoomOut;
    QAction* actZoomReset;
    // «Вписать в окно»: the cells as large as lets the maze fill the grid, kept so as the window
    // or the maze changes; on by default, remembered; a zoom key or size chosen turns it off.
    QAction* actFitToWindow;
    // The cell sizes by name in «Вид», the one in use checked; and in the status bar.
    QActionGroup* agZoom;
    QMenu* mnuZoom;
    QLabel* lblZoom;

    // The menus, each built in one place; a feature adds its actions to the one it belongs in.
    QMenu* mnuFile;
    QMenu* mnuEdit;
    QMenu* mnuView;
    QMenu* mnuHelp;

    // The step-by-step wave: played on the form's grid, driven from the wave bar and «Вид».
    TWavePlayback* Playback;
    TWaveBar* Wave;
    // «Алгоритм» beside the grid, shown from «Вид» (F8); its place is remembered.
    TAlgorithmPanel* Algorithm;
    QAction* actAlgorithm;
    TRecentFiles* Recent;

signals:
    // A file was opened into the window; Maze is what it held, its way included.
    void MazeOpened(const TMazeData& Maze);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;

private:
    // The window's and its boxes' title.
    static QString ProgramName();
    // A new maze's file name, without its extension.
    static QString UntitledBase();
    // The playback, its bar and the panel «Алгоритм».
    void CreateWave();
    // The window's size and place: suited to the screen, or as last closed.
    void PlaceWindow(QSize Designed);
    // The cell size and the fitting as last chosen, and kept as they change.
    void RestoreZoom();
    void ConnectForm();
    void CreateActions();
    // «Отменить» and «Повторить» enabled and named as the maze's history goes.
    void FollowHistory();
    void CreateZoomActions();
    void CreateMenus();
    void UpdateTitle();
    void ShowZoom(int Size);
    // Where the file dialogs start: the current maze's folder, or the documents for an untitled.
    QString MazeFolder() const;
    // The file «Открыть…» and «Импорт…» go on with, once the changes are saved or given up;
    // empty when either question is cancelled.
    QString ChooseFileToOpen();
    // A message with one OK button, in the form's font.
    void Tell(QMessageBox::Icon Icon, const QString& Text);

    void NewClick();
    void OpenClick();
    void ImportClick();
    void OpenWithQuestion(const QString& Path);
    bool SaveClick();
    bool SaveAsClick();
    void SavePictureClick();
    void PrintClick();
    void AboutClick();

    TForm1* FForm;
    std::unique_ptr<TFileChooser> FChooser;
    // Files opened from another layout than ours, by full path: «Сохранить» asks for a name.
    QSet<QString> FForeign;
    void FitPanels();
    // Moves the window, its decoration included, within the screen's available room.
    void KeepOnScreen();

    QSize FRoom;            // the screen's room for the form's area, the bars taken off
    int FDesignedWidth = 0; // the form's designed width, kept beside «Алгоритм»
    int FFormMinimumWidth = 0;
    std::function<void()> FModeUndo;
    std::function<void()> FModeRedo;
    std::function<bool()> FModeUnsaved;
    std::function<bool()> FModeSave;
    bool FMazeLocked = false;
};
