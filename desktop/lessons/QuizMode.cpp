// «Угадай шаг» in the window: the quiz engine's questions asked over the playback, one step ahead.
#include "QuizMode.h"

#include "Accessible.h"
#include "Application.h"
#include "MazeLimits.h"
#include "QuizWords.h"
#include "StringGrid.h"
#include "UGeneral.h"
#include "WavePlayback.h"
#include "WholeFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

QString Words(const std::string& Text) {
    return QString::fromStdString(Text);
}

const QString OptionsKey = QStringLiteral("quiz/options");

} // namespace

// The controls are made first, then LayOut places them and ConnectControls fills and wires them,
// so that order must stay. The grid is held both by reference and through FGridAlive, because the
// grid may be gone before this panel is; Stop asks FGridAlive before it touches FGrid.
TQuizMode::TQuizMode(TWavePlayback& Playback, TStringGrid& Grid, std::function<TMazeData()> Maze,
                     QWidget* Parent)
    : QWidget(Parent), FPlayback(Playback), FGrid(Grid), FGridAlive(&Grid), FMaze(std::move(Maze)) {
    const TLanguage L = AppLanguage();
    chkCell = new QCheckBox(Words(QuizKindName(TQuestionKind::Cell, L)), this);
    chkWave = new QCheckBox(Words(QuizKindName(TQuestionKind::Wave, L)), this);
    chkWalls = new QCheckBox(Words(QuizKindName(TQuestionKind::Walls, L)), this);
    chkGrenades = new QCheckBox(Words(QuizKindName(TQuestionKind::Grenades, L)), this);
    cbFrequency = new QComboBox(this);
    seK = new QSpinBox(this);
    seK->setRange(1, TQuizOptions::MaxK);
    seK->setAccessibleName(tr("Шагов между вопросами"));
    chkInOrder = new QCheckBox(tr("Стены — по порядку очереди стен"), this);
    btnRestart = new QPushButton(tr("Начать заново"), this);
    btnRestart->setToolTip(tr("Волна и вопросы с начала, с выбранными настройками; счёт с нуля"));
    lblQuestion = new QLabel(this);
    lblQuestion->setObjectName("lblQuestion");
    lblQuestion->setWordWrap(true);
    seNumber = new QSpinBox(this);
    seNumber->setRange(0, MaxSize * MaxSize);
    seNumber->setAccessibleName(tr("Ответ"));
    chkNoWay = new QCheckBox(tr("Безысходность"), this);
    lblPicked = new QLabel(this);
    lblPicked->setWordWrap(true);
    btnAnswer = new QPushButton(tr("Ответить"), this);
    lblVerdict = new QLabel(this);
    lblVerdict->setObjectName("lblQuizVerdict");
    lblVerdict->setWordWrap(true);
    lblVerdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblScore = new QLabel(this);
    lblScore->setObjectName("lblScore");
    btnClose = new QPushButton(tr("Закончить"), this);
    btnSave = new QPushButton(tr("Сохранить с результатом…"), this);
    btnSave->setToolTip(tr("Лабиринт вместе со счётом и настройками вопросов, в файл .maze"));
    // Save calls both path functions without testing them, and calling an empty std::function
    // throws, so each gets a default that returns an empty path. Save takes an empty path for a
    // cancelled dialog.
    SuggestedPath = [] { return QString(); };
    // The window puts its save dialog here; unset, nothing is written.
    AskSavePath = [](QWidget*, const QString&) { return QString(); };
    LayOut();
    ConnectControls();
}

