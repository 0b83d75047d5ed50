// The wave bar's actions and keys, the speed slider's scale, and the status lines' texts.
#include "WaveBar.h"

#include "Accessible.h"
#include "ScaledSlider.h"

#include "Application.h"
#include "SvgIcon.h"
#include "WaveExplain.h"
#include "WavePlayback.h"

#include <QAction>
#include <QActionGroup>
#include <QBuffer>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// Settings paths under which the bar keeps its three choices. They are read once while the bar is
// built and written when the user picks something. Under a changed path the kept value is no
// longer found, and the bar falls back to stepping by cell, the wave not kept at the end, and the
// layered wave.
const char* const StepKindKey = "wave/stepKind";
const char* const ShowWaveKey = "wave/showWave";
const char* const SearchKey = "wave/search";
// The searches in the order «Сравнить» lists them, with the words their choice is kept as.
constexpr std::array<std::pair<TSearchKind, const char*>, 4> SearchKeys{{
    {TSearchKind::LayeredWave, "wave"},
    {TSearchKind::ZeroOneBfs, "zeroOne"},
    {TSearchKind::WallDijkstra, "dijkstra"},
    {TSearchKind::PlainBfs, "plain"},
}};
// Under the status line while the wave is not shown: how to show it, or what it waits for.
const char* const StoppedHint =
    QT_TRANSLATE_NOOP("TWaveBar", "«Пошагово» или F5 покажет волну по шагам.");
// The macro merely marks the text for translation; the lookup happens when UpdateControls passes
// it to tr(). The context string has to stay the class name, since tr() searches under that one.
const char* const UnplayableHint = QT_TRANSLATE_NOOP(
    "TWaveBar", "Поставьте старт и финиш: тогда «Пошагово» или F5 покажет волну по шагам.");

} // namespace

QString TWaveBar::SpeedText(int Speed) {
    return tr("%1 шаг/с", "the wave's speed, steps a second").arg(Speed);
}

// The scale is logarithmic, so equal slider moves multiply the speed by equal factors. Position 0
// gives exp(0) = 1, SliderSteps gives MaxSpeed, and the middle gives its square root: about 22 for
// a maximum of 500. Span is a double, so the division by SliderSteps is not cut to a whole number.
int TWaveBar::SpeedOf(int Slider) {
    const double Span = std::log(static_cast<double>(TWavePlayback::MaxSpeed));
    return static_cast<int>(std::lround(std::exp(Span * Slider / SliderSteps)));
}

// The inverse of SpeedOf, rounded to the nearest position, so a speed sent through both may come
// back slightly changed. A speed below 1 is taken as 1, which gives position 0; the logarithm of
// zero or less would give no usable position.
int TWaveBar::SliderOf(int Speed) {
    const double Span = std::log(static_cast<double>(TWavePlayback::MaxSpeed));
    return static_cast<int>(std::lround(SliderSteps * std::log(std::max(1, Speed)) / Span));
}

TWaveBar::TWaveBar(TWavePlayback& Playback, TMazeSource Maze, QWidget* Parent)
    : QToolBar(tr("Волна"), Parent), FPlayback(Playback), FMaze(std::move(Maze)) {
    setObjectName("WaveBar");
    setMovable(false);
    setFloatable(false);
    // The order matters: CreateControls puts the actions made here on the bar, and the three
    // choice methods then place their buttons by counting from actStop.
    CreateActions();
    CreateControls();
    CreateStepChoice();
    CreateSearchChoice();
    CreateStopChoice();
    // Connected after everything is built, because UpdateControls touches the actions and labels
    // of all the Create methods, and these already set the playback's step kind and search. Any
    // change of the playback drops the note about a missed stop, so a Changed emitted after
    // StopMissed would wipe that note at once.
    connect(&FPlayback, &TWavePlayback::Changed, this, [this] {
        FNote.clear();
        UpdateControls();
    });
    connect(&FPlayback, &TWavePlayback::PickingChanged, this, &TWaveBar::UpdateControls);
    connect(&FPlayback, &TWavePlayback::StopMissed, this, &TWaveBar::TellMissed);
    UpdateControls();
}

// A playback under way or paused is left as it is, and the maze is not asked for again. When
// stopped, the maze is fetched at that moment, so the run starts on its current state. False means
// that the start failed, and callers then skip their move.
bool TWaveBar::EnsureStarted() {
    return FPlayback.State() != TPlayState::Stopped || FPlayback.Start(FMaze());
}

