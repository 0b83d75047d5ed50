// The lesson tools reach the frame only through this host, so that they never include it.
#include "FrameLessonHost.h"

#include "LessonHost.h"
#include "LessonMenus.h"
#include "MazeFrame.h"
#include "ProjectorSetting.h"
#include "WaveBar.h"

#include <QFileDialog>
#include <QMenu>

namespace {

// Hands each request straight on to the frame and keeps no state beyond the reference. The methods
// that return references dereference the frame's pointers unchecked, so the playback, the form,
// the menus and the print action must exist before a lesson tool asks for them.
class TFrameLessonHost final : public TLessonHost {
public:
    explicit TFrameLessonHost(TMazeFrame& Frame) : F(Frame) {}

    QMainWindow& Window() override { return F; }
    TForm1& Form() override { return *F.Form(); }
    TWavePlayback& Playback() override { return *F.Playback; }
    TAlgorithmPanel* Algorithm() override { return F.Algorithm; }
    QMenu& FileMenu() override { return *F.mnuFile; }
    QMenu& ViewMenu() override { return *F.mnuView; }
    QAction& PrintAction() override { return *F.actPrint; }
    void SetWaveBlocked(bool Blocked) override { F.Wave->SetBlocked(Blocked); }
    QString SuggestedSavePath() const override { return F.SuggestedSavePath(); }
    QString AskMazeSavePath(QWidget* Parent, const QString& Title,
                            const QString& Suggested) override {
        const std::unique_ptr<QFileDialog> Dialog = MazeSaveDialog(Parent, Title, Suggested);
        // An empty string means cancelled, as with the frame's own save dialog.
        return Dialog->exec() == QDialog::Accepted ? Dialog->selectedFiles().value(0) : QString();
    }
    QSize ScreenRoom() const override { return F.ScreenRoom(); }
    void WatchPanel(QDockWidget* Panel) override { F.WatchPanel(Panel); }
    void SetModeSteps(std::function<void()> Undo, std::function<void()> Redo) override {
        F.SetModeSteps(std::move(Undo), std::move(Redo));
    }
    void SetMazeLocked(bool Locked) override { F.SetMazeLocked(Locked); }
    void SetModeWork(std::function<bool()> Unsaved, std::function<bool()> Save) override {
        F.SetModeWork(std::move(Unsaved), std::move(Save));
    }
    void OnMazeOpened(QObject* Context, std::function<void(const TMazeData&)> Heard) override {
        // Context bounds the connection: when it is destroyed, Heard is no longer called, so a
        // tool need not disconnect by hand.
        QObject::connect(&F, &TMazeFrame::MazeOpened, Context, std::move(Heard));
    }

private:
    TMazeFrame& F;
};

} // namespace

// The frame's constructor calls this after making the wave, the actions and the menus, since the
// installers may ask the host for them at once.
void InstallLessons(TMazeFrame& Frame) {
    // Gone only after the window's children, whose connections may still ask it for something.
    auto* Host = new TFrameLessonHost(Frame);
    // The handler must not touch Frame, which by then is little more than a bare QObject; it just
    // frees the host.
    QObject::connect(&Frame, &QObject::destroyed, [Host] { delete Host; });
    InstallLessonMenus(*Host);
    InstallQuizMode(*Host);
    InstallProjectorSetting(*Host);
}
