// «Рядом»: one set of controls moves two playbacks, each on its own grid, one step each.
#include "SideBySide.h"

#include "Accessible.h"
#include "ScaledSlider.h"
#include "SideBySidePane.h"
#include "SvgIcon.h"
#include "WaveBar.h"
#include "WavePlayback.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

// Keeps two search panes in step under one set of controls. The buttons and the timer move through
// GoTo, which holds FStep within the longer run, sends it to both panes and calls Refresh to bring
// texts, verdict and buttons up to date. FPlayable, set by ShowMaze, gates all movement, so a maze
// has to be shown before anything can play. Playing is simply the timer being active, and
// announcements to assistive tools are held back until it stops. AddSideBySideAction makes the
// window on first use and hands it the current maze each time it is opened.
TSideBySide::TSideBySide(QWidget* Parent) : QDialog(Parent) {
    setObjectName("SideBySide");
    setWindowTitle(tr("Поиски рядом"));
    Left = new TSidePane(tr("&Слева:"), TSearchKind::LayeredWave, this);
    Right = new TSidePane(tr("С&права:"), TSearchKind::ZeroOneBfs, this);
    auto* Sides = new QHBoxLayout;
    Sides->addWidget(Left, 1);
    auto* Line = new QFrame(this);
    Line->setFrameShape(QFrame::VLine);
    Line->setFrameShadow(QFrame::Sunken);
    Sides->addWidget(Line);
    Sides->addWidget(Right, 1);

    lblVerdict = new QLabel(this);
    lblVerdict->setObjectName("Verdict");
    lblVerdict->setWordWrap(true);
    // Ignored width keeps a long verdict from widening the window, and the fixed height keeps a
    // longer one from pushing the grids up.
    lblVerdict->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    lblVerdict->setFixedHeight(2 * lblVerdict->fontMetrics().lineSpacing() + 4);
    lblVerdict->setAccessibleName(tr("Совпали ли ответы"));
    QFont Bold = lblVerdict->font();
    Bold.setBold(true);
    lblVerdict->setFont(Bold);

    // Everything in an area that scrolls when the screen is smaller than the window's least, as
    // a magnified screen needs.
    auto* Area = new QScrollArea(this);
    Area->setFrameShape(QFrame::NoFrame);
    // The body fills the area and shrinks with it down to its own least size; only below that do
    // scroll bars appear.
    Area->setWidgetResizable(true);
    Area->setFocusPolicy(Qt::NoFocus);
    auto* Body = new QWidget(Area);
    auto* Stack = new QVBoxLayout(Body);
    Stack->addLayout(Sides, 1);
    // The step both stand at beside the verdict: the row of controls stays narrow enough for a
    // small screen.
    auto* Where = new QHBoxLayout;
    lblStep = new QLabel(Body);
    // Room for four-digit steps from the start, so the verdict beside it does not shift as the
    // numbers gain digits.
    lblStep->setMinimumWidth(
        lblStep->fontMetrics().horizontalAdvance(tr("Шаг %1 из %2").arg(9999).arg(9999)) + 8);
    Where->addWidget(lblStep, 0, Qt::AlignTop);
    Where->addWidget(lblVerdict, 1);
    Stack->addLayout(Where);
    // This makes the actions and the slider. Refresh at the end of the constructor uses the
    // actions, so it cannot come earlier.
    Stack->addWidget(MakeControls());
    Area->setWidget(Body);
    auto* Whole = new QVBoxLayout(this);
    Whole->setContentsMargins(0, 0, 0, 0);
    Whole->addWidget(Area);

    for (TSidePane* Side : {Left, Right}) {
        connect(Side, &TSidePane::SearchChosen, this, [this, Side] {
            // The new run joins the other where it stands; a shorter one waits on its end.
            Pause();
            Side->GoTo(FStep);
            // The longer run may just have been replaced. At step 300, if the new run has 200
            // steps and the other 120, the window falls back to step 200.
            FStep = std::min(FStep, Steps());
            FSentences = 0;
            Refresh(true);
        });
    }
    connect(&FTimer, &QTimer::timeout, this, &TSideBySide::Tick);
    // No maze is shown yet, so this leaves all five actions disabled.
    Refresh(false);
}

void TSideBySide::resizeEvent(QResizeEvent* Event) {
    QDialog::resizeEvent(Event);
    // Other widths wrap the sentences otherwise: their room is measured again.
    FSentences = 0;
    // The labels get their new widths only after this event, so measuring waits for the next turn
    // of the event loop. With this window as the context, the call is dropped if the window is
    // gone by then.
    QTimer::singleShot(0, this, [this] { Refresh(false); });
}

