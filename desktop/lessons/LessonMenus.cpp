// Wires the lesson tools into the window: the generate and variants dialogs, the checking mode.
#include "LessonMenus.h"

#include "GenerateDialog.h"
#include "LazyDock.h"
#include "LessonHost.h"
#include "UGeneral.h"
#include "VariantsDialog.h"
#include "WavePlayback.h"
#include "WayCheckMode.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QUndoStack>

#include <algorithm>
#include <memory>

namespace {

// The panel shows only while the mode runs.
class TCheckDock final : public TLazyDock {
public:
    TCheckDock(QWidget* Parent, std::function<QWidget*()> Make, QAction* Mode)
        : TLazyDock(QCoreApplication::translate("LessonMenus", "Проверка пути"), Parent,
                    std::move(Make)) {
        ShowOnlyWhile(Mode);
    }
};

// What starting and ending the checking mode work on.
struct TCheckRun {
    TCheckRun(TLessonHost& AHost, QAction* ACheckWay, QAction* AGenerate)
        : Host(AHost), CheckWay(ACheckWay), Generate(AGenerate) {}

    TLessonHost& Host;
    QAction* CheckWay;
    QAction* Generate;
    TCheckDock* Dock = nullptr;
    THandedWay Handed;
    std::function<void()> ShowNote;
    int Widened = 0; // what the panel added to the window's width
};

TLessonMenus MakeActions(TLessonHost& Host) {
    QMainWindow& Window = Host.Window();
    TLessonMenus Menus{};
    Menus.actGenerate =
        new QAction(QCoreApplication::translate("LessonMenus", "Сгенерировать…"), &Window);
    Menus.actGenerate->setObjectName("actGenerate");
    Menus.actGenerate->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    Menus.actCheckWay =
        new QAction(QCoreApplication::translate("LessonMenus", "Проверить мой путь"), &Window);
    Menus.actCheckWay->setObjectName("actCheckWay");
    Menus.actCheckWay->setCheckable(true);
    Menus.actCheckWay->setShortcut(Qt::Key_F9);
    Menus.actCheckWay->setShortcutContext(Qt::WindowShortcut);
    Menus.actVariants =
        new QAction(QCoreApplication::translate("LessonMenus", "Варианты для класса…"), &Window);
    Menus.actVariants->setObjectName("actVariants");

    auto* Maze = new QMenu(QCoreApplication::translate("LessonMenus", "&Лабиринт"), &Window);
    Maze->setObjectName("mnuMaze");
    Maze->addAction(Menus.actGenerate);
    Maze->addAction(Menus.actCheckWay);
    Window.menuBar()->insertMenu(Host.ViewMenu().menuAction(), Maze);
    const QList<QAction*> FileActions = Host.FileMenu().actions();
    const qsizetype Print = FileActions.indexOf(&Host.PrintAction());
    Host.FileMenu().insertAction(Print + 1 < FileActions.size() ? FileActions[Print + 1] : nullptr,
                                 Menus.actVariants);
    return Menus;
}

// The mode and its panel are made when the mode first starts: a window that never checks a way
// never pays for them.
QWidget* MakeCheckMode(TLessonHost& Host, QAction* CheckWay) {
    TForm1& Form = Host.Form();
    auto* Check = new TWayCheckMode(Form);
    Check->setObjectName("WayCheckMode");
    Check->SuggestedPath = [&Host] { return Host.SuggestedSavePath(); };
    Check->AskSavePath = [&Host](QWidget* Owner, const QString& Suggested) {
        return Host.AskMazeSavePath(Owner, TWayCheckMode::tr("Сохранить лабиринт с путём"),
                                    Suggested);
    };
    QObject::connect(Check, &TWayCheckMode::Finished, CheckWay,
                     [CheckWay] { CheckWay->setChecked(false); });
    // An unsaved way marks the window modified, as an edited maze does; an untitled window shows
    // no mark.
    QObject::connect(Check, &TWayCheckMode::UnsavedChanged, &Form, [&Host, &Form](bool Marks) {
        if (Host.Window().windowTitle().contains("[*]")) {
            Host.Window().setWindowModified(Marks || !Form.Undo()->isClean());
        }
    });
    // Watching the wave takes the grid's overlay: the marks cannot show beside it.
    QObject::connect(&Host.Playback(), &TWavePlayback::Changed, Check, [&Form, Check, CheckWay] {
        if (Check->Active() && Form.SG_Map->Overlay() != &Check->Marks()) {
            Check->Stop();
            CheckWay->setChecked(false);
        }
    });
    return Check;
}

void ConnectDialogs(TLessonHost& Host, const TLessonMenus& Menus) {
    QMainWindow* Window = &Host.Window();
    TForm1* Form = &Host.Form();
    QObject::connect(Menus.actGenerate, &QAction::triggered, Window, [Window, Form] {
        auto* Dialog = new TGenerateDialog(Form->CurrentMaze().Rows, FreshSeed(), Window);
        Dialog->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(Dialog, &QDialog::accepted, Form,
                         [Dialog, Form] { Form->LoadMaze(Dialog->Maze(), QString()); });
        Dialog->open();
    });
    QObject::connect(Menus.actVariants, &QAction::triggered, Window, [Window, Form] {
        auto* Dialog = new TVariantsDialog(Form->CurrentMaze().Rows, FreshSeed(), Window);
        Dialog->setAttribute(Qt::WA_DeleteOnClose);
        Dialog->open();
    });
}

// A handed-in file's way is said in the status line, with the mode a click away, for as long as
// the window holds the maze it was marked on.
void InstallStoredWayNote(TCheckRun& Run) {
    TForm1& Form = Run.Host.Form();
    auto* Note = new TStoredWayNote(&Run.Host.Window());
    Note->setObjectName("StoredWayNote");
    Run.Host.Window().statusBar()->addPermanentWidget(Note);
    Note->hide();
    QAction* CheckWay = Run.CheckWay;
    Run.ShowNote = [&Form, &Run, Note, CheckWay] {
        const std::vector<TCellPos> Way = Run.Handed.For(Form.CurrentMaze());
        Note->SetCells(Way.size());
        Note->setVisible(!Way.empty() && !CheckWay->isChecked());
    };
    Run.Host.OnMazeOpened(Note, [&Run](const TMazeData& Opened) {
        Run.Handed.Opened(Opened);
        Run.ShowNote();
    });
    QObject::connect(&Form, &TForm1::ActionDone, Note, [&Run] { Run.ShowNote(); });
    QObject::connect(Form.Undo(), &QUndoStack::indexChanged, Note, [&Run] { Run.ShowNote(); });
    QObject::connect(Note, &TStoredWayNote::CheckAsked, CheckWay,
                     [CheckWay] { CheckWay->setChecked(true); });
}

void StartCheck(TCheckRun& Run, TWayCheckMode& Check) {
    TLessonHost& Host = Run.Host;
    QMainWindow& Window = Host.Window();
    // Beside «Алгоритм» the panel keeps room for its buttons and a line of what they said, as
    // far as the screen allows; on a smaller one it scrolls as a whole.
    Run.Dock->widget()->setMinimumHeight(
        std::min(Check.minimumSizeHint().height(), Host.ScreenRoom().height() / 3));
    Host.Playback().Stop();
    const int Central = Window.centralWidget()->width();
    const int Outside = Window.width();
    Run.Dock->show();
    // The layout may already have widened the window to the panel's minimum; the rest gives the
    // form its width back.
    Window.layout()->activate();
    Window.resize(QSize(Window.width() + Central - Window.centralWidget()->width(), Window.height())
                      .boundedTo(Host.ScreenRoom()));
    Run.Widened = Window.width() - Outside;
    Check.Start(Run.Handed.For(Host.Form().CurrentMaze()));
    // The marks are the student's work: the keys that would end the mode, or undo the teacher's
    // maze under them, work on the marks or not at all.
    Host.SetWaveBlocked(true);
    TWayCheckMode* Mode = &Check;
    Host.SetModeSteps([Mode] { Mode->UndoMark(); }, [Mode] { Mode->RedoMark(); });
    // Nor may a new, opened or reshaped maze throw the marks away unasked.
    Host.SetMazeLocked(true);
    Run.Generate->setEnabled(false);
    // The answer is «Показать ответ», asked for; «Задача» would paint it unasked.
    Host.Form().SetTaskLocked(true);
    // The marked way is the student's work: leaving the window asks about it.
    Host.SetModeWork([Mode] { return Mode->Unsaved(); }, [Mode] { return Mode->Save(); });
    Run.ShowNote();
}

void EndCheck(TCheckRun& Run, TWayCheckMode* Check) {
    TLessonHost& Host = Run.Host;
    if (Check != nullptr) {
        Check->Stop();
    }
    Host.SetWaveBlocked(false);
    Host.SetModeSteps({}, {});
    Host.SetMazeLocked(false);
    Run.Generate->setEnabled(true);
    Host.Form().SetTaskLocked(false);
    Host.SetModeWork({}, {});
    Run.ShowNote();
    Run.Dock->hide();
    QMainWindow& Window = Host.Window();
    Window.layout()->activate();
    Window.resize(Window.width() - Run.Widened, Window.height());
    Run.Widened = 0;
}

void Toggled(TCheckRun& Run, bool On) {
    auto* Check = qobject_cast<TWayCheckMode*>(On ? Run.Dock->Contents() : Run.Dock->Made());
    if (On && !Check->Active()) {
        StartCheck(Run, *Check);
        return;
    }
    if (On) {
        return;
    }
    if (Check != nullptr && !Check->MayEnd()) {
        // The student goes on marking: the mode stays on, checked again unheard.
        const QSignalBlocker Quiet(Run.CheckWay);
        Run.CheckWay->setChecked(true);
        return;
    }
    EndCheck(Run, Check);
}

} // namespace