// Play, a step and the next layer start the playback first when it is stopped.
void TWaveBar::StartThen(void (TWavePlayback::*Move)()) {
    if (EnsureStarted()) {
        (FPlayback.*Move)();
    }
}

void TWaveBar::CreateActions() {
    auto Make = [this](const QString& Text, const QList<QKeySequence>& Keys, auto Slot) {
        auto* Action = new QAction(Text, this);
        Action->setShortcuts(Keys);
        // The playback keys work whatever control has the focus, and never reach the grid.
        Action->setShortcutContext(Qt::WindowShortcut);
        // With the bar as the context object, the connection ends when the bar is destroyed, so a
        // slot capturing it cannot run afterwards.
        connect(Action, &QAction::triggered, this, Slot);
        return Action;
    };
    // Calls Start whatever the state, unlike the actions below that go through StartThen and keep
    // a playback already begun.
    actStepwise = Make(tr("Пошагово"), {}, [this] { FPlayback.Start(FMaze()); });
    actPlayPause = Make(tr("Пуск"), {Qt::Key_F5}, [this] { StartThen(&TWavePlayback::PlayPause); });
    actStepForward =
        Make(tr("Шаг"), {Qt::Key_F6}, [this] { StartThen(&TWavePlayback::StepForward); });
    // Stepping back and stopping do not start a stopped playback; UpdateControls disables both in
    // that state.
    actStepBack = Make(tr("Шаг назад"), {QKeySequence(Qt::SHIFT | Qt::Key_F6)},
                       [this] { FPlayback.StepBack(); });
    actNextLayer =
        Make(tr("Следующий слой"), {Qt::Key_F7}, [this] { StartThen(&TWavePlayback::NextLayer); });
    actStop = Make(tr("Стоп"), {Qt::Key_Escape}, [this] { FPlayback.Stop(); });
    actStepwise->setToolTip(tr("Показать волну по шагам на лабиринте, как он нарисован"));
    actPlayPause->setToolTip(tr("Пуск и пауза (F5)"));
    actStepForward->setToolTip(
        tr("Один шаг: клетка из очереди волны или взгляд на соседку, как выбрано в «Шаг» (F6)"));
    actStepBack->setToolTip(tr("Шаг назад (Shift+F6)"));
    actNextLayer->setToolTip(tr("К следующему слою: ещё одна граната (F7)"));
    actStop->setToolTip(tr("Вернуться к лабиринту (Esc)"));
}