// The button takes its text, icon and enabled state from the action, so Refresh needs to change
// only the actions.
QToolButton* TSideBySide::Button(QAction* Action) {
    auto* Tool = new QToolButton(this);
    Tool->setDefaultAction(Action);
    Tool->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Tool->setAutoRaise(false);
    return Tool;
}

void TSideBySide::MakeSpeed(QWidget* Bar, QHBoxLayout& Row) {
    auto* SpeedCaption = new QLabel(tr("С&корость:"), Bar);
    sldSpeed = new TScaledSlider(Qt::Horizontal, &TWaveBar::SpeedOf, Bar);
    sldSpeed->setRange(0, TWaveBar::SliderSteps);
    sldSpeed->setValue(TWaveBar::SliderOf(10));
    sldSpeed->setFixedWidth(90);
    sldSpeed->setAccessibleName(tr("Скорость, шагов в секунду"));
    SpeedCaption->setBuddy(sldSpeed);
    lblSpeed = new QLabel(Bar);
    lblSpeed->setMinimumWidth(
        QFontMetrics(lblSpeed->font()).horizontalAdvance(TWaveBar::SpeedText(500) + " "));
    // Connected after the first setValue(), so the label's first text is set by hand below. A
    // running timer takes the new interval at once: 10 steps a second give 100 ms, while 500 would
    // give 2 ms and is held at 16. Tick makes up the difference by taking several steps.
    connect(sldSpeed, &QSlider::valueChanged, this, [this](int Value) {
        lblSpeed->setText(TWaveBar::SpeedText(TWaveBar::SpeedOf(Value)));
        if (Playing()) {
            FTimer.setInterval(std::max(16, 1000 / TWaveBar::SpeedOf(Value)));
        }
    });
    lblSpeed->setText(TWaveBar::SpeedText(TWaveBar::SpeedOf(sldSpeed->value())));
    Row.addWidget(SpeedCaption);
    Row.addWidget(sldSpeed);
    Row.addWidget(lblSpeed);
}

QWidget* TSideBySide::MakeControls() {
    auto* Bar = new QWidget(this);
    auto* Row = new QHBoxLayout(Bar);
    Row->setContentsMargins(0, 0, 0, 0);
    auto Make = [this](const QString& Text, const QKeySequence& Key, const char* Icon) {
        auto* Action = new QAction(Text, this);
        Action->setShortcut(Key);
        Action->setShortcutContext(Qt::WindowShortcut);
        Action->setToolTip(QString("%1 (%2)").arg(Text, Key.toString(QKeySequence::NativeText)));
        if (Icon != nullptr) {
            Action->setIcon(SymbolIcon(Icon));
        }
        // A shortcut works only through a widget that carries its action; the window carries these
        // itself.
        addAction(Action);
        return Action;
    };
    actStart = Make(tr("В начало"), QKeySequence(Qt::CTRL | Qt::Key_Home), nullptr);
    actBack = Make(tr("Шаг назад"), QKeySequence(Qt::SHIFT | Qt::Key_F6), ":/wave/step-back.svg");
    actPlay = Make(tr("Пуск"), QKeySequence(Qt::Key_F5), ":/wave/play.svg");
    actStep = Make(tr("Шаг"), QKeySequence(Qt::Key_F6), ":/wave/step-forward.svg");
    actEnd = Make(tr("В конец"), QKeySequence(Qt::CTRL | Qt::Key_End), ":/wave/next-layer.svg");
    // The handlers pause before they move: Refresh tells the panes to announce only when nothing
    // plays, so the other order would leave the new step unsaid.
    connect(actStart, &QAction::triggered, this, [this] {
        Pause();
        GoTo(0, true);
    });
    // At step 0 this asks for -1, which GoTo brings back to 0; the step forward relies on the same
    // clamp at the far end.
    connect(actBack, &QAction::triggered, this, [this] {
        Pause();
        GoTo(FStep - 1, true);
    });
    connect(actPlay, &QAction::triggered, this, &TSideBySide::PlayPause);
    connect(actStep, &QAction::triggered, this, [this] {
        Pause();
        GoTo(FStep + 1, true);
    });
    connect(actEnd, &QAction::triggered, this, [this] {
        Pause();
        GoTo(Steps(), true);
    });
    for (QAction* Action : {actStart, actBack, actPlay, actStep, actEnd}) {
        Row->addWidget(Button(Action));
    }
    Row->addSpacing(12);
    MakeSpeed(Bar, *Row);
    Row->addStretch(1);
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Close, Bar);
    // Close has the reject role. Rejecting hides the dialog without deleting it, so the menu
    // action can bring the same window back.
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Row->addWidget(Buttons);
    return Bar;
}