void TQuizMode::LayOut() {
    // What the student works on comes first; the options, set once, below it.
    auto* Answer = new QHBoxLayout;
    Answer->addWidget(seNumber);
    Answer->addWidget(chkNoWay);
    Answer->addStretch(1);
    Answer->addWidget(btnAnswer);
    // The options fold away: beside «Алгоритм» the question and its answer need the room.
    btnOptions = new QToolButton(this);
    btnOptions->setText(tr("Что спрашивать"));
    btnOptions->setCheckable(true);
    btnOptions->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnOptions->setArrowType(Qt::RightArrow);
    btnOptions->setAutoRaise(true);
    auto* Options = new QGroupBox(this);
    Options->setObjectName("QuizOptions");
    Options->hide();
    // The box starts hidden, the button unchecked and its arrow pointing right; from here on the
    // toggle keeps these three in step.
    connect(btnOptions, &QToolButton::toggled, Options, [this, Options](bool Open) {
        btnOptions->setArrowType(Open ? Qt::DownArrow : Qt::RightArrow);
        Options->setVisible(Open);
    });
    auto* Kinds = new QVBoxLayout(Options);
    for (QCheckBox* Kind : {chkCell, chkWave, chkWalls, chkGrenades}) {
        Kinds->addWidget(Kind);
    }
    Kinds->addWidget(chkInOrder);
    auto* Often = new QHBoxLayout;
    auto* OftenLabel = new QLabel(tr("&Когда:"), Options);
    OftenLabel->setBuddy(cbFrequency);
    Often->addWidget(OftenLabel);
    Often->addWidget(cbFrequency, 1);
    Often->addWidget(seK);
    Kinds->addLayout(Often);
    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(btnRestart);
    Buttons->addStretch(1);
    Buttons->addWidget(btnClose);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(lblScore);
    Layout->addWidget(lblQuestion);
    Layout->addLayout(Answer);
    Layout->addWidget(lblPicked);
    Layout->addWidget(lblVerdict);
    Layout->addLayout(Buttons);
    Layout->addWidget(btnSave, 0, Qt::AlignLeft);
    Layout->addWidget(btnOptions, 0, Qt::AlignLeft);
    Layout->addWidget(Options);
    Layout->addStretch(1);
}

void TQuizMode::ConnectControls() {
    // The options last asked with, kept as the score's own lines with no score in them.
    const TQuizRecordRead Kept =
        ReadQuizRecord(Settings().Value(OptionsKey).toString().toStdString());
    // When the kept text yields no record, as before the first run of the mode, the default
    // options are shown.
    ShowOptions(Kept.Record ? Kept.Record->Options : TQuizOptions{});
    // The frequency names have K written into them, so a new K rebuilds the list. ChosenOptions
    // reads the controls into a copy first, which lets the chosen frequency outlive the rebuild.
    connect(seK, &QSpinBox::valueChanged, this, [this] { ShowOptions(ChosenOptions()); });
    // Index 1 is EveryKth, the second item ShowOptions adds; K means nothing for the other two.
    // Reordering that list would break this test.
    connect(cbFrequency, &QComboBox::currentIndexChanged, this,
            [this] { seK->setEnabled(cbFrequency->currentIndex() == 1); });
    // The mode stops before the playback does, so PlaybackChanged finds it inactive and does not
    // report a stopped wave. The playback must be stopped as well: Start begins a new wave only
    // from the stopped state and would otherwise join the old one part-way.
    connect(btnRestart, &QPushButton::clicked, this, [this] {
        Stop();
        FPlayback.Stop();
        Start();
    });
    connect(btnAnswer, &QPushButton::clicked, this, &TQuizMode::AnswerFromControls);
    connect(btnSave, &QPushButton::clicked, this, [this] { Save(); });
    connect(chkNoWay, &QCheckBox::toggled, seNumber, &QWidget::setDisabled);
    connect(btnClose, &QPushButton::clicked, this, [this] {
        Stop();
        emit Finished();
    });
    connect(&FPlayback, &TWavePlayback::Changed, this, &TQuizMode::PlaybackChanged);
    seNumber->installEventFilter(this);
    HideAnswerParts();
}

// Stop gives the hidden queues back through HideQueues, so whatever that function captured must
// still be usable while the panel is being destroyed. Signals are blocked first, to keep listeners
// from hearing a half-destroyed panel.
TQuizMode::~TQuizMode() {
    blockSignals(true);
    Stop();
}

TQuizOptions TQuizMode::ChosenOptions() const {
    TQuizOptions O;
    O.AskCell = chkCell->isChecked();
    O.AskWave = chkWave->isChecked();
    O.AskWalls = chkWalls->isChecked();
    O.AskGrenades = chkGrenades->isChecked();
    // A combo box with nothing chosen reports -1, which is no frequency; it is raised to 0, the
    // first one.
    O.Frequency = static_cast<TQuizFrequency>(std::max(0, cbFrequency->currentIndex()));
    O.K = seK->value();
    O.WallsInOrder = chkInOrder->isChecked();
    return O;
}

