// One side of «Рядом»: the playback of the main window on a grid of its own, its texts read from
// the replay at the step shown, as the panel «Алгоритм» reads them.
#include "SideBySidePane.h"

#include "Accessible.h"
#include "Application.h"
#include "QueueStrip.h"
#include "SearchPlayer.h"
#include "StringGrid.h"
#include "WaveExplain.h"
#include "WavePlayback.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The order of the choices in cmbSearch. The constructor and SetSearch cast a kind straight to an
// index, so each position here must equal the kind's numeric value. The handler of the combo box
// goes the other way and clamps to 0..3, a bound that has to grow with this list.
constexpr TSearchKind Searches[] = {TSearchKind::LayeredWave, TSearchKind::ZeroOneBfs,
                                    TSearchKind::WallDijkstra, TSearchKind::PlainBfs};

QLabel* Heading(QWidget* Parent) {
    auto* Label = new QLabel(Parent);
    QFont Bold = Label->font();
    Bold.setBold(true);
    Label->setFont(Bold);
    // Its words change at every step; they must not move the window's layout.
    Label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return Label;
}

// A text of several lines that keeps its height whatever it says, so the grids above stay put.
QLabel* Lines(int Count, QWidget* Parent) {
    auto* Label = new QLabel(Parent);
    Label->setWordWrap(true);
    Label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Count lines of the label's font with its margin at this moment. With a line spacing of 15
    // and no margin, four lines take 64 pixels.
    Label->setFixedHeight(Count * Label->fontMetrics().lineSpacing() + 2 * Label->margin() + 4);
    return Label;
}

} // namespace

// No value means the search has not been played to its end and shows as a dash, distinct from an
// answer that there is no way out.
QString AnswerText(const std::optional<TSideAnswer>& Answer) {
    if (!Answer) {
        return TSidePane::tr("Ответ: —");
    }
    return Answer->Found ? TSidePane::tr("Ответ: %n граната", "", Answer->Grenades)
                         : TSidePane::tr("Ответ: выхода нет");
}

TSidePane::TSidePane(const QString& Caption, TSearchKind Search, QWidget* Parent)
    : QWidget(Parent) {
    auto* Stack = new QVBoxLayout(this);
    Stack->setContentsMargins(0, 0, 0, 0);
    auto* Row = new QHBoxLayout;
    auto* Label = new QLabel(Caption, this);
    cmbSearch = new QComboBox(this);
    for (const TSearchKind Kind : Searches) {
        cmbSearch->addItem(QString::fromStdString(SearchName(Kind, AppLanguage())));
    }
    // Set before the signal is connected below, so the first choice emits no SearchChosen; the
    // playback is told of it separately.
    cmbSearch->setCurrentIndex(static_cast<int>(Search));
    Label->setBuddy(cmbSearch);
    cmbSearch->setAccessibleName(AccessibleCaption(Caption));
    Row->addWidget(Label);
    Row->addWidget(cmbSearch, 1);
    Stack->addLayout(Row);

    Grid = new TStringGrid(this);
    QFont Letters = font();
    Letters.setPixelSize(7); // as the main grid's, grown with the cells
    Letters.setStyleStrategy(QFont::NoAntialias);
    Grid->setFont(Letters);
    Grid->SetFitToView(true);
    Grid->setMinimumSize(120, 120);
    Grid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The describer and the painter both read FMaze, so the words for a cell agree with its
    // colour.
    Grid->SetCellDescriber(
        [this](int ACol, int ARow, const TKeptCell*) { return CellWords(ACol, ARow); });
    connect(Grid, &TStringGrid::DrawCell, this, &TSidePane::DrawCell);
    // The pane watches the grid's resizing, since that decides whether the maze still fits without
    // scroll bars.
    Grid->installEventFilter(this);
    Stack->addWidget(Grid, 1);
    // Has to exist before MakeQueues, which connects the strips to it.
    Playback = new TWavePlayback(*Grid, this);
    Playback->SetSearch(Search);

    lblStatus = Lines(2, this);
    Stack->addWidget(lblStatus);
    Stack->addWidget(MakeQueues());
    lblSentence = Lines(4, this);
    lblSentence->setFrameShape(QFrame::StyledPanel);
    lblSentence->setMargin(2);
    // Sets the height again now that the label has its margin and frame, to the least that
    // SentenceHeight can also return.
    SetSentenceHeight(0);
    Stack->addWidget(lblSentence);
    lblAnswer = Heading(this);
    Stack->addWidget(lblAnswer);

    const QString Side = AccessibleCaption(Caption);
    // The grid's name holds the side and the search chosen, so assistive tools can tell the two
    // grids apart. It is built again at each choice.
    auto Name = [this, Side] {
        Grid->setAccessibleName(QString("%1 %2").arg(Side, cmbSearch->currentText()));
    };
    Name();
    lblSentence->setAccessibleName(tr("%1 что сделал шаг").arg(Side));
    lblAnswer->setAccessibleName(tr("%1 ответ").arg(Side));
    connect(cmbSearch, &QComboBox::currentIndexChanged, this, [this, Name](int Index) {
        Name();
        // The playback changes before the signal goes out: the listener moves this pane to the
        // shared step at once and must find the new search's run. The clamp turns the -1 of a
        // combo box without a choice into 0.
        Playback->SetSearch(Searches[std::clamp(Index, 0, 3)]);
        emit SearchChosen();
    });
}

