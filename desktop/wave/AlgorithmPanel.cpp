// The panel «Алгоритм»: each part is filled from the replay at the step shown and from the words
// the solver gives for it; nothing here follows the search on its own.
#include "AlgorithmPanel.h"

#include "Accessible.h"
#include "Application.h"
#include "RunOnPaper.h"

#include "WaveExplain.h"
#include "WavePlayback.h"

#include <QClipboard>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString Cell(TCellPos P) {
    return QString::fromStdString(WaveExplain::CellName(P));
}

QLabel* Heading(const QString& Text, QWidget* Parent) {
    auto* Label = new QLabel(Text, Parent);
    QFont Bold = Label->font();
    Bold.setBold(true);
    Label->setFont(Bold);
    return Label;
}

// A wrapped label that keeps its height for width to itself: the panel's scroll area would take
// it for the body's least height and give the pseudocode all it asks. The panel holds the
// label's least height at its lines instead.
class TSentenceLabel final : public QLabel {
public:
    using QLabel::QLabel;
    bool hasHeightForWidth() const override { return false; }
};

} // namespace

QColor TAlgorithmPanel::LineColour() {
    return {0xF2, 0xD7, 0xE6}; // a light shade of the purple that marks the cell of the step
}

QColor TAlgorithmPanel::AlsoColour() {
    return {0xFA, 0xF0, 0xF5}; // the same purple, fainter
}

TAlgorithmPanel::TAlgorithmPanel(TWavePlayback& Playback, QWidget* Parent)
    : TLazyDock(tr("Алгоритм"), Parent, [this] { return MakeParts(); }), FPlayback(&Playback) {
    setObjectName("AlgorithmPanel");
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    connect(&Playback, &TWavePlayback::Changed, this, &TAlgorithmPanel::Refresh);
    connect(&Playback, &QObject::destroyed, this, &TAlgorithmPanel::Refresh);
}

QListWidget* TAlgorithmPanel::MakeCode(QWidget* Parent) {
    lstCode = new QListWidget(Parent);
    lstCode->setSelectionMode(QAbstractItemView::NoSelection);
    lstCode->setFocusPolicy(Qt::NoFocus);
    lstCode->setWordWrap(true);
    lstCode->setResizeMode(QListView::Adjust);
    lstCode->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // By pixel: a wrapped line taller than the rest of the view still scrolls wholly into it.
    lstCode->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    FillCode(WaveExplain::Lines(AppLanguage()));
    // Four lines of text at least: the list scrolls to the step's line, so the sentence gets its
    // room first. Whenever the list is resized (the sentence below grew), it scrolls again.
    lstCode->setMinimumHeight(4 * lstCode->fontMetrics().lineSpacing() + 2 * lstCode->frameWidth() +
                              4);
    connect(lstCode->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            &TAlgorithmPanel::ScrollToLines);
    return lstCode;
}

void TAlgorithmPanel::MakeTexts(QWidget* Body, QVBoxLayout& Stack) {
    lblSentence = new TSentenceLabel(Body);
    lblSentence->setWordWrap(true);
    lblSentence->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblSentence->setMinimumHeight(5 * lblSentence->fontMetrics().lineSpacing());
    lblSentence->setFrameShape(QFrame::StyledPanel);
    lblSentence->setMargin(2);
    Stack.addWidget(lblSentence);

    lblVariables = new QLabel(Body);
    lblVariables->setObjectName("StepVariables");
    // No heading of its own: "C = …" reads as what it is, and the pseudocode keeps the line.
    lblVariables->setAccessibleName(tr("Переменные шага"));
    lblVariables->setToolTip(tr("Переменные псевдокода, как их оставил шаг"));
    lblVariables->setTextFormat(Qt::PlainText);
    // Room for the two lines, so the lines below do not jump from step to step. Not
    // wrapped: a wrapped label would lend the body its height for width and starve the list.
    lblVariables->setMinimumHeight(2 * lblVariables->fontMetrics().lineSpacing());
    lblVariables->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Stack.addWidget(lblVariables);
}