// With runs of 120 and 300 steps this is 300, and the shorter side waits on its step 120.
std::int32_t TSideBySide::Steps() const {
    return std::max(Left->Steps(), Right->Steps());
}

bool TSideBySide::event(QEvent* Event) {
    if (Event->type() == QEvent::WindowActivate && FSource) {
        // Only the main window edits the maze, and only while this one is behind it.
        const TMazeData Maze = FSource();
        // Only these fields decide whether the maze counts as edited. When they all match, coming
        // back to the window leaves the step where it was.
        const auto Same = [](const TMazeData& A, const TMazeData& B) {
            return A.Rows == B.Rows && A.Cols == B.Cols && A.Cells == B.Cells &&
                   A.Start == B.Start && A.Finish == B.Finish && A.Grenades == B.Grenades;
        };
        if (!Same(Maze, FShown)) {
            ShowMaze(Maze);
        }
    }
    return QDialog::event(Event);
}

void TSideBySide::ShowMaze(const TMazeData& Maze) {
    Pause();
    FShown = Maze;
    // Two separate calls, not one joined by &&: that would skip the right pane when the left maze
    // cannot be played, leaving an old maze there.
    const bool LeftPlays = Left->SetMaze(Maze);
    const bool RightPlays = Right->SetMaze(Maze);
    FPlayable = LeftPlays && RightPlays;
    FStep = 0;
    FSentences = 0;
    Refresh(false);
}

// Passes the same step to both panes, each of which clamps it to its own run. FStep may therefore
// be larger than the step one side stands at.
void TSideBySide::GoTo(std::int32_t K, bool Tell) {
    if (!FPlayable) {
        return;
    }
    FStep = std::clamp(K, 0, Steps());
    Left->GoTo(FStep);
    Right->GoTo(FStep);
    Refresh(Tell);
}

void TSideBySide::PlayPause() {
    if (Playing()) {
        Pause();
        // Pause has already refreshed silently; this second call announces the step the playing
        // stopped on.
        Refresh(true);
        return;
    }
    if (!FPlayable) {
        return;
    }
    if (FStep >= Steps()) {
        GoTo(0, false); // played again from the start, as the main window's playback does
    }
    // A fraction of a step left from earlier playing must not carry over into this one.
    FCredit = 0;
    FTimer.start(std::max(16, 1000 / TWaveBar::SpeedOf(sldSpeed->value())));
    // Only now is the timer active, which is what turns the button into a pause.
    Refresh(false);
}

// Does nothing when already paused, so callers need not ask first.
void TSideBySide::Pause() {
    if (Playing()) {
        FTimer.stop();
        Refresh(false);
    }
}

// Turns time into whole steps and carries the fraction on. At 100 steps a second and 16 ms a tick
// earns 1.6: one step is taken and 0.6 kept, the next tick has 2.2 and takes two. A tick moves at
// least one step, so at 30 a second, where 33 ms earn 0.99, the first tick does not stand still.
void TSideBySide::Tick() {
    FCredit += TWaveBar::SpeedOf(sldSpeed->value()) * FTimer.interval() / 1000.0;
    const auto Steps = static_cast<int>(FCredit);
    FCredit -= Steps;
    GoTo(FStep + std::max(1, Steps), false);
    if (FStep >= this->Steps()) {
        // Stopped before the refresh, as the panes stay silent while the timer is active.
        FTimer.stop();
        Refresh(true); // the end: both answers and the verdict said
    }
}