TSidePane::~TSidePane() {
    // Before the grid it draws on: it takes its overlay back from the grid.
    delete Playback;
}

// Only looks at the event and passes it on, so the grid still handles its own resize.
bool TSidePane::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == Grid && Event->type() == QEvent::Resize) {
        FitBars();
    }
    return QWidget::eventFilter(Watched, Event);
}

void TSidePane::FitBars() {
    // The grid would keep the bars it showed while it was small, though the fitted maze needs
    // none.
    const QSize Room = Grid->maximumViewportSize();
    // A column takes its cell and one line. With cells of 14 and lines of 1, 20 columns need 300
    // pixels.
    const int Pitch = Grid->FitCellSize() + TStringGrid::LineWidth;
    const bool Whole =
        Grid->ColCount() * Pitch <= Room.width() && Grid->RowCount() * Pitch <= Room.height();
    const Qt::ScrollBarPolicy Policy = Whole ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    // Both policies are set together, so looking at one is enough to see whether anything changes.
    if (Grid->horizontalScrollBarPolicy() != Policy) {
        Grid->setHorizontalScrollBarPolicy(Policy);
        Grid->setVerticalScrollBarPolicy(Policy);
    }
}

QWidget* TSidePane::MakeQueues() {
    // The wave's two queues side by side, not one over the other: the grids keep the height.
    auto* Queues = new QWidget(this);
    auto* Row = new QHBoxLayout(Queues);
    Row->setContentsMargins(0, 0, 0, 0);
    for (const bool First : {true, false}) {
        // Each queue a column of its own, so the wall queue's goes whole when hidden.
        auto* Column = new QWidget(Queues);
        auto* Stack = new QVBoxLayout(Column);
        Stack->setContentsMargins(0, 0, 0, 0);
        QLabel* Label = Heading(Column);
        auto* Strip = new TQueueStrip(Column);
        // Room for at least two items, so the strip stays readable in a narrow pane.
        Strip->setMinimumWidth(Strip->ItemWidth() * 2);
        Stack->addWidget(Label);
        Stack->addWidget(Strip);
        Row->addWidget(Column, 1);
        // Pointing at an item in the strip points at its cell on the grid; the (-1, -1) sent on
        // leaving goes the same way.
        connect(Strip, &TQueueStrip::Pointed, Playback, &TWavePlayback::PointAt);
        (First ? lblFirstQueue : lblSecondQueue) = Label;
        (First ? stripFirst : stripSecond) = Strip;
    }
    return Queues;
}

// Puts Maze on the grid and starts the chosen search on it; the result says whether it can be
// played. The pane keeps its own copy, which painting, cell words and WayCells read later.
bool TSidePane::SetMaze(const TMazeData& Maze) {
    FMaze = Maze;
    // Stopped first, so the old run is not shown over a grid that is changing its size.
    Playback->Stop();
    // An empty maze still gets one row and one column. DrawCell and CellWords can therefore be
    // asked for a cell that FMaze does not have, and check for it.
    Grid->SetColCount(std::max(1, Maze.Cols));
    Grid->SetRowCount(std::max(1, Maze.Rows));
    // Takes away the marks of the previous maze before the new start and finish are written.
    for (int C = 0; C < Grid->ColCount(); ++C) {
        Grid->ClearColumn(C);
    }
    Grid->SetCells(Maze.Start.Col, Maze.Start.Row, "s");
    Grid->SetCells(Maze.Finish.Col, Maze.Finish.Row, "f");
    Grid->MazeChanged();
    Grid->ShowTopLeft();
    // A maze of another size changes the fit without any resize event, so the bars are checked
    // here as well.
    FitBars();
    return Playback->Start(FMaze);
}