QWidget* TAlgorithmPanel::MakeParts() {
    tabsPanel = new QTabWidget(this);
    tabsPanel->setDocumentMode(true);
    auto* Body = new QWidget(tabsPanel);
    auto* Stack = new QVBoxLayout(Body);
    Stack->setContentsMargins(6, 4, 6, 6);

    Stack->addWidget(MakeCode(Body), 1);

    MakeTexts(Body, *Stack);

    lblLayer = new QLabel(Body);
    lblCurrent = new QLabel(Body);
    lblReached = new QLabel(Body);
    for (QLabel* Part : {lblLayer, lblCurrent, lblReached}) {
        Stack->addWidget(Part);
    }

    lblWaveQueue = Heading({}, Body);
    stripWave = new TQueueStrip(Body);
    lblWallQueue = Heading({}, Body);
    stripWalls = new TQueueStrip(Body);
    for (QWidget* Part :
         std::initializer_list<QWidget*>{lblWaveQueue, stripWave, lblWallQueue, stripWalls}) {
        Stack->addWidget(Part);
    }
    for (TQueueStrip* Strip : {stripWave, stripWalls}) {
        connect(Strip, &TQueueStrip::Pointed, FPlayback.data(), &TWavePlayback::PointAt);
    }
    // What the labels say changes at every step; their widths must not move the dock's edge, or
    // the whole window would be laid out and painted again at each step.
    for (QLabel* Part : {lblWaveQueue, lblWallQueue, lblLayer, lblCurrent, lblReached, lblSentence,
                         lblVariables}) {
        Part->setSizePolicy(QSizePolicy::Ignored, Part->sizePolicy().verticalPolicy());
    }
    lblSentence->installEventFilter(this);
    ShowQueues();
    tabsPanel->addTab(Body, tr("Шаг", "the tab of the step shown"));
    tabsPanel->addTab(MakeProgramTab(tabsPanel), tr("Python"));
    // Beside the tabs it takes none of the step's height.
    if (FPlayback != nullptr) {
        tabsPanel->setCornerWidget(MakeRunOnPaperButton(*FPlayback, tabsPanel), Qt::TopRightCorner);
    }
    tabsPanel->setMinimumWidth(MinimumWidth);
    return tabsPanel;
}

QWidget* TAlgorithmPanel::MakeProgramTab(QWidget* Parent) {
    auto* Tab = new QWidget(Parent);
    auto* Stack = new QVBoxLayout(Tab);
    Stack->setContentsMargins(6, 4, 6, 6);
    auto* About = new QLabel(tr("Тот же поиск на Python: те же соседки в том же порядке и те же "
                                "две очереди. Запуск: python3 wave.py лабиринт.txt 2"),
                             Tab);
    About->setWordWrap(true);
    Stack->addWidget(About);

    txtProgram = new QPlainTextEdit(Tab);
    txtProgram->setObjectName("PythonProgram");
    txtProgram->setAccessibleName(tr("Программа на Python"));
    txtProgram->setReadOnly(true);
    // Read only, yet the keyboard still moves through it and selects.
    txtProgram->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    txtProgram->setTabChangesFocus(true);
    txtProgram->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtProgram->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QFile Program(":/wave.py");
    if (Program.open(QIODevice::ReadOnly)) {
        txtProgram->setPlainText(QString::fromUtf8(Program.readAll()));
    }
    Stack->addWidget(txtProgram, 1);

    // The note under the button, a line of its own: beside it, a wrapped note would be cut.
    auto* Row = new QHBoxLayout;
    btnCopy = new QPushButton(tr("Копировать"), Tab);
    btnCopy->setObjectName("CopyProgram");
    Row->addWidget(btnCopy);
    Row->addStretch(1);
    Stack->addLayout(Row);
    lblCopied = new QLabel(Tab);
    lblCopied->setWordWrap(true);
    // Room for the note before it is said, so the program's view does not jump when it is.
    lblCopied->setMinimumHeight(2 * lblCopied->fontMetrics().lineSpacing());
    Stack->addWidget(lblCopied);
    connect(btnCopy, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(txtProgram->toPlainText());
        lblCopied->setText(tr("Программа скопирована в буфер обмена."));
        AnnounceChange(lblCopied);
    });
    return Tab;
}