void TWaveBar::CreateControls() {
    // Pictures for the player's buttons keep the bar within the designed width; their names
    // stay in the tool tips and in «Вид».
    FPlayIcon = SymbolIcon(":/wave/play.svg");
    // Both pictures are loaded once and kept, since UpdateControls swaps them on the same action
    // whenever playing begins or ends.
    FPauseIcon = SymbolIcon(":/wave/pause.svg");
    actPlayPause->setIcon(FPlayIcon);
    actStepBack->setIcon(SymbolIcon(":/wave/step-back.svg"));
    actStepForward->setIcon(SymbolIcon(":/wave/step-forward.svg"));
    actNextLayer->setIcon(SymbolIcon(":/wave/next-layer.svg"));
    actStop->setIcon(SymbolIcon(":/wave/stop.svg"));
    addAction(actStepwise);
    for (QAction* Action : {actPlayPause, actStepBack, actStepForward, actNextLayer, actStop}) {
        addAction(Action);
        // The tool button exists once the action has been added, so this has to follow addAction.
        // actStepwise stays out of the loop and keeps the bar's default button style.
        if (auto* Button = qobject_cast<QToolButton*>(widgetForAction(Action))) {
            Button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
    }
    addSeparator();
    addWidget(new QLabel(tr("Скорость:"), this));
    sldSpeed = new TScaledSlider(Qt::Horizontal, &TWaveBar::SpeedOf, this);
    sldSpeed->setRange(0, SliderSteps);
    sldSpeed->setFixedWidth(110);
    // Set before valueChanged is connected: otherwise the rounded position would be turned back
    // into a speed and could alter the one the playback holds.
    sldSpeed->setValue(SliderOf(FPlayback.Speed()));
    sldSpeed->setToolTip(tr("Шагов в секунду, от 1 до 500"));
    sldSpeed->setAccessibleName(tr("Скорость волны, шагов в секунду"));
    addWidget(sldSpeed);
    lblSpeed = new QLabel(this);
    // Room for a three-digit speed from the start, so that the label does not widen as the digits
    // grow from 1 to 500.
    lblSpeed->setMinimumWidth(
        QFontMetrics(lblSpeed->font()).horizontalAdvance(SpeedText(500) + " "));
    addWidget(lblSpeed);
    connect(sldSpeed, &QSlider::valueChanged, this,
            [this](int Value) { FPlayback.SetSpeed(SpeedOf(Value)); });

    // Two lines: where the playback stands, and what its colours mean.
    FLines = new QWidget(this);
    auto* Stack = new QVBoxLayout(FLines);
    Stack->setContentsMargins(0, 0, 0, 0);
    Stack->setSpacing(0);
    lblStatus = new QLabel(FLines);
    lblLegend = new QLabel(FLines);
    // Made without a parent; addLayout below hands it to Stack, and the widgets added to it then
    // become children of FLines.
    FStatusRow = new QHBoxLayout;
    FStatusRow->setContentsMargins(0, 0, 0, 0);
    FStatusRow->setSpacing(6);
    Stack->addLayout(FStatusRow);
    for (QLabel* Line : {lblStatus, lblLegend}) {
        // An empty label would otherwise shrink, and the lines would jump when a text comes or
        // goes, as the legend does while the player is blocked.
        Line->setMinimumHeight(Line->fontMetrics().height());
        Line->setMinimumWidth(1); // a long line is cut rather than widening the window
    }
    // The stretch gives the status text the spare width, so widgets added later by AddToStatusLine
    // stand at the right end of the row.
    FStatusRow->addWidget(lblStatus, 1);
    Stack->addWidget(lblLegend);
    lblLegend->setToolTip(tr("Клетки, до которых дошла волна, окрашены по слою: чем больше гранат "
                             "потрачено, тем темнее синий. Тёмная рамка — стена, взорванная, чтобы "
                             "пройти дальше: её клетка окрашена слоем, в котором волна её заняла. "
                             "Оранжевая клетка — стена, которую волна задела, но ещё не взорвала; "
                             "число на ней — её волна без минуса."));
}

void TWaveBar::AddToStatusLine(QWidget* Widget) {
    // A rule between the texts, so that they never read as one.
    auto* Rule = new QFrame(FLines);
    Rule->setFrameShape(QFrame::VLine);
    Rule->setFrameShadow(QFrame::Sunken);
    FStatusRow->addWidget(Rule);
    // The layout makes FLines the parent of the widget, so it is destroyed along with the lines.
    FStatusRow->addWidget(Widget);
}

void TWaveBar::CreateStepChoice() {
    // An action group is exclusive by default: checking one kind unchecks the others, so one step
    // kind holds at a time.
    auto* Kinds = new QActionGroup(this);
    actByCell = Kinds->addAction(tr("По клеткам"));
    actByLook = Kinds->addAction(tr("По соседкам"));
    actByLine = Kinds->addAction(tr("По строкам"));
    actByCell->setToolTip(tr("Шаг — клетка из очереди волны со всеми четырьмя соседками"));
    actByLook->setToolTip(tr("Шаг — взгляд на одну соседку: слева, справа, сверху, снизу"));
    actByLine->setToolTip(tr("Шаг — одна строка псевдокода, в том порядке, в каком её выполняет "
                             "поиск; панель «Алгоритм» выделяет её"));
    actShowWave = new QAction(tr("Показывать волну"), this);
    actShowWave->setToolTip(tr("В конце волна остаётся под путём; шаг назад возвращает в неё"));
    for (QAction* Action : {actByCell, actByLook, actByLine, actShowWave}) {
        Action->setCheckable(true);
    }
    // These words are what gets stored, and the comparisons below must use the same ones. A
    // missing or unknown word selects stepping by cell.
    actByCell->setData(QStringLiteral("cell"));
    actByLook->setData(QStringLiteral("look"));
    actByLine->setData(QStringLiteral("line"));
    const QString Kept = Settings().Value(StepKindKey).toString();
    QAction* Chosen = Kept == "look" ? actByLook : Kept == "line" ? actByLine : actByCell;
    Chosen->setChecked(true);
    actShowWave->setChecked(Settings().Value(ShowWaveKey, false).toBool());
    // Line by line goes through each neighbour's look: the grid then shows what each line did.
    auto Apply = [this](QAction* Kind) {
        // The three choices map onto two settings: by cell gives (false, ByCell), by look (false,
        // ByLook), by line (true, ByLook).
        FPlayback.SetByLine(Kind == actByLine);
        FPlayback.SetStepKind(Kind == actByCell ? TStepKind::ByCell : TStepKind::ByLook);
    };
    // Checking an action in code does not emit triggered, so the restored choice has to be passed
    // to the playback by hand.
    Apply(Chosen);
    FPlayback.SetKeepWave(actShowWave->isChecked());
    connect(Kinds, &QActionGroup::triggered, this, [this, Apply](QAction* Kind) {
        Settings().SetValue(StepKindKey, Kind->data());
        Apply(Kind);
    });
    // Unlike triggered, toggled also fires on setChecked. It is connected after the kept value was
    // restored, so that start-up does not write the setting back.
    connect(actShowWave, &QAction::toggled, this, [this](bool Keep) {
        Settings().SetValue(ShowWaveKey, Keep);
        FPlayback.SetKeepWave(Keep);
    });
    auto* Menu = new QMenu(this);
    Menu->addActions({actByCell, actByLook, actByLine});
    Menu->addSeparator();
    Menu->addAction(actShowWave);
    btnStep = new QToolButton(this);
    btnStep->setFocusPolicy(Qt::NoFocus); // as the bar's other buttons: Tab stays in the form
    btnStep->setText(tr("Шаг"));
    btnStep->setToolTip(tr("Как идут шаги, и что остаётся в конце"));
    btnStep->setMenu(Menu);
    btnStep->setPopupMode(QToolButton::InstantPopup);
    // The action after actStop is the separator at this point, so the button lands between the
    // two: stop, step, separator.
    insertWidget(actions().value(actions().indexOf(actStop) + 1), btnStep);
}

void TWaveBar::CreateSearchChoice() {
    auto* Searches = new QActionGroup(this);
    const QString Kept = Settings().Value(SearchKey).toString();
    TSearchKind Chosen = TSearchKind::LayeredWave;
    for (const auto& [Kind, Key] : SearchKeys) {
        QAction* Action =
            Searches->addAction(QString::fromStdString(SearchName(Kind, AppLanguage())));
        Action->setCheckable(true);
        Action->setData(QString::fromLatin1(Key));
        actSearches.push_back(Action);
        // When nothing kept matches a key, Chosen stays the layered wave.
        if (Kept == QLatin1String(Key)) {
            Chosen = Kind;
        }
    }
    // The search's numeric value is used as an index into actSearches, which was filled in the
    // order of SearchKeys. The table's rows therefore have to follow the enum's values; with two
    // rows swapped, the menu would check one search while the playback ran another.
    actSearches[static_cast<std::size_t>(Chosen)]->setChecked(true);
    FPlayback.SetSearch(Chosen);
    connect(Searches, &QActionGroup::triggered, this, [this](QAction* Action) {
        const auto At = std::find(actSearches.begin(), actSearches.end(), Action);
        Settings().SetValue(SearchKey, Action->data());
        // The way back from action to search is by position: the third action gives the third row,
        // WallDijkstra. The group holds just the actions in actSearches, so the find succeeds.
        FPlayback.SetSearch(SearchKeys[static_cast<std::size_t>(At - actSearches.begin())].first);
    });
    auto* Menu = new QMenu(this);
    Menu->addActions(Searches->actions());
    btnSearch = new QToolButton(this);
    btnSearch->setFocusPolicy(Qt::NoFocus);
    btnSearch->setText(tr("Поиск"));
    btnSearch->setToolTip(tr("Какой поиск идёт по шагам: волна или один из поисков «Сравнить»"));
    btnSearch->setMenu(Menu);
    btnSearch->setPopupMode(QToolButton::InstantPopup);
    // Counts on the step button already standing right after actStop: two places on is the
    // separator, and this button goes before it.
    insertWidget(actions().value(actions().indexOf(actStop) + 2), btnSearch);
}

void TWaveBar::CreateStopChoice() {
    // Each stop action goes through this wrapper, which starts a stopped playback first and does
    // nothing more if that fails. Chosen on a stopped maze, «До финиша» thus starts the run and
    // goes on to the finish in one press.
    auto Make = [this](const QString& Text, QKeyCombination Key, auto Slot) {
        auto* Action = new QAction(Text, this);
        Action->setShortcut(Key);
        Action->setShortcutContext(Qt::WindowShortcut);
        connect(Action, &QAction::triggered, this, [this, Slot] {
            if (EnsureStarted()) {
                Slot();
            }
        });
        return Action;
    };
    actRunToFinish = Make(tr("До финиша"), Qt::CTRL | Qt::Key_F5, [this] {
        // The cell of the stop point is left at its default for the finish and the wall;
        // TellMissed reads it just for the remaining kind.
        FPlayback.RunTo({TStopKind::Finish, {}});
    });
    actRunToWall = Make(tr("До следующей стены"), Qt::CTRL | Qt::Key_F6, [this] {
        FPlayback.RunTo({TStopKind::Wall, {}});
    });
    // No stop point is known yet, so this asks the playback to begin picking one. While picking
    // lasts, UpdateControls disables all three stop actions and shows the picking prompt in the
    // status line.
    actRunToCell =
        Make(tr("До клетки…"), Qt::CTRL | Qt::Key_F7, [this] { FPlayback.PickStopCell(); });
    actRunToFinish->setToolTip(tr("Сразу к шагу, на котором финиш отмечен (Ctrl+F5)"));
    actRunToWall->setToolTip(tr("Сразу к шагу, на котором волна задевает ещё не задетую стену "
                                "(Ctrl+F6)"));
    actRunToCell->setToolTip(tr("Выбрать клетку на поле и сразу перейти к шагу, на котором её "
                                "берут из очереди (Ctrl+F7)"));
    auto* Menu = new QMenu(this);
    Menu->addActions({actRunToFinish, actRunToWall, actRunToCell});
    btnRunTo = new QToolButton(this);
    btnRunTo->setFocusPolicy(Qt::NoFocus);
    btnRunTo->setText(tr("До", "the wave bar: play on at once to a stop point"));
    btnRunTo->setToolTip(tr("Сразу к точке остановки: финиш, следующая стена, выбранная клетка"));
    btnRunTo->setAccessibleName(tr("Точка остановки"));
    btnRunTo->setMenu(Menu);
    btnRunTo->setPopupMode(QToolButton::InstantPopup);
    // Inserted last but at the first place after actStop, which pushes the others along: stop, run
    // to, step, search, separator.
    insertWidget(actions().value(actions().indexOf(actStop) + 1), btnRunTo);
}

void TWaveBar::TellMissed(const TStopPoint& Stop) {
    // The note is kept apart from the status text, which is read anew at each update, and is
    // joined to it in UpdateControls. It lasts until the playback next reports a change.
    FNote = Stop.Kind == TStopKind::Finish ? tr("финиш не отмечен: поиск окончен")
            : Stop.Kind == TStopKind::Wall
                ? tr("новых стен волна не задела: поиск окончен")
                : tr("клетку %1 из очереди не взяли: поиск окончен")
                      .arg(QString::fromStdString(WaveExplain::CellName(Stop.Cell)));
    UpdateControls();
}

// The menu gets the same action objects as the bar, so enabled state, check marks, texts and
// shortcuts agree in both places without further work. The menu does not take ownership of them.
void TWaveBar::AddActionsTo(QMenu* Menu) const {
    for (QAction* Action :
         {actStepwise, actPlayPause, actStepBack, actStepForward, actNextLayer, actStop}) {
        Menu->addAction(Action);
    }
    Menu->addSeparator();
    Menu->addActions({actRunToFinish, actRunToWall, actRunToCell});
    Menu->addSeparator();
    Menu->addActions({actByCell, actByLook, actByLine, actShowWave});
    Menu->addSeparator();
    for (QAction* Action : actSearches) {
        Menu->addAction(Action);
    }
}

// Independent of SetBlocked: starting or moving on needs a playable maze and no block. Keeping two
// flags lets the hint tell the cases apart: an unplayable maze gets words on what is missing, a
// blocked player gets an empty line.
void TWaveBar::SetPlayable(bool Playable) {
    FPlayable = Playable;
    UpdateControls();
}

void TWaveBar::SetBlocked(bool Blocked) {
    FBlocked = Blocked;
    UpdateControls();
}

// Works everything out anew from the playback, the two flags and the note, so it may be called at
// any time and repeatedly once the controls exist. It runs at each step, hence the comparisons
// below that skip the icon, the status and the legend when they have not changed.
void TWaveBar::UpdateControls() {
    const TPlayState State = FPlayback.State();
    const bool Running = State != TPlayState::Stopped;
    for (QAction* Action : {actStepwise, actPlayPause, actStepForward, actNextLayer}) {
        Action->setEnabled(FPlayable && !FBlocked);
    }
    const bool Playing = State == TPlayState::Playing;
    actPlayPause->setText(Playing ? tr("Пауза") : tr("Пуск"));
    // The text may be set each time, but the icon is replaced just when playing starts or ends.
    if (Playing != FShowsPause) {
        FShowsPause = Playing;
        actPlayPause->setIcon(Playing ? FPauseIcon : FPlayIcon);
    }
    // A block does not matter here or for stopping: a run already begun can still be walked back
    // and ended.
    actStepBack->setEnabled(FPlayable && Running && FPlayback.Step() > 0);
    // Narrows what the loop above allowed: the next layer also needs the playback to have
    // somewhere to go.
    actNextLayer->setEnabled(FPlayable && !FBlocked && FPlayback.CanGoToNextLayer());
    for (QAction* Action : {actRunToFinish, actRunToWall, actRunToCell}) {
        // Reads the state just given to actNextLayer, so this loop has to come after it. The stop
        // actions share its conditions and are also off while a cell is being picked.
        Action->setEnabled(actNextLayer->isEnabled() && !FPlayback.Picking());
    }
    actStop->setEnabled(Running);
    lblSpeed->setText(SpeedText(FPlayback.Speed()));
    QString Status = FPlayback.StatusText();
    // The picking prompt replaces the whole status, a pending note included; the note is not
    // cleared and shows again if picking ends without a change of the playback.
    if (FPlayback.Picking()) {
        Status = tr("Клетка %1: щелчок по клетке или стрелки и Enter выбирают, где остановиться; "
                    "Esc — отмена")
                     .arg(QString::fromStdString(WaveExplain::CellName(FPlayback.PickAt())));
    } else if (!FNote.isEmpty()) {
        Status += " · " + FNote;
    }
    // Updates that leave the text alone, such as a change of the speed, must not make a screen
    // reader repeat it.
    if (Status != lblStatus->text()) {
        lblStatus->setText(Status);
        // Step by step a screen reader speaks each step; while the wave plays it would only
        // stumble over its own words.
        if (!Playing) {
            AnnounceChange(lblStatus);
        }
    }
    // The colours while the wave plays; how to start it otherwise. The bar keeps its height.
    // The legend changes only with the limit, not at each step.
    // While the player is blocked its hint would point at disabled keys: the line stays empty.
    // With a point missing the keys are disabled too: the hint says what they wait for.
    const int Legend = Running     ? FPlayback.Limit()
                       : FBlocked  ? BlockedLegend
                       : FPlayable ? StoppedLegend
                                   : UnplayableLegend;
    // One number stands for both the limit of a running playback and the three hints of a stopped
    // one, so the hint constants must differ from each other and from any limit; otherwise a
    // switch between the two would go unnoticed and leave the old text. Going from limit 2 to 3
    // rebuilds the legend, while a step within limit 2 does not.
    if (Legend != FLegendShown) {
        FLegendShown = Legend;
        // The hint is plain text: a rich text label lays out a whole document, at start-up too.
        lblLegend->setTextFormat(Running ? Qt::RichText : Qt::PlainText);
        // The order of the tests matches the one that chose Legend: running comes first, so a
        // blocked but running playback still explains its colours.
        lblLegend->setText(Running                      ? LegendText(Legend)
                           : Legend == BlockedLegend    ? QString()
                           : Legend == UnplayableLegend ? tr(UnplayableHint)
                                                        : tr(StoppedHint));
        // The squares are pictures: a screen reader is given the words instead.
        lblLegend->setAccessibleName(Running ? LegendWords(Legend) : QString());
    }
}