TSearchKind TSidePane::Search() const {
    return Playback->Search();
}

// Goes through the combo box, so its handler changes the playback and emits SearchChosen as for a
// user's choice. Setting the search already chosen does nothing.
void TSidePane::SetSearch(TSearchKind Search) {
    cmbSearch->setCurrentIndex(static_cast<int>(Search));
}

std::int32_t TSidePane::Steps() const {
    return Playback->Steps();
}

std::int32_t TSidePane::Step() const {
    return Playback->Step();
}

void TSidePane::GoTo(std::int32_t K) {
    if (Playback->State() == TPlayState::Stopped) {
        return;
    }
    // Never onto the playback's own end past the last step: that would stop it.
    const std::int32_t Target = std::clamp(K, 0, Steps());
    // The playback moves one step at a time, so going from 12 to 9 takes three steps back.
    while (Step() != Target) {
        const std::int32_t Was = Step();
        if (Was < Target) {
            Playback->StepForward();
        } else {
            Playback->StepBack();
        }
        // A step that did not move would otherwise keep this loop going forever.
        if (Step() == Was) {
            break;
        }
    }
}

// Gives an answer only when this side stands on its last step, so stepping back takes it away
// again. A run that ended undecided gives none either.
std::optional<TSideAnswer> TSidePane::Answer() const {
    if (Playback->State() == TPlayState::Stopped || Step() < Steps()) {
        return std::nullopt;
    }
    if (const TSearchPlayer* Player = Playback->Player()) {
        if (Player->Found()) {
            return TSideAnswer{true, Player->Grenades()};
        }
        // A default TSideAnswer stands for no way out.
        return Player->NoWay() ? std::optional(TSideAnswer{}) : std::nullopt;
    }
    const TWaveReplay* Replay = Playback->Replay();
    if (Replay == nullptr || (!Replay->Found() && !Replay->Hopeless())) {
        return std::nullopt;
    }
    if (!Replay->Found()) {
        return TSideAnswer{};
    }
    // The grenades are the walls the way was painted over, as «Задача» counts them.
    std::int32_t Blown = 0;
    for (std::int32_t Row = 0; Row < Replay->Side(); ++Row) {
        for (std::int32_t Col = 0; Col < Replay->Side(); ++Col) {
            const TReplayCell& Cell = Replay->Cell({Row, Col});
            Blown += Cell.Way && Cell.Wall ? 1 : 0;
        }
    }
    return TSideAnswer{true, Blown};
}

// Gathered row by row, not along the way, so the lists of two searches can be compared directly.
// Before a way is marked, the list may be empty or hold just the start.
std::vector<TCellPos> TSidePane::WayCells() const {
    std::vector<TCellPos> Cells;
    const TWaveReplay* Replay = Playback->Replay();
    const TSearchPlayer* Player = Playback->Player();
    for (std::int32_t Row = 0; Row < FMaze.Rows; ++Row) {
        for (std::int32_t Col = 0; Col < FMaze.Cols; ++Col) {
            const TCellPos P{Row, Col};
            // Another search does not mark its start as a cell of the way; the wave does.
            const bool Way = Replay != nullptr   ? Replay->Cell(P).Way
                             : Player != nullptr ? Player->Cell(P).Way || P == FMaze.Start
                                                 : false;
            if (Way) {
                Cells.push_back(P);
            }
        }
    }
    return Cells;
}

void TSidePane::DrawCell(int ACol, int ARow, const QRect& Rect, TGridCanvas& Canvas) const {
    // The row is tested before its columns, as the column test already indexes into it. A cell
    // outside the maze is painted white.
    const bool Wall = ARow < static_cast<int>(FMaze.Cells.size()) &&
                      ACol < static_cast<int>(FMaze.Cells[At(ARow)].size()) &&
                      FMaze.Cells[At(ARow)][At(ACol)] == 1;
    Canvas.SetBrushColor(Wall ? QColor(Qt::black) : QColor(Qt::white));
    Canvas.FillRect(Rect);
    const QPoint Origin = Grid->TextOrigin(Rect);
    Canvas.TextOut(Origin.x(), Origin.y(), Grid->Cells(ACol, ARow));
}