void TAlgorithmPanel::FitSentence() {
    const int Least = std::max(5 * lblSentence->fontMetrics().lineSpacing(),
                               lblSentence->heightForWidth(lblSentence->width()));
    if (Least != lblSentence->minimumHeight()) {
        lblSentence->setMinimumHeight(Least);
    }
}

bool TAlgorithmPanel::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == lblSentence && Event->type() == QEvent::Resize) {
        FitSentence();
    }
    return TLazyDock::eventFilter(Watched, Event);
}

void TAlgorithmPanel::showEvent(QShowEvent* Event) {
    QDockWidget::showEvent(Event);
    Refresh();
}

void TAlgorithmPanel::HighlightLines(int Line, const std::vector<int>& Also) {
    std::vector<int> Lit(At(lstCode->count()), 0);
    for (const int Row : Also) {
        if (Row >= 1 && Row <= lstCode->count()) {
            Lit[At(Row - 1)] = 1;
        }
    }
    if (Line >= 1 && Line <= lstCode->count()) {
        Lit[At(Line - 1)] = 2;
    }
    if (Lit == FLit) {
        return;
    }
    for (int Row = 0; Row < lstCode->count(); ++Row) {
        const int Was = At(Row) < FLit.size() ? FLit[At(Row)] : 0;
        const int Now = Lit[At(Row)];
        if (Was == Now) {
            continue;
        }
        QListWidgetItem* Item = lstCode->item(Row);
        Item->setBackground(Now == 2   ? QBrush(LineColour())
                            : Now == 1 ? QBrush(AlsoColour())
                                       : QBrush());
        QFont Face = lstCode->font();
        Face.setBold(Now == 2);
        Item->setFont(Face);
    }
    FLit = std::move(Lit);
    ScrollToLines();
}

void TAlgorithmPanel::FillCode(const std::vector<std::string>& Lines) {
    lstCode->clear();
    FLit.clear();
    for (std::size_t I = 0; I < Lines.size(); ++I) {
        // Each level of the pseudocode's indent as an em space, wide enough to read as one.
        QString Line = QString::fromStdString(Lines[I]);
        qsizetype Indent = 0;
        while (Indent < Line.size() && Line[Indent] == ' ') {
            ++Indent;
        }
        Line = QString(Indent / 2, QChar(0x2003)) + Line.mid(Indent);
        lstCode->addItem(QString("%1. %2").arg(static_cast<int>(I) + 1).arg(Line));
    }
}

void TAlgorithmPanel::ShowSearch(TSearchKind Search) {
    if (Search == FCodeOf) {
        return;
    }
    FCodeOf = Search;
    if (Search == TSearchKind::LayeredWave) {
        FillCode(WaveExplain::Lines(AppLanguage()));
    } else if (const TSearchPlayer* Player = FPlayback->Player()) {
        FillCode(Player->Lines(AppLanguage()));
    }
    ShowQueues();
}

void TAlgorithmPanel::SetQueuesHidden(bool Wave, bool Walls) {
    FWaveHidden = Wave;
    FWallsHidden = Walls;
    if (lstCode != nullptr) {
        ShowQueues();
    }
}