// Puts O into the controls and rebuilds the frequency list around K. It also runs from seK's own
// valueChanged, hence the blocker: setting the value here must not call it again. K is clamped to
// the spin box's range, so a kept 0 is shown as 1.
void TQuizMode::ShowOptions(const TQuizOptions& O) {
    const QSignalBlocker Quiet(seK);
    chkCell->setChecked(O.AskCell);
    chkWave->setChecked(O.AskWave);
    chkWalls->setChecked(O.AskWalls);
    chkGrenades->setChecked(O.AskGrenades);
    chkInOrder->setChecked(O.WallsInOrder);
    seK->setValue(std::clamp(O.K, 1, TQuizOptions::MaxK));
    // The engine names each frequency, K included, in the window's language.
    const TLanguage L = AppLanguage();
    // The enum's value serves as the list index here, and ChosenOptions casts it back, so the
    // items below must be added in the order of the enum's values.
    const int Chosen = static_cast<int>(O.Frequency);
    // Clearing and refilling would report passing indexes and switch seK off and on under the
    // user's hands. As the handler stays silent, seK's state is set explicitly at the end.
    const QSignalBlocker Still(cbFrequency);
    cbFrequency->clear();
    for (const TQuizFrequency F :
         {TQuizFrequency::EveryStep, TQuizFrequency::EveryKth, TQuizFrequency::LayerEnds}) {
        cbFrequency->addItem(Words(QuizFrequencyName(F, seK->value(), L)));
    }
    cbFrequency->setCurrentIndex(Chosen);
    seK->setEnabled(O.Frequency == TQuizFrequency::EveryKth);
}

// Returns true when the mode is running, whether begun now or earlier. On a refusal FActive stays
// false, no filter is installed, and lblQuestion tells the student what to do.
bool TQuizMode::Start() {
    if (FActive) {
        return true;
    }
    // A wave already playing or paused is joined where it stands; a new one is started from the
    // maze only when the playback is stopped.
    if (FPlayback.State() == TPlayState::Stopped && !FPlayback.Start(FMaze())) {
        lblQuestion->setText(tr("Чтобы угадывать шаги, поставьте на поле старт и финиш, затем "
                                "нажмите «Начать заново»."));
        return false;
    }
    if (FPlayback.Replay() == nullptr) {
        // Another search plays: the steps asked are the wave's.
        lblQuestion->setText(tr("Угадывать можно шаги волны: выберите её в «Поиск»."));
        return false;
    }
    FActive = true;
    // Noted before the playback is paused, since PlaybackChanged compares against FKind and would
    // take a stale value for a switch of step kind.
    FKind = FPlayback.StepKind();
    if (FPlayback.State() == TPlayState::Playing) {
        FPlayback.PlayPause();
    }
    const TWaveReplay& Replay = *FPlayback.Replay();
    FQuiz.Start(Replay, ChosenOptions());
    Settings().SetValue(OptionsKey, QString::fromStdString(QuizRecordText({{}, FQuiz.Options()})));
    // The fresh score counts as saved, so restarting leaves nothing to ask about until the score
    // moves on from it.
    FSaved = FQuiz.Score();
    // Begun part-way through the wave, the steps already shown are not asked.
    if (Replay.Step() > 0) {
        FQuiz.PassTo(Replay.Step());
    }
    lblVerdict->clear();
    // Mouse events reach the grid's viewport and keys reach the grid itself, so both are watched.
    // Stop removes both filters.
    FGrid.viewport()->installEventFilter(this);
    FGrid.installEventFilter(this);
    ShowScore();
    Present();
    return true;
}

// Ends the asking but leaves the playback, the score and the last verdict as they are. A second
// call does nothing. FActive is cleared first, so that a playback change arriving meanwhile is
// ignored. The queues are given back before the grid is checked, as they must return even when the
// grid is gone.
void TQuizMode::Stop() {
    if (!FActive) {
        return;
    }
    FActive = false;
    SetHidden({});
    if (FGridAlive.isNull()) {
        return;
    }
    ShowPicked(false);
    FGrid.viewport()->removeEventFilter(this);
    FGrid.removeEventFilter(this);
    HideAnswerParts();
    lblQuestion->clear();
}

void TQuizMode::HideAnswerParts() {
    // The list's type is spelled out because the parts are of different widget classes, from which
    // no common type would be deduced.
    for (QWidget* Part :
         std::initializer_list<QWidget*>{seNumber, chkNoWay, lblPicked, btnAnswer}) {
        Part->hide();
    }
}

bool TQuizMode::Unsaved() const {
    // A wave stopped under a question ends the asking, not the score: it may still be saved.
    return FQuiz.Score().Asked > 0 && !(FQuiz.Score() == FSaved);
}

