// Wires the lesson tools into the frame: the generate and variants dialogs, the checking mode.
#include "LessonMenus.h"

#include "GenerateDialog.h"
#include "LazyDock.h"
#include "MazeFrame.h"
#include "UGeneral.h"
#include "VariantsDialog.h"
#include "WaveBar.h"
#include "WavePlayback.h"
#include "WayCheckMode.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QUndoStack>

#include <algorithm>
#include <memory>

namespace {

// The panel shows only while the mode runs: a window putting back its remembered panels never
// brings it back alone, with the mode off.
class TCheckDock final : public TLazyDock {
public:
    TCheckDock(QWidget* Parent, std::function<QWidget*()> Make, QAction* Mode)
        : TLazyDock(QCoreApplication::translate("LessonMenus", "Проверка пути"), Parent,
                    std::move(Make)),
          FMode(Mode) {}
    void setVisible(bool Visible) override { TLazyDock::setVisible(Visible && FMode->isChecked()); }

private:
    QAction* FMode;
};

} // namespace

TLessonMenus InstallLessonMenus(TMazeFrame& Frame) {
    TForm1& Form = *Frame.Form();
    TLessonMenus Menus{};
    Menus.actGenerate =
        new QAction(QCoreApplication::translate("LessonMenus", "Сгенерировать…"), &Frame);
    Menus.actGenerate->setObjectName("actGenerate");
    Menus.actGenerate->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    Menus.actCheckWay =
        new QAction(QCoreApplication::translate("LessonMenus", "Проверить мой путь"), &Frame);
    Menus.actCheckWay->setObjectName("actCheckWay");
    Menus.actCheckWay->setCheckable(true);
    Menus.actCheckWay->setShortcut(Qt::Key_F9);
    Menus.actCheckWay->setShortcutContext(Qt::WindowShortcut);
    Menus.actVariants =
        new QAction(QCoreApplication::translate("LessonMenus", "Варианты для класса…"), &Frame);
    Menus.actVariants->setObjectName("actVariants");

    auto* Maze = new QMenu(QCoreApplication::translate("LessonMenus", "&Лабиринт"), &Frame);
    Maze->setObjectName("mnuMaze");
    Maze->addAction(Menus.actGenerate);
    Maze->addAction(Menus.actCheckWay);
    Frame.menuBar()->insertMenu(Frame.mnuView->menuAction(), Maze);
    const QList<QAction*> FileActions = Frame.mnuFile->actions();
    const qsizetype Print = FileActions.indexOf(Frame.actPrint);
    Frame.mnuFile->insertAction(Print + 1 < FileActions.size() ? FileActions[Print + 1] : nullptr,
                                Menus.actVariants);

    // The mode and its panel are made when the mode first starts: a window that never checks a
    // way never pays for them.
    QAction* CheckWay = Menus.actCheckWay;
    auto MakeCheck = [&Form, &Frame, CheckWay]() -> QWidget* {
        auto* Check = new TWayCheckMode(Form);
        Check->setObjectName("WayCheckMode");
        Check->SuggestedPath = [&Frame] { return Frame.SuggestedSavePath(); };
        QObject::connect(Check, &TWayCheckMode::Finished, CheckWay,
                         [CheckWay] { CheckWay->setChecked(false); });
        // An unsaved way marks the window modified, as an edited maze does; an untitled window
        // shows no mark.
        QObject::connect(Check, &TWayCheckMode::UnsavedChanged, &Form, [&Frame, &Form](bool Marks) {
            if (Frame.windowTitle().contains("[*]")) {
                Frame.setWindowModified(Marks || !Form.Undo()->isClean());
            }
        });
        // Watching the wave takes the grid's overlay: the marks cannot show beside it.
        QObject::connect(Frame.Playback, &TWavePlayback::Changed, Check, [&Form, Check, CheckWay] {
            if (Check->Active() && Form.SG_Map->Overlay() != &Check->Marks()) {
                Check->Stop();
                CheckWay->setChecked(false);
            }
        });
        return Check;
    };
    auto* Dock = new TCheckDock(&Frame, MakeCheck, CheckWay);
    Menus.CheckDock = Dock;
    Menus.CheckDock->setObjectName("CheckDock");
    Menus.CheckDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    // A fixed width, so that the sentences wrap inside it instead of widening the window.
    Menus.CheckDock->setFixedWidth(300);
    Frame.addDockWidget(Qt::RightDockWidgetArea, Menus.CheckDock);
    Menus.CheckDock->hide();
    Frame.WatchPanel(Menus.CheckDock);

    QObject::connect(Menus.actGenerate, &QAction::triggered, &Frame, [&Frame, &Form] {
        auto* Dialog = new TGenerateDialog(Form.CurrentMaze().Rows, FreshSeed(), &Frame);
        Dialog->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(Dialog, &QDialog::accepted, &Form,
                         [Dialog, &Form] { Form.LoadMaze(Dialog->Maze(), QString()); });
        Dialog->open();
    });
    QObject::connect(Menus.actVariants, &QAction::triggered, &Frame, [&Frame, &Form] {
        auto* Dialog = new TVariantsDialog(Form.CurrentMaze().Rows, FreshSeed(), &Frame);
        Dialog->setAttribute(Qt::WA_DeleteOnClose);
        Dialog->open();
    });
    // A handed-in file's way is said in the status line, with the mode a click away, for as long
    // as the window holds the maze it was marked on.
    auto Handed = std::make_shared<THandedWay>();
    auto* Note = new TStoredWayNote(&Frame);
    Note->setObjectName("StoredWayNote");
    Frame.statusBar()->addPermanentWidget(Note);
    Note->hide();
    auto ShowNote = [&Form, Handed, Note, CheckWay] {
        const std::vector<TCellPos> Way = Handed->For(Form.CurrentMaze());
        Note->SetCells(Way.size());
        Note->setVisible(!Way.empty() && !CheckWay->isChecked());
    };
    QObject::connect(&Frame, &TMazeFrame::MazeOpened, Note,
                     [Handed, ShowNote](const TMazeData& Opened) {
                         Handed->Opened(Opened);
                         ShowNote();
                     });
    QObject::connect(&Form, &TForm1::ActionDone, Note, ShowNote);
    QObject::connect(Form.Undo(), &QUndoStack::indexChanged, Note, ShowNote);
    QObject::connect(Note, &TStoredWayNote::CheckAsked, CheckWay,
                     [CheckWay] { CheckWay->setChecked(true); });

    // The panel widens the window by its own width, so the designed client area keeps its size.
    auto Widened = std::make_shared<int>(0);
    QAction* Generate = Menus.actGenerate;
    QObject::connect(
        Menus.actCheckWay, &QAction::toggled, &Frame,
        [&Frame, &Form, Dock, Widened, Generate, Handed, ShowNote](bool On) {
            auto* Check = qobject_cast<TWayCheckMode*>(On ? Dock->Contents() : Dock->Made());
            if (On && !Check->Active()) {
                // Beside «Алгоритм» the panel keeps room for its buttons and a line of what they
                // said, as far as the screen allows; on a smaller one it scrolls as a whole.
                Dock->widget()->setMinimumHeight(
                    std::min(Check->minimumSizeHint().height(), Frame.ScreenRoom().height() / 3));
                Frame.Playback->Stop();
                const int Central = Frame.centralWidget()->width();
                const int Outside = Frame.width();
                Dock->show();
                // The layout may already have widened the window to the panel's minimum; the rest
                // gives the form its width back.
                Frame.layout()->activate();
                Frame.resize(
                    QSize(Frame.width() + Central - Frame.centralWidget()->width(), Frame.height())
                        .boundedTo(Frame.ScreenRoom()));
                *Widened = Frame.width() - Outside;
                Check->Start(Handed->For(Form.CurrentMaze()));
                // The marks are the student's work: the keys that would end the mode, or undo
                // the teacher's maze under them, work on the marks or not at all.
                Frame.Wave->SetBlocked(true);
                Frame.SetModeSteps([Check] { Check->UndoMark(); }, [Check] { Check->RedoMark(); });
                // Nor may a new, opened or reshaped maze throw the marks away unasked.
                Frame.SetMazeLocked(true);
                Generate->setEnabled(false);
                // The answer is «Показать ответ», asked for; «Задача» would paint it unasked.
                Form.SetTaskLocked(true);
                // The marked way is the student's work: leaving the window asks about it.
                Frame.SetModeWork([Check] { return Check->Unsaved(); },
                                  [Check] { return Check->Save(); });
                ShowNote();
            } else if (!On) {
                if (Check != nullptr) {
                    Check->Stop();
                }
                Frame.Wave->SetBlocked(false);
                Frame.SetModeSteps({}, {});
                Frame.SetMazeLocked(false);
                Generate->setEnabled(true);
                Form.SetTaskLocked(false);
                Frame.SetModeWork({}, {});
                ShowNote();
                Dock->hide();
                Frame.layout()->activate();
                Frame.resize(Frame.width() - *Widened, Frame.height());
                *Widened = 0;
            }
        });
    return Menus;
}