// The cases depend on their order: no playable maze, a search not yet at its end, no way on either
// side, equal answers, then different ones.
QString TSideBySide::Verdict() const {
    const std::optional<TSideAnswer> A = Left->Answer();
    const std::optional<TSideAnswer> B = Right->Answer();
    if (!FPlayable) {
        return {};
    }
    if (!A || !B) {
        return tr("Когда оба поиска дойдут до конца, здесь будет сказано, совпали ли их ответы.");
    }
    if (!A->Found && !B->Found) {
        return tr("Ответы совпадают: выхода нет ни у одного поиска.");
    }
    if (*A == *B) {
        // Both lists are in grid order, so this compares which cells the ways cover, not the order
        // in which they are walked.
        const QString Ways = Left->WayCells() == Right->WayCells()
                                 ? tr("Пути совпадают клетка в клетку.")
                                 : tr("Пути идут по разным клеткам: поиски обходят клетки в "
                                      "разном порядке, но каждый находит путь с наименьшим "
                                      "числом гранат.");
        return tr("Ответы совпадают: у обоих %n граната.", "", A->Grenades) + " " + Ways;
    }
    // Two searches without a way have returned above, so a plain search that found none here faces
    // one that did, and the text can give the reason.
    const bool PlainBlind = (Left->Search() == TSearchKind::PlainBfs && !A->Found) ||
                            (Right->Search() == TSearchKind::PlainBfs && !B->Found);
    return PlainBlind ? tr("Ответы расходятся: обычный поиск в ширину не взрывает стены, и где "
                           "путь без гранат закрыт, он говорит, что выхода нет.")
                      : tr("Ответы расходятся.");
}

// The panes come first, because their sentences must hold the new text before the heights are
// measured. Both sides then get the larger height, which keeps the two grids level.
void TSideBySide::Refresh(bool Tell) {
    const bool Announce = Tell && !Playing();
    Left->Refresh(Announce);
    Right->Refresh(Announce);
    // The room for the sentences grows to the longest said so far and keeps it for the run: the
    // grids above do not jump from step to step.
    FSentences = std::max({FSentences, Left->SentenceHeight(), Right->SentenceHeight()});
    Left->SetSentenceHeight(FSentences);
    Right->SetSentenceHeight(FSentences);
    lblStep->setText(FPlayable ? tr("Шаг %1 из %2").arg(FStep).arg(Steps()) : QString());
    const QString Said = Verdict();
    // An unchanged verdict is neither set nor announced again, so stepping through a run does not
    // repeat it.
    if (Said != lblVerdict->text()) {
        lblVerdict->setText(Said);
        if (Tell) {
            AnnounceChange(lblVerdict);
        }
    }
    const bool Playing = this->Playing();
    actPlay->setText(Playing ? tr("Пауза") : tr("Пуск"));
    actPlay->setIcon(SymbolIcon(Playing ? ":/wave/pause.svg" : ":/wave/play.svg"));
    // Left enabled at the last step too, where PlayPause starts again from 0.
    actPlay->setEnabled(FPlayable);
    actStart->setEnabled(FPlayable && FStep > 0);
    actBack->setEnabled(FPlayable && FStep > 0);
    actStep->setEnabled(FPlayable && FStep < Steps());
    actEnd->setEnabled(FPlayable && FStep < Steps());
}

QAction* AddSideBySideAction(QMenu* Menu, QWidget* Owner, std::function<TMazeData()> CurrentMaze) {
    QAction* Action = Menu->addAction(TSideBySide::tr("Рядом"));
    Action->setObjectName("actSideBySide");
    Action->setStatusTip(
        TSideBySide::tr("Два поиска на двух сетках над этим лабиринтом, шаг за шагом вместе"));
    QObject::connect(
        Action, &QAction::triggered, Owner,
        [Owner, CurrentMaze = std::move(CurrentMaze), View = QPointer<TSideBySide>()]() mutable {
            // The pointer lives in the lambda from one click to the next and turns null if the
            // window is destroyed, so a new one is then made. Size and place are set only here,
            // and a window brought back keeps what the user gave it.
            if (View == nullptr) {
                View = new TSideBySide(Owner);
                View->SetMazeSource(CurrentMaze);
                // As large as the screen lets two grids be, within its edges.
                const QRect Room = Owner->screen()->availableGeometry();
                const QSize Frame(16, 48);
                // On a free area of 1920 by 1040 this gives 1600 by 992. With the allowance for
                // the frame that is 1616 by 1040, placed 152 from the left and 0 from the top.
                View->resize(std::min(1600, Room.width() - Frame.width()),
                             std::min(1000, Room.height() - Frame.height()));
                const QSize Outer = View->size() + Frame;
                // The least size of the window may exceed the room; the offset then stays at 0, so
                // its top left corner is on the screen.
                View->move(Room.x() + std::max(0, (Room.width() - Outer.width()) / 2),
                           Room.y() + std::max(0, (Room.height() - Outer.height()) / 2));
            }
            // Given before the window is activated, so the check in event() finds the maze
            // unchanged and does not start it over. Each use of the action does start again at
            // step 0.
            View->ShowMaze(CurrentMaze());
            View->show();
            View->raise();
            View->activateWindow();
        });
    return Action;
}