// Returns true only once the file is written, so a caller about to leave can tell a saved score
// from a cancelled dialog or a failed write. On failure FSaved keeps its old value and the score
// still counts as unsaved.
bool TQuizMode::Save() {
    const QString Path = AskSavePath(this, SuggestedPath());
    if (Path.isEmpty()) {
        return false;
    }
    // The score follows the maze's rows as lines of its own, which the reader passes over.
    const std::string Bytes = WriteMaze(FMaze()) + QuizRecordText({FQuiz.Score(), FQuiz.Options()});
    if (const QString Reason = WriteFileWhole(Path, QByteArray::fromStdString(Bytes));
        !Reason.isEmpty()) {
        // Both values go into one arg call: with two chained calls, a "%2" inside the path would
        // be taken for the place of the reason.
        lblVerdict->setText(tr("Не удалось сохранить «%1»: %2.").arg(Path, Reason));
        AnnounceChange(lblVerdict);
        return false;
    }
    FSaved = FQuiz.Score();
    lblVerdict->setText(tr("Лабиринт с результатом сохранён в «%1».").arg(Path));
    AnnounceChange(lblVerdict);
    return true;
}

void TQuizMode::SetHidden(TQueuesHidden Hidden) {
    FHidden = Hidden;
    if (HideQueues) {
        HideQueues(Hidden);
    }
}

// Shows the engine's current question, or the closing words when there is none. Without a question
// the mode stays active, so the wave can still be stepped through and a switch of step kind can
// bring new questions.
void TQuizMode::Present() {
    const TQuestion* Q = FQuiz.Question();
    if (Q == nullptr) {
        SetHidden({});
        ShowPicked(false);
        HideAnswerParts();
        lblQuestion->setText(FQuiz.Score().Asked > 0
                                 ? tr("Вопросов больше нет. Волну можно досмотреть шагами (F6).")
                                 : tr("В этом прогоне выбранным вопросам нет места: выберите "
                                      "другие и нажмите «Начать заново»."));
        return;
    }
    // The wave stands one step before the one asked about: a question on step 7 is put with step 6
    // on the grid.
    MoveTo(Q->Step - 1);
    const TLanguage L = AppLanguage();
    QString Hint;
    switch (Q->Kind) {
    case TQuestionKind::Cell:
        Hint = tr("Щёлкните клетку на поле (или выберите её стрелками и нажмите Пробел).");
        break;
    case TQuestionKind::Walls:
        Hint = tr("Щёлкните стены на поле (щелчок снова снимает выбор), затем «Готово».");
        break;
    case TQuestionKind::Wave:
    case TQuestionKind::Grenades:
        Hint = tr("Введите число и нажмите Enter.");
        break;
    }
    lblQuestion->setText(Words(QuestionText(*Q, L)) + "\n" + Hint);
    AnnounceChange(lblQuestion);
    SetHidden(QueuesHiddenFor(Q));
    FPicked.Picked.clear();
    ShowPicked(Q->Kind == TQuestionKind::Walls);
    const bool Number = Q->Kind == TQuestionKind::Wave || Q->Kind == TQuestionKind::Grenades;
    seNumber->setVisible(Number);
    chkNoWay->setVisible(Q->Kind == TQuestionKind::Grenades);
    // Unticking also enables seNumber again through the toggled connection. It has to come before
    // setFocus below, because a disabled field does not take the focus.
    chkNoWay->setChecked(false);
    btnAnswer->setVisible(Q->Kind != TQuestionKind::Cell);
    btnAnswer->setText(Q->Kind == TQuestionKind::Walls ? tr("Готово") : tr("Ответить"));
    if (Number) {
        seNumber->setValue(0);
        seNumber->setFocus();
        // With the 0 selected, the first digit typed replaces it.
        seNumber->selectAll();
    } else {
        FGrid.setFocus();
    }
}

void TQuizMode::AnswerFromControls() {
    const TQuestion* Q = FQuiz.Question();
    if (!FActive || Q == nullptr) {
        return;
    }
    switch (Q->Kind) {
    case TQuestionKind::Cell:
        Give(TAnswer::OfCell({FGrid.Row(), FGrid.Col()}));
        break;
    case TQuestionKind::Wave:
        // Takes in text still being typed; without it value() could return the number from before
        // the edit.
        seNumber->interpretText();
        Give(TAnswer::OfNumber(seNumber->value()));
        break;
    case TQuestionKind::Walls:
        Give(TAnswer::OfCells(FPicked.Picked));
        break;
    case TQuestionKind::Grenades:
        seNumber->interpretText();
        Give(chkNoWay->isChecked() ? TAnswer::OfNoWay() : TAnswer::OfNumber(seNumber->value()));
        break;
    }
}

