// The program's frame: the designed form in the middle, the menu bar over it, and the work kept
// in files (open, save, recent files, pictures, print) with one undo history.
#pragma once

#include <QMainWindow>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QSlider;
class QToolBar;
class TForm1;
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
};

// The answers of the «Сохранить изменения?» question.
enum class TSaveAnswer { Save, Discard, Cancel };

class TMainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainWindow(QWidget* Parent = nullptr);
    ~TMainWindow() override;

    TForm1* Form() const { return FForm; }
    void SetFileChooser(std::unique_ptr<TFileChooser> Chooser);

    // Opens a file as one undoable step, or says why not and changes nothing. No question asked.
    bool OpenFile(const QString& Path);
    // Writes the native format through a save file; says why not and stays unsaved on failure.
    bool SaveTo(const QString& Path);
    // Asks «Сохранить изменения?» when the maze differs from the last opened or saved one; true
    // when the caller may go on (saved, or the changes given up).
    bool MaybeSave();
    QStringList RecentFiles() const;

    QAction* actNew;
    QAction* actOpen;
    QAction* actSave;
    QAction* actSaveAs;
    QAction* actSavePicture;
    QAction* actPrint;
    QAction* actExit;
    QAction* actUndo;
    QAction* actRedo;
    QAction* actAbout;
    QMenu* mnuRecent;

    // The step-by-step wave and the zoom, on the tool bar and in «Вид».
    TWavePlayback* Playback;
    QAction* actStepwise;
    QAction* actPlayPause;
    QAction* actStepForward;
    QAction* actStepBack;
    QAction* actNextLayer;
    QAction* actStop;
    QAction* actZoomIn;
    QAction* actZoomOut;
    QAction* actZoomReset;
    QToolBar* tbWave;
    QSlider* sldSpeed;
    QLabel* lblSpeed;
    QLabel* lblStatus;
    QLabel* lblLegend;

protected:
    void closeEvent(QCloseEvent* Event) override;
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;

private:
    void CreateActions();
    void CreateWaveActions();
    void CreateMenus();
    void CreateBars();
    void UpdateWaveControls();
    void UpdateTitle();
    void UpdateRecentMenu();
    void RememberFile(const QString& Path);
    void ForgetFile(const QString& Path);
    // A message with one OK button, in the form's font.
    void Tell(QMessageBox::Icon Icon, const QString& Text);

    void NewClick();
    void OpenClick();
    void OpenWithQuestion(const QString& Path);
    bool SaveClick();
    bool SaveAsClick();
    void SavePictureClick();
    void PrintClick();
    void AboutClick();

    TForm1* FForm;
    std::unique_ptr<TFileChooser> FChooser;
};