TLessonMenus InstallLessonMenus(TLessonHost& Host) {
    TLessonMenus Menus = MakeActions(Host);
    // Held by the window: the connections below live exactly as long as it.
    auto* Run = new TCheckRun(Host, Menus.actCheckWay, Menus.actGenerate);
    QObject::connect(&Host.Window(), &QObject::destroyed, [Run] { delete Run; });
    QAction* CheckWay = Menus.actCheckWay;
    Run->Dock = new TCheckDock(
        &Host.Window(), [&Host, CheckWay] { return MakeCheckMode(Host, CheckWay); }, CheckWay);
    Menus.CheckDock = Run->Dock;
    Menus.CheckDock->setObjectName("CheckDock");
    Menus.CheckDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    // A fixed width, so that the sentences wrap inside it instead of widening the window.
    Menus.CheckDock->setFixedWidth(300);
    Host.Window().addDockWidget(Qt::RightDockWidgetArea, Menus.CheckDock);
    Menus.CheckDock->hide();
    Host.WatchPanel(Menus.CheckDock);
    ConnectDialogs(Host, Menus);
    InstallStoredWayNote(*Run);
    QObject::connect(CheckWay, &QAction::toggled, &Host.Window(),
                     [Run](bool On) { Toggled(*Run, On); });
    return Menus;
}