// Hands the answer to the engine, shows the verdict with its explanation, and moves on. An answer
// given after the wave has stopped, or one the engine returns no verdict for, changes nothing.
void TQuizMode::Give(const TAnswer& Answer) {
    if (FPlayback.State() == TPlayState::Stopped) {
        return;
    }
    const std::optional<TVerdict> V = FQuiz.Answer(Answer);
    if (!V) {
        return;
    }
    const TLanguage L = AppLanguage();
    lblVerdict->setText(Words(VerdictText(*V, L)) + "\n" + Words(WaveExplain::Sentence(V->Why, L)));
    AnnounceChange(lblVerdict);
    ShowScore();
    // The step is shown once all its questions are answered; the next step's come after it.
    const TQuestion* Next = FQuiz.Question();
    // With two questions on step 7, the first answer leaves the wave at 6, since the next question
    // is on 7 too. The second moves it to 7, and Present then goes on to the step before the next
    // question.
    if (Next == nullptr || Next->Step != V->Question.Step) {
        MoveTo(V->Question.Step);
    }
    Present();
}

void TQuizMode::ShowScore() {
    lblScore->setText(Words(ScoreText(FQuiz.Score(), AppLanguage())));
}

void TQuizMode::RepaintCells(const std::vector<TCellPos>& Cells) {
    std::vector<TGridCell> Grid;
    for (const TCellPos P : Cells) {
        // The grid's cells are given column first, the maze's positions row first.
        Grid.push_back({P.Col, P.Row});
    }
    FGrid.UpdateCells(Grid);
}

// Brings the wave to step Target, forward or back, and leaves it paused. FMoving tells
// PlaybackChanged that these steps are the mode's own; the former value is put back, so a nested
// call would not lift the guard too early.
void TQuizMode::MoveTo(std::int32_t Target) {
    const bool Was = std::exchange(FMoving, true);
    // PlayPause is a toggle: called on a paused wave, it would set it playing.
    if (FPlayback.State() == TPlayState::Playing) {
        FPlayback.PlayPause();
    }
    // The replay and the state are tested on every turn, so a playback that ends before Target
    // ends the loop too.
    while (FPlayback.Replay() != nullptr && FPlayback.State() != TPlayState::Stopped &&
           FPlayback.Replay()->Step() < Target) {
        FPlayback.StepForward();
    }
    while (FPlayback.Replay() != nullptr && FPlayback.Replay()->Step() > Target) {
        FPlayback.StepBack();
    }
    FMoving = Was;
}

// Follows what the student does with the playback outside the questions. The order matters: a
// stopped wave has no replay to read, and a switch of step kind must reach the engine before the
// question's step is compared. Stepping back changes nothing here, and the question goes on
// waiting.
void TQuizMode::PlaybackChanged() {
    if (!FActive || FMoving) {
        return;
    }
    if (FPlayback.State() == TPlayState::Stopped || FPlayback.Replay() == nullptr) {
        // The maze changed, or the wave was stopped: nothing is left to ask about.
        Stop();
        // Set after Stop, which clears this label.
        lblQuestion->setText(tr("Волна остановлена. «Начать заново» начнёт вопросы сначала."));
        return;
    }
    const TWaveReplay& Replay = *FPlayback.Replay();
    if (Replay.StepKind() != FKind) {
        FKind = Replay.StepKind();
        FQuiz.FollowStepKind(Replay);
        Present();
        return;
    }
    const TQuestion* Q = FQuiz.Question();
    if (Q == nullptr) {
        return;
    }
    if (FPlayback.State() == TPlayState::Playing) {
        // Played on, the wave stops before the step asked about.
        if (Replay.Step() >= Q->Step - 1) {
            MoveTo(Q->Step - 1);
        }
        return;
    }
    // Here the wave is not playing, so the student stepped or jumped: reaching step 10 by hand
    // already shows the answer to a question on 10, and the question is dropped.
    if (Replay.Step() >= Q->Step) {
        // A jump ahead: the questions passed go unasked.
        FQuiz.PassTo(Replay.Step());
        Present();
    }
}