// Describes one cell in words, say a free cell that is also the start; outside the maze it says
// nothing.
QString TSidePane::CellWords(int ACol, int ARow) const {
    if (ARow >= static_cast<int>(FMaze.Cells.size()) ||
        ACol >= static_cast<int>(FMaze.Cells[At(ARow)].size())) {
        return {};
    }
    QStringList Words{FMaze.Cells[At(ARow)][At(ACol)] == 1 ? tr("стена") : tr("пусто")};
    if (FMaze.Start == TCellPos{ARow, ACol}) {
        Words << tr("старт");
    }
    if (FMaze.Finish == TCellPos{ARow, ACol}) {
        Words << tr("финиш");
    }
    return Words.join(", ");
}

void TSidePane::RefreshQueues() {
    const TLanguage Language = AppLanguage();
    auto Head = [Language](TQueueKind Kind, std::size_t Size) {
        return QString("%1: %2").arg(QString::fromStdString(QueueName(Kind, Language))).arg(Size);
    };
    const TWaveReplay* Replay = Playback->Replay();
    const TSearchPlayer* Player = Playback->Player();
    bool Over = false;
    if (Replay != nullptr) {
        lblFirstQueue->setText(Head(TQueueKind::WaveQueue, Replay->WaveQueue().size()));
        lblSecondQueue->setText(Head(TQueueKind::WallQueue, Replay->WallQueue().size()));
        // The strips point straight into the replay's queues without a copy, so they must be given
        // their items again on each refresh, before a replay that has gone can be painted from.
        stripFirst->SetItems(&Replay->WaveQueue());
        stripSecond->SetItems(&Replay->WallQueue());
        Over = Replay->Found() || Replay->Hopeless();
    } else if (Player != nullptr) {
        // The strip paints only what is in view; a few thousand entries are more than a side holds.
        const std::vector<TPlayerQueue> Queues = Player->Queues(4096);
        // Player's queues come back as a temporary, while the strip needs a container that stays
        // alive: the entries are copied into the member FQueue.
        FQueue.clear();
        if (!Queues.empty()) {
            for (const TFrontierEntry& Entry : Queues.front().Entries) {
                FQueue.push_back({Entry.Cell, Entry.Key});
            }
            // The heading shows the queue's own Size, not the number of entries fetched, which the
            // limit may cut short.
            lblFirstQueue->setText(Head(Queues.front().Kind, Queues.front().Size));
        }
        stripFirst->SetItems(&FQueue);
        stripSecond->SetItems(nullptr);
        Over = Player->Found() || Player->NoWay();
    } else {
        lblFirstQueue->clear();
        stripFirst->SetItems(nullptr);
        stripSecond->SetItems(nullptr);
    }
    const bool Two = Replay != nullptr;
    // The strip's parent is its column, so the heading goes with it and the first queue gets the
    // whole width. Only the wave's replay shows two queues.
    stripSecond->parentWidget()->setVisible(Two);
    stripFirst->SetOver(Over);
    stripSecond->SetOver(Over);
}

// The height the present sentence needs at the label's width, and never less than four lines. The
// window takes the largest over both sides and hands it back through SetSentenceHeight.
int TSidePane::SentenceHeight() const {
    const int Least = 4 * lblSentence->fontMetrics().lineSpacing() + 10;
    // Until laid out the label has no width of its own to wrap at.
    return lblSentence->isVisible()
               ? std::max(Least, lblSentence->heightForWidth(lblSentence->width()))
               : Least;
}

void TSidePane::SetSentenceHeight(int Height) {
    const int Least = 4 * lblSentence->fontMetrics().lineSpacing() + 10;
    // Set only when it differs, to spare the layout. With a line spacing of 16 the least is 74, so
    // a request for 60 gives 74.
    if (std::max(Least, Height) != lblSentence->height()) {
        lblSentence->setFixedHeight(std::max(Least, Height));
    }
}

// Reads all texts from where the playback stands now, so it has to follow each move. The wave has
// a replay, the other searches a player; with neither, the sentence says what the maze needs.
void TSidePane::Refresh(bool Tell) {
    const TWaveReplay* Replay = Playback->Replay();
    const TSearchPlayer* Player = Playback->Player();
    lblStatus->setText(Playback->StatusText());
    RefreshQueues();
    const TLanguage Language = AppLanguage();
    lblSentence->setText(
        Replay != nullptr   ? QString::fromStdString(WaveExplain::Sentence(*Replay, Language))
        : Player != nullptr ? QString::fromStdString(Player->Sentence(Language))
                            : tr("Поставьте старт и финиш на разные клетки, чтобы пустить поиски "
                                 "рядом."));
    lblAnswer->setText(AnswerText(Answer()));
    if (Tell) {
        // Comes after the text is set, so that assistive tools read the new sentence.
        AnnounceChange(lblSentence);
    }
}
