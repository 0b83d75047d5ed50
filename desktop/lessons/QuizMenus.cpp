// Wires «Угадай шаг» into the window: its item in «Лабиринт», its panel, and one mode at a time.
#include "LessonMenus.h"

#include "AlgorithmPanel.h"
#include "LazyDock.h"
#include "LessonHost.h"
#include "QuizMode.h"
#include "StringGrid.h"
#include "UGeneral.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>

#include <algorithm>

namespace {

// Shown only while the mode is on.
class TQuizDock final : public TLazyDock {
public:
    TQuizDock(QWidget* Parent, std::function<QWidget*()> Make, QAction* Mode)
        : TLazyDock(TQuizMode::tr("Угадай шаг"), Parent, std::move(Make)) {
        ShowOnlyWhile(Mode);
    }
};

QAction* MakeQuizAction(TLessonHost& Host) {
    auto* Act = new QAction(TQuizMode::tr("Угадай шаг"), &Host.Window());
    Act->setObjectName("actQuiz");
    Act->setCheckable(true);
    Act->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F9));
    Act->setShortcutContext(Qt::WindowShortcut);
    Act->setToolTip(TQuizMode::tr("Угадывать каждый шаг волны, прежде чем он показан"));
    auto* Menu = Host.Window().findChild<QMenu*>("mnuMaze");
    (Menu != nullptr ? Menu : &Host.ViewMenu())->addAction(Act);
    return Act;
}

QWidget* MakeQuizMode(TLessonHost& Host, QAction* Act) {
    // The frame takes «Алгоритм» down before this panel, which gives the strips back as it goes.
    const QPointer<TAlgorithmPanel> Algorithm = Host.Algorithm();
    auto Hide = [Algorithm](TQueuesHidden H) {
        if (!Algorithm.isNull()) {
            Algorithm->SetQueuesHidden(H.Wave, H.Walls);
        }
    };
    TForm1* Form = &Host.Form();
    auto* Mode =
        new TQuizMode(Host.Playback(), *Form->SG_Map, [Form] { return Form->CurrentMaze(); });
    Mode->setObjectName("QuizMode");
    Mode->SuggestedPath = [&Host] { return Host.SuggestedSavePath(); };
    Mode->AskSavePath = [&Host](QWidget* Owner, const QString& Suggested) {
        return Host.AskMazeSavePath(Owner, TQuizMode::tr("Сохранить лабиринт с результатом"),
                                    Suggested);
    };
    Mode->HideQueues = Hide;
    QObject::connect(Mode, &TQuizMode::Finished, Act, [Act] { Act->setChecked(false); });
    // «Алгоритм» opened while a question waits hides what it would give away.
    if (!Algorithm.isNull()) {
        QObject::connect(Algorithm, &QDockWidget::visibilityChanged, Mode, [Mode, Hide] {
            Hide(Mode->Active() ? QueuesHiddenFor(Mode->Quiz().Question()) : TQueuesHidden{});
        });
    }
    return Mode;
}

void QuizToggled(TLessonHost& Host, QAction* Act, TQuizDock* Dock, QAction* CheckWay, bool On) {
    if (On) {
        if (CheckWay != nullptr) {
            CheckWay->setChecked(false);
            if (CheckWay->isChecked()) {
                // The marked way is kept, as the student answered: no guessing beside it.
                Act->setChecked(false);
                return;
            }
        }
        auto* Mode = qobject_cast<TQuizMode*>(Dock->Contents());
        // Beside «Алгоритм» the panel keeps room for a question, its answer and the verdict. The
        // texts are empty until the first question: their room is reckoned in lines.
        Dock->widget()->setMinimumHeight(
            std::min(16 * Mode->fontMetrics().lineSpacing(), Host.ScreenRoom().height() * 2 / 5));
        Dock->show();
        Mode->Start();
        // An unsaved score is asked about on leaving, and «Сохранить» writes it.
        Host.SetModeWork([Mode] { return Mode->Unsaved(); }, [Mode] { return Mode->Save(); });
        return;
    }
    if (auto* Mode = qobject_cast<TQuizMode*>(Dock->Made())) {
        Mode->Stop();
    }
    // Marking a way, which ended this mode, holds its own work now.
    if (CheckWay == nullptr || !CheckWay->isChecked()) {
        Host.SetModeWork({}, {});
    }
    Dock->hide();
}

} // namespace

QAction* InstallQuizMode(TLessonHost& Host) {
    QAction* Act = MakeQuizAction(Host);
    auto* Dock = new TQuizDock(
        &Host.Window(), [&Host, Act] { return MakeQuizMode(Host, Act); }, Act);
    Dock->setObjectName("QuizDock");
    Dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    // A fixed width, so that the questions wrap inside it instead of widening the window.
    Dock->setFixedWidth(300);
    Host.Window().addDockWidget(Qt::RightDockWidgetArea, Dock);
    Dock->hide();
    Host.WatchPanel(Dock);

    // Marking a way and guessing the wave both take the grid: one mode at a time.
    QAction* CheckWay = Host.Window().findChild<QAction*>("actCheckWay");
    if (CheckWay != nullptr) {
        QObject::connect(CheckWay, &QAction::toggled, Act, [Act](bool On) {
            if (On) {
                Act->setChecked(false);
            }
        });
    }
    QObject::connect(Act, &QAction::toggled, &Host.Window(), [&Host, Act, Dock, CheckWay](bool On) {
        QuizToggled(Host, Act, Dock, CheckWay, On);
    });
    return Act;
}