void TAlgorithmPanel::ShowQueues() {
    // The wave's two queues, or the one queue (a deque, a heap) of another search.
    const bool Two = FCodeOf == TSearchKind::LayeredWave;
    lblWaveQueue->setVisible(!FWaveHidden);
    stripWave->setVisible(!FWaveHidden);
    lblWallQueue->setVisible(Two && !FWallsHidden);
    stripWalls->setVisible(Two && !FWallsHidden);
}

void TAlgorithmPanel::RefreshPlayer(const TSearchPlayer& Player) {
    const TLanguage Language = AppLanguage();
    ShowSearch(Player.Search());
    // The strip paints only what is in view; a few thousand entries are more than a side holds.
    const std::vector<TPlayerQueue> Queues = Player.Queues(4096);
    FPlayerQueue.clear();
    QString Heading;
    if (!Queues.empty()) {
        for (const TFrontierEntry& Entry : Queues.front().Entries) {
            FPlayerQueue.push_back({Entry.Cell, Entry.Key});
        }
        Heading = QString("%1: %2")
                      .arg(QString::fromStdString(QueueName(Queues.front().Kind, Language)))
                      .arg(Queues.front().Size);
    }
    stripWave->SetItems(&FPlayerQueue);
    stripWalls->SetItems(nullptr);
    if (!isVisible()) {
        return;
    }
    const bool Over = Player.Found() || Player.NoWay();
    stripWave->SetOver(Over);
    LightStep(Player.Line(), Player.AlsoLines());
    ShowVariables(Player.Variables());
    lblWaveQueue->setText(Heading);
    lblLayer->setText(tr("%1 · шаг %2 из %3")
                          .arg(QString::fromStdString(SearchName(Player.Search(), Language)))
                          .arg(Player.Step())
                          .arg(Player.Steps()));
    const TCellPos Current = Player.Current();
    lblCurrent->setText(
        Current.Row < 0
            ? tr("Текущая клетка: —")
            : tr("Текущая клетка: %1, цена %2").arg(Cell(Current)).arg(Player.Cell(Current).Cost));
    std::int32_t Reached = 0;
    for (std::int32_t Row = 0; Row < Player.Side(); ++Row) {
        for (std::int32_t Col = 0; Col < Player.Side(); ++Col) {
            Reached += Player.Cell({Row, Col}).Reached ? 1 : 0;
        }
    }
    lblReached->setText(tr("Клеток достигнуто: %1").arg(Reached));
    lblSentence->setText(QString::fromStdString(Player.Sentence(Language)));
    FitSentence();
    AnnounceChange(lblSentence);
}

void TAlgorithmPanel::LightStep(int Line, const std::vector<int>& Also) {
    const int One = FPlayback != nullptr ? FPlayback->Line() : 0;
    if (One != 0) {
        HighlightLines(One, {});
    } else {
        HighlightLines(Line, Also);
    }
}

void TAlgorithmPanel::ShowVariables(const std::vector<TStepVariable>& Variables) {
    // The cells (C, B, P) on one line, the counts on the next: the pseudocode keeps its room.
    const TLanguage Language = AppLanguage();
    QStringList Cells;
    QStringList Counts;
    for (const TStepVariable& V : Variables) {
        const bool Cell =
            V.Name == TVariable::C || V.Name == TVariable::B || V.Name == TVariable::P;
        (Cell ? Cells : Counts) << QString("%1 = %2").arg(
            QString::fromStdString(VariableName(V.Name, Language)),
            QString::fromStdString(VariableValue(V, Language)));
    }
    QStringList Lines;
    for (const QStringList* Part : {&Cells, &Counts}) {
        if (!Part->isEmpty()) {
            Lines << Part->join("; ");
        }
    }
    lblVariables->setText(Lines.isEmpty() ? QStringLiteral("—") : Lines.join('\n'));
}

void TAlgorithmPanel::ScrollToLines() {
    // The last line lit first, then the strong one: the step's lines where they fit, and its main
    // line always.
    const auto Last = std::find_if(FLit.rbegin(), FLit.rend(), [](int Mark) { return Mark != 0; });
    if (Last != FLit.rend()) {
        lstCode->scrollToItem(lstCode->item(static_cast<int>(FLit.rend() - Last) - 1));
    }
    const auto Strong = std::find(FLit.begin(), FLit.end(), 2);
    if (Strong != FLit.end()) {
        QListWidgetItem* Item = lstCode->item(static_cast<int>(Strong - FLit.begin()));
        lstCode->scrollToItem(Item);
        // Current, not selected: assistive tools read the highlighted line as the list's own.
        lstCode->setCurrentItem(Item, QItemSelectionModel::NoUpdate);
    }
}

void TAlgorithmPanel::Refresh() {
    if (lstCode == nullptr) {
        return; // never shown: nothing to fill
    }
    if (const TSearchPlayer* Player = FPlayback != nullptr ? FPlayback->Player() : nullptr) {
        RefreshPlayer(*Player);
        return;
    }
    ShowSearch(TSearchKind::LayeredWave);
    const TWaveReplay* Replay = FPlayback != nullptr ? FPlayback->Replay() : nullptr;
    // Hidden, only what points into the replay is kept fresh; the rest waits to be shown.
    stripWave->SetItems(Replay != nullptr ? &Replay->WaveQueue() : nullptr);
    stripWalls->SetItems(Replay != nullptr ? &Replay->WallQueue() : nullptr);
    if (!isVisible()) {
        return;
    }
    const bool Over = Replay != nullptr && (Replay->Found() || Replay->Hopeless());
    stripWave->SetOver(Over);
    stripWalls->SetOver(Over);
    auto WaveCounts = [](std::size_t Now, std::size_t Peak) {
        return tr("Очередь волны: %1 · наибольшая: %2").arg(Now).arg(Peak);
    };
    auto WallCounts = [](std::size_t Now, std::size_t Peak) {
        return tr("Очередь стен: %1 · наибольшая: %2").arg(Now).arg(Peak);
    };
    if (Replay == nullptr) {
        HighlightLines(0, {});
        ShowVariables({});
        lblWaveQueue->setText(WaveCounts(0, 0));
        lblWallQueue->setText(WallCounts(0, 0));
        lblLayer->setText(tr("Слой —"));
        lblCurrent->setText(tr("Текущая клетка: —"));
        lblReached->setText(tr("Клеток достигнуто: —"));
        lblSentence->setText(tr("«Пошагово» или F6 пройдёт волну по шагам; здесь будет сказано, "
                                "что делает каждый шаг."));
        FitSentence();
        return;
    }
    const WaveExplain::TExplanation Step = WaveExplain::Explain(*Replay);
    LightStep(Step.Main, std::vector<int>(Step.Also.begin(), Step.Also.end()));
    ShowVariables(Step.Variables);
    lblWaveQueue->setText(WaveCounts(Replay->WaveQueue().size(), Replay->WavePeak()));
    lblWallQueue->setText(WallCounts(Replay->WallQueue().size(), Replay->WallPeak()));
    const std::int32_t Spent = std::max(0, Replay->Layer());
    lblLayer->setText(tr("Слой %1 · гранат потрачено: %2 из %3")
                          .arg(Spent + 1)
                          .arg(Spent)
                          .arg(Replay->Trace().Limit()));
    const TCellPos Current = Replay->Current();
    lblCurrent->setText(Current.Row < 0 ? tr("Текущая клетка: —")
                                        : tr("Текущая клетка: %1, волна %2")
                                              .arg(Cell(Current))
                                              .arg(std::abs(Replay->Cell(Current).Wave)));
    lblReached->setText(tr("Клеток достигнуто: %1").arg(Replay->Reached()));
    lblSentence->setText(QString::fromStdString(WaveExplain::Sentence(Step, AppLanguage())));
    FitSentence();
    AnnounceChange(lblSentence);
}
